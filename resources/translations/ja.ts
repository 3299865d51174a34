<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version:</source>
        <translation>バージョン：</translation>
    </message>
    <message>
        <source>Updated:</source>
        <translation>更新日：</translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>更新を確認 &gt;</translation>
    </message>
    <message>
        <source>%1 official website: </source>
        <translation>%1 公式サイト：</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>詳細を見る</translation>
    </message>
</context>
<context>
    <name>AddFileDialog</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Loading file...</source>
        <translation>ファイルを読み込み中...</translation>
    </message>
    <message>
        <source>Adding File:</source>
        <translation>追加中：</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>AudioExporterFacade</name>
    <message>
        <source>Saved to %1</source>
        <translation>%1 に保存しました</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>ダウンロード中</translation>
    </message>
</context>
<context>
    <name>ChangeDefaultPasswordWindow</name>
    <message>
        <source>You are currently logged in with the default password.</source>
        <translation>現在、初期パスワードでログインしています。</translation>
    </message>
    <message>
        <source>Please change it to keep your account safe.</source>
        <translation>アカウント保護のため変更してください。</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>新しいパスワード</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters</source>
        <translation>パスワードは6～18文字です</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>新しいパスワード（確認）</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Please log in first.</source>
        <translation>先にログインしてください。</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>変更しました。</translation>
    </message>
</context>
<context>
    <name>ChangeEmailWindow</name>
    <message>
        <source>Change email address</source>
        <translation>メールアドレスの変更</translation>
    </message>
    <message>
        <source>You can only change your email address once a 
month. Password is required for verification.</source>
        <translation>メールアドレスの変更は月に1回までです。
確認のためパスワードが必要です。</translation>
    </message>
    <message>
        <source>Current email</source>
        <translation>現在のメールアドレス</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メールアドレス</translation>
    </message>
    <message>
        <source>New email</source>
        <translation>新しいメールアドレス</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>現在のパスワード</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Your email has been changed.</source>
        <translation>メールアドレスを変更しました。</translation>
    </message>
</context>
<context>
    <name>ChangePasswordWindow</name>
    <message>
        <source>Change password</source>
        <translation>パスワードの変更</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>現在のパスワード</translation>
    </message>
    <message>
        <source>Enter your current password</source>
        <translation>現在のパスワードを入力</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>新しいパスワード</translation>
    </message>
    <message>
        <source>Use 6 or more characters</source>
        <translation>6文字以上で入力</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>新しいパスワード（確認）</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Your password has been changed.</source>
        <translation>パスワードを変更しました。</translation>
    </message>
</context>
<context>
    <name>CloseTipDialog</name>
    <message>
        <source>Exit Reminder</source>
        <translation>終了の確認</translation>
    </message>
    <message>
        <source>You want to:</source>
        <translation>操作を選択してください：</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>システムトレイに最小化</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>アプリを終了</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>今後表示しない</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DealSongPlayerItemWd</name>
    <message>
        <source>Vocals</source>
        <translation>ボーカル</translation>
    </message>
    <message>
        <source>Rate this result:</source>
        <translation>この結果を評価：</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>オリジナル</translation>
    </message>
    <message>
        <source>Ruvid</source>
        <translation>Ruvid</translation>
    </message>
    <message>
        <source>Instrumental</source>
        <translation>伴奏</translation>
    </message>
    <message>
        <source>Drums</source>
        <translation>ドラム</translation>
    </message>
    <message>
        <source>No Drum</source>
        <translation>ドラムなし</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>ベース</translation>
    </message>
    <message>
        <source>No Bass</source>
        <translation>ベースなし</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>ピアノ</translation>
    </message>
    <message>
        <source>No Piano</source>
        <translation>ピアノなし</translation>
    </message>
    <message>
        <source>Guitar</source>
        <translation>ギター</translation>
    </message>
    <message>
        <source>No Guitar</source>
        <translation>ギターなし</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Lead Ruvid</source>
        <translation>リード Ruvid</translation>
    </message>
    <message>
        <source>Cleaned</source>
        <translation>ノイズ除去済み</translation>
    </message>
    <message>
        <source>No Echo &amp; Reverb</source>
        <translation>エコー・残響なし</translation>
    </message>
    <message>
        <source>Echo &amp; Reverb</source>
        <translation>エコー・残響</translation>
    </message>
</context>
<context>
    <name>DealSongPlayerWd</name>
    <message>
        <source>Download settings: </source>
        <translation>ダウンロード設定：</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Download All</source>
        <translation>すべてダウンロード</translation>
    </message>
</context>
<context>
    <name>DeleteMessageBox</name>
    <message>
        <source>DeleteMessageBox</source>
        <translation>DeleteMessageBox</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>DownloadChangeWd</name>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Mix</source>
        <translation>ミックス</translation>
    </message>
    <message>
        <source>Exports a mix based on your current volume levels. Adjust them in the track controls if needed.</source>
        <translation>現在の音量でミックスを書き出します。必要に応じて各トラックで調整してください。</translation>
    </message>
    <message>
        <source>Volume Information</source>
        <translation>音量情報</translation>
    </message>
    <message>
        <source>Download Stems</source>
        <translation>ステムをダウンロード</translation>
    </message>
    <message>
        <source>Vocals</source>
        <translation>ボーカル</translation>
    </message>
    <message>
        <source>Drums</source>
        <translation>ドラム</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>ベース</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>ピアノ</translation>
    </message>
    <message>
        <source>Guitar</source>
        <translation>ギター</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Download Mix</source>
        <translation>ミックスをダウンロード</translation>
    </message>
</context>
<context>
    <name>DownloadFormatWd</name>
    <message>
        <source>Download Settings</source>
        <translation>ダウンロード設定</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>サンプルレート</translation>
    </message>
    <message>
        <source>Bit Depth</source>
        <translation>ビット深度</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>DownloadProgressDialog</name>
    <message>
        <source>Installing...Please wait (%1% finished)</source>
        <translation>インストール中...（%1% 完了）</translation>
    </message>
    <message>
        <source>Downloading...Please wait (%1% finished)</source>
        <translation>ダウンロード中...（%1% 完了）</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隠す</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>We Value Your Voice!</source>
        <translation>ご意見をお聞かせください</translation>
    </message>
    <message>
        <source>How satisfied are you with the separation result?</source>
        <translation>分離結果にご満足いただけましたか？</translation>
    </message>
    <message>
        <source>Satisfied</source>
        <translation>満足</translation>
    </message>
    <message>
        <source>Neutral</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Dissatisfied</source>
        <translation>不満</translation>
    </message>
    <message>
        <source>What can we improve? (select all that apply)</source>
        <translation>改善してほしい点は？（複数選択可）</translation>
    </message>
    <message>
        <source>Any additional suggestions for our service?</source>
        <translation>その他のご要望はありますか？</translation>
    </message>
    <message>
        <source>Specify your needs (Optional)</source>
        <translation>ご要望をご記入ください（任意）</translation>
    </message>
    <message>
        <source>Leave your email for contact</source>
        <translation>ご連絡先のメールアドレス</translation>
    </message>
    <message>
        <source>Enter your email</source>
        <translation>メールアドレスを入力</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Better separate result</source>
        <translation>分離品質の向上</translation>
    </message>
    <message>
        <source>Faster processing speed</source>
        <translation>処理速度の向上</translation>
    </message>
    <message>
        <source>Multi-track playback</source>
        <translation>マルチトラック再生</translation>
    </message>
    <message>
        <source>Mixed track download</source>
        <translation>ミックスのダウンロード</translation>
    </message>
    <message>
        <source>Left/right balance</source>
        <translation>左右バランス</translation>
    </message>
    <message>
        <source>Drum separation</source>
        <translation>ドラムの分離</translation>
    </message>
    <message>
        <source>Please enter your email.</source>
        <translation>メールアドレスを入力してください。</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>有効なメールアドレスを入力してください。</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>ネットワークエラーです。再試行してください。</translation>
    </message>
    <message>
        <source>Thank you! The form was submitted successfully.</source>
        <translation>ありがとうございます。送信しました。</translation>
    </message>
</context>
<context>
    <name>ForgetpwdWindow</name>
    <message>
        <source>Parse Window</source>
        <translation>Parse Window</translation>
    </message>
    <message>
        <source>Forget Password</source>
        <translation>パスワードの再設定</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help you reset your password.</source>
        <translation>再設定用のメールをお送りします。</translation>
    </message>
    <message>
        <source> Please enter your registered Email</source>
        <translation> 登録済みのメールアドレス</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>メールを送信</translation>
    </message>
    <message>
        <source> Return to Login</source>
        <translation> ログインに戻る</translation>
    </message>
    <message>
        <source>Please check your inbox/spam to reset password.</source>
        <translation>受信トレイまたは迷惑メールをご確認ください。</translation>
    </message>
</context>
<context>
    <name>GeneralSetting</name>
    <message>
        <source>Download Location</source>
        <translation>保存先</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>保存先を選択</translation>
    </message>
</context>
<context>
    <name>GuidSonaroWd</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ ファイルを追加</translation>
    </message>
    <message>
        <source>Drag and drop file here</source>
        <translation>ここにファイルをドラッグ＆ドロップ</translation>
    </message>
    <message>
        <source>Supports MP3, WAV, M4A, FLAC, OGG, AIFF, MP4, MOV</source>
        <translation>対応形式：MP3, WAV, M4A, FLAC, OGG, AIFF, MP4, MOV</translation>
    </message>
</context>
<context>
    <name>HttpCall</name>
    <message>
        <source>The service is not available.</source>
        <translation>サービスを利用できません。</translation>
    </message>
    <message>
        <source>The server redirected to an insecure address.</source>
        <translation>安全でないアドレスに転送されました。</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>リクエストがタイムアウトしました。</translation>
    </message>
    <message>
        <source>The server answered with status %1.</source>
        <translation>サーバーがステータス %1 を返しました。</translation>
    </message>
    <message>
        <source>The request was cancelled.</source>
        <translation>リクエストはキャンセルされました。</translation>
    </message>
    <message>
        <source>The transfer was cut short.</source>
        <translation>転送が途中で切断されました。</translation>
    </message>
    <message>
        <source>The server&apos;s reply is too large.</source>
        <translation>サーバーの応答が大きすぎます。</translation>
    </message>
    <message>
        <source>The server&apos;s reply is in an encoding that was not asked for.</source>
        <translation>サーバーの応答は、要求していないエンコーディングです。</translation>
    </message>
</context>
<context>
    <name>InstallerPanel</name>
    <message>
        <source>Downloading Updates</source>
        <translation>更新をダウンロード中</translation>
    </message>
    <message>
        <source>Available updates will be downloaded and installed automatically, or you can manually download updates from our website.</source>
        <translation>更新は自動的にダウンロード、インストールされます。公式サイトからも入手できます。</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>こちらからダウンロード &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>インストール</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>バックグラウンドで実行</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>読み込み中</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>パスワードを保存</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>パスワードをお忘れですか？</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Log in to </source>
        <translation>ログイン：</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メールアドレス</translation>
    </message>
    <message>
        <source>%1 &lt;a style=&apos;text-decoration: none; color:%2;&apos; href=&quot;signup&quot;&gt;%3.&lt;/a&gt;</source>
        <translation>%1 &lt;a style=&apos;text-decoration: none; color:%2;&apos; href=&quot;signup&quot;&gt;%3&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>アカウントをお持ちでない方</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>新規登録</translation>
    </message>
    <message>
        <source>Logged in successfully</source>
        <translation>ログインしました</translation>
    </message>
    <message>
        <source>Failed to login.</source>
        <translation>ログインできませんでした。</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MessageTitleDialog</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ModelItemWd</name>
    <message>
        <source>Ruvid Remover</source>
        <translation>Ruvid 除去</translation>
    </message>
    <message>
        <source>Ruvid + Instrumental</source>
        <translation>Ruvid + 伴奏</translation>
    </message>
    <message>
        <source>Stem Splitter</source>
        <translation>ステム分離</translation>
    </message>
    <message>
        <source>Ruvid + Drum + Bass +Piano +Guitar + Other</source>
        <translation>Ruvid+ドラム+ベース+ピアノ+ギター+その他</translation>
    </message>
    <message>
        <source>Lead &amp; Back Ruvid Splitter</source>
        <translation>リード／バック Ruvid 分離</translation>
    </message>
    <message>
        <source>Lead Ruvid + Back Ruvid &amp; Instrumental</source>
        <translation>リード Ruvid + バック Ruvid と伴奏</translation>
    </message>
    <message>
        <source>Drum</source>
        <translation>ドラム</translation>
    </message>
    <message>
        <source>Drum + No Drum</source>
        <translation>ドラム + ドラムなし</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>ベース</translation>
    </message>
    <message>
        <source>Bass + No Bass</source>
        <translation>ベース + ベースなし</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>ピアノ</translation>
    </message>
    <message>
        <source>Piano + No Piano</source>
        <translation>ピアノ + ピアノなし</translation>
    </message>
    <message>
        <source>Guitar</source>
        <translation>ギター</translation>
    </message>
    <message>
        <source>Guitar + No Guitar</source>
        <translation>ギター + ギターなし</translation>
    </message>
    <message>
        <source>Noise Remover</source>
        <translation>ノイズ除去</translation>
    </message>
    <message>
        <source>Cleaned</source>
        <translation>ノイズ除去済み</translation>
    </message>
    <message>
        <source>Echo &amp; Reverb Remover</source>
        <translation>エコー・残響除去</translation>
    </message>
    <message>
        <source>No Echo &amp; Reverb + Echo &amp; Reverb</source>
        <translation>エコー・残響なし + エコー・残響</translation>
    </message>
</context>
<context>
    <name>ModelSelectWd</name>
    <message>
        <source>Select Model</source>
        <translation>モデルを選択</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>This feature requires downloading an AI model (%1).</source>
        <translation>この機能には AI モデル（%1）のダウンロードが必要です。</translation>
    </message>
    <message>
        <source>Recommended free space: %1</source>
        <translation>推奨空き容量：%1</translation>
    </message>
    <message>
        <source>Model Download Required</source>
        <translation>モデルのダウンロードが必要です</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Saved to: %1</source>
        <translation>保存先：%1</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>ダウンロード失敗</translation>
    </message>
    <message>
        <source>Please check your internet connection and try again.</source>
        <translation>インターネット接続を確認して再試行してください。</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Not enough disk space to download the AI model.

Required: %1
Available: %2

Please free up storage and try again.</source>
        <translation>AI モデルを保存する空き容量が足りません。

必要な容量：%1
空き容量：%2

空き容量を増やして再試行してください。</translation>
    </message>
    <message>
        <source>Insufficient Disk Space</source>
        <translation>空き容量が不足しています</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Audio Separation</source>
        <translation>音源分離</translation>
    </message>
    <message>
        <source>Instrument Stems</source>
        <translation>楽器別ステム</translation>
    </message>
    <message>
        <source>Audio Enhancement</source>
        <translation>音質改善</translation>
    </message>
    <message>
        <source>No model package mapping was found.</source>
        <translation>対応するモデルパッケージがありません。</translation>
    </message>
    <message>
        <source>The download manager is not available.</source>
        <translation>ダウンロードマネージャーを利用できません。</translation>
    </message>
    <message>
        <source>Failed to prepare the model download directory.</source>
        <translation>モデルの保存フォルダーを準備できませんでした。</translation>
    </message>
    <message>
        <source>Failed to start the model download task.</source>
        <translation>モデルのダウンロードを開始できませんでした。</translation>
    </message>
    <message>
        <source>Model download failed.</source>
        <translation>モデルのダウンロードに失敗しました。</translation>
    </message>
    <message>
        <source>The downloaded model directory layout is invalid.</source>
        <translation>モデルのフォルダー構成が正しくありません。</translation>
    </message>
    <message>
        <source>The model package was downloaded, but the installed files were not found.</source>
        <translation>モデルをダウンロードしましたが、インストールされたファイルが見つかりません。</translation>
    </message>
    <message>
        <source>The downloaded model is not ready yet. Please try again in a moment.</source>
        <translation>モデルはまだ準備中です。しばらくしてから再試行してください。</translation>
    </message>
    <message>
        <source>Failed to parse the model list.</source>
        <translation>モデル一覧を読み取れませんでした。</translation>
    </message>
    <message>
        <source>The selected model package was not found in the model list.</source>
        <translation>選択したモデルが一覧にありません。</translation>
    </message>
    <message>
        <source>The selected model is still downloading or installing.</source>
        <translation>選択したモデルはダウンロード中またはインストール中です。</translation>
    </message>
    <message>
        <source>The selected model is not ready yet.</source>
        <translation>選択したモデルはまだ準備できていません。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MusicTableWidget</name>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Ruvid Remover</source>
        <translation>Ruvid 除去</translation>
    </message>
    <message>
        <source>Stem Splitter</source>
        <translation>ステム分離</translation>
    </message>
    <message>
        <source>Drum Remover</source>
        <translation>ドラム除去</translation>
    </message>
    <message>
        <source>Bass Remover</source>
        <translation>ベース除去</translation>
    </message>
    <message>
        <source>Piano Remover</source>
        <translation>ピアノ除去</translation>
    </message>
    <message>
        <source>Guitar Remover</source>
        <translation>ギター除去</translation>
    </message>
    <message>
        <source>Lead/Back Ruvid Splitter</source>
        <translation>リード／バック Ruvid 分離</translation>
    </message>
    <message>
        <source>Noise Remover</source>
        <translation>ノイズ除去</translation>
    </message>
    <message>
        <source>Echo &amp; Reverb Remover</source>
        <translation>エコー・残響除去</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
</context>
<context>
    <name>NetworkError</name>
    <message>
        <source>NetworkError</source>
        <translation>NetworkError</translation>
    </message>
    <message>
        <source>Network Error</source>
        <translation>ネットワークエラー</translation>
    </message>
    <message>
        <source>Please check your network 
connection.</source>
        <translation>ネットワーク接続を
確認してください。</translation>
    </message>
    <message>
        <source> Retry</source>
        <translation> 再試行</translation>
    </message>
</context>
<context>
    <name>NetworkErrorCode</name>
    <message>
        <source>UNSUPPORTED PROTOCOL</source>
        <translation>UNSUPPORTED PROTOCOL</translation>
    </message>
    <message>
        <source>FAILED INIT</source>
        <translation>FAILED INIT</translation>
    </message>
    <message>
        <source>URL MALFORMAT</source>
        <translation>URL MALFORMAT</translation>
    </message>
    <message>
        <source>NOT BUILT IN</source>
        <translation>NOT BUILT IN</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE PROXY</source>
        <translation>COULDNT RESOLVE PROXY</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE HOST</source>
        <translation>COULDNT RESOLVE HOST</translation>
    </message>
    <message>
        <source>COULDNT CONNECT</source>
        <translation>COULDNT CONNECT</translation>
    </message>
    <message>
        <source>WEIRD SERVER REPLY</source>
        <translation>WEIRD SERVER REPLY</translation>
    </message>
    <message>
        <source>REMOTE ACCESS DENIED</source>
        <translation>REMOTE ACCESS DENIED</translation>
    </message>
    <message>
        <source>FTP ACCEPT FAILED</source>
        <translation>FTP ACCEPT FAILED</translation>
    </message>
    <message>
        <source>FTP WEIRD PASS REPLY</source>
        <translation>FTP WEIRD PASS REPLY</translation>
    </message>
    <message>
        <source>FTP ACCEPT TIMEOUT</source>
        <translation>FTP ACCEPT TIMEOUT</translation>
    </message>
    <message>
        <source>FTP WEIRD PASV REPLY</source>
        <translation>FTP WEIRD PASV REPLY</translation>
    </message>
    <message>
        <source>FTP WEIRD 227 FORMAT</source>
        <translation>FTP WEIRD 227 FORMAT</translation>
    </message>
    <message>
        <source>FTP CANT GET HOST</source>
        <translation>FTP CANT GET HOST</translation>
    </message>
    <message>
        <source>HTTP2 PROBLEM</source>
        <translation>HTTP2 PROBLEM</translation>
    </message>
    <message>
        <source>FTP COULDNT SET TYPE</source>
        <translation>FTP COULDNT SET TYPE</translation>
    </message>
    <message>
        <source>PARTIAL FILE</source>
        <translation>PARTIAL FILE</translation>
    </message>
    <message>
        <source>FTP COULDNT RETR FILE</source>
        <translation>FTP COULDNT RETR FILE</translation>
    </message>
    <message>
        <source>OBSOLETE20</source>
        <translation>OBSOLETE20</translation>
    </message>
    <message>
        <source>QUOTE ERROR</source>
        <translation>QUOTE ERROR</translation>
    </message>
    <message>
        <source>HTTP RETURNED ERROR</source>
        <translation>HTTP RETURNED ERROR</translation>
    </message>
    <message>
        <source>WRITE ERROR</source>
        <translation>WRITE ERROR</translation>
    </message>
    <message>
        <source>OBSOLETE24</source>
        <translation>OBSOLETE24</translation>
    </message>
    <message>
        <source>UPLOAD FAILED</source>
        <translation>UPLOAD FAILED</translation>
    </message>
    <message>
        <source>READ ERROR</source>
        <translation>READ ERROR</translation>
    </message>
    <message>
        <source>OUT OF MEMORY</source>
        <translation>OUT OF MEMORY</translation>
    </message>
    <message>
        <source>OPERATION TIMEDOUT</source>
        <translation>OPERATION TIMEDOUT</translation>
    </message>
    <message>
        <source>OBSOLETE29</source>
        <translation>OBSOLETE29</translation>
    </message>
    <message>
        <source>FTP PORT FAILED</source>
        <translation>FTP PORT FAILED</translation>
    </message>
    <message>
        <source>FTP COULDNT USE REST</source>
        <translation>FTP COULDNT USE REST</translation>
    </message>
    <message>
        <source>OBSOLETE32</source>
        <translation>OBSOLETE32</translation>
    </message>
    <message>
        <source>RANGE ERROR</source>
        <translation>RANGE ERROR</translation>
    </message>
    <message>
        <source>HTTP POST ERROR</source>
        <translation>HTTP POST ERROR</translation>
    </message>
    <message>
        <source>SSL CONNECT ERROR</source>
        <translation>SSL CONNECT ERROR</translation>
    </message>
    <message>
        <source>BAD DOWNLOAD RESUME</source>
        <translation>BAD DOWNLOAD RESUME</translation>
    </message>
    <message>
        <source>FILE COULDNT READ FILE</source>
        <translation>FILE COULDNT READ FILE</translation>
    </message>
    <message>
        <source>LDAP CANNOT BIND</source>
        <translation>LDAP CANNOT BIND</translation>
    </message>
    <message>
        <source>LDAP SEARCH FAILED</source>
        <translation>LDAP SEARCH FAILED</translation>
    </message>
    <message>
        <source>OBSOLETE40</source>
        <translation>OBSOLETE40</translation>
    </message>
    <message>
        <source>FUNCTION NOT FOUND</source>
        <translation>FUNCTION NOT FOUND</translation>
    </message>
    <message>
        <source>ABORTED BY CALLBACK</source>
        <translation>ABORTED BY CALLBACK</translation>
    </message>
    <message>
        <source>BAD FUNCTION ARGUMENT</source>
        <translation>BAD FUNCTION ARGUMENT</translation>
    </message>
    <message>
        <source>OBSOLETE44</source>
        <translation>OBSOLETE44</translation>
    </message>
    <message>
        <source>INTERFACE FAILED</source>
        <translation>INTERFACE FAILED</translation>
    </message>
    <message>
        <source>OBSOLETE46</source>
        <translation>OBSOLETE46</translation>
    </message>
    <message>
        <source>TOO MANY REDIRECTS</source>
        <translation>TOO MANY REDIRECTS</translation>
    </message>
    <message>
        <source>UNKNOWN OPTION</source>
        <translation>UNKNOWN OPTION</translation>
    </message>
    <message>
        <source>TELNET OPTION SYNTAX</source>
        <translation>TELNET OPTION SYNTAX</translation>
    </message>
    <message>
        <source>OBSOLETE50</source>
        <translation>OBSOLETE50</translation>
    </message>
    <message>
        <source>OBSOLETE51</source>
        <translation>OBSOLETE51</translation>
    </message>
    <message>
        <source>GOT NOTHING</source>
        <translation>GOT NOTHING</translation>
    </message>
    <message>
        <source>SSL ENGINE NOTFOUND</source>
        <translation>SSL ENGINE NOTFOUND</translation>
    </message>
    <message>
        <source>SSL ENGINE SETFAILED</source>
        <translation>SSL ENGINE SETFAILED</translation>
    </message>
    <message>
        <source>SEND ERROR</source>
        <translation>SEND ERROR</translation>
    </message>
    <message>
        <source>RECV ERROR</source>
        <translation>RECV ERROR</translation>
    </message>
    <message>
        <source>OBSOLETE57</source>
        <translation>OBSOLETE57</translation>
    </message>
    <message>
        <source>SSL CERTPROBLEM</source>
        <translation>SSL CERTPROBLEM</translation>
    </message>
    <message>
        <source>SSL CIPHER</source>
        <translation>SSL CIPHER</translation>
    </message>
    <message>
        <source>PEER FAILED VERIFICATION</source>
        <translation>PEER FAILED VERIFICATION</translation>
    </message>
    <message>
        <source>BAD CONTENT ENCODING</source>
        <translation>BAD CONTENT ENCODING</translation>
    </message>
    <message>
        <source>LDAP INVALID URL</source>
        <translation>LDAP INVALID URL</translation>
    </message>
    <message>
        <source>FILESIZE EXCEEDED</source>
        <translation>FILESIZE EXCEEDED</translation>
    </message>
    <message>
        <source>USE SSL FAILED</source>
        <translation>USE SSL FAILED</translation>
    </message>
    <message>
        <source>SEND FAIL REWIND</source>
        <translation>SEND FAIL REWIND</translation>
    </message>
    <message>
        <source>SSL ENGINE INITFAILED</source>
        <translation>SSL ENGINE INITFAILED</translation>
    </message>
    <message>
        <source>LOGIN DENIED</source>
        <translation>LOGIN DENIED</translation>
    </message>
    <message>
        <source>TFTP NOTFOUND</source>
        <translation>TFTP NOTFOUND</translation>
    </message>
    <message>
        <source>TFTP PERM</source>
        <translation>TFTP PERM</translation>
    </message>
    <message>
        <source>REMOTE DISK FULL</source>
        <translation>REMOTE DISK FULL</translation>
    </message>
    <message>
        <source>TFTP ILLEGAL</source>
        <translation>TFTP ILLEGAL</translation>
    </message>
    <message>
        <source>TFTP UNKNOWNID</source>
        <translation>TFTP UNKNOWNID</translation>
    </message>
    <message>
        <source>REMOTE FILE EXISTS</source>
        <translation>REMOTE FILE EXISTS</translation>
    </message>
    <message>
        <source>TFTP NOSUCHUSER</source>
        <translation>TFTP NOSUCHUSER</translation>
    </message>
    <message>
        <source>CONV FAILED</source>
        <translation>CONV FAILED</translation>
    </message>
    <message>
        <source>CONV REQD</source>
        <translation>CONV REQD</translation>
    </message>
    <message>
        <source>SSL CACERT BADFILE</source>
        <translation>SSL CACERT BADFILE</translation>
    </message>
    <message>
        <source>REMOTE FILE NOT FOUND</source>
        <translation>REMOTE FILE NOT FOUND</translation>
    </message>
    <message>
        <source>SSH ERROR</source>
        <translation>SSH ERROR</translation>
    </message>
    <message>
        <source>SSL SHUTDOWN FAILED</source>
        <translation>SSL SHUTDOWN FAILED</translation>
    </message>
    <message>
        <source>SOCKET NOT READY</source>
        <translation>SOCKET NOT READY</translation>
    </message>
    <message>
        <source>SSL CRL BADFILE</source>
        <translation>SSL CRL BADFILE</translation>
    </message>
    <message>
        <source>SSL ISSUER ERROR</source>
        <translation>SSL ISSUER ERROR</translation>
    </message>
    <message>
        <source>FTP PRET FAILED</source>
        <translation>FTP PRET FAILED</translation>
    </message>
    <message>
        <source>RTSP CSEQ ERROR</source>
        <translation>RTSP CSEQ ERROR</translation>
    </message>
    <message>
        <source>RTSP SESSION ERROR</source>
        <translation>RTSP SESSION ERROR</translation>
    </message>
    <message>
        <source>FTP BAD FILE LIST</source>
        <translation>FTP BAD FILE LIST</translation>
    </message>
    <message>
        <source>CHUNK FAILED</source>
        <translation>CHUNK FAILED</translation>
    </message>
    <message>
        <source>NO CONNECTION AVAILABLE</source>
        <translation>NO CONNECTION AVAILABLE</translation>
    </message>
    <message>
        <source>SSL PINNED PUBKEY NOT MATCH</source>
        <translation>SSL PINNED PUBKEY NOT MATCH</translation>
    </message>
    <message>
        <source>SSL INVALIDCERTSTATUS</source>
        <translation>SSL INVALIDCERTSTATUS</translation>
    </message>
    <message>
        <source>HTTP2 STREAM ERROY</source>
        <translation>HTTP2 STREAM ERROY</translation>
    </message>
    <message>
        <source>RECURSIVE API CALL</source>
        <translation>RECURSIVE API CALL</translation>
    </message>
    <message>
        <source>AUTH ERROR</source>
        <translation>AUTH ERROR</translation>
    </message>
    <message>
        <source>HTTP3 PROBLEM</source>
        <translation>HTTP3 PROBLEM</translation>
    </message>
    <message>
        <source>QUIC CONNECT ERROR</source>
        <translation>QUIC CONNECT ERROR</translation>
    </message>
    <message>
        <source>OPEN FILE ERROR</source>
        <translation>OPEN FILE ERROR</translation>
    </message>
    <message>
        <source>INTENEL ERROR</source>
        <translation>INTENEL ERROR</translation>
    </message>
    <message>
        <source>DOWNLOAD ERROR</source>
        <translation>DOWNLOAD ERROR</translation>
    </message>
    <message>
        <source>PARSE URL ERROR</source>
        <translation>PARSE URL ERROR</translation>
    </message>
    <message>
        <source>HTTP INVALID REQUEST</source>
        <translation>HTTP INVALID REQUEST</translation>
    </message>
    <message>
        <source>HTTP UNAUTHORIZED</source>
        <translation>HTTP UNAUTHORIZED</translation>
    </message>
    <message>
        <source>HTTP ACCESS FORBIDDEN</source>
        <translation>HTTP ACCESS FORBIDDEN</translation>
    </message>
    <message>
        <source>HTTP FILE NOT FOUND</source>
        <translation>HTTP FILE NOT FOUND</translation>
    </message>
    <message>
        <source>HTTP RESOURCE FORBIDDEN</source>
        <translation>HTTP RESOURCE FORBIDDEN</translation>
    </message>
    <message>
        <source>HTTP UNACCEPTABLE</source>
        <translation>HTTP UNACCEPTABLE</translation>
    </message>
    <message>
        <source>HTTP PROXY AUTHENTICATION REQUIRED</source>
        <translation>HTTP PROXY AUTHENTICATION REQUIRED</translation>
    </message>
    <message>
        <source>HTTP NEVER AVAILABLE</source>
        <translation>HTTP NEVER AVAILABLE</translation>
    </message>
    <message>
        <source>HTTP PREREQUISITE FAILURE</source>
        <translation>HTTP PREREQUISITE FAILURE</translation>
    </message>
    <message>
        <source>HTTP REQUEST URI TOO LONG</source>
        <translation>HTTP REQUEST URI TOO LONG</translation>
    </message>
    <message>
        <source>HTTP INTERNAL SERVER ERROR</source>
        <translation>HTTP INTERNAL SERVER ERROR</translation>
    </message>
    <message>
        <source>HTTP SERVER DOES NOT SUPPORT THE REQUEST</source>
        <translation>HTTP SERVER DOES NOT SUPPORT THE REQUEST</translation>
    </message>
    <message>
        <source>HTTP GATEWAY ERROR</source>
        <translation>HTTP GATEWAY ERROR</translation>
    </message>
    <message>
        <source>HTTP CANNOT GET SERVICE</source>
        <translation>HTTP CANNOT GET SERVICE</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>UNKNOWN</translation>
    </message>
</context>
<context>
    <name>OverlapSettingDialog</name>
    <message>
        <source>Split Settings</source>
        <translation>分離設定</translation>
    </message>
    <message>
        <source>These settings only apply to Ruvid, Stem, Instruments (Drums/Bass/Guitar/Piano), and Lead/Backing Vocals isolation.</source>
        <translation>この設定は Ruvid、ステム、楽器（ドラム／ベース／ギター／ピアノ）、リード／バックボーカルの分離にのみ適用されます。</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Balanced quality and speed for most tracks.</source>
        <translation>多くの曲に適した、品質と速度のバランス。</translation>
    </message>
    <message>
        <source>Pro</source>
        <translation>プロ</translation>
    </message>
    <message>
        <source>(Beta)</source>
        <translation>（ベータ）</translation>
    </message>
    <message>
        <source>May improve results on some tracks. ~2× longer.</source>
        <translation>曲によっては結果が向上します。時間は約2倍。</translation>
    </message>
    <message>
        <source>Studio</source>
        <translation>スタジオ</translation>
    </message>
    <message>
        <source>May improve results on challenging tracks. ~4× longer.</source>
        <translation>難しい曲で結果が向上することがあります。時間は約4倍。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Upload</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Queued...</source>
        <translation>待機中...</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>処理中</translation>
    </message>
    <message>
        <source>Failed. Retry&gt;</source>
        <translation>失敗。再試行&gt;</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>More</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>No audio task is available.</source>
        <translation>オーディオタスクがありません。</translation>
    </message>
    <message>
        <source>No stem files are available for download.</source>
        <translation>ダウンロードできるステムがありません。</translation>
    </message>
    <message>
        <source>Source file not found.</source>
        <translation>元のファイルが見つかりません。</translation>
    </message>
    <message>
        <source>No stem files are available for mix export.</source>
        <translation>ミックスに使えるステムがありません。</translation>
    </message>
    <message>
        <source>All track volumes are set to 0.</source>
        <translation>すべてのトラックの音量が 0 です。</translation>
    </message>
    <message>
        <source>Failed to create the download folder.</source>
        <translation>保存先フォルダーを作成できませんでした。</translation>
    </message>
    <message>
        <source>No free file name is left in the download folder.</source>
        <translation>保存先に使用できるファイル名がありません。</translation>
    </message>
    <message>
        <source>The audio decoder is not available.</source>
        <translation>デコーダーを利用できません。</translation>
    </message>
    <message>
        <source>Failed to create the audio decoder.</source>
        <translation>デコーダーを作成できませんでした。</translation>
    </message>
    <message>
        <source>Unsupported audio format.</source>
        <translation>対応していない音声形式です。</translation>
    </message>
    <message>
        <source>The audio encoder is not available.</source>
        <translation>エンコーダーを利用できません。</translation>
    </message>
    <message>
        <source>Failed to create the audio encoder.</source>
        <translation>エンコーダーを作成できませんでした。</translation>
    </message>
    <message>
        <source>Failed to create the audio stream.</source>
        <translation>音声ストリームを作成できませんでした。</translation>
    </message>
    <message>
        <source>Failed to allocate FFmpeg frame.</source>
        <translation>FFmpeg フレームを確保できませんでした。</translation>
    </message>
    <message>
        <source>Failed to allocate FFmpeg packet.</source>
        <translation>FFmpeg パケットを確保できませんでした。</translation>
    </message>
    <message>
        <source>Failed to initialize the audio converter.</source>
        <translation>音声コンバーターを初期化できませんでした。</translation>
    </message>
    <message>
        <source>No audio stream was found.</source>
        <translation>音声ストリームが見つかりません。</translation>
    </message>
    <message>
        <source>Unsupported export format.</source>
        <translation>対応していない書き出し形式です。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made, or another user owns it.</source>
        <translation>フォルダー %1 を作成できないか、別のユーザーが所有しています。</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full.</source>
        <translation>%1 のあるディスクがいっぱいです。</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>The song list %1 is damaged, and it cannot be set aside: %2</source>
        <translation>曲リスト %1 が破損しており、退避できません: %2</translation>
    </message>
</context>
<context>
    <name>QueueSongWd</name>
    <message>
        <source>+  Add Files</source>
        <translation>+  ファイルを追加</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for </source>
        <translation>一致する曲がありません: </translation>
    </message>
    <message>
        <source>Explore additional split settings.</source>
        <translation>その他の分離設定を試してみましょう。</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1 ファイル</translation>
    </message>
    <message>
        <source>No songs yet</source>
        <translation>曲がまだありません</translation>
    </message>
    <message>
        <source>Start by uploading a song to sing.</source>
        <translation>まずは歌いたい曲を追加しましょう。</translation>
    </message>
    <message>
        <source>%1 songs</source>
        <translation>%1 曲</translation>
    </message>
</context>
<context>
    <name>RuvidMainTitleWd</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>お問い合わせ</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>更新を確認</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>%1 について</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
</context>
<context>
    <name>RuvidRemoveMainWindow</name>
    <message>
        <source>Separate Vocals, Instrumentals, and More</source>
        <translation>ボーカルや伴奏などを分離</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>ファイルを選択</translation>
    </message>
    <message>
        <source>%1 files added. %2 files skipped (unsupported format or invalid).</source>
        <translation>%1 件を追加しました。%2 件をスキップしました（非対応の形式または無効）。</translation>
    </message>
    <message>
        <source>This file has already been processed.You can find it in your task list.</source>
        <translation>このファイルは処理済みです。タスク一覧で確認できます。</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>ウィンドウを表示</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) could not be stored and were not added to the task list. %1</source>
        <translation>
            <numerusform>%n 曲を保存できなかったため、タスク一覧に追加しませんでした。%1</numerusform>
        </translation>
    </message>
    <message>
        <source>The disk that holds the data folder is full.</source>
        <translation>データフォルダーのあるディスクがいっぱいです。</translation>
    </message>
    <message>
        <source>The data folder cannot be written to.</source>
        <translation>データフォルダーに書き込めません。</translation>
    </message>
    <message>
        <source>The song list reported: %1</source>
        <translation>曲リストからの報告：%1</translation>
    </message>
    <message>
        <source>The task was not deleted, because the song list could not store that. %1</source>
        <translation>曲リストに保存できなかったため、タスクは削除されませんでした。%1</translation>
    </message>
    <message>
        <source>The song list %1 is damaged, so changes to songs and settings may not be stored. The next start of the program sets it aside and begins a new one.</source>
        <translation>曲リスト %1 が破損しているため、曲や設定の変更が保存されない可能性があります。次回の起動時にプログラムがこれを退避し、新しい曲リストを開始します。</translation>
    </message>
    <message>
        <source>The song list was damaged. It has been set aside as %1, and a new song list has been started. The settings were kept in the same file and have been reset with it: the save folder, remembered accounts and other choices are back to how they were at the first start.</source>
        <translation>曲リストが破損していました。%1 として退避し、新しい曲リストを開始しました。設定も同じファイルに保存されていたため、一緒にリセットされました。保存先フォルダー、記憶されたアカウント、その他の選択は初回起動時の状態に戻っています。</translation>
    </message>
</context>
<context>
    <name>RuvidSeparationSdkRunner</name>
    <message>
        <source>SDK model path is empty.</source>
        <translation>SDK モデルのパスが空です。</translation>
    </message>
    <message>
        <source>SDK model path does not exist: %1</source>
        <translation>SDK モデルのパスが存在しません：%1</translation>
    </message>
    <message>
        <source>SDK model path is incomplete or invalid: %1</source>
        <translation>SDK モデルのパスが不完全または無効です：%1</translation>
    </message>
    <message>
        <source>No SDK model mapping for modelType=%1.</source>
        <translation>modelType=%1 の SDK モデルがありません。</translation>
    </message>
    <message>
        <source>Audio id is invalid.</source>
        <translation>オーディオ ID が無効です。</translation>
    </message>
    <message>
        <source>Input audio is empty.</source>
        <translation>入力オーディオが空です。</translation>
    </message>
    <message>
        <source>Input audio does not exist: %1</source>
        <translation>入力オーディオが存在しません：%1</translation>
    </message>
    <message>
        <source>Audio task not found. id=%1</source>
        <translation>オーディオタスクが見つかりません。id=%1</translation>
    </message>
    <message>
        <source>SDK runner is shutting down.</source>
        <translation>SDK を終了しています。</translation>
    </message>
    <message>
        <source>This audio is already running.</source>
        <translation>このオーディオはすでに処理中です。</translation>
    </message>
    <message>
        <source>SDK client is not available.</source>
        <translation>SDK クライアントを利用できません。</translation>
    </message>
    <message>
        <source>Start failed. code=%1, message=%2</source>
        <translation>開始できませんでした。コード=%1、メッセージ=%2</translation>
    </message>
    <message>
        <source>No running session for audio id=%1</source>
        <translation>オーディオ id=%1 の実行中セッションがありません</translation>
    </message>
    <message>
        <source>SDK client is not available for session %1.</source>
        <translation>セッション %1 の SDK クライアントを利用できません。</translation>
    </message>
    <message>
        <source>Stop failed. code=%1, message=%2</source>
        <translation>停止できませんでした。コード=%1、メッセージ=%2</translation>
    </message>
</context>
<context>
    <name>RuvidTitleWd</name>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>メニュー</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>SettingAccountPage</name>
    <message>
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メールアドレス</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>000000</source>
        <translation>000000</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>保存先を選択</translation>
    </message>
</context>
<context>
    <name>SettingDialog</name>
    <message>
        <source>Setting</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>通知</translation>
    </message>
</context>
<context>
    <name>SignupWindow</name>
    <message>
        <source>Sign Up</source>
        <translation>新規登録</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メールアドレス</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Sign up for Free</source>
        <translation>無料で登録</translation>
    </message>
    <message>
        <source>%1 &lt;a style=&apos;text-decoration: none; color:%2;&apos; href=&quot;signup&quot;&gt;%3.&lt;/a&gt;</source>
        <translation>%1 &lt;a style=&apos;text-decoration: none; color:%2;&apos; href=&quot;signup&quot;&gt;%3&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Already have an account?</source>
        <translation>アカウントをお持ちの方</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Sign up successfully.</source>
        <translation>登録が完了しました。</translation>
    </message>
</context>
<context>
    <name>StdMessageBox</name>
    <message>
        <source>StdMessageBox</source>
        <translation>StdMessageBox</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>Toast</name>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
</context>
<context>
    <name>UcWindow</name>
    <message>
        <source>Account Center</source>
        <translation>アカウント</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>パスワードの変更</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>ログアウト</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>最新バージョン %1 を使用中です</translation>
    </message>
</context>
<context>
    <name>Upgrade10Dlg</name>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>更新があります</translation>
    </message>
    <message>
        <source>A new version %1 is available. Would you like to update now?</source>
        <translation>新しいバージョン %1 があります。今すぐ更新しますか？</translation>
    </message>
</context>
<context>
    <name>UpgradeChecking</name>
    <message>
        <source>Check for Updates</source>
        <translation>更新を確認</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>更新を確認中...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>UpgradeFailed10Dlg</name>
    <message>
        <source>Update check failed</source>
        <translation>更新を確認できません</translation>
    </message>
    <message>
        <source>Please try again, or you can manually download updates from our website.</source>
        <translation>再試行するか、公式サイトから更新をダウンロードしてください。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>こちらからダウンロード &gt;</translation>
    </message>
</context>
<context>
    <name>UpgradeForce10Dlg</name>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>%1 を閉じて更新を中止します。
終了してもよろしいですか？</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>Upgrade Dialog</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>更新が必要です</translation>
    </message>
</context>
<context>
    <name>UpgradeLatestVersion</name>
    <message>
        <source>Update Completed</source>
        <translation>更新が完了しました</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>最新の状態です</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>最新バージョン %1 を使用中です</translation>
    </message>
</context>
<context>
    <name>UpgradeProgress10Dlg</name>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>更新</translation>
    </message>
</context>
<context>
    <name>UpgradePrompt</name>
    <message>
        <source>You are using an outdated version. Please update now to continue. It only takes a few moments.</source>
        <translation>古いバージョンをお使いです。続けるには更新してください。すぐに完了します。</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
</context>
<context>
    <name>checkupdatedlg</name>
    <message>
        <source>check update</source>
        <translation>更新を確認</translation>
    </message>
    <message>
        <source>Checking for Updates ...</source>
        <translation>更新を確認中...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>最新の状態です</translation>
    </message>
</context>
<context>
    <name>notification_stttingClass</name>
    <message>
        <source>When close the panel</source>
        <translation>ウィンドウを閉じるとき</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Show notification when download is finished</source>
        <translation>ダウンロード完了時に通知する</translation>
    </message>
    <message>
        <source>Minimize to system tray when application is closed</source>
        <translation>閉じるときにシステムトレイに最小化する</translation>
    </message>
</context>
</TS>
