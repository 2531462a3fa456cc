<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
<context>
    <name>CountDown</name>
    <message>
        <source>Count Down: %1</source>
        <translation>Odpočet: %1</translation>
    </message>
    <message>
        <source>Time is over.</source>
        <translation>Čas vypršel.</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Unknown error</source>
        <translation>Neznámá chyba</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Soubor %1 nelze vytvořit</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid time</source>
        <translation>„%1“ není platný čas</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Soubor %1 nelze otevřít</translation>
    </message>
    <message>
        <source>Cannot play the sound file %1: %2</source>
        <translation>Zvukový soubor %1 nelze přehrát: %2</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>soubor neexistuje</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>je to složka</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>soubor je prázdný</translation>
    </message>
    <message>
        <source>it is not a wave file</source>
        <translation>není to soubor WAV</translation>
    </message>
    <message>
        <source>its format chunk is too short</source>
        <translation>jeho blok formátu je příliš krátký</translation>
    </message>
    <message>
        <source>the file is cut off in its format chunk</source>
        <translation>soubor končí uprostřed bloku formátu</translation>
    </message>
    <message>
        <source>its sound format %1 is not supported</source>
        <translation>jeho zvukový formát %1 není podporován</translation>
    </message>
    <message>
        <source>it has no channels</source>
        <translation>nemá žádné kanály</translation>
    </message>
    <message>
        <source>a sample rate of %1 Hz is not supported</source>
        <translation>vzorkovací frekvence %1 Hz není podporována</translation>
    </message>
    <message>
        <source>it has no format before its sound data</source>
        <translation>před zvukovými daty chybí formát</translation>
    </message>
    <message>
        <source>it has no sound data</source>
        <translation>neobsahuje žádná zvuková data</translation>
    </message>
    <message>
        <source>it has no format chunk</source>
        <translation>nemá blok formátu</translation>
    </message>
    <message>
        <source>A user name cannot contain &quot;=&quot;</source>
        <translation>Jméno uživatele nesmí obsahovat „=“</translation>
    </message>
    <message>
        <source>Counting cannot start for &quot;%1&quot;: %2. The time log is left as it is; repair or move the file and press Start again</source>
        <translation>Počítání pro „%1“ nelze spustit: %2. Záznam času zůstává beze změny; opravte nebo přesuňte soubor a znovu stiskněte Start</translation>
    </message>
    <message>
        <source>%1; the time counted since the last save is lost: %2</source>
        <translation>%1; čas napočítaný od posledního uložení je ztracen: %2</translation>
    </message>
    <message>
        <source>%1; the time counted is kept in %2 and is saved at the next start</source>
        <translation>%1; napočítaný čas je uschován v %2 a uloží se při příštím spuštění</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;Hourvane&apos; in %1</source>
        <translation>Data pro „Hourvane“ nelze zapsat do %1</translation>
    </message>
    <message>
        <source>Cannot find the help file %1</source>
        <translation>Soubor nápovědy %1 nebyl nalezen</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>je to symbolický odkaz</translation>
    </message>
    <message>
        <source>it is a FIFO, not a regular file</source>
        <translation>je to FIFO, ne běžný soubor</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>je to soket, ne běžný soubor</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>je to zařízení, ne běžný soubor</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>není to běžný soubor</translation>
    </message>
    <message>
        <source>it is a symbolic link of another user</source>
        <translation>je to symbolický odkaz jiného uživatele</translation>
    </message>
    <message>
        <source>%1 is a symbolic link of another user</source>
        <translation>%1 je symbolický odkaz jiného uživatele</translation>
    </message>
    <message>
        <source>%1: its journal %2 cannot be played back</source>
        <translation>%1: jeho žurnál %2 nelze přehrát</translation>
    </message>
    <message>
        <source>%1: cannot open its lock file %2</source>
        <translation>%1: zamykací soubor %2 nelze otevřít</translation>
    </message>
    <message>
        <source>%1: cannot lock %2</source>
        <translation>%1: %2 nelze zamknout</translation>
    </message>
    <message>
        <source>%1: its lock file %2 stayed locked by another program for %3 seconds</source>
        <translation>%1: zamykací soubor %2 zůstal %3 s zamčený jiným programem</translation>
    </message>
    <message>
        <source>%1: cannot open its journal %2</source>
        <translation>%1: žurnál %2 nelze otevřít</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos; in %2</source>
        <translation>Data pro „%1“ nelze zapsat do %2</translation>
    </message>
    <message>
        <source>the file is locked by another program</source>
        <translation>soubor je zamčen jiným programem</translation>
    </message>
    <message>
        <source>Failed to create settings file %1</source>
        <translation>Soubor nastavení %1 nelze vytvořit</translation>
    </message>
    <message>
        <source>%1 was not found in %2</source>
        <translation>%1 nebyl v %2 nalezen</translation>
    </message>
    <message>
        <source>%1 does not belong to this version of the program</source>
        <translation>%1 nepatří k této verzi programu</translation>
    </message>
    <message>
        <source>Cannot play the sound file %1: the sound module could not be loaded (%2)</source>
        <translation>Zvukový soubor %1 nelze přehrát: zvukový modul se nepodařilo načíst (%2)</translation>
    </message>
    <message>
        <source>it cannot be decoded (%1)</source>
        <translation>nelze jej dekódovat (%1)</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>%1 counted for %2 on %3</source>
        <translation>%1 napočítáno pro %2 dne %3</translation>
    </message>
    <message>
        <source>The recovery file %1 was ignored: %2</source>
        <translation>Soubor obnovy %1 byl vynechán: %2</translation>
    </message>
    <message>
        <source>it is not a recovery file or it is cut short</source>
        <translation>není to soubor obnovy, nebo je zkrácený</translation>
    </message>
    <message>
        <source>line %1 cannot be read</source>
        <translation>řádek %1 nelze přečíst</translation>
    </message>
    <message>
        <source>Could not store %1 that could not be saved at the last close: %2</source>
        <translation>Nepodařilo se zapsat %1, neuložené při posledním zavření: %2</translation>
    </message>
    <message>
        <source>Recovered %1 that could not be saved at the last close</source>
        <translation>Obnoveno: %1, neuložené při posledním zavření</translation>
    </message>
</context>
<context>
    <name>Reminders</name>
    <message>
        <source>Take a break for 5 minutes</source>
        <translation>Udělejte si 5 minut přestávku</translation>
    </message>
    <message>
        <source>You have worked enough. Take a rest for today</source>
        <translation>Pracovali jste dost. Pro dnešek si odpočiňte</translation>
    </message>
</context>
</TS>
