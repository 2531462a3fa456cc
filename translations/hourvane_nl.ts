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
    <name>CountDownPanel</name>
    <message>
        <source>Alarm</source>
        <translation>Wekker</translation>
    </message>
    <message>
        <source>Enter Hours to Alarm</source>
        <translation>Uren voor de wekker invoeren</translation>
    </message>
    <message>
        <source>Enter Minutes to Alarm</source>
        <translation>Minuten voor de wekker invoeren</translation>
    </message>
    <message>
        <source>Count Down</source>
        <translation>Aftellen</translation>
    </message>
    <message>
        <source>Enter Minutes for Count Down</source>
        <translation>Minuten om af te tellen invoeren</translation>
    </message>
    <message>
        <source>Input comment</source>
        <translation>Opmerking invoeren</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestopt</translation>
    </message>
    <message>
        <source>Time left:</source>
        <translation>Rest:</translation>
    </message>
    <message>
        <source>Time is over.</source>
        <translation>De tijd is om.</translation>
    </message>
    <message>
        <source>Enter Comment</source>
        <translation>Opmerking invoeren</translation>
    </message>
    <message>
        <source>Start the count down</source>
        <translation>Aftellen starten</translation>
    </message>
    <message>
        <source>Stop the count down</source>
        <translation>Aftellen stoppen</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>Unknown error</source>
        <translation>Onbekende fout</translation>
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
    <name>FileNameEdit</name>
    <message>
        <source>Find file...</source>
        <translation>Bestand zoeken...</translation>
    </message>
    <message>
        <source>Wav files (*.wav)</source>
        <translation>WAV-bestanden (*.wav)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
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
<context>
    <name>TformHourvane</name>
    <message>
        <source>Select Service..</source>
        <translation>Dienst kiezen...</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>Minimaliseren naar het systeemvak</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Verbergen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Statistiek</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Count Down</source>
        <translation>Aftellen</translation>
    </message>
    <message>
        <source>Count Down</source>
        <comment>the window&apos;s caption: short</comment>
        <translation>Aftellen</translation>
    </message>
    <message>
        <source>Switches between the working time and the count down</source>
        <translation>Wisselt tussen werktijd en aftellen</translation>
    </message>
    <message>
        <source>Hides the window; the tray icon brings it back</source>
        <translation>Verbergt het venster; het pictogram in het systeemvak haalt het terug</translation>
    </message>
    <message>
        <source>Saves the time counted and ends Hourvane</source>
        <translation>Slaat de getelde tijd op en sluit Hourvane af</translation>
    </message>
</context>
<context>
    <name>TformInputStrings</name>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>&amp;New:</source>
        <translation>&amp;Nieuw:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>Delete this comment?</source>
        <translation>Deze opmerking verwijderen?</translation>
    </message>
</context>
<context>
    <name>TformOptions</name>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Hourvane</source>
        <translation>Hourvane</translation>
    </message>
    <message>
        <source>Health Alarm</source>
        <translation>Gezondheid</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Auto start Hourvane when you log in</source>
        <translation>Hourvane starten bij het aanmelden</translation>
    </message>
    <message>
        <source>Auto start calculating time when Hourvane started</source>
        <translation>Begin met tellen zodra Hourvane start</translation>
    </message>
    <message>
        <source>(may be you fall asleep for a while)</source>
        <translation>(misschien val je even in slaap)</translation>
    </message>
    <message>
        <source>For preventing lose statistic when system crashes</source>
        <translation>Zodat er bij een systeemcrash geen statistiek verloren gaat</translation>
    </message>
    <message>
        <source>min.</source>
        <translation>min.</translation>
    </message>
    <message>
        <source>Time without keyboard or mouse input is not counted</source>
        <translation>Tijd zonder toetsenbord- of muisinvoer telt niet</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuten</translation>
    </message>
    <message>
        <source>Health alarm</source>
        <translation>Gezondheid</translation>
    </message>
    <message>
        <source>Every specified value you will receive message</source>
        <translation>Na elke opgegeven tijd krijg je een melding</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>A reminder waits until a presentation, film or game leaves full screen</source>
        <translation>Een herinnering wacht tot een presentatie, film of spel het volledige scherm verlaat</translation>
    </message>
    <message>
        <source>When you work more then specified value you will receive warning message</source>
        <translation>Als je langer werkt dan opgegeven, krijg je een waarschuwing</translation>
    </message>
    <message>
        <source>hours per day</source>
        <translation>uur per dag</translation>
    </message>
    <message>
        <source>Show warning message again every specified minutes</source>
        <translation>De waarschuwing elke opgegeven minuten herhalen</translation>
    </message>
    <message>
        <source>HOURVANE is intended for calculating how much time you spent with your computer. </source>
        <translation>HOURVANE telt hoeveel tijd je achter de computer doorbrengt. </translation>
    </message>
    <message>
        <source>HOURVANE will help prevent you getting computer related injuries by reminding you to take regular breaks</source>
        <translation>HOURVANE helpt klachten door computerwerk te voorkomen door je aan regelmatige pauzes te herinneren</translation>
    </message>
    <message>
        <source>HOURVANE can work with several users and produces statistic about spent time for day, week, month, etc.</source>
        <translation>HOURVANE werkt met meerdere gebruikers en maakt statistiek van de tijd per dag, week, maand, enz.</translation>
    </message>
    <message>
        <source>Also it has alarm and count-down alarm.</source>
        <translation>Het heeft ook een wekker en aftellen.</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Versie 1.0</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Questions, wishes and bug-reports are welcome</source>
        <translation>Vragen, wensen en foutmeldingen zijn welkom</translation>
    </message>
    <message>
        <source>For more information about this and other tools, visit our home page</source>
        <translation>Meer over dit en andere programma’s op onze website</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pagina&apos;s</translation>
    </message>
    <message>
        <source>Auto &amp;start Hourvane</source>
        <translation>&amp;Hourvane automatisch starten</translation>
    </message>
    <message>
        <source>Auto start calcula&amp;ting time</source>
        <translation>Tijd automatisch &amp;beginnen te tellen</translation>
    </message>
    <message>
        <source>&amp;Pause when screen saving in process</source>
        <translation>&amp;Pauze tijdens de schermbeveiliging</translation>
    </message>
    <message>
        <source>Auto &amp;Hide Hourvane</source>
        <translation>Hourvane automatisch &amp;verbergen</translation>
    </message>
    <message>
        <source>Auto sa&amp;ve statistic every</source>
        <translation>&amp;Statistiek automatisch opslaan elke</translation>
    </message>
    <message>
        <source>Pause when &amp;idle for</source>
        <translation>Pauze bij &amp;inactiviteit na</translation>
    </message>
    <message>
        <source>Remind me to &amp;break every</source>
        <translation>Pauze herinneren &amp;elke</translation>
    </message>
    <message>
        <source>&amp;Warning</source>
        <translation>&amp;Melding</translation>
    </message>
    <message>
        <source>Play so&amp;und</source>
        <translation>&amp;Geluid</translation>
    </message>
    <message>
        <source>Hold reminders while a &amp;full-screen window is active</source>
        <translation>Herinneringen &amp;uitstellen bij volledig scherm</translation>
    </message>
    <message>
        <source>Remind me not to work &amp;more than</source>
        <translation>&amp;Waarschuw als ik langer werk dan</translation>
    </message>
    <message>
        <source>If more, &amp;display warning every</source>
        <translation>&amp;Daarna opnieuw waarschuwen elke</translation>
    </message>
    <message>
        <source>Wa&amp;rning</source>
        <translation>Meldi&amp;ng</translation>
    </message>
    <message>
        <source>Play sou&amp;nd</source>
        <translation>Ge&amp;luid</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Toepassen</translation>
    </message>
</context>
<context>
    <name>TformStatistic</name>
    <message>
        <source>Click for choose color</source>
        <translation>Klik om de kleur te kiezen</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Statistiek</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-bestanden (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>&amp;User</source>
        <translation>&amp;Gebruiker</translation>
    </message>
    <message>
        <source>&amp;Period</source>
        <translation>&amp;Periode</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Week</translation>
    </message>
    <message>
        <source>Two Week</source>
        <translation>Twee weken</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Maand</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Weekdagen</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Indeling</translation>
    </message>
    <message>
        <source>&amp;Sun - Sat</source>
        <translation>&amp;Zo - Za</translation>
    </message>
    <message>
        <source>&amp;Mon - Sun</source>
        <translation>&amp;Ma - Zo</translation>
    </message>
    <message>
        <source>Mark days</source>
        <translation>Dagen markeren</translation>
    </message>
    <message>
        <source>not worked</source>
        <translation>niet gewerkt</translation>
    </message>
    <message>
        <source>&amp;worked more then</source>
        <translation>meer gewerkt &amp;dan</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>uur</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exporteren...</translation>
    </message>
    <message>
        <source>Save the period shown as a CSV file</source>
        <translation>De getoonde periode als CSV-bestand opslaan</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Totaal: %1</translation>
    </message>
    <message>
        <source>wor&amp;ked more then</source>
        <translation>mee&amp;r gewerkt dan</translation>
    </message>
</context>
<context>
    <name>Tmessg</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>WorkingTimePanel</name>
    <message>
        <source>Select user from list..</source>
        <translation>Gebruiker uit de lijst kiezen...</translation>
    </message>
    <message>
        <source>Enter user name</source>
        <translation>Gebruikersnaam invoeren</translation>
    </message>
    <message>
        <source>Show Statistic</source>
        <translation>Statistiek tonen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Customize Options</source>
        <translation>Opties aanpassen</translation>
    </message>
    <message>
        <source>Current day:</source>
        <translation>Vandaag:</translation>
    </message>
    <message>
        <source>Choose User</source>
        <translation>Gebruiker kiezen</translation>
    </message>
</context>
</TS>
