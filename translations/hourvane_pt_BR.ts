<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>CountDown</name>
    <message>
        <source>Count Down: %1</source>
        <translation>Contagem regressiva: %1</translation>
    </message>
    <message>
        <source>Time is over.</source>
        <translation>O tempo acabou.</translation>
    </message>
</context>
<context>
    <name>CountDownPanel</name>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Enter Hours to Alarm</source>
        <translation>Horas do alarme</translation>
    </message>
    <message>
        <source>Enter Minutes to Alarm</source>
        <translation>Minutos do alarme</translation>
    </message>
    <message>
        <source>Count Down</source>
        <translation>Contagem regressiva</translation>
    </message>
    <message>
        <source>Enter Minutes for Count Down</source>
        <translation>Minutos da contagem regressiva</translation>
    </message>
    <message>
        <source>Input comment</source>
        <translation>Digite um comentário</translation>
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
        <translation>Parado</translation>
    </message>
    <message>
        <source>Time left:</source>
        <translation>Resta:</translation>
    </message>
    <message>
        <source>Time is over.</source>
        <translation>O tempo acabou.</translation>
    </message>
    <message>
        <source>Enter Comment</source>
        <translation>Digite um comentário</translation>
    </message>
    <message>
        <source>Start the count down</source>
        <translation>Iniciar a contagem regressiva</translation>
    </message>
    <message>
        <source>Stop the count down</source>
        <translation>Parar a contagem regressiva</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Não é possível criar o arquivo %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid time</source>
        <translation>“%1” não é um horário válido</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Não é possível abrir o arquivo %1</translation>
    </message>
    <message>
        <source>Cannot play the sound file %1: %2</source>
        <translation>Não é possível tocar o arquivo de som %1: %2</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>o arquivo não existe</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>o arquivo está vazio</translation>
    </message>
    <message>
        <source>it is not a wave file</source>
        <translation>não é um arquivo WAV</translation>
    </message>
    <message>
        <source>its format chunk is too short</source>
        <translation>seu bloco de formato é curto demais</translation>
    </message>
    <message>
        <source>the file is cut off in its format chunk</source>
        <translation>o arquivo termina no meio do bloco de formato</translation>
    </message>
    <message>
        <source>its sound format %1 is not supported</source>
        <translation>seu formato de som %1 não é suportado</translation>
    </message>
    <message>
        <source>it has no channels</source>
        <translation>não tem canais</translation>
    </message>
    <message>
        <source>a sample rate of %1 Hz is not supported</source>
        <translation>uma taxa de amostragem de %1 Hz não é suportada</translation>
    </message>
    <message>
        <source>it has no format before its sound data</source>
        <translation>não tem formato antes dos dados de som</translation>
    </message>
    <message>
        <source>it has no sound data</source>
        <translation>não contém dados de som</translation>
    </message>
    <message>
        <source>it has no format chunk</source>
        <translation>não tem bloco de formato</translation>
    </message>
    <message>
        <source>A user name cannot contain &quot;=&quot;</source>
        <translation>Um nome de usuário não pode conter “=”</translation>
    </message>
    <message>
        <source>Counting cannot start for &quot;%1&quot;: %2. The time log is left as it is; repair or move the file and press Start again</source>
        <translation>Não é possível começar a contar para “%1”: %2. O registro de horas fica como está; repare ou mova o arquivo e clique em Iniciar de novo</translation>
    </message>
    <message>
        <source>%1; the time counted since the last save is lost: %2</source>
        <translation>%1; o tempo contado desde o último salvamento foi perdido: %2</translation>
    </message>
    <message>
        <source>%1; the time counted is kept in %2 and is saved at the next start</source>
        <translation>%1; o tempo contado está guardado em %2 e será salvo na próxima inicialização</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;Hourvane&apos; in %1</source>
        <translation>Falha ao gravar os dados de “Hourvane” em %1</translation>
    </message>
    <message>
        <source>Cannot find the help file %1</source>
        <translation>Não foi possível encontrar o arquivo de ajuda %1</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>é um link simbólico</translation>
    </message>
    <message>
        <source>it is a FIFO, not a regular file</source>
        <translation>é um FIFO, não um arquivo comum</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>é um soquete, não um arquivo comum</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>é um dispositivo, não um arquivo comum</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>it is a symbolic link of another user</source>
        <translation>é um link simbólico de outro usuário</translation>
    </message>
    <message>
        <source>%1 is a symbolic link of another user</source>
        <translation>%1 é um link simbólico de outro usuário</translation>
    </message>
    <message>
        <source>%1: its journal %2 cannot be played back</source>
        <translation>%1: seu diário %2 não pode ser reaplicado</translation>
    </message>
    <message>
        <source>%1: cannot open its lock file %2</source>
        <translation>%1: não é possível abrir o arquivo de trava %2</translation>
    </message>
    <message>
        <source>%1: cannot lock %2</source>
        <translation>%1: não é possível travar %2</translation>
    </message>
    <message>
        <source>%1: its lock file %2 stayed locked by another program for %3 seconds</source>
        <translation>%1: o arquivo de trava %2 ficou travado por outro programa por %3 segundos</translation>
    </message>
    <message>
        <source>%1: cannot open its journal %2</source>
        <translation>%1: não é possível abrir o diário %2</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos; in %2</source>
        <translation>Falha ao gravar os dados de “%1” em %2</translation>
    </message>
    <message>
        <source>the file is locked by another program</source>
        <translation>o arquivo está travado por outro programa</translation>
    </message>
    <message>
        <source>Failed to create settings file %1</source>
        <translation>Falha ao criar o arquivo de configurações %1</translation>
    </message>
    <message>
        <source>%1 was not found in %2</source>
        <translation>%1 não foi encontrado em %2</translation>
    </message>
    <message>
        <source>%1 does not belong to this version of the program</source>
        <translation>%1 não pertence a esta versão do programa</translation>
    </message>
    <message>
        <source>Cannot play the sound file %1: the sound module could not be loaded (%2)</source>
        <translation>Não é possível tocar o arquivo de som %1: o módulo de som não pôde ser carregado (%2)</translation>
    </message>
    <message>
        <source>it cannot be decoded (%1)</source>
        <translation>não pode ser decodificado (%1)</translation>
    </message>
</context>
<context>
    <name>FileNameEdit</name>
    <message>
        <source>Find file...</source>
        <translation>Procurar arquivo...</translation>
    </message>
    <message>
        <source>Wav files (*.wav)</source>
        <translation>Arquivos WAV (*.wav)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>%1 counted for %2 on %3</source>
        <translation>%1 contados para %2 em %3</translation>
    </message>
    <message>
        <source>The recovery file %1 was ignored: %2</source>
        <translation>O arquivo de recuperação %1 foi ignorado: %2</translation>
    </message>
    <message>
        <source>it is not a recovery file or it is cut short</source>
        <translation>não é um arquivo de recuperação ou está truncado</translation>
    </message>
    <message>
        <source>line %1 cannot be read</source>
        <translation>não é possível ler a linha %1</translation>
    </message>
    <message>
        <source>Could not store %1 that could not be saved at the last close: %2</source>
        <translation>Não foi possível registrar %1, não salvo no último fechamento: %2</translation>
    </message>
    <message>
        <source>Recovered %1 that could not be saved at the last close</source>
        <translation>Recuperado: %1, não salvo no último fechamento</translation>
    </message>
</context>
<context>
    <name>Reminders</name>
    <message>
        <source>Take a break for 5 minutes</source>
        <translation>Faça uma pausa de 5 minutos</translation>
    </message>
    <message>
        <source>You have worked enough. Take a rest for today</source>
        <translation>Você já trabalhou bastante. Descanse por hoje</translation>
    </message>
</context>
<context>
    <name>TformHourvane</name>
    <message>
        <source>Select Service..</source>
        <translation>Escolher serviço...</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>Minimizar para a bandeja do sistema</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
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
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Count Down</source>
        <translation>Contagem regressiva</translation>
    </message>
    <message>
        <source>Count Down</source>
        <comment>the window&apos;s caption: short</comment>
        <translation>Regressiva</translation>
    </message>
    <message>
        <source>Switches between the working time and the count down</source>
        <translation>Alterna entre o tempo de trabalho e a contagem regressiva</translation>
    </message>
    <message>
        <source>Hides the window; the tray icon brings it back</source>
        <translation>Oculta a janela; o ícone da bandeja do sistema a traz de volta</translation>
    </message>
    <message>
        <source>Saves the time counted and ends Hourvane</source>
        <translation>Salva o tempo contado e encerra o Hourvane</translation>
    </message>
</context>
<context>
    <name>TformInputStrings</name>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>&amp;New:</source>
        <translation>&amp;Novo:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Delete this comment?</source>
        <translation>Excluir este comentário?</translation>
    </message>
</context>
<context>
    <name>TformOptions</name>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Hourvane</source>
        <translation>Hourvane</translation>
    </message>
    <message>
        <source>Health Alarm</source>
        <translation>Saúde</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Auto start Hourvane when you log in</source>
        <translation>Iniciar o Hourvane ao entrar na sessão</translation>
    </message>
    <message>
        <source>Auto start calculating time when Hourvane started</source>
        <translation>Começar a contar quando o Hourvane iniciar</translation>
    </message>
    <message>
        <source>(may be you fall asleep for a while)</source>
        <translation>(talvez você tenha cochilado)</translation>
    </message>
    <message>
        <source>For preventing lose statistic when system crashes</source>
        <translation>Para não perder estatísticas se o sistema travar</translation>
    </message>
    <message>
        <source>min.</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Time without keyboard or mouse input is not counted</source>
        <translation>O tempo sem teclado ou mouse não é contado</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>Health alarm</source>
        <translation>Saúde</translation>
    </message>
    <message>
        <source>Every specified value you will receive message</source>
        <translation>Você receberá uma mensagem a cada intervalo indicado</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Tocar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>A reminder waits until a presentation, film or game leaves full screen</source>
        <translation>Um lembrete espera até que uma apresentação, filme ou jogo saia da tela cheia</translation>
    </message>
    <message>
        <source>When you work more then specified value you will receive warning message</source>
        <translation>Se trabalhar mais que o indicado, você receberá um aviso</translation>
    </message>
    <message>
        <source>hours per day</source>
        <translation>h por dia</translation>
    </message>
    <message>
        <source>Show warning message again every specified minutes</source>
        <translation>Repetir o aviso a cada tantos minutos</translation>
    </message>
    <message>
        <source>HOURVANE is intended for calculating how much time you spent with your computer. </source>
        <translation>HOURVANE conta quanto tempo você passa no computador. </translation>
    </message>
    <message>
        <source>HOURVANE will help prevent you getting computer related injuries by reminding you to take regular breaks</source>
        <translation>HOURVANE ajuda a prevenir lesões pelo uso do computador lembrando você de fazer pausas regulares</translation>
    </message>
    <message>
        <source>HOURVANE can work with several users and produces statistic about spent time for day, week, month, etc.</source>
        <translation>HOURVANE funciona com vários usuários e gera estatísticas do tempo por dia, semana, mês etc.</translation>
    </message>
    <message>
        <source>Also it has alarm and count-down alarm.</source>
        <translation>Também tem alarme e contagem regressiva.</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Versão 1.0</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>Contato</translation>
    </message>
    <message>
        <source>Questions, wishes and bug-reports are welcome</source>
        <translation>Perguntas, sugestões e relatos de erros são bem-vindos</translation>
    </message>
    <message>
        <source>For more information about this and other tools, visit our home page</source>
        <translation>Mais informações sobre esta e outras ferramentas em nosso site</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Auto &amp;start Hourvane</source>
        <translation>Iniciar o &amp;Hourvane automaticamente</translation>
    </message>
    <message>
        <source>Auto start calcula&amp;ting time</source>
        <translation>Com&amp;eçar a contar automaticamente</translation>
    </message>
    <message>
        <source>&amp;Pause when screen saving in process</source>
        <translation>&amp;Pausar durante a proteção de tela</translation>
    </message>
    <message>
        <source>Auto &amp;Hide Hourvane</source>
        <translation>Oc&amp;ultar o Hourvane automaticamente</translation>
    </message>
    <message>
        <source>Auto sa&amp;ve statistic every</source>
        <translation>Sa&amp;lvar as estatísticas a cada</translation>
    </message>
    <message>
        <source>Pause when &amp;idle for</source>
        <translation>Pausar após inatividade &amp;de</translation>
    </message>
    <message>
        <source>Remind me to &amp;break every</source>
        <translation>Lem&amp;brar pausa a cada</translation>
    </message>
    <message>
        <source>&amp;Warning</source>
        <translation>A&amp;viso</translation>
    </message>
    <message>
        <source>Play so&amp;und</source>
        <translation>&amp;Som</translation>
    </message>
    <message>
        <source>Hold reminders while a &amp;full-screen window is active</source>
        <translation>Segurar lembretes com uma &amp;janela em tela cheia</translation>
    </message>
    <message>
        <source>Remind me not to work &amp;more than</source>
        <translation>Avisar se eu &amp;trabalhar mais de</translation>
    </message>
    <message>
        <source>If more, &amp;display warning every</source>
        <translation>Se passa&amp;r, avisar a cada</translation>
    </message>
    <message>
        <source>Wa&amp;rning</source>
        <translation>Av&amp;iso</translation>
    </message>
    <message>
        <source>Play sou&amp;nd</source>
        <translation>So&amp;m</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Aplicar</translation>
    </message>
</context>
<context>
    <name>TformStatistic</name>
    <message>
        <source>Click for choose color</source>
        <translation>Clique para escolher a cor</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>&amp;User</source>
        <translation>&amp;Usuário</translation>
    </message>
    <message>
        <source>&amp;Period</source>
        <translation>&amp;Período</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dia</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semana</translation>
    </message>
    <message>
        <source>Two Week</source>
        <translation>Duas semanas</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mês</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Dias da semana</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendário</translation>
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
        <translation>&amp;Seg - Dom</translation>
    </message>
    <message>
        <source>Mark days</source>
        <translation>Marcar dias</translation>
    </message>
    <message>
        <source>not worked</source>
        <translation>sem trabalho</translation>
    </message>
    <message>
        <source>&amp;worked more then</source>
        <translation>&amp;trabalhou mais de</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>horas</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportar...</translation>
    </message>
    <message>
        <source>Save the period shown as a CSV file</source>
        <translation>Salvar o período exibido como arquivo CSV</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Total: %1</translation>
    </message>
    <message>
        <source>wor&amp;ked more then</source>
        <translation>trabalhou &amp;mais de</translation>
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
        <translation>Escolher usuário da lista...</translation>
    </message>
    <message>
        <source>Enter user name</source>
        <translation>Digite o nome de usuário</translation>
    </message>
    <message>
        <source>Show Statistic</source>
        <translation>Mostrar estatísticas</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Customize Options</source>
        <translation>Ajustar opções</translation>
    </message>
    <message>
        <source>Current day:</source>
        <translation>Hoje:</translation>
    </message>
    <message>
        <source>Choose User</source>
        <translation>Escolher usuário</translation>
    </message>
</context>
</TS>
