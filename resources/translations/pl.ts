<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version:</source>
        <translation>Wersja:</translation>
    </message>
    <message>
        <source>Updated:</source>
        <translation>Aktualizacja:</translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>Sprawdź aktualizacje &gt;</translation>
    </message>
    <message>
        <source>%1 official website: </source>
        <translation>Oficjalna strona %1: </translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>Więcej informacji</translation>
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
        <translation>Wczytywanie pliku...</translation>
    </message>
    <message>
        <source>Adding File:</source>
        <translation>Dodawanie pliku:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>AudioExporterFacade</name>
    <message>
        <source>Saved to %1</source>
        <translation>Zapisano w %1</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Pobieranie</translation>
    </message>
</context>
<context>
    <name>ChangeDefaultPasswordWindow</name>
    <message>
        <source>You are currently logged in with the default password.</source>
        <translation>Używasz hasła domyślnego.</translation>
    </message>
    <message>
        <source>Please change it to keep your account safe.</source>
        <translation>Zmień je, aby chronić swoje konto.</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nowe hasło</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters</source>
        <translation>Hasło musi mieć 6–18 znaków</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Potwierdź nowe hasło</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Please log in first.</source>
        <translation>Najpierw się zaloguj.</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>Zmiana została zapisana.</translation>
    </message>
</context>
<context>
    <name>ChangeEmailWindow</name>
    <message>
        <source>Change email address</source>
        <translation>Zmień adres e-mail</translation>
    </message>
    <message>
        <source>You can only change your email address once a 
month. Password is required for verification.</source>
        <translation>Adres e-mail można zmienić tylko raz
w miesiącu. Potwierdź zmianę hasłem.</translation>
    </message>
    <message>
        <source>Current email</source>
        <translation>Obecny e-mail</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>New email</source>
        <translation>Nowy e-mail</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Obecne hasło</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Your email has been changed.</source>
        <translation>Adres e-mail został zmieniony.</translation>
    </message>
</context>
<context>
    <name>ChangePasswordWindow</name>
    <message>
        <source>Change password</source>
        <translation>Zmień hasło</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Obecne hasło</translation>
    </message>
    <message>
        <source>Enter your current password</source>
        <translation>Wpisz obecne hasło</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nowe hasło</translation>
    </message>
    <message>
        <source>Use 6 or more characters</source>
        <translation>Użyj co najmniej 6 znaków</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Potwierdź nowe hasło</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Your password has been changed.</source>
        <translation>Hasło zostało zmienione.</translation>
    </message>
</context>
<context>
    <name>CloseTipDialog</name>
    <message>
        <source>Exit Reminder</source>
        <translation>Zamykanie</translation>
    </message>
    <message>
        <source>You want to:</source>
        <translation>Co chcesz zrobić?</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>Zminimalizuj do zasobnika</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Zamknij aplikację</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Nie pokazuj ponownie</translation>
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
        <translation>Wokal</translation>
    </message>
    <message>
        <source>Rate this result:</source>
        <translation>Oceń wynik:</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Oryginał</translation>
    </message>
    <message>
        <source>Ruvid</source>
        <translation>Ruvid</translation>
    </message>
    <message>
        <source>Instrumental</source>
        <translation>Podkład</translation>
    </message>
    <message>
        <source>Drums</source>
        <translation>Perkusja</translation>
    </message>
    <message>
        <source>No Drum</source>
        <translation>Bez perkusji</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>No Bass</source>
        <translation>Bez basu</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Pianino</translation>
    </message>
    <message>
        <source>No Piano</source>
        <translation>Bez pianina</translation>
    </message>
    <message>
        <source>Guitar</source>
        <translation>Gitara</translation>
    </message>
    <message>
        <source>No Guitar</source>
        <translation>Bez gitary</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Inne</translation>
    </message>
    <message>
        <source>Lead Ruvid</source>
        <translation>Główny Ruvid</translation>
    </message>
    <message>
        <source>Cleaned</source>
        <translation>Oczyszczony</translation>
    </message>
    <message>
        <source>No Echo &amp; Reverb</source>
        <translation>Bez echa i pogłosu</translation>
    </message>
    <message>
        <source>Echo &amp; Reverb</source>
        <translation>Echo i pogłos</translation>
    </message>
</context>
<context>
    <name>DealSongPlayerWd</name>
    <message>
        <source>Download settings: </source>
        <translation>Opcje pobierania: </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Download All</source>
        <translation>Pobierz wszystko</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>DownloadChangeWd</name>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>Mix</source>
        <translation>Miks</translation>
    </message>
    <message>
        <source>Exports a mix based on your current volume levels. Adjust them in the track controls if needed.</source>
        <translation>Eksportuje miks z bieżącymi poziomami głośności. Możesz je zmienić przy ścieżkach.</translation>
    </message>
    <message>
        <source>Volume Information</source>
        <translation>Poziomy głośności</translation>
    </message>
    <message>
        <source>Download Stems</source>
        <translation>Pobierz ścieżki</translation>
    </message>
    <message>
        <source>Vocals</source>
        <translation>Wokal</translation>
    </message>
    <message>
        <source>Drums</source>
        <translation>Perkusja</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Pianino</translation>
    </message>
    <message>
        <source>Guitar</source>
        <translation>Gitara</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Inne</translation>
    </message>
    <message>
        <source>Download Mix</source>
        <translation>Pobierz miks</translation>
    </message>
</context>
<context>
    <name>DownloadFormatWd</name>
    <message>
        <source>Download Settings</source>
        <translation>Ustawienia pobierania</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Częstotliwość próbkowania</translation>
    </message>
    <message>
        <source>Bit Depth</source>
        <translation>Głębia bitowa</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
</context>
<context>
    <name>DownloadProgressDialog</name>
    <message>
        <source>Installing...Please wait (%1% finished)</source>
        <translation>Instalowanie... Czekaj (%1%)</translation>
    </message>
    <message>
        <source>Downloading...Please wait (%1% finished)</source>
        <translation>Pobieranie... Czekaj (%1%)</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ukryj</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>We Value Your Voice!</source>
        <translation>Twoja opinia się liczy!</translation>
    </message>
    <message>
        <source>How satisfied are you with the separation result?</source>
        <translation>Jak oceniasz wynik rozdzielania?</translation>
    </message>
    <message>
        <source>Satisfied</source>
        <translation>Dobrze</translation>
    </message>
    <message>
        <source>Neutral</source>
        <translation>Średnio</translation>
    </message>
    <message>
        <source>Dissatisfied</source>
        <translation>Źle</translation>
    </message>
    <message>
        <source>What can we improve? (select all that apply)</source>
        <translation>Co możemy poprawić? (wielokrotny wybór)</translation>
    </message>
    <message>
        <source>Any additional suggestions for our service?</source>
        <translation>Masz inne sugestie?</translation>
    </message>
    <message>
        <source>Specify your needs (Optional)</source>
        <translation>Opisz swoje potrzeby (opcjonalnie)</translation>
    </message>
    <message>
        <source>Leave your email for contact</source>
        <translation>Twój e-mail do kontaktu</translation>
    </message>
    <message>
        <source>Enter your email</source>
        <translation>Wpisz adres e-mail</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Better separate result</source>
        <translation>Lepsze rozdzielanie</translation>
    </message>
    <message>
        <source>Faster processing speed</source>
        <translation>Szybsze przetwarzanie</translation>
    </message>
    <message>
        <source>Multi-track playback</source>
        <translation>Odtwarzanie wielu ścieżek</translation>
    </message>
    <message>
        <source>Mixed track download</source>
        <translation>Pobieranie miksu</translation>
    </message>
    <message>
        <source>Left/right balance</source>
        <translation>Balans lewy/prawy</translation>
    </message>
    <message>
        <source>Drum separation</source>
        <translation>Oddzielanie perkusji</translation>
    </message>
    <message>
        <source>Please enter your email.</source>
        <translation>Wpisz adres e-mail.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Wpisz prawidłowy adres e-mail.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Błąd sieci. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Thank you! The form was submitted successfully.</source>
        <translation>Dziękujemy! Formularz został wysłany.</translation>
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
        <translation>Resetowanie hasła</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help you reset your password.</source>
        <translation>Bez obaw. Wyślemy e-mail, który pomoże zresetować hasło.</translation>
    </message>
    <message>
        <source> Please enter your registered Email</source>
        <translation> E-mail podany przy rejestracji</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Wyślij e-mail</translation>
    </message>
    <message>
        <source> Return to Login</source>
        <translation> Wróć do logowania</translation>
    </message>
    <message>
        <source>Please check your inbox/spam to reset password.</source>
        <translation>Sprawdź skrzynkę odbiorczą lub spam.</translation>
    </message>
</context>
<context>
    <name>GeneralSetting</name>
    <message>
        <source>Download Location</source>
        <translation>Folder pobierania</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Wybierz miejsce zapisu</translation>
    </message>
</context>
<context>
    <name>GuidSonaroWd</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Dodaj pliki</translation>
    </message>
    <message>
        <source>Drag and drop file here</source>
        <translation>Przeciągnij i upuść plik tutaj</translation>
    </message>
    <message>
        <source>Supports MP3, WAV, M4A, FLAC, OGG, AIFF, MP4, MOV</source>
        <translation>Obsługuje MP3, WAV, M4A, FLAC, OGG, AIFF, MP4, MOV</translation>
    </message>
</context>
<context>
    <name>HttpCall</name>
    <message>
        <source>The service is not available.</source>
        <translation>Usługa jest niedostępna.</translation>
    </message>
    <message>
        <source>The server redirected to an insecure address.</source>
        <translation>Serwer przekierował na niezabezpieczony adres.</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>Upłynął limit czasu żądania.</translation>
    </message>
    <message>
        <source>The server answered with status %1.</source>
        <translation>Serwer odpowiedział kodem %1.</translation>
    </message>
    <message>
        <source>The request was cancelled.</source>
        <translation>Żądanie zostało anulowane.</translation>
    </message>
    <message>
        <source>The transfer was cut short.</source>
        <translation>Transfer został przerwany.</translation>
    </message>
    <message>
        <source>The server&apos;s reply is too large.</source>
        <translation>Odpowiedź serwera jest zbyt duża.</translation>
    </message>
    <message>
        <source>The server&apos;s reply is in an encoding that was not asked for.</source>
        <translation>Odpowiedź serwera jest w kodowaniu, o które nie proszono.</translation>
    </message>
</context>
<context>
    <name>InstallerPanel</name>
    <message>
        <source>Downloading Updates</source>
        <translation>Pobieranie aktualizacji</translation>
    </message>
    <message>
        <source>Available updates will be downloaded and installed automatically, or you can manually download updates from our website.</source>
        <translation>Aktualizacje zostaną pobrane i zainstalowane automatycznie. Znajdziesz je też na naszej stronie.</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Pobierz tutaj &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Zainstaluj</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>Kontynuuj w tle</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>Wczytywanie</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Zapamiętaj hasło</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Nie pamiętasz hasła?</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Zaloguj się</translation>
    </message>
    <message>
        <source>Log in to </source>
        <translation>Zaloguj się do </translation>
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
        <translation>Nie masz konta?</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>Zarejestruj się</translation>
    </message>
    <message>
        <source>Logged in successfully</source>
        <translation>Zalogowano</translation>
    </message>
    <message>
        <source>Failed to login.</source>
        <translation>Logowanie nie powiodło się.</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Ponów</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Ponów</translation>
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
        <translation>Usuwanie Ruvid</translation>
    </message>
    <message>
        <source>Ruvid + Instrumental</source>
        <translation>Ruvid + Podkład</translation>
    </message>
    <message>
        <source>Stem Splitter</source>
        <translation>Podział na ścieżki</translation>
    </message>
    <message>
        <source>Ruvid + Drum + Bass +Piano +Guitar + Other</source>
        <translation>Ruvid + Perkusja + Bas + Pianino + Gitara + Inne</translation>
    </message>
    <message>
        <source>Lead &amp; Back Ruvid Splitter</source>
        <translation>Główny Ruvid i chórki</translation>
    </message>
    <message>
        <source>Lead Ruvid + Back Ruvid &amp; Instrumental</source>
        <translation>Główny Ruvid + Chórki i podkład</translation>
    </message>
    <message>
        <source>Drum</source>
        <translation>Perkusja</translation>
    </message>
    <message>
        <source>Drum + No Drum</source>
        <translation>Perkusja + Bez perkusji</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Bass + No Bass</source>
        <translation>Bas + Bez basu</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Pianino</translation>
    </message>
    <message>
        <source>Piano + No Piano</source>
        <translation>Pianino + Bez pianina</translation>
    </message>
    <message>
        <source>Guitar</source>
        <translation>Gitara</translation>
    </message>
    <message>
        <source>Guitar + No Guitar</source>
        <translation>Gitara + Bez gitary</translation>
    </message>
    <message>
        <source>Noise Remover</source>
        <translation>Usuwanie szumu</translation>
    </message>
    <message>
        <source>Cleaned</source>
        <translation>Oczyszczony</translation>
    </message>
    <message>
        <source>Echo &amp; Reverb Remover</source>
        <translation>Usuwanie echa i pogłosu</translation>
    </message>
    <message>
        <source>No Echo &amp; Reverb + Echo &amp; Reverb</source>
        <translation>Bez echa i pogłosu + Echo i pogłos</translation>
    </message>
</context>
<context>
    <name>ModelSelectWd</name>
    <message>
        <source>Select Model</source>
        <translation>Wybierz model</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Rozpocznij</translation>
    </message>
    <message>
        <source>This feature requires downloading an AI model (%1).</source>
        <translation>Ta funkcja wymaga pobrania modelu AI (%1).</translation>
    </message>
    <message>
        <source>Recommended free space: %1</source>
        <translation>Zalecane wolne miejsce: %1</translation>
    </message>
    <message>
        <source>Model Download Required</source>
        <translation>Wymagane pobranie modelu</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Saved to: %1</source>
        <translation>Miejsce zapisu: %1</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Błąd pobierania</translation>
    </message>
    <message>
        <source>Please check your internet connection and try again.</source>
        <translation>Sprawdź połączenie z internetem i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Not enough disk space to download the AI model.

Required: %1
Available: %2

Please free up storage and try again.</source>
        <translation>Za mało miejsca na dysku na model AI.

Wymagane: %1
Dostępne: %2

Zwolnij miejsce i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Insufficient Disk Space</source>
        <translation>Za mało miejsca na dysku</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Audio Separation</source>
        <translation>Rozdzielanie dźwięku</translation>
    </message>
    <message>
        <source>Instrument Stems</source>
        <translation>Ścieżki instrumentów</translation>
    </message>
    <message>
        <source>Audio Enhancement</source>
        <translation>Poprawa dźwięku</translation>
    </message>
    <message>
        <source>No model package mapping was found.</source>
        <translation>Nie znaleziono pasującego pakietu modelu.</translation>
    </message>
    <message>
        <source>The download manager is not available.</source>
        <translation>Menedżer pobierania jest niedostępny.</translation>
    </message>
    <message>
        <source>Failed to prepare the model download directory.</source>
        <translation>Nie udało się przygotować folderu modelu.</translation>
    </message>
    <message>
        <source>Failed to start the model download task.</source>
        <translation>Nie udało się rozpocząć pobierania modelu.</translation>
    </message>
    <message>
        <source>Model download failed.</source>
        <translation>Nie udało się pobrać modelu.</translation>
    </message>
    <message>
        <source>The downloaded model directory layout is invalid.</source>
        <translation>Struktura folderów modelu jest nieprawidłowa.</translation>
    </message>
    <message>
        <source>The model package was downloaded, but the installed files were not found.</source>
        <translation>Pobrano pakiet modelu, ale nie znaleziono zainstalowanych plików.</translation>
    </message>
    <message>
        <source>The downloaded model is not ready yet. Please try again in a moment.</source>
        <translation>Model nie jest jeszcze gotowy. Spróbuj ponownie za chwilę.</translation>
    </message>
    <message>
        <source>Failed to parse the model list.</source>
        <translation>Nie udało się odczytać listy modeli.</translation>
    </message>
    <message>
        <source>The selected model package was not found in the model list.</source>
        <translation>Wybranego modelu nie ma na liście.</translation>
    </message>
    <message>
        <source>The selected model is still downloading or installing.</source>
        <translation>Wybrany model jest jeszcze pobierany lub instalowany.</translation>
    </message>
    <message>
        <source>The selected model is not ready yet.</source>
        <translation>Wybrany model nie jest jeszcze gotowy.</translation>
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
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Ruvid Remover</source>
        <translation>Usuwanie Ruvid</translation>
    </message>
    <message>
        <source>Stem Splitter</source>
        <translation>Podział na ścieżki</translation>
    </message>
    <message>
        <source>Drum Remover</source>
        <translation>Usuwanie perkusji</translation>
    </message>
    <message>
        <source>Bass Remover</source>
        <translation>Usuwanie basu</translation>
    </message>
    <message>
        <source>Piano Remover</source>
        <translation>Usuwanie pianina</translation>
    </message>
    <message>
        <source>Guitar Remover</source>
        <translation>Usuwanie gitary</translation>
    </message>
    <message>
        <source>Lead/Back Ruvid Splitter</source>
        <translation>Główny Ruvid i chórki</translation>
    </message>
    <message>
        <source>Noise Remover</source>
        <translation>Usuwanie szumu</translation>
    </message>
    <message>
        <source>Echo &amp; Reverb Remover</source>
        <translation>Usuwanie echa i pogłosu</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tytuł</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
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
        <translation>Błąd sieci</translation>
    </message>
    <message>
        <source>Please check your network 
connection.</source>
        <translation>Sprawdź połączenie
z siecią.</translation>
    </message>
    <message>
        <source> Retry</source>
        <translation> Ponów</translation>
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
        <translation>Ustawienia rozdzielania</translation>
    </message>
    <message>
        <source>These settings only apply to Ruvid, Stem, Instruments (Drums/Bass/Guitar/Piano), and Lead/Backing Vocals isolation.</source>
        <translation>Dotyczy tylko oddzielania Ruvid, ścieżek, instrumentów (perkusja/bas/gitara/pianino) oraz wokalu głównego i chórków.</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Balanced quality and speed for most tracks.</source>
        <translation>Równowaga jakości i szybkości dla większości utworów.</translation>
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
        <translation>Może poprawić niektóre utwory. Trwa ~2× dłużej.</translation>
    </message>
    <message>
        <source>Studio</source>
        <translation>Studio</translation>
    </message>
    <message>
        <source>May improve results on challenging tracks. ~4× longer.</source>
        <translation>Może poprawić trudne utwory. Trwa ~4× dłużej.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Upload</source>
        <translation>Prześlij</translation>
    </message>
    <message>
        <source>Queued...</source>
        <translation>W kolejce...</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Przetwarzanie</translation>
    </message>
    <message>
        <source>Failed. Retry&gt;</source>
        <translation>Błąd. Ponów&gt;</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Więcej</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>No audio task is available.</source>
        <translation>Brak zadania audio.</translation>
    </message>
    <message>
        <source>No stem files are available for download.</source>
        <translation>Brak ścieżek do pobrania.</translation>
    </message>
    <message>
        <source>Source file not found.</source>
        <translation>Nie znaleziono pliku źródłowego.</translation>
    </message>
    <message>
        <source>No stem files are available for mix export.</source>
        <translation>Brak ścieżek do eksportu miksu.</translation>
    </message>
    <message>
        <source>All track volumes are set to 0.</source>
        <translation>Głośność wszystkich ścieżek wynosi 0.</translation>
    </message>
    <message>
        <source>Failed to create the download folder.</source>
        <translation>Nie udało się utworzyć folderu pobierania.</translation>
    </message>
    <message>
        <source>No free file name is left in the download folder.</source>
        <translation>Brak wolnej nazwy pliku w folderze pobierania.</translation>
    </message>
    <message>
        <source>The audio decoder is not available.</source>
        <translation>Dekoder audio jest niedostępny.</translation>
    </message>
    <message>
        <source>Failed to create the audio decoder.</source>
        <translation>Nie udało się utworzyć dekodera audio.</translation>
    </message>
    <message>
        <source>Unsupported audio format.</source>
        <translation>Nieobsługiwany format audio.</translation>
    </message>
    <message>
        <source>The audio encoder is not available.</source>
        <translation>Koder audio jest niedostępny.</translation>
    </message>
    <message>
        <source>Failed to create the audio encoder.</source>
        <translation>Nie udało się utworzyć kodera audio.</translation>
    </message>
    <message>
        <source>Failed to create the audio stream.</source>
        <translation>Nie udało się utworzyć strumienia audio.</translation>
    </message>
    <message>
        <source>Failed to allocate FFmpeg frame.</source>
        <translation>Nie udało się przydzielić ramki FFmpeg.</translation>
    </message>
    <message>
        <source>Failed to allocate FFmpeg packet.</source>
        <translation>Nie udało się przydzielić pakietu FFmpeg.</translation>
    </message>
    <message>
        <source>Failed to initialize the audio converter.</source>
        <translation>Nie udało się uruchomić konwertera audio.</translation>
    </message>
    <message>
        <source>No audio stream was found.</source>
        <translation>Nie znaleziono strumienia audio.</translation>
    </message>
    <message>
        <source>Unsupported export format.</source>
        <translation>Nieobsługiwany format eksportu.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made, or another user owns it.</source>
        <translation>Nie można utworzyć folderu %1 albo należy on do innego użytkownika.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full.</source>
        <translation>Dysk z %1 jest pełny.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>Nie można zapisywać w %1: %2</translation>
    </message>
    <message>
        <source>The song list %1 is damaged, and it cannot be set aside: %2</source>
        <translation>Lista utworów %1 jest uszkodzona i nie można jej odłożyć: %2</translation>
    </message>
</context>
<context>
    <name>QueueSongWd</name>
    <message>
        <source>+  Add Files</source>
        <translation>+  Dodaj pliki</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for </source>
        <translation>Brak wyników dla </translation>
    </message>
    <message>
        <source>Explore additional split settings.</source>
        <translation>Poznaj więcej ustawień rozdzielania.</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>Pliki: %1</translation>
    </message>
    <message>
        <source>No songs yet</source>
        <translation>Brak utworów</translation>
    </message>
    <message>
        <source>Start by uploading a song to sing.</source>
        <translation>Na początek dodaj utwór do zaśpiewania.</translation>
    </message>
    <message>
        <source>%1 songs</source>
        <translation>Utwory: %1</translation>
    </message>
</context>
<context>
    <name>RuvidMainTitleWd</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>O programie %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
</context>
<context>
    <name>RuvidRemoveMainWindow</name>
    <message>
        <source>Separate Vocals, Instrumentals, and More</source>
        <translation>Oddziel wokal, podkład i nie tylko</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Wybierz pliki</translation>
    </message>
    <message>
        <source>%1 files added. %2 files skipped (unsupported format or invalid).</source>
        <translation>Dodane pliki: %1. Pominięte: %2 (nieobsługiwany format lub błędny plik).</translation>
    </message>
    <message>
        <source>This file has already been processed.You can find it in your task list.</source>
        <translation>Ten plik został już przetworzony. Znajdziesz go na liście zadań.</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Pokaż okno</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) could not be stored and were not added to the task list. %1</source>
        <translation>
            <numerusform>Niezapisane utwory: %n (nie dodano ich do listy zadań). %1</numerusform>
            <numerusform>Niezapisane utwory: %n (nie dodano ich do listy zadań). %1</numerusform>
            <numerusform>Niezapisane utwory: %n (nie dodano ich do listy zadań). %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The disk that holds the data folder is full.</source>
        <translation>Dysk z folderem danych jest pełny.</translation>
    </message>
    <message>
        <source>The data folder cannot be written to.</source>
        <translation>Nie można zapisywać w folderze danych.</translation>
    </message>
    <message>
        <source>The song list reported: %1</source>
        <translation>Lista utworów zgłosiła: %1</translation>
    </message>
    <message>
        <source>The task was not deleted, because the song list could not store that. %1</source>
        <translation>Zadanie nie zostało usunięte, ponieważ lista utworów nie mogła tego zapisać. %1</translation>
    </message>
    <message>
        <source>The song list %1 is damaged, so changes to songs and settings may not be stored. The next start of the program sets it aside and begins a new one.</source>
        <translation>Lista utworów %1 jest uszkodzona, więc zmiany utworów i ustawień mogą nie zostać zapisane. Przy następnym uruchomieniu program odłoży ją i rozpocznie nową.</translation>
    </message>
    <message>
        <source>The song list was damaged. It has been set aside as %1, and a new song list has been started. The settings were kept in the same file and have been reset with it: the save folder, remembered accounts and other choices are back to how they were at the first start.</source>
        <translation>Lista utworów była uszkodzona. Odłożono ją jako %1 i rozpoczęto nową listę utworów. Ustawienia były zapisane w tym samym pliku i zostały razem z nią przywrócone: folder zapisu, zapamiętane konta i inne wybory są takie jak przy pierwszym uruchomieniu.</translation>
    </message>
</context>
<context>
    <name>RuvidSeparationSdkRunner</name>
    <message>
        <source>SDK model path is empty.</source>
        <translation>Ścieżka modelu SDK jest pusta.</translation>
    </message>
    <message>
        <source>SDK model path does not exist: %1</source>
        <translation>Ścieżka modelu SDK nie istnieje: %1</translation>
    </message>
    <message>
        <source>SDK model path is incomplete or invalid: %1</source>
        <translation>Ścieżka modelu SDK jest niepełna lub nieprawidłowa: %1</translation>
    </message>
    <message>
        <source>No SDK model mapping for modelType=%1.</source>
        <translation>Brak modelu SDK dla modelType=%1.</translation>
    </message>
    <message>
        <source>Audio id is invalid.</source>
        <translation>Identyfikator audio jest nieprawidłowy.</translation>
    </message>
    <message>
        <source>Input audio is empty.</source>
        <translation>Nie podano pliku audio.</translation>
    </message>
    <message>
        <source>Input audio does not exist: %1</source>
        <translation>Plik audio nie istnieje: %1</translation>
    </message>
    <message>
        <source>Audio task not found. id=%1</source>
        <translation>Nie znaleziono zadania audio. id=%1</translation>
    </message>
    <message>
        <source>SDK runner is shutting down.</source>
        <translation>Trwa zamykanie SDK.</translation>
    </message>
    <message>
        <source>This audio is already running.</source>
        <translation>Ten plik jest już przetwarzany.</translation>
    </message>
    <message>
        <source>SDK client is not available.</source>
        <translation>Klient SDK jest niedostępny.</translation>
    </message>
    <message>
        <source>Start failed. code=%1, message=%2</source>
        <translation>Błąd uruchamiania. kod=%1, komunikat=%2</translation>
    </message>
    <message>
        <source>No running session for audio id=%1</source>
        <translation>Brak aktywnej sesji dla audio id=%1</translation>
    </message>
    <message>
        <source>SDK client is not available for session %1.</source>
        <translation>Klient SDK jest niedostępny dla sesji %1.</translation>
    </message>
    <message>
        <source>Stop failed. code=%1, message=%2</source>
        <translation>Błąd zatrzymywania. kod=%1, komunikat=%2</translation>
    </message>
</context>
<context>
    <name>RuvidTitleWd</name>
    <message>
        <source>Login</source>
        <translation>Zaloguj się</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maksymalizuj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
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
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>000000</source>
        <translation>000000</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Wybierz miejsce zapisu</translation>
    </message>
</context>
<context>
    <name>SettingDialog</name>
    <message>
        <source>Setting</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Powiadomienia</translation>
    </message>
</context>
<context>
    <name>SignupWindow</name>
    <message>
        <source>Sign Up</source>
        <translation>Rejestracja</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Sign up for Free</source>
        <translation>Zarejestruj się za darmo</translation>
    </message>
    <message>
        <source>%1 &lt;a style=&apos;text-decoration: none; color:%2;&apos; href=&quot;signup&quot;&gt;%3.&lt;/a&gt;</source>
        <translation>%1 &lt;a style=&apos;text-decoration: none; color:%2;&apos; href=&quot;signup&quot;&gt;%3.&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Already have an account?</source>
        <translation>Masz już konto?</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Zaloguj się</translation>
    </message>
    <message>
        <source>Sign up successfully.</source>
        <translation>Konto zostało utworzone.</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>Toast</name>
    <message>
        <source>Message</source>
        <translation>Komunikat</translation>
    </message>
</context>
<context>
    <name>UcWindow</name>
    <message>
        <source>Account Center</source>
        <translation>Moje konto</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Zmień hasło</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Wyloguj się</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Masz najnowszą wersję %1</translation>
    </message>
</context>
<context>
    <name>Upgrade10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Dostępna aktualizacja</translation>
    </message>
    <message>
        <source>A new version %1 is available. Would you like to update now?</source>
        <translation>Dostępna jest nowa wersja %1. Zaktualizować teraz?</translation>
    </message>
</context>
<context>
    <name>UpgradeChecking</name>
    <message>
        <source>Check for Updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Sprawdzanie aktualizacji...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>UpgradeFailed10Dlg</name>
    <message>
        <source>Update check failed</source>
        <translation>Błąd sprawdzania</translation>
    </message>
    <message>
        <source>Please try again, or you can manually download updates from our website.</source>
        <translation>Spróbuj ponownie lub pobierz aktualizację z naszej strony.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Pobierz tutaj &gt;</translation>
    </message>
</context>
<context>
    <name>UpgradeForce10Dlg</name>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>%1 zostanie zamknięty, a aktualizacja przerwana.
Czy na pewno zakończyć?</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NIE</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>TAK</translation>
    </message>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Aktualizacja</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Wymagana aktualizacja</translation>
    </message>
</context>
<context>
    <name>UpgradeLatestVersion</name>
    <message>
        <source>Update Completed</source>
        <translation>Aktualizacja zakończona</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Wszystko aktualne!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Masz najnowszą wersję %1</translation>
    </message>
</context>
<context>
    <name>UpgradeProgress10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Aktualizacja</translation>
    </message>
</context>
<context>
    <name>UpgradePrompt</name>
    <message>
        <source>You are using an outdated version. Please update now to continue. It only takes a few moments.</source>
        <translation>Używasz nieaktualnej wersji. Zaktualizuj ją, aby kontynuować. To zajmie tylko chwilę.</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Nie teraz</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
</context>
<context>
    <name>checkupdatedlg</name>
    <message>
        <source>check update</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>Checking for Updates ...</source>
        <translation>Sprawdzanie aktualizacji...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Wszystko aktualne!</translation>
    </message>
</context>
<context>
    <name>notification_stttingClass</name>
    <message>
        <source>When close the panel</source>
        <translation>Przy zamykaniu okna</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Powiadomienia</translation>
    </message>
    <message>
        <source>Show notification when download is finished</source>
        <translation>Powiadom po zakończeniu pobierania</translation>
    </message>
    <message>
        <source>Minimize to system tray when application is closed</source>
        <translation>Minimalizuj do zasobnika przy zamykaniu</translation>
    </message>
</context>
</TS>
