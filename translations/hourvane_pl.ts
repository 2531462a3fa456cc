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
</TS>
