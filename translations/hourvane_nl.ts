<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>CountDown</name>
    <message>
        <source>Count Down: %1</source>
        <translation>Aftellen: %1</translation>
    </message>
    <message>
        <source>Time is over.</source>
        <translation>De tijd is om.</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Unknown error</source>
        <translation>Onbekende fout</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Kan bestand %1 niet aanmaken</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid time</source>
        <translation>&apos;%1&apos; is geen geldige tijd</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Kan bestand %1 niet openen</translation>
    </message>
    <message>
        <source>Cannot play the sound file %1: %2</source>
        <translation>Kan geluidsbestand %1 niet afspelen: %2</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>het bestand bestaat niet</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>het is een map</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>het bestand is leeg</translation>
    </message>
    <message>
        <source>it is not a wave file</source>
        <translation>het is geen WAV-bestand</translation>
    </message>
    <message>
        <source>its format chunk is too short</source>
        <translation>het formaatblok is te kort</translation>
    </message>
    <message>
        <source>the file is cut off in its format chunk</source>
        <translation>het bestand breekt af in het formaatblok</translation>
    </message>
    <message>
        <source>its sound format %1 is not supported</source>
        <translation>het geluidsformaat %1 wordt niet ondersteund</translation>
    </message>
    <message>
        <source>it has no channels</source>
        <translation>het heeft geen kanalen</translation>
    </message>
    <message>
        <source>a sample rate of %1 Hz is not supported</source>
        <translation>een samplefrequentie van %1 Hz wordt niet ondersteund</translation>
    </message>
    <message>
        <source>it has no format before its sound data</source>
        <translation>er staat geen formaat vóór de geluidsgegevens</translation>
    </message>
    <message>
        <source>it has no sound data</source>
        <translation>het bevat geen geluidsgegevens</translation>
    </message>
    <message>
        <source>it has no format chunk</source>
        <translation>het heeft geen formaatblok</translation>
    </message>
    <message>
        <source>A user name cannot contain &quot;=&quot;</source>
        <translation>Een gebruikersnaam mag geen &quot;=&quot; bevatten</translation>
    </message>
    <message>
        <source>Counting cannot start for &quot;%1&quot;: %2. The time log is left as it is; repair or move the file and press Start again</source>
        <translation>Tellen kan niet beginnen voor &quot;%1&quot;: %2. Het urenlogboek blijft zoals het is; herstel of verplaats het bestand en druk opnieuw op Start</translation>
    </message>
    <message>
        <source>%1; the time counted since the last save is lost: %2</source>
        <translation>%1; de sinds de laatste opslag getelde tijd is verloren: %2</translation>
    </message>
    <message>
        <source>%1; the time counted is kept in %2 and is saved at the next start</source>
        <translation>%1; de getelde tijd is bewaard in %2 en wordt bij de volgende start opgeslagen</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;Hourvane&apos; in %1</source>
        <translation>Kan de gegevens voor &apos;Hourvane&apos; niet opslaan in %1</translation>
    </message>
    <message>
        <source>Cannot find the help file %1</source>
        <translation>Kan het helpbestand %1 niet vinden</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>het is een symbolische koppeling</translation>
    </message>
    <message>
        <source>it is a FIFO, not a regular file</source>
        <translation>het is een FIFO, geen gewoon bestand</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>het is een socket, geen gewoon bestand</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>het is een apparaat, geen gewoon bestand</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>it is a symbolic link of another user</source>
        <translation>het is een symbolische koppeling van een andere gebruiker</translation>
    </message>
    <message>
        <source>%1 is a symbolic link of another user</source>
        <translation>%1 is een symbolische koppeling van een andere gebruiker</translation>
    </message>
    <message>
        <source>%1: its journal %2 cannot be played back</source>
        <translation>%1: het journaal %2 kan niet worden teruggespeeld</translation>
    </message>
    <message>
        <source>%1: cannot open its lock file %2</source>
        <translation>%1: kan het vergrendelbestand %2 niet openen</translation>
    </message>
    <message>
        <source>%1: cannot lock %2</source>
        <translation>%1: kan %2 niet vergrendelen</translation>
    </message>
    <message>
        <source>%1: its lock file %2 stayed locked by another program for %3 seconds</source>
        <translation>%1: het vergrendelbestand %2 bleef %3 seconden vergrendeld door een ander programma</translation>
    </message>
    <message>
        <source>%1: cannot open its journal %2</source>
        <translation>%1: kan het journaal %2 niet openen</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos; in %2</source>
        <translation>Kan de gegevens voor &apos;%1&apos; niet opslaan in %2</translation>
    </message>
    <message>
        <source>the file is locked by another program</source>
        <translation>het bestand is vergrendeld door een ander programma</translation>
    </message>
    <message>
        <source>Failed to create settings file %1</source>
        <translation>Kan instellingenbestand %1 niet aanmaken</translation>
    </message>
    <message>
        <source>%1 was not found in %2</source>
        <translation>%1 is niet gevonden in %2</translation>
    </message>
    <message>
        <source>%1 does not belong to this version of the program</source>
        <translation>%1 hoort niet bij deze versie van het programma</translation>
    </message>
    <message>
        <source>Cannot play the sound file %1: the sound module could not be loaded (%2)</source>
        <translation>Kan geluidsbestand %1 niet afspelen: de geluidsmodule kon niet worden geladen (%2)</translation>
    </message>
    <message>
        <source>it cannot be decoded (%1)</source>
        <translation>het kan niet worden gedecodeerd (%1)</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>%1 counted for %2 on %3</source>
        <translation>%1 geteld voor %2 op %3</translation>
    </message>
    <message>
        <source>The recovery file %1 was ignored: %2</source>
        <translation>Het herstelbestand %1 is genegeerd: %2</translation>
    </message>
    <message>
        <source>it is not a recovery file or it is cut short</source>
        <translation>het is geen herstelbestand of het is afgekapt</translation>
    </message>
    <message>
        <source>line %1 cannot be read</source>
        <translation>regel %1 kan niet worden gelezen</translation>
    </message>
    <message>
        <source>Could not store %1 that could not be saved at the last close: %2</source>
        <translation>Kon %1, niet opgeslagen bij het laatste afsluiten, niet vastleggen: %2</translation>
    </message>
    <message>
        <source>Recovered %1 that could not be saved at the last close</source>
        <translation>Hersteld: %1, niet opgeslagen bij het laatste afsluiten</translation>
    </message>
</context>
<context>
    <name>Reminders</name>
    <message>
        <source>Take a break for 5 minutes</source>
        <translation>Neem 5 minuten pauze</translation>
    </message>
    <message>
        <source>You have worked enough. Take a rest for today</source>
        <translation>Je hebt genoeg gewerkt. Rust voor vandaag</translation>
    </message>
</context>
</TS>
