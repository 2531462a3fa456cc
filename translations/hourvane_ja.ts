<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>CountDown</name>
    <message>
        <source>Count Down: %1</source>
        <translation>カウントダウン: %1</translation>
    </message>
    <message>
        <source>Time is over.</source>
        <translation>時間です。</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Unknown error</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>ファイル %1 を作成できません</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid time</source>
        <translation>「%1」は正しい時刻ではありません</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>ファイル %1 を開けません</translation>
    </message>
    <message>
        <source>Cannot play the sound file %1: %2</source>
        <translation>サウンドファイル %1 を再生できません: %2</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>ファイルがありません</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>フォルダーです</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>ファイルが空です</translation>
    </message>
    <message>
        <source>it is not a wave file</source>
        <translation>WAV ファイルではありません</translation>
    </message>
    <message>
        <source>its format chunk is too short</source>
        <translation>フォーマットチャンクが短すぎます</translation>
    </message>
    <message>
        <source>the file is cut off in its format chunk</source>
        <translation>フォーマットチャンクの途中でファイルが切れています</translation>
    </message>
    <message>
        <source>its sound format %1 is not supported</source>
        <translation>サウンド形式 %1 には対応していません</translation>
    </message>
    <message>
        <source>it has no channels</source>
        <translation>チャンネルがありません</translation>
    </message>
    <message>
        <source>a sample rate of %1 Hz is not supported</source>
        <translation>%1 Hz のサンプリングレートには対応していません</translation>
    </message>
    <message>
        <source>it has no format before its sound data</source>
        <translation>サウンドデータの前にフォーマットがありません</translation>
    </message>
    <message>
        <source>it has no sound data</source>
        <translation>サウンドデータがありません</translation>
    </message>
    <message>
        <source>it has no format chunk</source>
        <translation>フォーマットチャンクがありません</translation>
    </message>
    <message>
        <source>A user name cannot contain &quot;=&quot;</source>
        <translation>ユーザー名に「=」は使えません</translation>
    </message>
    <message>
        <source>Counting cannot start for &quot;%1&quot;: %2. The time log is left as it is; repair or move the file and press Start again</source>
        <translation>「%1」の計測を開始できません: %2。時間記録はそのままです。ファイルを修復または移動してから、もう一度[開始]を押してください</translation>
    </message>
    <message>
        <source>%1; the time counted since the last save is lost: %2</source>
        <translation>%1。前回の保存以降に計測した時間は失われました: %2</translation>
    </message>
    <message>
        <source>%1; the time counted is kept in %2 and is saved at the next start</source>
        <translation>%1。計測した時間は %2 に保管され、次回の起動時に保存されます</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;Hourvane&apos; in %1</source>
        <translation>%1 に「Hourvane」のデータを設定できませんでした</translation>
    </message>
    <message>
        <source>Cannot find the help file %1</source>
        <translation>ヘルプファイル %1 が見つかりません</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>シンボリックリンクです</translation>
    </message>
    <message>
        <source>it is a FIFO, not a regular file</source>
        <translation>通常のファイルではなく FIFO です</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>通常のファイルではなくソケットです</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>通常のファイルではなくデバイスです</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>it is a symbolic link of another user</source>
        <translation>別のユーザーのシンボリックリンクです</translation>
    </message>
    <message>
        <source>%1 is a symbolic link of another user</source>
        <translation>%1 は別のユーザーのシンボリックリンクです</translation>
    </message>
    <message>
        <source>%1: its journal %2 cannot be played back</source>
        <translation>%1: ジャーナル %2 を再適用できません</translation>
    </message>
    <message>
        <source>%1: cannot open its lock file %2</source>
        <translation>%1: ロックファイル %2 を開けません</translation>
    </message>
    <message>
        <source>%1: cannot lock %2</source>
        <translation>%1: %2 をロックできません</translation>
    </message>
    <message>
        <source>%1: its lock file %2 stayed locked by another program for %3 seconds</source>
        <translation>%1: ロックファイル %2 が別のプログラムによって %3 秒間ロックされたままでした</translation>
    </message>
    <message>
        <source>%1: cannot open its journal %2</source>
        <translation>%1: ジャーナル %2 を開けません</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos; in %2</source>
        <translation>%2 に「%1」のデータを設定できませんでした</translation>
    </message>
    <message>
        <source>the file is locked by another program</source>
        <translation>ファイルは別のプログラムにロックされています</translation>
    </message>
    <message>
        <source>Failed to create settings file %1</source>
        <translation>設定ファイル %1 を作成できませんでした</translation>
    </message>
    <message>
        <source>%1 was not found in %2</source>
        <translation>%2 に %1 が見つかりません</translation>
    </message>
    <message>
        <source>%1 does not belong to this version of the program</source>
        <translation>%1 はこのバージョンのプログラムのものではありません</translation>
    </message>
    <message>
        <source>Cannot play the sound file %1: the sound module could not be loaded (%2)</source>
        <translation>サウンドファイル %1 を再生できません: サウンドモジュールを読み込めませんでした (%2)</translation>
    </message>
    <message>
        <source>it cannot be decoded (%1)</source>
        <translation>デコードできません (%1)</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>%1 counted for %2 on %3</source>
        <translation>%3 に %2 の %1 を計測</translation>
    </message>
    <message>
        <source>The recovery file %1 was ignored: %2</source>
        <translation>復元ファイル %1 は無視されました: %2</translation>
    </message>
    <message>
        <source>it is not a recovery file or it is cut short</source>
        <translation>復元ファイルではないか、途中で切れています</translation>
    </message>
    <message>
        <source>line %1 cannot be read</source>
        <translation>%1 行目を読み取れません</translation>
    </message>
    <message>
        <source>Could not store %1 that could not be saved at the last close: %2</source>
        <translation>前回の終了時に保存できなかった %1 を記録できませんでした: %2</translation>
    </message>
    <message>
        <source>Recovered %1 that could not be saved at the last close</source>
        <translation>前回の終了時に保存できなかった %1 を復元しました</translation>
    </message>
</context>
<context>
    <name>Reminders</name>
    <message>
        <source>Take a break for 5 minutes</source>
        <translation>5 分間休憩しましょう</translation>
    </message>
    <message>
        <source>You have worked enough. Take a rest for today</source>
        <translation>もう十分働きました。今日はここまでにしましょう</translation>
    </message>
</context>
</TS>
