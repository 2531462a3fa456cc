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
    <name>CountDownPanel</name>
    <message>
        <source>Alarm</source>
        <translation>Wecker</translation>
    </message>
    <message>
        <source>Enter Hours to Alarm</source>
        <translation>Stunden für den Wecker eingeben</translation>
    </message>
    <message>
        <source>Enter Minutes to Alarm</source>
        <translation>Minuten für den Wecker eingeben</translation>
    </message>
    <message>
        <source>Count Down</source>
        <translation>Countdown</translation>
    </message>
    <message>
        <source>Enter Minutes for Count Down</source>
        <translation>Minuten für den Countdown eingeben</translation>
    </message>
    <message>
        <source>Input comment</source>
        <translation>Kommentar eingeben</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestoppt</translation>
    </message>
    <message>
        <source>Time left:</source>
        <translation>Rest:</translation>
    </message>
    <message>
        <source>Time is over.</source>
        <translation>Die Zeit ist um.</translation>
    </message>
    <message>
        <source>Enter Comment</source>
        <translation>Kommentar eingeben</translation>
    </message>
    <message>
        <source>Start the count down</source>
        <translation>Countdown starten</translation>
    </message>
    <message>
        <source>Stop the count down</source>
        <translation>Countdown stoppen</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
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
    <name>FileNameEdit</name>
    <message>
        <source>Find file...</source>
        <translation>Datei suchen...</translation>
    </message>
    <message>
        <source>Wav files (*.wav)</source>
        <translation>Wave-Dateien (*.wav)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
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
<context>
    <name>TformHourvane</name>
    <message>
        <source>Select Service..</source>
        <translation>Dienst wählen...</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>In den Infobereich minimieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Count Down</source>
        <translation>Countdown</translation>
    </message>
    <message>
        <source>Count Down</source>
        <comment>the window&apos;s caption: short</comment>
        <translation>Countdown</translation>
    </message>
    <message>
        <source>Switches between the working time and the count down</source>
        <translation>Wechselt zwischen Arbeitszeit und Countdown</translation>
    </message>
    <message>
        <source>Hides the window; the tray icon brings it back</source>
        <translation>Blendet das Fenster aus; das Symbol im Infobereich holt es zurück</translation>
    </message>
    <message>
        <source>Saves the time counted and ends Hourvane</source>
        <translation>Speichert die gezählte Zeit und beendet Hourvane</translation>
    </message>
</context>
<context>
    <name>TformInputStrings</name>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>&amp;New:</source>
        <translation>&amp;Neu:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Delete this comment?</source>
        <translation>Diesen Kommentar löschen?</translation>
    </message>
</context>
<context>
    <name>TformOptions</name>
    <message>
        <source>Options</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Hourvane</source>
        <translation>Hourvane</translation>
    </message>
    <message>
        <source>Health Alarm</source>
        <translation>Gesundheit</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Auto start Hourvane when you log in</source>
        <translation>Hourvane bei der Anmeldung automatisch starten</translation>
    </message>
    <message>
        <source>Auto start calculating time when Hourvane started</source>
        <translation>Zeitzählung beim Start von Hourvane automatisch beginnen</translation>
    </message>
    <message>
        <source>(may be you fall asleep for a while)</source>
        <translation>(vielleicht schlafen Sie kurz ein)</translation>
    </message>
    <message>
        <source>For preventing lose statistic when system crashes</source>
        <translation>Damit bei einem Systemabsturz keine Statistik verloren geht</translation>
    </message>
    <message>
        <source>min.</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Time without keyboard or mouse input is not counted</source>
        <translation>Zeit ohne Tastatur- oder Mauseingabe wird nicht gezählt</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Health alarm</source>
        <translation>Gesundheit</translation>
    </message>
    <message>
        <source>Every specified value you will receive message</source>
        <translation>Nach jeder angegebenen Zeit erhalten Sie eine Meldung</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>A reminder waits until a presentation, film or game leaves full screen</source>
        <translation>Eine Erinnerung wartet, bis eine Präsentation, ein Film oder ein Spiel den Vollbildmodus verlässt</translation>
    </message>
    <message>
        <source>When you work more then specified value you will receive warning message</source>
        <translation>Wenn Sie länger als angegeben arbeiten, erhalten Sie eine Warnung</translation>
    </message>
    <message>
        <source>hours per day</source>
        <translation>Std. pro Tag</translation>
    </message>
    <message>
        <source>Show warning message again every specified minutes</source>
        <translation>Die Warnung nach den angegebenen Minuten wiederholen</translation>
    </message>
    <message>
        <source>HOURVANE is intended for calculating how much time you spent with your computer. </source>
        <translation>HOURVANE zählt, wie viel Zeit Sie am Computer verbringen. </translation>
    </message>
    <message>
        <source>HOURVANE will help prevent you getting computer related injuries by reminding you to take regular breaks</source>
        <translation>HOURVANE hilft, Beschwerden durch Computerarbeit vorzubeugen, indem es an regelmäßige Pausen erinnert</translation>
    </message>
    <message>
        <source>HOURVANE can work with several users and produces statistic about spent time for day, week, month, etc.</source>
        <translation>HOURVANE arbeitet mit mehreren Benutzern und erstellt Statistiken über die Zeit pro Tag, Woche, Monat usw.</translation>
    </message>
    <message>
        <source>Also it has alarm and count-down alarm.</source>
        <translation>Außerdem hat es einen Wecker und einen Countdown.</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Version 1.0</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Questions, wishes and bug-reports are welcome</source>
        <translation>Fragen, Wünsche und Fehlerberichte sind willkommen</translation>
    </message>
    <message>
        <source>For more information about this and other tools, visit our home page</source>
        <translation>Mehr über dieses und andere Werkzeuge auf unserer Webseite</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Auto &amp;start Hourvane</source>
        <translation>&amp;Hourvane automatisch starten</translation>
    </message>
    <message>
        <source>Auto start calcula&amp;ting time</source>
        <translation>&amp;Zeitzählung automatisch starten</translation>
    </message>
    <message>
        <source>&amp;Pause when screen saving in process</source>
        <translation>&amp;Pause während der Bildschirmschoner läuft</translation>
    </message>
    <message>
        <source>Auto &amp;Hide Hourvane</source>
        <translation>Ho&amp;urvane automatisch ausblenden</translation>
    </message>
    <message>
        <source>Auto sa&amp;ve statistic every</source>
        <translation>&amp;Statistik automatisch speichern alle</translation>
    </message>
    <message>
        <source>Pause when &amp;idle for</source>
        <translation>Pause &amp;bei Untätigkeit nach</translation>
    </message>
    <message>
        <source>Remind me to &amp;break every</source>
        <translation>Pause &amp;erinnern alle</translation>
    </message>
    <message>
        <source>&amp;Warning</source>
        <translation>H&amp;inweis</translation>
    </message>
    <message>
        <source>Play so&amp;und</source>
        <translation>&amp;Klang</translation>
    </message>
    <message>
        <source>Hold reminders while a &amp;full-screen window is active</source>
        <translation>Erinnerungen bei &amp;Vollbildfenstern zurückhalten</translation>
    </message>
    <message>
        <source>Remind me not to work &amp;more than</source>
        <translation>Warnen, wenn ich &amp;länger arbeite als</translation>
    </message>
    <message>
        <source>If more, &amp;display warning every</source>
        <translation>Wenn &amp;mehr, erneut warnen alle</translation>
    </message>
    <message>
        <source>Wa&amp;rning</source>
        <translation>Hin&amp;weis</translation>
    </message>
    <message>
        <source>Play sou&amp;nd</source>
        <translation>Klan&amp;g</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>A&amp;nwenden</translation>
    </message>
</context>
<context>
    <name>TformStatistic</name>
    <message>
        <source>Click for choose color</source>
        <translation>Klicken, um die Farbe zu wählen</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>&amp;User</source>
        <translation>&amp;Benutzer</translation>
    </message>
    <message>
        <source>&amp;Period</source>
        <translation>&amp;Zeitraum</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>Two Week</source>
        <translation>Zwei Wochen</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Wochentage</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>&amp;Sun - Sat</source>
        <translation>S&amp;o - Sa</translation>
    </message>
    <message>
        <source>&amp;Mon - Sun</source>
        <translation>&amp;Mo - So</translation>
    </message>
    <message>
        <source>Mark days</source>
        <translation>Tage markieren</translation>
    </message>
    <message>
        <source>not worked</source>
        <translation>nicht gearbeitet</translation>
    </message>
    <message>
        <source>&amp;worked more then</source>
        <translation>&amp;gearbeitet über</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xportieren...</translation>
    </message>
    <message>
        <source>Save the period shown as a CSV file</source>
        <translation>Den gezeigten Zeitraum als CSV-Datei speichern</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Summe: %1</translation>
    </message>
    <message>
        <source>wor&amp;ked more then</source>
        <translation>gearbeitet &amp;über</translation>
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
        <translation>Benutzer aus der Liste wählen...</translation>
    </message>
    <message>
        <source>Enter user name</source>
        <translation>Benutzernamen eingeben</translation>
    </message>
    <message>
        <source>Show Statistic</source>
        <translation>Statistik zeigen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Halt</translation>
    </message>
    <message>
        <source>Customize Options</source>
        <translation>Einstellungen anpassen</translation>
    </message>
    <message>
        <source>Current day:</source>
        <translation>Heute:</translation>
    </message>
    <message>
        <source>Choose User</source>
        <translation>Benutzer wählen</translation>
    </message>
</context>
</TS>
