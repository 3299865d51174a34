<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Updated:</source>
        <translation>Uppdaterad:</translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>Sök uppdateringar &gt;</translation>
    </message>
    <message>
        <source>%1 official website: </source>
        <translation>Webbplats för %1: </translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>Läs mer</translation>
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
        <translation>Läser in fil...</translation>
    </message>
    <message>
        <source>Adding File:</source>
        <translation>Lägger till fil:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>AudioExporterFacade</name>
    <message>
        <source>Saved to %1</source>
        <translation>Sparat i %1</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Laddar ner</translation>
    </message>
</context>
<context>
    <name>ChangeDefaultPasswordWindow</name>
    <message>
        <source>You are currently logged in with the default password.</source>
        <translation>Du är inloggad med standardlösenordet.</translation>
    </message>
    <message>
        <source>Please change it to keep your account safe.</source>
        <translation>Byt det för att skydda ditt konto.</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nytt lösenord</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters</source>
        <translation>Lösenord med 6–18 tecken</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Bekräfta nytt lösenord</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Skicka</translation>
    </message>
    <message>
        <source>Please log in first.</source>
        <translation>Logga in först.</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>Ändringen har sparats.</translation>
    </message>
</context>
<context>
    <name>ChangeEmailWindow</name>
    <message>
        <source>Change email address</source>
        <translation>Byt e-postadress</translation>
    </message>
    <message>
        <source>You can only change your email address once a 
month. Password is required for verification.</source>
        <translation>Du kan bara byta e-postadress en gång i
månaden. Bekräfta med ditt lösenord.</translation>
    </message>
    <message>
        <source>Current email</source>
        <translation>Nuvarande e-post</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-post</translation>
    </message>
    <message>
        <source>New email</source>
        <translation>Ny e-post</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Nuvarande lösenord</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Skicka</translation>
    </message>
    <message>
        <source>Your email has been changed.</source>
        <translation>Din e-postadress har ändrats.</translation>
    </message>
</context>
<context>
    <name>ChangePasswordWindow</name>
    <message>
        <source>Change password</source>
        <translation>Byt lösenord</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Nuvarande lösenord</translation>
    </message>
    <message>
        <source>Enter your current password</source>
        <translation>Ange ditt nuvarande lösenord</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nytt lösenord</translation>
    </message>
    <message>
        <source>Use 6 or more characters</source>
        <translation>Använd minst 6 tecken</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Bekräfta nytt lösenord</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Skicka</translation>
    </message>
    <message>
        <source>Your password has been changed.</source>
        <translation>Ditt lösenord har ändrats.</translation>
    </message>
</context>
<context>
    <name>CloseTipDialog</name>
    <message>
        <source>Exit Reminder</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>You want to:</source>
        <translation>Vad vill du göra?</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>Minimera till systemfältet</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Avsluta programmet</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Visa inte igen</translation>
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
        <translation>Sång</translation>
    </message>
    <message>
        <source>Rate this result:</source>
        <translation>Betygsätt resultatet:</translation>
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
        <translation>Trummor</translation>
    </message>
    <message>
        <source>No Drum</source>
        <translation>Utan trummor</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>No Bass</source>
        <translation>Utan bas</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Piano</translation>
    </message>
    <message>
        <source>No Piano</source>
        <translation>Utan piano</translation>
    </message>
    <message>
        <source>Guitar</source>
        <translation>Gitarr</translation>
    </message>
    <message>
        <source>No Guitar</source>
        <translation>Utan gitarr</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Övrigt</translation>
    </message>
    <message>
        <source>Lead Ruvid</source>
        <translation>Lead-Ruvid</translation>
    </message>
    <message>
        <source>Cleaned</source>
        <translation>Rensat</translation>
    </message>
    <message>
        <source>No Echo &amp; Reverb</source>
        <translation>Utan eko &amp; reverb</translation>
    </message>
    <message>
        <source>Echo &amp; Reverb</source>
        <translation>Eko &amp; reverb</translation>
    </message>
</context>
<context>
    <name>DealSongPlayerWd</name>
    <message>
        <source>Download settings: </source>
        <translation>Nedladdningsval: </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Ladda ner</translation>
    </message>
    <message>
        <source>Download All</source>
        <translation>Ladda ner alla</translation>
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
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
</context>
<context>
    <name>DownloadChangeWd</name>
    <message>
        <source>Download</source>
        <translation>Ladda ner</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>Mix</source>
        <translation>Mix</translation>
    </message>
    <message>
        <source>Exports a mix based on your current volume levels. Adjust them in the track controls if needed.</source>
        <translation>Exporterar en mix med nuvarande volymer. Justera dem på spåren vid behov.</translation>
    </message>
    <message>
        <source>Volume Information</source>
        <translation>Volymnivåer</translation>
    </message>
    <message>
        <source>Download Stems</source>
        <translation>Ladda ner stems</translation>
    </message>
    <message>
        <source>Vocals</source>
        <translation>Sång</translation>
    </message>
    <message>
        <source>Drums</source>
        <translation>Trummor</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Piano</translation>
    </message>
    <message>
        <source>Guitar</source>
        <translation>Gitarr</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Övrigt</translation>
    </message>
    <message>
        <source>Download Mix</source>
        <translation>Ladda ner mix</translation>
    </message>
</context>
<context>
    <name>DownloadFormatWd</name>
    <message>
        <source>Download Settings</source>
        <translation>Nedladdningsval</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Samplingsfrekvens</translation>
    </message>
    <message>
        <source>Bit Depth</source>
        <translation>Bitdjup</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
</context>
<context>
    <name>DownloadProgressDialog</name>
    <message>
        <source>Installing...Please wait (%1% finished)</source>
        <translation>Installerar... Vänta (%1 %)</translation>
    </message>
    <message>
        <source>Downloading...Please wait (%1% finished)</source>
        <translation>Laddar ner... Vänta (%1 %)</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Dölj</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>We Value Your Voice!</source>
        <translation>Din åsikt är viktig!</translation>
    </message>
    <message>
        <source>How satisfied are you with the separation result?</source>
        <translation>Hur nöjd är du med separeringen?</translation>
    </message>
    <message>
        <source>Satisfied</source>
        <translation>Nöjd</translation>
    </message>
    <message>
        <source>Neutral</source>
        <translation>Neutral</translation>
    </message>
    <message>
        <source>Dissatisfied</source>
        <translation>Missnöjd</translation>
    </message>
    <message>
        <source>What can we improve? (select all that apply)</source>
        <translation>Vad kan vi förbättra? (välj en eller flera)</translation>
    </message>
    <message>
        <source>Any additional suggestions for our service?</source>
        <translation>Har du fler förslag?</translation>
    </message>
    <message>
        <source>Specify your needs (Optional)</source>
        <translation>Beskriv dina behov (valfritt)</translation>
    </message>
    <message>
        <source>Leave your email for contact</source>
        <translation>Din e-post för kontakt</translation>
    </message>
    <message>
        <source>Enter your email</source>
        <translation>Ange din e-postadress</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Skicka</translation>
    </message>
    <message>
        <source>Better separate result</source>
        <translation>Bättre separering</translation>
    </message>
    <message>
        <source>Faster processing speed</source>
        <translation>Snabbare bearbetning</translation>
    </message>
    <message>
        <source>Multi-track playback</source>
        <translation>Flerspårsuppspelning</translation>
    </message>
    <message>
        <source>Mixed track download</source>
        <translation>Nedladdning av mix</translation>
    </message>
    <message>
        <source>Left/right balance</source>
        <translation>Balans vänster/höger</translation>
    </message>
    <message>
        <source>Drum separation</source>
        <translation>Trumseparering</translation>
    </message>
    <message>
        <source>Please enter your email.</source>
        <translation>Ange din e-postadress.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Ange en giltig e-postadress.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Nätverksfel. Försök igen.</translation>
    </message>
    <message>
        <source>Thank you! The form was submitted successfully.</source>
        <translation>Tack! Formuläret har skickats.</translation>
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
        <translation>Glömt lösenord</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help you reset your password.</source>
        <translation>Ingen fara. Vi skickar ett mejl så att du kan återställa det.</translation>
    </message>
    <message>
        <source> Please enter your registered Email</source>
        <translation> Registrerad e-postadress</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Skicka mejl</translation>
    </message>
    <message>
        <source> Return to Login</source>
        <translation> Tillbaka till inloggning</translation>
    </message>
    <message>
        <source>Please check your inbox/spam to reset password.</source>
        <translation>Titta i inkorgen eller skräpposten.</translation>
    </message>
</context>
<context>
    <name>GeneralSetting</name>
    <message>
        <source>Download Location</source>
        <translation>Nedladdningsmapp</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändra</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Välj var filer sparas</translation>
    </message>
</context>
<context>
    <name>GuidSonaroWd</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Lägg till filer</translation>
    </message>
    <message>
        <source>Drag and drop file here</source>
        <translation>Dra och släpp en fil här</translation>
    </message>
    <message>
        <source>Supports MP3, WAV, M4A, FLAC, OGG, AIFF, MP4, MOV</source>
        <translation>Stöder MP3, WAV, M4A, FLAC, OGG, AIFF, MP4, MOV</translation>
    </message>
</context>
<context>
    <name>HttpCall</name>
    <message>
        <source>The service is not available.</source>
        <translation>Tjänsten är inte tillgänglig.</translation>
    </message>
    <message>
        <source>The server redirected to an insecure address.</source>
        <translation>Servern omdirigerade till en osäker adress.</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>Begäran tog för lång tid.</translation>
    </message>
    <message>
        <source>The server answered with status %1.</source>
        <translation>Servern svarade med status %1.</translation>
    </message>
    <message>
        <source>The request was cancelled.</source>
        <translation>Begäran avbröts.</translation>
    </message>
    <message>
        <source>The transfer was cut short.</source>
        <translation>Överföringen avbröts i förtid.</translation>
    </message>
    <message>
        <source>The server&apos;s reply is too large.</source>
        <translation>Serverns svar är för stort.</translation>
    </message>
    <message>
        <source>The server&apos;s reply is in an encoding that was not asked for.</source>
        <translation>Serverns svar har en kodning som inte begärdes.</translation>
    </message>
</context>
<context>
    <name>InstallerPanel</name>
    <message>
        <source>Downloading Updates</source>
        <translation>Hämtar uppdateringar</translation>
    </message>
    <message>
        <source>Available updates will be downloaded and installed automatically, or you can manually download updates from our website.</source>
        <translation>Uppdateringar hämtas och installeras automatiskt. Du kan också hämta dem från vår webbplats.</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Ladda ner här &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Misslyckades</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installera</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>Kör i bakgrunden</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>Läser in</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Spara lösenord</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Glömt lösenordet?</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>Log in to </source>
        <translation>Logga in på </translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-post</translation>
    </message>
    <message>
        <source>%1 &lt;a style=&apos;text-decoration: none; color:%2;&apos; href=&quot;signup&quot;&gt;%3.&lt;/a&gt;</source>
        <translation>%1 &lt;a style=&apos;text-decoration: none; color:%2;&apos; href=&quot;signup&quot;&gt;%3.&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>Har du inget konto?</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>Skapa konto</translation>
    </message>
    <message>
        <source>Logged in successfully</source>
        <translation>Du är inloggad</translation>
    </message>
    <message>
        <source>Failed to login.</source>
        <translation>Inloggningen misslyckades.</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Försök igen</translation>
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
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Försök igen</translation>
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
        <translation>Ta bort Ruvid</translation>
    </message>
    <message>
        <source>Ruvid + Instrumental</source>
        <translation>Ruvid + Instrumental</translation>
    </message>
    <message>
        <source>Stem Splitter</source>
        <translation>Dela upp i stems</translation>
    </message>
    <message>
        <source>Ruvid + Drum + Bass +Piano +Guitar + Other</source>
        <translation>Ruvid + Trummor + Bas + Piano + Gitarr + Övrigt</translation>
    </message>
    <message>
        <source>Lead &amp; Back Ruvid Splitter</source>
        <translation>Dela lead- &amp; kör-Ruvid</translation>
    </message>
    <message>
        <source>Lead Ruvid + Back Ruvid &amp; Instrumental</source>
        <translation>Lead-Ruvid + Kör-Ruvid &amp; instrumental</translation>
    </message>
    <message>
        <source>Drum</source>
        <translation>Trummor</translation>
    </message>
    <message>
        <source>Drum + No Drum</source>
        <translation>Trummor + Utan trummor</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Bass + No Bass</source>
        <translation>Bas + Utan bas</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Piano</translation>
    </message>
    <message>
        <source>Piano + No Piano</source>
        <translation>Piano + Utan piano</translation>
    </message>
    <message>
        <source>Guitar</source>
        <translation>Gitarr</translation>
    </message>
    <message>
        <source>Guitar + No Guitar</source>
        <translation>Gitarr + Utan gitarr</translation>
    </message>
    <message>
        <source>Noise Remover</source>
        <translation>Ta bort brus</translation>
    </message>
    <message>
        <source>Cleaned</source>
        <translation>Rensat</translation>
    </message>
    <message>
        <source>Echo &amp; Reverb Remover</source>
        <translation>Ta bort eko &amp; reverb</translation>
    </message>
    <message>
        <source>No Echo &amp; Reverb + Echo &amp; Reverb</source>
        <translation>Utan eko &amp; reverb + Eko &amp; reverb</translation>
    </message>
</context>
<context>
    <name>ModelSelectWd</name>
    <message>
        <source>Select Model</source>
        <translation>Välj modell</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starta</translation>
    </message>
    <message>
        <source>This feature requires downloading an AI model (%1).</source>
        <translation>Funktionen kräver att en AI-modell laddas ner (%1).</translation>
    </message>
    <message>
        <source>Recommended free space: %1</source>
        <translation>Rekommenderat ledigt utrymme: %1</translation>
    </message>
    <message>
        <source>Model Download Required</source>
        <translation>Modellen måste laddas ner</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Ladda ner</translation>
    </message>
    <message>
        <source>Saved to: %1</source>
        <translation>Sparas i: %1</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Nedladdningen misslyckades</translation>
    </message>
    <message>
        <source>Please check your internet connection and try again.</source>
        <translation>Kontrollera internetanslutningen och försök igen.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Not enough disk space to download the AI model.

Required: %1
Available: %2

Please free up storage and try again.</source>
        <translation>Det finns inte plats för AI-modellen.

Krävs: %1
Tillgängligt: %2

Frigör utrymme och försök igen.</translation>
    </message>
    <message>
        <source>Insufficient Disk Space</source>
        <translation>För lite diskutrymme</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Audio Separation</source>
        <translation>Ljudseparering</translation>
    </message>
    <message>
        <source>Instrument Stems</source>
        <translation>Instrumentstems</translation>
    </message>
    <message>
        <source>Audio Enhancement</source>
        <translation>Ljudförbättring</translation>
    </message>
    <message>
        <source>No model package mapping was found.</source>
        <translation>Inget matchande modellpaket hittades.</translation>
    </message>
    <message>
        <source>The download manager is not available.</source>
        <translation>Nedladdningshanteraren är inte tillgänglig.</translation>
    </message>
    <message>
        <source>Failed to prepare the model download directory.</source>
        <translation>Det gick inte att förbereda modellmappen.</translation>
    </message>
    <message>
        <source>Failed to start the model download task.</source>
        <translation>Det gick inte att börja ladda ner modellen.</translation>
    </message>
    <message>
        <source>Model download failed.</source>
        <translation>Modellen kunde inte laddas ner.</translation>
    </message>
    <message>
        <source>The downloaded model directory layout is invalid.</source>
        <translation>Modellens mappstruktur är ogiltig.</translation>
    </message>
    <message>
        <source>The model package was downloaded, but the installed files were not found.</source>
        <translation>Modellpaketet laddades ner, men de installerade filerna saknas.</translation>
    </message>
    <message>
        <source>The downloaded model is not ready yet. Please try again in a moment.</source>
        <translation>Modellen är inte klar än. Försök igen om en stund.</translation>
    </message>
    <message>
        <source>Failed to parse the model list.</source>
        <translation>Det gick inte att läsa modellistan.</translation>
    </message>
    <message>
        <source>The selected model package was not found in the model list.</source>
        <translation>Den valda modellen finns inte i listan.</translation>
    </message>
    <message>
        <source>The selected model is still downloading or installing.</source>
        <translation>Den valda modellen laddas fortfarande ner eller installeras.</translation>
    </message>
    <message>
        <source>The selected model is not ready yet.</source>
        <translation>Den valda modellen är inte klar än.</translation>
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
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Ruvid Remover</source>
        <translation>Ta bort Ruvid</translation>
    </message>
    <message>
        <source>Stem Splitter</source>
        <translation>Dela upp i stems</translation>
    </message>
    <message>
        <source>Drum Remover</source>
        <translation>Ta bort trummor</translation>
    </message>
    <message>
        <source>Bass Remover</source>
        <translation>Ta bort bas</translation>
    </message>
    <message>
        <source>Piano Remover</source>
        <translation>Ta bort piano</translation>
    </message>
    <message>
        <source>Guitar Remover</source>
        <translation>Ta bort gitarr</translation>
    </message>
    <message>
        <source>Lead/Back Ruvid Splitter</source>
        <translation>Dela lead- &amp; kör-Ruvid</translation>
    </message>
    <message>
        <source>Noise Remover</source>
        <translation>Ta bort brus</translation>
    </message>
    <message>
        <source>Echo &amp; Reverb Remover</source>
        <translation>Ta bort eko &amp; reverb</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Längd</translation>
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
        <translation>Nätverksfel</translation>
    </message>
    <message>
        <source>Please check your network 
connection.</source>
        <translation>Kontrollera din
nätverksanslutning.</translation>
    </message>
    <message>
        <source> Retry</source>
        <translation> Försök igen</translation>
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
        <translation>Separeringsval</translation>
    </message>
    <message>
        <source>These settings only apply to Ruvid, Stem, Instruments (Drums/Bass/Guitar/Piano), and Lead/Backing Vocals isolation.</source>
        <translation>Gäller bara separering av Ruvid, stems, instrument (trummor/bas/gitarr/piano) och leadsång/kör.</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Balanced quality and speed for most tracks.</source>
        <translation>Balans mellan kvalitet och fart för de flesta låtar.</translation>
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
        <translation>Kan förbättra vissa låtar. Tar ~2× så lång tid.</translation>
    </message>
    <message>
        <source>Studio</source>
        <translation>Studio</translation>
    </message>
    <message>
        <source>May improve results on challenging tracks. ~4× longer.</source>
        <translation>Kan förbättra svåra låtar. Tar ~4× så lång tid.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Upload</source>
        <translation>Ladda upp</translation>
    </message>
    <message>
        <source>Queued...</source>
        <translation>I kö...</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Bearbetar</translation>
    </message>
    <message>
        <source>Failed. Retry&gt;</source>
        <translation>Fel. Försök igen&gt;</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>No audio task is available.</source>
        <translation>Det finns ingen ljuduppgift.</translation>
    </message>
    <message>
        <source>No stem files are available for download.</source>
        <translation>Det finns inga stems att ladda ner.</translation>
    </message>
    <message>
        <source>Source file not found.</source>
        <translation>Källfilen hittades inte.</translation>
    </message>
    <message>
        <source>No stem files are available for mix export.</source>
        <translation>Det finns inga stems att mixa.</translation>
    </message>
    <message>
        <source>All track volumes are set to 0.</source>
        <translation>Volymen är 0 på alla spår.</translation>
    </message>
    <message>
        <source>Failed to create the download folder.</source>
        <translation>Det gick inte att skapa nedladdningsmappen.</translation>
    </message>
    <message>
        <source>No free file name is left in the download folder.</source>
        <translation>Inget ledigt filnamn finns kvar i mappen.</translation>
    </message>
    <message>
        <source>The audio decoder is not available.</source>
        <translation>Ljudavkodaren är inte tillgänglig.</translation>
    </message>
    <message>
        <source>Failed to create the audio decoder.</source>
        <translation>Det gick inte att skapa ljudavkodaren.</translation>
    </message>
    <message>
        <source>Unsupported audio format.</source>
        <translation>Ljudformatet stöds inte.</translation>
    </message>
    <message>
        <source>The audio encoder is not available.</source>
        <translation>Ljudkodaren är inte tillgänglig.</translation>
    </message>
    <message>
        <source>Failed to create the audio encoder.</source>
        <translation>Det gick inte att skapa ljudkodaren.</translation>
    </message>
    <message>
        <source>Failed to create the audio stream.</source>
        <translation>Det gick inte att skapa ljudströmmen.</translation>
    </message>
    <message>
        <source>Failed to allocate FFmpeg frame.</source>
        <translation>Det gick inte att allokera en FFmpeg-ram.</translation>
    </message>
    <message>
        <source>Failed to allocate FFmpeg packet.</source>
        <translation>Det gick inte att allokera ett FFmpeg-paket.</translation>
    </message>
    <message>
        <source>Failed to initialize the audio converter.</source>
        <translation>Det gick inte att starta ljudomvandlaren.</translation>
    </message>
    <message>
        <source>No audio stream was found.</source>
        <translation>Ingen ljudström hittades.</translation>
    </message>
    <message>
        <source>Unsupported export format.</source>
        <translation>Exportformatet stöds inte.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made, or another user owns it.</source>
        <translation>Mappen %1 kan inte skapas, eller så ägs den av en annan användare.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full.</source>
        <translation>Disken med %1 är full.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>Det går inte att skriva till %1: %2</translation>
    </message>
    <message>
        <source>The song list %1 is damaged, and it cannot be set aside: %2</source>
        <translation>Låtlistan %1 är skadad och kan inte läggas undan: %2</translation>
    </message>
</context>
<context>
    <name>QueueSongWd</name>
    <message>
        <source>+  Add Files</source>
        <translation>+  Lägg till filer</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Sök</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for </source>
        <translation>Inga träffar för </translation>
    </message>
    <message>
        <source>Explore additional split settings.</source>
        <translation>Utforska fler separeringsval.</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>Filer: %1</translation>
    </message>
    <message>
        <source>No songs yet</source>
        <translation>Inga låtar än</translation>
    </message>
    <message>
        <source>Start by uploading a song to sing.</source>
        <translation>Börja med att lägga till en låt att sjunga.</translation>
    </message>
    <message>
        <source>%1 songs</source>
        <translation>Låtar: %1</translation>
    </message>
</context>
<context>
    <name>RuvidMainTitleWd</name>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Kontakta oss</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sök uppdateringar</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Om %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
</context>
<context>
    <name>RuvidRemoveMainWindow</name>
    <message>
        <source>Separate Vocals, Instrumentals, and More</source>
        <translation>Separera sång, instrument och mer</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Välj filer</translation>
    </message>
    <message>
        <source>%1 files added. %2 files skipped (unsupported format or invalid).</source>
        <translation>Tillagda filer: %1. Överhoppade: %2 (formatet stöds inte eller är ogiltigt).</translation>
    </message>
    <message>
        <source>This file has already been processed.You can find it in your task list.</source>
        <translation>Filen har redan bearbetats. Du hittar den i din uppgiftslista.</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Visa fönster</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avsluta</translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) could not be stored and were not added to the task list. %1</source>
        <translation>
            <numerusform>Låtar som inte kunde sparas: %n (lades inte till i uppgiftslistan). %1</numerusform>
            <numerusform>Låtar som inte kunde sparas: %n (lades inte till i uppgiftslistan). %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The disk that holds the data folder is full.</source>
        <translation>Disken med datamappen är full.</translation>
    </message>
    <message>
        <source>The data folder cannot be written to.</source>
        <translation>Det går inte att skriva till datamappen.</translation>
    </message>
    <message>
        <source>The song list reported: %1</source>
        <translation>Låtlistan rapporterade: %1</translation>
    </message>
    <message>
        <source>The task was not deleted, because the song list could not store that. %1</source>
        <translation>Uppgiften togs inte bort, eftersom låtlistan inte kunde spara det. %1</translation>
    </message>
    <message>
        <source>The song list %1 is damaged, so changes to songs and settings may not be stored. The next start of the program sets it aside and begins a new one.</source>
        <translation>Låtlistan %1 är skadad, så ändringar av låtar och inställningar kanske inte sparas. Nästa gång programmet startar lägger det undan den och påbörjar en ny.</translation>
    </message>
    <message>
        <source>The song list was damaged. It has been set aside as %1, and a new song list has been started. The settings were kept in the same file and have been reset with it: the save folder, remembered accounts and other choices are back to how they were at the first start.</source>
        <translation>Låtlistan var skadad. Den har lagts undan som %1, och en ny låtlista har påbörjats. Inställningarna fanns i samma fil och har återställts med den: sparmappen, sparade konton och andra val är som vid första starten.</translation>
    </message>
</context>
<context>
    <name>RuvidSeparationSdkRunner</name>
    <message>
        <source>SDK model path is empty.</source>
        <translation>SDK-modellens sökväg är tom.</translation>
    </message>
    <message>
        <source>SDK model path does not exist: %1</source>
        <translation>SDK-modellens sökväg finns inte: %1</translation>
    </message>
    <message>
        <source>SDK model path is incomplete or invalid: %1</source>
        <translation>SDK-modellens sökväg är ofullständig eller ogiltig: %1</translation>
    </message>
    <message>
        <source>No SDK model mapping for modelType=%1.</source>
        <translation>Ingen SDK-modell för modelType=%1.</translation>
    </message>
    <message>
        <source>Audio id is invalid.</source>
        <translation>Ljud-id:t är ogiltigt.</translation>
    </message>
    <message>
        <source>Input audio is empty.</source>
        <translation>Ingen ljudfil har angetts.</translation>
    </message>
    <message>
        <source>Input audio does not exist: %1</source>
        <translation>Ljudfilen finns inte: %1</translation>
    </message>
    <message>
        <source>Audio task not found. id=%1</source>
        <translation>Ljuduppgiften hittades inte. id=%1</translation>
    </message>
    <message>
        <source>SDK runner is shutting down.</source>
        <translation>SDK håller på att avslutas.</translation>
    </message>
    <message>
        <source>This audio is already running.</source>
        <translation>Ljudet bearbetas redan.</translation>
    </message>
    <message>
        <source>SDK client is not available.</source>
        <translation>SDK-klienten är inte tillgänglig.</translation>
    </message>
    <message>
        <source>Start failed. code=%1, message=%2</source>
        <translation>Starten misslyckades. kod=%1, meddelande=%2</translation>
    </message>
    <message>
        <source>No running session for audio id=%1</source>
        <translation>Ingen aktiv session för ljud id=%1</translation>
    </message>
    <message>
        <source>SDK client is not available for session %1.</source>
        <translation>SDK-klienten är inte tillgänglig för session %1.</translation>
    </message>
    <message>
        <source>Stop failed. code=%1, message=%2</source>
        <translation>Stoppet misslyckades. kod=%1, meddelande=%2</translation>
    </message>
</context>
<context>
    <name>RuvidTitleWd</name>
    <message>
        <source>Login</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Meny</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimera</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximera</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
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
        <translation>E-post</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>000000</source>
        <translation>000000</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Välj var filer sparas</translation>
    </message>
</context>
<context>
    <name>SettingDialog</name>
    <message>
        <source>Setting</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Aviseringar</translation>
    </message>
</context>
<context>
    <name>SignupWindow</name>
    <message>
        <source>Sign Up</source>
        <translation>Skapa konto</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-post</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Användarnamn</translation>
    </message>
    <message>
        <source>Sign up for Free</source>
        <translation>Skapa konto gratis</translation>
    </message>
    <message>
        <source>%1 &lt;a style=&apos;text-decoration: none; color:%2;&apos; href=&quot;signup&quot;&gt;%3.&lt;/a&gt;</source>
        <translation>%1 &lt;a style=&apos;text-decoration: none; color:%2;&apos; href=&quot;signup&quot;&gt;%3.&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Already have an account?</source>
        <translation>Har du redan ett konto?</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>Sign up successfully.</source>
        <translation>Kontot har skapats.</translation>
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
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
</context>
<context>
    <name>Toast</name>
    <message>
        <source>Message</source>
        <translation>Meddelande</translation>
    </message>
</context>
<context>
    <name>UcWindow</name>
    <message>
        <source>Account Center</source>
        <translation>Mitt konto</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Byt lösenord</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Logga ut</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Du har den senaste versionen %1</translation>
    </message>
</context>
<context>
    <name>Upgrade10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Uppdatering tillgänglig</translation>
    </message>
    <message>
        <source>A new version %1 is available. Would you like to update now?</source>
        <translation>Version %1 är tillgänglig. Vill du uppdatera nu?</translation>
    </message>
</context>
<context>
    <name>UpgradeChecking</name>
    <message>
        <source>Check for Updates</source>
        <translation>Sök uppdateringar</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Söker efter uppdateringar...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>UpgradeFailed10Dlg</name>
    <message>
        <source>Update check failed</source>
        <translation>Sökningen misslyckades</translation>
    </message>
    <message>
        <source>Please try again, or you can manually download updates from our website.</source>
        <translation>Försök igen eller hämta uppdateringen från vår webbplats.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Ladda ner här &gt;</translation>
    </message>
</context>
<context>
    <name>UpgradeForce10Dlg</name>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>%1 stängs och uppdateringen avbryts.
Vill du verkligen avsluta?</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEJ</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Uppdatering</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Uppdatering krävs</translation>
    </message>
</context>
<context>
    <name>UpgradeLatestVersion</name>
    <message>
        <source>Update Completed</source>
        <translation>Uppdateringen är klar</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Allt är uppdaterat!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Du har den senaste versionen %1</translation>
    </message>
</context>
<context>
    <name>UpgradeProgress10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Uppdatera</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Uppdatering</translation>
    </message>
</context>
<context>
    <name>UpgradePrompt</name>
    <message>
        <source>You are using an outdated version. Please update now to continue. It only takes a few moments.</source>
        <translation>Din version är gammal. Uppdatera nu för att fortsätta. Det tar bara en liten stund.</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Inte nu</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Uppdatera</translation>
    </message>
</context>
<context>
    <name>checkupdatedlg</name>
    <message>
        <source>check update</source>
        <translation>Sök uppdateringar</translation>
    </message>
    <message>
        <source>Checking for Updates ...</source>
        <translation>Söker efter uppdateringar...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Allt är uppdaterat!</translation>
    </message>
</context>
<context>
    <name>notification_stttingClass</name>
    <message>
        <source>When close the panel</source>
        <translation>När fönstret stängs</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Aviseringar</translation>
    </message>
    <message>
        <source>Show notification when download is finished</source>
        <translation>Avisera när nedladdningen är klar</translation>
    </message>
    <message>
        <source>Minimize to system tray when application is closed</source>
        <translation>Minimera till systemfältet när programmet stängs</translation>
    </message>
</context>
</TS>
