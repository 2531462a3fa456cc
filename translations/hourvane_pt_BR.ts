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
</TS>
