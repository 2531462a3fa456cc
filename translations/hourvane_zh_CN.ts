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
</TS>
