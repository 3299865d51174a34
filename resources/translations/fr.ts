<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version:</source>
        <translation>Version&#xa0;:</translation>
    </message>
    <message>
        <source>Updated:</source>
        <translation>Mise à jour&#xa0;:</translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>Chercher des mises à jour &gt;</translation>
    </message>
    <message>
        <source>%1 official website: </source>
        <translation>Site officiel de %1&#xa0;: </translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>En savoir plus</translation>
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
        <translation>Chargement du fichier...</translation>
    </message>
    <message>
        <source>Adding File:</source>
        <translation>Ajout du fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>AudioExporterFacade</name>
    <message>
        <source>Saved to %1</source>
        <translation>Enregistré dans %1</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Téléchargement</translation>
    </message>
</context>
<context>
    <name>ChangeDefaultPasswordWindow</name>
    <message>
        <source>You are currently logged in with the default password.</source>
        <translation>Vous utilisez le mot de passe par défaut.</translation>
    </message>
    <message>
        <source>Please change it to keep your account safe.</source>
        <translation>Modifiez-le pour protéger votre compte.</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters</source>
        <translation>Mot de passe de 6 à 18 caractères</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Confirmer le mot de passe</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Please log in first.</source>
        <translation>Veuillez d’abord vous connecter.</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>Modification effectuée.</translation>
    </message>
</context>
<context>
    <name>ChangeEmailWindow</name>
    <message>
        <source>Change email address</source>
        <translation>Modifier l’adresse e-mail</translation>
    </message>
    <message>
        <source>You can only change your email address once a 
month. Password is required for verification.</source>
        <translation>L’adresse n’est modifiable qu’une fois par
mois. Confirmez avec votre mot de passe.</translation>
    </message>
    <message>
        <source>Current email</source>
        <translation>E-mail actuel</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>New email</source>
        <translation>Nouvel e-mail</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Mot de passe actuel</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Your email has been changed.</source>
        <translation>Votre e-mail a été modifié.</translation>
    </message>
</context>
<context>
    <name>ChangePasswordWindow</name>
    <message>
        <source>Change password</source>
        <translation>Changer le mot de passe</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Mot de passe actuel</translation>
    </message>
    <message>
        <source>Enter your current password</source>
        <translation>Saisissez le mot de passe actuel</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message>
        <source>Use 6 or more characters</source>
        <translation>Au moins 6 caractères</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Confirmer le mot de passe</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Your password has been changed.</source>
        <translation>Votre mot de passe a été modifié.</translation>
    </message>
</context>
<context>
    <name>CloseTipDialog</name>
    <message>
        <source>Exit Reminder</source>
        <translation>Avant de quitter</translation>
    </message>
    <message>
        <source>You want to:</source>
        <translation>Vous souhaitez&#xa0;:</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>Réduire dans la zone de notification</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Quitter l’application</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Ne plus afficher</translation>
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
        <translation>Voix</translation>
    </message>
    <message>
        <source>Rate this result:</source>
        <translation>Notez ce résultat&#xa0;:</translation>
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
        <translation>Batterie</translation>
    </message>
    <message>
        <source>No Drum</source>
        <translation>Sans batterie</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Basse</translation>
    </message>
    <message>
        <source>No Bass</source>
        <translation>Sans basse</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Piano</translation>
    </message>
    <message>
        <source>No Piano</source>
        <translation>Sans piano</translation>
    </message>
    <message>
        <source>Guitar</source>
        <translation>Guitare</translation>
    </message>
    <message>
        <source>No Guitar</source>
        <translation>Sans guitare</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Lead Ruvid</source>
        <translation>Ruvid principal</translation>
    </message>
    <message>
        <source>Cleaned</source>
        <translation>Nettoyé</translation>
    </message>
    <message>
        <source>No Echo &amp; Reverb</source>
        <translation>Sans écho ni réverb</translation>
    </message>
    <message>
        <source>Echo &amp; Reverb</source>
        <translation>Écho et réverb</translation>
    </message>
</context>
<context>
    <name>DealSongPlayerWd</name>
    <message>
        <source>Download settings: </source>
        <translation>Format d’export&#xa0;: </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Download All</source>
        <translation>Tout télécharger</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>DownloadChangeWd</name>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Mix</source>
        <translation>Mix</translation>
    </message>
    <message>
        <source>Exports a mix based on your current volume levels. Adjust them in the track controls if needed.</source>
        <translation>Exporte un mix avec les volumes actuels. Réglez-les sur les pistes si nécessaire.</translation>
    </message>
    <message>
        <source>Volume Information</source>
        <translation>Volumes</translation>
    </message>
    <message>
        <source>Download Stems</source>
        <translation>Télécharger les stems</translation>
    </message>
    <message>
        <source>Vocals</source>
        <translation>Voix</translation>
    </message>
    <message>
        <source>Drums</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Basse</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Piano</translation>
    </message>
    <message>
        <source>Guitar</source>
        <translation>Guitare</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Download Mix</source>
        <translation>Télécharger le mix</translation>
    </message>
</context>
<context>
    <name>DownloadFormatWd</name>
    <message>
        <source>Download Settings</source>
        <translation>Réglages d’export</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Fréquence d’échantillonnage</translation>
    </message>
    <message>
        <source>Bit Depth</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>DownloadProgressDialog</name>
    <message>
        <source>Installing...Please wait (%1% finished)</source>
        <translation>Installation... Patientez (%1&#xa0;%)</translation>
    </message>
    <message>
        <source>Downloading...Please wait (%1% finished)</source>
        <translation>Téléchargement... Patientez (%1&#xa0;%)</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>We Value Your Voice!</source>
        <translation>Votre avis compte&#xa0;!</translation>
    </message>
    <message>
        <source>How satisfied are you with the separation result?</source>
        <translation>Que pensez-vous de la séparation&#xa0;?</translation>
    </message>
    <message>
        <source>Satisfied</source>
        <translation>Satisfait</translation>
    </message>
    <message>
        <source>Neutral</source>
        <translation>Neutre</translation>
    </message>
    <message>
        <source>Dissatisfied</source>
        <translation>Insatisfait</translation>
    </message>
    <message>
        <source>What can we improve? (select all that apply)</source>
        <translation>Que pouvons-nous améliorer&#xa0;? (choix multiple)</translation>
    </message>
    <message>
        <source>Any additional suggestions for our service?</source>
        <translation>Avez-vous d’autres suggestions&#xa0;?</translation>
    </message>
    <message>
        <source>Specify your needs (Optional)</source>
        <translation>Précisez vos besoins (facultatif)</translation>
    </message>
    <message>
        <source>Leave your email for contact</source>
        <translation>Votre e-mail de contact</translation>
    </message>
    <message>
        <source>Enter your email</source>
        <translation>Saisissez votre e-mail</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Better separate result</source>
        <translation>Meilleure séparation</translation>
    </message>
    <message>
        <source>Faster processing speed</source>
        <translation>Traitement plus rapide</translation>
    </message>
    <message>
        <source>Multi-track playback</source>
        <translation>Lecture multipiste</translation>
    </message>
    <message>
        <source>Mixed track download</source>
        <translation>Téléchargement du mix</translation>
    </message>
    <message>
        <source>Left/right balance</source>
        <translation>Balance gauche/droite</translation>
    </message>
    <message>
        <source>Drum separation</source>
        <translation>Séparation de la batterie</translation>
    </message>
    <message>
        <source>Please enter your email.</source>
        <translation>Veuillez saisir votre e-mail.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Veuillez saisir une adresse e-mail valide.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Erreur réseau. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Thank you! The form was submitted successfully.</source>
        <translation>Merci&#xa0;! Le formulaire a bien été envoyé.</translation>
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
        <translation>Mot de passe oublié</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help you reset your password.</source>
        <translation>Pas d’inquiétude. Nous vous enverrons un e-mail pour le réinitialiser.</translation>
    </message>
    <message>
        <source> Please enter your registered Email</source>
        <translation> E-mail de votre compte</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Envoyer l’e-mail</translation>
    </message>
    <message>
        <source> Return to Login</source>
        <translation> Retour à la connexion</translation>
    </message>
    <message>
        <source>Please check your inbox/spam to reset password.</source>
        <translation>Consultez votre boîte de réception ou vos spams.</translation>
    </message>
</context>
<context>
    <name>GeneralSetting</name>
    <message>
        <source>Download Location</source>
        <translation>Dossier de téléchargement</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Choisir le dossier d’enregistrement</translation>
    </message>
</context>
<context>
    <name>GuidSonaroWd</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Ajouter</translation>
    </message>
    <message>
        <source>Drag and drop file here</source>
        <translation>Glissez-déposez un fichier ici</translation>
    </message>
    <message>
        <source>Supports MP3, WAV, M4A, FLAC, OGG, AIFF, MP4, MOV</source>
        <translation>Formats pris en charge&#xa0;: MP3, WAV, M4A, FLAC, OGG, AIFF, MP4, MOV</translation>
    </message>
</context>
<context>
    <name>HttpCall</name>
    <message>
        <source>The service is not available.</source>
        <translation>Le service est indisponible.</translation>
    </message>
    <message>
        <source>The server redirected to an insecure address.</source>
        <translation>Le serveur a redirigé vers une adresse non sécurisée.</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>La requête a expiré.</translation>
    </message>
    <message>
        <source>The server answered with status %1.</source>
        <translation>Le serveur a répondu avec le code %1.</translation>
    </message>
    <message>
        <source>The request was cancelled.</source>
        <translation>La requête a été annulée.</translation>
    </message>
    <message>
        <source>The transfer was cut short.</source>
        <translation>Le transfert a été interrompu.</translation>
    </message>
    <message>
        <source>The server&apos;s reply is too large.</source>
        <translation>La réponse du serveur est trop volumineuse.</translation>
    </message>
    <message>
        <source>The server&apos;s reply is in an encoding that was not asked for.</source>
        <translation>La réponse du serveur est dans un encodage qui n&apos;a pas été demandé.</translation>
    </message>
</context>
<context>
    <name>InstallerPanel</name>
    <message>
        <source>Downloading Updates</source>
        <translation>Téléchargement en cours</translation>
    </message>
    <message>
        <source>Available updates will be downloaded and installed automatically, or you can manually download updates from our website.</source>
        <translation>Les mises à jour sont téléchargées et installées automatiquement. Elles sont aussi sur notre site.</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Télécharger ici &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>En arrière-plan</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>Chargement</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Mémoriser</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Mot de passe oublié&#xa0;?</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Log in to </source>
        <translation>Connexion à </translation>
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
        <translation>Pas encore de compte&#xa0;?</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>S’inscrire</translation>
    </message>
    <message>
        <source>Logged in successfully</source>
        <translation>Connexion réussie</translation>
    </message>
    <message>
        <source>Failed to login.</source>
        <translation>Échec de la connexion.</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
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
        <translation>Suppression de Ruvid</translation>
    </message>
    <message>
        <source>Ruvid + Instrumental</source>
        <translation>Ruvid + Instrumental</translation>
    </message>
    <message>
        <source>Stem Splitter</source>
        <translation>Séparation en stems</translation>
    </message>
    <message>
        <source>Ruvid + Drum + Bass +Piano +Guitar + Other</source>
        <translation>Ruvid + Batterie + Basse + Piano + Guitare + Autres</translation>
    </message>
    <message>
        <source>Lead &amp; Back Ruvid Splitter</source>
        <translation>Ruvid principal et chœurs</translation>
    </message>
    <message>
        <source>Lead Ruvid + Back Ruvid &amp; Instrumental</source>
        <translation>Ruvid principal + Chœurs et instrumental</translation>
    </message>
    <message>
        <source>Drum</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>Drum + No Drum</source>
        <translation>Batterie + Sans batterie</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Basse</translation>
    </message>
    <message>
        <source>Bass + No Bass</source>
        <translation>Basse + Sans basse</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Piano</translation>
    </message>
    <message>
        <source>Piano + No Piano</source>
        <translation>Piano + Sans piano</translation>
    </message>
    <message>
        <source>Guitar</source>
        <translation>Guitare</translation>
    </message>
    <message>
        <source>Guitar + No Guitar</source>
        <translation>Guitare + Sans guitare</translation>
    </message>
    <message>
        <source>Noise Remover</source>
        <translation>Suppression du bruit</translation>
    </message>
    <message>
        <source>Cleaned</source>
        <translation>Nettoyé</translation>
    </message>
    <message>
        <source>Echo &amp; Reverb Remover</source>
        <translation>Anti-écho et réverb</translation>
    </message>
    <message>
        <source>No Echo &amp; Reverb + Echo &amp; Reverb</source>
        <translation>Sans écho ni réverb + Écho et réverb</translation>
    </message>
</context>
<context>
    <name>ModelSelectWd</name>
    <message>
        <source>Select Model</source>
        <translation>Choisir un modèle</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>This feature requires downloading an AI model (%1).</source>
        <translation>Cette fonction nécessite de télécharger un modèle d’IA (%1).</translation>
    </message>
    <message>
        <source>Recommended free space: %1</source>
        <translation>Espace libre recommandé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Model Download Required</source>
        <translation>Modèle à télécharger</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Saved to: %1</source>
        <translation>Emplacement&#xa0;: %1</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Échec du téléchargement</translation>
    </message>
    <message>
        <source>Please check your internet connection and try again.</source>
        <translation>Vérifiez votre connexion Internet et réessayez.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Not enough disk space to download the AI model.

Required: %1
Available: %2

Please free up storage and try again.</source>
        <translation>Espace disque insuffisant pour le modèle d’IA.

Requis&#xa0;: %1
Disponible&#xa0;: %2

Libérez de l’espace et réessayez.</translation>
    </message>
    <message>
        <source>Insufficient Disk Space</source>
        <translation>Espace disque insuffisant</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Audio Separation</source>
        <translation>Séparation audio</translation>
    </message>
    <message>
        <source>Instrument Stems</source>
        <translation>Stems d’instruments</translation>
    </message>
    <message>
        <source>Audio Enhancement</source>
        <translation>Amélioration audio</translation>
    </message>
    <message>
        <source>No model package mapping was found.</source>
        <translation>Aucun paquet de modèle ne correspond.</translation>
    </message>
    <message>
        <source>The download manager is not available.</source>
        <translation>Le gestionnaire de téléchargement est indisponible.</translation>
    </message>
    <message>
        <source>Failed to prepare the model download directory.</source>
        <translation>Impossible de préparer le dossier du modèle.</translation>
    </message>
    <message>
        <source>Failed to start the model download task.</source>
        <translation>Impossible de lancer le téléchargement du modèle.</translation>
    </message>
    <message>
        <source>Model download failed.</source>
        <translation>Échec du téléchargement du modèle.</translation>
    </message>
    <message>
        <source>The downloaded model directory layout is invalid.</source>
        <translation>La structure du dossier du modèle est invalide.</translation>
    </message>
    <message>
        <source>The model package was downloaded, but the installed files were not found.</source>
        <translation>Le modèle a été téléchargé, mais les fichiers installés sont introuvables.</translation>
    </message>
    <message>
        <source>The downloaded model is not ready yet. Please try again in a moment.</source>
        <translation>Le modèle n’est pas encore prêt. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>Failed to parse the model list.</source>
        <translation>Impossible de lire la liste des modèles.</translation>
    </message>
    <message>
        <source>The selected model package was not found in the model list.</source>
        <translation>Le modèle choisi ne figure pas dans la liste.</translation>
    </message>
    <message>
        <source>The selected model is still downloading or installing.</source>
        <translation>Le modèle choisi est en cours de téléchargement ou d’installation.</translation>
    </message>
    <message>
        <source>The selected model is not ready yet.</source>
        <translation>Le modèle choisi n’est pas encore prêt.</translation>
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
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Ruvid Remover</source>
        <translation>Suppression de Ruvid</translation>
    </message>
    <message>
        <source>Stem Splitter</source>
        <translation>Séparation en stems</translation>
    </message>
    <message>
        <source>Drum Remover</source>
        <translation>Suppression de batterie</translation>
    </message>
    <message>
        <source>Bass Remover</source>
        <translation>Suppression de basse</translation>
    </message>
    <message>
        <source>Piano Remover</source>
        <translation>Suppression de piano</translation>
    </message>
    <message>
        <source>Guitar Remover</source>
        <translation>Suppression de guitare</translation>
    </message>
    <message>
        <source>Lead/Back Ruvid Splitter</source>
        <translation>Ruvid principal et chœurs</translation>
    </message>
    <message>
        <source>Noise Remover</source>
        <translation>Suppression du bruit</translation>
    </message>
    <message>
        <source>Echo &amp; Reverb Remover</source>
        <translation>Anti-écho et réverb</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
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
        <translation>Erreur réseau</translation>
    </message>
    <message>
        <source>Please check your network 
connection.</source>
        <translation>Vérifiez votre
connexion réseau.</translation>
    </message>
    <message>
        <source> Retry</source>
        <translation> Réessayer</translation>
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
        <translation>Réglages de séparation</translation>
    </message>
    <message>
        <source>These settings only apply to Ruvid, Stem, Instruments (Drums/Bass/Guitar/Piano), and Lead/Backing Vocals isolation.</source>
        <translation>Ne concerne que la séparation de Ruvid, des stems, des instruments (batterie/basse/guitare/piano) et voix/chœurs.</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Balanced quality and speed for most tracks.</source>
        <translation>Qualité et vitesse équilibrées pour la plupart des titres.</translation>
    </message>
    <message>
        <source>Pro</source>
        <translation>Pro</translation>
    </message>
    <message>
        <source>(Beta)</source>
        <translation>(Bêta)</translation>
    </message>
    <message>
        <source>May improve results on some tracks. ~2× longer.</source>
        <translation>Peut améliorer certains titres. ~2× plus long.</translation>
    </message>
    <message>
        <source>Studio</source>
        <translation>Studio</translation>
    </message>
    <message>
        <source>May improve results on challenging tracks. ~4× longer.</source>
        <translation>Peut améliorer les titres difficiles. ~4× plus long.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Upload</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Queued...</source>
        <translation>En attente...</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Traitement</translation>
    </message>
    <message>
        <source>Failed. Retry&gt;</source>
        <translation>Échec. Réessayer&gt;</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>No audio task is available.</source>
        <translation>Aucune tâche audio disponible.</translation>
    </message>
    <message>
        <source>No stem files are available for download.</source>
        <translation>Aucun stem à télécharger.</translation>
    </message>
    <message>
        <source>Source file not found.</source>
        <translation>Fichier source introuvable.</translation>
    </message>
    <message>
        <source>No stem files are available for mix export.</source>
        <translation>Aucun stem pour exporter un mix.</translation>
    </message>
    <message>
        <source>All track volumes are set to 0.</source>
        <translation>Le volume de toutes les pistes est à 0.</translation>
    </message>
    <message>
        <source>Failed to create the download folder.</source>
        <translation>Impossible de créer le dossier de téléchargement.</translation>
    </message>
    <message>
        <source>No free file name is left in the download folder.</source>
        <translation>Plus aucun nom de fichier libre dans le dossier.</translation>
    </message>
    <message>
        <source>The audio decoder is not available.</source>
        <translation>Le décodeur audio est indisponible.</translation>
    </message>
    <message>
        <source>Failed to create the audio decoder.</source>
        <translation>Impossible de créer le décodeur audio.</translation>
    </message>
    <message>
        <source>Unsupported audio format.</source>
        <translation>Format audio non pris en charge.</translation>
    </message>
    <message>
        <source>The audio encoder is not available.</source>
        <translation>L’encodeur audio est indisponible.</translation>
    </message>
    <message>
        <source>Failed to create the audio encoder.</source>
        <translation>Impossible de créer l’encodeur audio.</translation>
    </message>
    <message>
        <source>Failed to create the audio stream.</source>
        <translation>Impossible de créer le flux audio.</translation>
    </message>
    <message>
        <source>Failed to allocate FFmpeg frame.</source>
        <translation>Impossible d’allouer une trame FFmpeg.</translation>
    </message>
    <message>
        <source>Failed to allocate FFmpeg packet.</source>
        <translation>Impossible d’allouer un paquet FFmpeg.</translation>
    </message>
    <message>
        <source>Failed to initialize the audio converter.</source>
        <translation>Impossible d’initialiser le convertisseur audio.</translation>
    </message>
    <message>
        <source>No audio stream was found.</source>
        <translation>Aucun flux audio trouvé.</translation>
    </message>
    <message>
        <source>Unsupported export format.</source>
        <translation>Format d’export non pris en charge.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made, or another user owns it.</source>
        <translation>Le dossier %1 ne peut pas être créé, ou il appartient à un autre utilisateur.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full.</source>
        <translation>Le disque qui contient %1 est plein.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>Impossible d’écrire dans %1 : %2</translation>
    </message>
    <message>
        <source>The song list %1 is damaged, and it cannot be set aside: %2</source>
        <translation>La liste des morceaux %1 est endommagée et ne peut pas être mise de côté : %2</translation>
    </message>
</context>
<context>
    <name>QueueSongWd</name>
    <message>
        <source>+  Add Files</source>
        <translation>+  Ajouter</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for </source>
        <translation>Aucun résultat pour </translation>
    </message>
    <message>
        <source>Explore additional split settings.</source>
        <translation>Découvrez d’autres réglages.</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>Fichiers&#xa0;: %1</translation>
    </message>
    <message>
        <source>No songs yet</source>
        <translation>Aucun titre pour l’instant</translation>
    </message>
    <message>
        <source>Start by uploading a song to sing.</source>
        <translation>Commencez par ajouter un titre à chanter.</translation>
    </message>
    <message>
        <source>%1 songs</source>
        <translation>Titres&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>RuvidMainTitleWd</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Nous contacter</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Chercher des mises à jour</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
</context>
<context>
    <name>RuvidRemoveMainWindow</name>
    <message>
        <source>Separate Vocals, Instrumentals, and More</source>
        <translation>Séparez voix, instruments et plus encore</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Choisir des fichiers</translation>
    </message>
    <message>
        <source>%1 files added. %2 files skipped (unsupported format or invalid).</source>
        <translation>Fichiers ajoutés&#xa0;: %1. Ignorés&#xa0;: %2 (format non pris en charge ou invalide).</translation>
    </message>
    <message>
        <source>This file has already been processed.You can find it in your task list.</source>
        <translation>Ce fichier a déjà été traité. Vous le trouverez dans votre liste de tâches.</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Afficher la fenêtre</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) could not be stored and were not added to the task list. %1</source>
        <translation>
            <numerusform>Titres non enregistrés : %n (non ajoutés à la liste de tâches). %1</numerusform>
            <numerusform>Titres non enregistrés : %n (non ajoutés à la liste de tâches). %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The disk that holds the data folder is full.</source>
        <translation>Le disque qui contient le dossier de données est plein.</translation>
    </message>
    <message>
        <source>The data folder cannot be written to.</source>
        <translation>Impossible d’écrire dans le dossier de données.</translation>
    </message>
    <message>
        <source>The song list reported: %1</source>
        <translation>La liste des titres a signalé : %1</translation>
    </message>
    <message>
        <source>The task was not deleted, because the song list could not store that. %1</source>
        <translation>La tâche n’a pas été supprimée, car la liste des morceaux n’a pas pu l’enregistrer. %1</translation>
    </message>
    <message>
        <source>The song list %1 is damaged, so changes to songs and settings may not be stored. The next start of the program sets it aside and begins a new one.</source>
        <translation>La liste des morceaux %1 est endommagée : les modifications des morceaux et des réglages risquent de ne pas être enregistrées. Au prochain démarrage, le programme la mettra de côté et en commencera une nouvelle.</translation>
    </message>
    <message>
        <source>The song list was damaged. It has been set aside as %1, and a new song list has been started. The settings were kept in the same file and have been reset with it: the save folder, remembered accounts and other choices are back to how they were at the first start.</source>
        <translation>La liste des morceaux était endommagée. Elle a été mise de côté sous le nom %1, et une nouvelle liste a été commencée. Les réglages se trouvaient dans le même fichier et ont été réinitialisés avec elle : le dossier d’enregistrement, les comptes mémorisés et les autres choix sont revenus à leur état du premier démarrage.</translation>
    </message>
</context>
<context>
    <name>RuvidSeparationSdkRunner</name>
    <message>
        <source>SDK model path is empty.</source>
        <translation>Le chemin du modèle SDK est vide.</translation>
    </message>
    <message>
        <source>SDK model path does not exist: %1</source>
        <translation>Le chemin du modèle SDK n’existe pas&#xa0;: %1</translation>
    </message>
    <message>
        <source>SDK model path is incomplete or invalid: %1</source>
        <translation>Le chemin du modèle SDK est incomplet ou invalide&#xa0;: %1</translation>
    </message>
    <message>
        <source>No SDK model mapping for modelType=%1.</source>
        <translation>Aucun modèle SDK pour modelType=%1.</translation>
    </message>
    <message>
        <source>Audio id is invalid.</source>
        <translation>L’identifiant audio est invalide.</translation>
    </message>
    <message>
        <source>Input audio is empty.</source>
        <translation>L’audio d’entrée est vide.</translation>
    </message>
    <message>
        <source>Input audio does not exist: %1</source>
        <translation>Le fichier audio n’existe pas&#xa0;: %1</translation>
    </message>
    <message>
        <source>Audio task not found. id=%1</source>
        <translation>Tâche audio introuvable. id=%1</translation>
    </message>
    <message>
        <source>SDK runner is shutting down.</source>
        <translation>Le SDK est en cours d’arrêt.</translation>
    </message>
    <message>
        <source>This audio is already running.</source>
        <translation>Cet audio est déjà en cours de traitement.</translation>
    </message>
    <message>
        <source>SDK client is not available.</source>
        <translation>Le client SDK est indisponible.</translation>
    </message>
    <message>
        <source>Start failed. code=%1, message=%2</source>
        <translation>Échec du démarrage. code=%1, message=%2</translation>
    </message>
    <message>
        <source>No running session for audio id=%1</source>
        <translation>Aucune session en cours pour l’audio id=%1</translation>
    </message>
    <message>
        <source>SDK client is not available for session %1.</source>
        <translation>Le client SDK est indisponible pour la session %1.</translation>
    </message>
    <message>
        <source>Stop failed. code=%1, message=%2</source>
        <translation>Échec de l’arrêt. code=%1, message=%2</translation>
    </message>
</context>
<context>
    <name>RuvidTitleWd</name>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>SettingAccountPage</name>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>000000</source>
        <translation>000000</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Choisir le dossier d’enregistrement</translation>
    </message>
</context>
<context>
    <name>SettingDialog</name>
    <message>
        <source>Setting</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notifications</translation>
    </message>
</context>
<context>
    <name>SignupWindow</name>
    <message>
        <source>Sign Up</source>
        <translation>Inscription</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nom d’utilisateur</translation>
    </message>
    <message>
        <source>Sign up for Free</source>
        <translation>S’inscrire gratuitement</translation>
    </message>
    <message>
        <source>%1 &lt;a style=&apos;text-decoration: none; color:%2;&apos; href=&quot;signup&quot;&gt;%3.&lt;/a&gt;</source>
        <translation>%1 &lt;a style=&apos;text-decoration: none; color:%2;&apos; href=&quot;signup&quot;&gt;%3.&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Already have an account?</source>
        <translation>Déjà un compte&#xa0;?</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Sign up successfully.</source>
        <translation>Inscription réussie.</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>Toast</name>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
</context>
<context>
    <name>UcWindow</name>
    <message>
        <source>Account Center</source>
        <translation>Mon compte</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Changer le mot de passe</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Déconnexion</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Vous avez la dernière version %1</translation>
    </message>
</context>
<context>
    <name>Upgrade10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Mise à jour disponible</translation>
    </message>
    <message>
        <source>A new version %1 is available. Would you like to update now?</source>
        <translation>La version %1 est disponible. Mettre à jour maintenant&#xa0;?</translation>
    </message>
</context>
<context>
    <name>UpgradeChecking</name>
    <message>
        <source>Check for Updates</source>
        <translation>Chercher des mises à jour</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Recherche de mises à jour...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>UpgradeFailed10Dlg</name>
    <message>
        <source>Update check failed</source>
        <translation>Échec de la recherche</translation>
    </message>
    <message>
        <source>Please try again, or you can manually download updates from our website.</source>
        <translation>Réessayez ou téléchargez la mise à jour sur notre site.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Télécharger ici &gt;</translation>
    </message>
</context>
<context>
    <name>UpgradeForce10Dlg</name>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>%1 sera fermé et la mise à jour arrêtée.
Voulez-vous vraiment quitter&#xa0;?</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NON</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>OUI</translation>
    </message>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Mise à jour requise</translation>
    </message>
</context>
<context>
    <name>UpgradeLatestVersion</name>
    <message>
        <source>Update Completed</source>
        <translation>Mise à jour terminée</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Vous êtes à jour&#xa0;!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Vous avez la dernière version %1</translation>
    </message>
</context>
<context>
    <name>UpgradeProgress10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Mise à jour</translation>
    </message>
</context>
<context>
    <name>UpgradePrompt</name>
    <message>
        <source>You are using an outdated version. Please update now to continue. It only takes a few moments.</source>
        <translation>Votre version est obsolète. Mettez-la à jour pour continuer. Cela ne prend qu’un instant.</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
</context>
<context>
    <name>checkupdatedlg</name>
    <message>
        <source>check update</source>
        <translation>Chercher des mises à jour</translation>
    </message>
    <message>
        <source>Checking for Updates ...</source>
        <translation>Recherche de mises à jour...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Vous êtes à jour&#xa0;!</translation>
    </message>
</context>
<context>
    <name>notification_stttingClass</name>
    <message>
        <source>When close the panel</source>
        <translation>À la fermeture de la fenêtre</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Show notification when download is finished</source>
        <translation>Notifier à la fin du téléchargement</translation>
    </message>
    <message>
        <source>Minimize to system tray when application is closed</source>
        <translation>Réduire dans la zone de notification à la fermeture</translation>
    </message>
</context>
</TS>
