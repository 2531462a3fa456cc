<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>CountDown</name>
    <message>
        <source>Count Down: %1</source>
        <translation>倒计时：%1</translation>
    </message>
    <message>
        <source>Time is over.</source>
        <translation>时间到了。</translation>
    </message>
</context>
<context>
    <name>CountDownPanel</name>
    <message>
        <source>Alarm</source>
        <translation>闹钟</translation>
    </message>
    <message>
        <source>Enter Hours to Alarm</source>
        <translation>闹钟的小时</translation>
    </message>
    <message>
        <source>Enter Minutes to Alarm</source>
        <translation>闹钟的分钟</translation>
    </message>
    <message>
        <source>Count Down</source>
        <translation>倒计时</translation>
    </message>
    <message>
        <source>Enter Minutes for Count Down</source>
        <translation>倒计时的分钟数</translation>
    </message>
    <message>
        <source>Input comment</source>
        <translation>输入备注</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Time left:</source>
        <translation>剩余：</translation>
    </message>
    <message>
        <source>Time is over.</source>
        <translation>时间到了。</translation>
    </message>
    <message>
        <source>Enter Comment</source>
        <translation>输入备注</translation>
    </message>
    <message>
        <source>Start the count down</source>
        <translation>开始倒计时</translation>
    </message>
    <message>
        <source>Stop the count down</source>
        <translation>停止倒计时</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>无法创建文件 %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid time</source>
        <translation>“%1”不是有效的时间</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>无法打开文件 %1</translation>
    </message>
    <message>
        <source>Cannot play the sound file %1: %2</source>
        <translation>无法播放声音文件 %1：%2</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>它是一个文件夹</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>文件为空</translation>
    </message>
    <message>
        <source>it is not a wave file</source>
        <translation>它不是 WAV 文件</translation>
    </message>
    <message>
        <source>its format chunk is too short</source>
        <translation>其格式块太短</translation>
    </message>
    <message>
        <source>the file is cut off in its format chunk</source>
        <translation>文件在格式块中被截断</translation>
    </message>
    <message>
        <source>its sound format %1 is not supported</source>
        <translation>不支持其声音格式 %1</translation>
    </message>
    <message>
        <source>it has no channels</source>
        <translation>它没有声道</translation>
    </message>
    <message>
        <source>a sample rate of %1 Hz is not supported</source>
        <translation>不支持 %1 Hz 的采样率</translation>
    </message>
    <message>
        <source>it has no format before its sound data</source>
        <translation>声音数据之前没有格式信息</translation>
    </message>
    <message>
        <source>it has no sound data</source>
        <translation>它没有声音数据</translation>
    </message>
    <message>
        <source>it has no format chunk</source>
        <translation>它没有格式块</translation>
    </message>
    <message>
        <source>A user name cannot contain &quot;=&quot;</source>
        <translation>用户名不能包含“=”</translation>
    </message>
    <message>
        <source>Counting cannot start for &quot;%1&quot;: %2. The time log is left as it is; repair or move the file and press Start again</source>
        <translation>无法为“%1”开始计时：%2。时间记录保持原样；请修复或移动该文件，然后再次点击“开始”</translation>
    </message>
    <message>
        <source>%1; the time counted since the last save is lost: %2</source>
        <translation>%1；自上次保存以来计的时间已丢失：%2</translation>
    </message>
    <message>
        <source>%1; the time counted is kept in %2 and is saved at the next start</source>
        <translation>%1；所计时间已保存在 %2 中，将在下次启动时写入</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;Hourvane&apos; in %1</source>
        <translation>无法在 %1 中写入“Hourvane”的数据</translation>
    </message>
    <message>
        <source>Cannot find the help file %1</source>
        <translation>找不到帮助文件 %1</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>它是符号链接</translation>
    </message>
    <message>
        <source>it is a FIFO, not a regular file</source>
        <translation>它是 FIFO，不是普通文件</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>它是套接字，不是普通文件</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>它是设备，不是普通文件</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>it is a symbolic link of another user</source>
        <translation>它是其他用户的符号链接</translation>
    </message>
    <message>
        <source>%1 is a symbolic link of another user</source>
        <translation>%1 是其他用户的符号链接</translation>
    </message>
    <message>
        <source>%1: its journal %2 cannot be played back</source>
        <translation>%1：无法回放其日志 %2</translation>
    </message>
    <message>
        <source>%1: cannot open its lock file %2</source>
        <translation>%1：无法打开其锁文件 %2</translation>
    </message>
    <message>
        <source>%1: cannot lock %2</source>
        <translation>%1：无法锁定 %2</translation>
    </message>
    <message>
        <source>%1: its lock file %2 stayed locked by another program for %3 seconds</source>
        <translation>%1：锁文件 %2 被另一个程序锁定了 %3 秒</translation>
    </message>
    <message>
        <source>%1: cannot open its journal %2</source>
        <translation>%1：无法打开其日志 %2</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos; in %2</source>
        <translation>无法在 %2 中写入“%1”的数据</translation>
    </message>
    <message>
        <source>the file is locked by another program</source>
        <translation>文件被另一个程序锁定</translation>
    </message>
    <message>
        <source>Failed to create settings file %1</source>
        <translation>无法创建设置文件 %1</translation>
    </message>
    <message>
        <source>%1 was not found in %2</source>
        <translation>在 %2 中找不到 %1</translation>
    </message>
    <message>
        <source>%1 does not belong to this version of the program</source>
        <translation>%1 不属于此版本的程序</translation>
    </message>
    <message>
        <source>Cannot play the sound file %1: the sound module could not be loaded (%2)</source>
        <translation>无法播放声音文件 %1：无法加载声音模块（%2）</translation>
    </message>
    <message>
        <source>it cannot be decoded (%1)</source>
        <translation>无法解码（%1）</translation>
    </message>
</context>
<context>
    <name>FileNameEdit</name>
    <message>
        <source>Find file...</source>
        <translation>查找文件…</translation>
    </message>
    <message>
        <source>Wav files (*.wav)</source>
        <translation>WAV 文件 (*.wav)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>%1 counted for %2 on %3</source>
        <translation>%3 为 %2 计时 %1</translation>
    </message>
    <message>
        <source>The recovery file %1 was ignored: %2</source>
        <translation>已忽略恢复文件 %1：%2</translation>
    </message>
    <message>
        <source>it is not a recovery file or it is cut short</source>
        <translation>它不是恢复文件，或者已被截断</translation>
    </message>
    <message>
        <source>line %1 cannot be read</source>
        <translation>无法读取第 %1 行</translation>
    </message>
    <message>
        <source>Could not store %1 that could not be saved at the last close: %2</source>
        <translation>无法写入上次关闭时未能保存的 %1：%2</translation>
    </message>
    <message>
        <source>Recovered %1 that could not be saved at the last close</source>
        <translation>已恢复上次关闭时未能保存的 %1</translation>
    </message>
</context>
<context>
    <name>Reminders</name>
    <message>
        <source>Take a break for 5 minutes</source>
        <translation>休息 5 分钟吧</translation>
    </message>
    <message>
        <source>You have worked enough. Take a rest for today</source>
        <translation>您已经工作够久了。今天就休息吧</translation>
    </message>
</context>
<context>
    <name>TformHourvane</name>
    <message>
        <source>Select Service..</source>
        <translation>选择服务…</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>最小化到系统托盘</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>还原</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Count Down</source>
        <translation>倒计时</translation>
    </message>
    <message>
        <source>Count Down</source>
        <comment>the window&apos;s caption: short</comment>
        <translation>计时器</translation>
    </message>
    <message>
        <source>Switches between the working time and the count down</source>
        <translation>在工作时间和倒计时之间切换</translation>
    </message>
    <message>
        <source>Hides the window; the tray icon brings it back</source>
        <translation>隐藏窗口；系统托盘图标可将其恢复</translation>
    </message>
    <message>
        <source>Saves the time counted and ends Hourvane</source>
        <translation>保存已计时间并退出 Hourvane</translation>
    </message>
</context>
<context>
    <name>TformInputStrings</name>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>&amp;New:</source>
        <translation>新建(&amp;N)：</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Delete this comment?</source>
        <translation>删除此备注？</translation>
    </message>
</context>
<context>
    <name>TformOptions</name>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Hourvane</source>
        <translation>Hourvane</translation>
    </message>
    <message>
        <source>Health Alarm</source>
        <translation>健康</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Auto start Hourvane when you log in</source>
        <translation>登录时自动启动 Hourvane</translation>
    </message>
    <message>
        <source>Auto start calculating time when Hourvane started</source>
        <translation>Hourvane 启动时自动开始计时</translation>
    </message>
    <message>
        <source>(may be you fall asleep for a while)</source>
        <translation>（也许您睡着了一会儿）</translation>
    </message>
    <message>
        <source>For preventing lose statistic when system crashes</source>
        <translation>防止系统崩溃时丢失统计</translation>
    </message>
    <message>
        <source>min.</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Time without keyboard or mouse input is not counted</source>
        <translation>无键盘或鼠标输入的时间不计入</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Health alarm</source>
        <translation>健康</translation>
    </message>
    <message>
        <source>Every specified value you will receive message</source>
        <translation>每隔指定的时间显示一条消息</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>A reminder waits until a presentation, film or game leaves full screen</source>
        <translation>提醒会等到演示、电影或游戏退出全屏后再显示</translation>
    </message>
    <message>
        <source>When you work more then specified value you will receive warning message</source>
        <translation>工作超过指定时间时会收到警告</translation>
    </message>
    <message>
        <source>hours per day</source>
        <translation>小时/天</translation>
    </message>
    <message>
        <source>Show warning message again every specified minutes</source>
        <translation>每隔指定分钟再次显示警告</translation>
    </message>
    <message>
        <source>HOURVANE is intended for calculating how much time you spent with your computer. </source>
        <translation>HOURVANE 用于统计您使用电脑的时间。</translation>
    </message>
    <message>
        <source>HOURVANE will help prevent you getting computer related injuries by reminding you to take regular breaks</source>
        <translation>HOURVANE 会提醒您定时休息，帮助预防因使用电脑造成的损伤</translation>
    </message>
    <message>
        <source>HOURVANE can work with several users and produces statistic about spent time for day, week, month, etc.</source>
        <translation>HOURVANE 支持多个用户，并按天、周、月等统计所用时间。</translation>
    </message>
    <message>
        <source>Also it has alarm and count-down alarm.</source>
        <translation>它还有闹钟和倒计时。</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>版本 1.0</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>联系我们</translation>
    </message>
    <message>
        <source>Questions, wishes and bug-reports are welcome</source>
        <translation>欢迎提出问题、建议和错误报告</translation>
    </message>
    <message>
        <source>For more information about this and other tools, visit our home page</source>
        <translation>更多关于本工具及其他工具的信息，请访问我们的主页</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>页面</translation>
    </message>
    <message>
        <source>Auto &amp;start Hourvane</source>
        <translation>自动启动 Hourvane(&amp;S)</translation>
    </message>
    <message>
        <source>Auto start calcula&amp;ting time</source>
        <translation>自动开始计时(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Pause when screen saving in process</source>
        <translation>屏幕保护时暂停(&amp;P)</translation>
    </message>
    <message>
        <source>Auto &amp;Hide Hourvane</source>
        <translation>自动隐藏 Hourvane(&amp;H)</translation>
    </message>
    <message>
        <source>Auto sa&amp;ve statistic every</source>
        <translation>统计自动保存间隔(&amp;V)</translation>
    </message>
    <message>
        <source>Pause when &amp;idle for</source>
        <translation>空闲暂停时间(&amp;I)</translation>
    </message>
    <message>
        <source>Remind me to &amp;break every</source>
        <translation>休息提醒间隔(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Warning</source>
        <translation>提示(&amp;W)</translation>
    </message>
    <message>
        <source>Play so&amp;und</source>
        <translation>声音(&amp;U)</translation>
    </message>
    <message>
        <source>Hold reminders while a &amp;full-screen window is active</source>
        <translation>全屏窗口活动时暂缓提醒(&amp;F)</translation>
    </message>
    <message>
        <source>Remind me not to work &amp;more than</source>
        <translation>工作超过时提醒(&amp;M)</translation>
    </message>
    <message>
        <source>If more, &amp;display warning every</source>
        <translation>超出后每隔(&amp;D)</translation>
    </message>
    <message>
        <source>Wa&amp;rning</source>
        <translation>提示(&amp;R)</translation>
    </message>
    <message>
        <source>Play sou&amp;nd</source>
        <translation>声音(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>应用(&amp;A)</translation>
    </message>
</context>
<context>
    <name>TformStatistic</name>
    <message>
        <source>Click for choose color</source>
        <translation>点击选择颜色</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>&amp;User</source>
        <translation>用户(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Period</source>
        <translation>时段(&amp;P)</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>天</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>周</translation>
    </message>
    <message>
        <source>Two Week</source>
        <translation>两周</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>星期</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>&amp;Sun - Sat</source>
        <translation>周日 - 周六(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Mon - Sun</source>
        <translation>周一 - 周日(&amp;M)</translation>
    </message>
    <message>
        <source>Mark days</source>
        <translation>标记日期</translation>
    </message>
    <message>
        <source>not worked</source>
        <translation>未工作</translation>
    </message>
    <message>
        <source>&amp;worked more then</source>
        <translation>工作超过(&amp;W)</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>选项(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>导出…(&amp;E)</translation>
    </message>
    <message>
        <source>Save the period shown as a CSV file</source>
        <translation>将显示的时段保存为 CSV 文件</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>合计：%1</translation>
    </message>
    <message>
        <source>wor&amp;ked more then</source>
        <translation>工作超过(&amp;K)</translation>
    </message>
</context>
<context>
    <name>Tmessg</name>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
</context>
<context>
    <name>WorkingTimePanel</name>
    <message>
        <source>Select user from list..</source>
        <translation>从列表中选择用户…</translation>
    </message>
    <message>
        <source>Enter user name</source>
        <translation>输入用户名</translation>
    </message>
    <message>
        <source>Show Statistic</source>
        <translation>显示统计</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Customize Options</source>
        <translation>设置选项</translation>
    </message>
    <message>
        <source>Current day:</source>
        <translation>今天：</translation>
    </message>
    <message>
        <source>Choose User</source>
        <translation>选择用户</translation>
    </message>
</context>
</TS>
