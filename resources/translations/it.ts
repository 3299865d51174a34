<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version:</source>
        <translation>Versione:</translation>
    </message>
    <message>
        <source>Updated:</source>
        <translation>Aggiornato:</translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>Cerca aggiornamenti &gt;</translation>
    </message>
    <message>
        <source>%1 official website: </source>
        <translation>Sito ufficiale di %1: </translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>Scopri di più</translation>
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
        <translation>Caricamento del file...</translation>
    </message>
    <message>
        <source>Adding File:</source>
        <translation>Aggiunta file:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>AudioExporterFacade</name>
    <message>
        <source>Saved to %1</source>
        <translation>Salvato in %1</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Download in corso</translation>
    </message>
</context>
<context>
    <name>ChangeDefaultPasswordWindow</name>
    <message>
        <source>You are currently logged in with the default password.</source>
        <translation>Stai usando la password predefinita.</translation>
    </message>
    <message>
        <source>Please change it to keep your account safe.</source>
        <translation>Cambiala per proteggere il tuo account.</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nuova password</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters</source>
        <translation>Password di 6-18 caratteri</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Conferma nuova password</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Please log in first.</source>
        <translation>Accedi prima di continuare.</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>Modifica completata.</translation>
    </message>
</context>
<context>
    <name>ChangeEmailWindow</name>
    <message>
        <source>Change email address</source>
        <translation>Cambia indirizzo email</translation>
    </message>
    <message>
        <source>You can only change your email address once a 
month. Password is required for verification.</source>
        <translation>Puoi cambiare l’email solo una volta al
mese. Conferma con la tua password.</translation>
    </message>
    <message>
        <source>Current email</source>
        <translation>Email attuale</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>New email</source>
        <translation>Nuova email</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Password attuale</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Your email has been changed.</source>
        <translation>La tua email è stata cambiata.</translation>
    </message>
</context>
<context>
    <name>ChangePasswordWindow</name>
    <message>
        <source>Change password</source>
        <translation>Cambia password</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Password attuale</translation>
    </message>
    <message>
        <source>Enter your current password</source>
        <translation>Inserisci la password attuale</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nuova password</translation>
    </message>
    <message>
        <source>Use 6 or more characters</source>
        <translation>Usa almeno 6 caratteri</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Conferma nuova password</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Your password has been changed.</source>
        <translation>La tua password è stata cambiata.</translation>
    </message>
</context>
<context>
    <name>CloseTipDialog</name>
    <message>
        <source>Exit Reminder</source>
        <translation>Prima di uscire</translation>
    </message>
    <message>
        <source>You want to:</source>
        <translation>Cosa vuoi fare?</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>Riduci nell’area di notifica</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Chiudi l’applicazione</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Non mostrare più</translation>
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
        <translation>Voce</translation>
    </message>
    <message>
        <source>Rate this result:</source>
        <translation>Valuta il risultato:</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Originale</translation>
    </message>
    <message>
        <source>Ruvid</source>
        <translation>Ruvid</translation>
    </message>
    <message>
        <source>Instrumental</source>
        <translation>Strumentale</translation>
    </message>
    <message>
        <source>Drums</source>
        <translation>Batteria</translation>
    </message>
    <message>
        <source>No Drum</source>
        <translation>Senza batteria</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>No Bass</source>
        <translation>Senza basso</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Piano</translation>
    </message>
    <message>
        <source>No Piano</source>
        <translation>Senza piano</translation>
    </message>
    <message>
        <source>Guitar</source>
        <translation>Chitarra</translation>
    </message>
    <message>
        <source>No Guitar</source>
        <translation>Senza chitarra</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Lead Ruvid</source>
        <translation>Ruvid solista</translation>
    </message>
    <message>
        <source>Cleaned</source>
        <translation>Pulito</translation>
    </message>
    <message>
        <source>No Echo &amp; Reverb</source>
        <translation>Senza eco e riverbero</translation>
    </message>
    <message>
        <source>Echo &amp; Reverb</source>
        <translation>Eco e riverbero</translation>
    </message>
</context>
<context>
    <name>DealSongPlayerWd</name>
    <message>
        <source>Download settings: </source>
        <translation>Opzioni download: </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Download All</source>
        <translation>Scarica tutto</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>DownloadChangeWd</name>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutto</translation>
    </message>
    <message>
        <source>Mix</source>
        <translation>Mix</translation>
    </message>
    <message>
        <source>Exports a mix based on your current volume levels. Adjust them in the track controls if needed.</source>
        <translation>Esporta un mix con i volumi attuali. Se serve, regolali nei controlli delle tracce.</translation>
    </message>
    <message>
        <source>Volume Information</source>
        <translation>Volumi</translation>
    </message>
    <message>
        <source>Download Stems</source>
        <translation>Scarica gli stem</translation>
    </message>
    <message>
        <source>Vocals</source>
        <translation>Voce</translation>
    </message>
    <message>
        <source>Drums</source>
        <translation>Batteria</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Piano</translation>
    </message>
    <message>
        <source>Guitar</source>
        <translation>Chitarra</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Download Mix</source>
        <translation>Scarica il mix</translation>
    </message>
</context>
<context>
    <name>DownloadFormatWd</name>
    <message>
        <source>Download Settings</source>
        <translation>Opzioni di download</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Frequenza di campionamento</translation>
    </message>
    <message>
        <source>Bit Depth</source>
        <translation>Profondità di bit</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>DownloadProgressDialog</name>
    <message>
        <source>Installing...Please wait (%1% finished)</source>
        <translation>Installazione... Attendi (%1%)</translation>
    </message>
    <message>
        <source>Downloading...Please wait (%1% finished)</source>
        <translation>Download... Attendi (%1%)</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>We Value Your Voice!</source>
        <translation>La tua opinione conta!</translation>
    </message>
    <message>
        <source>How satisfied are you with the separation result?</source>
        <translation>Come valuti il risultato della separazione?</translation>
    </message>
    <message>
        <source>Satisfied</source>
        <translation>Soddisfatto</translation>
    </message>
    <message>
        <source>Neutral</source>
        <translation>Neutro</translation>
    </message>
    <message>
        <source>Dissatisfied</source>
        <translation>Insoddisfatto</translation>
    </message>
    <message>
        <source>What can we improve? (select all that apply)</source>
        <translation>Cosa possiamo migliorare? (scelta multipla)</translation>
    </message>
    <message>
        <source>Any additional suggestions for our service?</source>
        <translation>Hai altri suggerimenti?</translation>
    </message>
    <message>
        <source>Specify your needs (Optional)</source>
        <translation>Descrivi le tue esigenze (facoltativo)</translation>
    </message>
    <message>
        <source>Leave your email for contact</source>
        <translation>La tua email di contatto</translation>
    </message>
    <message>
        <source>Enter your email</source>
        <translation>Inserisci la tua email</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Better separate result</source>
        <translation>Separazione migliore</translation>
    </message>
    <message>
        <source>Faster processing speed</source>
        <translation>Elaborazione più veloce</translation>
    </message>
    <message>
        <source>Multi-track playback</source>
        <translation>Riproduzione multitraccia</translation>
    </message>
    <message>
        <source>Mixed track download</source>
        <translation>Download del mix</translation>
    </message>
    <message>
        <source>Left/right balance</source>
        <translation>Bilanciamento sx/dx</translation>
    </message>
    <message>
        <source>Drum separation</source>
        <translation>Separazione della batteria</translation>
    </message>
    <message>
        <source>Please enter your email.</source>
        <translation>Inserisci la tua email.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Inserisci un indirizzo email valido.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Errore di rete. Riprova.</translation>
    </message>
    <message>
        <source>Thank you! The form was submitted successfully.</source>
        <translation>Grazie! Il modulo è stato inviato.</translation>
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
        <translation>Password dimenticata</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help you reset your password.</source>
        <translation>Niente paura. Ti invieremo un’email per reimpostarla.</translation>
    </message>
    <message>
        <source> Please enter your registered Email</source>
        <translation> Email del tuo account</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Invia email</translation>
    </message>
    <message>
        <source> Return to Login</source>
        <translation> Torna all’accesso</translation>
    </message>
    <message>
        <source>Please check your inbox/spam to reset password.</source>
        <translation>Controlla la posta in arrivo o lo spam.</translation>
    </message>
</context>
<context>
    <name>GeneralSetting</name>
    <message>
        <source>Download Location</source>
        <translation>Cartella di download</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambia</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Scegli dove salvare</translation>
    </message>
</context>
<context>
    <name>GuidSonaroWd</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Aggiungi file</translation>
    </message>
    <message>
        <source>Drag and drop file here</source>
        <translation>Trascina qui un file</translation>
    </message>
    <message>
        <source>Supports MP3, WAV, M4A, FLAC, OGG, AIFF, MP4, MOV</source>
        <translation>Supporta MP3, WAV, M4A, FLAC, OGG, AIFF, MP4, MOV</translation>
    </message>
</context>
<context>
    <name>HttpCall</name>
    <message>
        <source>The service is not available.</source>
        <translation>Il servizio non è disponibile.</translation>
    </message>
    <message>
        <source>The server redirected to an insecure address.</source>
        <translation>Il server ha reindirizzato a un indirizzo non sicuro.</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>La richiesta è scaduta.</translation>
    </message>
    <message>
        <source>The server answered with status %1.</source>
        <translation>Il server ha risposto con lo stato %1.</translation>
    </message>
    <message>
        <source>The request was cancelled.</source>
        <translation>La richiesta è stata annullata.</translation>
    </message>
    <message>
        <source>The transfer was cut short.</source>
        <translation>Il trasferimento si è interrotto.</translation>
    </message>
    <message>
        <source>The server&apos;s reply is too large.</source>
        <translation>La risposta del server è troppo grande.</translation>
    </message>
    <message>
        <source>The server&apos;s reply is in an encoding that was not asked for.</source>
        <translation>La risposta del server è in una codifica che non è stata richiesta.</translation>
    </message>
</context>
<context>
    <name>InstallerPanel</name>
    <message>
        <source>Downloading Updates</source>
        <translation>Download aggiornamenti</translation>
    </message>
    <message>
        <source>Available updates will be downloaded and installed automatically, or you can manually download updates from our website.</source>
        <translation>Gli aggiornamenti vengono scaricati e installati automaticamente. Li trovi anche sul nostro sito.</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Scarica da qui &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installa</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>In background</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>Caricamento</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Ricordami</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Password dimenticata?</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Log in to </source>
        <translation>Accedi a </translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>%1 &lt;a style=&apos;text-decoration: none; color:%2;&apos; href=&quot;signup&quot;&gt;%3.&lt;/a&gt;</source>
        <translation>%1 &lt;a style=&apos;text-decoration: none; color:%2;&apos; href=&quot;signup&quot;&gt;%3.&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>Non hai un account?</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>Registrati</translation>
    </message>
    <message>
        <source>Logged in successfully</source>
        <translation>Accesso effettuato</translation>
    </message>
    <message>
        <source>Failed to login.</source>
        <translation>Accesso non riuscito.</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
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
        <translation>Rimuovi Ruvid</translation>
    </message>
    <message>
        <source>Ruvid + Instrumental</source>
        <translation>Ruvid + Strumentale</translation>
    </message>
    <message>
        <source>Stem Splitter</source>
        <translation>Separa stem</translation>
    </message>
    <message>
        <source>Ruvid + Drum + Bass +Piano +Guitar + Other</source>
        <translation>Ruvid + Batteria + Basso + Piano + Chitarra + Altro</translation>
    </message>
    <message>
        <source>Lead &amp; Back Ruvid Splitter</source>
        <translation>Ruvid solista e cori</translation>
    </message>
    <message>
        <source>Lead Ruvid + Back Ruvid &amp; Instrumental</source>
        <translation>Ruvid solista + Cori e strumentale</translation>
    </message>
    <message>
        <source>Drum</source>
        <translation>Batteria</translation>
    </message>
    <message>
        <source>Drum + No Drum</source>
        <translation>Batteria + Senza batteria</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Bass + No Bass</source>
        <translation>Basso + Senza basso</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Piano</translation>
    </message>
    <message>
        <source>Piano + No Piano</source>
        <translation>Piano + Senza piano</translation>
    </message>
    <message>
        <source>Guitar</source>
        <translation>Chitarra</translation>
    </message>
    <message>
        <source>Guitar + No Guitar</source>
        <translation>Chitarra + Senza chitarra</translation>
    </message>
    <message>
        <source>Noise Remover</source>
        <translation>Rimuovi rumore</translation>
    </message>
    <message>
        <source>Cleaned</source>
        <translation>Pulito</translation>
    </message>
    <message>
        <source>Echo &amp; Reverb Remover</source>
        <translation>Rimuovi eco e riverbero</translation>
    </message>
    <message>
        <source>No Echo &amp; Reverb + Echo &amp; Reverb</source>
        <translation>Senza eco e riverbero + Eco e riverbero</translation>
    </message>
</context>
<context>
    <name>ModelSelectWd</name>
    <message>
        <source>Select Model</source>
        <translation>Scegli il modello</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>This feature requires downloading an AI model (%1).</source>
        <translation>Questa funzione richiede il download di un modello IA (%1).</translation>
    </message>
    <message>
        <source>Recommended free space: %1</source>
        <translation>Spazio libero consigliato: %1</translation>
    </message>
    <message>
        <source>Model Download Required</source>
        <translation>Modello da scaricare</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Saved to: %1</source>
        <translation>Salvato in: %1</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Download non riuscito</translation>
    </message>
    <message>
        <source>Please check your internet connection and try again.</source>
        <translation>Controlla la connessione a Internet e riprova.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Not enough disk space to download the AI model.

Required: %1
Available: %2

Please free up storage and try again.</source>
        <translation>Spazio su disco insufficiente per il modello IA.

Richiesto: %1
Disponibile: %2

Libera spazio e riprova.</translation>
    </message>
    <message>
        <source>Insufficient Disk Space</source>
        <translation>Spazio insufficiente</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Audio Separation</source>
        <translation>Separazione audio</translation>
    </message>
    <message>
        <source>Instrument Stems</source>
        <translation>Stem degli strumenti</translation>
    </message>
    <message>
        <source>Audio Enhancement</source>
        <translation>Miglioramento audio</translation>
    </message>
    <message>
        <source>No model package mapping was found.</source>
        <translation>Nessun pacchetto del modello associato.</translation>
    </message>
    <message>
        <source>The download manager is not available.</source>
        <translation>Il gestore dei download non è disponibile.</translation>
    </message>
    <message>
        <source>Failed to prepare the model download directory.</source>
        <translation>Impossibile preparare la cartella del modello.</translation>
    </message>
    <message>
        <source>Failed to start the model download task.</source>
        <translation>Impossibile avviare il download del modello.</translation>
    </message>
    <message>
        <source>Model download failed.</source>
        <translation>Download del modello non riuscito.</translation>
    </message>
    <message>
        <source>The downloaded model directory layout is invalid.</source>
        <translation>La struttura delle cartelle del modello non è valida.</translation>
    </message>
    <message>
        <source>The model package was downloaded, but the installed files were not found.</source>
        <translation>Il modello è stato scaricato, ma i file installati non sono stati trovati.</translation>
    </message>
    <message>
        <source>The downloaded model is not ready yet. Please try again in a moment.</source>
        <translation>Il modello non è ancora pronto. Riprova tra poco.</translation>
    </message>
    <message>
        <source>Failed to parse the model list.</source>
        <translation>Impossibile leggere l’elenco dei modelli.</translation>
    </message>
    <message>
        <source>The selected model package was not found in the model list.</source>
        <translation>Il modello scelto non è nell’elenco.</translation>
    </message>
    <message>
        <source>The selected model is still downloading or installing.</source>
        <translation>Il modello scelto è ancora in download o in installazione.</translation>
    </message>
    <message>
        <source>The selected model is not ready yet.</source>
        <translation>Il modello scelto non è ancora pronto.</translation>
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
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Ruvid Remover</source>
        <translation>Rimuovi Ruvid</translation>
    </message>
    <message>
        <source>Stem Splitter</source>
        <translation>Separa stem</translation>
    </message>
    <message>
        <source>Drum Remover</source>
        <translation>Rimuovi batteria</translation>
    </message>
    <message>
        <source>Bass Remover</source>
        <translation>Rimuovi basso</translation>
    </message>
    <message>
        <source>Piano Remover</source>
        <translation>Rimuovi piano</translation>
    </message>
    <message>
        <source>Guitar Remover</source>
        <translation>Rimuovi chitarra</translation>
    </message>
    <message>
        <source>Lead/Back Ruvid Splitter</source>
        <translation>Ruvid solista e cori</translation>
    </message>
    <message>
        <source>Noise Remover</source>
        <translation>Rimuovi rumore</translation>
    </message>
    <message>
        <source>Echo &amp; Reverb Remover</source>
        <translation>Rimuovi eco e riverbero</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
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
        <translation>Errore di rete</translation>
    </message>
    <message>
        <source>Please check your network 
connection.</source>
        <translation>Controlla la
connessione di rete.</translation>
    </message>
    <message>
        <source> Retry</source>
        <translation> Riprova</translation>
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
        <translation>Opzioni di separazione</translation>
    </message>
    <message>
        <source>These settings only apply to Ruvid, Stem, Instruments (Drums/Bass/Guitar/Piano), and Lead/Backing Vocals isolation.</source>
        <translation>Vale solo per la separazione di Ruvid, stem, strumenti (batteria/basso/chitarra/piano) e voce solista/cori.</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Balanced quality and speed for most tracks.</source>
        <translation>Qualità e velocità bilanciate per quasi tutti i brani.</translation>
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
        <translation>Può migliorare alcuni brani. ~2× più lento.</translation>
    </message>
    <message>
        <source>Studio</source>
        <translation>Studio</translation>
    </message>
    <message>
        <source>May improve results on challenging tracks. ~4× longer.</source>
        <translation>Può migliorare i brani difficili. ~4× più lento.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Upload</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Queued...</source>
        <translation>In coda...</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>In corso</translation>
    </message>
    <message>
        <source>Failed. Retry&gt;</source>
        <translation>Errore. Riprova&gt;</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>No audio task is available.</source>
        <translation>Nessuna attività audio disponibile.</translation>
    </message>
    <message>
        <source>No stem files are available for download.</source>
        <translation>Nessuno stem da scaricare.</translation>
    </message>
    <message>
        <source>Source file not found.</source>
        <translation>File di origine non trovato.</translation>
    </message>
    <message>
        <source>No stem files are available for mix export.</source>
        <translation>Nessuno stem per esportare il mix.</translation>
    </message>
    <message>
        <source>All track volumes are set to 0.</source>
        <translation>Il volume di tutte le tracce è a 0.</translation>
    </message>
    <message>
        <source>Failed to create the download folder.</source>
        <translation>Impossibile creare la cartella di download.</translation>
    </message>
    <message>
        <source>No free file name is left in the download folder.</source>
        <translation>Nessun nome di file libero nella cartella.</translation>
    </message>
    <message>
        <source>The audio decoder is not available.</source>
        <translation>Il decoder audio non è disponibile.</translation>
    </message>
    <message>
        <source>Failed to create the audio decoder.</source>
        <translation>Impossibile creare il decoder audio.</translation>
    </message>
    <message>
        <source>Unsupported audio format.</source>
        <translation>Formato audio non supportato.</translation>
    </message>
    <message>
        <source>The audio encoder is not available.</source>
        <translation>L’encoder audio non è disponibile.</translation>
    </message>
    <message>
        <source>Failed to create the audio encoder.</source>
        <translation>Impossibile creare l’encoder audio.</translation>
    </message>
    <message>
        <source>Failed to create the audio stream.</source>
        <translation>Impossibile creare il flusso audio.</translation>
    </message>
    <message>
        <source>Failed to allocate FFmpeg frame.</source>
        <translation>Impossibile allocare il frame FFmpeg.</translation>
    </message>
    <message>
        <source>Failed to allocate FFmpeg packet.</source>
        <translation>Impossibile allocare il pacchetto FFmpeg.</translation>
    </message>
    <message>
        <source>Failed to initialize the audio converter.</source>
        <translation>Impossibile inizializzare il convertitore audio.</translation>
    </message>
    <message>
        <source>No audio stream was found.</source>
        <translation>Nessun flusso audio trovato.</translation>
    </message>
    <message>
        <source>Unsupported export format.</source>
        <translation>Formato di esportazione non supportato.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made, or another user owns it.</source>
        <translation>Impossibile creare la cartella %1, oppure appartiene a un altro utente.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full.</source>
        <translation>Il disco che contiene %1 è pieno.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>Impossibile scrivere in %1: %2</translation>
    </message>
    <message>
        <source>The song list %1 is damaged, and it cannot be set aside: %2</source>
        <translation>L’elenco dei brani %1 è danneggiato e non può essere messo da parte: %2</translation>
    </message>
</context>
<context>
    <name>QueueSongWd</name>
    <message>
        <source>+  Add Files</source>
        <translation>+  Aggiungi file</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for </source>
        <translation>Nessun risultato per </translation>
    </message>
    <message>
        <source>Explore additional split settings.</source>
        <translation>Scopri altre opzioni di separazione.</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>File: %1</translation>
    </message>
    <message>
        <source>No songs yet</source>
        <translation>Ancora nessun brano</translation>
    </message>
    <message>
        <source>Start by uploading a song to sing.</source>
        <translation>Inizia caricando un brano da cantare.</translation>
    </message>
    <message>
        <source>%1 songs</source>
        <translation>Brani: %1</translation>
    </message>
</context>
<context>
    <name>RuvidMainTitleWd</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Contattaci</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Cerca aggiornamenti</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
</context>
<context>
    <name>RuvidRemoveMainWindow</name>
    <message>
        <source>Separate Vocals, Instrumentals, and More</source>
        <translation>Separa voci, strumentali e altro</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Seleziona i file</translation>
    </message>
    <message>
        <source>%1 files added. %2 files skipped (unsupported format or invalid).</source>
        <translation>File aggiunti: %1. Ignorati: %2 (formato non supportato o non valido).</translation>
    </message>
    <message>
        <source>This file has already been processed.You can find it in your task list.</source>
        <translation>Questo file è già stato elaborato. Lo trovi nell’elenco delle attività.</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Mostra finestra</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) could not be stored and were not added to the task list. %1</source>
        <translation>
            <numerusform>Brani non salvati: %n (non aggiunti all’elenco delle attività). %1</numerusform>
            <numerusform>Brani non salvati: %n (non aggiunti all’elenco delle attività). %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The disk that holds the data folder is full.</source>
        <translation>Il disco che contiene la cartella dei dati è pieno.</translation>
    </message>
    <message>
        <source>The data folder cannot be written to.</source>
        <translation>Impossibile scrivere nella cartella dei dati.</translation>
    </message>
    <message>
        <source>The song list reported: %1</source>
        <translation>L’elenco dei brani ha segnalato: %1</translation>
    </message>
    <message>
        <source>The task was not deleted, because the song list could not store that. %1</source>
        <translation>L’attività non è stata eliminata perché l’elenco dei brani non è riuscito a salvarlo. %1</translation>
    </message>
    <message>
        <source>The song list %1 is damaged, so changes to songs and settings may not be stored. The next start of the program sets it aside and begins a new one.</source>
        <translation>L’elenco dei brani %1 è danneggiato, quindi le modifiche ai brani e alle impostazioni potrebbero non essere salvate. Al prossimo avvio il programma lo metterà da parte e ne avvierà uno nuovo.</translation>
    </message>
    <message>
        <source>The song list was damaged. It has been set aside as %1, and a new song list has been started. The settings were kept in the same file and have been reset with it: the save folder, remembered accounts and other choices are back to how they were at the first start.</source>
        <translation>L’elenco dei brani era danneggiato. È stato messo da parte come %1 ed è stato avviato un nuovo elenco. Le impostazioni si trovavano nello stesso file e sono state reimpostate con esso: la cartella di salvataggio, gli account memorizzati e le altre scelte sono tornati come al primo avvio.</translation>
    </message>
</context>
<context>
    <name>RuvidSeparationSdkRunner</name>
    <message>
        <source>SDK model path is empty.</source>
        <translation>Il percorso del modello SDK è vuoto.</translation>
    </message>
    <message>
        <source>SDK model path does not exist: %1</source>
        <translation>Il percorso del modello SDK non esiste: %1</translation>
    </message>
    <message>
        <source>SDK model path is incomplete or invalid: %1</source>
        <translation>Il percorso del modello SDK è incompleto o non valido: %1</translation>
    </message>
    <message>
        <source>No SDK model mapping for modelType=%1.</source>
        <translation>Nessun modello SDK per modelType=%1.</translation>
    </message>
    <message>
        <source>Audio id is invalid.</source>
        <translation>L’ID audio non è valido.</translation>
    </message>
    <message>
        <source>Input audio is empty.</source>
        <translation>L’audio di ingresso è vuoto.</translation>
    </message>
    <message>
        <source>Input audio does not exist: %1</source>
        <translation>Il file audio non esiste: %1</translation>
    </message>
    <message>
        <source>Audio task not found. id=%1</source>
        <translation>Attività audio non trovata. id=%1</translation>
    </message>
    <message>
        <source>SDK runner is shutting down.</source>
        <translation>L’SDK è in chiusura.</translation>
    </message>
    <message>
        <source>This audio is already running.</source>
        <translation>Questo audio è già in elaborazione.</translation>
    </message>
    <message>
        <source>SDK client is not available.</source>
        <translation>Il client SDK non è disponibile.</translation>
    </message>
    <message>
        <source>Start failed. code=%1, message=%2</source>
        <translation>Avvio non riuscito. codice=%1, messaggio=%2</translation>
    </message>
    <message>
        <source>No running session for audio id=%1</source>
        <translation>Nessuna sessione attiva per l’audio id=%1</translation>
    </message>
    <message>
        <source>SDK client is not available for session %1.</source>
        <translation>Il client SDK non è disponibile per la sessione %1.</translation>
    </message>
    <message>
        <source>Stop failed. code=%1, message=%2</source>
        <translation>Arresto non riuscito. codice=%1, messaggio=%2</translation>
    </message>
</context>
<context>
    <name>RuvidTitleWd</name>
    <message>
        <source>Login</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>SettingAccountPage</name>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>000000</source>
        <translation>000000</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Scegli dove salvare</translation>
    </message>
</context>
<context>
    <name>SettingDialog</name>
    <message>
        <source>Setting</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notifiche</translation>
    </message>
</context>
<context>
    <name>SignupWindow</name>
    <message>
        <source>Sign Up</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Sign up for Free</source>
        <translation>Registrati gratis</translation>
    </message>
    <message>
        <source>%1 &lt;a style=&apos;text-decoration: none; color:%2;&apos; href=&quot;signup&quot;&gt;%3.&lt;/a&gt;</source>
        <translation>%1 &lt;a style=&apos;text-decoration: none; color:%2;&apos; href=&quot;signup&quot;&gt;%3.&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Already have an account?</source>
        <translation>Hai già un account?</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Sign up successfully.</source>
        <translation>Registrazione completata.</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>Toast</name>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
</context>
<context>
    <name>UcWindow</name>
    <message>
        <source>Account Center</source>
        <translation>Il mio account</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Cambia password</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Hai l’ultima versione %1</translation>
    </message>
</context>
<context>
    <name>Upgrade10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Aggiornamento disponibile</translation>
    </message>
    <message>
        <source>A new version %1 is available. Would you like to update now?</source>
        <translation>È disponibile la versione %1. Vuoi aggiornare ora?</translation>
    </message>
</context>
<context>
    <name>UpgradeChecking</name>
    <message>
        <source>Check for Updates</source>
        <translation>Cerca aggiornamenti</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Ricerca di aggiornamenti...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>UpgradeFailed10Dlg</name>
    <message>
        <source>Update check failed</source>
        <translation>Verifica non riuscita</translation>
    </message>
    <message>
        <source>Please try again, or you can manually download updates from our website.</source>
        <translation>Riprova oppure scarica l’aggiornamento dal nostro sito.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Scarica da qui &gt;</translation>
    </message>
</context>
<context>
    <name>UpgradeForce10Dlg</name>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>%1 verrà chiuso e l’aggiornamento interrotto.
Vuoi davvero uscire?</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÌ</translation>
    </message>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Aggiornamento richiesto</translation>
    </message>
</context>
<context>
    <name>UpgradeLatestVersion</name>
    <message>
        <source>Update Completed</source>
        <translation>Aggiornamento completato</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Tutto aggiornato!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Hai l’ultima versione %1</translation>
    </message>
</context>
<context>
    <name>UpgradeProgress10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Aggiornamento</translation>
    </message>
</context>
<context>
    <name>UpgradePrompt</name>
    <message>
        <source>You are using an outdated version. Please update now to continue. It only takes a few moments.</source>
        <translation>La tua versione è obsoleta. Aggiorna ora per continuare. Basta un attimo.</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Non ora</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
</context>
<context>
    <name>checkupdatedlg</name>
    <message>
        <source>check update</source>
        <translation>Cerca aggiornamenti</translation>
    </message>
    <message>
        <source>Checking for Updates ...</source>
        <translation>Ricerca di aggiornamenti...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Tutto aggiornato!</translation>
    </message>
</context>
<context>
    <name>notification_stttingClass</name>
    <message>
        <source>When close the panel</source>
        <translation>Alla chiusura della finestra</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notifiche</translation>
    </message>
    <message>
        <source>Show notification when download is finished</source>
        <translation>Avvisa al termine del download</translation>
    </message>
    <message>
        <source>Minimize to system tray when application is closed</source>
        <translation>Riduci nell’area di notifica alla chiusura</translation>
    </message>
</context>
</TS>
