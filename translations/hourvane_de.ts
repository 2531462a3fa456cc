<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CountDown</name>
    <message>
        <source>Count Down: %1</source>
        <translation>Countdown: %1</translation>
    </message>
    <message>
        <source>Time is over.</source>
        <translation>Die Zeit ist um.</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Die Datei %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid time</source>
        <translation>„%1“ ist keine gültige Uhrzeit</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Die Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Cannot play the sound file %1: %2</source>
        <translation>Die Klangdatei %1 kann nicht abgespielt werden: %2</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>it is not a wave file</source>
        <translation>es ist keine Wave-Datei</translation>
    </message>
    <message>
        <source>its format chunk is too short</source>
        <translation>sein Formatblock ist zu kurz</translation>
    </message>
    <message>
        <source>the file is cut off in its format chunk</source>
        <translation>die Datei bricht in ihrem Formatblock ab</translation>
    </message>
    <message>
        <source>its sound format %1 is not supported</source>
        <translation>sein Klangformat %1 wird nicht unterstützt</translation>
    </message>
    <message>
        <source>it has no channels</source>
        <translation>sie hat keine Kanäle</translation>
    </message>
    <message>
        <source>a sample rate of %1 Hz is not supported</source>
        <translation>eine Abtastrate von %1 Hz wird nicht unterstützt</translation>
    </message>
    <message>
        <source>it has no format before its sound data</source>
        <translation>vor den Klangdaten steht kein Format</translation>
    </message>
    <message>
        <source>it has no sound data</source>
        <translation>sie enthält keine Klangdaten</translation>
    </message>
    <message>
        <source>it has no format chunk</source>
        <translation>sie hat keinen Formatblock</translation>
    </message>
    <message>
        <source>A user name cannot contain &quot;=&quot;</source>
        <translation>Ein Benutzername darf kein „=“ enthalten</translation>
    </message>
    <message>
        <source>Counting cannot start for &quot;%1&quot;: %2. The time log is left as it is; repair or move the file and press Start again</source>
        <translation>Für „%1“ kann die Zählung nicht beginnen: %2. Das Zeitprotokoll bleibt unverändert; reparieren oder verschieben Sie die Datei und drücken Sie erneut Start</translation>
    </message>
    <message>
        <source>%1; the time counted since the last save is lost: %2</source>
        <translation>%1; die seit dem letzten Speichern gezählte Zeit ist verloren: %2</translation>
    </message>
    <message>
        <source>%1; the time counted is kept in %2 and is saved at the next start</source>
        <translation>%1; die gezählte Zeit ist in %2 aufbewahrt und wird beim nächsten Start gespeichert</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;Hourvane&apos; in %1</source>
        <translation>Die Daten für „Hourvane“ konnten in %1 nicht gesetzt werden</translation>
    </message>
    <message>
        <source>Cannot find the help file %1</source>
        <translation>Die Hilfedatei %1 wurde nicht gefunden</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>es ist ein symbolischer Link</translation>
    </message>
    <message>
        <source>it is a FIFO, not a regular file</source>
        <translation>es ist ein FIFO, keine normale Datei</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>es ist ein Socket, keine normale Datei</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>es ist ein Gerät, keine normale Datei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine normale Datei</translation>
    </message>
    <message>
        <source>it is a symbolic link of another user</source>
        <translation>es ist ein symbolischer Link eines anderen Benutzers</translation>
    </message>
    <message>
        <source>%1 is a symbolic link of another user</source>
        <translation>%1 ist ein symbolischer Link eines anderen Benutzers</translation>
    </message>
    <message>
        <source>%1: its journal %2 cannot be played back</source>
        <translation>%1: sein Journal %2 kann nicht nachgespielt werden</translation>
    </message>
    <message>
        <source>%1: cannot open its lock file %2</source>
        <translation>%1: die Sperrdatei %2 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>%1: cannot lock %2</source>
        <translation>%1: %2 kann nicht gesperrt werden</translation>
    </message>
    <message>
        <source>%1: its lock file %2 stayed locked by another program for %3 seconds</source>
        <translation>%1: die Sperrdatei %2 blieb %3 Sekunden lang von einem anderen Programm gesperrt</translation>
    </message>
    <message>
        <source>%1: cannot open its journal %2</source>
        <translation>%1: das Journal %2 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos; in %2</source>
        <translation>Die Daten für „%1“ konnten in %2 nicht gesetzt werden</translation>
    </message>
    <message>
        <source>the file is locked by another program</source>
        <translation>die Datei ist von einem anderen Programm gesperrt</translation>
    </message>
    <message>
        <source>Failed to create settings file %1</source>
        <translation>Die Einstellungsdatei %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>%1 was not found in %2</source>
        <translation>%1 wurde in %2 nicht gefunden</translation>
    </message>
    <message>
        <source>%1 does not belong to this version of the program</source>
        <translation>%1 gehört nicht zu dieser Programmversion</translation>
    </message>
    <message>
        <source>Cannot play the sound file %1: the sound module could not be loaded (%2)</source>
        <translation>Die Klangdatei %1 kann nicht abgespielt werden: das Klangmodul konnte nicht geladen werden (%2)</translation>
    </message>
    <message>
        <source>it cannot be decoded (%1)</source>
        <translation>sie kann nicht dekodiert werden (%1)</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>%1 counted for %2 on %3</source>
        <translation>%1 für %2 am %3 gezählt</translation>
    </message>
    <message>
        <source>The recovery file %1 was ignored: %2</source>
        <translation>Die Wiederherstellungsdatei %1 wurde übergangen: %2</translation>
    </message>
    <message>
        <source>it is not a recovery file or it is cut short</source>
        <translation>es ist keine Wiederherstellungsdatei, oder sie ist abgeschnitten</translation>
    </message>
    <message>
        <source>line %1 cannot be read</source>
        <translation>Zeile %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Could not store %1 that could not be saved at the last close: %2</source>
        <translation>%1, beim letzten Beenden nicht gespeichert, konnte nicht eingetragen werden: %2</translation>
    </message>
    <message>
        <source>Recovered %1 that could not be saved at the last close</source>
        <translation>Wiederhergestellt: %1, beim letzten Beenden nicht gespeichert</translation>
    </message>
</context>
<context>
    <name>Reminders</name>
    <message>
        <source>Take a break for 5 minutes</source>
        <translation>Machen Sie 5 Minuten Pause</translation>
    </message>
    <message>
        <source>You have worked enough. Take a rest for today</source>
        <translation>Sie haben genug gearbeitet. Ruhen Sie sich für heute aus</translation>
    </message>
</context>
</TS>
