<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>CountDown</name>
    <message>
        <source>Count Down: %1</source>
        <translation>Conto alla rovescia: %1</translation>
    </message>
    <message>
        <source>Time is over.</source>
        <translation>Il tempo è scaduto.</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Impossibile creare il file %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid time</source>
        <translation>«%1» non è un orario valido</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossibile aprire il file %1</translation>
    </message>
    <message>
        <source>Cannot play the sound file %1: %2</source>
        <translation>Impossibile riprodurre il file audio %1: %2</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>il file non esiste</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>è una cartella</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>il file è vuoto</translation>
    </message>
    <message>
        <source>it is not a wave file</source>
        <translation>non è un file WAV</translation>
    </message>
    <message>
        <source>its format chunk is too short</source>
        <translation>il suo blocco di formato è troppo corto</translation>
    </message>
    <message>
        <source>the file is cut off in its format chunk</source>
        <translation>il file si interrompe nel blocco di formato</translation>
    </message>
    <message>
        <source>its sound format %1 is not supported</source>
        <translation>il suo formato audio %1 non è supportato</translation>
    </message>
    <message>
        <source>it has no channels</source>
        <translation>non ha canali</translation>
    </message>
    <message>
        <source>a sample rate of %1 Hz is not supported</source>
        <translation>una frequenza di campionamento di %1 Hz non è supportata</translation>
    </message>
    <message>
        <source>it has no format before its sound data</source>
        <translation>non ha un formato prima dei dati audio</translation>
    </message>
    <message>
        <source>it has no sound data</source>
        <translation>non contiene dati audio</translation>
    </message>
    <message>
        <source>it has no format chunk</source>
        <translation>non ha un blocco di formato</translation>
    </message>
    <message>
        <source>A user name cannot contain &quot;=&quot;</source>
        <translation>Un nome utente non può contenere «=»</translation>
    </message>
    <message>
        <source>Counting cannot start for &quot;%1&quot;: %2. The time log is left as it is; repair or move the file and press Start again</source>
        <translation>Impossibile iniziare il conteggio per «%1»: %2. Il registro ore resta com’è; ripara o sposta il file e premi di nuovo Avvia</translation>
    </message>
    <message>
        <source>%1; the time counted since the last save is lost: %2</source>
        <translation>%1; il tempo contato dall’ultimo salvataggio è perso: %2</translation>
    </message>
    <message>
        <source>%1; the time counted is kept in %2 and is saved at the next start</source>
        <translation>%1; il tempo contato è conservato in %2 e verrà salvato al prossimo avvio</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;Hourvane&apos; in %1</source>
        <translation>Impossibile salvare i dati di «Hourvane» in %1</translation>
    </message>
    <message>
        <source>Cannot find the help file %1</source>
        <translation>Impossibile trovare il file della guida %1</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>è un collegamento simbolico</translation>
    </message>
    <message>
        <source>it is a FIFO, not a regular file</source>
        <translation>è una FIFO, non un file normale</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>è un socket, non un file normale</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>è un dispositivo, non un file normale</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>it is a symbolic link of another user</source>
        <translation>è un collegamento simbolico di un altro utente</translation>
    </message>
    <message>
        <source>%1 is a symbolic link of another user</source>
        <translation>%1 è un collegamento simbolico di un altro utente</translation>
    </message>
    <message>
        <source>%1: its journal %2 cannot be played back</source>
        <translation>%1: il suo journal %2 non può essere riapplicato</translation>
    </message>
    <message>
        <source>%1: cannot open its lock file %2</source>
        <translation>%1: impossibile aprire il file di blocco %2</translation>
    </message>
    <message>
        <source>%1: cannot lock %2</source>
        <translation>%1: impossibile bloccare %2</translation>
    </message>
    <message>
        <source>%1: its lock file %2 stayed locked by another program for %3 seconds</source>
        <translation>%1: il file di blocco %2 è rimasto bloccato da un altro programma per %3 secondi</translation>
    </message>
    <message>
        <source>%1: cannot open its journal %2</source>
        <translation>%1: impossibile aprire il journal %2</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos; in %2</source>
        <translation>Impossibile salvare i dati di «%1» in %2</translation>
    </message>
    <message>
        <source>the file is locked by another program</source>
        <translation>il file è bloccato da un altro programma</translation>
    </message>
    <message>
        <source>Failed to create settings file %1</source>
        <translation>Impossibile creare il file delle impostazioni %1</translation>
    </message>
    <message>
        <source>%1 was not found in %2</source>
        <translation>%1 non è stato trovato in %2</translation>
    </message>
    <message>
        <source>%1 does not belong to this version of the program</source>
        <translation>%1 non appartiene a questa versione del programma</translation>
    </message>
    <message>
        <source>Cannot play the sound file %1: the sound module could not be loaded (%2)</source>
        <translation>Impossibile riprodurre il file audio %1: non è stato possibile caricare il modulo audio (%2)</translation>
    </message>
    <message>
        <source>it cannot be decoded (%1)</source>
        <translation>non può essere decodificato (%1)</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>%1 counted for %2 on %3</source>
        <translation>%1 contati per %2 il %3</translation>
    </message>
    <message>
        <source>The recovery file %1 was ignored: %2</source>
        <translation>Il file di recupero %1 è stato ignorato: %2</translation>
    </message>
    <message>
        <source>it is not a recovery file or it is cut short</source>
        <translation>non è un file di recupero oppure è troncato</translation>
    </message>
    <message>
        <source>line %1 cannot be read</source>
        <translation>impossibile leggere la riga %1</translation>
    </message>
    <message>
        <source>Could not store %1 that could not be saved at the last close: %2</source>
        <translation>Impossibile registrare %1, non salvato all’ultima chiusura: %2</translation>
    </message>
    <message>
        <source>Recovered %1 that could not be saved at the last close</source>
        <translation>Recuperato: %1, non salvato all’ultima chiusura</translation>
    </message>
</context>
<context>
    <name>Reminders</name>
    <message>
        <source>Take a break for 5 minutes</source>
        <translation>Fai una pausa di 5 minuti</translation>
    </message>
    <message>
        <source>You have worked enough. Take a rest for today</source>
        <translation>Hai lavorato abbastanza. Riposati per oggi</translation>
    </message>
</context>
</TS>
