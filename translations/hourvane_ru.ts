<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>CountDown</name>
    <message>
        <source>Count Down: %1</source>
        <translation>Обратный отсчёт: %1</translation>
    </message>
    <message>
        <source>Time is over.</source>
        <translation>Время вышло.</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Не удаётся создать файл %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid time</source>
        <translation>«%1» — недопустимое время</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Не удаётся открыть файл %1</translation>
    </message>
    <message>
        <source>Cannot play the sound file %1: %2</source>
        <translation>Не удаётся воспроизвести звуковой файл %1: %2</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>файл не существует</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>это папка</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>файл пуст</translation>
    </message>
    <message>
        <source>it is not a wave file</source>
        <translation>это не файл WAV</translation>
    </message>
    <message>
        <source>its format chunk is too short</source>
        <translation>его блок формата слишком короткий</translation>
    </message>
    <message>
        <source>the file is cut off in its format chunk</source>
        <translation>файл обрывается в блоке формата</translation>
    </message>
    <message>
        <source>its sound format %1 is not supported</source>
        <translation>его звуковой формат %1 не поддерживается</translation>
    </message>
    <message>
        <source>it has no channels</source>
        <translation>в нём нет каналов</translation>
    </message>
    <message>
        <source>a sample rate of %1 Hz is not supported</source>
        <translation>частота дискретизации %1 Гц не поддерживается</translation>
    </message>
    <message>
        <source>it has no format before its sound data</source>
        <translation>перед звуковыми данными нет формата</translation>
    </message>
    <message>
        <source>it has no sound data</source>
        <translation>в нём нет звуковых данных</translation>
    </message>
    <message>
        <source>it has no format chunk</source>
        <translation>в нём нет блока формата</translation>
    </message>
    <message>
        <source>A user name cannot contain &quot;=&quot;</source>
        <translation>Имя пользователя не может содержать «=»</translation>
    </message>
    <message>
        <source>Counting cannot start for &quot;%1&quot;: %2. The time log is left as it is; repair or move the file and press Start again</source>
        <translation>Не удаётся начать отсчёт для «%1»: %2. Журнал времени оставлен как есть; исправьте или переместите файл и снова нажмите «Старт»</translation>
    </message>
    <message>
        <source>%1; the time counted since the last save is lost: %2</source>
        <translation>%1; время, отсчитанное после последнего сохранения, потеряно: %2</translation>
    </message>
    <message>
        <source>%1; the time counted is kept in %2 and is saved at the next start</source>
        <translation>%1; отсчитанное время сохранено в %2 и будет записано при следующем запуске</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;Hourvane&apos; in %1</source>
        <translation>Не удалось записать данные «Hourvane» в %1</translation>
    </message>
    <message>
        <source>Cannot find the help file %1</source>
        <translation>Не найден файл справки %1</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>это символическая ссылка</translation>
    </message>
    <message>
        <source>it is a FIFO, not a regular file</source>
        <translation>это FIFO, а не обычный файл</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>это сокет, а не обычный файл</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>это устройство, а не обычный файл</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>it is a symbolic link of another user</source>
        <translation>это символическая ссылка другого пользователя</translation>
    </message>
    <message>
        <source>%1 is a symbolic link of another user</source>
        <translation>%1 — символическая ссылка другого пользователя</translation>
    </message>
    <message>
        <source>%1: its journal %2 cannot be played back</source>
        <translation>%1: его журнал изменений %2 не удаётся воспроизвести</translation>
    </message>
    <message>
        <source>%1: cannot open its lock file %2</source>
        <translation>%1: не удаётся открыть файл блокировки %2</translation>
    </message>
    <message>
        <source>%1: cannot lock %2</source>
        <translation>%1: не удаётся заблокировать %2</translation>
    </message>
    <message>
        <source>%1: its lock file %2 stayed locked by another program for %3 seconds</source>
        <translation>%1: файл блокировки %2 оставался заблокирован другой программой %3 с</translation>
    </message>
    <message>
        <source>%1: cannot open its journal %2</source>
        <translation>%1: не удаётся открыть журнал изменений %2</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos; in %2</source>
        <translation>Не удалось записать данные «%1» в %2</translation>
    </message>
    <message>
        <source>the file is locked by another program</source>
        <translation>файл заблокирован другой программой</translation>
    </message>
    <message>
        <source>Failed to create settings file %1</source>
        <translation>Не удалось создать файл настроек %1</translation>
    </message>
    <message>
        <source>%1 was not found in %2</source>
        <translation>%1 не найден в %2</translation>
    </message>
    <message>
        <source>%1 does not belong to this version of the program</source>
        <translation>%1 не относится к этой версии программы</translation>
    </message>
    <message>
        <source>Cannot play the sound file %1: the sound module could not be loaded (%2)</source>
        <translation>Не удаётся воспроизвести звуковой файл %1: не удалось загрузить звуковой модуль (%2)</translation>
    </message>
    <message>
        <source>it cannot be decoded (%1)</source>
        <translation>его не удаётся декодировать (%1)</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>%1 counted for %2 on %3</source>
        <translation>%1 отсчитано для %2 за %3</translation>
    </message>
    <message>
        <source>The recovery file %1 was ignored: %2</source>
        <translation>Файл восстановления %1 пропущен: %2</translation>
    </message>
    <message>
        <source>it is not a recovery file or it is cut short</source>
        <translation>это не файл восстановления, или он обрезан</translation>
    </message>
    <message>
        <source>line %1 cannot be read</source>
        <translation>не удаётся прочитать строку %1</translation>
    </message>
    <message>
        <source>Could not store %1 that could not be saved at the last close: %2</source>
        <translation>Не удалось записать %1, не сохранённое при последнем закрытии: %2</translation>
    </message>
    <message>
        <source>Recovered %1 that could not be saved at the last close</source>
        <translation>Восстановлено: %1, не сохранённое при последнем закрытии</translation>
    </message>
</context>
<context>
    <name>Reminders</name>
    <message>
        <source>Take a break for 5 minutes</source>
        <translation>Сделайте перерыв на 5 минут</translation>
    </message>
    <message>
        <source>You have worked enough. Take a rest for today</source>
        <translation>Вы достаточно поработали. На сегодня хватит</translation>
    </message>
</context>
</TS>
