<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AccountServer</name>
    <message>
        <source>Its address is read from the setting %1 in the file %2.</source>
        <translation>Its address is read from the setting %1 in the file %2.</translation>
    </message>
</context>
<context>
    <name>AddDevice</name>
    <message>
        <source>Add Camera</source>
        <translation>Add Camera</translation>
    </message>
    <message>
        <source>Camera Alias:</source>
        <translation>Camera Alias:</translation>
    </message>
    <message>
        <source>Camera ID:</source>
        <translation>Camera ID:</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>Camera Access Password:</source>
        <translation>Camera Access Password:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Camera ID can not be empty!</source>
        <translation>Camera ID can not be empty!</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>The text contains characters that cannot be sent.</translation>
    </message>
</context>
<context>
    <name>AlarmConfig</name>
    <message>
        <source>Alarm Settings (%1)</source>
        <translation>Alarm Settings (%1)</translation>
    </message>
    <message>
        <source>Receiver E-mail:</source>
        <translation>Receiver E-mail:</translation>
    </message>
    <message>
        <source>Sender E-mail:</source>
        <translation>Sender E-mail:</translation>
    </message>
    <message>
        <source>SMTP Server:</source>
        <translation>SMTP Server:</translation>
    </message>
    <message>
        <source>SMTP Port:</source>
        <translation>SMTP Port:</translation>
    </message>
    <message>
        <source>SMTP User:</source>
        <translation>SMTP User:</translation>
    </message>
    <message>
        <source>SMTP Password:</source>
        <translation>SMTP Password:</translation>
    </message>
    <message>
        <source>Alarm Pictures:</source>
        <translation>Alarm Pictures:</translation>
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
        <translation>Data Encryption:</translation>
    </message>
    <message>
        <source>NO_SECURITY</source>
        <translation>NO_SECURITY</translation>
    </message>
    <message>
        <source>USE_SSL</source>
        <translation>USE_SSL</translation>
    </message>
    <message>
        <source>USE_TLS</source>
        <translation>USE_TLS</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Motion detection</source>
        <translation>Motion detection</translation>
    </message>
    <message>
        <source>IO alarm output</source>
        <translation>IO alarm output</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>The text contains characters that cannot be sent.</translation>
    </message>
</context>
<context>
    <name>ChangeDevAlias</name>
    <message>
        <source>Change Camera Alias</source>
        <translation>Change Camera Alias</translation>
    </message>
    <message>
        <source>Camera ID:</source>
        <translation>Camera ID:</translation>
    </message>
    <message>
        <source>Camera Alias:</source>
        <translation>Camera Alias:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>The text is too long.</source>
        <translation>The text is too long.</translation>
    </message>
    <message>
        <source>An alias takes at most %1 bytes: a letter or digit takes one, other characters two or three.</source>
        <translation>An alias takes at most %1 bytes: a letter or digit takes one, other characters two or three.</translation>
    </message>
</context>
<context>
    <name>ChangeMPwd</name>
    <message>
        <source>Change Management Password</source>
        <translation>Change Management Password</translation>
    </message>
    <message>
        <source>Camera ID:</source>
        <translation>Camera ID:</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>New password:</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation>Verify:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Password can not be empty!</source>
        <translation>Password can not be empty!</translation>
    </message>
    <message>
        <source>Enter the password twice inconsistent!</source>
        <translation>Enter the password twice inconsistent!</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>The text contains characters that cannot be sent.</translation>
    </message>
</context>
<context>
    <name>ChangeWPwd</name>
    <message>
        <source>Change Access Password</source>
        <translation>Change Access Password</translation>
    </message>
    <message>
        <source>Camera ID:</source>
        <translation>Camera ID:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>New Password:</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>Confirm:</source>
        <translation>Confirm:</translation>
    </message>
    <message>
        <source>Access Permission:</source>
        <translation>Access Permission:</translation>
    </message>
    <message>
        <source>Allow watch</source>
        <translation>Allow watch</translation>
    </message>
    <message>
        <source>Allow watch and record</source>
        <translation>Allow watch and record</translation>
    </message>
    <message>
        <source>Allow watch, record and operator</source>
        <translation>Allow watch, record and operator</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Password can not be empty!</source>
        <translation>Password can not be empty!</translation>
    </message>
    <message>
        <source>Enter the password twice inconsistent!</source>
        <translation>Enter the password twice inconsistent!</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>The text contains characters that cannot be sent.</translation>
    </message>
</context>
<context>
    <name>ConfigureNetwork</name>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>IP Address Information</source>
        <translation>IP Address Information</translation>
    </message>
    <message>
        <source>Configure IPv4:</source>
        <translation>Configure IPv4:</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Fixed IP</source>
        <translation>Fixed IP</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP Address:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Subnet Mask:</translation>
    </message>
    <message>
        <source>Gateway Address:</source>
        <translation>Gateway Address:</translation>
    </message>
    <message>
        <source>Preferred DNS Servers:</source>
        <translation>Preferred DNS Servers:</translation>
    </message>
    <message>
        <source>Mac Address:</source>
        <translation>Mac Address:</translation>
    </message>
    <message>
        <source>LAN port:</source>
        <translation>LAN port:</translation>
    </message>
    <message>
        <source>(5000~10000)</source>
        <translation>(5000~10000)</translation>
    </message>
    <message>
        <source>Camera Status</source>
        <translation>Camera Status</translation>
    </message>
    <message>
        <source>WI-FI</source>
        <translation>WI-FI</translation>
    </message>
    <message>
        <source>Network name (SSID):</source>
        <translation>Network name (SSID):</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>Wireless security type:</source>
        <translation>Wireless security type:</translation>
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
        <translation>NONE</translation>
    </message>
    <message>
        <source>Data encryption(D):</source>
        <translation>Data encryption(D):</translation>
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
        <translation>Password:</translation>
    </message>
    <message>
        <source>show password</source>
        <translation>show password</translation>
    </message>
    <message>
        <source>Alternate DNS Servers:</source>
        <translation>Alternate DNS Servers:</translation>
    </message>
    <message>
        <source>Configuration successful,the camera will auto reboot.</source>
        <translation>Configuration successful,the camera will auto reboot.</translation>
    </message>
    <message>
        <source>Configure Network %1</source>
        <translation>Configure Network %1</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Account or password error.</source>
        <translation>Account or password error.</translation>
    </message>
    <message>
        <source>Login success.</source>
        <translation>Login success.</translation>
    </message>
    <message>
        <source>Login failed (Check the Camera network configuration).</source>
        <translation>Login failed (Check the Camera network configuration).</translation>
    </message>
    <message>
        <source>Invalid IP address!</source>
        <translation>Invalid IP address!</translation>
    </message>
    <message>
        <source>Invalid subnet mask!</source>
        <translation>Invalid subnet mask!</translation>
    </message>
    <message>
        <source>Invalid gateway address!</source>
        <translation>Invalid gateway address!</translation>
    </message>
    <message>
        <source>Invalid DNS server!</source>
        <translation>Invalid DNS server!</translation>
    </message>
    <message>
        <source>Unknown camera MAC address!</source>
        <translation>Unknown camera MAC address!</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>The text contains characters that cannot be sent.</translation>
    </message>
    <message>
        <source>SSID can not be empty!</source>
        <translation>SSID can not be empty!</translation>
    </message>
    <message>
        <source>Password can not be empty!</source>
        <translation>Password can not be empty!</translation>
    </message>
    <message>
        <source>Invalid Preferred DNS server!</source>
        <translation>Invalid Preferred DNS server!</translation>
    </message>
    <message>
        <source>Waiting for the WiFi scan of camera %1...</source>
        <translation>Waiting for the WiFi scan of camera %1...</translation>
    </message>
</context>
<context>
    <name>DeviceManage</name>
    <message>
        <source>Camera Management</source>
        <translation>Camera Management</translation>
    </message>
    <message>
        <source>Camera List</source>
        <translation>Camera List</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>Add Camera</translation>
    </message>
    <message>
        <source>Change Management Password</source>
        <translation>Change Management Password</translation>
    </message>
    <message>
        <source>Change Access Password</source>
        <translation>Change Access Password</translation>
    </message>
    <message>
        <source>Change Camera Alias</source>
        <translation>Change Camera Alias</translation>
    </message>
    <message>
        <source>Reboot Camera</source>
        <translation>Reboot Camera</translation>
    </message>
    <message>
        <source>The Camera %1 already exist!</source>
        <translation>The Camera %1 already exist!</translation>
    </message>
    <message>
        <source>The text is too long.</source>
        <translation>The text is too long.</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>The text contains characters that cannot be sent.</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot the camera %1?</source>
        <translation>Are you sure you want to reboot the camera %1?</translation>
    </message>
    <message>
        <source>An alias takes at most %1 bytes: a letter or digit takes one, other characters two or three.</source>
        <translation>An alias takes at most %1 bytes: a letter or digit takes one, other characters two or three.</translation>
    </message>
    <message>
        <source>The camera ID, the two passwords and the alias take at most %1 bytes together.</source>
        <translation>The camera ID, the two passwords and the alias take at most %1 bytes together.</translation>
    </message>
</context>
<context>
    <name>MotionDetection</name>
    <message>
        <source>Alarm sensitivity</source>
        <translation>Alarm sensitivity</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Alarm sensitivity&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Alarm sensitivity&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>0(Close)</source>
        <translation>0(Close)</translation>
    </message>
    <message>
        <source>1(low)</source>
        <translation>1(low)</translation>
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
        <translation>10(high)</translation>
    </message>
    <message>
        <source>New detection area</source>
        <translation>New detection area</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;New detection area&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;New detection area&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Clear all area</source>
        <translation>Clear all area</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Clear all area&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Clear all area&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Camera not supported!</source>
        <translation>Camera not supported!</translation>
    </message>
</context>
<context>
    <name>MyIPLineEdit</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>PreAddDev</name>
    <message>
        <source>Add Camera</source>
        <translation>Add Camera</translation>
    </message>
    <message>
        <source>Camera ID:</source>
        <translation>Camera ID:</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>Camera alias:</source>
        <translation>Camera alias:</translation>
    </message>
    <message>
        <source>Management Password:</source>
        <translation>Management Password:</translation>
    </message>
    <message>
        <source>Set Access Password:</source>
        <translation>Set Access Password:</translation>
    </message>
    <message>
        <source>Set Access Password(verify):</source>
        <translation>Set Access Password(verify):</translation>
    </message>
    <message>
        <source>Access Permission:</source>
        <translation>Access Permission:</translation>
    </message>
    <message>
        <source>Allow watch</source>
        <translation>Allow watch</translation>
    </message>
    <message>
        <source>Allow watch and record</source>
        <translation>Allow watch and record</translation>
    </message>
    <message>
        <source>Allow watch, record and operator</source>
        <translation>Allow watch, record and operator</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Camera ID can not be empty!</source>
        <translation>Camera ID can not be empty!</translation>
    </message>
    <message>
        <source>Management password can not be empty!</source>
        <translation>Management password can not be empty!</translation>
    </message>
    <message>
        <source>Access password can not be empty!</source>
        <translation>Access password can not be empty!</translation>
    </message>
    <message>
        <source>Enter the password twice inconsistent!</source>
        <translation>Enter the password twice inconsistent!</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>The text contains characters that cannot be sent.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>Register</name>
    <message>
        <source>Create Account</source>
        <translation>Create Account</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Username:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation>Verify:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Email:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Please input your name.</source>
        <translation>Please input your name.</translation>
    </message>
    <message>
        <source>Please input password.</source>
        <translation>Please input password.</translation>
    </message>
    <message>
        <source>Enter the password for the two inconsistent.</source>
        <translation>Enter the password for the two inconsistent.</translation>
    </message>
    <message>
        <source>Please input Email.</source>
        <translation>Please input Email.</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>The text contains characters that cannot be sent.</translation>
    </message>
    <message>
        <source>The text is too long.</source>
        <translation>The text is too long.</translation>
    </message>
    <message>
        <source>No account server is configured.</source>
        <translation>No account server is configured.</translation>
    </message>
    <message>
        <source>Each field takes at most %1 characters.</source>
        <translation>Each field takes at most %1 characters.</translation>
    </message>
</context>
<context>
    <name>RetrievePwd</name>
    <message>
        <source>Recover Password</source>
        <translation>Recover Password</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Username:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Email:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Please input user name.</source>
        <translation>Please input user name.</translation>
    </message>
    <message>
        <source>Please input Email.</source>
        <translation>Please input Email.</translation>
    </message>
    <message>
        <source>No account server is configured.</source>
        <translation>No account server is configured.</translation>
    </message>
</context>
<context>
    <name>SDCardConfigure</name>
    <message>
        <source>SD Card Configuration</source>
        <translation>SD Card Configuration</translation>
    </message>
    <message>
        <source>Micro SD using the infomation:</source>
        <translation>Micro SD using the infomation:</translation>
    </message>
    <message>
        <source>The total capacity(MB):</source>
        <translation>The total capacity(MB):</translation>
    </message>
    <message>
        <source>0 MB</source>
        <translation>0 MB</translation>
    </message>
    <message>
        <source>The used capacity(MB):</source>
        <translation>The used capacity(MB):</translation>
    </message>
    <message>
        <source>Remaining capacity(MB):</source>
        <translation>Remaining capacity(MB):</translation>
    </message>
    <message>
        <source>Recording Configuration</source>
        <translation>Recording Configuration</translation>
    </message>
    <message>
        <source>Video motion detection alarm recording</source>
        <translation>Video motion detection alarm recording</translation>
    </message>
    <message>
        <source>External input alarm recording</source>
        <translation>External input alarm recording</translation>
    </message>
    <message>
        <source>Start automatic recording</source>
        <translation>Start automatic recording</translation>
    </message>
    <message>
        <source>Recording coverage automatically cycle</source>
        <translation>Recording coverage automatically cycle</translation>
    </message>
    <message>
        <source>Voice recording</source>
        <translation>Voice recording</translation>
    </message>
    <message>
        <source>Video Settings:</source>
        <translation>Video Settings:</translation>
    </message>
    <message>
        <source>Sub stream</source>
        <translation>Sub stream</translation>
    </message>
    <message>
        <source>Main stream</source>
        <translation>Main stream</translation>
    </message>
    <message>
        <source>Video partition size(MB)</source>
        <translation>Video partition size(MB)</translation>
    </message>
    <message>
        <source>Data backup</source>
        <translation>Data backup</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocol</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>User</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>* Micro SD can not support hot swapping!</source>
        <translation>* Micro SD can not support hot swapping!</translation>
    </message>
    <message>
        <source>color: rgb(255, 0, 0);</source>
        <translation>color: rgb(255, 0, 0);</translation>
    </message>
    <message>
        <source>Format Micro SD</source>
        <translation>Format Micro SD</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1 SD Card Configuration</source>
        <translation>%1 SD Card Configuration</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>The text contains characters that cannot be sent.</translation>
    </message>
    <message>
        <source>Confirm to format Micro SD card ?</source>
        <translation>Confirm to format Micro SD card ?</translation>
    </message>
</context>
<context>
    <name>SDDownloadDialog</name>
    <message>
        <source>Set Download Directory:</source>
        <translation>Set Download Directory:</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Choose...</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Start Time</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Filename</translation>
    </message>
    <message>
        <source>Size (MB)</source>
        <translation>Size (MB)</translation>
    </message>
    <message>
        <source>Download Progress</source>
        <translation>Download Progress</translation>
    </message>
    <message>
        <source>select all</source>
        <translation>select all</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Prev</source>
        <translation>Prev</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>SD Card Download (%1)</source>
        <translation>SD Card Download (%1)</translation>
    </message>
    <message>
        <source>Download success</source>
        <translation>Download success</translation>
    </message>
    <message>
        <source>Downloadable</source>
        <translation>Downloadable</translation>
    </message>
    <message>
        <source>Cancel Download</source>
        <translation>Cancel Download</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Remove file</source>
        <translation>Remove file</translation>
    </message>
    <message>
        <source>Confirm to delete these files ?</source>
        <translation>Confirm to delete these files ?</translation>
    </message>
    <message>
        <source>SD Card Download Directory</source>
        <translation>SD Card Download Directory</translation>
    </message>
    <message>
        <source>Directory %1 is not exist.</source>
        <translation>Directory %1 is not exist.</translation>
    </message>
    <message>
        <source>Wait for download</source>
        <translation>Wait for download</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Download failed</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Downloading</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Downloaded</translation>
    </message>
    <message>
        <source>You have a file is being downloaded , if you close the window , the file will stop downloading , confirm that you want to quit ?</source>
        <translation>You have a file is being downloaded , if you close the window , the file will stop downloading , confirm that you want to quit ?</translation>
    </message>
    <message>
        <source>Waiting for the SD card files of camera %1...</source>
        <translation>Waiting for the SD card files of camera %1...</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>incomplete</translation>
    </message>
</context>
<context>
    <name>UpdatePwd</name>
    <message>
        <source>Change Login Password</source>
        <translation>Change Login Password</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>Old Password:</translation>
    </message>
    <message>
        <source>New Login Password:</source>
        <translation>New Login Password:</translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation>Verify:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Old password is error, update password failed.</source>
        <translation>Old password is error, update password failed.</translation>
    </message>
    <message>
        <source>Please input password.</source>
        <translation>Please input password.</translation>
    </message>
    <message>
        <source>Enter the password for the two inconsistent.</source>
        <translation>Enter the password for the two inconsistent.</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>The text contains characters that cannot be sent.</translation>
    </message>
</context>
<context>
    <name>VYAlarmLogDialog</name>
    <message>
        <source>Alarm Log</source>
        <translation>Alarm Log</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Start Time:</translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <translation>yyyy-MM-dd</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>End Time:</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Username</translation>
    </message>
    <message>
        <source>DeviceID</source>
        <translation>DeviceID</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Confirm to empty all of the alarm info ?</source>
        <translation>Confirm to empty all of the alarm info ?</translation>
    </message>
</context>
<context>
    <name>VYAnswerWait</name>
    <message>
        <source>The camera %1 did not answer.</source>
        <translation>The camera %1 did not answer.</translation>
    </message>
</context>
<context>
    <name>VYPlayWidget</name>
    <message>
        <source>Snapshot</source>
        <translation>Snapshot</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Listen</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>Talk</translation>
    </message>
    <message>
        <source>You cannot save the snapshot file without setting a  valid path.</source>
        <translation>You cannot save the snapshot file without setting a  valid path.</translation>
    </message>
    <message>
        <source>Capture file is saved as %1.</source>
        <translation>Capture file is saved as %1.</translation>
    </message>
    <message>
        <source>Capture file %1 could not be saved.</source>
        <translation>Capture file %1 could not be saved.</translation>
    </message>
</context>
<context>
    <name>VideoParameter</name>
    <message>
        <source>Camera Properties</source>
        <translation>Camera Properties</translation>
    </message>
    <message>
        <source>Color Space:</source>
        <translation>Color Space:</translation>
    </message>
    <message>
        <source>Sharpness:</source>
        <translation>Sharpness:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Brightness:</translation>
    </message>
    <message>
        <source>Exposure:</source>
        <translation>Exposure:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Contrast:</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>Saturation:</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>Hue:</translation>
    </message>
    <message>
        <source>Video Quality:</source>
        <translation>Video Quality:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Resolution:</translation>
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
        <translation>Frequency:</translation>
    </message>
    <message>
        <source>AUTO(70)</source>
        <translation>AUTO(70)</translation>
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
        <translation>Frame Rate:</translation>
    </message>
    <message>
        <source>Data Rate(KB):</source>
        <translation>Data Rate(KB):</translation>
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
        <translation>Lower data rate</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Raise data rate</source>
        <translation>Raise data rate</translation>
    </message>
    <message>
        <source>Alarm Management:</source>
        <translation>Alarm Management:</translation>
    </message>
    <message>
        <source>Alarm sensitivity:</source>
        <translation>Alarm sensitivity:</translation>
    </message>
    <message>
        <source>0(Close)</source>
        <translation>0(Close)</translation>
    </message>
    <message>
        <source>1(low)</source>
        <translation>1(low)</translation>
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
        <translation>10(high)</translation>
    </message>
    <message>
        <source>Audio alarm sensitivity:</source>
        <translation>Audio alarm sensitivity:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Low (&gt;80dB)</source>
        <translation>Low (&gt;80dB)</translation>
    </message>
    <message>
        <source>Normal (70dB~80dB)</source>
        <translation>Normal (70dB~80dB)</translation>
    </message>
    <message>
        <source>High (60dB~70dB)</source>
        <translation>High (60dB~70dB)</translation>
    </message>
    <message>
        <source>Body sensors to detect</source>
        <translation>Body sensors to detect</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restore Defaults</translation>
    </message>
    <message>
        <source>Waiting for the video parameters of camera %1...</source>
        <translation>Waiting for the video parameters of camera %1...</translation>
    </message>
</context>
<context>
    <name>VideoSearch</name>
    <message>
        <source>Video Search</source>
        <translation>Video Search</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>The specified time</source>
        <translation>The specified time</translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation>Start Date:</translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <translation>yyyy-MM-dd</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Start Time:</translation>
    </message>
    <message>
        <source>hh:mm</source>
        <translation>hh:mm</translation>
    </message>
    <message>
        <source>End Date:</source>
        <translation>End Date:</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>End Time:</translation>
    </message>
    <message>
        <source>Camera ID:</source>
        <translation>Camera ID:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Total space:</source>
        <translation>Total space:</translation>
    </message>
    <message>
        <source>0 MB</source>
        <translation>0 MB</translation>
    </message>
    <message>
        <source>Clear Record Files</source>
        <translation>Clear Record Files</translation>
    </message>
    <message>
        <source>Camera ID</source>
        <translation>Camera ID</translation>
    </message>
    <message>
        <source>Begin Time</source>
        <translation>Begin Time</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>End Time</translation>
    </message>
    <message>
        <source>Size (MB)</source>
        <translation>Size (MB)</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Filename</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Record Time</source>
        <translation>Record Time</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Complete</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>YES</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>Confirm to empty all of the video files?</source>
        <translation>Confirm to empty all of the video files?</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Open Directory</translation>
    </message>
    <message>
        <source>Remove file</source>
        <translation>Remove file</translation>
    </message>
    <message numerus="yes">
        <source>Confirm to delete these %n files?</source>
        <translation>
            <numerusform>Confirm to delete this %n file?</numerusform>
            <numerusform>Confirm to delete these %n files?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Widget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Full screen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Full screen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Camera management&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Camera management&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Camera management</source>
        <translation>Camera management</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Setting&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Setting&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Change password&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Change password&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Change password</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Video Search&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Video Search&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Video Search</source>
        <translation>Video Search</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Help&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Help&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A split screen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A split screen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>A split screen</source>
        <translation>A split screen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Four screen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Four screen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Four screen</source>
        <translation>Four screen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Nine Screen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Nine Screen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Nine Screen</source>
        <translation>Nine Screen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sixteen screen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sixteen screen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Sixteen screen</source>
        <translation>Sixteen screen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Six screen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Six screen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Six screen</source>
        <translation>Six screen</translation>
    </message>
    <message>
        <source>LAN</source>
        <translation>LAN</translation>
    </message>
    <message>
        <source>LAN cameras</source>
        <translation>LAN cameras</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Close video&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Close video&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close video</source>
        <translation>Close video</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Refresh&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Refresh&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Configuring Network&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Configuring Network&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Configuring Network</source>
        <translation>Configuring Network</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>WAN</source>
        <translation>WAN</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Username:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;d&quot;&gt;&lt;span style=&quot; color:#0000ff;&quot;&gt;Create Account&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;d&quot;&gt;&lt;span style=&quot; color:#0000ff;&quot;&gt;Create Account&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Username</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;d&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;Recover password ?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;d&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;Recover password ?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Auto login</source>
        <translation>Auto login</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Save password</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Login&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Login&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Account cameras</source>
        <translation>Account cameras</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Add Camera&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Add Camera&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>Add Camera</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Camera Management&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Camera Management&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Camera Management</source>
        <translation>Camera Management</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Up&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Up&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Optics Zoom in&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Optics Zoom in&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Optics Zoom in</source>
        <translation>Optics Zoom in</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Narrow (digital zoom)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Narrow (digital zoom)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Narrow (digital zoom)</source>
        <translation>Narrow (digital zoom)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Amplification (aperture)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Amplification (aperture)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Amplification (aperture)</source>
        <translation>Amplification (aperture)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Left&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Left&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Cruise(ON/OFF)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Cruise(ON/OFF)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Cruise(ON/OFF)</source>
        <translation>Cruise(ON/OFF)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Right&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Right&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Down&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Down&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Optics Zoom out&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Optics Zoom out&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Optics Zoom out</source>
        <translation>Optics Zoom out</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Zoom (digital zoom)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Zoom (digital zoom)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Zoom (digital zoom)</source>
        <translation>Zoom (digital zoom)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Reduce (aperture)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Reduce (aperture)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Reduce (aperture)</source>
        <translation>Reduce (aperture)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Capture&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Capture&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Record&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Record&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Listen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Listen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Listen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Talk&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Talk&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>Talk</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Motion detection area&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Motion detection area&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Motion detection area</source>
        <translation>Motion detection area</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Level cruising(ON/OFF)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Level cruising(ON/OFF)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Level cruising(ON/OFF)</source>
        <translation>Level cruising(ON/OFF)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vertical cruising&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vertical cruising&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Vertical cruising</source>
        <translation>Vertical cruising</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Go to preset position&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Go to preset position&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Go to preset position</source>
        <translation>Go to preset position</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set preset position&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set preset position&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Set preset position</source>
        <translation>Set preset position</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set the PTZ rate&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set the PTZ rate&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Set the PTZ rate</source>
        <translation>Set the PTZ rate</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vertical Flip&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vertical Flip&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Vertical Flip</source>
        <translation>Vertical Flip</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Mirror&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Mirror&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Mirror</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set WIFI connection&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set WIFI connection&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Set WIFI connection</source>
        <translation>Set WIFI connection</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Alarm log&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Alarm log&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Alarm log</source>
        <translation>Alarm log</translation>
    </message>
    <message>
        <source>Show Toolbar</source>
        <translation>Show Toolbar</translation>
    </message>
    <message>
        <source>Hide Toolbar</source>
        <translation>Hide Toolbar</translation>
    </message>
    <message>
        <source>Regist monitor fail.</source>
        <translation>Regist monitor fail.</translation>
    </message>
    <message>
        <source>The camera already exists!</source>
        <translation>The camera already exists!</translation>
    </message>
    <message>
        <source>The input camera ID does not exist.</source>
        <translation>The input camera ID does not exist.</translation>
    </message>
    <message>
        <source>detection alarm</source>
        <translation>detection alarm</translation>
    </message>
    <message>
        <source>Registering...</source>
        <translation>Registering...</translation>
    </message>
    <message>
        <source>Data Rate: %1 Kbps  </source>
        <translation>Data Rate: %1 Kbps  </translation>
    </message>
    <message>
        <source>The camera %1 is offline, please check network!</source>
        <translation>The camera %1 is offline, please check network!</translation>
    </message>
    <message>
        <source>The requesting camera %1 video failure!</source>
        <translation>The requesting camera %1 video failure!</translation>
    </message>
    <message>
        <source>Receiving Data...</source>
        <translation>Receiving Data...</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connecting...</translation>
    </message>
    <message>
        <source>Watch the password is incorrect,Please check the camera sticker &quot;Access Code&quot;!</source>
        <translation>Watch the password is incorrect,Please check the camera sticker &quot;Access Code&quot;!</translation>
    </message>
    <message>
        <source>The requesting camera video failure!</source>
        <translation>The requesting camera video failure!</translation>
    </message>
    <message>
        <source>Equipment %1 video connection interruption, please call again!</source>
        <translation>Equipment %1 video connection interruption, please call again!</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>offline</translation>
    </message>
    <message>
        <source>online</source>
        <translation>online</translation>
    </message>
    <message>
        <source>Confirm to delete the selected camera %1?</source>
        <translation>Confirm to delete the selected camera %1?</translation>
    </message>
    <message>
        <source>Failed to add camera!</source>
        <translation>Failed to add camera!</translation>
    </message>
    <message>
        <source>Management password change success!</source>
        <translation>Management password change success!</translation>
    </message>
    <message>
        <source>Change the management password failed!</source>
        <translation>Change the management password failed!</translation>
    </message>
    <message>
        <source>Watch password change success!</source>
        <translation>Watch password change success!</translation>
    </message>
    <message>
        <source>Change the watch password failed!</source>
        <translation>Change the watch password failed!</translation>
    </message>
    <message>
        <source>Change camera alias failed!</source>
        <translation>Change camera alias failed!</translation>
    </message>
    <message>
        <source>No account server is configured.</source>
        <translation>No account server is configured.</translation>
    </message>
    <message>
        <source>User name is empty!</source>
        <translation>User name is empty!</translation>
    </message>
    <message>
        <source>The password could not be saved: no key store is available.</source>
        <translation>The password could not be saved: no key store is available.</translation>
    </message>
    <message>
        <source>Logging......</source>
        <translation>Logging......</translation>
    </message>
    <message>
        <source>User name or password error, please input correct user name and password!</source>
        <translation>User name or password error, please input correct user name and password!</translation>
    </message>
    <message>
        <source>User name already exists.</source>
        <translation>User name already exists.</translation>
    </message>
    <message>
        <source>Registration success. Remember user name and password.</source>
        <translation>Registration success. Remember user name and password.</translation>
    </message>
    <message>
        <source>The user name doesn&apos;t exist or incorrect email address.</source>
        <translation>The user name doesn&apos;t exist or incorrect email address.</translation>
    </message>
    <message>
        <source>Get username %1 password success, password has sended to Email %2.</source>
        <translation>Get username %1 password success, password has sended to Email %2.</translation>
    </message>
    <message>
        <source>Change password failed.</source>
        <translation>Change password failed.</translation>
    </message>
    <message>
        <source>Change password success.</source>
        <translation>Change password success.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all the login information?</source>
        <translation>Are you sure you want to delete all the login information?</translation>
    </message>
    <message>
        <source>Clear success!</source>
        <translation>Clear success!</translation>
    </message>
    <message>
        <source>The data type &quot;%1&quot; is not supported</source>
        <translation>The data type &quot;%1&quot; is not supported</translation>
    </message>
    <message>
        <source>No enough space, Record fail!</source>
        <translation>No enough space, Record fail!</translation>
    </message>
    <message>
        <source>You cannot save the record file without setting a  valid path.</source>
        <translation>You cannot save the record file without setting a  valid path.</translation>
    </message>
    <message>
        <source>Recording stopped: the file %1 cannot be written.</source>
        <translation>Recording stopped: the file %1 cannot be written.</translation>
    </message>
    <message>
        <source>Only support a single monitor!</source>
        <translation>Only support a single monitor!</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>The requesting camera audio failed!</source>
        <translation>The requesting camera audio failed!</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Logout</translation>
    </message>
    <message>
        <source>H264/MPEG4 player</source>
        <translation>H264/MPEG4 player</translation>
    </message>
    <message>
        <source>View all the camera in this group</source>
        <translation>View all the camera in this group</translation>
    </message>
    <message>
        <source>Close H264/MPEG4</source>
        <translation>Close H264/MPEG4</translation>
    </message>
    <message>
        <source>Close all the video in this group</source>
        <translation>Close all the video in this group</translation>
    </message>
    <message>
        <source>Change the camera alias</source>
        <translation>Change the camera alias</translation>
    </message>
    <message>
        <source>SD Card Configuration</source>
        <translation>SD Card Configuration</translation>
    </message>
    <message>
        <source>SD Card Download</source>
        <translation>SD Card Download</translation>
    </message>
    <message>
        <source>Alarm Settings</source>
        <translation>Alarm Settings</translation>
    </message>
    <message>
        <source>Camera Restart</source>
        <translation>Camera Restart</translation>
    </message>
    <message>
        <source>Restore the default setting</source>
        <translation>Restore the default setting</translation>
    </message>
    <message>
        <source>Change camera password</source>
        <translation>Change camera password</translation>
    </message>
    <message>
        <source>Add camera</source>
        <translation>Add camera</translation>
    </message>
    <message>
        <source>Remove camera</source>
        <translation>Remove camera</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Direction left</source>
        <translation>Direction left</translation>
    </message>
    <message>
        <source>Direction right</source>
        <translation>Direction right</translation>
    </message>
    <message>
        <source>Direction top</source>
        <translation>Direction top</translation>
    </message>
    <message>
        <source>Direction bottom</source>
        <translation>Direction bottom</translation>
    </message>
    <message>
        <source>Begin record</source>
        <translation>Begin record</translation>
    </message>
    <message>
        <source>Stop record</source>
        <translation>Stop record</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>More...</translation>
    </message>
    <message>
        <source>Enter/Exit full screen</source>
        <translation>Enter/Exit full screen</translation>
    </message>
    <message>
        <source>%1 parameter configuration and camera password will be reset, Are you sure to restore the factory settings?</source>
        <translation>%1 parameter configuration and camera password will be reset, Are you sure to restore the factory settings?</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot the camera %1?</source>
        <translation>Are you sure you want to reboot the camera %1?</translation>
    </message>
    <message>
        <source>Camera not supported!</source>
        <translation>Camera not supported!</translation>
    </message>
    <message>
        <source>WiFi configuration success, please unplug the network cable.</source>
        <translation>WiFi configuration success, please unplug the network cable.</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>The file %1 does not exist.</translation>
    </message>
    <message>
        <source>1 (Start position)</source>
        <translation>1 (Start position)</translation>
    </message>
    <message>
        <source>2 (I/O Alarm position)</source>
        <translation>2 (I/O Alarm position)</translation>
    </message>
    <message>
        <source>Confirm exit?</source>
        <translation>Confirm exit?</translation>
    </message>
    <message>
        <source>Sign in first to change the password.</source>
        <translation>Sign in first to change the password.</translation>
    </message>
    <message>
        <source>Waiting for the alarm settings of camera %1...</source>
        <translation>Waiting for the alarm settings of camera %1...</translation>
    </message>
    <message>
        <source>Waiting for the SD card settings of camera %1...</source>
        <translation>Waiting for the SD card settings of camera %1...</translation>
    </message>
    <message>
        <source>Select a playing video first.</source>
        <translation>Select a playing video first.</translation>
    </message>
    <message>
        <source>Sign in first to manage your cameras.</source>
        <translation>Sign in first to manage your cameras.</translation>
    </message>
    <message>
        <source>%1 videos are playing; this layout shows %2. Close some first.</source>
        <translation>%1 videos are playing; this layout shows %2. Close some first.</translation>
    </message>
    <message>
        <source>The request to the camera %1 could not be sent.</source>
        <translation>The request to the camera %1 could not be sent.</translation>
    </message>
    <message>
        <source>The camera %1 refused the access code.</source>
        <translation>The camera %1 refused the access code.</translation>
    </message>
    <message>
        <source>The camera %1 refused the video.</source>
        <translation>The camera %1 refused the video.</translation>
    </message>
    <message>
        <source>The camera %1 did not answer.</source>
        <translation>The camera %1 did not answer.</translation>
    </message>
    <message>
        <source>The user name is too long: at most %1 characters.</source>
        <translation>The user name is too long: at most %1 characters.</translation>
    </message>
</context>
<context>
    <name>preferences</name>
    <message>
        <source>Preferences</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>User Interface</source>
        <translation>User Interface</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Language:</translation>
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
        <translation>System upgrade</translation>
    </message>
    <message>
        <source>Upgrade online</source>
        <translation>Upgrade online</translation>
    </message>
    <message>
        <source>Automatic upgrade</source>
        <translation>Automatic upgrade</translation>
    </message>
    <message>
        <source>When close main window</source>
        <translation>When close main window</translation>
    </message>
    <message>
        <source>Need inquiry</source>
        <translation>Need inquiry</translation>
    </message>
    <message>
        <source>Software minimized to the status bar</source>
        <translation>Software minimized to the status bar</translation>
    </message>
    <message>
        <source>Exit software</source>
        <translation>Exit software</translation>
    </message>
    <message>
        <source>Automatically play the last broadcast camera</source>
        <translation>Automatically play the last broadcast camera</translation>
    </message>
    <message>
        <source>Notify</source>
        <translation>Notify</translation>
    </message>
    <message>
        <source>Show icon</source>
        <translation>Show icon</translation>
    </message>
    <message>
        <source>Hide icon</source>
        <translation>Hide icon</translation>
    </message>
    <message>
        <source>Alarm view setting</source>
        <translation>Alarm view setting</translation>
    </message>
    <message>
        <source>Alarm view time:</source>
        <translation>Alarm view time:</translation>
    </message>
    <message>
        <source>(sec)</source>
        <translation>(sec)</translation>
    </message>
    <message>
        <source>Recording Folder</source>
        <translation>Recording Folder</translation>
    </message>
    <message>
        <source>Partition size:</source>
        <translation>Partition size:</translation>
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
        <translation>Record audio and video</translation>
    </message>
    <message>
        <source>Record video only</source>
        <translation>Record video only</translation>
    </message>
    <message>
        <source>Record files will be saved in this folder:</source>
        <translation>Record files will be saved in this folder:</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Choose...</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>Loop recording</source>
        <translation>Loop recording</translation>
    </message>
    <message>
        <source>Reserve size:</source>
        <translation>Reserve size:</translation>
    </message>
    <message>
        <source>(GB)</source>
        <translation>(GB)</translation>
    </message>
    <message>
        <source>(MIN: 10GB)</source>
        <translation>(MIN: 10GB)</translation>
    </message>
    <message>
        <source>Clear Record File</source>
        <translation>Clear Record File</translation>
    </message>
    <message>
        <source>Clear Pictrue File</source>
        <translation>Clear Pictrue File</translation>
    </message>
    <message>
        <source>Clear Login Records</source>
        <translation>Clear Login Records</translation>
    </message>
    <message>
        <source>Snapshot Folder</source>
        <translation>Snapshot Folder</translation>
    </message>
    <message>
        <source>Captured files will be saved in this folder:</source>
        <translation>Captured files will be saved in this folder:</translation>
    </message>
    <message>
        <source>Local Alarm Plan</source>
        <translation>Local Alarm Plan</translation>
    </message>
    <message>
        <source>Local alarm record</source>
        <translation>Local alarm record</translation>
    </message>
    <message>
        <source>Sec  (Alarm record time)</source>
        <translation>Sec  (Alarm record time)</translation>
    </message>
    <message>
        <source>Local alarm capture</source>
        <translation>Local alarm capture</translation>
    </message>
    <message>
        <source>Sec  (Alarm capture time)</source>
        <translation>Sec  (Alarm capture time)</translation>
    </message>
    <message>
        <source>Local alarm music</source>
        <translation>Local alarm music</translation>
    </message>
    <message>
        <source>Alarm music file</source>
        <translation>Alarm music file</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>List</source>
        <translation>List</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>User:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Camera:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>MM-dd-yyyy</source>
        <translation>MM-dd-yyyy</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>User</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Directory %1 does not exist!</source>
        <translation>Directory %1 does not exist!</translation>
    </message>
    <message>
        <source>Clear success!</source>
        <translation>Clear success!</translation>
    </message>
    <message>
        <source>Capture File Folder</source>
        <translation>Capture File Folder</translation>
    </message>
    <message>
        <source>Confirm to delete these avi files?</source>
        <translation>Confirm to delete these avi files?</translation>
    </message>
    <message>
        <source>Confirm to delete these capture files?</source>
        <translation>Confirm to delete these capture files?</translation>
    </message>
    <message>
        <source>Alarm Music File</source>
        <translation>Alarm Music File</translation>
    </message>
    <message>
        <source>File %1 does not exist!</source>
        <translation>File %1 does not exist!</translation>
    </message>
</context>
</TS>
