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
    <name>CountDownPanel</name>
    <message>
        <source>Alarm</source>
        <translation>Alarma</translation>
    </message>
    <message>
        <source>Enter Hours to Alarm</source>
        <translation>Horas de la alarma</translation>
    </message>
    <message>
        <source>Enter Minutes to Alarm</source>
        <translation>Minutos de la alarma</translation>
    </message>
    <message>
        <source>Count Down</source>
        <translation>Cuenta atrás</translation>
    </message>
    <message>
        <source>Enter Minutes for Count Down</source>
        <translation>Minutos de la cuenta atrás</translation>
    </message>
    <message>
        <source>Input comment</source>
        <translation>Introducir comentario</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>Time left:</source>
        <translation>Queda:</translation>
    </message>
    <message>
        <source>Time is over.</source>
        <translation>Se acabó el tiempo.</translation>
    </message>
    <message>
        <source>Enter Comment</source>
        <translation>Introducir comentario</translation>
    </message>
    <message>
        <source>Start the count down</source>
        <translation>Iniciar la cuenta atrás</translation>
    </message>
    <message>
        <source>Stop the count down</source>
        <translation>Parar la cuenta atrás</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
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
    <name>FileNameEdit</name>
    <message>
        <source>Find file...</source>
        <translation>Buscar archivo...</translation>
    </message>
    <message>
        <source>Wav files (*.wav)</source>
        <translation>Archivos WAV (*.wav)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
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
<context>
    <name>TformHourvane</name>
    <message>
        <source>Select Service..</source>
        <translation>Elegir servicio...</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>Minimizar a la bandeja del sistema</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Count Down</source>
        <translation>Cuenta atrás</translation>
    </message>
    <message>
        <source>Count Down</source>
        <comment>the window&apos;s caption: short</comment>
        <translation>Reloj</translation>
    </message>
    <message>
        <source>Switches between the working time and the count down</source>
        <translation>Cambia entre el tiempo de trabajo y la cuenta atrás</translation>
    </message>
    <message>
        <source>Hides the window; the tray icon brings it back</source>
        <translation>Oculta la ventana; el icono de la bandeja del sistema la devuelve</translation>
    </message>
    <message>
        <source>Saves the time counted and ends Hourvane</source>
        <translation>Guarda el tiempo contado y cierra Hourvane</translation>
    </message>
</context>
<context>
    <name>TformInputStrings</name>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>&amp;New:</source>
        <translation>&amp;Nuevo:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Delete this comment?</source>
        <translation>¿Eliminar este comentario?</translation>
    </message>
</context>
<context>
    <name>TformOptions</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Hourvane</source>
        <translation>Hourvane</translation>
    </message>
    <message>
        <source>Health Alarm</source>
        <translation>Salud</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Auto start Hourvane when you log in</source>
        <translation>Iniciar Hourvane al iniciar sesión</translation>
    </message>
    <message>
        <source>Auto start calculating time when Hourvane started</source>
        <translation>Empezar a contar cuando se inicia Hourvane</translation>
    </message>
    <message>
        <source>(may be you fall asleep for a while)</source>
        <translation>(quizá se ha dormido un rato)</translation>
    </message>
    <message>
        <source>For preventing lose statistic when system crashes</source>
        <translation>Para no perder estadísticas si el sistema falla</translation>
    </message>
    <message>
        <source>min.</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Time without keyboard or mouse input is not counted</source>
        <translation>El tiempo sin teclado ni ratón no se cuenta</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>Health alarm</source>
        <translation>Salud</translation>
    </message>
    <message>
        <source>Every specified value you will receive message</source>
        <translation>Recibirá un mensaje cada intervalo indicado</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>A reminder waits until a presentation, film or game leaves full screen</source>
        <translation>Un recordatorio espera a que una presentación, película o juego salga de pantalla completa</translation>
    </message>
    <message>
        <source>When you work more then specified value you will receive warning message</source>
        <translation>Si trabaja más de lo indicado, recibirá un aviso</translation>
    </message>
    <message>
        <source>hours per day</source>
        <translation>h al día</translation>
    </message>
    <message>
        <source>Show warning message again every specified minutes</source>
        <translation>Repetir el aviso cada tantos minutos</translation>
    </message>
    <message>
        <source>HOURVANE is intended for calculating how much time you spent with your computer. </source>
        <translation>HOURVANE cuenta cuánto tiempo pasa delante del ordenador. </translation>
    </message>
    <message>
        <source>HOURVANE will help prevent you getting computer related injuries by reminding you to take regular breaks</source>
        <translation>HOURVANE ayuda a prevenir lesiones por el uso del ordenador recordándole descansar con regularidad</translation>
    </message>
    <message>
        <source>HOURVANE can work with several users and produces statistic about spent time for day, week, month, etc.</source>
        <translation>HOURVANE admite varios usuarios y genera estadísticas del tiempo por día, semana, mes, etc.</translation>
    </message>
    <message>
        <source>Also it has alarm and count-down alarm.</source>
        <translation>También tiene una alarma y una cuenta atrás.</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Versión 1.0</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>Questions, wishes and bug-reports are welcome</source>
        <translation>Preguntas, ideas y errores: escríbanos</translation>
    </message>
    <message>
        <source>For more information about this and other tools, visit our home page</source>
        <translation>Más información sobre esta y otras herramientas en nuestra web</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Auto &amp;start Hourvane</source>
        <translation>&amp;Iniciar Hourvane automáticamente</translation>
    </message>
    <message>
        <source>Auto start calcula&amp;ting time</source>
        <translation>&amp;Empezar a contar automáticamente</translation>
    </message>
    <message>
        <source>&amp;Pause when screen saving in process</source>
        <translation>Pausar con el &amp;salvapantallas</translation>
    </message>
    <message>
        <source>Auto &amp;Hide Hourvane</source>
        <translation>Ocultar &amp;Hourvane automáticamente</translation>
    </message>
    <message>
        <source>Auto sa&amp;ve statistic every</source>
        <translation>&amp;Guardar las estadísticas cada</translation>
    </message>
    <message>
        <source>Pause when &amp;idle for</source>
        <translation>Pausar &amp;tras inactividad de</translation>
    </message>
    <message>
        <source>Remind me to &amp;break every</source>
        <translation>&amp;Recordar descanso cada</translation>
    </message>
    <message>
        <source>&amp;Warning</source>
        <translation>A&amp;viso</translation>
    </message>
    <message>
        <source>Play so&amp;und</source>
        <translation>So&amp;nido</translation>
    </message>
    <message>
        <source>Hold reminders while a &amp;full-screen window is active</source>
        <translation>Retener recordatorios con panta&amp;lla completa</translation>
    </message>
    <message>
        <source>Remind me not to work &amp;more than</source>
        <translation>Avisarme si trabajo &amp;más de</translation>
    </message>
    <message>
        <source>If more, &amp;display warning every</source>
        <translation>Si se s&amp;upera, avisar cada</translation>
    </message>
    <message>
        <source>Wa&amp;rning</source>
        <translation>Avis&amp;o</translation>
    </message>
    <message>
        <source>Play sou&amp;nd</source>
        <translation>Soni&amp;do</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>A&amp;plicar</translation>
    </message>
</context>
<context>
    <name>TformStatistic</name>
    <message>
        <source>Click for choose color</source>
        <translation>Pulse para elegir el color</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>&amp;User</source>
        <translation>&amp;Usuario</translation>
    </message>
    <message>
        <source>&amp;Period</source>
        <translation>&amp;Periodo</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semana</translation>
    </message>
    <message>
        <source>Two Week</source>
        <translation>Dos semanas</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Días de la semana</translation>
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
        <translation>&amp;Dom - Sáb</translation>
    </message>
    <message>
        <source>&amp;Mon - Sun</source>
        <translation>&amp;Lun - Dom</translation>
    </message>
    <message>
        <source>Mark days</source>
        <translation>Marcar días</translation>
    </message>
    <message>
        <source>not worked</source>
        <translation>sin trabajo</translation>
    </message>
    <message>
        <source>&amp;worked more then</source>
        <translation>&amp;trabajado más de</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>horas</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportar...</translation>
    </message>
    <message>
        <source>Save the period shown as a CSV file</source>
        <translation>Guardar el periodo mostrado como archivo CSV</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Total: %1</translation>
    </message>
    <message>
        <source>wor&amp;ked more then</source>
        <translation>trabajado &amp;más de</translation>
    </message>
</context>
<context>
    <name>Tmessg</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>WorkingTimePanel</name>
    <message>
        <source>Select user from list..</source>
        <translation>Elegir usuario de la lista...</translation>
    </message>
    <message>
        <source>Enter user name</source>
        <translation>Introducir nombre de usuario</translation>
    </message>
    <message>
        <source>Show Statistic</source>
        <translation>Mostrar estadísticas</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Customize Options</source>
        <translation>Ajustar opciones</translation>
    </message>
    <message>
        <source>Current day:</source>
        <translation>Hoy:</translation>
    </message>
    <message>
        <source>Choose User</source>
        <translation>Elegir usuario</translation>
    </message>
</context>
</TS>
