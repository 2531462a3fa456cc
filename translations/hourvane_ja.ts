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
    <name>CountDownPanel</name>
    <message>
        <source>Alarm</source>
        <translation>アラーム</translation>
    </message>
    <message>
        <source>Enter Hours to Alarm</source>
        <translation>アラームの時</translation>
    </message>
    <message>
        <source>Enter Minutes to Alarm</source>
        <translation>アラームの分</translation>
    </message>
    <message>
        <source>Count Down</source>
        <translation>カウントダウン</translation>
    </message>
    <message>
        <source>Enter Minutes for Count Down</source>
        <translation>カウントダウンの分</translation>
    </message>
    <message>
        <source>Input comment</source>
        <translation>コメントを入力</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>停止中</translation>
    </message>
    <message>
        <source>Time left:</source>
        <translation>残り:</translation>
    </message>
    <message>
        <source>Time is over.</source>
        <translation>時間です。</translation>
    </message>
    <message>
        <source>Enter Comment</source>
        <translation>コメントを入力</translation>
    </message>
    <message>
        <source>Start the count down</source>
        <translation>カウントダウンを開始</translation>
    </message>
    <message>
        <source>Stop the count down</source>
        <translation>カウントダウンを停止</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>Unknown error</source>
        <translation>不明なエラー</translation>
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
    <name>FileNameEdit</name>
    <message>
        <source>Find file...</source>
        <translation>ファイルを探す…</translation>
    </message>
    <message>
        <source>Wav files (*.wav)</source>
        <translation>WAV ファイル (*.wav)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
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
<context>
    <name>TformHourvane</name>
    <message>
        <source>Select Service..</source>
        <translation>サービスを選択…</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>システムトレイに最小化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隠す</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Count Down</source>
        <translation>カウントダウン</translation>
    </message>
    <message>
        <source>Count Down</source>
        <comment>the window&apos;s caption: short</comment>
        <translation>タイマー</translation>
    </message>
    <message>
        <source>Switches between the working time and the count down</source>
        <translation>作業時間とカウントダウンを切り替えます</translation>
    </message>
    <message>
        <source>Hides the window; the tray icon brings it back</source>
        <translation>ウィンドウを隠します。システムトレイのアイコンで元に戻ります</translation>
    </message>
    <message>
        <source>Saves the time counted and ends Hourvane</source>
        <translation>計測した時間を保存して Hourvane を終了します</translation>
    </message>
</context>
<context>
    <name>TformInputStrings</name>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>&amp;New:</source>
        <translation>新規(&amp;N):</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>Delete this comment?</source>
        <translation>このコメントを削除しますか?</translation>
    </message>
</context>
<context>
    <name>TformOptions</name>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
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
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Auto start Hourvane when you log in</source>
        <translation>ログイン時に Hourvane を自動的に起動</translation>
    </message>
    <message>
        <source>Auto start calculating time when Hourvane started</source>
        <translation>Hourvane の起動時に計測を開始</translation>
    </message>
    <message>
        <source>(may be you fall asleep for a while)</source>
        <translation>(少し居眠りしているかもしれません)</translation>
    </message>
    <message>
        <source>For preventing lose statistic when system crashes</source>
        <translation>システムがクラッシュしても統計を失わないように</translation>
    </message>
    <message>
        <source>min.</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Time without keyboard or mouse input is not counted</source>
        <translation>キーボードやマウスの操作がない時間は数えません</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Health alarm</source>
        <translation>健康</translation>
    </message>
    <message>
        <source>Every specified value you will receive message</source>
        <translation>指定した間隔ごとにメッセージを表示します</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>A reminder waits until a presentation, film or game leaves full screen</source>
        <translation>プレゼンテーション、映画、ゲームが全画面を終えるまで通知を待ちます</translation>
    </message>
    <message>
        <source>When you work more then specified value you will receive warning message</source>
        <translation>指定時間を超えて作業すると警告を表示します</translation>
    </message>
    <message>
        <source>hours per day</source>
        <translation>時間/日</translation>
    </message>
    <message>
        <source>Show warning message again every specified minutes</source>
        <translation>指定した分ごとに警告を繰り返します</translation>
    </message>
    <message>
        <source>HOURVANE is intended for calculating how much time you spent with your computer. </source>
        <translation>HOURVANE はコンピューターに向かった時間を計測します。</translation>
    </message>
    <message>
        <source>HOURVANE will help prevent you getting computer related injuries by reminding you to take regular breaks</source>
        <translation>HOURVANE は定期的な休憩を促し、コンピューター作業による体の不調を防ぎます</translation>
    </message>
    <message>
        <source>HOURVANE can work with several users and produces statistic about spent time for day, week, month, etc.</source>
        <translation>HOURVANE は複数のユーザーに対応し、日・週・月などの時間の統計を作ります。</translation>
    </message>
    <message>
        <source>Also it has alarm and count-down alarm.</source>
        <translation>アラームとカウントダウンもあります。</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>バージョン 1.0</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>お問い合わせ</translation>
    </message>
    <message>
        <source>Questions, wishes and bug-reports are welcome</source>
        <translation>質問・要望・不具合報告をお待ちしています</translation>
    </message>
    <message>
        <source>For more information about this and other tools, visit our home page</source>
        <translation>このツールや他のツールの詳細はホームページへ</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>ページ</translation>
    </message>
    <message>
        <source>Auto &amp;start Hourvane</source>
        <translation>Hourvane を自動的に起動(&amp;S)</translation>
    </message>
    <message>
        <source>Auto start calcula&amp;ting time</source>
        <translation>自動的に計測を開始(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Pause when screen saving in process</source>
        <translation>スクリーンセーバー中は一時停止(&amp;P)</translation>
    </message>
    <message>
        <source>Auto &amp;Hide Hourvane</source>
        <translation>Hourvane を自動的に隠す(&amp;H)</translation>
    </message>
    <message>
        <source>Auto sa&amp;ve statistic every</source>
        <translation>統計の自動保存の間隔(&amp;V)</translation>
    </message>
    <message>
        <source>Pause when &amp;idle for</source>
        <translation>無操作で一時停止(&amp;I)</translation>
    </message>
    <message>
        <source>Remind me to &amp;break every</source>
        <translation>休憩を通知する間隔(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Warning</source>
        <translation>メッセージ(&amp;W)</translation>
    </message>
    <message>
        <source>Play so&amp;und</source>
        <translation>サウンド(&amp;U)</translation>
    </message>
    <message>
        <source>Hold reminders while a &amp;full-screen window is active</source>
        <translation>全画面のウィンドウがある間は通知を保留(&amp;F)</translation>
    </message>
    <message>
        <source>Remind me not to work &amp;more than</source>
        <translation>作業時間の上限(&amp;M)</translation>
    </message>
    <message>
        <source>If more, &amp;display warning every</source>
        <translation>超えたら警告を繰り返す間隔(&amp;D)</translation>
    </message>
    <message>
        <source>Wa&amp;rning</source>
        <translation>メッセージ(&amp;R)</translation>
    </message>
    <message>
        <source>Play sou&amp;nd</source>
        <translation>サウンド(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>適用(&amp;A)</translation>
    </message>
</context>
<context>
    <name>TformStatistic</name>
    <message>
        <source>Click for choose color</source>
        <translation>クリックして色を選択</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV ファイル (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>&amp;User</source>
        <translation>ユーザー(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Period</source>
        <translation>期間(&amp;P)</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>週</translation>
    </message>
    <message>
        <source>Two Week</source>
        <translation>2 週間</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>曜日</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>カレンダー</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>&amp;Sun - Sat</source>
        <translation>日 - 土(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Mon - Sun</source>
        <translation>月 - 日(&amp;M)</translation>
    </message>
    <message>
        <source>Mark days</source>
        <translation>日の色分け</translation>
    </message>
    <message>
        <source>not worked</source>
        <translation>作業なし</translation>
    </message>
    <message>
        <source>&amp;worked more then</source>
        <translation>作業が次より多い(&amp;W)</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>オプション(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>書き出し…(&amp;E)</translation>
    </message>
    <message>
        <source>Save the period shown as a CSV file</source>
        <translation>表示中の期間を CSV ファイルに保存</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>合計: %1</translation>
    </message>
    <message>
        <source>wor&amp;ked more then</source>
        <translation>作業が次より多い(&amp;K)</translation>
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
        <translation>一覧からユーザーを選択…</translation>
    </message>
    <message>
        <source>Enter user name</source>
        <translation>ユーザー名を入力</translation>
    </message>
    <message>
        <source>Show Statistic</source>
        <translation>統計を表示</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Customize Options</source>
        <translation>オプションを設定</translation>
    </message>
    <message>
        <source>Current day:</source>
        <translation>今日:</translation>
    </message>
    <message>
        <source>Choose User</source>
        <translation>ユーザーを選択</translation>
    </message>
</context>
</TS>
