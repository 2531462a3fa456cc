<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>CountDown</name>
    <message>
        <source>Count Down: %1</source>
        <translation>Cuenta atrás: %1</translation>
    </message>
    <message>
        <source>Time is over.</source>
        <translation>Se acabó el tiempo.</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>No se puede crear el archivo %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid time</source>
        <translation>«%1» no es una hora válida</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>No se puede abrir el archivo %1</translation>
    </message>
    <message>
        <source>Cannot play the sound file %1: %2</source>
        <translation>No se puede reproducir el archivo de sonido %1: %2</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>it is not a wave file</source>
        <translation>no es un archivo WAV</translation>
    </message>
    <message>
        <source>its format chunk is too short</source>
        <translation>su bloque de formato es demasiado corto</translation>
    </message>
    <message>
        <source>the file is cut off in its format chunk</source>
        <translation>el archivo se corta en su bloque de formato</translation>
    </message>
    <message>
        <source>its sound format %1 is not supported</source>
        <translation>su formato de sonido %1 no es compatible</translation>
    </message>
    <message>
        <source>it has no channels</source>
        <translation>no tiene canales</translation>
    </message>
    <message>
        <source>a sample rate of %1 Hz is not supported</source>
        <translation>una frecuencia de muestreo de %1 Hz no es compatible</translation>
    </message>
    <message>
        <source>it has no format before its sound data</source>
        <translation>no tiene formato antes de sus datos de sonido</translation>
    </message>
    <message>
        <source>it has no sound data</source>
        <translation>no contiene datos de sonido</translation>
    </message>
    <message>
        <source>it has no format chunk</source>
        <translation>no tiene bloque de formato</translation>
    </message>
    <message>
        <source>A user name cannot contain &quot;=&quot;</source>
        <translation>Un nombre de usuario no puede contener «=»</translation>
    </message>
    <message>
        <source>Counting cannot start for &quot;%1&quot;: %2. The time log is left as it is; repair or move the file and press Start again</source>
        <translation>No se puede empezar a contar para «%1»: %2. El registro de horas se deja como está; repare o mueva el archivo y pulse Iniciar de nuevo</translation>
    </message>
    <message>
        <source>%1; the time counted since the last save is lost: %2</source>
        <translation>%1; el tiempo contado desde el último guardado se ha perdido: %2</translation>
    </message>
    <message>
        <source>%1; the time counted is kept in %2 and is saved at the next start</source>
        <translation>%1; el tiempo contado se guarda en %2 y se registrará en el próximo inicio</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;Hourvane&apos; in %1</source>
        <translation>No se pudieron guardar los datos de «Hourvane» en %1</translation>
    </message>
    <message>
        <source>Cannot find the help file %1</source>
        <translation>No se encuentra el archivo de ayuda %1</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>es un enlace simbólico</translation>
    </message>
    <message>
        <source>it is a FIFO, not a regular file</source>
        <translation>es un FIFO, no un archivo normal</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>es un socket, no un archivo normal</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>es un dispositivo, no un archivo normal</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it is a symbolic link of another user</source>
        <translation>es un enlace simbólico de otro usuario</translation>
    </message>
    <message>
        <source>%1 is a symbolic link of another user</source>
        <translation>%1 es un enlace simbólico de otro usuario</translation>
    </message>
    <message>
        <source>%1: its journal %2 cannot be played back</source>
        <translation>%1: su diario %2 no se puede reproducir</translation>
    </message>
    <message>
        <source>%1: cannot open its lock file %2</source>
        <translation>%1: no se puede abrir su archivo de bloqueo %2</translation>
    </message>
    <message>
        <source>%1: cannot lock %2</source>
        <translation>%1: no se puede bloquear %2</translation>
    </message>
    <message>
        <source>%1: its lock file %2 stayed locked by another program for %3 seconds</source>
        <translation>%1: su archivo de bloqueo %2 siguió bloqueado por otro programa durante %3 segundos</translation>
    </message>
    <message>
        <source>%1: cannot open its journal %2</source>
        <translation>%1: no se puede abrir su diario %2</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos; in %2</source>
        <translation>No se pudieron guardar los datos de «%1» en %2</translation>
    </message>
    <message>
        <source>the file is locked by another program</source>
        <translation>el archivo está bloqueado por otro programa</translation>
    </message>
    <message>
        <source>Failed to create settings file %1</source>
        <translation>No se pudo crear el archivo de configuración %1</translation>
    </message>
    <message>
        <source>%1 was not found in %2</source>
        <translation>No se encontró %1 en %2</translation>
    </message>
    <message>
        <source>%1 does not belong to this version of the program</source>
        <translation>%1 no pertenece a esta versión del programa</translation>
    </message>
    <message>
        <source>Cannot play the sound file %1: the sound module could not be loaded (%2)</source>
        <translation>No se puede reproducir el archivo de sonido %1: no se pudo cargar el módulo de sonido (%2)</translation>
    </message>
    <message>
        <source>it cannot be decoded (%1)</source>
        <translation>no se puede decodificar (%1)</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>%1 counted for %2 on %3</source>
        <translation>%1 contados para %2 el %3</translation>
    </message>
    <message>
        <source>The recovery file %1 was ignored: %2</source>
        <translation>Se ignoró el archivo de recuperación %1: %2</translation>
    </message>
    <message>
        <source>it is not a recovery file or it is cut short</source>
        <translation>no es un archivo de recuperación o está truncado</translation>
    </message>
    <message>
        <source>line %1 cannot be read</source>
        <translation>no se puede leer la línea %1</translation>
    </message>
    <message>
        <source>Could not store %1 that could not be saved at the last close: %2</source>
        <translation>No se pudo registrar %1, que no se guardó al último cierre: %2</translation>
    </message>
    <message>
        <source>Recovered %1 that could not be saved at the last close</source>
        <translation>Recuperado: %1, que no se guardó al último cierre</translation>
    </message>
</context>
<context>
    <name>Reminders</name>
    <message>
        <source>Take a break for 5 minutes</source>
        <translation>Tómese un descanso de 5 minutos</translation>
    </message>
    <message>
        <source>You have worked enough. Take a rest for today</source>
        <translation>Ya ha trabajado bastante. Descanse por hoy</translation>
    </message>
</context>
</TS>
