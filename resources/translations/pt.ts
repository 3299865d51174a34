<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version:</source>
        <translation>Versão:</translation>
    </message>
    <message>
        <source>Updated:</source>
        <translation>Atualizado:</translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>Buscar atualizações &gt;</translation>
    </message>
    <message>
        <source>%1 official website: </source>
        <translation>Site oficial do %1: </translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>Saiba mais</translation>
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
        <translation>Carregando arquivo...</translation>
    </message>
    <message>
        <source>Adding File:</source>
        <translation>Adicionando:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>AudioExporterFacade</name>
    <message>
        <source>Saved to %1</source>
        <translation>Salvo em %1</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Baixando</translation>
    </message>
</context>
<context>
    <name>ChangeDefaultPasswordWindow</name>
    <message>
        <source>You are currently logged in with the default password.</source>
        <translation>Você está usando a senha padrão.</translation>
    </message>
    <message>
        <source>Please change it to keep your account safe.</source>
        <translation>Altere-a para proteger sua conta.</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nova senha</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters</source>
        <translation>Senha de 6 a 18 caracteres</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Confirmar nova senha</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Please log in first.</source>
        <translation>Faça login primeiro.</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>Alterado com sucesso.</translation>
    </message>
</context>
<context>
    <name>ChangeEmailWindow</name>
    <message>
        <source>Change email address</source>
        <translation>Alterar e-mail</translation>
    </message>
    <message>
        <source>You can only change your email address once a 
month. Password is required for verification.</source>
        <translation>Você só pode alterar o e-mail uma vez por
mês. Confirme com sua senha.</translation>
    </message>
    <message>
        <source>Current email</source>
        <translation>E-mail atual</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>New email</source>
        <translation>Novo e-mail</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Senha atual</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Your email has been changed.</source>
        <translation>Seu e-mail foi alterado.</translation>
    </message>
</context>
<context>
    <name>ChangePasswordWindow</name>
    <message>
        <source>Change password</source>
        <translation>Alterar senha</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Senha atual</translation>
    </message>
    <message>
        <source>Enter your current password</source>
        <translation>Digite sua senha atual</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nova senha</translation>
    </message>
    <message>
        <source>Use 6 or more characters</source>
        <translation>Use 6 ou mais caracteres</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Confirmar nova senha</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Your password has been changed.</source>
        <translation>Sua senha foi alterada.</translation>
    </message>
</context>
<context>
    <name>CloseTipDialog</name>
    <message>
        <source>Exit Reminder</source>
        <translation>Antes de sair</translation>
    </message>
    <message>
        <source>You want to:</source>
        <translation>Você deseja:</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>Minimizar para a bandeja</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Fechar o aplicativo</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Não mostrar de novo</translation>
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
        <translation>Vocais</translation>
    </message>
    <message>
        <source>Rate this result:</source>
        <translation>Avalie o resultado:</translation>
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
        <translation>Bateria</translation>
    </message>
    <message>
        <source>No Drum</source>
        <translation>Sem bateria</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>No Bass</source>
        <translation>Sem baixo</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Piano</translation>
    </message>
    <message>
        <source>No Piano</source>
        <translation>Sem piano</translation>
    </message>
    <message>
        <source>Guitar</source>
        <translation>Guitarra</translation>
    </message>
    <message>
        <source>No Guitar</source>
        <translation>Sem guitarra</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Outros</translation>
    </message>
    <message>
        <source>Lead Ruvid</source>
        <translation>Ruvid principal</translation>
    </message>
    <message>
        <source>Cleaned</source>
        <translation>Limpo</translation>
    </message>
    <message>
        <source>No Echo &amp; Reverb</source>
        <translation>Sem eco e reverb</translation>
    </message>
    <message>
        <source>Echo &amp; Reverb</source>
        <translation>Eco e reverb</translation>
    </message>
</context>
<context>
    <name>DealSongPlayerWd</name>
    <message>
        <source>Download settings: </source>
        <translation>Opções de download: </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Download All</source>
        <translation>Baixar tudo</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
</context>
<context>
    <name>DownloadChangeWd</name>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tudo</translation>
    </message>
    <message>
        <source>Mix</source>
        <translation>Mix</translation>
    </message>
    <message>
        <source>Exports a mix based on your current volume levels. Adjust them in the track controls if needed.</source>
        <translation>Exporta um mix com os volumes atuais. Se precisar, ajuste-os em cada faixa.</translation>
    </message>
    <message>
        <source>Volume Information</source>
        <translation>Volumes</translation>
    </message>
    <message>
        <source>Download Stems</source>
        <translation>Baixar stems</translation>
    </message>
    <message>
        <source>Vocals</source>
        <translation>Vocais</translation>
    </message>
    <message>
        <source>Drums</source>
        <translation>Bateria</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Piano</translation>
    </message>
    <message>
        <source>Guitar</source>
        <translation>Guitarra</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Outros</translation>
    </message>
    <message>
        <source>Download Mix</source>
        <translation>Baixar mix</translation>
    </message>
</context>
<context>
    <name>DownloadFormatWd</name>
    <message>
        <source>Download Settings</source>
        <translation>Opções de download</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Taxa de amostragem</translation>
    </message>
    <message>
        <source>Bit Depth</source>
        <translation>Profundidade de bits</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>DownloadProgressDialog</name>
    <message>
        <source>Installing...Please wait (%1% finished)</source>
        <translation>Instalando... Aguarde (%1%)</translation>
    </message>
    <message>
        <source>Downloading...Please wait (%1% finished)</source>
        <translation>Baixando... Aguarde (%1%)</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>We Value Your Voice!</source>
        <translation>Sua opinião importa!</translation>
    </message>
    <message>
        <source>How satisfied are you with the separation result?</source>
        <translation>O que você achou da separação?</translation>
    </message>
    <message>
        <source>Satisfied</source>
        <translation>Satisfeito</translation>
    </message>
    <message>
        <source>Neutral</source>
        <translation>Neutro</translation>
    </message>
    <message>
        <source>Dissatisfied</source>
        <translation>Insatisfeito</translation>
    </message>
    <message>
        <source>What can we improve? (select all that apply)</source>
        <translation>O que podemos melhorar? (múltipla escolha)</translation>
    </message>
    <message>
        <source>Any additional suggestions for our service?</source>
        <translation>Tem mais alguma sugestão?</translation>
    </message>
    <message>
        <source>Specify your needs (Optional)</source>
        <translation>Descreva o que você precisa (opcional)</translation>
    </message>
    <message>
        <source>Leave your email for contact</source>
        <translation>Seu e-mail para contato</translation>
    </message>
    <message>
        <source>Enter your email</source>
        <translation>Digite seu e-mail</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Better separate result</source>
        <translation>Separação melhor</translation>
    </message>
    <message>
        <source>Faster processing speed</source>
        <translation>Processamento mais rápido</translation>
    </message>
    <message>
        <source>Multi-track playback</source>
        <translation>Reprodução multifaixa</translation>
    </message>
    <message>
        <source>Mixed track download</source>
        <translation>Download do mix</translation>
    </message>
    <message>
        <source>Left/right balance</source>
        <translation>Balanço esquerda/direita</translation>
    </message>
    <message>
        <source>Drum separation</source>
        <translation>Separação da bateria</translation>
    </message>
    <message>
        <source>Please enter your email.</source>
        <translation>Digite seu e-mail.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Digite um e-mail válido.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Erro de rede. Tente novamente.</translation>
    </message>
    <message>
        <source>Thank you! The form was submitted successfully.</source>
        <translation>Obrigado! O formulário foi enviado.</translation>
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
        <translation>Esqueci a senha</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help you reset your password.</source>
        <translation>Não se preocupe. Enviaremos um e-mail para redefini-la.</translation>
    </message>
    <message>
        <source> Please enter your registered Email</source>
        <translation> E-mail cadastrado</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Enviar e-mail</translation>
    </message>
    <message>
        <source> Return to Login</source>
        <translation> Voltar ao login</translation>
    </message>
    <message>
        <source>Please check your inbox/spam to reset password.</source>
        <translation>Confira sua caixa de entrada ou o spam.</translation>
    </message>
</context>
<context>
    <name>GeneralSetting</name>
    <message>
        <source>Download Location</source>
        <translation>Pasta de downloads</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Alterar</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Escolher onde salvar</translation>
    </message>
</context>
<context>
    <name>GuidSonaroWd</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Adicionar</translation>
    </message>
    <message>
        <source>Drag and drop file here</source>
        <translation>Arraste e solte um arquivo aqui</translation>
    </message>
    <message>
        <source>Supports MP3, WAV, M4A, FLAC, OGG, AIFF, MP4, MOV</source>
        <translation>Compatível com MP3, WAV, M4A, FLAC, OGG, AIFF, MP4, MOV</translation>
    </message>
</context>
<context>
    <name>HttpCall</name>
    <message>
        <source>The service is not available.</source>
        <translation>O serviço não está disponível.</translation>
    </message>
    <message>
        <source>The server redirected to an insecure address.</source>
        <translation>O servidor redirecionou para um endereço inseguro.</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>A solicitação expirou.</translation>
    </message>
    <message>
        <source>The server answered with status %1.</source>
        <translation>O servidor respondeu com o status %1.</translation>
    </message>
    <message>
        <source>The request was cancelled.</source>
        <translation>A solicitação foi cancelada.</translation>
    </message>
    <message>
        <source>The transfer was cut short.</source>
        <translation>A transferência foi interrompida.</translation>
    </message>
    <message>
        <source>The server&apos;s reply is too large.</source>
        <translation>A resposta do servidor é grande demais.</translation>
    </message>
    <message>
        <source>The server&apos;s reply is in an encoding that was not asked for.</source>
        <translation>A resposta do servidor está numa codificação que não foi pedida.</translation>
    </message>
</context>
<context>
    <name>InstallerPanel</name>
    <message>
        <source>Downloading Updates</source>
        <translation>Baixando atualizações</translation>
    </message>
    <message>
        <source>Available updates will be downloaded and installed automatically, or you can manually download updates from our website.</source>
        <translation>As atualizações são baixadas e instaladas automaticamente. Elas também estão em nosso site.</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Baixar aqui &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Instalar</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>Em segundo plano</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>Carregando</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Lembrar senha</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Esqueceu a senha?</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Log in to </source>
        <translation>Entrar no </translation>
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
        <translation>Não tem uma conta?</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>Cadastre-se</translation>
    </message>
    <message>
        <source>Logged in successfully</source>
        <translation>Login realizado</translation>
    </message>
    <message>
        <source>Failed to login.</source>
        <translation>Falha no login.</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Repetir</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Repetir</translation>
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
        <translation>Remover Ruvid</translation>
    </message>
    <message>
        <source>Ruvid + Instrumental</source>
        <translation>Ruvid + Instrumental</translation>
    </message>
    <message>
        <source>Stem Splitter</source>
        <translation>Separar stems</translation>
    </message>
    <message>
        <source>Ruvid + Drum + Bass +Piano +Guitar + Other</source>
        <translation>Ruvid + Bateria + Baixo + Piano + Guitarra + Outros</translation>
    </message>
    <message>
        <source>Lead &amp; Back Ruvid Splitter</source>
        <translation>Ruvid principal e de apoio</translation>
    </message>
    <message>
        <source>Lead Ruvid + Back Ruvid &amp; Instrumental</source>
        <translation>Ruvid principal + Apoio e instrumental</translation>
    </message>
    <message>
        <source>Drum</source>
        <translation>Bateria</translation>
    </message>
    <message>
        <source>Drum + No Drum</source>
        <translation>Bateria + Sem bateria</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>Bass + No Bass</source>
        <translation>Baixo + Sem baixo</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Piano</translation>
    </message>
    <message>
        <source>Piano + No Piano</source>
        <translation>Piano + Sem piano</translation>
    </message>
    <message>
        <source>Guitar</source>
        <translation>Guitarra</translation>
    </message>
    <message>
        <source>Guitar + No Guitar</source>
        <translation>Guitarra + Sem guitarra</translation>
    </message>
    <message>
        <source>Noise Remover</source>
        <translation>Remover ruído</translation>
    </message>
    <message>
        <source>Cleaned</source>
        <translation>Limpo</translation>
    </message>
    <message>
        <source>Echo &amp; Reverb Remover</source>
        <translation>Remover eco e reverb</translation>
    </message>
    <message>
        <source>No Echo &amp; Reverb + Echo &amp; Reverb</source>
        <translation>Sem eco e reverb + Eco e reverb</translation>
    </message>
</context>
<context>
    <name>ModelSelectWd</name>
    <message>
        <source>Select Model</source>
        <translation>Escolher modelo</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>This feature requires downloading an AI model (%1).</source>
        <translation>Este recurso requer o download de um modelo de IA (%1).</translation>
    </message>
    <message>
        <source>Recommended free space: %1</source>
        <translation>Espaço livre recomendado: %1</translation>
    </message>
    <message>
        <source>Model Download Required</source>
        <translation>É preciso baixar um modelo</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Saved to: %1</source>
        <translation>Salvo em: %1</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Falha no download</translation>
    </message>
    <message>
        <source>Please check your internet connection and try again.</source>
        <translation>Verifique sua conexão com a internet e tente novamente.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Not enough disk space to download the AI model.

Required: %1
Available: %2

Please free up storage and try again.</source>
        <translation>Não há espaço suficiente para o modelo de IA.

Necessário: %1
Disponível: %2

Libere espaço e tente novamente.</translation>
    </message>
    <message>
        <source>Insufficient Disk Space</source>
        <translation>Espaço insuficiente</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Audio Separation</source>
        <translation>Separação de áudio</translation>
    </message>
    <message>
        <source>Instrument Stems</source>
        <translation>Stems de instrumentos</translation>
    </message>
    <message>
        <source>Audio Enhancement</source>
        <translation>Melhoria de áudio</translation>
    </message>
    <message>
        <source>No model package mapping was found.</source>
        <translation>Nenhum pacote de modelo associado.</translation>
    </message>
    <message>
        <source>The download manager is not available.</source>
        <translation>O gerenciador de downloads não está disponível.</translation>
    </message>
    <message>
        <source>Failed to prepare the model download directory.</source>
        <translation>Falha ao preparar a pasta do modelo.</translation>
    </message>
    <message>
        <source>Failed to start the model download task.</source>
        <translation>Falha ao iniciar o download do modelo.</translation>
    </message>
    <message>
        <source>Model download failed.</source>
        <translation>Falha no download do modelo.</translation>
    </message>
    <message>
        <source>The downloaded model directory layout is invalid.</source>
        <translation>A estrutura de pastas do modelo é inválida.</translation>
    </message>
    <message>
        <source>The model package was downloaded, but the installed files were not found.</source>
        <translation>O modelo foi baixado, mas os arquivos instalados não foram encontrados.</translation>
    </message>
    <message>
        <source>The downloaded model is not ready yet. Please try again in a moment.</source>
        <translation>O modelo ainda não está pronto. Tente novamente em instantes.</translation>
    </message>
    <message>
        <source>Failed to parse the model list.</source>
        <translation>Falha ao ler a lista de modelos.</translation>
    </message>
    <message>
        <source>The selected model package was not found in the model list.</source>
        <translation>O modelo escolhido não está na lista.</translation>
    </message>
    <message>
        <source>The selected model is still downloading or installing.</source>
        <translation>O modelo escolhido ainda está sendo baixado ou instalado.</translation>
    </message>
    <message>
        <source>The selected model is not ready yet.</source>
        <translation>O modelo escolhido ainda não está pronto.</translation>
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
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Ruvid Remover</source>
        <translation>Remover Ruvid</translation>
    </message>
    <message>
        <source>Stem Splitter</source>
        <translation>Separar stems</translation>
    </message>
    <message>
        <source>Drum Remover</source>
        <translation>Remover bateria</translation>
    </message>
    <message>
        <source>Bass Remover</source>
        <translation>Remover baixo</translation>
    </message>
    <message>
        <source>Piano Remover</source>
        <translation>Remover piano</translation>
    </message>
    <message>
        <source>Guitar Remover</source>
        <translation>Remover guitarra</translation>
    </message>
    <message>
        <source>Lead/Back Ruvid Splitter</source>
        <translation>Ruvid principal e de apoio</translation>
    </message>
    <message>
        <source>Noise Remover</source>
        <translation>Remover ruído</translation>
    </message>
    <message>
        <source>Echo &amp; Reverb Remover</source>
        <translation>Remover eco e reverb</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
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
        <translation>Erro de rede</translation>
    </message>
    <message>
        <source>Please check your network 
connection.</source>
        <translation>Verifique sua
conexão de rede.</translation>
    </message>
    <message>
        <source> Retry</source>
        <translation> Repetir</translation>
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
        <translation>Opções de separação</translation>
    </message>
    <message>
        <source>These settings only apply to Ruvid, Stem, Instruments (Drums/Bass/Guitar/Piano), and Lead/Backing Vocals isolation.</source>
        <translation>Vale apenas para a separação de Ruvid, stems, instrumentos (bateria/baixo/guitarra/piano) e voz principal/de apoio.</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Balanced quality and speed for most tracks.</source>
        <translation>Qualidade e velocidade equilibradas para a maioria.</translation>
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
        <translation>Pode melhorar algumas músicas. ~2× mais lento.</translation>
    </message>
    <message>
        <source>Studio</source>
        <translation>Estúdio</translation>
    </message>
    <message>
        <source>May improve results on challenging tracks. ~4× longer.</source>
        <translation>Pode melhorar músicas difíceis. ~4× mais lento.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Upload</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Queued...</source>
        <translation>Na fila...</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Processando</translation>
    </message>
    <message>
        <source>Failed. Retry&gt;</source>
        <translation>Falhou. Repetir&gt;</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mais</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>No audio task is available.</source>
        <translation>Nenhuma tarefa de áudio disponível.</translation>
    </message>
    <message>
        <source>No stem files are available for download.</source>
        <translation>Não há stems para baixar.</translation>
    </message>
    <message>
        <source>Source file not found.</source>
        <translation>Arquivo de origem não encontrado.</translation>
    </message>
    <message>
        <source>No stem files are available for mix export.</source>
        <translation>Não há stems para exportar o mix.</translation>
    </message>
    <message>
        <source>All track volumes are set to 0.</source>
        <translation>O volume de todas as faixas está em 0.</translation>
    </message>
    <message>
        <source>Failed to create the download folder.</source>
        <translation>Falha ao criar a pasta de downloads.</translation>
    </message>
    <message>
        <source>No free file name is left in the download folder.</source>
        <translation>Não há mais nomes de arquivo livres na pasta.</translation>
    </message>
    <message>
        <source>The audio decoder is not available.</source>
        <translation>O decodificador de áudio não está disponível.</translation>
    </message>
    <message>
        <source>Failed to create the audio decoder.</source>
        <translation>Falha ao criar o decodificador de áudio.</translation>
    </message>
    <message>
        <source>Unsupported audio format.</source>
        <translation>Formato de áudio incompatível.</translation>
    </message>
    <message>
        <source>The audio encoder is not available.</source>
        <translation>O codificador de áudio não está disponível.</translation>
    </message>
    <message>
        <source>Failed to create the audio encoder.</source>
        <translation>Falha ao criar o codificador de áudio.</translation>
    </message>
    <message>
        <source>Failed to create the audio stream.</source>
        <translation>Falha ao criar o fluxo de áudio.</translation>
    </message>
    <message>
        <source>Failed to allocate FFmpeg frame.</source>
        <translation>Falha ao alocar o quadro do FFmpeg.</translation>
    </message>
    <message>
        <source>Failed to allocate FFmpeg packet.</source>
        <translation>Falha ao alocar o pacote do FFmpeg.</translation>
    </message>
    <message>
        <source>Failed to initialize the audio converter.</source>
        <translation>Falha ao iniciar o conversor de áudio.</translation>
    </message>
    <message>
        <source>No audio stream was found.</source>
        <translation>Nenhum fluxo de áudio encontrado.</translation>
    </message>
    <message>
        <source>Unsupported export format.</source>
        <translation>Formato de exportação incompatível.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made, or another user owns it.</source>
        <translation>Não é possível criar a pasta %1, ou ela pertence a outro utilizador.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full.</source>
        <translation>O disco que contém %1 está cheio.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>Não é possível gravar em %1: %2</translation>
    </message>
    <message>
        <source>The song list %1 is damaged, and it cannot be set aside: %2</source>
        <translation>A lista de músicas %1 está danificada e não pode ser posta de lado: %2</translation>
    </message>
</context>
<context>
    <name>QueueSongWd</name>
    <message>
        <source>+  Add Files</source>
        <translation>+  Adicionar</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for </source>
        <translation>Nenhum resultado para </translation>
    </message>
    <message>
        <source>Explore additional split settings.</source>
        <translation>Veja mais opções de separação.</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>Arquivos: %1</translation>
    </message>
    <message>
        <source>No songs yet</source>
        <translation>Ainda não há músicas</translation>
    </message>
    <message>
        <source>Start by uploading a song to sing.</source>
        <translation>Comece enviando uma música para cantar.</translation>
    </message>
    <message>
        <source>%1 songs</source>
        <translation>Músicas: %1</translation>
    </message>
</context>
<context>
    <name>RuvidMainTitleWd</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Fale conosco</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Buscar atualizações</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
</context>
<context>
    <name>RuvidRemoveMainWindow</name>
    <message>
        <source>Separate Vocals, Instrumentals, and More</source>
        <translation>Separe vocais, instrumentais e mais</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Selecionar arquivos</translation>
    </message>
    <message>
        <source>%1 files added. %2 files skipped (unsupported format or invalid).</source>
        <translation>Arquivos adicionados: %1. Ignorados: %2 (formato incompatível ou inválido).</translation>
    </message>
    <message>
        <source>This file has already been processed.You can find it in your task list.</source>
        <translation>Este arquivo já foi processado. Ele está na sua lista de tarefas.</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Mostrar janela</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) could not be stored and were not added to the task list. %1</source>
        <translation>
            <numerusform>Músicas não salvas: %n (não foram adicionadas à lista de tarefas). %1</numerusform>
            <numerusform>Músicas não salvas: %n (não foram adicionadas à lista de tarefas). %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The disk that holds the data folder is full.</source>
        <translation>O disco que contém a pasta de dados está cheio.</translation>
    </message>
    <message>
        <source>The data folder cannot be written to.</source>
        <translation>Não é possível gravar na pasta de dados.</translation>
    </message>
    <message>
        <source>The song list reported: %1</source>
        <translation>A lista de músicas informou: %1</translation>
    </message>
    <message>
        <source>The task was not deleted, because the song list could not store that. %1</source>
        <translation>A tarefa não foi excluída porque a lista de músicas não conseguiu guardar isso. %1</translation>
    </message>
    <message>
        <source>The song list %1 is damaged, so changes to songs and settings may not be stored. The next start of the program sets it aside and begins a new one.</source>
        <translation>A lista de músicas %1 está danificada, pelo que as alterações às músicas e às definições podem não ser guardadas. No próximo arranque, o programa põe-na de parte e inicia uma nova.</translation>
    </message>
    <message>
        <source>The song list was damaged. It has been set aside as %1, and a new song list has been started. The settings were kept in the same file and have been reset with it: the save folder, remembered accounts and other choices are back to how they were at the first start.</source>
        <translation>A lista de músicas estava danificada. Foi posta de parte como %1 e foi iniciada uma nova lista. As definições estavam no mesmo ficheiro e foram repostas com ela: a pasta de gravação, as contas memorizadas e as outras escolhas voltaram a ser como no primeiro arranque.</translation>
    </message>
</context>
<context>
    <name>RuvidSeparationSdkRunner</name>
    <message>
        <source>SDK model path is empty.</source>
        <translation>O caminho do modelo do SDK está vazio.</translation>
    </message>
    <message>
        <source>SDK model path does not exist: %1</source>
        <translation>O caminho do modelo do SDK não existe: %1</translation>
    </message>
    <message>
        <source>SDK model path is incomplete or invalid: %1</source>
        <translation>O caminho do modelo do SDK está incompleto ou é inválido: %1</translation>
    </message>
    <message>
        <source>No SDK model mapping for modelType=%1.</source>
        <translation>Nenhum modelo do SDK para modelType=%1.</translation>
    </message>
    <message>
        <source>Audio id is invalid.</source>
        <translation>O ID do áudio é inválido.</translation>
    </message>
    <message>
        <source>Input audio is empty.</source>
        <translation>O áudio de entrada está vazio.</translation>
    </message>
    <message>
        <source>Input audio does not exist: %1</source>
        <translation>O arquivo de áudio não existe: %1</translation>
    </message>
    <message>
        <source>Audio task not found. id=%1</source>
        <translation>Tarefa de áudio não encontrada. id=%1</translation>
    </message>
    <message>
        <source>SDK runner is shutting down.</source>
        <translation>O SDK está sendo encerrado.</translation>
    </message>
    <message>
        <source>This audio is already running.</source>
        <translation>Este áudio já está sendo processado.</translation>
    </message>
    <message>
        <source>SDK client is not available.</source>
        <translation>O cliente do SDK não está disponível.</translation>
    </message>
    <message>
        <source>Start failed. code=%1, message=%2</source>
        <translation>Falha ao iniciar. código=%1, mensagem=%2</translation>
    </message>
    <message>
        <source>No running session for audio id=%1</source>
        <translation>Nenhuma sessão ativa para o áudio id=%1</translation>
    </message>
    <message>
        <source>SDK client is not available for session %1.</source>
        <translation>O cliente do SDK não está disponível para a sessão %1.</translation>
    </message>
    <message>
        <source>Stop failed. code=%1, message=%2</source>
        <translation>Falha ao parar. código=%1, mensagem=%2</translation>
    </message>
</context>
<context>
    <name>RuvidTitleWd</name>
    <message>
        <source>Login</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>SettingAccountPage</name>
    <message>
        <source>Account</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>000000</source>
        <translation>000000</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Escolher onde salvar</translation>
    </message>
</context>
<context>
    <name>SettingDialog</name>
    <message>
        <source>Setting</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notificações</translation>
    </message>
</context>
<context>
    <name>SignupWindow</name>
    <message>
        <source>Sign Up</source>
        <translation>Cadastro</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>Sign up for Free</source>
        <translation>Cadastre-se grátis</translation>
    </message>
    <message>
        <source>%1 &lt;a style=&apos;text-decoration: none; color:%2;&apos; href=&quot;signup&quot;&gt;%3.&lt;/a&gt;</source>
        <translation>%1 &lt;a style=&apos;text-decoration: none; color:%2;&apos; href=&quot;signup&quot;&gt;%3.&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Already have an account?</source>
        <translation>Já tem uma conta?</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Sign up successfully.</source>
        <translation>Cadastro concluído.</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
</context>
<context>
    <name>Toast</name>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
</context>
<context>
    <name>UcWindow</name>
    <message>
        <source>Account Center</source>
        <translation>Minha conta</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Alterar senha</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Você tem a versão mais recente %1</translation>
    </message>
</context>
<context>
    <name>Upgrade10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Atualização disponível</translation>
    </message>
    <message>
        <source>A new version %1 is available. Would you like to update now?</source>
        <translation>A versão %1 está disponível. Deseja atualizar agora?</translation>
    </message>
</context>
<context>
    <name>UpgradeChecking</name>
    <message>
        <source>Check for Updates</source>
        <translation>Buscar atualizações</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Buscando atualizações...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>UpgradeFailed10Dlg</name>
    <message>
        <source>Update check failed</source>
        <translation>Falha na verificação</translation>
    </message>
    <message>
        <source>Please try again, or you can manually download updates from our website.</source>
        <translation>Tente novamente ou baixe a atualização em nosso site.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Baixar aqui &gt;</translation>
    </message>
</context>
<context>
    <name>UpgradeForce10Dlg</name>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>O %1 será fechado e a atualização, interrompida.
Deseja mesmo sair?</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NÃO</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SIM</translation>
    </message>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Atualização</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Atualização necessária</translation>
    </message>
</context>
<context>
    <name>UpgradeLatestVersion</name>
    <message>
        <source>Update Completed</source>
        <translation>Atualização concluída</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Tudo atualizado!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Você tem a versão mais recente %1</translation>
    </message>
</context>
<context>
    <name>UpgradeProgress10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Atualização</translation>
    </message>
</context>
<context>
    <name>UpgradePrompt</name>
    <message>
        <source>You are using an outdated version. Please update now to continue. It only takes a few moments.</source>
        <translation>Sua versão está desatualizada. Atualize agora para continuar. Leva só um instante.</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Agora não</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
</context>
<context>
    <name>checkupdatedlg</name>
    <message>
        <source>check update</source>
        <translation>Buscar atualizações</translation>
    </message>
    <message>
        <source>Checking for Updates ...</source>
        <translation>Buscando atualizações...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Tudo atualizado!</translation>
    </message>
</context>
<context>
    <name>notification_stttingClass</name>
    <message>
        <source>When close the panel</source>
        <translation>Ao fechar a janela</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notificações</translation>
    </message>
    <message>
        <source>Show notification when download is finished</source>
        <translation>Notificar ao concluir o download</translation>
    </message>
    <message>
        <source>Minimize to system tray when application is closed</source>
        <translation>Minimizar para a bandeja ao fechar o aplicativo</translation>
    </message>
</context>
</TS>
