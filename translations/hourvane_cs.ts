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
    <name>CountDownPanel</name>
    <message>
        <source>Alarm</source>
        <translation>Budík</translation>
    </message>
    <message>
        <source>Enter Hours to Alarm</source>
        <translation>Hodiny budíku</translation>
    </message>
    <message>
        <source>Enter Minutes to Alarm</source>
        <translation>Minuty budíku</translation>
    </message>
    <message>
        <source>Count Down</source>
        <translation>Odpočet</translation>
    </message>
    <message>
        <source>Enter Minutes for Count Down</source>
        <translation>Minuty odpočtu</translation>
    </message>
    <message>
        <source>Input comment</source>
        <translation>Zadat komentář</translation>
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
        <translation>Stop</translation>
    </message>
    <message>
        <source>Time left:</source>
        <translation>Zbývá:</translation>
    </message>
    <message>
        <source>Time is over.</source>
        <translation>Čas vypršel.</translation>
    </message>
    <message>
        <source>Enter Comment</source>
        <translation>Zadejte komentář</translation>
    </message>
    <message>
        <source>Start the count down</source>
        <translation>Spustit odpočet</translation>
    </message>
    <message>
        <source>Stop the count down</source>
        <translation>Zastavit odpočet</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>Unknown error</source>
        <translation>Neznámá chyba</translation>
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
    <name>FileNameEdit</name>
    <message>
        <source>Find file...</source>
        <translation>Najít soubor...</translation>
    </message>
    <message>
        <source>Wav files (*.wav)</source>
        <translation>Soubory WAV (*.wav)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Všechny soubory (*)</translation>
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
<context>
    <name>TformHourvane</name>
    <message>
        <source>Select Service..</source>
        <translation>Vybrat službu...</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>Minimalizovat do oznamovací oblasti</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Skrýt</translation>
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
        <translation>Statistika</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Možnosti</translation>
    </message>
    <message>
        <source>Count Down</source>
        <translation>Odpočet</translation>
    </message>
    <message>
        <source>Count Down</source>
        <comment>the window&apos;s caption: short</comment>
        <translation>Odpočet</translation>
    </message>
    <message>
        <source>Switches between the working time and the count down</source>
        <translation>Přepíná mezi pracovní dobou a odpočtem</translation>
    </message>
    <message>
        <source>Hides the window; the tray icon brings it back</source>
        <translation>Skryje okno; ikona v oznamovací oblasti ho vrátí</translation>
    </message>
    <message>
        <source>Saves the time counted and ends Hourvane</source>
        <translation>Uloží započítaný čas a ukončí Hourvane</translation>
    </message>
</context>
<context>
    <name>TformInputStrings</name>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>&amp;New:</source>
        <translation>&amp;Nový:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Zrušit</translation>
    </message>
    <message>
        <source>Delete this comment?</source>
        <translation>Smazat tento komentář?</translation>
    </message>
</context>
<context>
    <name>TformOptions</name>
    <message>
        <source>Options</source>
        <translation>Možnosti</translation>
    </message>
    <message>
        <source>Hourvane</source>
        <translation>Hourvane</translation>
    </message>
    <message>
        <source>Health Alarm</source>
        <translation>Zdraví</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source>Auto start Hourvane when you log in</source>
        <translation>Spouštět Hourvane po přihlášení</translation>
    </message>
    <message>
        <source>Auto start calculating time when Hourvane started</source>
        <translation>Začít počítat po spuštění Hourvane</translation>
    </message>
    <message>
        <source>(may be you fall asleep for a while)</source>
        <translation>(možná jste si na chvíli zdřímli)</translation>
    </message>
    <message>
        <source>For preventing lose statistic when system crashes</source>
        <translation>Aby se při pádu systému neztratila statistika</translation>
    </message>
    <message>
        <source>min.</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Time without keyboard or mouse input is not counted</source>
        <translation>Čas bez klávesnice a myši se nepočítá</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minut</translation>
    </message>
    <message>
        <source>Health alarm</source>
        <translation>Zdraví</translation>
    </message>
    <message>
        <source>Every specified value you will receive message</source>
        <translation>Po každém zadaném intervalu dostanete zprávu</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Přehrát</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>A reminder waits until a presentation, film or game leaves full screen</source>
        <translation>Připomínka počká, až prezentace, film nebo hra opustí celou obrazovku</translation>
    </message>
    <message>
        <source>When you work more then specified value you will receive warning message</source>
        <translation>Při práci déle než zadáno dostanete varování</translation>
    </message>
    <message>
        <source>hours per day</source>
        <translation>h denně</translation>
    </message>
    <message>
        <source>Show warning message again every specified minutes</source>
        <translation>Opakovat varování po zadaných minutách</translation>
    </message>
    <message>
        <source>HOURVANE is intended for calculating how much time you spent with your computer. </source>
        <translation>HOURVANE počítá, kolik času trávíte u počítače. </translation>
    </message>
    <message>
        <source>HOURVANE will help prevent you getting computer related injuries by reminding you to take regular breaks</source>
        <translation>HOURVANE pomáhá předcházet potížím z práce u počítače tím, že připomíná pravidelné přestávky</translation>
    </message>
    <message>
        <source>HOURVANE can work with several users and produces statistic about spent time for day, week, month, etc.</source>
        <translation>HOURVANE pracuje s více uživateli a vede statistiku času za den, týden, měsíc atd.</translation>
    </message>
    <message>
        <source>Also it has alarm and count-down alarm.</source>
        <translation>Má také budík a odpočet.</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Verze 1.0</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Questions, wishes and bug-reports are welcome</source>
        <translation>Dotazy, přání a hlášení chyb jsou vítány</translation>
    </message>
    <message>
        <source>For more information about this and other tools, visit our home page</source>
        <translation>Více o tomto a dalších nástrojích na našem webu</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Stránky</translation>
    </message>
    <message>
        <source>Auto &amp;start Hourvane</source>
        <translation>&amp;Spouštět Hourvane automaticky</translation>
    </message>
    <message>
        <source>Auto start calcula&amp;ting time</source>
        <translation>&amp;Automaticky začít počítat</translation>
    </message>
    <message>
        <source>&amp;Pause when screen saving in process</source>
        <translation>Pauza &amp;během spořiče obrazovky</translation>
    </message>
    <message>
        <source>Auto &amp;Hide Hourvane</source>
        <translation>Automaticky skrývat &amp;Hourvane</translation>
    </message>
    <message>
        <source>Auto sa&amp;ve statistic every</source>
        <translation>Uk&amp;ládat statistiku každých</translation>
    </message>
    <message>
        <source>Pause when &amp;idle for</source>
        <translation>Pauza při &amp;nečinnosti po</translation>
    </message>
    <message>
        <source>Remind me to &amp;break every</source>
        <translation>Př&amp;estávka každých</translation>
    </message>
    <message>
        <source>&amp;Warning</source>
        <translation>Zp&amp;ráva</translation>
    </message>
    <message>
        <source>Play so&amp;und</source>
        <translation>Zv&amp;uk</translation>
    </message>
    <message>
        <source>Hold reminders while a &amp;full-screen window is active</source>
        <translation>Odkládat připomínky při okně na &amp;celou obrazovku</translation>
    </message>
    <message>
        <source>Remind me not to work &amp;more than</source>
        <translation>Varova&amp;t po více než</translation>
    </message>
    <message>
        <source>If more, &amp;display warning every</source>
        <translation>Pak znovu varovat kaž&amp;dých</translation>
    </message>
    <message>
        <source>Wa&amp;rning</source>
        <translation>Zprá&amp;va</translation>
    </message>
    <message>
        <source>Play sou&amp;nd</source>
        <translation>Zvu&amp;k</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Zrušit</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Použít</translation>
    </message>
</context>
<context>
    <name>TformStatistic</name>
    <message>
        <source>Click for choose color</source>
        <translation>Klepnutím zvolíte barvu</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Soubory CSV (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Všechny soubory (*)</translation>
    </message>
    <message>
        <source>&amp;User</source>
        <translation>&amp;Uživatel</translation>
    </message>
    <message>
        <source>&amp;Period</source>
        <translation>&amp;Období</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Den</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Týden</translation>
    </message>
    <message>
        <source>Two Week</source>
        <translation>Dva týdny</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Měsíc</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Dny v týdnu</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalendář</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formát</translation>
    </message>
    <message>
        <source>&amp;Sun - Sat</source>
        <translation>&amp;Ne - So</translation>
    </message>
    <message>
        <source>&amp;Mon - Sun</source>
        <translation>&amp;Po - Ne</translation>
    </message>
    <message>
        <source>Mark days</source>
        <translation>Označit dny</translation>
    </message>
    <message>
        <source>not worked</source>
        <translation>nepracováno</translation>
    </message>
    <message>
        <source>&amp;worked more then</source>
        <translation>p&amp;racováno přes</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>hodin</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Možnosti</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportovat...</translation>
    </message>
    <message>
        <source>Save the period shown as a CSV file</source>
        <translation>Uložit zobrazené období jako soubor CSV</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zavřít</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Celkem: %1</translation>
    </message>
    <message>
        <source>wor&amp;ked more then</source>
        <translation>pr&amp;acováno přes</translation>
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
        <translation>Vybrat uživatele ze seznamu...</translation>
    </message>
    <message>
        <source>Enter user name</source>
        <translation>Zadejte jméno uživatele</translation>
    </message>
    <message>
        <source>Show Statistic</source>
        <translation>Zobrazit statistiku</translation>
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
        <translation>Upravit možnosti</translation>
    </message>
    <message>
        <source>Current day:</source>
        <translation>Dnes:</translation>
    </message>
    <message>
        <source>Choose User</source>
        <translation>Vybrat uživatele</translation>
    </message>
</context>
</TS>
