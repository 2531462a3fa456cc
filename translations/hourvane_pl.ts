<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>CountDown</name>
    <message>
        <source>Count Down: %1</source>
        <translation>Odliczanie: %1</translation>
    </message>
    <message>
        <source>Time is over.</source>
        <translation>Czas minął.</translation>
    </message>
</context>
<context>
    <name>CountDownPanel</name>
    <message>
        <source>Alarm</source>
        <translation>Budzik</translation>
    </message>
    <message>
        <source>Enter Hours to Alarm</source>
        <translation>Godziny budzika</translation>
    </message>
    <message>
        <source>Enter Minutes to Alarm</source>
        <translation>Minuty budzika</translation>
    </message>
    <message>
        <source>Count Down</source>
        <translation>Odliczanie</translation>
    </message>
    <message>
        <source>Enter Minutes for Count Down</source>
        <translation>Minuty odliczania</translation>
    </message>
    <message>
        <source>Input comment</source>
        <translation>Wpisz komentarz</translation>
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
        <translation>Zostało:</translation>
    </message>
    <message>
        <source>Time is over.</source>
        <translation>Czas minął.</translation>
    </message>
    <message>
        <source>Enter Comment</source>
        <translation>Wpisz komentarz</translation>
    </message>
    <message>
        <source>Start the count down</source>
        <translation>Uruchom odliczanie</translation>
    </message>
    <message>
        <source>Stop the count down</source>
        <translation>Zatrzymaj odliczanie</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>Unknown error</source>
        <translation>Nieznany błąd</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Unknown error</source>
        <translation>Nieznany błąd</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Nie można utworzyć pliku %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid time</source>
        <translation>„%1” nie jest prawidłową godziną</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Nie można otworzyć pliku %1</translation>
    </message>
    <message>
        <source>Cannot play the sound file %1: %2</source>
        <translation>Nie można odtworzyć pliku dźwiękowego %1: %2</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>plik nie istnieje</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>to jest folder</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>plik jest pusty</translation>
    </message>
    <message>
        <source>it is not a wave file</source>
        <translation>to nie jest plik WAV</translation>
    </message>
    <message>
        <source>its format chunk is too short</source>
        <translation>jego blok formatu jest za krótki</translation>
    </message>
    <message>
        <source>the file is cut off in its format chunk</source>
        <translation>plik urywa się w bloku formatu</translation>
    </message>
    <message>
        <source>its sound format %1 is not supported</source>
        <translation>jego format dźwięku %1 nie jest obsługiwany</translation>
    </message>
    <message>
        <source>it has no channels</source>
        <translation>nie ma kanałów</translation>
    </message>
    <message>
        <source>a sample rate of %1 Hz is not supported</source>
        <translation>częstotliwość próbkowania %1 Hz nie jest obsługiwana</translation>
    </message>
    <message>
        <source>it has no format before its sound data</source>
        <translation>nie ma formatu przed danymi dźwięku</translation>
    </message>
    <message>
        <source>it has no sound data</source>
        <translation>nie zawiera danych dźwięku</translation>
    </message>
    <message>
        <source>it has no format chunk</source>
        <translation>nie ma bloku formatu</translation>
    </message>
    <message>
        <source>A user name cannot contain &quot;=&quot;</source>
        <translation>Nazwa użytkownika nie może zawierać „=”</translation>
    </message>
    <message>
        <source>Counting cannot start for &quot;%1&quot;: %2. The time log is left as it is; repair or move the file and press Start again</source>
        <translation>Nie można rozpocząć liczenia dla „%1”: %2. Dziennik czasu pozostaje bez zmian; napraw lub przenieś plik i ponownie naciśnij Start</translation>
    </message>
    <message>
        <source>%1; the time counted since the last save is lost: %2</source>
        <translation>%1; czas zliczony od ostatniego zapisu został utracony: %2</translation>
    </message>
    <message>
        <source>%1; the time counted is kept in %2 and is saved at the next start</source>
        <translation>%1; zliczony czas zachowano w %2 i zostanie zapisany przy następnym uruchomieniu</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;Hourvane&apos; in %1</source>
        <translation>Nie udało się zapisać danych „Hourvane” w %1</translation>
    </message>
    <message>
        <source>Cannot find the help file %1</source>
        <translation>Nie można znaleźć pliku pomocy %1</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>to jest dowiązanie symboliczne</translation>
    </message>
    <message>
        <source>it is a FIFO, not a regular file</source>
        <translation>to jest FIFO, a nie zwykły plik</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>to jest gniazdo, a nie zwykły plik</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>to jest urządzenie, a nie zwykły plik</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>it is a symbolic link of another user</source>
        <translation>to dowiązanie symboliczne innego użytkownika</translation>
    </message>
    <message>
        <source>%1 is a symbolic link of another user</source>
        <translation>%1 to dowiązanie symboliczne innego użytkownika</translation>
    </message>
    <message>
        <source>%1: its journal %2 cannot be played back</source>
        <translation>%1: nie można odtworzyć jego dziennika %2</translation>
    </message>
    <message>
        <source>%1: cannot open its lock file %2</source>
        <translation>%1: nie można otworzyć pliku blokady %2</translation>
    </message>
    <message>
        <source>%1: cannot lock %2</source>
        <translation>%1: nie można zablokować %2</translation>
    </message>
    <message>
        <source>%1: its lock file %2 stayed locked by another program for %3 seconds</source>
        <translation>%1: plik blokady %2 pozostawał zablokowany przez inny program przez %3 s</translation>
    </message>
    <message>
        <source>%1: cannot open its journal %2</source>
        <translation>%1: nie można otworzyć dziennika %2</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos; in %2</source>
        <translation>Nie udało się zapisać danych „%1” w %2</translation>
    </message>
    <message>
        <source>the file is locked by another program</source>
        <translation>plik jest zablokowany przez inny program</translation>
    </message>
    <message>
        <source>Failed to create settings file %1</source>
        <translation>Nie udało się utworzyć pliku ustawień %1</translation>
    </message>
    <message>
        <source>%1 was not found in %2</source>
        <translation>Nie znaleziono %1 w %2</translation>
    </message>
    <message>
        <source>%1 does not belong to this version of the program</source>
        <translation>%1 nie należy do tej wersji programu</translation>
    </message>
    <message>
        <source>Cannot play the sound file %1: the sound module could not be loaded (%2)</source>
        <translation>Nie można odtworzyć pliku dźwiękowego %1: nie udało się wczytać modułu dźwięku (%2)</translation>
    </message>
    <message>
        <source>it cannot be decoded (%1)</source>
        <translation>nie można go zdekodować (%1)</translation>
    </message>
</context>
<context>
    <name>FileNameEdit</name>
    <message>
        <source>Find file...</source>
        <translation>Znajdź plik...</translation>
    </message>
    <message>
        <source>Wav files (*.wav)</source>
        <translation>Pliki WAV (*.wav)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>%1 counted for %2 on %3</source>
        <translation>%1 zliczone dla %2 w dniu %3</translation>
    </message>
    <message>
        <source>The recovery file %1 was ignored: %2</source>
        <translation>Plik odzyskiwania %1 został pominięty: %2</translation>
    </message>
    <message>
        <source>it is not a recovery file or it is cut short</source>
        <translation>to nie jest plik odzyskiwania lub jest on ucięty</translation>
    </message>
    <message>
        <source>line %1 cannot be read</source>
        <translation>nie można odczytać wiersza %1</translation>
    </message>
    <message>
        <source>Could not store %1 that could not be saved at the last close: %2</source>
        <translation>Nie udało się zapisać %1, niezapisanego przy ostatnim zamknięciu: %2</translation>
    </message>
    <message>
        <source>Recovered %1 that could not be saved at the last close</source>
        <translation>Odzyskano: %1, niezapisane przy ostatnim zamknięciu</translation>
    </message>
</context>
<context>
    <name>Reminders</name>
    <message>
        <source>Take a break for 5 minutes</source>
        <translation>Zrób 5 minut przerwy</translation>
    </message>
    <message>
        <source>You have worked enough. Take a rest for today</source>
        <translation>Wystarczy pracy. Odpocznij na dziś</translation>
    </message>
</context>
<context>
    <name>TformHourvane</name>
    <message>
        <source>Select Service..</source>
        <translation>Wybierz usługę...</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>Zminimalizuj do zasobnika</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ukryj</translation>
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
        <translation>Statystyka</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Count Down</source>
        <translation>Odliczanie</translation>
    </message>
    <message>
        <source>Count Down</source>
        <comment>the window&apos;s caption: short</comment>
        <translation>Odliczanie</translation>
    </message>
    <message>
        <source>Switches between the working time and the count down</source>
        <translation>Przełącza między czasem pracy a odliczaniem</translation>
    </message>
    <message>
        <source>Hides the window; the tray icon brings it back</source>
        <translation>Ukrywa okno; ikona w zasobniku przywraca je</translation>
    </message>
    <message>
        <source>Saves the time counted and ends Hourvane</source>
        <translation>Zapisuje policzony czas i zamyka Hourvane</translation>
    </message>
</context>
<context>
    <name>TformInputStrings</name>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>&amp;New:</source>
        <translation>&amp;Nowy:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>Delete this comment?</source>
        <translation>Usunąć ten komentarz?</translation>
    </message>
</context>
<context>
    <name>TformOptions</name>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Hourvane</source>
        <translation>Hourvane</translation>
    </message>
    <message>
        <source>Health Alarm</source>
        <translation>Zdrowie</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Auto start Hourvane when you log in</source>
        <translation>Uruchamiaj Hourvane po zalogowaniu</translation>
    </message>
    <message>
        <source>Auto start calculating time when Hourvane started</source>
        <translation>Zaczynaj liczenie po uruchomieniu Hourvane</translation>
    </message>
    <message>
        <source>(may be you fall asleep for a while)</source>
        <translation>(może na chwilę zasnąłeś)</translation>
    </message>
    <message>
        <source>For preventing lose statistic when system crashes</source>
        <translation>Aby nie stracić statystyki przy awarii systemu</translation>
    </message>
    <message>
        <source>min.</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Time without keyboard or mouse input is not counted</source>
        <translation>Czas bez użycia klawiatury i myszy nie jest liczony</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minut</translation>
    </message>
    <message>
        <source>Health alarm</source>
        <translation>Zdrowie</translation>
    </message>
    <message>
        <source>Every specified value you will receive message</source>
        <translation>Po każdym podanym czasie dostaniesz wiadomość</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>A reminder waits until a presentation, film or game leaves full screen</source>
        <translation>Przypomnienie czeka, aż prezentacja, film lub gra opuści pełny ekran</translation>
    </message>
    <message>
        <source>When you work more then specified value you will receive warning message</source>
        <translation>Gdy pracujesz dłużej niż podano, dostaniesz ostrzeżenie</translation>
    </message>
    <message>
        <source>hours per day</source>
        <translation>h dziennie</translation>
    </message>
    <message>
        <source>Show warning message again every specified minutes</source>
        <translation>Powtarzaj ostrzeżenie co podaną liczbę minut</translation>
    </message>
    <message>
        <source>HOURVANE is intended for calculating how much time you spent with your computer. </source>
        <translation>HOURVANE liczy, ile czasu spędzasz przy komputerze. </translation>
    </message>
    <message>
        <source>HOURVANE will help prevent you getting computer related injuries by reminding you to take regular breaks</source>
        <translation>HOURVANE pomaga uniknąć dolegliwości od pracy przy komputerze, przypominając o regularnych przerwach</translation>
    </message>
    <message>
        <source>HOURVANE can work with several users and produces statistic about spent time for day, week, month, etc.</source>
        <translation>HOURVANE obsługuje wielu użytkowników i tworzy statystykę czasu na dzień, tydzień, miesiąc itd.</translation>
    </message>
    <message>
        <source>Also it has alarm and count-down alarm.</source>
        <translation>Ma też budzik i odliczanie.</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Wersja 1.0</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Questions, wishes and bug-reports are welcome</source>
        <translation>Pytania, życzenia i zgłoszenia błędów są mile widziane</translation>
    </message>
    <message>
        <source>For more information about this and other tools, visit our home page</source>
        <translation>Więcej o tym i innych narzędziach na naszej stronie</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Strony</translation>
    </message>
    <message>
        <source>Auto &amp;start Hourvane</source>
        <translation>&amp;Uruchamiaj Hourvane automatycznie</translation>
    </message>
    <message>
        <source>Auto start calcula&amp;ting time</source>
        <translation>Automatycznie zaczynaj &amp;liczenie</translation>
    </message>
    <message>
        <source>&amp;Pause when screen saving in process</source>
        <translation>&amp;Pauza podczas wygaszacza ekranu</translation>
    </message>
    <message>
        <source>Auto &amp;Hide Hourvane</source>
        <translation>Automatycznie ukrywaj &amp;Hourvane</translation>
    </message>
    <message>
        <source>Auto sa&amp;ve statistic every</source>
        <translation>Zapisuj &amp;statystykę co</translation>
    </message>
    <message>
        <source>Pause when &amp;idle for</source>
        <translation>Pauza po &amp;bezczynności</translation>
    </message>
    <message>
        <source>Remind me to &amp;break every</source>
        <translation>Przerwa &amp;co</translation>
    </message>
    <message>
        <source>&amp;Warning</source>
        <translation>&amp;Komunikat</translation>
    </message>
    <message>
        <source>Play so&amp;und</source>
        <translation>&amp;Dźwięk</translation>
    </message>
    <message>
        <source>Hold reminders while a &amp;full-screen window is active</source>
        <translation>&amp;Wstrzymuj przypomnienia przy oknie pełnoekranowym</translation>
    </message>
    <message>
        <source>Remind me not to work &amp;more than</source>
        <translation>Os&amp;trzegaj po ponad</translation>
    </message>
    <message>
        <source>If more, &amp;display warning every</source>
        <translation>Pot&amp;em ostrzegaj co</translation>
    </message>
    <message>
        <source>Wa&amp;rning</source>
        <translation>Ko&amp;munikat</translation>
    </message>
    <message>
        <source>Play sou&amp;nd</source>
        <translation>Dźw&amp;ięk</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Zastosuj</translation>
    </message>
</context>
<context>
    <name>TformStatistic</name>
    <message>
        <source>Click for choose color</source>
        <translation>Kliknij, aby wybrać kolor</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Statystyka</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Pliki CSV (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>&amp;User</source>
        <translation>&amp;Użytkownik</translation>
    </message>
    <message>
        <source>&amp;Period</source>
        <translation>O&amp;kres</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dzień</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Tydzień</translation>
    </message>
    <message>
        <source>Two Week</source>
        <translation>Dwa tygodnie</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Miesiąc</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Dni tygodnia</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalendarz</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Układ</translation>
    </message>
    <message>
        <source>&amp;Sun - Sat</source>
        <translation>&amp;Nd - So</translation>
    </message>
    <message>
        <source>&amp;Mon - Sun</source>
        <translation>&amp;Pn - Nd</translation>
    </message>
    <message>
        <source>Mark days</source>
        <translation>Oznacz dni</translation>
    </message>
    <message>
        <source>not worked</source>
        <translation>bez pracy</translation>
    </message>
    <message>
        <source>&amp;worked more then</source>
        <translation>p&amp;raca ponad</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>godz.</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Eksportuj...</translation>
    </message>
    <message>
        <source>Save the period shown as a CSV file</source>
        <translation>Zapisz pokazany okres jako plik CSV</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Suma: %1</translation>
    </message>
    <message>
        <source>wor&amp;ked more then</source>
        <translation>pr&amp;aca ponad</translation>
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
        <translation>Wybierz użytkownika z listy...</translation>
    </message>
    <message>
        <source>Enter user name</source>
        <translation>Wpisz nazwę użytkownika</translation>
    </message>
    <message>
        <source>Show Statistic</source>
        <translation>Pokaż statystykę</translation>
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
        <translation>Dostosuj opcje</translation>
    </message>
    <message>
        <source>Current day:</source>
        <translation>Dziś:</translation>
    </message>
    <message>
        <source>Choose User</source>
        <translation>Wybierz użytkownika</translation>
    </message>
</context>
</TS>
