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
    <name>CountDownPanel</name>
    <message>
        <source>Alarm</source>
        <translation>Sveglia</translation>
    </message>
    <message>
        <source>Enter Hours to Alarm</source>
        <translation>Ore della sveglia</translation>
    </message>
    <message>
        <source>Enter Minutes to Alarm</source>
        <translation>Minuti della sveglia</translation>
    </message>
    <message>
        <source>Count Down</source>
        <translation>Conto alla rovescia</translation>
    </message>
    <message>
        <source>Enter Minutes for Count Down</source>
        <translation>Minuti del conto alla rovescia</translation>
    </message>
    <message>
        <source>Input comment</source>
        <translation>Inserisci commento</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Fermo</translation>
    </message>
    <message>
        <source>Time left:</source>
        <translation>Resta:</translation>
    </message>
    <message>
        <source>Time is over.</source>
        <translation>Il tempo è scaduto.</translation>
    </message>
    <message>
        <source>Enter Comment</source>
        <translation>Inserisci commento</translation>
    </message>
    <message>
        <source>Start the count down</source>
        <translation>Avvia il conto alla rovescia</translation>
    </message>
    <message>
        <source>Stop the count down</source>
        <translation>Ferma il conto alla rovescia</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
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
    <name>FileNameEdit</name>
    <message>
        <source>Find file...</source>
        <translation>Cerca file...</translation>
    </message>
    <message>
        <source>Wav files (*.wav)</source>
        <translation>File WAV (*.wav)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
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
<context>
    <name>TformHourvane</name>
    <message>
        <source>Select Service..</source>
        <translation>Scegli servizio...</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>Riduci nell’area di notifica</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Count Down</source>
        <translation>Conto alla rovescia</translation>
    </message>
    <message>
        <source>Count Down</source>
        <comment>the window&apos;s caption: short</comment>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Switches between the working time and the count down</source>
        <translation>Passa dal tempo di lavoro al conto alla rovescia e viceversa</translation>
    </message>
    <message>
        <source>Hides the window; the tray icon brings it back</source>
        <translation>Nasconde la finestra; l’icona nell’area di notifica la riporta</translation>
    </message>
    <message>
        <source>Saves the time counted and ends Hourvane</source>
        <translation>Salva il tempo contato e chiude Hourvane</translation>
    </message>
</context>
<context>
    <name>TformInputStrings</name>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>&amp;New:</source>
        <translation>&amp;Nuovo:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Delete this comment?</source>
        <translation>Eliminare questo commento?</translation>
    </message>
</context>
<context>
    <name>TformOptions</name>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Hourvane</source>
        <translation>Hourvane</translation>
    </message>
    <message>
        <source>Health Alarm</source>
        <translation>Salute</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Auto start Hourvane when you log in</source>
        <translation>Avvia Hourvane all’accesso</translation>
    </message>
    <message>
        <source>Auto start calculating time when Hourvane started</source>
        <translation>Avvia il conteggio all’avvio di Hourvane</translation>
    </message>
    <message>
        <source>(may be you fall asleep for a while)</source>
        <translation>(magari ti sei addormentato un po’)</translation>
    </message>
    <message>
        <source>For preventing lose statistic when system crashes</source>
        <translation>Per non perdere statistiche se il sistema si blocca</translation>
    </message>
    <message>
        <source>min.</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Time without keyboard or mouse input is not counted</source>
        <translation>Il tempo senza tastiera né mouse non viene contato</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuti</translation>
    </message>
    <message>
        <source>Health alarm</source>
        <translation>Salute</translation>
    </message>
    <message>
        <source>Every specified value you will receive message</source>
        <translation>Riceverai un messaggio a ogni intervallo indicato</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>A reminder waits until a presentation, film or game leaves full screen</source>
        <translation>Un promemoria attende che una presentazione, un film o un gioco esca dallo schermo intero</translation>
    </message>
    <message>
        <source>When you work more then specified value you will receive warning message</source>
        <translation>Se lavori più del valore indicato, riceverai un avviso</translation>
    </message>
    <message>
        <source>hours per day</source>
        <translation>ore al giorno</translation>
    </message>
    <message>
        <source>Show warning message again every specified minutes</source>
        <translation>Ripeti l’avviso ogni tot minuti indicati</translation>
    </message>
    <message>
        <source>HOURVANE is intended for calculating how much time you spent with your computer. </source>
        <translation>HOURVANE conta quanto tempo passi al computer. </translation>
    </message>
    <message>
        <source>HOURVANE will help prevent you getting computer related injuries by reminding you to take regular breaks</source>
        <translation>HOURVANE aiuta a prevenire i disturbi da computer ricordandoti di fare pause regolari</translation>
    </message>
    <message>
        <source>HOURVANE can work with several users and produces statistic about spent time for day, week, month, etc.</source>
        <translation>HOURVANE gestisce più utenti e produce statistiche del tempo per giorno, settimana, mese, ecc.</translation>
    </message>
    <message>
        <source>Also it has alarm and count-down alarm.</source>
        <translation>Ha anche una sveglia e un conto alla rovescia.</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Versione 1.0</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>Contatti</translation>
    </message>
    <message>
        <source>Questions, wishes and bug-reports are welcome</source>
        <translation>Domande, desideri e segnalazioni di errori sono benvenuti</translation>
    </message>
    <message>
        <source>For more information about this and other tools, visit our home page</source>
        <translation>Altre informazioni su questo e altri strumenti sul nostro sito</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pagine</translation>
    </message>
    <message>
        <source>Auto &amp;start Hourvane</source>
        <translation>Avvia &amp;Hourvane automaticamente</translation>
    </message>
    <message>
        <source>Auto start calcula&amp;ting time</source>
        <translation>Avvia &amp;il conteggio automaticamente</translation>
    </message>
    <message>
        <source>&amp;Pause when screen saving in process</source>
        <translation>Pausa &amp;durante il salvaschermo</translation>
    </message>
    <message>
        <source>Auto &amp;Hide Hourvane</source>
        <translation>Nas&amp;condi Hourvane automaticamente</translation>
    </message>
    <message>
        <source>Auto sa&amp;ve statistic every</source>
        <translation>Salva &amp;le statistiche ogni</translation>
    </message>
    <message>
        <source>Pause when &amp;idle for</source>
        <translation>Pausa dopo ina&amp;ttività di</translation>
    </message>
    <message>
        <source>Remind me to &amp;break every</source>
        <translation>&amp;Ricorda la pausa ogni</translation>
    </message>
    <message>
        <source>&amp;Warning</source>
        <translation>A&amp;vviso</translation>
    </message>
    <message>
        <source>Play so&amp;und</source>
        <translation>S&amp;uono</translation>
    </message>
    <message>
        <source>Hold reminders while a &amp;full-screen window is active</source>
        <translation>Tratti&amp;eni i promemoria a schermo intero</translation>
    </message>
    <message>
        <source>Remind me not to work &amp;more than</source>
        <translation>Avvisa&amp;mi se lavoro più di</translation>
    </message>
    <message>
        <source>If more, &amp;display warning every</source>
        <translation>Oltre, avvisa o&amp;gni</translation>
    </message>
    <message>
        <source>Wa&amp;rning</source>
        <translation>Avvi&amp;so</translation>
    </message>
    <message>
        <source>Play sou&amp;nd</source>
        <translation>Suo&amp;no</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>A&amp;pplica</translation>
    </message>
</context>
<context>
    <name>TformStatistic</name>
    <message>
        <source>Click for choose color</source>
        <translation>Fai clic per scegliere il colore</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>&amp;User</source>
        <translation>&amp;Utente</translation>
    </message>
    <message>
        <source>&amp;Period</source>
        <translation>&amp;Periodo</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Settimana</translation>
    </message>
    <message>
        <source>Two Week</source>
        <translation>Due settimane</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mese</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Giorni della settimana</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>&amp;Sun - Sat</source>
        <translation>&amp;Dom - Sab</translation>
    </message>
    <message>
        <source>&amp;Mon - Sun</source>
        <translation>&amp;Lun - Dom</translation>
    </message>
    <message>
        <source>Mark days</source>
        <translation>Segna i giorni</translation>
    </message>
    <message>
        <source>not worked</source>
        <translation>non lavorato</translation>
    </message>
    <message>
        <source>&amp;worked more then</source>
        <translation>l&amp;avorato più di</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ore</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Esporta...</translation>
    </message>
    <message>
        <source>Save the period shown as a CSV file</source>
        <translation>Salva il periodo mostrato come file CSV</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Totale: %1</translation>
    </message>
    <message>
        <source>wor&amp;ked more then</source>
        <translation>la&amp;vorato più di</translation>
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
        <translation>Scegli un utente dall’elenco...</translation>
    </message>
    <message>
        <source>Enter user name</source>
        <translation>Inserisci il nome utente</translation>
    </message>
    <message>
        <source>Show Statistic</source>
        <translation>Mostra statistiche</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Customize Options</source>
        <translation>Modifica opzioni</translation>
    </message>
    <message>
        <source>Current day:</source>
        <translation>Oggi:</translation>
    </message>
    <message>
        <source>Choose User</source>
        <translation>Scegli utente</translation>
    </message>
</context>
</TS>
