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
    <name>CountDownPanel</name>
    <message>
        <source>Alarm</source>
        <translation>Будильник</translation>
    </message>
    <message>
        <source>Enter Hours to Alarm</source>
        <translation>Часы будильника</translation>
    </message>
    <message>
        <source>Enter Minutes to Alarm</source>
        <translation>Минуты будильника</translation>
    </message>
    <message>
        <source>Count Down</source>
        <translation>Обратный отсчёт</translation>
    </message>
    <message>
        <source>Enter Minutes for Count Down</source>
        <translation>Минуты обратного отсчёта</translation>
    </message>
    <message>
        <source>Input comment</source>
        <translation>Ввести комментарий</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Time left:</source>
        <translation>Осталось:</translation>
    </message>
    <message>
        <source>Time is over.</source>
        <translation>Время вышло.</translation>
    </message>
    <message>
        <source>Enter Comment</source>
        <translation>Введите комментарий</translation>
    </message>
    <message>
        <source>Start the count down</source>
        <translation>Запустить обратный отсчёт</translation>
    </message>
    <message>
        <source>Stop the count down</source>
        <translation>Остановить обратный отсчёт</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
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
    <name>FileNameEdit</name>
    <message>
        <source>Find file...</source>
        <translation>Найти файл...</translation>
    </message>
    <message>
        <source>Wav files (*.wav)</source>
        <translation>Файлы WAV (*.wav)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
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
<context>
    <name>TformHourvane</name>
    <message>
        <source>Select Service..</source>
        <translation>Выбрать службу...</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>Свернуть в системный лоток</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Count Down</source>
        <translation>Обратный отсчёт</translation>
    </message>
    <message>
        <source>Count Down</source>
        <comment>the window&apos;s caption: short</comment>
        <translation>Отсчёт</translation>
    </message>
    <message>
        <source>Switches between the working time and the count down</source>
        <translation>Переключает между рабочим временем и обратным отсчётом</translation>
    </message>
    <message>
        <source>Hides the window; the tray icon brings it back</source>
        <translation>Скрывает окно; значок в системном лотке возвращает его</translation>
    </message>
    <message>
        <source>Saves the time counted and ends Hourvane</source>
        <translation>Сохраняет учтённое время и завершает Hourvane</translation>
    </message>
</context>
<context>
    <name>TformInputStrings</name>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>&amp;New:</source>
        <translation>&amp;Новый:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
    <message>
        <source>Delete this comment?</source>
        <translation>Удалить этот комментарий?</translation>
    </message>
</context>
<context>
    <name>TformOptions</name>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Hourvane</source>
        <translation>Hourvane</translation>
    </message>
    <message>
        <source>Health Alarm</source>
        <translation>Здоровье</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Auto start Hourvane when you log in</source>
        <translation>Запускать Hourvane при входе в систему</translation>
    </message>
    <message>
        <source>Auto start calculating time when Hourvane started</source>
        <translation>Начинать отсчёт при запуске Hourvane</translation>
    </message>
    <message>
        <source>(may be you fall asleep for a while)</source>
        <translation>(может быть, вы ненадолго уснули)</translation>
    </message>
    <message>
        <source>For preventing lose statistic when system crashes</source>
        <translation>Чтобы не потерять статистику при сбое системы</translation>
    </message>
    <message>
        <source>min.</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>Time without keyboard or mouse input is not counted</source>
        <translation>Время без клавиатуры и мыши не считается</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>минут</translation>
    </message>
    <message>
        <source>Health alarm</source>
        <translation>Здоровье</translation>
    </message>
    <message>
        <source>Every specified value you will receive message</source>
        <translation>Сообщение будет приходить через указанный интервал</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>A reminder waits until a presentation, film or game leaves full screen</source>
        <translation>Напоминание ждёт, пока презентация, фильм или игра не выйдет из полноэкранного режима</translation>
    </message>
    <message>
        <source>When you work more then specified value you will receive warning message</source>
        <translation>При работе дольше указанного появится предупреждение</translation>
    </message>
    <message>
        <source>hours per day</source>
        <translation>ч в день</translation>
    </message>
    <message>
        <source>Show warning message again every specified minutes</source>
        <translation>Повторять предупреждение через указанные минуты</translation>
    </message>
    <message>
        <source>HOURVANE is intended for calculating how much time you spent with your computer. </source>
        <translation>HOURVANE считает, сколько времени вы проводите за компьютером. </translation>
    </message>
    <message>
        <source>HOURVANE will help prevent you getting computer related injuries by reminding you to take regular breaks</source>
        <translation>HOURVANE помогает избежать вреда от работы за компьютером, напоминая о регулярных перерывах</translation>
    </message>
    <message>
        <source>HOURVANE can work with several users and produces statistic about spent time for day, week, month, etc.</source>
        <translation>HOURVANE работает с несколькими пользователями и ведёт статистику времени за день, неделю, месяц и т. д.</translation>
    </message>
    <message>
        <source>Also it has alarm and count-down alarm.</source>
        <translation>В ней также есть будильник и обратный отсчёт.</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Версия 1.0</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>Связь с нами</translation>
    </message>
    <message>
        <source>Questions, wishes and bug-reports are welcome</source>
        <translation>Вопросы, пожелания, сообщения об ошибках</translation>
    </message>
    <message>
        <source>For more information about this and other tools, visit our home page</source>
        <translation>Подробнее об этой и других программах — на нашем сайте</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Страницы</translation>
    </message>
    <message>
        <source>Auto &amp;start Hourvane</source>
        <translation>&amp;Запускать Hourvane автоматически</translation>
    </message>
    <message>
        <source>Auto start calcula&amp;ting time</source>
        <translation>&amp;Автоматически начинать отсчёт</translation>
    </message>
    <message>
        <source>&amp;Pause when screen saving in process</source>
        <translation>Пауза &amp;во время заставки</translation>
    </message>
    <message>
        <source>Auto &amp;Hide Hourvane</source>
        <translation>Авто&amp;матически скрывать Hourvane</translation>
    </message>
    <message>
        <source>Auto sa&amp;ve statistic every</source>
        <translation>Со&amp;хранять статистику каждые</translation>
    </message>
    <message>
        <source>Pause when &amp;idle for</source>
        <translation>Пауза при &amp;бездействии</translation>
    </message>
    <message>
        <source>Remind me to &amp;break every</source>
        <translation>Пе&amp;рерыв каждые</translation>
    </message>
    <message>
        <source>&amp;Warning</source>
        <translation>Т&amp;екст</translation>
    </message>
    <message>
        <source>Play so&amp;und</source>
        <translation>Зв&amp;ук</translation>
    </message>
    <message>
        <source>Hold reminders while a &amp;full-screen window is active</source>
        <translation>Откладывать &amp;напоминания при полном экране</translation>
    </message>
    <message>
        <source>Remind me not to work &amp;more than</source>
        <translation>Пре&amp;дупреждать после</translation>
    </message>
    <message>
        <source>If more, &amp;display warning every</source>
        <translation>Затем повтор&amp;ять каждые</translation>
    </message>
    <message>
        <source>Wa&amp;rning</source>
        <translation>Тек&amp;ст</translation>
    </message>
    <message>
        <source>Play sou&amp;nd</source>
        <translation>Зву&amp;к</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Применить</translation>
    </message>
</context>
<context>
    <name>TformStatistic</name>
    <message>
        <source>Click for choose color</source>
        <translation>Щёлкните, чтобы выбрать цвет</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файлы CSV (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>&amp;User</source>
        <translation>П&amp;ользователь</translation>
    </message>
    <message>
        <source>&amp;Period</source>
        <translation>П&amp;ериод</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>День</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Неделя</translation>
    </message>
    <message>
        <source>Two Week</source>
        <translation>Две недели</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Месяц</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Дни недели</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Календарь</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>&amp;Sun - Sat</source>
        <translation>&amp;Вс - Сб</translation>
    </message>
    <message>
        <source>&amp;Mon - Sun</source>
        <translation>П&amp;н - Вс</translation>
    </message>
    <message>
        <source>Mark days</source>
        <translation>Отметка дней</translation>
    </message>
    <message>
        <source>not worked</source>
        <translation>не работал</translation>
    </message>
    <message>
        <source>&amp;worked more then</source>
        <translation>&amp;работал больше</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ч</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Параметры</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Экспорт...</translation>
    </message>
    <message>
        <source>Save the period shown as a CSV file</source>
        <translation>Сохранить показанный период в файл CSV</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Итого: %1</translation>
    </message>
    <message>
        <source>wor&amp;ked more then</source>
        <translation>работал &amp;больше</translation>
    </message>
</context>
<context>
    <name>Tmessg</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
</context>
<context>
    <name>WorkingTimePanel</name>
    <message>
        <source>Select user from list..</source>
        <translation>Выбрать пользователя из списка...</translation>
    </message>
    <message>
        <source>Enter user name</source>
        <translation>Введите имя пользователя</translation>
    </message>
    <message>
        <source>Show Statistic</source>
        <translation>Показать статистику</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Customize Options</source>
        <translation>Настроить параметры</translation>
    </message>
    <message>
        <source>Current day:</source>
        <translation>Сегодня:</translation>
    </message>
    <message>
        <source>Choose User</source>
        <translation>Выбор пользователя</translation>
    </message>
</context>
</TS>
