<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Updated:</source>
        <translation>Aktualisiert:</translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>Nach Updates suchen &gt;</translation>
    </message>
    <message>
        <source>%1 official website: </source>
        <translation>Offizielle %1-Website: </translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>Mehr erfahren</translation>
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
        <translation>Datei wird geladen...</translation>
    </message>
    <message>
        <source>Adding File:</source>
        <translation>Hinzufügen:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>AudioExporterFacade</name>
    <message>
        <source>Saved to %1</source>
        <translation>Gespeichert unter %1</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Download läuft</translation>
    </message>
</context>
<context>
    <name>ChangeDefaultPasswordWindow</name>
    <message>
        <source>You are currently logged in with the default password.</source>
        <translation>Sie sind mit dem Standardpasswort angemeldet.</translation>
    </message>
    <message>
        <source>Please change it to keep your account safe.</source>
        <translation>Ändern Sie es, um Ihr Konto zu schützen.</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Neues Passwort</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters</source>
        <translation>Passwort mit 6–18 Zeichen</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Neues Passwort bestätigen</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Absenden</translation>
    </message>
    <message>
        <source>Please log in first.</source>
        <translation>Bitte melden Sie sich zuerst an.</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>Erfolgreich geändert.</translation>
    </message>
</context>
<context>
    <name>ChangeEmailWindow</name>
    <message>
        <source>Change email address</source>
        <translation>E-Mail-Adresse ändern</translation>
    </message>
    <message>
        <source>You can only change your email address once a 
month. Password is required for verification.</source>
        <translation>Die Adresse lässt sich nur einmal im Monat
ändern. Bestätigen Sie mit Ihrem Passwort.</translation>
    </message>
    <message>
        <source>Current email</source>
        <translation>Aktuelle E-Mail</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>New email</source>
        <translation>Neue E-Mail</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Aktuelles Passwort</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Absenden</translation>
    </message>
    <message>
        <source>Your email has been changed.</source>
        <translation>Ihre E-Mail-Adresse wurde geändert.</translation>
    </message>
</context>
<context>
    <name>ChangePasswordWindow</name>
    <message>
        <source>Change password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Aktuelles Passwort</translation>
    </message>
    <message>
        <source>Enter your current password</source>
        <translation>Aktuelles Passwort eingeben</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Neues Passwort</translation>
    </message>
    <message>
        <source>Use 6 or more characters</source>
        <translation>Mindestens 6 Zeichen</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Neues Passwort bestätigen</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Absenden</translation>
    </message>
    <message>
        <source>Your password has been changed.</source>
        <translation>Ihr Passwort wurde geändert.</translation>
    </message>
</context>
<context>
    <name>CloseTipDialog</name>
    <message>
        <source>Exit Reminder</source>
        <translation>Vor dem Beenden</translation>
    </message>
    <message>
        <source>You want to:</source>
        <translation>Sie möchten:</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>In den Infobereich minimieren</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Nicht mehr anzeigen</translation>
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
        <translation>Gesang</translation>
    </message>
    <message>
        <source>Rate this result:</source>
        <translation>Ergebnis bewerten:</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Ruvid</source>
        <translation>Ruvid</translation>
    </message>
    <message>
        <source>Instrumental</source>
        <translation>Instrumental</translation>
    </message>
    <message>
        <source>Drums</source>
        <translation>Schlagzeug</translation>
    </message>
    <message>
        <source>No Drum</source>
        <translation>Ohne Schlagzeug</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bass</translation>
    </message>
    <message>
        <source>No Bass</source>
        <translation>Ohne Bass</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Klavier</translation>
    </message>
    <message>
        <source>No Piano</source>
        <translation>Ohne Klavier</translation>
    </message>
    <message>
        <source>Guitar</source>
        <translation>Gitarre</translation>
    </message>
    <message>
        <source>No Guitar</source>
        <translation>Ohne Gitarre</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Lead Ruvid</source>
        <translation>Lead-Ruvid</translation>
    </message>
    <message>
        <source>Cleaned</source>
        <translation>Bereinigt</translation>
    </message>
    <message>
        <source>No Echo &amp; Reverb</source>
        <translation>Ohne Echo &amp; Hall</translation>
    </message>
    <message>
        <source>Echo &amp; Reverb</source>
        <translation>Echo &amp; Hall</translation>
    </message>
</context>
<context>
    <name>DealSongPlayerWd</name>
    <message>
        <source>Download settings: </source>
        <translation>Download-Format: </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Download All</source>
        <translation>Alle herunterladen</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>DownloadChangeWd</name>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Mix</source>
        <translation>Mix</translation>
    </message>
    <message>
        <source>Exports a mix based on your current volume levels. Adjust them in the track controls if needed.</source>
        <translation>Exportiert einen Mix mit den aktuellen Lautstärken. Sie können sie an den Spuren anpassen.</translation>
    </message>
    <message>
        <source>Volume Information</source>
        <translation>Lautstärken</translation>
    </message>
    <message>
        <source>Download Stems</source>
        <translation>Stems herunterladen</translation>
    </message>
    <message>
        <source>Vocals</source>
        <translation>Gesang</translation>
    </message>
    <message>
        <source>Drums</source>
        <translation>Schlagzeug</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bass</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Klavier</translation>
    </message>
    <message>
        <source>Guitar</source>
        <translation>Gitarre</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Download Mix</source>
        <translation>Mix herunterladen</translation>
    </message>
</context>
<context>
    <name>DownloadFormatWd</name>
    <message>
        <source>Download Settings</source>
        <translation>Download-Einstellungen</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Abtastrate</translation>
    </message>
    <message>
        <source>Bit Depth</source>
        <translation>Bittiefe</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>DownloadProgressDialog</name>
    <message>
        <source>Installing...Please wait (%1% finished)</source>
        <translation>Installation... Bitte warten (%1 %)</translation>
    </message>
    <message>
        <source>Downloading...Please wait (%1% finished)</source>
        <translation>Download... Bitte warten (%1 %)</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>We Value Your Voice!</source>
        <translation>Ihre Meinung zählt!</translation>
    </message>
    <message>
        <source>How satisfied are you with the separation result?</source>
        <translation>Wie zufrieden sind Sie mit der Trennung?</translation>
    </message>
    <message>
        <source>Satisfied</source>
        <translation>Zufrieden</translation>
    </message>
    <message>
        <source>Neutral</source>
        <translation>Neutral</translation>
    </message>
    <message>
        <source>Dissatisfied</source>
        <translation>Unzufrieden</translation>
    </message>
    <message>
        <source>What can we improve? (select all that apply)</source>
        <translation>Was können wir verbessern? (Mehrfachauswahl)</translation>
    </message>
    <message>
        <source>Any additional suggestions for our service?</source>
        <translation>Haben Sie weitere Vorschläge?</translation>
    </message>
    <message>
        <source>Specify your needs (Optional)</source>
        <translation>Beschreiben Sie Ihre Wünsche (optional)</translation>
    </message>
    <message>
        <source>Leave your email for contact</source>
        <translation>Ihre E-Mail für Rückfragen</translation>
    </message>
    <message>
        <source>Enter your email</source>
        <translation>E-Mail-Adresse eingeben</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Absenden</translation>
    </message>
    <message>
        <source>Better separate result</source>
        <translation>Bessere Trennung</translation>
    </message>
    <message>
        <source>Faster processing speed</source>
        <translation>Schnellere Verarbeitung</translation>
    </message>
    <message>
        <source>Multi-track playback</source>
        <translation>Mehrspurwiedergabe</translation>
    </message>
    <message>
        <source>Mixed track download</source>
        <translation>Download als Mix</translation>
    </message>
    <message>
        <source>Left/right balance</source>
        <translation>Links-rechts-Balance</translation>
    </message>
    <message>
        <source>Drum separation</source>
        <translation>Schlagzeugtrennung</translation>
    </message>
    <message>
        <source>Please enter your email.</source>
        <translation>Bitte geben Sie Ihre E-Mail-Adresse ein.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Bitte geben Sie eine gültige E-Mail-Adresse ein.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Netzwerkfehler. Bitte erneut versuchen.</translation>
    </message>
    <message>
        <source>Thank you! The form was submitted successfully.</source>
        <translation>Vielen Dank! Das Formular wurde gesendet.</translation>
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
        <translation>Passwort vergessen</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help you reset your password.</source>
        <translation>Keine Sorge. Wir senden Ihnen eine E-Mail zum Zurücksetzen.</translation>
    </message>
    <message>
        <source> Please enter your registered Email</source>
        <translation> Registrierte E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>E-Mail senden</translation>
    </message>
    <message>
        <source> Return to Login</source>
        <translation> Zurück zur Anmeldung</translation>
    </message>
    <message>
        <source>Please check your inbox/spam to reset password.</source>
        <translation>Bitte prüfen Sie Posteingang und Spam-Ordner.</translation>
    </message>
</context>
<context>
    <name>GeneralSetting</name>
    <message>
        <source>Download Location</source>
        <translation>Speicherort</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Speicherort wählen</translation>
    </message>
</context>
<context>
    <name>GuidSonaroWd</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Dateien wählen</translation>
    </message>
    <message>
        <source>Drag and drop file here</source>
        <translation>Datei hierher ziehen</translation>
    </message>
    <message>
        <source>Supports MP3, WAV, M4A, FLAC, OGG, AIFF, MP4, MOV</source>
        <translation>Unterstützt MP3, WAV, M4A, FLAC, OGG, AIFF, MP4, MOV</translation>
    </message>
</context>
<context>
    <name>HttpCall</name>
    <message>
        <source>The service is not available.</source>
        <translation>Der Dienst ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>The server redirected to an insecure address.</source>
        <translation>Der Server leitete an eine unsichere Adresse weiter.</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>Zeitüberschreitung der Anfrage.</translation>
    </message>
    <message>
        <source>The server answered with status %1.</source>
        <translation>Der Server antwortete mit Status %1.</translation>
    </message>
    <message>
        <source>The request was cancelled.</source>
        <translation>Die Anfrage wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The transfer was cut short.</source>
        <translation>Die Übertragung brach vorzeitig ab.</translation>
    </message>
    <message>
        <source>The server&apos;s reply is too large.</source>
        <translation>Die Antwort des Servers ist zu groß.</translation>
    </message>
    <message>
        <source>The server&apos;s reply is in an encoding that was not asked for.</source>
        <translation>Die Antwort des Servers ist in einer Kodierung, die nicht angefragt wurde.</translation>
    </message>
</context>
<context>
    <name>InstallerPanel</name>
    <message>
        <source>Downloading Updates</source>
        <translation>Updates werden geladen</translation>
    </message>
    <message>
        <source>Available updates will be downloaded and installed automatically, or you can manually download updates from our website.</source>
        <translation>Updates werden automatisch geladen und installiert. Sie finden sie auch auf unserer Website.</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Hier herunterladen &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installieren</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>Im Hintergrund</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>Lädt</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Passwort merken</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Passwort vergessen?</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Log in to </source>
        <translation>Anmelden bei </translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>%1 &lt;a style=&apos;text-decoration: none; color:%2;&apos; href=&quot;signup&quot;&gt;%3.&lt;/a&gt;</source>
        <translation>%1 &lt;a style=&apos;text-decoration: none; color:%2;&apos; href=&quot;signup&quot;&gt;%3.&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>Noch kein Konto?</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>Registrieren</translation>
    </message>
    <message>
        <source>Logged in successfully</source>
        <translation>Erfolgreich angemeldet</translation>
    </message>
    <message>
        <source>Failed to login.</source>
        <translation>Anmeldung fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Wiederholen</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Wiederholen</translation>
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
        <translation>Ruvid-Entferner</translation>
    </message>
    <message>
        <source>Ruvid + Instrumental</source>
        <translation>Ruvid + Instrumental</translation>
    </message>
    <message>
        <source>Stem Splitter</source>
        <translation>Stem-Splitter</translation>
    </message>
    <message>
        <source>Ruvid + Drum + Bass +Piano +Guitar + Other</source>
        <translation>Ruvid + Schlagzeug + Bass + Klavier + Gitarre + Sonstiges</translation>
    </message>
    <message>
        <source>Lead &amp; Back Ruvid Splitter</source>
        <translation>Lead- &amp; Back-Ruvid trennen</translation>
    </message>
    <message>
        <source>Lead Ruvid + Back Ruvid &amp; Instrumental</source>
        <translation>Lead-Ruvid + Back-Ruvid &amp; Instrumental</translation>
    </message>
    <message>
        <source>Drum</source>
        <translation>Schlagzeug</translation>
    </message>
    <message>
        <source>Drum + No Drum</source>
        <translation>Schlagzeug + Ohne Schlagzeug</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bass</translation>
    </message>
    <message>
        <source>Bass + No Bass</source>
        <translation>Bass + Ohne Bass</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Klavier</translation>
    </message>
    <message>
        <source>Piano + No Piano</source>
        <translation>Klavier + Ohne Klavier</translation>
    </message>
    <message>
        <source>Guitar</source>
        <translation>Gitarre</translation>
    </message>
    <message>
        <source>Guitar + No Guitar</source>
        <translation>Gitarre + Ohne Gitarre</translation>
    </message>
    <message>
        <source>Noise Remover</source>
        <translation>Rauschentferner</translation>
    </message>
    <message>
        <source>Cleaned</source>
        <translation>Bereinigt</translation>
    </message>
    <message>
        <source>Echo &amp; Reverb Remover</source>
        <translation>Echo- &amp; Hall-Entferner</translation>
    </message>
    <message>
        <source>No Echo &amp; Reverb + Echo &amp; Reverb</source>
        <translation>Ohne Echo &amp; Hall + Echo &amp; Hall</translation>
    </message>
</context>
<context>
    <name>ModelSelectWd</name>
    <message>
        <source>Select Model</source>
        <translation>Modell wählen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>This feature requires downloading an AI model (%1).</source>
        <translation>Für diese Funktion muss ein KI-Modell geladen werden (%1).</translation>
    </message>
    <message>
        <source>Recommended free space: %1</source>
        <translation>Empfohlener freier Speicher: %1</translation>
    </message>
    <message>
        <source>Model Download Required</source>
        <translation>Modell-Download nötig</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Saved to: %1</source>
        <translation>Speicherort: %1</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Download fehlgeschlagen</translation>
    </message>
    <message>
        <source>Please check your internet connection and try again.</source>
        <translation>Bitte prüfen Sie Ihre Internetverbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Not enough disk space to download the AI model.

Required: %1
Available: %2

Please free up storage and try again.</source>
        <translation>Nicht genug Speicherplatz für das KI-Modell.

Benötigt: %1
Verfügbar: %2

Bitte geben Sie Speicher frei und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Insufficient Disk Space</source>
        <translation>Zu wenig Speicherplatz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Audio Separation</source>
        <translation>Audiotrennung</translation>
    </message>
    <message>
        <source>Instrument Stems</source>
        <translation>Instrumenten-Stems</translation>
    </message>
    <message>
        <source>Audio Enhancement</source>
        <translation>Audioverbesserung</translation>
    </message>
    <message>
        <source>No model package mapping was found.</source>
        <translation>Kein passendes Modellpaket gefunden.</translation>
    </message>
    <message>
        <source>The download manager is not available.</source>
        <translation>Der Download-Manager ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Failed to prepare the model download directory.</source>
        <translation>Der Modellordner konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Failed to start the model download task.</source>
        <translation>Der Modell-Download konnte nicht starten.</translation>
    </message>
    <message>
        <source>Model download failed.</source>
        <translation>Modell-Download fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The downloaded model directory layout is invalid.</source>
        <translation>Die Ordnerstruktur des Modells ist ungültig.</translation>
    </message>
    <message>
        <source>The model package was downloaded, but the installed files were not found.</source>
        <translation>Das Modellpaket wurde geladen, aber die installierten Dateien fehlen.</translation>
    </message>
    <message>
        <source>The downloaded model is not ready yet. Please try again in a moment.</source>
        <translation>Das Modell ist noch nicht bereit. Bitte versuchen Sie es gleich erneut.</translation>
    </message>
    <message>
        <source>Failed to parse the model list.</source>
        <translation>Die Modellliste ist nicht lesbar.</translation>
    </message>
    <message>
        <source>The selected model package was not found in the model list.</source>
        <translation>Das gewählte Modell fehlt in der Modellliste.</translation>
    </message>
    <message>
        <source>The selected model is still downloading or installing.</source>
        <translation>Das gewählte Modell wird noch geladen oder installiert.</translation>
    </message>
    <message>
        <source>The selected model is not ready yet.</source>
        <translation>Das gewählte Modell ist noch nicht bereit.</translation>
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
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Ruvid Remover</source>
        <translation>Ruvid-Entferner</translation>
    </message>
    <message>
        <source>Stem Splitter</source>
        <translation>Stem-Splitter</translation>
    </message>
    <message>
        <source>Drum Remover</source>
        <translation>Schlagzeug-Entferner</translation>
    </message>
    <message>
        <source>Bass Remover</source>
        <translation>Bass-Entferner</translation>
    </message>
    <message>
        <source>Piano Remover</source>
        <translation>Klavier-Entferner</translation>
    </message>
    <message>
        <source>Guitar Remover</source>
        <translation>Gitarren-Entferner</translation>
    </message>
    <message>
        <source>Lead/Back Ruvid Splitter</source>
        <translation>Lead- &amp; Back-Ruvid trennen</translation>
    </message>
    <message>
        <source>Noise Remover</source>
        <translation>Rauschentferner</translation>
    </message>
    <message>
        <source>Echo &amp; Reverb Remover</source>
        <translation>Echo- &amp; Hall-Entferner</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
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
        <translation>Netzwerkfehler</translation>
    </message>
    <message>
        <source>Please check your network 
connection.</source>
        <translation>Bitte prüfen Sie Ihre
Netzwerkverbindung.</translation>
    </message>
    <message>
        <source> Retry</source>
        <translation> Wiederholen</translation>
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
        <translation>Trenneinstellungen</translation>
    </message>
    <message>
        <source>These settings only apply to Ruvid, Stem, Instruments (Drums/Bass/Guitar/Piano), and Lead/Backing Vocals isolation.</source>
        <translation>Gilt nur für die Trennung von Ruvid, Stems, Instrumenten (Schlagzeug/Bass/Gitarre/Klavier) und Lead-/Backgroundgesang.</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Balanced quality and speed for most tracks.</source>
        <translation>Ausgewogene Qualität und Dauer für die meisten Titel.</translation>
    </message>
    <message>
        <source>Pro</source>
        <translation>Pro</translation>
    </message>
    <message>
        <source>(Beta)</source>
        <translation>(Beta)</translation>
    </message>
    <message>
        <source>May improve results on some tracks. ~2× longer.</source>
        <translation>Kann manche Titel verbessern. Dauert ca. 2× so lange.</translation>
    </message>
    <message>
        <source>Studio</source>
        <translation>Studio</translation>
    </message>
    <message>
        <source>May improve results on challenging tracks. ~4× longer.</source>
        <translation>Kann schwierige Titel verbessern. Dauert ca. 4× so lange.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Upload</source>
        <translation>Hochladen</translation>
    </message>
    <message>
        <source>Queued...</source>
        <translation>Wartet...</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>In Arbeit</translation>
    </message>
    <message>
        <source>Failed. Retry&gt;</source>
        <translation>Fehler. Erneut&gt;</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>No audio task is available.</source>
        <translation>Keine Audioaufgabe vorhanden.</translation>
    </message>
    <message>
        <source>No stem files are available for download.</source>
        <translation>Keine Stems zum Herunterladen vorhanden.</translation>
    </message>
    <message>
        <source>Source file not found.</source>
        <translation>Quelldatei nicht gefunden.</translation>
    </message>
    <message>
        <source>No stem files are available for mix export.</source>
        <translation>Keine Stems für den Mix vorhanden.</translation>
    </message>
    <message>
        <source>All track volumes are set to 0.</source>
        <translation>Alle Spurlautstärken stehen auf 0.</translation>
    </message>
    <message>
        <source>Failed to create the download folder.</source>
        <translation>Der Download-Ordner konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>No free file name is left in the download folder.</source>
        <translation>Im Download-Ordner ist kein Dateiname mehr frei.</translation>
    </message>
    <message>
        <source>The audio decoder is not available.</source>
        <translation>Der Audiodecoder ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Failed to create the audio decoder.</source>
        <translation>Der Audiodecoder konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Unsupported audio format.</source>
        <translation>Audioformat nicht unterstützt.</translation>
    </message>
    <message>
        <source>The audio encoder is not available.</source>
        <translation>Der Audioencoder ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Failed to create the audio encoder.</source>
        <translation>Der Audioencoder konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Failed to create the audio stream.</source>
        <translation>Der Audiostream konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Failed to allocate FFmpeg frame.</source>
        <translation>Kein Speicher für einen FFmpeg-Frame.</translation>
    </message>
    <message>
        <source>Failed to allocate FFmpeg packet.</source>
        <translation>Kein Speicher für ein FFmpeg-Paket.</translation>
    </message>
    <message>
        <source>Failed to initialize the audio converter.</source>
        <translation>Der Audiokonverter konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>No audio stream was found.</source>
        <translation>Kein Audiostream gefunden.</translation>
    </message>
    <message>
        <source>Unsupported export format.</source>
        <translation>Exportformat nicht unterstützt.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made, or another user owns it.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden, oder er gehört einem anderen Benutzer.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full.</source>
        <translation>Der Datenträger, auf dem %1 liegt, ist voll.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The song list %1 is damaged, and it cannot be set aside: %2</source>
        <translation>Die Songliste %1 ist beschädigt und kann nicht beiseitegelegt werden: %2</translation>
    </message>
</context>
<context>
    <name>QueueSongWd</name>
    <message>
        <source>+  Add Files</source>
        <translation>+  Hinzufügen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for </source>
        <translation>Keine Treffer für </translation>
    </message>
    <message>
        <source>Explore additional split settings.</source>
        <translation>Weitere Trenneinstellungen entdecken.</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>Dateien: %1</translation>
    </message>
    <message>
        <source>No songs yet</source>
        <translation>Noch keine Songs</translation>
    </message>
    <message>
        <source>Start by uploading a song to sing.</source>
        <translation>Fügen Sie einen Song zum Mitsingen hinzu.</translation>
    </message>
    <message>
        <source>%1 songs</source>
        <translation>Songs: %1</translation>
    </message>
</context>
<context>
    <name>RuvidMainTitleWd</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
</context>
<context>
    <name>RuvidRemoveMainWindow</name>
    <message>
        <source>Separate Vocals, Instrumentals, and More</source>
        <translation>Gesang, Instrumental und mehr trennen</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Dateien wählen</translation>
    </message>
    <message>
        <source>%1 files added. %2 files skipped (unsupported format or invalid).</source>
        <translation>Hinzugefügt: %1. Übersprungen: %2 (Format nicht unterstützt oder ungültig).</translation>
    </message>
    <message>
        <source>This file has already been processed.You can find it in your task list.</source>
        <translation>Diese Datei wurde bereits verarbeitet. Sie finden sie in Ihrer Aufgabenliste.</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Fenster anzeigen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) could not be stored and were not added to the task list. %1</source>
        <translation>
            <numerusform>Nicht gespeicherte Songs: %n (nicht zur Aufgabenliste hinzugefügt). %1</numerusform>
            <numerusform>Nicht gespeicherte Songs: %n (nicht zur Aufgabenliste hinzugefügt). %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The disk that holds the data folder is full.</source>
        <translation>Der Datenträger mit dem Datenordner ist voll.</translation>
    </message>
    <message>
        <source>The data folder cannot be written to.</source>
        <translation>In den Datenordner kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The song list reported: %1</source>
        <translation>Meldung der Songliste: %1</translation>
    </message>
    <message>
        <source>The task was not deleted, because the song list could not store that. %1</source>
        <translation>Die Aufgabe wurde nicht gelöscht, weil die Songliste das nicht speichern konnte. %1</translation>
    </message>
    <message>
        <source>The song list %1 is damaged, so changes to songs and settings may not be stored. The next start of the program sets it aside and begins a new one.</source>
        <translation>Die Songliste %1 ist beschädigt, daher werden Änderungen an Songs und Einstellungen möglicherweise nicht gespeichert. Beim nächsten Start legt das Programm sie beiseite und beginnt eine neue.</translation>
    </message>
    <message>
        <source>The song list was damaged. It has been set aside as %1, and a new song list has been started. The settings were kept in the same file and have been reset with it: the save folder, remembered accounts and other choices are back to how they were at the first start.</source>
        <translation>Die Songliste war beschädigt. Sie wurde als %1 beiseitegelegt, und eine neue Songliste wurde begonnen. Die Einstellungen lagen in derselben Datei und wurden mit ihr zurückgesetzt: Speicherordner, gemerkte Konten und andere Einstellungen sind wieder wie beim ersten Start.</translation>
    </message>
</context>
<context>
    <name>RuvidSeparationSdkRunner</name>
    <message>
        <source>SDK model path is empty.</source>
        <translation>Der SDK-Modellpfad ist leer.</translation>
    </message>
    <message>
        <source>SDK model path does not exist: %1</source>
        <translation>Der SDK-Modellpfad existiert nicht: %1</translation>
    </message>
    <message>
        <source>SDK model path is incomplete or invalid: %1</source>
        <translation>Der SDK-Modellpfad ist unvollständig oder ungültig: %1</translation>
    </message>
    <message>
        <source>No SDK model mapping for modelType=%1.</source>
        <translation>Kein SDK-Modell für modelType=%1.</translation>
    </message>
    <message>
        <source>Audio id is invalid.</source>
        <translation>Die Audio-ID ist ungültig.</translation>
    </message>
    <message>
        <source>Input audio is empty.</source>
        <translation>Keine Audiodatei angegeben.</translation>
    </message>
    <message>
        <source>Input audio does not exist: %1</source>
        <translation>Die Audiodatei existiert nicht: %1</translation>
    </message>
    <message>
        <source>Audio task not found. id=%1</source>
        <translation>Audioaufgabe nicht gefunden. id=%1</translation>
    </message>
    <message>
        <source>SDK runner is shutting down.</source>
        <translation>Das SDK wird beendet.</translation>
    </message>
    <message>
        <source>This audio is already running.</source>
        <translation>Diese Datei wird bereits verarbeitet.</translation>
    </message>
    <message>
        <source>SDK client is not available.</source>
        <translation>Der SDK-Client ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Start failed. code=%1, message=%2</source>
        <translation>Start fehlgeschlagen. Code=%1, Meldung=%2</translation>
    </message>
    <message>
        <source>No running session for audio id=%1</source>
        <translation>Keine laufende Sitzung für Audio id=%1</translation>
    </message>
    <message>
        <source>SDK client is not available for session %1.</source>
        <translation>Der SDK-Client ist für Sitzung %1 nicht verfügbar.</translation>
    </message>
    <message>
        <source>Stop failed. code=%1, message=%2</source>
        <translation>Stopp fehlgeschlagen. Code=%1, Meldung=%2</translation>
    </message>
</context>
<context>
    <name>RuvidTitleWd</name>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>SettingAccountPage</name>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>000000</source>
        <translation>000000</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Speicherort wählen</translation>
    </message>
</context>
<context>
    <name>SettingDialog</name>
    <message>
        <source>Setting</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Mitteilungen</translation>
    </message>
</context>
<context>
    <name>SignupWindow</name>
    <message>
        <source>Sign Up</source>
        <translation>Registrieren</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Sign up for Free</source>
        <translation>Kostenlos registrieren</translation>
    </message>
    <message>
        <source>%1 &lt;a style=&apos;text-decoration: none; color:%2;&apos; href=&quot;signup&quot;&gt;%3.&lt;/a&gt;</source>
        <translation>%1 &lt;a style=&apos;text-decoration: none; color:%2;&apos; href=&quot;signup&quot;&gt;%3.&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Already have an account?</source>
        <translation>Schon ein Konto?</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Sign up successfully.</source>
        <translation>Erfolgreich registriert.</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>Toast</name>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
</context>
<context>
    <name>UcWindow</name>
    <message>
        <source>Account Center</source>
        <translation>Mein Konto</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Abmelden</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Sie nutzen die neueste Version %1</translation>
    </message>
</context>
<context>
    <name>Upgrade10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Update verfügbar</translation>
    </message>
    <message>
        <source>A new version %1 is available. Would you like to update now?</source>
        <translation>Die neue Version %1 ist verfügbar. Jetzt aktualisieren?</translation>
    </message>
</context>
<context>
    <name>UpgradeChecking</name>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Suche nach Updates...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>UpgradeFailed10Dlg</name>
    <message>
        <source>Update check failed</source>
        <translation>Update-Suche fehlgeschlagen</translation>
    </message>
    <message>
        <source>Please try again, or you can manually download updates from our website.</source>
        <translation>Versuchen Sie es erneut oder laden Sie das Update von unserer Website.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Hier herunterladen &gt;</translation>
    </message>
</context>
<context>
    <name>UpgradeForce10Dlg</name>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>Damit wird %1 beendet und das Update abgebrochen.
Wirklich beenden?</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEIN</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Update erforderlich</translation>
    </message>
</context>
<context>
    <name>UpgradeLatestVersion</name>
    <message>
        <source>Update Completed</source>
        <translation>Update abgeschlossen</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Alles aktuell!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Sie nutzen die neueste Version %1</translation>
    </message>
</context>
<context>
    <name>UpgradeProgress10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Update</translation>
    </message>
</context>
<context>
    <name>UpgradePrompt</name>
    <message>
        <source>You are using an outdated version. Please update now to continue. It only takes a few moments.</source>
        <translation>Ihre Version ist veraltet. Bitte aktualisieren Sie jetzt, um fortzufahren. Es dauert nur einen Moment.</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
</context>
<context>
    <name>checkupdatedlg</name>
    <message>
        <source>check update</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Checking for Updates ...</source>
        <translation>Suche nach Updates...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Alles aktuell!</translation>
    </message>
</context>
<context>
    <name>notification_stttingClass</name>
    <message>
        <source>When close the panel</source>
        <translation>Beim Schließen des Fensters</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Mitteilungen</translation>
    </message>
    <message>
        <source>Show notification when download is finished</source>
        <translation>Nach dem Download benachrichtigen</translation>
    </message>
    <message>
        <source>Minimize to system tray when application is closed</source>
        <translation>Beim Schließen in den Infobereich minimieren</translation>
    </message>
</context>
</TS>
