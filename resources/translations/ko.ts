<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version:</source>
        <translation>버전:</translation>
    </message>
    <message>
        <source>Updated:</source>
        <translation>업데이트:</translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>업데이트 확인 &gt;</translation>
    </message>
    <message>
        <source>%1 official website: </source>
        <translation>%1 공식 웹사이트: </translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>자세히 보기</translation>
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
        <translation>파일 불러오는 중...</translation>
    </message>
    <message>
        <source>Adding File:</source>
        <translation>파일 추가 중:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>AudioExporterFacade</name>
    <message>
        <source>Saved to %1</source>
        <translation>%1에 저장됨</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>다운로드 중</translation>
    </message>
</context>
<context>
    <name>ChangeDefaultPasswordWindow</name>
    <message>
        <source>You are currently logged in with the default password.</source>
        <translation>현재 기본 비밀번호로 로그인되어 있습니다.</translation>
    </message>
    <message>
        <source>Please change it to keep your account safe.</source>
        <translation>계정 보호를 위해 변경해 주세요.</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>새 비밀번호</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters</source>
        <translation>비밀번호는 6~18자여야 합니다</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>새 비밀번호 확인</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>제출</translation>
    </message>
    <message>
        <source>Please log in first.</source>
        <translation>먼저 로그인해 주세요.</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>변경되었습니다.</translation>
    </message>
</context>
<context>
    <name>ChangeEmailWindow</name>
    <message>
        <source>Change email address</source>
        <translation>이메일 주소 변경</translation>
    </message>
    <message>
        <source>You can only change your email address once a 
month. Password is required for verification.</source>
        <translation>이메일 주소는 한 달에 한 번만 변경할 수
있습니다. 확인을 위해 비밀번호가 필요합니다.</translation>
    </message>
    <message>
        <source>Current email</source>
        <translation>현재 이메일</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>New email</source>
        <translation>새 이메일</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>현재 비밀번호</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>제출</translation>
    </message>
    <message>
        <source>Your email has been changed.</source>
        <translation>이메일이 변경되었습니다.</translation>
    </message>
</context>
<context>
    <name>ChangePasswordWindow</name>
    <message>
        <source>Change password</source>
        <translation>비밀번호 변경</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>현재 비밀번호</translation>
    </message>
    <message>
        <source>Enter your current password</source>
        <translation>현재 비밀번호를 입력하세요</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>새 비밀번호</translation>
    </message>
    <message>
        <source>Use 6 or more characters</source>
        <translation>6자 이상 입력하세요</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>새 비밀번호 확인</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>제출</translation>
    </message>
    <message>
        <source>Your password has been changed.</source>
        <translation>비밀번호가 변경되었습니다.</translation>
    </message>
</context>
<context>
    <name>CloseTipDialog</name>
    <message>
        <source>Exit Reminder</source>
        <translation>종료 확인</translation>
    </message>
    <message>
        <source>You want to:</source>
        <translation>원하는 동작을 선택하세요:</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>시스템 트레이로 최소화</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>프로그램 종료</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>다시 표시 안 함</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>DealSongPlayerItemWd</name>
    <message>
        <source>Vocals</source>
        <translation>보컬</translation>
    </message>
    <message>
        <source>Rate this result:</source>
        <translation>결과 평가:</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>원곡</translation>
    </message>
    <message>
        <source>Ruvid</source>
        <translation>Ruvid</translation>
    </message>
    <message>
        <source>Instrumental</source>
        <translation>반주</translation>
    </message>
    <message>
        <source>Drums</source>
        <translation>드럼</translation>
    </message>
    <message>
        <source>No Drum</source>
        <translation>드럼 제외</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>베이스</translation>
    </message>
    <message>
        <source>No Bass</source>
        <translation>베이스 제외</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>피아노</translation>
    </message>
    <message>
        <source>No Piano</source>
        <translation>피아노 제외</translation>
    </message>
    <message>
        <source>Guitar</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>No Guitar</source>
        <translation>기타 제외</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>그 외</translation>
    </message>
    <message>
        <source>Lead Ruvid</source>
        <translation>리드 Ruvid</translation>
    </message>
    <message>
        <source>Cleaned</source>
        <translation>노이즈 제거됨</translation>
    </message>
    <message>
        <source>No Echo &amp; Reverb</source>
        <translation>에코·리버브 제외</translation>
    </message>
    <message>
        <source>Echo &amp; Reverb</source>
        <translation>에코·리버브</translation>
    </message>
</context>
<context>
    <name>DealSongPlayerWd</name>
    <message>
        <source>Download settings: </source>
        <translation>다운로드 설정: </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Download All</source>
        <translation>모두 다운로드</translation>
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
        <translation>취소</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>DownloadChangeWd</name>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Mix</source>
        <translation>믹스</translation>
    </message>
    <message>
        <source>Exports a mix based on your current volume levels. Adjust them in the track controls if needed.</source>
        <translation>현재 볼륨으로 믹스를 내보냅니다. 필요하면 각 트랙에서 조절하세요.</translation>
    </message>
    <message>
        <source>Volume Information</source>
        <translation>볼륨 정보</translation>
    </message>
    <message>
        <source>Download Stems</source>
        <translation>스템 다운로드</translation>
    </message>
    <message>
        <source>Vocals</source>
        <translation>보컬</translation>
    </message>
    <message>
        <source>Drums</source>
        <translation>드럼</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>베이스</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>피아노</translation>
    </message>
    <message>
        <source>Guitar</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>그 외</translation>
    </message>
    <message>
        <source>Download Mix</source>
        <translation>믹스 다운로드</translation>
    </message>
</context>
<context>
    <name>DownloadFormatWd</name>
    <message>
        <source>Download Settings</source>
        <translation>다운로드 설정</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>샘플 레이트</translation>
    </message>
    <message>
        <source>Bit Depth</source>
        <translation>비트 심도</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>DownloadProgressDialog</name>
    <message>
        <source>Installing...Please wait (%1% finished)</source>
        <translation>설치 중... 기다려 주세요(%1% 완료)</translation>
    </message>
    <message>
        <source>Downloading...Please wait (%1% finished)</source>
        <translation>다운로드 중... 기다려 주세요(%1% 완료)</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>숨기기</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>We Value Your Voice!</source>
        <translation>의견을 들려주세요!</translation>
    </message>
    <message>
        <source>How satisfied are you with the separation result?</source>
        <translation>분리 결과에 얼마나 만족하시나요?</translation>
    </message>
    <message>
        <source>Satisfied</source>
        <translation>만족</translation>
    </message>
    <message>
        <source>Neutral</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Dissatisfied</source>
        <translation>불만족</translation>
    </message>
    <message>
        <source>What can we improve? (select all that apply)</source>
        <translation>무엇을 개선하면 좋을까요? (복수 선택 가능)</translation>
    </message>
    <message>
        <source>Any additional suggestions for our service?</source>
        <translation>추가로 제안할 내용이 있나요?</translation>
    </message>
    <message>
        <source>Specify your needs (Optional)</source>
        <translation>필요한 내용을 적어 주세요(선택 사항)</translation>
    </message>
    <message>
        <source>Leave your email for contact</source>
        <translation>연락받을 이메일</translation>
    </message>
    <message>
        <source>Enter your email</source>
        <translation>이메일을 입력하세요</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>제출</translation>
    </message>
    <message>
        <source>Better separate result</source>
        <translation>분리 품질 향상</translation>
    </message>
    <message>
        <source>Faster processing speed</source>
        <translation>처리 속도 향상</translation>
    </message>
    <message>
        <source>Multi-track playback</source>
        <translation>멀티트랙 재생</translation>
    </message>
    <message>
        <source>Mixed track download</source>
        <translation>믹스 트랙 다운로드</translation>
    </message>
    <message>
        <source>Left/right balance</source>
        <translation>좌우 밸런스</translation>
    </message>
    <message>
        <source>Drum separation</source>
        <translation>드럼 분리</translation>
    </message>
    <message>
        <source>Please enter your email.</source>
        <translation>이메일을 입력해 주세요.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>올바른 이메일 주소를 입력해 주세요.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>네트워크 오류입니다. 다시 시도해 주세요.</translation>
    </message>
    <message>
        <source>Thank you! The form was submitted successfully.</source>
        <translation>감사합니다! 제출이 완료되었습니다.</translation>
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
        <translation>비밀번호 찾기</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help you reset your password.</source>
        <translation>걱정하지 마세요. 비밀번호 재설정 이메일을 보내 드립니다.</translation>
    </message>
    <message>
        <source> Please enter your registered Email</source>
        <translation> 가입한 이메일을 입력하세요</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>이메일 보내기</translation>
    </message>
    <message>
        <source> Return to Login</source>
        <translation> 로그인으로 돌아가기</translation>
    </message>
    <message>
        <source>Please check your inbox/spam to reset password.</source>
        <translation>받은편지함 또는 스팸함을 확인해 주세요.</translation>
    </message>
</context>
<context>
    <name>GeneralSetting</name>
    <message>
        <source>Download Location</source>
        <translation>다운로드 위치</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>변경</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>저장 위치 선택</translation>
    </message>
</context>
<context>
    <name>GuidSonaroWd</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ 파일 추가</translation>
    </message>
    <message>
        <source>Drag and drop file here</source>
        <translation>여기에 파일을 끌어다 놓으세요</translation>
    </message>
    <message>
        <source>Supports MP3, WAV, M4A, FLAC, OGG, AIFF, MP4, MOV</source>
        <translation>지원 형식: MP3, WAV, M4A, FLAC, OGG, AIFF, MP4, MOV</translation>
    </message>
</context>
<context>
    <name>HttpCall</name>
    <message>
        <source>The service is not available.</source>
        <translation>서비스를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>The server redirected to an insecure address.</source>
        <translation>서버가 안전하지 않은 주소로 리디렉션했습니다.</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>요청 시간이 초과되었습니다.</translation>
    </message>
    <message>
        <source>The server answered with status %1.</source>
        <translation>서버가 상태 코드 %1(으)로 응답했습니다.</translation>
    </message>
    <message>
        <source>The request was cancelled.</source>
        <translation>요청이 취소되었습니다.</translation>
    </message>
    <message>
        <source>The transfer was cut short.</source>
        <translation>전송이 중간에 끊겼습니다.</translation>
    </message>
    <message>
        <source>The server&apos;s reply is too large.</source>
        <translation>서버의 응답이 너무 큽니다.</translation>
    </message>
    <message>
        <source>The server&apos;s reply is in an encoding that was not asked for.</source>
        <translation>서버의 응답이 요청하지 않은 인코딩으로 되어 있습니다.</translation>
    </message>
</context>
<context>
    <name>InstallerPanel</name>
    <message>
        <source>Downloading Updates</source>
        <translation>업데이트 다운로드 중</translation>
    </message>
    <message>
        <source>Available updates will be downloaded and installed automatically, or you can manually download updates from our website.</source>
        <translation>업데이트는 자동으로 다운로드 및 설치됩니다. 웹사이트에서 직접 다운로드할 수도 있습니다.</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>여기에서 다운로드 &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>설치</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>백그라운드에서 실행</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>불러오는 중</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>비밀번호 저장</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>비밀번호 찾기</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Log in to </source>
        <translation>로그인: </translation>
    </message>
    <message>
        <source>Email</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>%1 &lt;a style=&apos;text-decoration: none; color:%2;&apos; href=&quot;signup&quot;&gt;%3.&lt;/a&gt;</source>
        <translation>%1 &lt;a style=&apos;text-decoration: none; color:%2;&apos; href=&quot;signup&quot;&gt;%3&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>계정이 없으신가요?</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>회원가입</translation>
    </message>
    <message>
        <source>Logged in successfully</source>
        <translation>로그인되었습니다</translation>
    </message>
    <message>
        <source>Failed to login.</source>
        <translation>로그인하지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>MessageTitleDialog</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>ModelItemWd</name>
    <message>
        <source>Ruvid Remover</source>
        <translation>Ruvid 제거</translation>
    </message>
    <message>
        <source>Ruvid + Instrumental</source>
        <translation>Ruvid + 반주</translation>
    </message>
    <message>
        <source>Stem Splitter</source>
        <translation>스템 분리</translation>
    </message>
    <message>
        <source>Ruvid + Drum + Bass +Piano +Guitar + Other</source>
        <translation>Ruvid + 드럼 + 베이스 + 피아노 + 기타 + 그 외</translation>
    </message>
    <message>
        <source>Lead &amp; Back Ruvid Splitter</source>
        <translation>리드·백 Ruvid 분리</translation>
    </message>
    <message>
        <source>Lead Ruvid + Back Ruvid &amp; Instrumental</source>
        <translation>리드 Ruvid + 백 Ruvid 및 반주</translation>
    </message>
    <message>
        <source>Drum</source>
        <translation>드럼</translation>
    </message>
    <message>
        <source>Drum + No Drum</source>
        <translation>드럼 + 드럼 제외</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>베이스</translation>
    </message>
    <message>
        <source>Bass + No Bass</source>
        <translation>베이스 + 베이스 제외</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>피아노</translation>
    </message>
    <message>
        <source>Piano + No Piano</source>
        <translation>피아노 + 피아노 제외</translation>
    </message>
    <message>
        <source>Guitar</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>Guitar + No Guitar</source>
        <translation>기타 + 기타 제외</translation>
    </message>
    <message>
        <source>Noise Remover</source>
        <translation>노이즈 제거</translation>
    </message>
    <message>
        <source>Cleaned</source>
        <translation>노이즈 제거됨</translation>
    </message>
    <message>
        <source>Echo &amp; Reverb Remover</source>
        <translation>에코·리버브 제거</translation>
    </message>
    <message>
        <source>No Echo &amp; Reverb + Echo &amp; Reverb</source>
        <translation>에코·리버브 제외 + 에코·리버브</translation>
    </message>
</context>
<context>
    <name>ModelSelectWd</name>
    <message>
        <source>Select Model</source>
        <translation>모델 선택</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>This feature requires downloading an AI model (%1).</source>
        <translation>이 기능을 사용하려면 AI 모델(%1)을 다운로드해야 합니다.</translation>
    </message>
    <message>
        <source>Recommended free space: %1</source>
        <translation>권장 여유 공간: %1</translation>
    </message>
    <message>
        <source>Model Download Required</source>
        <translation>모델 다운로드 필요</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Saved to: %1</source>
        <translation>저장 위치: %1</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>다운로드 실패</translation>
    </message>
    <message>
        <source>Please check your internet connection and try again.</source>
        <translation>인터넷 연결을 확인한 후 다시 시도해 주세요.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Not enough disk space to download the AI model.

Required: %1
Available: %2

Please free up storage and try again.</source>
        <translation>AI 모델을 다운로드할 디스크 공간이 부족합니다.

필요: %1
사용 가능: %2

공간을 확보한 후 다시 시도해 주세요.</translation>
    </message>
    <message>
        <source>Insufficient Disk Space</source>
        <translation>디스크 공간 부족</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Audio Separation</source>
        <translation>오디오 분리</translation>
    </message>
    <message>
        <source>Instrument Stems</source>
        <translation>악기 스템</translation>
    </message>
    <message>
        <source>Audio Enhancement</source>
        <translation>오디오 개선</translation>
    </message>
    <message>
        <source>No model package mapping was found.</source>
        <translation>해당하는 모델 패키지가 없습니다.</translation>
    </message>
    <message>
        <source>The download manager is not available.</source>
        <translation>다운로드 관리자를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Failed to prepare the model download directory.</source>
        <translation>모델 다운로드 폴더를 준비하지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to start the model download task.</source>
        <translation>모델 다운로드를 시작하지 못했습니다.</translation>
    </message>
    <message>
        <source>Model download failed.</source>
        <translation>모델을 다운로드하지 못했습니다.</translation>
    </message>
    <message>
        <source>The downloaded model directory layout is invalid.</source>
        <translation>모델의 폴더 구조가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>The model package was downloaded, but the installed files were not found.</source>
        <translation>모델을 다운로드했지만 설치된 파일을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>The downloaded model is not ready yet. Please try again in a moment.</source>
        <translation>모델이 아직 준비되지 않았습니다. 잠시 후 다시 시도해 주세요.</translation>
    </message>
    <message>
        <source>Failed to parse the model list.</source>
        <translation>모델 목록을 읽지 못했습니다.</translation>
    </message>
    <message>
        <source>The selected model package was not found in the model list.</source>
        <translation>선택한 모델이 목록에 없습니다.</translation>
    </message>
    <message>
        <source>The selected model is still downloading or installing.</source>
        <translation>선택한 모델을 아직 다운로드 또는 설치하는 중입니다.</translation>
    </message>
    <message>
        <source>The selected model is not ready yet.</source>
        <translation>선택한 모델이 아직 준비되지 않았습니다.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>MusicTableWidget</name>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Ruvid Remover</source>
        <translation>Ruvid 제거</translation>
    </message>
    <message>
        <source>Stem Splitter</source>
        <translation>스템 분리</translation>
    </message>
    <message>
        <source>Drum Remover</source>
        <translation>드럼 제거</translation>
    </message>
    <message>
        <source>Bass Remover</source>
        <translation>베이스 제거</translation>
    </message>
    <message>
        <source>Piano Remover</source>
        <translation>피아노 제거</translation>
    </message>
    <message>
        <source>Guitar Remover</source>
        <translation>기타 제거</translation>
    </message>
    <message>
        <source>Lead/Back Ruvid Splitter</source>
        <translation>리드·백 Ruvid 분리</translation>
    </message>
    <message>
        <source>Noise Remover</source>
        <translation>노이즈 제거</translation>
    </message>
    <message>
        <source>Echo &amp; Reverb Remover</source>
        <translation>에코·리버브 제거</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>길이</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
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
        <translation>네트워크 오류</translation>
    </message>
    <message>
        <source>Please check your network 
connection.</source>
        <translation>네트워크 연결을
확인해 주세요.</translation>
    </message>
    <message>
        <source> Retry</source>
        <translation> 다시 시도</translation>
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
        <translation>분리 설정</translation>
    </message>
    <message>
        <source>These settings only apply to Ruvid, Stem, Instruments (Drums/Bass/Guitar/Piano), and Lead/Backing Vocals isolation.</source>
        <translation>이 설정은 Ruvid, 스템, 악기(드럼/베이스/기타/피아노), 리드/백 보컬 분리에만 적용됩니다.</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>표준</translation>
    </message>
    <message>
        <source>Balanced quality and speed for most tracks.</source>
        <translation>대부분의 곡에 알맞은 품질과 속도입니다.</translation>
    </message>
    <message>
        <source>Pro</source>
        <translation>프로</translation>
    </message>
    <message>
        <source>(Beta)</source>
        <translation>(베타)</translation>
    </message>
    <message>
        <source>May improve results on some tracks. ~2× longer.</source>
        <translation>일부 곡의 결과가 좋아질 수 있습니다. 약 2배 소요.</translation>
    </message>
    <message>
        <source>Studio</source>
        <translation>스튜디오</translation>
    </message>
    <message>
        <source>May improve results on challenging tracks. ~4× longer.</source>
        <translation>까다로운 곡의 결과가 좋아질 수 있습니다. 약 4배 소요.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Upload</source>
        <translation>업로드</translation>
    </message>
    <message>
        <source>Queued...</source>
        <translation>대기 중...</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>처리 중</translation>
    </message>
    <message>
        <source>Failed. Retry&gt;</source>
        <translation>실패. 다시 시도&gt;</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>More</source>
        <translation>더 보기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>No audio task is available.</source>
        <translation>오디오 작업이 없습니다.</translation>
    </message>
    <message>
        <source>No stem files are available for download.</source>
        <translation>다운로드할 스템 파일이 없습니다.</translation>
    </message>
    <message>
        <source>Source file not found.</source>
        <translation>원본 파일을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>No stem files are available for mix export.</source>
        <translation>믹스로 내보낼 스템 파일이 없습니다.</translation>
    </message>
    <message>
        <source>All track volumes are set to 0.</source>
        <translation>모든 트랙의 볼륨이 0입니다.</translation>
    </message>
    <message>
        <source>Failed to create the download folder.</source>
        <translation>다운로드 폴더를 만들지 못했습니다.</translation>
    </message>
    <message>
        <source>No free file name is left in the download folder.</source>
        <translation>다운로드 폴더에 사용할 수 있는 파일 이름이 없습니다.</translation>
    </message>
    <message>
        <source>The audio decoder is not available.</source>
        <translation>오디오 디코더를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Failed to create the audio decoder.</source>
        <translation>오디오 디코더를 만들지 못했습니다.</translation>
    </message>
    <message>
        <source>Unsupported audio format.</source>
        <translation>지원하지 않는 오디오 형식입니다.</translation>
    </message>
    <message>
        <source>The audio encoder is not available.</source>
        <translation>오디오 인코더를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Failed to create the audio encoder.</source>
        <translation>오디오 인코더를 만들지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to create the audio stream.</source>
        <translation>오디오 스트림을 만들지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to allocate FFmpeg frame.</source>
        <translation>FFmpeg 프레임을 할당하지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to allocate FFmpeg packet.</source>
        <translation>FFmpeg 패킷을 할당하지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to initialize the audio converter.</source>
        <translation>오디오 변환기를 초기화하지 못했습니다.</translation>
    </message>
    <message>
        <source>No audio stream was found.</source>
        <translation>오디오 스트림을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Unsupported export format.</source>
        <translation>지원하지 않는 내보내기 형식입니다.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made, or another user owns it.</source>
        <translation>%1 폴더를 만들 수 없거나 다른 사용자가 소유하고 있습니다.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full.</source>
        <translation>%1이(가) 있는 디스크가 가득 찼습니다.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1에 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>The song list %1 is damaged, and it cannot be set aside: %2</source>
        <translation>곡 목록 %1이(가) 손상되었으며 따로 보관할 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>QueueSongWd</name>
    <message>
        <source>+  Add Files</source>
        <translation>+  파일 추가</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for </source>
        <translation>일치하는 결과 없음: </translation>
    </message>
    <message>
        <source>Explore additional split settings.</source>
        <translation>더 많은 분리 설정을 살펴보세요.</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>파일 %1개</translation>
    </message>
    <message>
        <source>No songs yet</source>
        <translation>아직 곡이 없습니다</translation>
    </message>
    <message>
        <source>Start by uploading a song to sing.</source>
        <translation>부르고 싶은 곡을 추가해 보세요.</translation>
    </message>
    <message>
        <source>%1 songs</source>
        <translation>%1곡</translation>
    </message>
</context>
<context>
    <name>RuvidMainTitleWd</name>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>문의하기</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>%1 정보</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
</context>
<context>
    <name>RuvidRemoveMainWindow</name>
    <message>
        <source>Separate Vocals, Instrumentals, and More</source>
        <translation>보컬, 반주 등을 분리하세요</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>파일 선택</translation>
    </message>
    <message>
        <source>%1 files added. %2 files skipped (unsupported format or invalid).</source>
        <translation>파일 %1개를 추가했습니다. %2개는 건너뛰었습니다(미지원 형식 또는 잘못된 파일).</translation>
    </message>
    <message>
        <source>This file has already been processed.You can find it in your task list.</source>
        <translation>이미 처리된 파일입니다. 작업 목록에서 확인할 수 있습니다.</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>창 표시</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) could not be stored and were not added to the task list. %1</source>
        <translation>
            <numerusform>%n곡을 저장하지 못해 작업 목록에 추가하지 않았습니다. %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The disk that holds the data folder is full.</source>
        <translation>데이터 폴더가 있는 디스크가 가득 찼습니다.</translation>
    </message>
    <message>
        <source>The data folder cannot be written to.</source>
        <translation>데이터 폴더에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>The song list reported: %1</source>
        <translation>곡 목록 오류: %1</translation>
    </message>
    <message>
        <source>The task was not deleted, because the song list could not store that. %1</source>
        <translation>곡 목록에 저장할 수 없어 작업이 삭제되지 않았습니다. %1</translation>
    </message>
    <message>
        <source>The song list %1 is damaged, so changes to songs and settings may not be stored. The next start of the program sets it aside and begins a new one.</source>
        <translation>곡 목록 %1이(가) 손상되어 곡과 설정의 변경 사항이 저장되지 않을 수 있습니다. 다음에 프로그램을 시작하면 이를 따로 보관하고 새 목록을 시작합니다.</translation>
    </message>
    <message>
        <source>The song list was damaged. It has been set aside as %1, and a new song list has been started. The settings were kept in the same file and have been reset with it: the save folder, remembered accounts and other choices are back to how they were at the first start.</source>
        <translation>곡 목록이 손상되었습니다. %1(으)로 따로 보관하고 새 곡 목록을 시작했습니다. 설정도 같은 파일에 저장되어 있었으므로 함께 초기화되었습니다. 저장 폴더, 기억된 계정 및 기타 선택 사항이 처음 시작했을 때의 상태로 돌아갔습니다.</translation>
    </message>
</context>
<context>
    <name>RuvidSeparationSdkRunner</name>
    <message>
        <source>SDK model path is empty.</source>
        <translation>SDK 모델 경로가 비어 있습니다.</translation>
    </message>
    <message>
        <source>SDK model path does not exist: %1</source>
        <translation>SDK 모델 경로가 없습니다: %1</translation>
    </message>
    <message>
        <source>SDK model path is incomplete or invalid: %1</source>
        <translation>SDK 모델 경로가 불완전하거나 잘못되었습니다: %1</translation>
    </message>
    <message>
        <source>No SDK model mapping for modelType=%1.</source>
        <translation>modelType=%1에 해당하는 SDK 모델이 없습니다.</translation>
    </message>
    <message>
        <source>Audio id is invalid.</source>
        <translation>오디오 ID가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Input audio is empty.</source>
        <translation>입력 오디오가 비어 있습니다.</translation>
    </message>
    <message>
        <source>Input audio does not exist: %1</source>
        <translation>입력 오디오가 없습니다: %1</translation>
    </message>
    <message>
        <source>Audio task not found. id=%1</source>
        <translation>오디오 작업을 찾을 수 없습니다. id=%1</translation>
    </message>
    <message>
        <source>SDK runner is shutting down.</source>
        <translation>SDK를 종료하는 중입니다.</translation>
    </message>
    <message>
        <source>This audio is already running.</source>
        <translation>이 오디오는 이미 처리 중입니다.</translation>
    </message>
    <message>
        <source>SDK client is not available.</source>
        <translation>SDK 클라이언트를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Start failed. code=%1, message=%2</source>
        <translation>시작하지 못했습니다. 코드=%1, 메시지=%2</translation>
    </message>
    <message>
        <source>No running session for audio id=%1</source>
        <translation>오디오 id=%1의 실행 중인 세션이 없습니다</translation>
    </message>
    <message>
        <source>SDK client is not available for session %1.</source>
        <translation>세션 %1의 SDK 클라이언트를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Stop failed. code=%1, message=%2</source>
        <translation>중지하지 못했습니다. 코드=%1, 메시지=%2</translation>
    </message>
</context>
<context>
    <name>RuvidTitleWd</name>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>계정</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>메뉴</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>최소화</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>최대화</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>SettingAccountPage</name>
    <message>
        <source>Account</source>
        <translation>계정</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>000000</source>
        <translation>000000</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>저장 위치 선택</translation>
    </message>
</context>
<context>
    <name>SettingDialog</name>
    <message>
        <source>Setting</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>계정</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>알림</translation>
    </message>
</context>
<context>
    <name>SignupWindow</name>
    <message>
        <source>Sign Up</source>
        <translation>회원가입</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Sign up for Free</source>
        <translation>무료로 가입</translation>
    </message>
    <message>
        <source>%1 &lt;a style=&apos;text-decoration: none; color:%2;&apos; href=&quot;signup&quot;&gt;%3.&lt;/a&gt;</source>
        <translation>%1 &lt;a style=&apos;text-decoration: none; color:%2;&apos; href=&quot;signup&quot;&gt;%3&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Already have an account?</source>
        <translation>이미 계정이 있으신가요?</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Sign up successfully.</source>
        <translation>가입이 완료되었습니다.</translation>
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
        <translation>취소</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>Toast</name>
    <message>
        <source>Message</source>
        <translation>메시지</translation>
    </message>
</context>
<context>
    <name>UcWindow</name>
    <message>
        <source>Account Center</source>
        <translation>계정 센터</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>비밀번호 변경</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>로그아웃</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>최신 버전 %1을(를) 사용 중입니다</translation>
    </message>
</context>
<context>
    <name>Upgrade10Dlg</name>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>업데이트 가능</translation>
    </message>
    <message>
        <source>A new version %1 is available. Would you like to update now?</source>
        <translation>새 버전 %1이(가) 있습니다. 지금 업데이트할까요?</translation>
    </message>
</context>
<context>
    <name>UpgradeChecking</name>
    <message>
        <source>Check for Updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>업데이트 확인 중...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>UpgradeFailed10Dlg</name>
    <message>
        <source>Update check failed</source>
        <translation>업데이트 확인 실패</translation>
    </message>
    <message>
        <source>Please try again, or you can manually download updates from our website.</source>
        <translation>다시 시도하거나 웹사이트에서 업데이트를 직접 다운로드하세요.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>여기에서 다운로드 &gt;</translation>
    </message>
</context>
<context>
    <name>UpgradeForce10Dlg</name>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>%1이(가) 닫히고 업데이트가 중지됩니다.
종료하시겠습니까?</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>예</translation>
    </message>
    <message>
        <source>Upgrade Dialog</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>업데이트 필요</translation>
    </message>
</context>
<context>
    <name>UpgradeLatestVersion</name>
    <message>
        <source>Update Completed</source>
        <translation>업데이트 완료</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>최신 상태입니다!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>최신 버전 %1을(를) 사용 중입니다</translation>
    </message>
</context>
<context>
    <name>UpgradeProgress10Dlg</name>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>업데이트</translation>
    </message>
</context>
<context>
    <name>UpgradePrompt</name>
    <message>
        <source>You are using an outdated version. Please update now to continue. It only takes a few moments.</source>
        <translation>이전 버전을 사용 중입니다. 계속하려면 지금 업데이트하세요. 잠시면 됩니다.</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
</context>
<context>
    <name>checkupdatedlg</name>
    <message>
        <source>check update</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>Checking for Updates ...</source>
        <translation>업데이트 확인 중...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>최신 상태입니다!</translation>
    </message>
</context>
<context>
    <name>notification_stttingClass</name>
    <message>
        <source>When close the panel</source>
        <translation>창을 닫을 때</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Show notification when download is finished</source>
        <translation>다운로드가 끝나면 알림 표시</translation>
    </message>
    <message>
        <source>Minimize to system tray when application is closed</source>
        <translation>프로그램을 닫으면 시스템 트레이로 최소화</translation>
    </message>
</context>
</TS>
