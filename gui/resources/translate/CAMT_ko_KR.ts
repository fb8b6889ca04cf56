<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>AccountServer</name>
    <message>
        <source>Its address is read from the setting %1 in the file %2.</source>
        <translation>주소는 파일 %2의 설정 %1에서 읽습니다.</translation>
    </message>
</context>
<context>
    <name>AddDevice</name>
    <message>
        <source>Add Camera</source>
        <translation>카메라 추가</translation>
    </message>
    <message>
        <source>Camera Alias:</source>
        <translation>카메라 별칭:</translation>
    </message>
    <message>
        <source>Camera ID:</source>
        <translation>카메라 ID:</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>Camera Access Password:</source>
        <translation>카메라 접근 비밀번호:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Camera ID can not be empty!</source>
        <translation>카메라 ID를 비워 둘 수 없습니다!</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>텍스트에 전송할 수 없는 문자가 포함되어 있습니다.</translation>
    </message>
</context>
<context>
    <name>AlarmConfig</name>
    <message>
        <source>Alarm Settings (%1)</source>
        <translation>알람 설정 (%1)</translation>
    </message>
    <message>
        <source>Receiver E-mail:</source>
        <translation>받는 사람 이메일:</translation>
    </message>
    <message>
        <source>Sender E-mail:</source>
        <translation>보내는 사람 이메일:</translation>
    </message>
    <message>
        <source>SMTP Server:</source>
        <translation>SMTP 서버:</translation>
    </message>
    <message>
        <source>SMTP Port:</source>
        <translation>SMTP 포트:</translation>
    </message>
    <message>
        <source>SMTP User:</source>
        <translation>SMTP 사용자:</translation>
    </message>
    <message>
        <source>SMTP Password:</source>
        <translation>SMTP 비밀번호:</translation>
    </message>
    <message>
        <source>Alarm Pictures:</source>
        <translation>알람 사진 수:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Data Encryption:</source>
        <translation>데이터 암호화:</translation>
    </message>
    <message>
        <source>NO_SECURITY</source>
        <translation>보안 없음</translation>
    </message>
    <message>
        <source>USE_SSL</source>
        <translation>SSL 사용</translation>
    </message>
    <message>
        <source>USE_TLS</source>
        <translation>TLS 사용</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>테스트</translation>
    </message>
    <message>
        <source>Motion detection</source>
        <translation>동작 감지</translation>
    </message>
    <message>
        <source>IO alarm output</source>
        <translation>IO 알람 출력</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>텍스트에 전송할 수 없는 문자가 포함되어 있습니다.</translation>
    </message>
</context>
<context>
    <name>ChangeDevAlias</name>
    <message>
        <source>Change Camera Alias</source>
        <translation>카메라 별칭 변경</translation>
    </message>
    <message>
        <source>Camera ID:</source>
        <translation>카메라 ID:</translation>
    </message>
    <message>
        <source>Camera Alias:</source>
        <translation>카메라 별칭:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>The text is too long.</source>
        <translation>텍스트가 너무 깁니다.</translation>
    </message>
    <message>
        <source>An alias takes at most %1 bytes: a letter or digit takes one, other characters two or three.</source>
        <translation>별칭은 최대 %1바이트입니다. 영문자나 숫자는 1바이트, 그 밖의 문자는 2~3바이트를 차지합니다.</translation>
    </message>
</context>
<context>
    <name>ChangeMPwd</name>
    <message>
        <source>Change Management Password</source>
        <translation>관리 비밀번호 변경</translation>
    </message>
    <message>
        <source>Camera ID:</source>
        <translation>카메라 ID:</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>새 비밀번호:</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation>비밀번호 확인:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Password can not be empty!</source>
        <translation>비밀번호를 비워 둘 수 없습니다!</translation>
    </message>
    <message>
        <source>Enter the password twice inconsistent!</source>
        <translation>두 번 입력한 비밀번호가 일치하지 않습니다!</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>텍스트에 전송할 수 없는 문자가 포함되어 있습니다.</translation>
    </message>
</context>
<context>
    <name>ChangeWPwd</name>
    <message>
        <source>Change Access Password</source>
        <translation>접근 비밀번호 변경</translation>
    </message>
    <message>
        <source>Camera ID:</source>
        <translation>카메라 ID:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>새 비밀번호:</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>Confirm:</source>
        <translation>비밀번호 확인:</translation>
    </message>
    <message>
        <source>Access Permission:</source>
        <translation>접근 권한:</translation>
    </message>
    <message>
        <source>Allow watch</source>
        <translation>보기 허용</translation>
    </message>
    <message>
        <source>Allow watch and record</source>
        <translation>보기 및 녹화 허용</translation>
    </message>
    <message>
        <source>Allow watch, record and operator</source>
        <translation>보기, 녹화 및 조작 허용</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Password can not be empty!</source>
        <translation>비밀번호를 비워 둘 수 없습니다!</translation>
    </message>
    <message>
        <source>Enter the password twice inconsistent!</source>
        <translation>두 번 입력한 비밀번호가 일치하지 않습니다!</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>텍스트에 전송할 수 없는 문자가 포함되어 있습니다.</translation>
    </message>
</context>
<context>
    <name>ConfigureNetwork</name>
    <message>
        <source>Ethernet</source>
        <translation>이더넷</translation>
    </message>
    <message>
        <source>IP Address Information</source>
        <translation>IP 주소 정보</translation>
    </message>
    <message>
        <source>Configure IPv4:</source>
        <translation>IPv4 구성:</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Fixed IP</source>
        <translation>고정 IP</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP 주소:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>서브넷 마스크:</translation>
    </message>
    <message>
        <source>Gateway Address:</source>
        <translation>게이트웨이 주소:</translation>
    </message>
    <message>
        <source>Preferred DNS Servers:</source>
        <translation>기본 DNS 서버:</translation>
    </message>
    <message>
        <source>Mac Address:</source>
        <translation>MAC 주소:</translation>
    </message>
    <message>
        <source>LAN port:</source>
        <translation>LAN 포트:</translation>
    </message>
    <message>
        <source>(5000~10000)</source>
        <translation>(5000~10000)</translation>
    </message>
    <message>
        <source>Camera Status</source>
        <translation>카메라 상태</translation>
    </message>
    <message>
        <source>WI-FI</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Network name (SSID):</source>
        <translation>네트워크 이름(SSID):</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>스캔</translation>
    </message>
    <message>
        <source>Wireless security type:</source>
        <translation>무선 보안 유형:</translation>
    </message>
    <message>
        <source>WEP</source>
        <translation>WEP</translation>
    </message>
    <message>
        <source>WPA-PSK</source>
        <translation>WPA-PSK</translation>
    </message>
    <message>
        <source>WPA2-PSK</source>
        <translation>WPA2-PSK</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Data encryption(D):</source>
        <translation>데이터 암호화(D):</translation>
    </message>
    <message>
        <source>AES</source>
        <translation>AES</translation>
    </message>
    <message>
        <source>TKIP</source>
        <translation>TKIP</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>비밀번호:</translation>
    </message>
    <message>
        <source>show password</source>
        <translation>비밀번호 표시</translation>
    </message>
    <message>
        <source>Alternate DNS Servers:</source>
        <translation>보조 DNS 서버:</translation>
    </message>
    <message>
        <source>Configuration successful,the camera will auto reboot.</source>
        <translation>설정에 성공했습니다. 카메라가 자동으로 재부팅됩니다.</translation>
    </message>
    <message>
        <source>Configure Network %1</source>
        <translation>네트워크 설정 %1</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Account or password error.</source>
        <translation>계정 또는 비밀번호가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Login success.</source>
        <translation>로그인에 성공했습니다.</translation>
    </message>
    <message>
        <source>Login failed (Check the Camera network configuration).</source>
        <translation>로그인에 실패했습니다 (카메라 네트워크 설정을 확인하십시오).</translation>
    </message>
    <message>
        <source>Invalid IP address!</source>
        <translation>잘못된 IP 주소입니다!</translation>
    </message>
    <message>
        <source>Invalid subnet mask!</source>
        <translation>잘못된 서브넷 마스크입니다!</translation>
    </message>
    <message>
        <source>Invalid gateway address!</source>
        <translation>잘못된 게이트웨이 주소입니다!</translation>
    </message>
    <message>
        <source>Invalid DNS server!</source>
        <translation>잘못된 DNS 서버입니다!</translation>
    </message>
    <message>
        <source>Unknown camera MAC address!</source>
        <translation>알 수 없는 카메라 MAC 주소입니다!</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>텍스트에 전송할 수 없는 문자가 포함되어 있습니다.</translation>
    </message>
    <message>
        <source>SSID can not be empty!</source>
        <translation>SSID를 비워 둘 수 없습니다!</translation>
    </message>
    <message>
        <source>Password can not be empty!</source>
        <translation>비밀번호를 비워 둘 수 없습니다!</translation>
    </message>
    <message>
        <source>Invalid Preferred DNS server!</source>
        <translation>잘못된 기본 DNS 서버입니다!</translation>
    </message>
    <message>
        <source>Waiting for the WiFi scan of camera %1...</source>
        <translation>카메라 %1의 Wi-Fi 검색을 기다리는 중...</translation>
    </message>
</context>
<context>
    <name>DeviceManage</name>
    <message>
        <source>Camera Management</source>
        <translation>카메라 관리</translation>
    </message>
    <message>
        <source>Camera List</source>
        <translation>카메라 목록</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>카메라 추가</translation>
    </message>
    <message>
        <source>Change Management Password</source>
        <translation>관리 비밀번호 변경</translation>
    </message>
    <message>
        <source>Change Access Password</source>
        <translation>접근 비밀번호 변경</translation>
    </message>
    <message>
        <source>Change Camera Alias</source>
        <translation>카메라 별칭 변경</translation>
    </message>
    <message>
        <source>Reboot Camera</source>
        <translation>카메라 재부팅</translation>
    </message>
    <message>
        <source>The Camera %1 already exist!</source>
        <translation>카메라 %1이(가) 이미 존재합니다!</translation>
    </message>
    <message>
        <source>The text is too long.</source>
        <translation>텍스트가 너무 깁니다.</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>텍스트에 전송할 수 없는 문자가 포함되어 있습니다.</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot the camera %1?</source>
        <translation>카메라 %1을(를) 재부팅하시겠습니까?</translation>
    </message>
    <message>
        <source>An alias takes at most %1 bytes: a letter or digit takes one, other characters two or three.</source>
        <translation>별칭은 최대 %1바이트입니다. 영문자나 숫자는 1바이트, 그 밖의 문자는 2~3바이트를 차지합니다.</translation>
    </message>
    <message>
        <source>The camera ID, the two passwords and the alias take at most %1 bytes together.</source>
        <translation>카메라 ID, 두 비밀번호와 별칭을 합쳐 최대 %1바이트입니다.</translation>
    </message>
</context>
<context>
    <name>MotionDetection</name>
    <message>
        <source>Alarm sensitivity</source>
        <translation>알람 감도</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Alarm sensitivity&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;알람 감도&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>0(Close)</source>
        <translation>0(끄기)</translation>
    </message>
    <message>
        <source>1(low)</source>
        <translation>1(낮음)</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>10(high)</source>
        <translation>10(높음)</translation>
    </message>
    <message>
        <source>New detection area</source>
        <translation>새 감지 영역</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;New detection area&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;새 감지 영역&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Clear all area</source>
        <translation>모든 영역 지우기</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Clear all area&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;모든 영역 지우기&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Camera not supported!</source>
        <translation>지원되지 않는 카메라입니다!</translation>
    </message>
</context>
<context>
    <name>MyIPLineEdit</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
</context>
<context>
    <name>PreAddDev</name>
    <message>
        <source>Add Camera</source>
        <translation>카메라 추가</translation>
    </message>
    <message>
        <source>Camera ID:</source>
        <translation>카메라 ID:</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>Camera alias:</source>
        <translation>카메라 별칭:</translation>
    </message>
    <message>
        <source>Management Password:</source>
        <translation>관리 비밀번호:</translation>
    </message>
    <message>
        <source>Set Access Password:</source>
        <translation>접근 비밀번호 설정:</translation>
    </message>
    <message>
        <source>Set Access Password(verify):</source>
        <translation>접근 비밀번호 설정(확인):</translation>
    </message>
    <message>
        <source>Access Permission:</source>
        <translation>접근 권한:</translation>
    </message>
    <message>
        <source>Allow watch</source>
        <translation>보기 허용</translation>
    </message>
    <message>
        <source>Allow watch and record</source>
        <translation>보기 및 녹화 허용</translation>
    </message>
    <message>
        <source>Allow watch, record and operator</source>
        <translation>보기, 녹화 및 조작 허용</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Camera ID can not be empty!</source>
        <translation>카메라 ID를 비워 둘 수 없습니다!</translation>
    </message>
    <message>
        <source>Management password can not be empty!</source>
        <translation>관리 비밀번호를 비워 둘 수 없습니다!</translation>
    </message>
    <message>
        <source>Access password can not be empty!</source>
        <translation>접근 비밀번호를 비워 둘 수 없습니다!</translation>
    </message>
    <message>
        <source>Enter the password twice inconsistent!</source>
        <translation>두 번 입력한 비밀번호가 일치하지 않습니다!</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>텍스트에 전송할 수 없는 문자가 포함되어 있습니다.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>Register</name>
    <message>
        <source>Create Account</source>
        <translation>계정 만들기</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>사용자 이름:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>비밀번호:</translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation>비밀번호 확인:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>이메일:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Please input your name.</source>
        <translation>사용자 이름을 입력하십시오.</translation>
    </message>
    <message>
        <source>Please input password.</source>
        <translation>비밀번호를 입력하십시오.</translation>
    </message>
    <message>
        <source>Enter the password for the two inconsistent.</source>
        <translation>두 번 입력한 비밀번호가 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>Please input Email.</source>
        <translation>이메일을 입력하십시오.</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>텍스트에 전송할 수 없는 문자가 포함되어 있습니다.</translation>
    </message>
    <message>
        <source>The text is too long.</source>
        <translation>텍스트가 너무 깁니다.</translation>
    </message>
    <message>
        <source>No account server is configured.</source>
        <translation>계정 서버가 설정되지 않았습니다.</translation>
    </message>
    <message>
        <source>Each field takes at most %1 characters.</source>
        <translation>각 필드는 최대 %1자입니다.</translation>
    </message>
</context>
<context>
    <name>RetrievePwd</name>
    <message>
        <source>Recover Password</source>
        <translation>비밀번호 찾기</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>사용자 이름:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>이메일:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Please input user name.</source>
        <translation>사용자 이름을 입력하십시오.</translation>
    </message>
    <message>
        <source>Please input Email.</source>
        <translation>이메일을 입력하십시오.</translation>
    </message>
    <message>
        <source>No account server is configured.</source>
        <translation>계정 서버가 설정되지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>SDCardConfigure</name>
    <message>
        <source>SD Card Configuration</source>
        <translation>SD 카드 설정</translation>
    </message>
    <message>
        <source>Micro SD using the infomation:</source>
        <translation>Micro SD 사용 정보:</translation>
    </message>
    <message>
        <source>The total capacity(MB):</source>
        <translation>전체 용량(MB):</translation>
    </message>
    <message>
        <source>0 MB</source>
        <translation>0 MB</translation>
    </message>
    <message>
        <source>The used capacity(MB):</source>
        <translation>사용한 용량(MB):</translation>
    </message>
    <message>
        <source>Remaining capacity(MB):</source>
        <translation>남은 용량(MB):</translation>
    </message>
    <message>
        <source>Recording Configuration</source>
        <translation>녹화 설정</translation>
    </message>
    <message>
        <source>Video motion detection alarm recording</source>
        <translation>동작 감지 알람 녹화</translation>
    </message>
    <message>
        <source>External input alarm recording</source>
        <translation>외부 입력 알람 녹화</translation>
    </message>
    <message>
        <source>Start automatic recording</source>
        <translation>자동 녹화 시작</translation>
    </message>
    <message>
        <source>Recording coverage automatically cycle</source>
        <translation>녹화 자동 순환 덮어쓰기</translation>
    </message>
    <message>
        <source>Voice recording</source>
        <translation>음성 녹음</translation>
    </message>
    <message>
        <source>Video Settings:</source>
        <translation>비디오 설정:</translation>
    </message>
    <message>
        <source>Sub stream</source>
        <translation>서브 스트림</translation>
    </message>
    <message>
        <source>Main stream</source>
        <translation>메인 스트림</translation>
    </message>
    <message>
        <source>Video partition size(MB)</source>
        <translation>비디오 분할 크기(MB)</translation>
    </message>
    <message>
        <source>Data backup</source>
        <translation>데이터 백업</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>프로토콜</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>서버</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>포트</translation>
    </message>
    <message>
        <source>User</source>
        <translation>사용자</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>* Micro SD can not support hot swapping!</source>
        <translation>* Micro SD는 핫 스와프를 지원하지 않습니다!</translation>
    </message>
    <message>
        <source>color: rgb(255, 0, 0);</source>
        <translation>color: rgb(255, 0, 0);</translation>
    </message>
    <message>
        <source>Format Micro SD</source>
        <translation>Micro SD 포맷</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>%1 SD Card Configuration</source>
        <translation>%1 SD 카드 설정</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>텍스트에 전송할 수 없는 문자가 포함되어 있습니다.</translation>
    </message>
    <message>
        <source>Confirm to format Micro SD card ?</source>
        <translation>Micro SD 카드를 포맷하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>SDDownloadDialog</name>
    <message>
        <source>Set Download Directory:</source>
        <translation>다운로드 폴더 설정:</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>선택...</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>열기...</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>시작 시간</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>Size (MB)</source>
        <translation>크기(MB)</translation>
    </message>
    <message>
        <source>Download Progress</source>
        <translation>다운로드 진행률</translation>
    </message>
    <message>
        <source>select all</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Prev</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>SD Card Download (%1)</source>
        <translation>SD 카드 다운로드 (%1)</translation>
    </message>
    <message>
        <source>Download success</source>
        <translation>다운로드 성공</translation>
    </message>
    <message>
        <source>Downloadable</source>
        <translation>다운로드 가능</translation>
    </message>
    <message>
        <source>Cancel Download</source>
        <translation>다운로드 취소</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Remove file</source>
        <translation>파일 삭제</translation>
    </message>
    <message>
        <source>Confirm to delete these files ?</source>
        <translation>이 파일들을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>SD Card Download Directory</source>
        <translation>SD 카드 다운로드 폴더</translation>
    </message>
    <message>
        <source>Directory %1 is not exist.</source>
        <translation>폴더 %1이(가) 존재하지 않습니다.</translation>
    </message>
    <message>
        <source>Wait for download</source>
        <translation>다운로드 대기 중</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>다운로드 실패</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>다운로드 중</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>다운로드 완료</translation>
    </message>
    <message>
        <source>You have a file is being downloaded , if you close the window , the file will stop downloading , confirm that you want to quit ?</source>
        <translation>다운로드 중인 파일이 있습니다. 창을 닫으면 파일 다운로드가 중지됩니다. 종료하시겠습니까?</translation>
    </message>
    <message>
        <source>Waiting for the SD card files of camera %1...</source>
        <translation>카메라 %1의 SD 카드 파일을 기다리는 중...</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>미완료</translation>
    </message>
</context>
<context>
    <name>UpdatePwd</name>
    <message>
        <source>Change Login Password</source>
        <translation>로그인 비밀번호 변경</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>이전 비밀번호:</translation>
    </message>
    <message>
        <source>New Login Password:</source>
        <translation>새 로그인 비밀번호:</translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation>비밀번호 확인:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Old password is error, update password failed.</source>
        <translation>이전 비밀번호가 틀려 비밀번호 변경에 실패했습니다.</translation>
    </message>
    <message>
        <source>Please input password.</source>
        <translation>비밀번호를 입력하십시오.</translation>
    </message>
    <message>
        <source>Enter the password for the two inconsistent.</source>
        <translation>두 번 입력한 비밀번호가 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>텍스트에 전송할 수 없는 문자가 포함되어 있습니다.</translation>
    </message>
</context>
<context>
    <name>VYAlarmLogDialog</name>
    <message>
        <source>Alarm Log</source>
        <translation>알람 로그</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>시작 시간:</translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <translation>yyyy-MM-dd</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>종료 시간:</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>DeviceID</source>
        <translation>장치 ID</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Confirm to empty all of the alarm info ?</source>
        <translation>모든 알람 정보를 지우시겠습니까?</translation>
    </message>
</context>
<context>
    <name>VYAnswerWait</name>
    <message>
        <source>The camera %1 did not answer.</source>
        <translation>카메라 %1이(가) 응답하지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>VYPlayWidget</name>
    <message>
        <source>Snapshot</source>
        <translation>스냅샷</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>녹화</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>듣기</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>말하기</translation>
    </message>
    <message>
        <source>You cannot save the snapshot file without setting a  valid path.</source>
        <translation>유효한 경로를 설정하지 않으면 스냅샷 파일을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Capture file is saved as %1.</source>
        <translation>캡처 파일이 %1(으)로 저장되었습니다.</translation>
    </message>
    <message>
        <source>Capture file %1 could not be saved.</source>
        <translation>캡처 파일 %1을(를) 저장할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>VideoParameter</name>
    <message>
        <source>Camera Properties</source>
        <translation>카메라 속성</translation>
    </message>
    <message>
        <source>Color Space:</source>
        <translation>색 공간:</translation>
    </message>
    <message>
        <source>Sharpness:</source>
        <translation>선명도:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>밝기:</translation>
    </message>
    <message>
        <source>Exposure:</source>
        <translation>노출:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>대비:</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>채도:</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>색조:</translation>
    </message>
    <message>
        <source>Video Quality:</source>
        <translation>화질:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>해상도:</translation>
    </message>
    <message>
        <source>320x240</source>
        <translation>320x240</translation>
    </message>
    <message>
        <source>640x480</source>
        <translation>640x480</translation>
    </message>
    <message>
        <source>1280x720</source>
        <translation>1280x720</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>주파수:</translation>
    </message>
    <message>
        <source>AUTO(70)</source>
        <translation>자동(70)</translation>
    </message>
    <message>
        <source>PAL(50)</source>
        <translation>PAL(50)</translation>
    </message>
    <message>
        <source>NTSC(60)</source>
        <translation>NTSC(60)</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>프레임 속도:</translation>
    </message>
    <message>
        <source>Data Rate(KB):</source>
        <translation>데이터 전송률(KB):</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>(16~2048)</source>
        <translation>(16~2048)</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Lower data rate</source>
        <translation>데이터 전송률 낮추기</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Raise data rate</source>
        <translation>데이터 전송률 높이기</translation>
    </message>
    <message>
        <source>Alarm Management:</source>
        <translation>알람 관리:</translation>
    </message>
    <message>
        <source>Alarm sensitivity:</source>
        <translation>알람 감도:</translation>
    </message>
    <message>
        <source>0(Close)</source>
        <translation>0(끄기)</translation>
    </message>
    <message>
        <source>1(low)</source>
        <translation>1(낮음)</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>10(high)</source>
        <translation>10(높음)</translation>
    </message>
    <message>
        <source>Audio alarm sensitivity:</source>
        <translation>소리 알람 감도:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>Low (&gt;80dB)</source>
        <translation>낮음 (&gt;80dB)</translation>
    </message>
    <message>
        <source>Normal (70dB~80dB)</source>
        <translation>보통 (70dB~80dB)</translation>
    </message>
    <message>
        <source>High (60dB~70dB)</source>
        <translation>높음 (60dB~70dB)</translation>
    </message>
    <message>
        <source>Body sensors to detect</source>
        <translation>인체 감지 센서</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>기본값 복원</translation>
    </message>
    <message>
        <source>Waiting for the video parameters of camera %1...</source>
        <translation>카메라 %1의 영상 매개변수를 기다리는 중...</translation>
    </message>
</context>
<context>
    <name>VideoSearch</name>
    <message>
        <source>Video Search</source>
        <translation>비디오 검색</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>녹화</translation>
    </message>
    <message>
        <source>The specified time</source>
        <translation>지정 시간</translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation>시작 날짜:</translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <translation>yyyy-MM-dd</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>시작 시간:</translation>
    </message>
    <message>
        <source>hh:mm</source>
        <translation>hh:mm</translation>
    </message>
    <message>
        <source>End Date:</source>
        <translation>종료 날짜:</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>종료 시간:</translation>
    </message>
    <message>
        <source>Camera ID:</source>
        <translation>카메라 ID:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Total space:</source>
        <translation>전체 공간:</translation>
    </message>
    <message>
        <source>0 MB</source>
        <translation>0 MB</translation>
    </message>
    <message>
        <source>Clear Record Files</source>
        <translation>녹화 파일 지우기</translation>
    </message>
    <message>
        <source>Camera ID</source>
        <translation>카메라 ID</translation>
    </message>
    <message>
        <source>Begin Time</source>
        <translation>시작 시간</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>종료 시간</translation>
    </message>
    <message>
        <source>Size (MB)</source>
        <translation>크기(MB)</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Record Time</source>
        <translation>녹화 시간</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>예</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Confirm to empty all of the video files?</source>
        <translation>모든 비디오 파일을 지우시겠습니까?</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>Remove file</source>
        <translation>파일 삭제</translation>
    </message>
    <message numerus="yes">
        <source>Confirm to delete these %n files?</source>
        <translation>
            <numerusform>이 파일 %n개를 삭제하시겠습니까?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Widget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Full screen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;전체 화면&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Camera management&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;카메라 관리&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Camera management</source>
        <translation>카메라 관리</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Setting&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;설정&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Change password&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;비밀번호 변경&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>비밀번호 변경</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Video Search&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;비디오 검색&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Video Search</source>
        <translation>비디오 검색</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Help&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;도움말&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A split screen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;1분할 화면&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>A split screen</source>
        <translation>1분할 화면</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Four screen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;4분할 화면&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Four screen</source>
        <translation>4분할 화면</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Nine Screen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;9분할 화면&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Nine Screen</source>
        <translation>9분할 화면</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sixteen screen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;16분할 화면&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Sixteen screen</source>
        <translation>16분할 화면</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Six screen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;6분할 화면&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Six screen</source>
        <translation>6분할 화면</translation>
    </message>
    <message>
        <source>LAN</source>
        <translation>LAN</translation>
    </message>
    <message>
        <source>LAN cameras</source>
        <translation>LAN 카메라</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Close video&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;비디오 닫기&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close video</source>
        <translation>비디오 닫기</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Refresh&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;새로 고침&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Configuring Network&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;네트워크 설정&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Configuring Network</source>
        <translation>네트워크 설정</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>도구 모음</translation>
    </message>
    <message>
        <source>WAN</source>
        <translation>WAN</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>사용자 이름:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;d&quot;&gt;&lt;span style=&quot; color:#0000ff;&quot;&gt;Create Account&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;d&quot;&gt;&lt;span style=&quot; color:#0000ff;&quot;&gt;계정 만들기&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>비밀번호:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;d&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;Recover password ?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;d&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;비밀번호 찾기&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>Auto login</source>
        <translation>자동 로그인</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>비밀번호 저장</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Login&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;로그인&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Account cameras</source>
        <translation>계정 카메라</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Add Camera&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;카메라 추가&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>카메라 추가</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Camera Management&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;카메라 관리&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Camera Management</source>
        <translation>카메라 관리</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Up&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;위&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>위</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Optics Zoom in&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;광학 줌 확대&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Optics Zoom in</source>
        <translation>광학 줌 확대</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Narrow (digital zoom)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;축소 (디지털 줌)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Narrow (digital zoom)</source>
        <translation>축소 (디지털 줌)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Amplification (aperture)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;조리개 열기&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Amplification (aperture)</source>
        <translation>조리개 열기</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Left&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;왼쪽&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Cruise(ON/OFF)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;순찰(켜기/끄기)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Cruise(ON/OFF)</source>
        <translation>순찰(켜기/끄기)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Right&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;오른쪽&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Down&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;아래&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>아래</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Optics Zoom out&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;광학 줌 축소&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Optics Zoom out</source>
        <translation>광학 줌 축소</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Zoom (digital zoom)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;확대 (디지털 줌)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Zoom (digital zoom)</source>
        <translation>확대 (디지털 줌)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Reduce (aperture)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;조리개 닫기&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Reduce (aperture)</source>
        <translation>조리개 닫기</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Capture&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;캡처&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>캡처</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Record&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;녹화&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>녹화</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Listen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;듣기&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>듣기</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Talk&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;말하기&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>말하기</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Motion detection area&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;동작 감지 영역&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Motion detection area</source>
        <translation>동작 감지 영역</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Level cruising(ON/OFF)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;수평 순찰(켜기/끄기)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Level cruising(ON/OFF)</source>
        <translation>수평 순찰(켜기/끄기)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vertical cruising&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;수직 순찰&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Vertical cruising</source>
        <translation>수직 순찰</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Go to preset position&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;프리셋 위치로 이동&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Go to preset position</source>
        <translation>프리셋 위치로 이동</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set preset position&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;프리셋 위치 설정&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Set preset position</source>
        <translation>프리셋 위치 설정</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set the PTZ rate&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;PTZ 속도 설정&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Set the PTZ rate</source>
        <translation>PTZ 속도 설정</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vertical Flip&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;상하 반전&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Vertical Flip</source>
        <translation>상하 반전</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Mirror&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;좌우 반전&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>좌우 반전</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set WIFI connection&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wi-Fi 연결 설정&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Set WIFI connection</source>
        <translation>Wi-Fi 연결 설정</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Alarm log&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;알람 로그&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Alarm log</source>
        <translation>알람 로그</translation>
    </message>
    <message>
        <source>Show Toolbar</source>
        <translation>도구 모음 표시</translation>
    </message>
    <message>
        <source>Hide Toolbar</source>
        <translation>도구 모음 숨기기</translation>
    </message>
    <message>
        <source>Regist monitor fail.</source>
        <translation>모니터 서버 등록에 실패했습니다.</translation>
    </message>
    <message>
        <source>The camera already exists!</source>
        <translation>카메라가 이미 존재합니다!</translation>
    </message>
    <message>
        <source>The input camera ID does not exist.</source>
        <translation>입력한 카메라 ID가 존재하지 않습니다.</translation>
    </message>
    <message>
        <source>detection alarm</source>
        <translation>감지 알람</translation>
    </message>
    <message>
        <source>Registering...</source>
        <translation>등록 중...</translation>
    </message>
    <message>
        <source>Data Rate: %1 Kbps  </source>
        <translation>데이터 전송률: %1 Kbps  </translation>
    </message>
    <message>
        <source>The camera %1 is offline, please check network!</source>
        <translation>카메라 %1이(가) 오프라인입니다. 네트워크를 확인하십시오!</translation>
    </message>
    <message>
        <source>The requesting camera %1 video failure!</source>
        <translation>카메라 %1 비디오 요청에 실패했습니다!</translation>
    </message>
    <message>
        <source>Receiving Data...</source>
        <translation>데이터 수신 중...</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>연결 중...</translation>
    </message>
    <message>
        <source>Watch the password is incorrect,Please check the camera sticker &quot;Access Code&quot;!</source>
        <translation>보기 비밀번호가 틀렸습니다. 카메라 스티커의 &quot;Access Code&quot;(접근 비밀번호)를 확인하십시오!</translation>
    </message>
    <message>
        <source>The requesting camera video failure!</source>
        <translation>카메라 비디오 요청에 실패했습니다!</translation>
    </message>
    <message>
        <source>Equipment %1 video connection interruption, please call again!</source>
        <translation>장치 %1의 비디오 연결이 끊어졌습니다. 다시 연결하십시오!</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>오프라인</translation>
    </message>
    <message>
        <source>online</source>
        <translation>온라인</translation>
    </message>
    <message>
        <source>Confirm to delete the selected camera %1?</source>
        <translation>선택한 카메라 %1을(를) 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Failed to add camera!</source>
        <translation>카메라 추가에 실패했습니다!</translation>
    </message>
    <message>
        <source>Management password change success!</source>
        <translation>관리 비밀번호가 변경되었습니다!</translation>
    </message>
    <message>
        <source>Change the management password failed!</source>
        <translation>관리 비밀번호 변경에 실패했습니다!</translation>
    </message>
    <message>
        <source>Watch password change success!</source>
        <translation>보기 비밀번호가 변경되었습니다!</translation>
    </message>
    <message>
        <source>Change the watch password failed!</source>
        <translation>보기 비밀번호 변경에 실패했습니다!</translation>
    </message>
    <message>
        <source>Change camera alias failed!</source>
        <translation>카메라 별칭 변경에 실패했습니다!</translation>
    </message>
    <message>
        <source>No account server is configured.</source>
        <translation>계정 서버가 설정되지 않았습니다.</translation>
    </message>
    <message>
        <source>User name is empty!</source>
        <translation>사용자 이름이 비어 있습니다!</translation>
    </message>
    <message>
        <source>The password could not be saved: no key store is available.</source>
        <translation>비밀번호를 저장할 수 없습니다: 사용 가능한 키 저장소가 없습니다.</translation>
    </message>
    <message>
        <source>Logging......</source>
        <translation>로그인 중......</translation>
    </message>
    <message>
        <source>User name or password error, please input correct user name and password!</source>
        <translation>사용자 이름 또는 비밀번호가 틀렸습니다. 올바른 사용자 이름과 비밀번호를 입력하십시오!</translation>
    </message>
    <message>
        <source>User name already exists.</source>
        <translation>사용자 이름이 이미 존재합니다.</translation>
    </message>
    <message>
        <source>Registration success. Remember user name and password.</source>
        <translation>등록에 성공했습니다. 사용자 이름과 비밀번호를 기억하십시오.</translation>
    </message>
    <message>
        <source>The user name doesn&apos;t exist or incorrect email address.</source>
        <translation>사용자 이름이 존재하지 않거나 이메일 주소가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Get username %1 password success, password has sended to Email %2.</source>
        <translation>사용자 %1의 비밀번호를 찾았습니다. 비밀번호를 이메일 %2(으)로 보냈습니다.</translation>
    </message>
    <message>
        <source>Change password failed.</source>
        <translation>비밀번호 변경에 실패했습니다.</translation>
    </message>
    <message>
        <source>Change password success.</source>
        <translation>비밀번호가 변경되었습니다.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all the login information?</source>
        <translation>모든 로그인 정보를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Clear success!</source>
        <translation>지웠습니다!</translation>
    </message>
    <message>
        <source>The data type &quot;%1&quot; is not supported</source>
        <translation>데이터 형식 &quot;%1&quot;은(는) 지원되지 않습니다</translation>
    </message>
    <message>
        <source>No enough space, Record fail!</source>
        <translation>공간이 부족하여 녹화에 실패했습니다!</translation>
    </message>
    <message>
        <source>You cannot save the record file without setting a  valid path.</source>
        <translation>유효한 경로를 설정하지 않으면 녹화 파일을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Recording stopped: the file %1 cannot be written.</source>
        <translation>녹화 중지: 파일 %1에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Only support a single monitor!</source>
        <translation>듣기와 말하기는 한 화면에서만 할 수 있습니다!</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>권한이 없습니다</translation>
    </message>
    <message>
        <source>The requesting camera audio failed!</source>
        <translation>카메라 오디오 요청에 실패했습니다!</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>로그아웃</translation>
    </message>
    <message>
        <source>H264/MPEG4 player</source>
        <translation>H264/MPEG4 재생</translation>
    </message>
    <message>
        <source>View all the camera in this group</source>
        <translation>이 그룹의 모든 카메라 보기</translation>
    </message>
    <message>
        <source>Close H264/MPEG4</source>
        <translation>H264/MPEG4 닫기</translation>
    </message>
    <message>
        <source>Close all the video in this group</source>
        <translation>이 그룹의 모든 비디오 닫기</translation>
    </message>
    <message>
        <source>Change the camera alias</source>
        <translation>카메라 별칭 변경</translation>
    </message>
    <message>
        <source>SD Card Configuration</source>
        <translation>SD 카드 설정</translation>
    </message>
    <message>
        <source>SD Card Download</source>
        <translation>SD 카드 다운로드</translation>
    </message>
    <message>
        <source>Alarm Settings</source>
        <translation>알람 설정</translation>
    </message>
    <message>
        <source>Camera Restart</source>
        <translation>카메라 재시작</translation>
    </message>
    <message>
        <source>Restore the default setting</source>
        <translation>기본 설정 복원</translation>
    </message>
    <message>
        <source>Change camera password</source>
        <translation>카메라 비밀번호 변경</translation>
    </message>
    <message>
        <source>Add camera</source>
        <translation>카메라 추가</translation>
    </message>
    <message>
        <source>Remove camera</source>
        <translation>카메라 제거</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Direction left</source>
        <translation>왼쪽으로</translation>
    </message>
    <message>
        <source>Direction right</source>
        <translation>오른쪽으로</translation>
    </message>
    <message>
        <source>Direction top</source>
        <translation>위로</translation>
    </message>
    <message>
        <source>Direction bottom</source>
        <translation>아래로</translation>
    </message>
    <message>
        <source>Begin record</source>
        <translation>녹화 시작</translation>
    </message>
    <message>
        <source>Stop record</source>
        <translation>녹화 중지</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>더 보기...</translation>
    </message>
    <message>
        <source>Enter/Exit full screen</source>
        <translation>전체 화면 시작/종료</translation>
    </message>
    <message>
        <source>%1 parameter configuration and camera password will be reset, Are you sure to restore the factory settings?</source>
        <translation>%1의 매개변수 설정과 카메라 비밀번호가 초기화됩니다. 공장 설정으로 복원하시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot the camera %1?</source>
        <translation>카메라 %1을(를) 재부팅하시겠습니까?</translation>
    </message>
    <message>
        <source>Camera not supported!</source>
        <translation>지원되지 않는 카메라입니다!</translation>
    </message>
    <message>
        <source>WiFi configuration success, please unplug the network cable.</source>
        <translation>Wi-Fi 설정에 성공했습니다. 네트워크 케이블을 뽑으십시오.</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>파일 %1이(가) 존재하지 않습니다.</translation>
    </message>
    <message>
        <source>1 (Start position)</source>
        <translation>1 (시작 위치)</translation>
    </message>
    <message>
        <source>2 (I/O Alarm position)</source>
        <translation>2 (I/O 알람 위치)</translation>
    </message>
    <message>
        <source>Confirm exit?</source>
        <translation>종료하시겠습니까?</translation>
    </message>
    <message>
        <source>Sign in first to change the password.</source>
        <translation>비밀번호를 변경하려면 먼저 로그인하십시오.</translation>
    </message>
    <message>
        <source>Waiting for the alarm settings of camera %1...</source>
        <translation>카메라 %1의 알람 설정을 기다리는 중...</translation>
    </message>
    <message>
        <source>Waiting for the SD card settings of camera %1...</source>
        <translation>카메라 %1의 SD 카드 설정을 기다리는 중...</translation>
    </message>
    <message>
        <source>Select a playing video first.</source>
        <translation>먼저 재생 중인 영상을 선택하십시오.</translation>
    </message>
    <message>
        <source>Sign in first to manage your cameras.</source>
        <translation>카메라를 관리하려면 먼저 로그인하십시오.</translation>
    </message>
    <message>
        <source>%1 videos are playing; this layout shows %2. Close some first.</source>
        <translation>영상 %1개 재생 중, 이 레이아웃은 %2개 표시. 먼저 일부를 닫으십시오.</translation>
    </message>
    <message>
        <source>The request to the camera %1 could not be sent.</source>
        <translation>카메라 %1에 요청을 보낼 수 없습니다.</translation>
    </message>
    <message>
        <source>The camera %1 refused the access code.</source>
        <translation>카메라 %1이(가) 접근 비밀번호를 거부했습니다.</translation>
    </message>
    <message>
        <source>The camera %1 refused the video.</source>
        <translation>카메라 %1이(가) 비디오를 거부했습니다.</translation>
    </message>
    <message>
        <source>The camera %1 did not answer.</source>
        <translation>카메라 %1이(가) 응답하지 않았습니다.</translation>
    </message>
    <message>
        <source>The user name is too long: at most %1 characters.</source>
        <translation>사용자 이름이 너무 깁니다. 최대 %1자입니다.</translation>
    </message>
</context>
<context>
    <name>preferences</name>
    <message>
        <source>Preferences</source>
        <translation>환경 설정</translation>
    </message>
    <message>
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>모니터링</translation>
    </message>
    <message>
        <source>User Interface</source>
        <translation>사용자 인터페이스</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>색상:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>언어:</translation>
    </message>
    <message>
        <source>中文（简体）</source>
        <translation>中文（简体）</translation>
    </message>
    <message>
        <source>中文（繁体）</source>
        <translation>中文（繁体）</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Türkçe</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>System upgrade</source>
        <translation>시스템 업그레이드</translation>
    </message>
    <message>
        <source>Upgrade online</source>
        <translation>온라인 업그레이드</translation>
    </message>
    <message>
        <source>Automatic upgrade</source>
        <translation>자동 업그레이드</translation>
    </message>
    <message>
        <source>When close main window</source>
        <translation>주 창을 닫을 때</translation>
    </message>
    <message>
        <source>Need inquiry</source>
        <translation>매번 묻기</translation>
    </message>
    <message>
        <source>Software minimized to the status bar</source>
        <translation>상태 표시줄로 최소화</translation>
    </message>
    <message>
        <source>Exit software</source>
        <translation>프로그램 종료</translation>
    </message>
    <message>
        <source>Automatically play the last broadcast camera</source>
        <translation>마지막으로 본 카메라 자동 재생</translation>
    </message>
    <message>
        <source>Notify</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Show icon</source>
        <translation>아이콘 표시</translation>
    </message>
    <message>
        <source>Hide icon</source>
        <translation>아이콘 숨기기</translation>
    </message>
    <message>
        <source>Alarm view setting</source>
        <translation>알람 보기 설정</translation>
    </message>
    <message>
        <source>Alarm view time:</source>
        <translation>알람 보기 시간:</translation>
    </message>
    <message>
        <source>(sec)</source>
        <translation>(초)</translation>
    </message>
    <message>
        <source>Recording Folder</source>
        <translation>녹화 폴더</translation>
    </message>
    <message>
        <source>Partition size:</source>
        <translation>분할 크기:</translation>
    </message>
    <message>
        <source>(MB)</source>
        <translation>(MB)</translation>
    </message>
    <message>
        <source>(10~300)</source>
        <translation>(10~300)</translation>
    </message>
    <message>
        <source>Record audio and video</source>
        <translation>오디오 및 비디오 녹화</translation>
    </message>
    <message>
        <source>Record video only</source>
        <translation>비디오만 녹화</translation>
    </message>
    <message>
        <source>Record files will be saved in this folder:</source>
        <translation>녹화 파일을 저장할 폴더:</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>선택...</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>열기...</translation>
    </message>
    <message>
        <source>Loop recording</source>
        <translation>순환 녹화</translation>
    </message>
    <message>
        <source>Reserve size:</source>
        <translation>예약 공간:</translation>
    </message>
    <message>
        <source>(GB)</source>
        <translation>(GB)</translation>
    </message>
    <message>
        <source>(MIN: 10GB)</source>
        <translation>(최소: 10GB)</translation>
    </message>
    <message>
        <source>Clear Record File</source>
        <translation>녹화 파일 지우기</translation>
    </message>
    <message>
        <source>Clear Pictrue File</source>
        <translation>사진 파일 지우기</translation>
    </message>
    <message>
        <source>Clear Login Records</source>
        <translation>로그인 기록 지우기</translation>
    </message>
    <message>
        <source>Snapshot Folder</source>
        <translation>스냅샷 폴더</translation>
    </message>
    <message>
        <source>Captured files will be saved in this folder:</source>
        <translation>캡처 파일을 저장할 폴더:</translation>
    </message>
    <message>
        <source>Local Alarm Plan</source>
        <translation>로컬 알람 계획</translation>
    </message>
    <message>
        <source>Local alarm record</source>
        <translation>로컬 알람 녹화</translation>
    </message>
    <message>
        <source>Sec  (Alarm record time)</source>
        <translation>초  (알람 녹화 시간)</translation>
    </message>
    <message>
        <source>Local alarm capture</source>
        <translation>로컬 알람 캡처</translation>
    </message>
    <message>
        <source>Sec  (Alarm capture time)</source>
        <translation>초  (알람 캡처 시간)</translation>
    </message>
    <message>
        <source>Local alarm music</source>
        <translation>로컬 알람 음악</translation>
    </message>
    <message>
        <source>Alarm music file</source>
        <translation>알람 음악 파일</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>로그</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>List</source>
        <translation>목록</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>알람</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>매개변수</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>사용자:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>카메라:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>시간:</translation>
    </message>
    <message>
        <source>MM-dd-yyyy</source>
        <translation>MM-dd-yyyy</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>User</source>
        <translation>사용자</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>카메라</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>비고</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Directory %1 does not exist!</source>
        <translation>폴더 %1이(가) 존재하지 않습니다!</translation>
    </message>
    <message>
        <source>Clear success!</source>
        <translation>지웠습니다!</translation>
    </message>
    <message>
        <source>Capture File Folder</source>
        <translation>캡처 파일 폴더</translation>
    </message>
    <message>
        <source>Confirm to delete these avi files?</source>
        <translation>이 AVI 파일들을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Confirm to delete these capture files?</source>
        <translation>이 캡처 파일들을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Alarm Music File</source>
        <translation>알람 음악 파일</translation>
    </message>
    <message>
        <source>File %1 does not exist!</source>
        <translation>파일 %1이(가) 존재하지 않습니다!</translation>
    </message>
</context>
</TS>
