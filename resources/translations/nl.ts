<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version:</source>
        <translation>Versie:</translation>
    </message>
    <message>
        <source>Updated:</source>
        <translation>Bijgewerkt:</translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>Zoeken naar updates &gt;</translation>
    </message>
    <message>
        <source>%1 official website: </source>
        <translation>Officiële website van %1: </translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>Meer info</translation>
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
        <translation>Bestand laden...</translation>
    </message>
    <message>
        <source>Adding File:</source>
        <translation>Toevoegen:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>AudioExporterFacade</name>
    <message>
        <source>Saved to %1</source>
        <translation>Opgeslagen in %1</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Downloaden</translation>
    </message>
</context>
<context>
    <name>ChangeDefaultPasswordWindow</name>
    <message>
        <source>You are currently logged in with the default password.</source>
        <translation>Je bent ingelogd met het standaardwachtwoord.</translation>
    </message>
    <message>
        <source>Please change it to keep your account safe.</source>
        <translation>Wijzig het om je account te beveiligen.</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nieuw wachtwoord</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters</source>
        <translation>Wachtwoord van 6-18 tekens</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Bevestig nieuw wachtwoord</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>Please log in first.</source>
        <translation>Log eerst in.</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>Wijziging gelukt.</translation>
    </message>
</context>
<context>
    <name>ChangeEmailWindow</name>
    <message>
        <source>Change email address</source>
        <translation>E-mailadres wijzigen</translation>
    </message>
    <message>
        <source>You can only change your email address once a 
month. Password is required for verification.</source>
        <translation>Je kunt je e-mailadres één keer per maand
wijzigen. Bevestig met je wachtwoord.</translation>
    </message>
    <message>
        <source>Current email</source>
        <translation>Huidig e-mailadres</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>New email</source>
        <translation>Nieuw e-mailadres</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Huidig wachtwoord</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>Your email has been changed.</source>
        <translation>Je e-mailadres is gewijzigd.</translation>
    </message>
</context>
<context>
    <name>ChangePasswordWindow</name>
    <message>
        <source>Change password</source>
        <translation>Wachtwoord wijzigen</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Huidig wachtwoord</translation>
    </message>
    <message>
        <source>Enter your current password</source>
        <translation>Voer je huidige wachtwoord in</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nieuw wachtwoord</translation>
    </message>
    <message>
        <source>Use 6 or more characters</source>
        <translation>Gebruik minstens 6 tekens</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Bevestig nieuw wachtwoord</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>Your password has been changed.</source>
        <translation>Je wachtwoord is gewijzigd.</translation>
    </message>
</context>
<context>
    <name>CloseTipDialog</name>
    <message>
        <source>Exit Reminder</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>You want to:</source>
        <translation>Wat wil je doen?</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>Minimaliseren naar systeemvak</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Programma afsluiten</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Niet meer tonen</translation>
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
        <translation>Zang</translation>
    </message>
    <message>
        <source>Rate this result:</source>
        <translation>Beoordeel het resultaat:</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Origineel</translation>
    </message>
    <message>
        <source>Ruvid</source>
        <translation>Ruvid</translation>
    </message>
    <message>
        <source>Instrumental</source>
        <translation>Instrumentaal</translation>
    </message>
    <message>
        <source>Drums</source>
        <translation>Drums</translation>
    </message>
    <message>
        <source>No Drum</source>
        <translation>Zonder drums</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>No Bass</source>
        <translation>Zonder bas</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Piano</translation>
    </message>
    <message>
        <source>No Piano</source>
        <translation>Zonder piano</translation>
    </message>
    <message>
        <source>Guitar</source>
        <translation>Gitaar</translation>
    </message>
    <message>
        <source>No Guitar</source>
        <translation>Zonder gitaar</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Overig</translation>
    </message>
    <message>
        <source>Lead Ruvid</source>
        <translation>Lead-Ruvid</translation>
    </message>
    <message>
        <source>Cleaned</source>
        <translation>Opgeschoond</translation>
    </message>
    <message>
        <source>No Echo &amp; Reverb</source>
        <translation>Zonder echo &amp; galm</translation>
    </message>
    <message>
        <source>Echo &amp; Reverb</source>
        <translation>Echo &amp; galm</translation>
    </message>
</context>
<context>
    <name>DealSongPlayerWd</name>
    <message>
        <source>Download settings: </source>
        <translation>Downloadopties: </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Download All</source>
        <translation>Alles downloaden</translation>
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
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>DownloadChangeWd</name>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alles</translation>
    </message>
    <message>
        <source>Mix</source>
        <translation>Mix</translation>
    </message>
    <message>
        <source>Exports a mix based on your current volume levels. Adjust them in the track controls if needed.</source>
        <translation>Exporteert een mix met de huidige volumes. Pas ze zo nodig per spoor aan.</translation>
    </message>
    <message>
        <source>Volume Information</source>
        <translation>Volumes</translation>
    </message>
    <message>
        <source>Download Stems</source>
        <translation>Stems downloaden</translation>
    </message>
    <message>
        <source>Vocals</source>
        <translation>Zang</translation>
    </message>
    <message>
        <source>Drums</source>
        <translation>Drums</translation>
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
        <translation>Gitaar</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Overig</translation>
    </message>
    <message>
        <source>Download Mix</source>
        <translation>Mix downloaden</translation>
    </message>
</context>
<context>
    <name>DownloadFormatWd</name>
    <message>
        <source>Download Settings</source>
        <translation>Downloadinstellingen</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formaat</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Samplefrequentie</translation>
    </message>
    <message>
        <source>Bit Depth</source>
        <translation>Bitdiepte</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
</context>
<context>
    <name>DownloadProgressDialog</name>
    <message>
        <source>Installing...Please wait (%1% finished)</source>
        <translation>Installeren... Even geduld (%1%)</translation>
    </message>
    <message>
        <source>Downloading...Please wait (%1% finished)</source>
        <translation>Downloaden... Even geduld (%1%)</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Verbergen</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>We Value Your Voice!</source>
        <translation>Jouw mening telt!</translation>
    </message>
    <message>
        <source>How satisfied are you with the separation result?</source>
        <translation>Hoe tevreden ben je over de scheiding?</translation>
    </message>
    <message>
        <source>Satisfied</source>
        <translation>Tevreden</translation>
    </message>
    <message>
        <source>Neutral</source>
        <translation>Neutraal</translation>
    </message>
    <message>
        <source>Dissatisfied</source>
        <translation>Ontevreden</translation>
    </message>
    <message>
        <source>What can we improve? (select all that apply)</source>
        <translation>Wat kan er beter? (meerdere keuzes mogelijk)</translation>
    </message>
    <message>
        <source>Any additional suggestions for our service?</source>
        <translation>Heb je nog andere suggesties?</translation>
    </message>
    <message>
        <source>Specify your needs (Optional)</source>
        <translation>Beschrijf je wensen (optioneel)</translation>
    </message>
    <message>
        <source>Leave your email for contact</source>
        <translation>Je e-mailadres voor contact</translation>
    </message>
    <message>
        <source>Enter your email</source>
        <translation>Voer je e-mailadres in</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>Better separate result</source>
        <translation>Betere scheiding</translation>
    </message>
    <message>
        <source>Faster processing speed</source>
        <translation>Snellere verwerking</translation>
    </message>
    <message>
        <source>Multi-track playback</source>
        <translation>Meersporenweergave</translation>
    </message>
    <message>
        <source>Mixed track download</source>
        <translation>Mix downloaden</translation>
    </message>
    <message>
        <source>Left/right balance</source>
        <translation>Balans links/rechts</translation>
    </message>
    <message>
        <source>Drum separation</source>
        <translation>Drums scheiden</translation>
    </message>
    <message>
        <source>Please enter your email.</source>
        <translation>Voer je e-mailadres in.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Voer een geldig e-mailadres in.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Netwerkfout. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Thank you! The form was submitted successfully.</source>
        <translation>Bedankt! Het formulier is verzonden.</translation>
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
        <translation>Wachtwoord vergeten</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help you reset your password.</source>
        <translation>Geen zorgen. We sturen je een e-mail om het opnieuw in te stellen.</translation>
    </message>
    <message>
        <source> Please enter your registered Email</source>
        <translation> E-mailadres van je account</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>E-mail verzenden</translation>
    </message>
    <message>
        <source> Return to Login</source>
        <translation> Terug naar inloggen</translation>
    </message>
    <message>
        <source>Please check your inbox/spam to reset password.</source>
        <translation>Kijk in je inbox of spam voor de herstelmail.</translation>
    </message>
</context>
<context>
    <name>GeneralSetting</name>
    <message>
        <source>Download Location</source>
        <translation>Downloadlocatie</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Opslaglocatie kiezen</translation>
    </message>
</context>
<context>
    <name>GuidSonaroWd</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Toevoegen</translation>
    </message>
    <message>
        <source>Drag and drop file here</source>
        <translation>Sleep een bestand hierheen</translation>
    </message>
    <message>
        <source>Supports MP3, WAV, M4A, FLAC, OGG, AIFF, MP4, MOV</source>
        <translation>Ondersteunt MP3, WAV, M4A, FLAC, OGG, AIFF, MP4, MOV</translation>
    </message>
</context>
<context>
    <name>HttpCall</name>
    <message>
        <source>The service is not available.</source>
        <translation>De dienst is niet beschikbaar.</translation>
    </message>
    <message>
        <source>The server redirected to an insecure address.</source>
        <translation>De server verwees naar een onveilig adres.</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>Het verzoek duurde te lang.</translation>
    </message>
    <message>
        <source>The server answered with status %1.</source>
        <translation>De server antwoordde met status %1.</translation>
    </message>
    <message>
        <source>The request was cancelled.</source>
        <translation>Het verzoek is geannuleerd.</translation>
    </message>
    <message>
        <source>The transfer was cut short.</source>
        <translation>De overdracht is voortijdig afgebroken.</translation>
    </message>
    <message>
        <source>The server&apos;s reply is too large.</source>
        <translation>Het antwoord van de server is te groot.</translation>
    </message>
    <message>
        <source>The server&apos;s reply is in an encoding that was not asked for.</source>
        <translation>Het antwoord van de server is in een codering waar niet om gevraagd is.</translation>
    </message>
</context>
<context>
    <name>InstallerPanel</name>
    <message>
        <source>Downloading Updates</source>
        <translation>Updates downloaden</translation>
    </message>
    <message>
        <source>Available updates will be downloaded and installed automatically, or you can manually download updates from our website.</source>
        <translation>Updates worden automatisch gedownload en geïnstalleerd. Je vindt ze ook op onze website.</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Hier downloaden &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislukt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installeren</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>Op de achtergrond</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>Laden</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Onthouden</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Wachtwoord vergeten?</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Inloggen</translation>
    </message>
    <message>
        <source>Log in to </source>
        <translation>Inloggen bij </translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>%1 &lt;a style=&apos;text-decoration: none; color:%2;&apos; href=&quot;signup&quot;&gt;%3.&lt;/a&gt;</source>
        <translation>%1 &lt;a style=&apos;text-decoration: none; color:%2;&apos; href=&quot;signup&quot;&gt;%3.&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>Nog geen account?</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>Registreren</translation>
    </message>
    <message>
        <source>Logged in successfully</source>
        <translation>Je bent ingelogd</translation>
    </message>
    <message>
        <source>Failed to login.</source>
        <translation>Inloggen mislukt.</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Opnieuw</translation>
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
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Opnieuw</translation>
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
        <translation>Ruvid verwijderen</translation>
    </message>
    <message>
        <source>Ruvid + Instrumental</source>
        <translation>Ruvid + Instrumentaal</translation>
    </message>
    <message>
        <source>Stem Splitter</source>
        <translation>Stems splitsen</translation>
    </message>
    <message>
        <source>Ruvid + Drum + Bass +Piano +Guitar + Other</source>
        <translation>Ruvid + Drums + Bas + Piano + Gitaar + Overig</translation>
    </message>
    <message>
        <source>Lead &amp; Back Ruvid Splitter</source>
        <translation>Lead- &amp; back-Ruvid splitsen</translation>
    </message>
    <message>
        <source>Lead Ruvid + Back Ruvid &amp; Instrumental</source>
        <translation>Lead-Ruvid + Back-Ruvid &amp; instrumentaal</translation>
    </message>
    <message>
        <source>Drum</source>
        <translation>Drums</translation>
    </message>
    <message>
        <source>Drum + No Drum</source>
        <translation>Drums + Zonder drums</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Bass + No Bass</source>
        <translation>Bas + Zonder bas</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Piano</translation>
    </message>
    <message>
        <source>Piano + No Piano</source>
        <translation>Piano + Zonder piano</translation>
    </message>
    <message>
        <source>Guitar</source>
        <translation>Gitaar</translation>
    </message>
    <message>
        <source>Guitar + No Guitar</source>
        <translation>Gitaar + Zonder gitaar</translation>
    </message>
    <message>
        <source>Noise Remover</source>
        <translation>Ruis verwijderen</translation>
    </message>
    <message>
        <source>Cleaned</source>
        <translation>Opgeschoond</translation>
    </message>
    <message>
        <source>Echo &amp; Reverb Remover</source>
        <translation>Echo &amp; galm verwijderen</translation>
    </message>
    <message>
        <source>No Echo &amp; Reverb + Echo &amp; Reverb</source>
        <translation>Zonder echo &amp; galm + Echo &amp; galm</translation>
    </message>
</context>
<context>
    <name>ModelSelectWd</name>
    <message>
        <source>Select Model</source>
        <translation>Model kiezen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>This feature requires downloading an AI model (%1).</source>
        <translation>Voor deze functie moet een AI-model worden gedownload (%1).</translation>
    </message>
    <message>
        <source>Recommended free space: %1</source>
        <translation>Aanbevolen vrije ruimte: %1</translation>
    </message>
    <message>
        <source>Model Download Required</source>
        <translation>Modeldownload vereist</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Saved to: %1</source>
        <translation>Opgeslagen in: %1</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Download mislukt</translation>
    </message>
    <message>
        <source>Please check your internet connection and try again.</source>
        <translation>Controleer je internetverbinding en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Not enough disk space to download the AI model.

Required: %1
Available: %2

Please free up storage and try again.</source>
        <translation>Onvoldoende schijfruimte voor het AI-model.

Vereist: %1
Beschikbaar: %2

Maak ruimte vrij en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Insufficient Disk Space</source>
        <translation>Onvoldoende schijfruimte</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Audio Separation</source>
        <translation>Audioscheiding</translation>
    </message>
    <message>
        <source>Instrument Stems</source>
        <translation>Instrumentstems</translation>
    </message>
    <message>
        <source>Audio Enhancement</source>
        <translation>Audioverbetering</translation>
    </message>
    <message>
        <source>No model package mapping was found.</source>
        <translation>Geen bijbehorend modelpakket gevonden.</translation>
    </message>
    <message>
        <source>The download manager is not available.</source>
        <translation>Downloadbeheer is niet beschikbaar.</translation>
    </message>
    <message>
        <source>Failed to prepare the model download directory.</source>
        <translation>Kan de modelmap niet voorbereiden.</translation>
    </message>
    <message>
        <source>Failed to start the model download task.</source>
        <translation>Kan de modeldownload niet starten.</translation>
    </message>
    <message>
        <source>Model download failed.</source>
        <translation>Modeldownload mislukt.</translation>
    </message>
    <message>
        <source>The downloaded model directory layout is invalid.</source>
        <translation>De mapstructuur van het model is ongeldig.</translation>
    </message>
    <message>
        <source>The model package was downloaded, but the installed files were not found.</source>
        <translation>Het modelpakket is gedownload, maar de geïnstalleerde bestanden ontbreken.</translation>
    </message>
    <message>
        <source>The downloaded model is not ready yet. Please try again in a moment.</source>
        <translation>Het model is nog niet klaar. Probeer het zo opnieuw.</translation>
    </message>
    <message>
        <source>Failed to parse the model list.</source>
        <translation>Kan de modellijst niet lezen.</translation>
    </message>
    <message>
        <source>The selected model package was not found in the model list.</source>
        <translation>Het gekozen model staat niet in de lijst.</translation>
    </message>
    <message>
        <source>The selected model is still downloading or installing.</source>
        <translation>Het gekozen model wordt nog gedownload of geïnstalleerd.</translation>
    </message>
    <message>
        <source>The selected model is not ready yet.</source>
        <translation>Het gekozen model is nog niet klaar.</translation>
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
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Ruvid Remover</source>
        <translation>Ruvid verwijderen</translation>
    </message>
    <message>
        <source>Stem Splitter</source>
        <translation>Stems splitsen</translation>
    </message>
    <message>
        <source>Drum Remover</source>
        <translation>Drums verwijderen</translation>
    </message>
    <message>
        <source>Bass Remover</source>
        <translation>Bas verwijderen</translation>
    </message>
    <message>
        <source>Piano Remover</source>
        <translation>Piano verwijderen</translation>
    </message>
    <message>
        <source>Guitar Remover</source>
        <translation>Gitaar verwijderen</translation>
    </message>
    <message>
        <source>Lead/Back Ruvid Splitter</source>
        <translation>Lead- &amp; back-Ruvid splitsen</translation>
    </message>
    <message>
        <source>Noise Remover</source>
        <translation>Ruis verwijderen</translation>
    </message>
    <message>
        <source>Echo &amp; Reverb Remover</source>
        <translation>Echo &amp; galm verwijderen</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duur</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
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
        <translation>Netwerkfout</translation>
    </message>
    <message>
        <source>Please check your network 
connection.</source>
        <translation>Controleer je
netwerkverbinding.</translation>
    </message>
    <message>
        <source> Retry</source>
        <translation> Opnieuw</translation>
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
        <translation>Splitsinstellingen</translation>
    </message>
    <message>
        <source>These settings only apply to Ruvid, Stem, Instruments (Drums/Bass/Guitar/Piano), and Lead/Backing Vocals isolation.</source>
        <translation>Geldt alleen voor het scheiden van Ruvid, stems, instrumenten (drums/bas/gitaar/piano) en lead-/achtergrondzang.</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Balanced quality and speed for most tracks.</source>
        <translation>Kwaliteit en snelheid in balans voor de meeste nummers.</translation>
    </message>
    <message>
        <source>Pro</source>
        <translation>Pro</translation>
    </message>
    <message>
        <source>(Beta)</source>
        <translation>(Bèta)</translation>
    </message>
    <message>
        <source>May improve results on some tracks. ~2× longer.</source>
        <translation>Kan sommige nummers verbeteren. Duurt ~2× zo lang.</translation>
    </message>
    <message>
        <source>Studio</source>
        <translation>Studio</translation>
    </message>
    <message>
        <source>May improve results on challenging tracks. ~4× longer.</source>
        <translation>Kan lastige nummers verbeteren. Duurt ~4× zo lang.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Upload</source>
        <translation>Uploaden</translation>
    </message>
    <message>
        <source>Queued...</source>
        <translation>In wachtrij...</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Bezig</translation>
    </message>
    <message>
        <source>Failed. Retry&gt;</source>
        <translation>Mislukt. Opnieuw&gt;</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Meer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>No audio task is available.</source>
        <translation>Geen audiotaak beschikbaar.</translation>
    </message>
    <message>
        <source>No stem files are available for download.</source>
        <translation>Geen stems om te downloaden.</translation>
    </message>
    <message>
        <source>Source file not found.</source>
        <translation>Bronbestand niet gevonden.</translation>
    </message>
    <message>
        <source>No stem files are available for mix export.</source>
        <translation>Geen stems om een mix te exporteren.</translation>
    </message>
    <message>
        <source>All track volumes are set to 0.</source>
        <translation>Het volume van alle sporen staat op 0.</translation>
    </message>
    <message>
        <source>Failed to create the download folder.</source>
        <translation>Kan de downloadmap niet maken.</translation>
    </message>
    <message>
        <source>No free file name is left in the download folder.</source>
        <translation>Geen vrije bestandsnaam meer in de downloadmap.</translation>
    </message>
    <message>
        <source>The audio decoder is not available.</source>
        <translation>De audiodecoder is niet beschikbaar.</translation>
    </message>
    <message>
        <source>Failed to create the audio decoder.</source>
        <translation>Kan de audiodecoder niet maken.</translation>
    </message>
    <message>
        <source>Unsupported audio format.</source>
        <translation>Audioformaat niet ondersteund.</translation>
    </message>
    <message>
        <source>The audio encoder is not available.</source>
        <translation>De audio-encoder is niet beschikbaar.</translation>
    </message>
    <message>
        <source>Failed to create the audio encoder.</source>
        <translation>Kan de audio-encoder niet maken.</translation>
    </message>
    <message>
        <source>Failed to create the audio stream.</source>
        <translation>Kan de audiostream niet maken.</translation>
    </message>
    <message>
        <source>Failed to allocate FFmpeg frame.</source>
        <translation>Kan geen FFmpeg-frame toewijzen.</translation>
    </message>
    <message>
        <source>Failed to allocate FFmpeg packet.</source>
        <translation>Kan geen FFmpeg-pakket toewijzen.</translation>
    </message>
    <message>
        <source>Failed to initialize the audio converter.</source>
        <translation>Kan de audioconverter niet starten.</translation>
    </message>
    <message>
        <source>No audio stream was found.</source>
        <translation>Geen audiostream gevonden.</translation>
    </message>
    <message>
        <source>Unsupported export format.</source>
        <translation>Exportformaat niet ondersteund.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made, or another user owns it.</source>
        <translation>De map %1 kan niet worden gemaakt, of is van een andere gebruiker.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full.</source>
        <translation>De schijf met %1 is vol.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>Er kan niet naar %1 worden geschreven: %2</translation>
    </message>
    <message>
        <source>The song list %1 is damaged, and it cannot be set aside: %2</source>
        <translation>De nummerlijst %1 is beschadigd en kan niet apart worden gezet: %2</translation>
    </message>
</context>
<context>
    <name>QueueSongWd</name>
    <message>
        <source>+  Add Files</source>
        <translation>+  Toevoegen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for </source>
        <translation>Geen resultaten voor </translation>
    </message>
    <message>
        <source>Explore additional split settings.</source>
        <translation>Ontdek meer splitsinstellingen.</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>Bestanden: %1</translation>
    </message>
    <message>
        <source>No songs yet</source>
        <translation>Nog geen nummers</translation>
    </message>
    <message>
        <source>Start by uploading a song to sing.</source>
        <translation>Voeg eerst een nummer toe om te zingen.</translation>
    </message>
    <message>
        <source>%1 songs</source>
        <translation>Nummers: %1</translation>
    </message>
</context>
<context>
    <name>RuvidMainTitleWd</name>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Zoeken naar updates</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Over %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
</context>
<context>
    <name>RuvidRemoveMainWindow</name>
    <message>
        <source>Separate Vocals, Instrumentals, and More</source>
        <translation>Scheid zang, instrumenten en meer</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Bestanden kiezen</translation>
    </message>
    <message>
        <source>%1 files added. %2 files skipped (unsupported format or invalid).</source>
        <translation>Toegevoegd: %1. Overgeslagen: %2 (formaat niet ondersteund of ongeldig).</translation>
    </message>
    <message>
        <source>This file has already been processed.You can find it in your task list.</source>
        <translation>Dit bestand is al verwerkt. Je vindt het in je takenlijst.</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Venster tonen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) could not be stored and were not added to the task list. %1</source>
        <translation>
            <numerusform>Niet opgeslagen nummers: %n (niet aan de takenlijst toegevoegd). %1</numerusform>
            <numerusform>Niet opgeslagen nummers: %n (niet aan de takenlijst toegevoegd). %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The disk that holds the data folder is full.</source>
        <translation>De schijf met de gegevensmap is vol.</translation>
    </message>
    <message>
        <source>The data folder cannot be written to.</source>
        <translation>Er kan niet naar de gegevensmap worden geschreven.</translation>
    </message>
    <message>
        <source>The song list reported: %1</source>
        <translation>De nummerlijst meldde: %1</translation>
    </message>
    <message>
        <source>The task was not deleted, because the song list could not store that. %1</source>
        <translation>De taak is niet verwijderd, omdat de nummerlijst dat niet kon opslaan. %1</translation>
    </message>
    <message>
        <source>The song list %1 is damaged, so changes to songs and settings may not be stored. The next start of the program sets it aside and begins a new one.</source>
        <translation>De nummerlijst %1 is beschadigd, dus wijzigingen in nummers en instellingen worden mogelijk niet opgeslagen. Bij de volgende start zet het programma haar apart en begint het een nieuwe.</translation>
    </message>
    <message>
        <source>The song list was damaged. It has been set aside as %1, and a new song list has been started. The settings were kept in the same file and have been reset with it: the save folder, remembered accounts and other choices are back to how they were at the first start.</source>
        <translation>De nummerlijst was beschadigd. Ze is apart gezet als %1 en er is een nieuwe nummerlijst begonnen. De instellingen stonden in hetzelfde bestand en zijn daarmee ook teruggezet: de opslagmap, onthouden accounts en andere keuzes zijn weer zoals bij de eerste start.</translation>
    </message>
</context>
<context>
    <name>RuvidSeparationSdkRunner</name>
    <message>
        <source>SDK model path is empty.</source>
        <translation>Het SDK-modelpad is leeg.</translation>
    </message>
    <message>
        <source>SDK model path does not exist: %1</source>
        <translation>Het SDK-modelpad bestaat niet: %1</translation>
    </message>
    <message>
        <source>SDK model path is incomplete or invalid: %1</source>
        <translation>Het SDK-modelpad is onvolledig of ongeldig: %1</translation>
    </message>
    <message>
        <source>No SDK model mapping for modelType=%1.</source>
        <translation>Geen SDK-model voor modelType=%1.</translation>
    </message>
    <message>
        <source>Audio id is invalid.</source>
        <translation>De audio-ID is ongeldig.</translation>
    </message>
    <message>
        <source>Input audio is empty.</source>
        <translation>De invoeraudio is leeg.</translation>
    </message>
    <message>
        <source>Input audio does not exist: %1</source>
        <translation>Het audiobestand bestaat niet: %1</translation>
    </message>
    <message>
        <source>Audio task not found. id=%1</source>
        <translation>Audiotaak niet gevonden. id=%1</translation>
    </message>
    <message>
        <source>SDK runner is shutting down.</source>
        <translation>De SDK wordt afgesloten.</translation>
    </message>
    <message>
        <source>This audio is already running.</source>
        <translation>Deze audio wordt al verwerkt.</translation>
    </message>
    <message>
        <source>SDK client is not available.</source>
        <translation>De SDK-client is niet beschikbaar.</translation>
    </message>
    <message>
        <source>Start failed. code=%1, message=%2</source>
        <translation>Starten mislukt. code=%1, melding=%2</translation>
    </message>
    <message>
        <source>No running session for audio id=%1</source>
        <translation>Geen actieve sessie voor audio id=%1</translation>
    </message>
    <message>
        <source>SDK client is not available for session %1.</source>
        <translation>De SDK-client is niet beschikbaar voor sessie %1.</translation>
    </message>
    <message>
        <source>Stop failed. code=%1, message=%2</source>
        <translation>Stoppen mislukt. code=%1, melding=%2</translation>
    </message>
</context>
<context>
    <name>RuvidTitleWd</name>
    <message>
        <source>Login</source>
        <translation>Inloggen</translation>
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
        <translation>Minimaliseren</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximaliseren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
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
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>000000</source>
        <translation>000000</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Opslaglocatie kiezen</translation>
    </message>
</context>
<context>
    <name>SettingDialog</name>
    <message>
        <source>Setting</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Meldingen</translation>
    </message>
</context>
<context>
    <name>SignupWindow</name>
    <message>
        <source>Sign Up</source>
        <translation>Registreren</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Sign up for Free</source>
        <translation>Gratis registreren</translation>
    </message>
    <message>
        <source>%1 &lt;a style=&apos;text-decoration: none; color:%2;&apos; href=&quot;signup&quot;&gt;%3.&lt;/a&gt;</source>
        <translation>%1 &lt;a style=&apos;text-decoration: none; color:%2;&apos; href=&quot;signup&quot;&gt;%3.&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Already have an account?</source>
        <translation>Heb je al een account?</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Inloggen</translation>
    </message>
    <message>
        <source>Sign up successfully.</source>
        <translation>Registratie gelukt.</translation>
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
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>Toast</name>
    <message>
        <source>Message</source>
        <translation>Melding</translation>
    </message>
</context>
<context>
    <name>UcWindow</name>
    <message>
        <source>Account Center</source>
        <translation>Mijn account</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Wachtwoord wijzigen</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Uitloggen</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Je hebt de nieuwste versie %1</translation>
    </message>
</context>
<context>
    <name>Upgrade10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Update beschikbaar</translation>
    </message>
    <message>
        <source>A new version %1 is available. Would you like to update now?</source>
        <translation>Versie %1 is beschikbaar. Wil je nu bijwerken?</translation>
    </message>
</context>
<context>
    <name>UpgradeChecking</name>
    <message>
        <source>Check for Updates</source>
        <translation>Zoeken naar updates</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Zoeken naar updates...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>UpgradeFailed10Dlg</name>
    <message>
        <source>Update check failed</source>
        <translation>Updatecontrole mislukt</translation>
    </message>
    <message>
        <source>Please try again, or you can manually download updates from our website.</source>
        <translation>Probeer het opnieuw of download de update van onze website.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Hier downloaden &gt;</translation>
    </message>
</context>
<context>
    <name>UpgradeForce10Dlg</name>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>%1 wordt gesloten en de update stopt.
Weet je zeker dat je wilt afsluiten?</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEE</translation>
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
        <translation>Update vereist</translation>
    </message>
</context>
<context>
    <name>UpgradeLatestVersion</name>
    <message>
        <source>Update Completed</source>
        <translation>Update voltooid</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Je bent up-to-date!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Je hebt de nieuwste versie %1</translation>
    </message>
</context>
<context>
    <name>UpgradeProgress10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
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
        <translation>Je versie is verouderd. Werk nu bij om door te gaan. Het duurt maar even.</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Niet nu</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
</context>
<context>
    <name>checkupdatedlg</name>
    <message>
        <source>check update</source>
        <translation>Zoeken naar updates</translation>
    </message>
    <message>
        <source>Checking for Updates ...</source>
        <translation>Zoeken naar updates...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Je bent up-to-date!</translation>
    </message>
</context>
<context>
    <name>notification_stttingClass</name>
    <message>
        <source>When close the panel</source>
        <translation>Bij het sluiten van het venster</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Meldingen</translation>
    </message>
    <message>
        <source>Show notification when download is finished</source>
        <translation>Melding tonen als de download klaar is</translation>
    </message>
    <message>
        <source>Minimize to system tray when application is closed</source>
        <translation>Bij sluiten minimaliseren naar systeemvak</translation>
    </message>
</context>
</TS>
