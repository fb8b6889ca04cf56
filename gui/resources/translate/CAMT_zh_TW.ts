<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AccountServer</name>
    <message>
        <source>Its address is read from the setting %1 in the file %2.</source>
        <translation>其位址從檔案 %2 中的設定 %1 讀取。</translation>
    </message>
</context>
<context>
    <name>AddDevice</name>
    <message>
        <source>Add Camera</source>
        <translation>新增攝影機</translation>
    </message>
    <message>
        <source>Camera Alias:</source>
        <translation>攝影機別名:</translation>
    </message>
    <message>
        <source>Camera ID:</source>
        <translation>攝影機ID:</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>Camera Access Password:</source>
        <translation>攝影機存取密碼:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Camera ID can not be empty!</source>
        <translation>攝影機ID不可為空白！</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>文字中含有無法傳送的字元。</translation>
    </message>
</context>
<context>
    <name>AlarmConfig</name>
    <message>
        <source>Alarm Settings (%1)</source>
        <translation>警報設定 (%1)</translation>
    </message>
    <message>
        <source>Receiver E-mail:</source>
        <translation>收件者電子郵件:</translation>
    </message>
    <message>
        <source>Sender E-mail:</source>
        <translation>寄件者電子郵件:</translation>
    </message>
    <message>
        <source>SMTP Server:</source>
        <translation>SMTP伺服器:</translation>
    </message>
    <message>
        <source>SMTP Port:</source>
        <translation>SMTP連接埠:</translation>
    </message>
    <message>
        <source>SMTP User:</source>
        <translation>SMTP使用者名稱:</translation>
    </message>
    <message>
        <source>SMTP Password:</source>
        <translation>SMTP密碼:</translation>
    </message>
    <message>
        <source>Alarm Pictures:</source>
        <translation>警報圖片數:</translation>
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
        <translation>資料加密:</translation>
    </message>
    <message>
        <source>NO_SECURITY</source>
        <translation>不加密</translation>
    </message>
    <message>
        <source>USE_SSL</source>
        <translation>使用SSL</translation>
    </message>
    <message>
        <source>USE_TLS</source>
        <translation>使用TLS</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>測試</translation>
    </message>
    <message>
        <source>Motion detection</source>
        <translation>移動偵測</translation>
    </message>
    <message>
        <source>IO alarm output</source>
        <translation>IO警報輸出</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>文字中含有無法傳送的字元。</translation>
    </message>
</context>
<context>
    <name>ChangeDevAlias</name>
    <message>
        <source>Change Camera Alias</source>
        <translation>變更攝影機別名</translation>
    </message>
    <message>
        <source>Camera ID:</source>
        <translation>攝影機ID:</translation>
    </message>
    <message>
        <source>Camera Alias:</source>
        <translation>攝影機別名:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The text is too long.</source>
        <translation>文字太長。</translation>
    </message>
    <message>
        <source>An alias takes at most %1 bytes: a letter or digit takes one, other characters two or three.</source>
        <translation>別名最多 %1 位元組：字母或數字佔一個位元組，其他字元佔兩到三個。</translation>
    </message>
</context>
<context>
    <name>ChangeMPwd</name>
    <message>
        <source>Change Management Password</source>
        <translation>變更管理密碼</translation>
    </message>
    <message>
        <source>Camera ID:</source>
        <translation>攝影機ID:</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>新密碼:</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation>確認密碼:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Password can not be empty!</source>
        <translation>密碼不可為空白！</translation>
    </message>
    <message>
        <source>Enter the password twice inconsistent!</source>
        <translation>兩次輸入的密碼不一致！</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>文字中含有無法傳送的字元。</translation>
    </message>
</context>
<context>
    <name>ChangeWPwd</name>
    <message>
        <source>Change Access Password</source>
        <translation>變更存取密碼</translation>
    </message>
    <message>
        <source>Camera ID:</source>
        <translation>攝影機ID:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>新密碼:</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>Confirm:</source>
        <translation>確認密碼:</translation>
    </message>
    <message>
        <source>Access Permission:</source>
        <translation>存取權限:</translation>
    </message>
    <message>
        <source>Allow watch</source>
        <translation>允許觀看</translation>
    </message>
    <message>
        <source>Allow watch and record</source>
        <translation>允許觀看與錄影</translation>
    </message>
    <message>
        <source>Allow watch, record and operator</source>
        <translation>允許觀看、錄影與操作</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Password can not be empty!</source>
        <translation>密碼不可為空白！</translation>
    </message>
    <message>
        <source>Enter the password twice inconsistent!</source>
        <translation>兩次輸入的密碼不一致！</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>文字中含有無法傳送的字元。</translation>
    </message>
</context>
<context>
    <name>ConfigureNetwork</name>
    <message>
        <source>Ethernet</source>
        <translation>有線網路</translation>
    </message>
    <message>
        <source>IP Address Information</source>
        <translation>IP位址資訊</translation>
    </message>
    <message>
        <source>Configure IPv4:</source>
        <translation>設定IPv4:</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Fixed IP</source>
        <translation>固定IP</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP位址:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>子網路遮罩:</translation>
    </message>
    <message>
        <source>Gateway Address:</source>
        <translation>預設閘道:</translation>
    </message>
    <message>
        <source>Preferred DNS Servers:</source>
        <translation>慣用DNS伺服器:</translation>
    </message>
    <message>
        <source>Mac Address:</source>
        <translation>MAC位址:</translation>
    </message>
    <message>
        <source>LAN port:</source>
        <translation>區域網路連接埠:</translation>
    </message>
    <message>
        <source>(5000~10000)</source>
        <translation>(5000~10000)</translation>
    </message>
    <message>
        <source>Camera Status</source>
        <translation>攝影機狀態</translation>
    </message>
    <message>
        <source>WI-FI</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Network name (SSID):</source>
        <translation>網路名稱(SSID):</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>掃描</translation>
    </message>
    <message>
        <source>Wireless security type:</source>
        <translation>無線安全性類型:</translation>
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
        <translation>無</translation>
    </message>
    <message>
        <source>Data encryption(D):</source>
        <translation>資料加密(D):</translation>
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
        <translation>密碼:</translation>
    </message>
    <message>
        <source>show password</source>
        <translation>顯示密碼</translation>
    </message>
    <message>
        <source>Alternate DNS Servers:</source>
        <translation>其他DNS伺服器:</translation>
    </message>
    <message>
        <source>Configuration successful,the camera will auto reboot.</source>
        <translation>設定成功，攝影機將自動重新啟動。</translation>
    </message>
    <message>
        <source>Configure Network %1</source>
        <translation>網路設定 %1</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Account or password error.</source>
        <translation>帳號或密碼錯誤。</translation>
    </message>
    <message>
        <source>Login success.</source>
        <translation>登入成功。</translation>
    </message>
    <message>
        <source>Login failed (Check the Camera network configuration).</source>
        <translation>登入失敗（請檢查攝影機的網路設定）。</translation>
    </message>
    <message>
        <source>Invalid IP address!</source>
        <translation>無效的IP位址！</translation>
    </message>
    <message>
        <source>Invalid subnet mask!</source>
        <translation>無效的子網路遮罩！</translation>
    </message>
    <message>
        <source>Invalid gateway address!</source>
        <translation>無效的閘道位址！</translation>
    </message>
    <message>
        <source>Invalid DNS server!</source>
        <translation>無效的DNS伺服器！</translation>
    </message>
    <message>
        <source>Unknown camera MAC address!</source>
        <translation>未知的攝影機MAC位址！</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>文字中含有無法傳送的字元。</translation>
    </message>
    <message>
        <source>SSID can not be empty!</source>
        <translation>SSID不可為空白！</translation>
    </message>
    <message>
        <source>Password can not be empty!</source>
        <translation>密碼不可為空白！</translation>
    </message>
    <message>
        <source>Invalid Preferred DNS server!</source>
        <translation>無效的慣用DNS伺服器！</translation>
    </message>
    <message>
        <source>Waiting for the WiFi scan of camera %1...</source>
        <translation>正在等待攝影機 %1 的Wi-Fi掃描結果...</translation>
    </message>
</context>
<context>
    <name>DeviceManage</name>
    <message>
        <source>Camera Management</source>
        <translation>攝影機管理</translation>
    </message>
    <message>
        <source>Camera List</source>
        <translation>攝影機清單</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>新增攝影機</translation>
    </message>
    <message>
        <source>Change Management Password</source>
        <translation>變更管理密碼</translation>
    </message>
    <message>
        <source>Change Access Password</source>
        <translation>變更存取密碼</translation>
    </message>
    <message>
        <source>Change Camera Alias</source>
        <translation>變更攝影機別名</translation>
    </message>
    <message>
        <source>Reboot Camera</source>
        <translation>重新啟動攝影機</translation>
    </message>
    <message>
        <source>The Camera %1 already exist!</source>
        <translation>攝影機 %1 已存在！</translation>
    </message>
    <message>
        <source>The text is too long.</source>
        <translation>文字太長。</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>文字中含有無法傳送的字元。</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot the camera %1?</source>
        <translation>確定要重新啟動攝影機 %1 嗎？</translation>
    </message>
    <message>
        <source>An alias takes at most %1 bytes: a letter or digit takes one, other characters two or three.</source>
        <translation>別名最多 %1 位元組：字母或數字佔一個位元組，其他字元佔兩到三個。</translation>
    </message>
    <message>
        <source>The camera ID, the two passwords and the alias take at most %1 bytes together.</source>
        <translation>攝影機ID、兩個密碼和別名合計最多 %1 位元組。</translation>
    </message>
</context>
<context>
    <name>MotionDetection</name>
    <message>
        <source>Alarm sensitivity</source>
        <translation>警報靈敏度</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Alarm sensitivity&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;警報靈敏度&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>0(Close)</source>
        <translation>0(關閉)</translation>
    </message>
    <message>
        <source>1(low)</source>
        <translation>1(低)</translation>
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
        <translation>10(高)</translation>
    </message>
    <message>
        <source>New detection area</source>
        <translation>新增偵測區域</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;New detection area&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;新增偵測區域&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Clear all area</source>
        <translation>清除所有區域</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Clear all area&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;清除所有區域&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Camera not supported!</source>
        <translation>攝影機不支援此功能！</translation>
    </message>
</context>
<context>
    <name>MyIPLineEdit</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
</context>
<context>
    <name>PreAddDev</name>
    <message>
        <source>Add Camera</source>
        <translation>新增攝影機</translation>
    </message>
    <message>
        <source>Camera ID:</source>
        <translation>攝影機ID:</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>Camera alias:</source>
        <translation>攝影機別名:</translation>
    </message>
    <message>
        <source>Management Password:</source>
        <translation>管理密碼:</translation>
    </message>
    <message>
        <source>Set Access Password:</source>
        <translation>設定存取密碼:</translation>
    </message>
    <message>
        <source>Set Access Password(verify):</source>
        <translation>設定存取密碼(確認):</translation>
    </message>
    <message>
        <source>Access Permission:</source>
        <translation>存取權限:</translation>
    </message>
    <message>
        <source>Allow watch</source>
        <translation>允許觀看</translation>
    </message>
    <message>
        <source>Allow watch and record</source>
        <translation>允許觀看與錄影</translation>
    </message>
    <message>
        <source>Allow watch, record and operator</source>
        <translation>允許觀看、錄影與操作</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Camera ID can not be empty!</source>
        <translation>攝影機ID不可為空白！</translation>
    </message>
    <message>
        <source>Management password can not be empty!</source>
        <translation>管理密碼不可為空白！</translation>
    </message>
    <message>
        <source>Access password can not be empty!</source>
        <translation>存取密碼不可為空白！</translation>
    </message>
    <message>
        <source>Enter the password twice inconsistent!</source>
        <translation>兩次輸入的密碼不一致！</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>文字中含有無法傳送的字元。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>Register</name>
    <message>
        <source>Create Account</source>
        <translation>註冊帳號</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>使用者名稱:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼:</translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation>確認密碼:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>電子郵件:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please input your name.</source>
        <translation>請輸入使用者名稱。</translation>
    </message>
    <message>
        <source>Please input password.</source>
        <translation>請輸入密碼。</translation>
    </message>
    <message>
        <source>Enter the password for the two inconsistent.</source>
        <translation>兩次輸入的密碼不一致。</translation>
    </message>
    <message>
        <source>Please input Email.</source>
        <translation>請輸入電子郵件。</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>文字中含有無法傳送的字元。</translation>
    </message>
    <message>
        <source>The text is too long.</source>
        <translation>文字太長。</translation>
    </message>
    <message>
        <source>No account server is configured.</source>
        <translation>未設定帳號伺服器。</translation>
    </message>
    <message>
        <source>Each field takes at most %1 characters.</source>
        <translation>每個欄位最多 %1 個字元。</translation>
    </message>
</context>
<context>
    <name>RetrievePwd</name>
    <message>
        <source>Recover Password</source>
        <translation>找回密碼</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>使用者名稱:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>電子郵件:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please input user name.</source>
        <translation>請輸入使用者名稱。</translation>
    </message>
    <message>
        <source>Please input Email.</source>
        <translation>請輸入電子郵件。</translation>
    </message>
    <message>
        <source>No account server is configured.</source>
        <translation>未設定帳號伺服器。</translation>
    </message>
</context>
<context>
    <name>SDCardConfigure</name>
    <message>
        <source>SD Card Configuration</source>
        <translation>SD卡設定</translation>
    </message>
    <message>
        <source>Micro SD using the infomation:</source>
        <translation>Micro SD卡使用資訊:</translation>
    </message>
    <message>
        <source>The total capacity(MB):</source>
        <translation>總容量(MB):</translation>
    </message>
    <message>
        <source>0 MB</source>
        <translation>0 MB</translation>
    </message>
    <message>
        <source>The used capacity(MB):</source>
        <translation>已使用容量(MB):</translation>
    </message>
    <message>
        <source>Remaining capacity(MB):</source>
        <translation>剩餘容量(MB):</translation>
    </message>
    <message>
        <source>Recording Configuration</source>
        <translation>錄影設定</translation>
    </message>
    <message>
        <source>Video motion detection alarm recording</source>
        <translation>移動偵測警報錄影</translation>
    </message>
    <message>
        <source>External input alarm recording</source>
        <translation>外部輸入警報錄影</translation>
    </message>
    <message>
        <source>Start automatic recording</source>
        <translation>啟動自動錄影</translation>
    </message>
    <message>
        <source>Recording coverage automatically cycle</source>
        <translation>錄影自動循環覆寫</translation>
    </message>
    <message>
        <source>Voice recording</source>
        <translation>錄製聲音</translation>
    </message>
    <message>
        <source>Video Settings:</source>
        <translation>視訊設定:</translation>
    </message>
    <message>
        <source>Sub stream</source>
        <translation>子串流</translation>
    </message>
    <message>
        <source>Main stream</source>
        <translation>主串流</translation>
    </message>
    <message>
        <source>Video partition size(MB)</source>
        <translation>錄影分段大小(MB)</translation>
    </message>
    <message>
        <source>Data backup</source>
        <translation>資料備份</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>通訊協定</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>伺服器</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>連接埠</translation>
    </message>
    <message>
        <source>User</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>* Micro SD can not support hot swapping!</source>
        <translation>* Micro SD卡不支援熱插拔！</translation>
    </message>
    <message>
        <source>color: rgb(255, 0, 0);</source>
        <translation>color: rgb(255, 0, 0);</translation>
    </message>
    <message>
        <source>Format Micro SD</source>
        <translation>格式化Micro SD卡</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>%1 SD Card Configuration</source>
        <translation>%1 SD卡設定</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>文字中含有無法傳送的字元。</translation>
    </message>
    <message>
        <source>Confirm to format Micro SD card ?</source>
        <translation>確定要格式化Micro SD卡嗎？</translation>
    </message>
</context>
<context>
    <name>SDDownloadDialog</name>
    <message>
        <source>Set Download Directory:</source>
        <translation>設定下載目錄:</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>選擇...</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>開啟...</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>開始時間</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>檔案名稱</translation>
    </message>
    <message>
        <source>Size (MB)</source>
        <translation>大小(MB)</translation>
    </message>
    <message>
        <source>Download Progress</source>
        <translation>下載進度</translation>
    </message>
    <message>
        <source>select all</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Prev</source>
        <translation>上一頁</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一頁</translation>
    </message>
    <message>
        <source>SD Card Download (%1)</source>
        <translation>SD卡下載 (%1)</translation>
    </message>
    <message>
        <source>Download success</source>
        <translation>下載成功</translation>
    </message>
    <message>
        <source>Downloadable</source>
        <translation>可下載</translation>
    </message>
    <message>
        <source>Cancel Download</source>
        <translation>取消下載</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>Remove file</source>
        <translation>刪除檔案</translation>
    </message>
    <message>
        <source>Confirm to delete these files ?</source>
        <translation>確定要刪除這些檔案嗎？</translation>
    </message>
    <message>
        <source>SD Card Download Directory</source>
        <translation>SD卡下載目錄</translation>
    </message>
    <message>
        <source>Directory %1 is not exist.</source>
        <translation>目錄 %1 不存在。</translation>
    </message>
    <message>
        <source>Wait for download</source>
        <translation>等待下載</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>下載失敗</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>正在下載</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>已下載</translation>
    </message>
    <message>
        <source>You have a file is being downloaded , if you close the window , the file will stop downloading , confirm that you want to quit ?</source>
        <translation>有檔案正在下載，若關閉視窗，該檔案將停止下載，確定要離開嗎？</translation>
    </message>
    <message>
        <source>Waiting for the SD card files of camera %1...</source>
        <translation>正在等待攝影機 %1 的SD卡檔案清單...</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>不完整</translation>
    </message>
</context>
<context>
    <name>UpdatePwd</name>
    <message>
        <source>Change Login Password</source>
        <translation>變更登入密碼</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>舊密碼:</translation>
    </message>
    <message>
        <source>New Login Password:</source>
        <translation>新登入密碼:</translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation>確認密碼:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Old password is error, update password failed.</source>
        <translation>舊密碼錯誤，變更密碼失敗。</translation>
    </message>
    <message>
        <source>Please input password.</source>
        <translation>請輸入密碼。</translation>
    </message>
    <message>
        <source>Enter the password for the two inconsistent.</source>
        <translation>兩次輸入的密碼不一致。</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>文字中含有無法傳送的字元。</translation>
    </message>
</context>
<context>
    <name>VYAlarmLogDialog</name>
    <message>
        <source>Alarm Log</source>
        <translation>警報記錄</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>開始時間:</translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <translation>yyyy-MM-dd</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>結束時間:</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>DeviceID</source>
        <translation>裝置ID</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Confirm to empty all of the alarm info ?</source>
        <translation>確定要清除所有警報資訊嗎？</translation>
    </message>
</context>
<context>
    <name>VYAnswerWait</name>
    <message>
        <source>The camera %1 did not answer.</source>
        <translation>攝影機 %1 沒有回應。</translation>
    </message>
</context>
<context>
    <name>VYPlayWidget</name>
    <message>
        <source>Snapshot</source>
        <translation>快照</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>錄影</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>監聽</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>對講</translation>
    </message>
    <message>
        <source>You cannot save the snapshot file without setting a  valid path.</source>
        <translation>未設定有效路徑，無法儲存快照檔案。</translation>
    </message>
    <message>
        <source>Capture file is saved as %1.</source>
        <translation>快照檔案已儲存為 %1。</translation>
    </message>
    <message>
        <source>Capture file %1 could not be saved.</source>
        <translation>無法儲存快照檔案 %1。</translation>
    </message>
</context>
<context>
    <name>VideoParameter</name>
    <message>
        <source>Camera Properties</source>
        <translation>攝影機內容</translation>
    </message>
    <message>
        <source>Color Space:</source>
        <translation>色彩空間:</translation>
    </message>
    <message>
        <source>Sharpness:</source>
        <translation>銳利度:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>亮度:</translation>
    </message>
    <message>
        <source>Exposure:</source>
        <translation>曝光:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>對比:</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>飽和度:</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>色調:</translation>
    </message>
    <message>
        <source>Video Quality:</source>
        <translation>影像品質:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>解析度:</translation>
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
        <translation>頻率:</translation>
    </message>
    <message>
        <source>AUTO(70)</source>
        <translation>自動(70)</translation>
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
        <translation>影格率:</translation>
    </message>
    <message>
        <source>Data Rate(KB):</source>
        <translation>位元率(KB):</translation>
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
        <translation>降低位元率</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Raise data rate</source>
        <translation>提高位元率</translation>
    </message>
    <message>
        <source>Alarm Management:</source>
        <translation>警報管理:</translation>
    </message>
    <message>
        <source>Alarm sensitivity:</source>
        <translation>警報靈敏度:</translation>
    </message>
    <message>
        <source>0(Close)</source>
        <translation>0(關閉)</translation>
    </message>
    <message>
        <source>1(low)</source>
        <translation>1(低)</translation>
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
        <translation>10(高)</translation>
    </message>
    <message>
        <source>Audio alarm sensitivity:</source>
        <translation>聲音警報靈敏度:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Low (&gt;80dB)</source>
        <translation>低 (&gt;80dB)</translation>
    </message>
    <message>
        <source>Normal (70dB~80dB)</source>
        <translation>中 (70dB~80dB)</translation>
    </message>
    <message>
        <source>High (60dB~70dB)</source>
        <translation>高 (60dB~70dB)</translation>
    </message>
    <message>
        <source>Body sensors to detect</source>
        <translation>人體感應偵測</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>還原預設值</translation>
    </message>
    <message>
        <source>Waiting for the video parameters of camera %1...</source>
        <translation>正在等待攝影機 %1 的視訊參數...</translation>
    </message>
</context>
<context>
    <name>VideoSearch</name>
    <message>
        <source>Video Search</source>
        <translation>錄影搜尋</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>錄影</translation>
    </message>
    <message>
        <source>The specified time</source>
        <translation>指定時間</translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation>開始日期:</translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <translation>yyyy-MM-dd</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>開始時間:</translation>
    </message>
    <message>
        <source>hh:mm</source>
        <translation>hh:mm</translation>
    </message>
    <message>
        <source>End Date:</source>
        <translation>結束日期:</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>結束時間:</translation>
    </message>
    <message>
        <source>Camera ID:</source>
        <translation>攝影機ID:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Total space:</source>
        <translation>總空間:</translation>
    </message>
    <message>
        <source>0 MB</source>
        <translation>0 MB</translation>
    </message>
    <message>
        <source>Clear Record Files</source>
        <translation>清除錄影檔案</translation>
    </message>
    <message>
        <source>Camera ID</source>
        <translation>攝影機ID</translation>
    </message>
    <message>
        <source>Begin Time</source>
        <translation>開始時間</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>結束時間</translation>
    </message>
    <message>
        <source>Size (MB)</source>
        <translation>大小(MB)</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>檔案名稱</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Record Time</source>
        <translation>錄影時間</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>是</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Confirm to empty all of the video files?</source>
        <translation>確定要清除所有錄影檔案嗎？</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>開啟目錄</translation>
    </message>
    <message>
        <source>Remove file</source>
        <translation>刪除檔案</translation>
    </message>
    <message numerus="yes">
        <source>Confirm to delete these %n files?</source>
        <translation>
            <numerusform>確定要刪除這 %n 個檔案嗎？</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Widget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Full screen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;全螢幕&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全螢幕</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Camera management&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;攝影機管理&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Camera management</source>
        <translation>攝影機管理</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Setting&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;設定&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Change password&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;變更密碼&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>變更密碼</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Video Search&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;錄影搜尋&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Video Search</source>
        <translation>錄影搜尋</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Help&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;說明&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A split screen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;單畫面&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>A split screen</source>
        <translation>單畫面</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Four screen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;四畫面&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Four screen</source>
        <translation>四畫面</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Nine Screen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;九畫面&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Nine Screen</source>
        <translation>九畫面</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sixteen screen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;十六畫面&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Sixteen screen</source>
        <translation>十六畫面</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Six screen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;六畫面&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Six screen</source>
        <translation>六畫面</translation>
    </message>
    <message>
        <source>LAN</source>
        <translation>區域網路</translation>
    </message>
    <message>
        <source>LAN cameras</source>
        <translation>區域網路攝影機</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Close video&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;關閉影像&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close video</source>
        <translation>關閉影像</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Refresh&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;重新整理&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Configuring Network&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;網路設定&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Configuring Network</source>
        <translation>網路設定</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>工具列</translation>
    </message>
    <message>
        <source>WAN</source>
        <translation>廣域網路</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>使用者名稱:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;d&quot;&gt;&lt;span style=&quot; color:#0000ff;&quot;&gt;Create Account&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;d&quot;&gt;&lt;span style=&quot; color:#0000ff;&quot;&gt;註冊帳號&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;d&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;Recover password ?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;d&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;忘記密碼？&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Auto login</source>
        <translation>自動登入</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>儲存密碼</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Login&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;登入&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Account cameras</source>
        <translation>帳號攝影機</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Add Camera&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;新增攝影機&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>新增攝影機</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Camera Management&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;攝影機管理&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Camera Management</source>
        <translation>攝影機管理</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Up&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;上&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Optics Zoom in&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;光學變焦放大&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Optics Zoom in</source>
        <translation>光學變焦放大</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Narrow (digital zoom)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;縮小（數位變焦）&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Narrow (digital zoom)</source>
        <translation>縮小（數位變焦）</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Amplification (aperture)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;光圈放大&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Amplification (aperture)</source>
        <translation>光圈放大</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Left&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;左&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Cruise(ON/OFF)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;巡航（開/關）&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Cruise(ON/OFF)</source>
        <translation>巡航（開/關）</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Right&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;右&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Down&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;下&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Optics Zoom out&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;光學變焦縮小&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Optics Zoom out</source>
        <translation>光學變焦縮小</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Zoom (digital zoom)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;放大（數位變焦）&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Zoom (digital zoom)</source>
        <translation>放大（數位變焦）</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Reduce (aperture)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;光圈縮小&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Reduce (aperture)</source>
        <translation>光圈縮小</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Capture&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;快照&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>快照</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Record&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;錄影&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>錄影</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Listen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;監聽&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>監聽</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Talk&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;對講&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>對講</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Motion detection area&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;移動偵測區域&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Motion detection area</source>
        <translation>移動偵測區域</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Level cruising(ON/OFF)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;水平巡航（開/關）&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Level cruising(ON/OFF)</source>
        <translation>水平巡航（開/關）</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vertical cruising&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;垂直巡航&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Vertical cruising</source>
        <translation>垂直巡航</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Go to preset position&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;移至預設點&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Go to preset position</source>
        <translation>移至預設點</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set preset position&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;設定預設點&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Set preset position</source>
        <translation>設定預設點</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set the PTZ rate&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;設定雲台速度&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Set the PTZ rate</source>
        <translation>設定雲台速度</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vertical Flip&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;垂直翻轉&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Vertical Flip</source>
        <translation>垂直翻轉</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Mirror&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;鏡像&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>鏡像</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set WIFI connection&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;設定Wi-Fi連線&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Set WIFI connection</source>
        <translation>設定Wi-Fi連線</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Alarm log&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;警報記錄&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Alarm log</source>
        <translation>警報記錄</translation>
    </message>
    <message>
        <source>Show Toolbar</source>
        <translation>顯示工具列</translation>
    </message>
    <message>
        <source>Hide Toolbar</source>
        <translation>隱藏工具列</translation>
    </message>
    <message>
        <source>Regist monitor fail.</source>
        <translation>註冊監控服務失敗。</translation>
    </message>
    <message>
        <source>The camera already exists!</source>
        <translation>此攝影機已存在！</translation>
    </message>
    <message>
        <source>The input camera ID does not exist.</source>
        <translation>輸入的攝影機ID不存在。</translation>
    </message>
    <message>
        <source>detection alarm</source>
        <translation>偵測警報</translation>
    </message>
    <message>
        <source>Registering...</source>
        <translation>正在註冊...</translation>
    </message>
    <message>
        <source>Data Rate: %1 Kbps  </source>
        <translation>位元率: %1 Kbps  </translation>
    </message>
    <message>
        <source>The camera %1 is offline, please check network!</source>
        <translation>攝影機 %1 離線，請檢查網路！</translation>
    </message>
    <message>
        <source>The requesting camera %1 video failure!</source>
        <translation>要求攝影機 %1 影像失敗！</translation>
    </message>
    <message>
        <source>Receiving Data...</source>
        <translation>正在接收資料...</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>正在連線...</translation>
    </message>
    <message>
        <source>Watch the password is incorrect,Please check the camera sticker &quot;Access Code&quot;!</source>
        <translation>觀看密碼錯誤，請查看攝影機貼紙上的「Access Code」（存取密碼）！</translation>
    </message>
    <message>
        <source>The requesting camera video failure!</source>
        <translation>要求攝影機影像失敗！</translation>
    </message>
    <message>
        <source>Equipment %1 video connection interruption, please call again!</source>
        <translation>裝置 %1 影像連線中斷，請重新連線！</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>離線</translation>
    </message>
    <message>
        <source>online</source>
        <translation>上線</translation>
    </message>
    <message>
        <source>Confirm to delete the selected camera %1?</source>
        <translation>確定要刪除所選的攝影機 %1 嗎？</translation>
    </message>
    <message>
        <source>Failed to add camera!</source>
        <translation>新增攝影機失敗！</translation>
    </message>
    <message>
        <source>Management password change success!</source>
        <translation>管理密碼變更成功！</translation>
    </message>
    <message>
        <source>Change the management password failed!</source>
        <translation>管理密碼變更失敗！</translation>
    </message>
    <message>
        <source>Watch password change success!</source>
        <translation>觀看密碼變更成功！</translation>
    </message>
    <message>
        <source>Change the watch password failed!</source>
        <translation>觀看密碼變更失敗！</translation>
    </message>
    <message>
        <source>Change camera alias failed!</source>
        <translation>變更攝影機別名失敗！</translation>
    </message>
    <message>
        <source>No account server is configured.</source>
        <translation>未設定帳號伺服器。</translation>
    </message>
    <message>
        <source>User name is empty!</source>
        <translation>使用者名稱為空白！</translation>
    </message>
    <message>
        <source>The password could not be saved: no key store is available.</source>
        <translation>無法儲存密碼：沒有可用的金鑰儲存區。</translation>
    </message>
    <message>
        <source>Logging......</source>
        <translation>正在登入......</translation>
    </message>
    <message>
        <source>User name or password error, please input correct user name and password!</source>
        <translation>使用者名稱或密碼錯誤，請輸入正確的使用者名稱與密碼！</translation>
    </message>
    <message>
        <source>User name already exists.</source>
        <translation>使用者名稱已存在。</translation>
    </message>
    <message>
        <source>Registration success. Remember user name and password.</source>
        <translation>註冊成功，請記住使用者名稱與密碼。</translation>
    </message>
    <message>
        <source>The user name doesn&apos;t exist or incorrect email address.</source>
        <translation>使用者名稱不存在或電子郵件地址不正確。</translation>
    </message>
    <message>
        <source>Get username %1 password success, password has sended to Email %2.</source>
        <translation>已取得使用者 %1 的密碼，密碼已寄送至電子郵件 %2。</translation>
    </message>
    <message>
        <source>Change password failed.</source>
        <translation>變更密碼失敗。</translation>
    </message>
    <message>
        <source>Change password success.</source>
        <translation>變更密碼成功。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all the login information?</source>
        <translation>確定要刪除所有登入資訊嗎？</translation>
    </message>
    <message>
        <source>Clear success!</source>
        <translation>清除成功！</translation>
    </message>
    <message>
        <source>The data type &quot;%1&quot; is not supported</source>
        <translation>不支援資料類型「%1」</translation>
    </message>
    <message>
        <source>No enough space, Record fail!</source>
        <translation>空間不足，錄影失敗！</translation>
    </message>
    <message>
        <source>You cannot save the record file without setting a  valid path.</source>
        <translation>未設定有效路徑，無法儲存錄影檔案。</translation>
    </message>
    <message>
        <source>Recording stopped: the file %1 cannot be written.</source>
        <translation>錄影已停止：無法寫入檔案 %1。</translation>
    </message>
    <message>
        <source>Only support a single monitor!</source>
        <translation>僅支援單路監聽或對講！</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>權限不足</translation>
    </message>
    <message>
        <source>The requesting camera audio failed!</source>
        <translation>要求攝影機音訊失敗！</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>登出</translation>
    </message>
    <message>
        <source>H264/MPEG4 player</source>
        <translation>H264/MPEG4 播放</translation>
    </message>
    <message>
        <source>View all the camera in this group</source>
        <translation>觀看此群組中的所有攝影機</translation>
    </message>
    <message>
        <source>Close H264/MPEG4</source>
        <translation>關閉 H264/MPEG4</translation>
    </message>
    <message>
        <source>Close all the video in this group</source>
        <translation>關閉此群組中的所有影像</translation>
    </message>
    <message>
        <source>Change the camera alias</source>
        <translation>變更攝影機別名</translation>
    </message>
    <message>
        <source>SD Card Configuration</source>
        <translation>SD卡設定</translation>
    </message>
    <message>
        <source>SD Card Download</source>
        <translation>SD卡下載</translation>
    </message>
    <message>
        <source>Alarm Settings</source>
        <translation>警報設定</translation>
    </message>
    <message>
        <source>Camera Restart</source>
        <translation>重新啟動攝影機</translation>
    </message>
    <message>
        <source>Restore the default setting</source>
        <translation>還原出廠設定</translation>
    </message>
    <message>
        <source>Change camera password</source>
        <translation>變更攝影機密碼</translation>
    </message>
    <message>
        <source>Add camera</source>
        <translation>新增攝影機</translation>
    </message>
    <message>
        <source>Remove camera</source>
        <translation>移除攝影機</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Direction left</source>
        <translation>向左</translation>
    </message>
    <message>
        <source>Direction right</source>
        <translation>向右</translation>
    </message>
    <message>
        <source>Direction top</source>
        <translation>向上</translation>
    </message>
    <message>
        <source>Direction bottom</source>
        <translation>向下</translation>
    </message>
    <message>
        <source>Begin record</source>
        <translation>開始錄影</translation>
    </message>
    <message>
        <source>Stop record</source>
        <translation>停止錄影</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>更多...</translation>
    </message>
    <message>
        <source>Enter/Exit full screen</source>
        <translation>進入/離開全螢幕</translation>
    </message>
    <message>
        <source>%1 parameter configuration and camera password will be reset, Are you sure to restore the factory settings?</source>
        <translation>%1 的參數設定與攝影機密碼將被重設，確定要還原出廠設定嗎？</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot the camera %1?</source>
        <translation>確定要重新啟動攝影機 %1 嗎？</translation>
    </message>
    <message>
        <source>Camera not supported!</source>
        <translation>攝影機不支援此功能！</translation>
    </message>
    <message>
        <source>WiFi configuration success, please unplug the network cable.</source>
        <translation>Wi-Fi設定成功，請拔除網路線。</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>檔案 %1 不存在。</translation>
    </message>
    <message>
        <source>1 (Start position)</source>
        <translation>1 (起始位置)</translation>
    </message>
    <message>
        <source>2 (I/O Alarm position)</source>
        <translation>2 (I/O警報位置)</translation>
    </message>
    <message>
        <source>Confirm exit?</source>
        <translation>確定要離開嗎？</translation>
    </message>
    <message>
        <source>Sign in first to change the password.</source>
        <translation>請先登入，再變更密碼。</translation>
    </message>
    <message>
        <source>Waiting for the alarm settings of camera %1...</source>
        <translation>正在等待攝影機 %1 的警報設定...</translation>
    </message>
    <message>
        <source>Waiting for the SD card settings of camera %1...</source>
        <translation>正在等待攝影機 %1 的SD卡設定...</translation>
    </message>
    <message>
        <source>Select a playing video first.</source>
        <translation>請先選擇一個正在播放的視訊。</translation>
    </message>
    <message>
        <source>Sign in first to manage your cameras.</source>
        <translation>請先登入，再管理您的攝影機。</translation>
    </message>
    <message>
        <source>%1 videos are playing; this layout shows %2. Close some first.</source>
        <translation>正在播放 %1 路視訊，此版面只顯示 %2 路。請先關閉一些。</translation>
    </message>
    <message>
        <source>The request to the camera %1 could not be sent.</source>
        <translation>無法向攝影機 %1 傳送要求。</translation>
    </message>
    <message>
        <source>The camera %1 refused the access code.</source>
        <translation>攝影機 %1 拒絕了存取密碼。</translation>
    </message>
    <message>
        <source>The camera %1 refused the video.</source>
        <translation>攝影機 %1 拒絕了影像要求。</translation>
    </message>
    <message>
        <source>The camera %1 did not answer.</source>
        <translation>攝影機 %1 沒有回應。</translation>
    </message>
    <message>
        <source>The user name is too long: at most %1 characters.</source>
        <translation>使用者名稱太長：最多 %1 個字元。</translation>
    </message>
</context>
<context>
    <name>preferences</name>
    <message>
        <source>Preferences</source>
        <translation>偏好設定</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系統</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>監控</translation>
    </message>
    <message>
        <source>User Interface</source>
        <translation>使用者介面</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>色彩:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>語言:</translation>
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
        <translation>系統升級</translation>
    </message>
    <message>
        <source>Upgrade online</source>
        <translation>線上升級</translation>
    </message>
    <message>
        <source>Automatic upgrade</source>
        <translation>自動升級</translation>
    </message>
    <message>
        <source>When close main window</source>
        <translation>關閉主視窗時</translation>
    </message>
    <message>
        <source>Need inquiry</source>
        <translation>每次詢問</translation>
    </message>
    <message>
        <source>Software minimized to the status bar</source>
        <translation>最小化至狀態列</translation>
    </message>
    <message>
        <source>Exit software</source>
        <translation>結束程式</translation>
    </message>
    <message>
        <source>Automatically play the last broadcast camera</source>
        <translation>自動播放上次觀看的攝影機</translation>
    </message>
    <message>
        <source>Notify</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Show icon</source>
        <translation>顯示圖示</translation>
    </message>
    <message>
        <source>Hide icon</source>
        <translation>隱藏圖示</translation>
    </message>
    <message>
        <source>Alarm view setting</source>
        <translation>警報檢視設定</translation>
    </message>
    <message>
        <source>Alarm view time:</source>
        <translation>警報檢視時間:</translation>
    </message>
    <message>
        <source>(sec)</source>
        <translation>(秒)</translation>
    </message>
    <message>
        <source>Recording Folder</source>
        <translation>錄影資料夾</translation>
    </message>
    <message>
        <source>Partition size:</source>
        <translation>分段大小:</translation>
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
        <translation>錄製影音</translation>
    </message>
    <message>
        <source>Record video only</source>
        <translation>僅錄製影像</translation>
    </message>
    <message>
        <source>Record files will be saved in this folder:</source>
        <translation>錄影檔案將儲存於此資料夾:</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>選擇...</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>開啟...</translation>
    </message>
    <message>
        <source>Loop recording</source>
        <translation>循環錄影</translation>
    </message>
    <message>
        <source>Reserve size:</source>
        <translation>保留空間:</translation>
    </message>
    <message>
        <source>(GB)</source>
        <translation>(GB)</translation>
    </message>
    <message>
        <source>(MIN: 10GB)</source>
        <translation>(最小: 10GB)</translation>
    </message>
    <message>
        <source>Clear Record File</source>
        <translation>清除錄影檔案</translation>
    </message>
    <message>
        <source>Clear Pictrue File</source>
        <translation>清除圖片檔案</translation>
    </message>
    <message>
        <source>Clear Login Records</source>
        <translation>清除登入記錄</translation>
    </message>
    <message>
        <source>Snapshot Folder</source>
        <translation>快照資料夾</translation>
    </message>
    <message>
        <source>Captured files will be saved in this folder:</source>
        <translation>快照檔案將儲存於此資料夾:</translation>
    </message>
    <message>
        <source>Local Alarm Plan</source>
        <translation>本機警報計畫</translation>
    </message>
    <message>
        <source>Local alarm record</source>
        <translation>本機警報錄影</translation>
    </message>
    <message>
        <source>Sec  (Alarm record time)</source>
        <translation>秒  (警報錄影時間)</translation>
    </message>
    <message>
        <source>Local alarm capture</source>
        <translation>本機警報快照</translation>
    </message>
    <message>
        <source>Sec  (Alarm capture time)</source>
        <translation>秒  (警報快照時間)</translation>
    </message>
    <message>
        <source>Local alarm music</source>
        <translation>本機警報音樂</translation>
    </message>
    <message>
        <source>Alarm music file</source>
        <translation>警報音樂檔案</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>記錄</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>影像</translation>
    </message>
    <message>
        <source>List</source>
        <translation>清單</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>雲台</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>警報</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>參數</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>使用者:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>攝影機:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>時間:</translation>
    </message>
    <message>
        <source>MM-dd-yyyy</source>
        <translation>MM-dd-yyyy</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>User</source>
        <translation>使用者</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>攝影機</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>備註</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Directory %1 does not exist!</source>
        <translation>目錄 %1 不存在！</translation>
    </message>
    <message>
        <source>Clear success!</source>
        <translation>清除成功！</translation>
    </message>
    <message>
        <source>Capture File Folder</source>
        <translation>快照資料夾</translation>
    </message>
    <message>
        <source>Confirm to delete these avi files?</source>
        <translation>確定要刪除這些AVI檔案嗎？</translation>
    </message>
    <message>
        <source>Confirm to delete these capture files?</source>
        <translation>確定要刪除這些快照檔案嗎？</translation>
    </message>
    <message>
        <source>Alarm Music File</source>
        <translation>警報音樂檔案</translation>
    </message>
    <message>
        <source>File %1 does not exist!</source>
        <translation>檔案 %1 不存在！</translation>
    </message>
</context>
</TS>
