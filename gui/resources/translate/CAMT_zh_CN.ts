<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AccountServer</name>
    <message>
        <source>Its address is read from the setting %1 in the file %2.</source>
        <translation>其地址从文件 %2 中的设置 %1 读取。</translation>
    </message>
</context>
<context>
    <name>AddDevice</name>
    <message>
        <source>Add Camera</source>
        <translation>添加摄像机</translation>
    </message>
    <message>
        <source>Camera Alias:</source>
        <translation>摄像机别名:</translation>
    </message>
    <message>
        <source>Camera ID:</source>
        <translation>摄像机ID:</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>Camera Access Password:</source>
        <translation>摄像机访问密码:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Camera ID can not be empty!</source>
        <translation>摄像机ID不能为空！</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>文本中包含无法发送的字符。</translation>
    </message>
</context>
<context>
    <name>AlarmConfig</name>
    <message>
        <source>Alarm Settings (%1)</source>
        <translation>报警设置 (%1)</translation>
    </message>
    <message>
        <source>Receiver E-mail:</source>
        <translation>收件人邮箱:</translation>
    </message>
    <message>
        <source>Sender E-mail:</source>
        <translation>发件人邮箱:</translation>
    </message>
    <message>
        <source>SMTP Server:</source>
        <translation>SMTP服务器:</translation>
    </message>
    <message>
        <source>SMTP Port:</source>
        <translation>SMTP端口:</translation>
    </message>
    <message>
        <source>SMTP User:</source>
        <translation>SMTP用户名:</translation>
    </message>
    <message>
        <source>SMTP Password:</source>
        <translation>SMTP密码:</translation>
    </message>
    <message>
        <source>Alarm Pictures:</source>
        <translation>报警图片数:</translation>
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
        <translation>数据加密:</translation>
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
        <translation>测试</translation>
    </message>
    <message>
        <source>Motion detection</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <source>IO alarm output</source>
        <translation>IO报警输出</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>文本中包含无法发送的字符。</translation>
    </message>
</context>
<context>
    <name>ChangeDevAlias</name>
    <message>
        <source>Change Camera Alias</source>
        <translation>修改摄像机别名</translation>
    </message>
    <message>
        <source>Camera ID:</source>
        <translation>摄像机ID:</translation>
    </message>
    <message>
        <source>Camera Alias:</source>
        <translation>摄像机别名:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The text is too long.</source>
        <translation>文本太长。</translation>
    </message>
    <message>
        <source>An alias takes at most %1 bytes: a letter or digit takes one, other characters two or three.</source>
        <translation>别名最多 %1 字节：字母或数字占一个字节，其他字符占两到三个。</translation>
    </message>
</context>
<context>
    <name>ChangeMPwd</name>
    <message>
        <source>Change Management Password</source>
        <translation>修改管理密码</translation>
    </message>
    <message>
        <source>Camera ID:</source>
        <translation>摄像机ID:</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>新密码:</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation>确认密码:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Password can not be empty!</source>
        <translation>密码不能为空！</translation>
    </message>
    <message>
        <source>Enter the password twice inconsistent!</source>
        <translation>两次输入的密码不一致！</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>文本中包含无法发送的字符。</translation>
    </message>
</context>
<context>
    <name>ChangeWPwd</name>
    <message>
        <source>Change Access Password</source>
        <translation>修改访问密码</translation>
    </message>
    <message>
        <source>Camera ID:</source>
        <translation>摄像机ID:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>新密码:</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>Confirm:</source>
        <translation>确认密码:</translation>
    </message>
    <message>
        <source>Access Permission:</source>
        <translation>访问权限:</translation>
    </message>
    <message>
        <source>Allow watch</source>
        <translation>允许观看</translation>
    </message>
    <message>
        <source>Allow watch and record</source>
        <translation>允许观看和录像</translation>
    </message>
    <message>
        <source>Allow watch, record and operator</source>
        <translation>允许观看、录像和操作</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Password can not be empty!</source>
        <translation>密码不能为空！</translation>
    </message>
    <message>
        <source>Enter the password twice inconsistent!</source>
        <translation>两次输入的密码不一致！</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>文本中包含无法发送的字符。</translation>
    </message>
</context>
<context>
    <name>ConfigureNetwork</name>
    <message>
        <source>Ethernet</source>
        <translation>有线网络</translation>
    </message>
    <message>
        <source>IP Address Information</source>
        <translation>IP地址信息</translation>
    </message>
    <message>
        <source>Configure IPv4:</source>
        <translation>配置IPv4:</translation>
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
        <translation>IP地址:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>子网掩码:</translation>
    </message>
    <message>
        <source>Gateway Address:</source>
        <translation>网关地址:</translation>
    </message>
    <message>
        <source>Preferred DNS Servers:</source>
        <translation>首选DNS服务器:</translation>
    </message>
    <message>
        <source>Mac Address:</source>
        <translation>MAC地址:</translation>
    </message>
    <message>
        <source>LAN port:</source>
        <translation>局域网端口:</translation>
    </message>
    <message>
        <source>(5000~10000)</source>
        <translation>(5000~10000)</translation>
    </message>
    <message>
        <source>Camera Status</source>
        <translation>摄像机状态</translation>
    </message>
    <message>
        <source>WI-FI</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Network name (SSID):</source>
        <translation>网络名称(SSID):</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>扫描</translation>
    </message>
    <message>
        <source>Wireless security type:</source>
        <translation>无线安全类型:</translation>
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
        <translation>无</translation>
    </message>
    <message>
        <source>Data encryption(D):</source>
        <translation>数据加密(D):</translation>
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
        <translation>密码:</translation>
    </message>
    <message>
        <source>show password</source>
        <translation>显示密码</translation>
    </message>
    <message>
        <source>Alternate DNS Servers:</source>
        <translation>备用DNS服务器:</translation>
    </message>
    <message>
        <source>Configuration successful,the camera will auto reboot.</source>
        <translation>配置成功，摄像机将自动重启。</translation>
    </message>
    <message>
        <source>Configure Network %1</source>
        <translation>网络配置 %1</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Account or password error.</source>
        <translation>帐号或密码错误。</translation>
    </message>
    <message>
        <source>Login success.</source>
        <translation>登录成功。</translation>
    </message>
    <message>
        <source>Login failed (Check the Camera network configuration).</source>
        <translation>登录失败（请检查摄像机的网络配置）。</translation>
    </message>
    <message>
        <source>Invalid IP address!</source>
        <translation>无效的IP地址！</translation>
    </message>
    <message>
        <source>Invalid subnet mask!</source>
        <translation>无效的子网掩码！</translation>
    </message>
    <message>
        <source>Invalid gateway address!</source>
        <translation>无效的网关地址！</translation>
    </message>
    <message>
        <source>Invalid DNS server!</source>
        <translation>无效的DNS服务器！</translation>
    </message>
    <message>
        <source>Unknown camera MAC address!</source>
        <translation>未知的摄像机MAC地址！</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>文本中包含无法发送的字符。</translation>
    </message>
    <message>
        <source>SSID can not be empty!</source>
        <translation>SSID不能为空！</translation>
    </message>
    <message>
        <source>Password can not be empty!</source>
        <translation>密码不能为空！</translation>
    </message>
    <message>
        <source>Invalid Preferred DNS server!</source>
        <translation>无效的首选DNS服务器！</translation>
    </message>
    <message>
        <source>Waiting for the WiFi scan of camera %1...</source>
        <translation>正在等待摄像机 %1 的Wi-Fi扫描结果...</translation>
    </message>
</context>
<context>
    <name>DeviceManage</name>
    <message>
        <source>Camera Management</source>
        <translation>摄像机管理</translation>
    </message>
    <message>
        <source>Camera List</source>
        <translation>摄像机列表</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>添加摄像机</translation>
    </message>
    <message>
        <source>Change Management Password</source>
        <translation>修改管理密码</translation>
    </message>
    <message>
        <source>Change Access Password</source>
        <translation>修改访问密码</translation>
    </message>
    <message>
        <source>Change Camera Alias</source>
        <translation>修改摄像机别名</translation>
    </message>
    <message>
        <source>Reboot Camera</source>
        <translation>重启摄像机</translation>
    </message>
    <message>
        <source>The Camera %1 already exist!</source>
        <translation>摄像机 %1 已存在！</translation>
    </message>
    <message>
        <source>The text is too long.</source>
        <translation>文本太长。</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>文本中包含无法发送的字符。</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot the camera %1?</source>
        <translation>确定要重启摄像机 %1 吗？</translation>
    </message>
    <message>
        <source>An alias takes at most %1 bytes: a letter or digit takes one, other characters two or three.</source>
        <translation>别名最多 %1 字节：字母或数字占一个字节，其他字符占两到三个。</translation>
    </message>
    <message>
        <source>The camera ID, the two passwords and the alias take at most %1 bytes together.</source>
        <translation>摄像机ID、两个密码和别名合计最多 %1 字节。</translation>
    </message>
</context>
<context>
    <name>MotionDetection</name>
    <message>
        <source>Alarm sensitivity</source>
        <translation>报警灵敏度</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Alarm sensitivity&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;报警灵敏度&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>0(Close)</source>
        <translation>0(关闭)</translation>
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
        <translation>新建侦测区域</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;New detection area&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;新建侦测区域&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Clear all area</source>
        <translation>清除所有区域</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Clear all area&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;清除所有区域&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Camera not supported!</source>
        <translation>摄像机不支持此功能！</translation>
    </message>
</context>
<context>
    <name>MyIPLineEdit</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>PreAddDev</name>
    <message>
        <source>Add Camera</source>
        <translation>添加摄像机</translation>
    </message>
    <message>
        <source>Camera ID:</source>
        <translation>摄像机ID:</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>Camera alias:</source>
        <translation>摄像机别名:</translation>
    </message>
    <message>
        <source>Management Password:</source>
        <translation>管理密码:</translation>
    </message>
    <message>
        <source>Set Access Password:</source>
        <translation>设置访问密码:</translation>
    </message>
    <message>
        <source>Set Access Password(verify):</source>
        <translation>设置访问密码(确认):</translation>
    </message>
    <message>
        <source>Access Permission:</source>
        <translation>访问权限:</translation>
    </message>
    <message>
        <source>Allow watch</source>
        <translation>允许观看</translation>
    </message>
    <message>
        <source>Allow watch and record</source>
        <translation>允许观看和录像</translation>
    </message>
    <message>
        <source>Allow watch, record and operator</source>
        <translation>允许观看、录像和操作</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Camera ID can not be empty!</source>
        <translation>摄像机ID不能为空！</translation>
    </message>
    <message>
        <source>Management password can not be empty!</source>
        <translation>管理密码不能为空！</translation>
    </message>
    <message>
        <source>Access password can not be empty!</source>
        <translation>访问密码不能为空！</translation>
    </message>
    <message>
        <source>Enter the password twice inconsistent!</source>
        <translation>两次输入的密码不一致！</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>文本中包含无法发送的字符。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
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
        <translation>注册帐号</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>用户名:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码:</translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation>确认密码:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>邮箱:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please input your name.</source>
        <translation>请输入用户名。</translation>
    </message>
    <message>
        <source>Please input password.</source>
        <translation>请输入密码。</translation>
    </message>
    <message>
        <source>Enter the password for the two inconsistent.</source>
        <translation>两次输入的密码不一致。</translation>
    </message>
    <message>
        <source>Please input Email.</source>
        <translation>请输入邮箱。</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>文本中包含无法发送的字符。</translation>
    </message>
    <message>
        <source>The text is too long.</source>
        <translation>文本太长。</translation>
    </message>
    <message>
        <source>No account server is configured.</source>
        <translation>未配置帐号服务器。</translation>
    </message>
    <message>
        <source>Each field takes at most %1 characters.</source>
        <translation>每个字段最多 %1 个字符。</translation>
    </message>
</context>
<context>
    <name>RetrievePwd</name>
    <message>
        <source>Recover Password</source>
        <translation>找回密码</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>用户名:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>邮箱:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please input user name.</source>
        <translation>请输入用户名。</translation>
    </message>
    <message>
        <source>Please input Email.</source>
        <translation>请输入邮箱。</translation>
    </message>
    <message>
        <source>No account server is configured.</source>
        <translation>未配置帐号服务器。</translation>
    </message>
</context>
<context>
    <name>SDCardConfigure</name>
    <message>
        <source>SD Card Configuration</source>
        <translation>SD卡配置</translation>
    </message>
    <message>
        <source>Micro SD using the infomation:</source>
        <translation>Micro SD卡使用信息:</translation>
    </message>
    <message>
        <source>The total capacity(MB):</source>
        <translation>总容量(MB):</translation>
    </message>
    <message>
        <source>0 MB</source>
        <translation>0 MB</translation>
    </message>
    <message>
        <source>The used capacity(MB):</source>
        <translation>已用容量(MB):</translation>
    </message>
    <message>
        <source>Remaining capacity(MB):</source>
        <translation>剩余容量(MB):</translation>
    </message>
    <message>
        <source>Recording Configuration</source>
        <translation>录像配置</translation>
    </message>
    <message>
        <source>Video motion detection alarm recording</source>
        <translation>移动侦测报警录像</translation>
    </message>
    <message>
        <source>External input alarm recording</source>
        <translation>外部输入报警录像</translation>
    </message>
    <message>
        <source>Start automatic recording</source>
        <translation>开启自动录像</translation>
    </message>
    <message>
        <source>Recording coverage automatically cycle</source>
        <translation>录像自动循环覆盖</translation>
    </message>
    <message>
        <source>Voice recording</source>
        <translation>录制声音</translation>
    </message>
    <message>
        <source>Video Settings:</source>
        <translation>视频设置:</translation>
    </message>
    <message>
        <source>Sub stream</source>
        <translation>子码流</translation>
    </message>
    <message>
        <source>Main stream</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>Video partition size(MB)</source>
        <translation>录像分段大小(MB)</translation>
    </message>
    <message>
        <source>Data backup</source>
        <translation>数据备份</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>协议</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>服务器</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>User</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>* Micro SD can not support hot swapping!</source>
        <translation>* Micro SD卡不支持热插拔！</translation>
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
        <translation>应用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>%1 SD Card Configuration</source>
        <translation>%1 SD卡配置</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>文本中包含无法发送的字符。</translation>
    </message>
    <message>
        <source>Confirm to format Micro SD card ?</source>
        <translation>确定要格式化Micro SD卡吗？</translation>
    </message>
</context>
<context>
    <name>SDDownloadDialog</name>
    <message>
        <source>Set Download Directory:</source>
        <translation>设置下载目录:</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>选择...</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>打开...</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Size (MB)</source>
        <translation>大小(MB)</translation>
    </message>
    <message>
        <source>Download Progress</source>
        <translation>下载进度</translation>
    </message>
    <message>
        <source>select all</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Prev</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>SD Card Download (%1)</source>
        <translation>SD卡下载 (%1)</translation>
    </message>
    <message>
        <source>Download success</source>
        <translation>下载成功</translation>
    </message>
    <message>
        <source>Downloadable</source>
        <translation>可下载</translation>
    </message>
    <message>
        <source>Cancel Download</source>
        <translation>取消下载</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Remove file</source>
        <translation>删除文件</translation>
    </message>
    <message>
        <source>Confirm to delete these files ?</source>
        <translation>确定要删除这些文件吗？</translation>
    </message>
    <message>
        <source>SD Card Download Directory</source>
        <translation>SD卡下载目录</translation>
    </message>
    <message>
        <source>Directory %1 is not exist.</source>
        <translation>目录 %1 不存在。</translation>
    </message>
    <message>
        <source>Wait for download</source>
        <translation>等待下载</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>下载失败</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>正在下载</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>已下载</translation>
    </message>
    <message>
        <source>You have a file is being downloaded , if you close the window , the file will stop downloading , confirm that you want to quit ?</source>
        <translation>有文件正在下载，如果关闭窗口，该文件将停止下载，确定要退出吗？</translation>
    </message>
    <message>
        <source>Waiting for the SD card files of camera %1...</source>
        <translation>正在等待摄像机 %1 的SD卡文件列表...</translation>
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
        <translation>修改登录密码</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>旧密码:</translation>
    </message>
    <message>
        <source>New Login Password:</source>
        <translation>新登录密码:</translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation>确认密码:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Old password is error, update password failed.</source>
        <translation>旧密码错误，修改密码失败。</translation>
    </message>
    <message>
        <source>Please input password.</source>
        <translation>请输入密码。</translation>
    </message>
    <message>
        <source>Enter the password for the two inconsistent.</source>
        <translation>两次输入的密码不一致。</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>文本中包含无法发送的字符。</translation>
    </message>
</context>
<context>
    <name>VYAlarmLogDialog</name>
    <message>
        <source>Alarm Log</source>
        <translation>报警日志</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>开始时间:</translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <translation>yyyy-MM-dd</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>结束时间:</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清空</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>DeviceID</source>
        <translation>设备ID</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Confirm to empty all of the alarm info ?</source>
        <translation>确定要清空所有报警信息吗？</translation>
    </message>
</context>
<context>
    <name>VYAnswerWait</name>
    <message>
        <source>The camera %1 did not answer.</source>
        <translation>摄像机 %1 没有应答。</translation>
    </message>
</context>
<context>
    <name>VYPlayWidget</name>
    <message>
        <source>Snapshot</source>
        <translation>抓拍</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>监听</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>对讲</translation>
    </message>
    <message>
        <source>You cannot save the snapshot file without setting a  valid path.</source>
        <translation>未设置有效路径，无法保存抓拍文件。</translation>
    </message>
    <message>
        <source>Capture file is saved as %1.</source>
        <translation>抓拍文件已保存为 %1。</translation>
    </message>
    <message>
        <source>Capture file %1 could not be saved.</source>
        <translation>无法保存抓拍文件 %1。</translation>
    </message>
</context>
<context>
    <name>VideoParameter</name>
    <message>
        <source>Camera Properties</source>
        <translation>摄像机属性</translation>
    </message>
    <message>
        <source>Color Space:</source>
        <translation>色彩空间:</translation>
    </message>
    <message>
        <source>Sharpness:</source>
        <translation>锐度:</translation>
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
        <translation>对比度:</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>饱和度:</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>色调:</translation>
    </message>
    <message>
        <source>Video Quality:</source>
        <translation>视频质量:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>分辨率:</translation>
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
        <translation>频率:</translation>
    </message>
    <message>
        <source>AUTO(70)</source>
        <translation>自动(70)</translation>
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
        <translation>帧率:</translation>
    </message>
    <message>
        <source>Data Rate(KB):</source>
        <translation>码率(KB):</translation>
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
        <translation>降低码率</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Raise data rate</source>
        <translation>提高码率</translation>
    </message>
    <message>
        <source>Alarm Management:</source>
        <translation>报警管理:</translation>
    </message>
    <message>
        <source>Alarm sensitivity:</source>
        <translation>报警灵敏度:</translation>
    </message>
    <message>
        <source>0(Close)</source>
        <translation>0(关闭)</translation>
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
        <translation>声音报警灵敏度:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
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
        <translation>人体感应侦测</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>恢复默认值</translation>
    </message>
    <message>
        <source>Waiting for the video parameters of camera %1...</source>
        <translation>正在等待摄像机 %1 的视频参数...</translation>
    </message>
</context>
<context>
    <name>VideoSearch</name>
    <message>
        <source>Video Search</source>
        <translation>录像查询</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>The specified time</source>
        <translation>指定时间</translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation>开始日期:</translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <translation>yyyy-MM-dd</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>开始时间:</translation>
    </message>
    <message>
        <source>hh:mm</source>
        <translation>hh:mm</translation>
    </message>
    <message>
        <source>End Date:</source>
        <translation>结束日期:</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>结束时间:</translation>
    </message>
    <message>
        <source>Camera ID:</source>
        <translation>摄像机ID:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Total space:</source>
        <translation>总空间:</translation>
    </message>
    <message>
        <source>0 MB</source>
        <translation>0 MB</translation>
    </message>
    <message>
        <source>Clear Record Files</source>
        <translation>清除录像文件</translation>
    </message>
    <message>
        <source>Camera ID</source>
        <translation>摄像机ID</translation>
    </message>
    <message>
        <source>Begin Time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>Size (MB)</source>
        <translation>大小(MB)</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Record Time</source>
        <translation>录像时间</translation>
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
        <translation>确定要清空所有录像文件吗？</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>打开目录</translation>
    </message>
    <message>
        <source>Remove file</source>
        <translation>删除文件</translation>
    </message>
    <message numerus="yes">
        <source>Confirm to delete these %n files?</source>
        <translation>
            <numerusform>确定要删除这 %n 个文件吗？</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Widget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Full screen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;全屏&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Camera management&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;摄像机管理&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Camera management</source>
        <translation>摄像机管理</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Setting&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;设置&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Change password&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;修改密码&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>修改密码</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Video Search&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;录像查询&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Video Search</source>
        <translation>录像查询</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Help&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;帮助&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A split screen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;单画面&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>A split screen</source>
        <translation>单画面</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Four screen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;四画面&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Four screen</source>
        <translation>四画面</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Nine Screen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;九画面&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Nine Screen</source>
        <translation>九画面</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sixteen screen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;十六画面&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Sixteen screen</source>
        <translation>十六画面</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Six screen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;六画面&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Six screen</source>
        <translation>六画面</translation>
    </message>
    <message>
        <source>LAN</source>
        <translation>局域网</translation>
    </message>
    <message>
        <source>LAN cameras</source>
        <translation>局域网摄像机</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Close video&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;关闭视频&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close video</source>
        <translation>关闭视频</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Refresh&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;刷新&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Configuring Network&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;网络配置&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Configuring Network</source>
        <translation>网络配置</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>WAN</source>
        <translation>广域网</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>用户名:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;d&quot;&gt;&lt;span style=&quot; color:#0000ff;&quot;&gt;Create Account&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;d&quot;&gt;&lt;span style=&quot; color:#0000ff;&quot;&gt;注册帐号&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;d&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;Recover password ?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;d&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;忘记密码？&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Auto login</source>
        <translation>自动登录</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>保存密码</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Login&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;登录&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Account cameras</source>
        <translation>帐号摄像机</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Add Camera&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;添加摄像机&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>添加摄像机</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Camera Management&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;摄像机管理&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Camera Management</source>
        <translation>摄像机管理</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;光学变焦放大&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Optics Zoom in</source>
        <translation>光学变焦放大</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Narrow (digital zoom)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;缩小（数字变焦）&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Narrow (digital zoom)</source>
        <translation>缩小（数字变焦）</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Amplification (aperture)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;光圈增大&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Amplification (aperture)</source>
        <translation>光圈增大</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;巡航（开/关）&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Cruise(ON/OFF)</source>
        <translation>巡航（开/关）</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;光学变焦缩小&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Optics Zoom out</source>
        <translation>光学变焦缩小</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Zoom (digital zoom)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;放大（数字变焦）&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Zoom (digital zoom)</source>
        <translation>放大（数字变焦）</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Reduce (aperture)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;光圈减小&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Reduce (aperture)</source>
        <translation>光圈减小</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Capture&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;抓拍&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>抓拍</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Record&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;录像&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Listen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;监听&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>监听</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Talk&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;对讲&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>对讲</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Motion detection area&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;移动侦测区域&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Motion detection area</source>
        <translation>移动侦测区域</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Level cruising(ON/OFF)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;水平巡航（开/关）&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Level cruising(ON/OFF)</source>
        <translation>水平巡航（开/关）</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;转到预置位&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Go to preset position</source>
        <translation>转到预置位</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set preset position&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;设置预置位&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Set preset position</source>
        <translation>设置预置位</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set the PTZ rate&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;设置云台速度&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Set the PTZ rate</source>
        <translation>设置云台速度</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vertical Flip&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;垂直翻转&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Vertical Flip</source>
        <translation>垂直翻转</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Mirror&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;镜像&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>镜像</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set WIFI connection&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;设置Wi-Fi连接&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Set WIFI connection</source>
        <translation>设置Wi-Fi连接</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Alarm log&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;报警日志&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Alarm log</source>
        <translation>报警日志</translation>
    </message>
    <message>
        <source>Show Toolbar</source>
        <translation>显示工具栏</translation>
    </message>
    <message>
        <source>Hide Toolbar</source>
        <translation>隐藏工具栏</translation>
    </message>
    <message>
        <source>Regist monitor fail.</source>
        <translation>注册监控服务失败。</translation>
    </message>
    <message>
        <source>The camera already exists!</source>
        <translation>该摄像机已存在！</translation>
    </message>
    <message>
        <source>The input camera ID does not exist.</source>
        <translation>输入的摄像机ID不存在。</translation>
    </message>
    <message>
        <source>detection alarm</source>
        <translation>侦测报警</translation>
    </message>
    <message>
        <source>Registering...</source>
        <translation>正在注册...</translation>
    </message>
    <message>
        <source>Data Rate: %1 Kbps  </source>
        <translation>码率: %1 Kbps  </translation>
    </message>
    <message>
        <source>The camera %1 is offline, please check network!</source>
        <translation>摄像机 %1 不在线，请检查网络！</translation>
    </message>
    <message>
        <source>The requesting camera %1 video failure!</source>
        <translation>请求摄像机 %1 视频失败！</translation>
    </message>
    <message>
        <source>Receiving Data...</source>
        <translation>正在接收数据...</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>正在连接...</translation>
    </message>
    <message>
        <source>Watch the password is incorrect,Please check the camera sticker &quot;Access Code&quot;!</source>
        <translation>观看密码错误，请查看摄像机标签上的“Access Code”（访问密码）！</translation>
    </message>
    <message>
        <source>The requesting camera video failure!</source>
        <translation>请求摄像机视频失败！</translation>
    </message>
    <message>
        <source>Equipment %1 video connection interruption, please call again!</source>
        <translation>设备 %1 视频连接中断，请重新连接！</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>online</source>
        <translation>在线</translation>
    </message>
    <message>
        <source>Confirm to delete the selected camera %1?</source>
        <translation>确定要删除所选摄像机 %1 吗？</translation>
    </message>
    <message>
        <source>Failed to add camera!</source>
        <translation>添加摄像机失败！</translation>
    </message>
    <message>
        <source>Management password change success!</source>
        <translation>管理密码修改成功！</translation>
    </message>
    <message>
        <source>Change the management password failed!</source>
        <translation>管理密码修改失败！</translation>
    </message>
    <message>
        <source>Watch password change success!</source>
        <translation>观看密码修改成功！</translation>
    </message>
    <message>
        <source>Change the watch password failed!</source>
        <translation>观看密码修改失败！</translation>
    </message>
    <message>
        <source>Change camera alias failed!</source>
        <translation>修改摄像机别名失败！</translation>
    </message>
    <message>
        <source>No account server is configured.</source>
        <translation>未配置帐号服务器。</translation>
    </message>
    <message>
        <source>User name is empty!</source>
        <translation>用户名为空！</translation>
    </message>
    <message>
        <source>The password could not be saved: no key store is available.</source>
        <translation>无法保存密码：没有可用的密钥存储。</translation>
    </message>
    <message>
        <source>Logging......</source>
        <translation>正在登录......</translation>
    </message>
    <message>
        <source>User name or password error, please input correct user name and password!</source>
        <translation>用户名或密码错误，请输入正确的用户名和密码！</translation>
    </message>
    <message>
        <source>User name already exists.</source>
        <translation>用户名已存在。</translation>
    </message>
    <message>
        <source>Registration success. Remember user name and password.</source>
        <translation>注册成功，请记住用户名和密码。</translation>
    </message>
    <message>
        <source>The user name doesn&apos;t exist or incorrect email address.</source>
        <translation>用户名不存在或邮箱地址不正确。</translation>
    </message>
    <message>
        <source>Get username %1 password success, password has sended to Email %2.</source>
        <translation>获取用户 %1 的密码成功，密码已发送到邮箱 %2。</translation>
    </message>
    <message>
        <source>Change password failed.</source>
        <translation>修改密码失败。</translation>
    </message>
    <message>
        <source>Change password success.</source>
        <translation>修改密码成功。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all the login information?</source>
        <translation>确定要删除所有登录信息吗？</translation>
    </message>
    <message>
        <source>Clear success!</source>
        <translation>清除成功！</translation>
    </message>
    <message>
        <source>The data type &quot;%1&quot; is not supported</source>
        <translation>不支持数据类型“%1”</translation>
    </message>
    <message>
        <source>No enough space, Record fail!</source>
        <translation>空间不足，录像失败！</translation>
    </message>
    <message>
        <source>You cannot save the record file without setting a  valid path.</source>
        <translation>未设置有效路径，无法保存录像文件。</translation>
    </message>
    <message>
        <source>Recording stopped: the file %1 cannot be written.</source>
        <translation>录像已停止：无法写入文件 %1。</translation>
    </message>
    <message>
        <source>Only support a single monitor!</source>
        <translation>仅支持一路监听或对讲！</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>没有权限</translation>
    </message>
    <message>
        <source>The requesting camera audio failed!</source>
        <translation>请求摄像机音频失败！</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>注销</translation>
    </message>
    <message>
        <source>H264/MPEG4 player</source>
        <translation>H264/MPEG4 播放</translation>
    </message>
    <message>
        <source>View all the camera in this group</source>
        <translation>观看该组中的所有摄像机</translation>
    </message>
    <message>
        <source>Close H264/MPEG4</source>
        <translation>关闭 H264/MPEG4</translation>
    </message>
    <message>
        <source>Close all the video in this group</source>
        <translation>关闭该组中的所有视频</translation>
    </message>
    <message>
        <source>Change the camera alias</source>
        <translation>修改摄像机别名</translation>
    </message>
    <message>
        <source>SD Card Configuration</source>
        <translation>SD卡配置</translation>
    </message>
    <message>
        <source>SD Card Download</source>
        <translation>SD卡下载</translation>
    </message>
    <message>
        <source>Alarm Settings</source>
        <translation>报警设置</translation>
    </message>
    <message>
        <source>Camera Restart</source>
        <translation>重启摄像机</translation>
    </message>
    <message>
        <source>Restore the default setting</source>
        <translation>恢复出厂设置</translation>
    </message>
    <message>
        <source>Change camera password</source>
        <translation>修改摄像机密码</translation>
    </message>
    <message>
        <source>Add camera</source>
        <translation>添加摄像机</translation>
    </message>
    <message>
        <source>Remove camera</source>
        <translation>删除摄像机</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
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
        <translation>开始录像</translation>
    </message>
    <message>
        <source>Stop record</source>
        <translation>停止录像</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>更多...</translation>
    </message>
    <message>
        <source>Enter/Exit full screen</source>
        <translation>进入/退出全屏</translation>
    </message>
    <message>
        <source>%1 parameter configuration and camera password will be reset, Are you sure to restore the factory settings?</source>
        <translation>%1 的参数配置和摄像机密码将被重置，确定要恢复出厂设置吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot the camera %1?</source>
        <translation>确定要重启摄像机 %1 吗？</translation>
    </message>
    <message>
        <source>Camera not supported!</source>
        <translation>摄像机不支持此功能！</translation>
    </message>
    <message>
        <source>WiFi configuration success, please unplug the network cable.</source>
        <translation>Wi-Fi配置成功，请拔掉网线。</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>文件 %1 不存在。</translation>
    </message>
    <message>
        <source>1 (Start position)</source>
        <translation>1 (起始位置)</translation>
    </message>
    <message>
        <source>2 (I/O Alarm position)</source>
        <translation>2 (I/O报警位置)</translation>
    </message>
    <message>
        <source>Confirm exit?</source>
        <translation>确定退出吗？</translation>
    </message>
    <message>
        <source>Sign in first to change the password.</source>
        <translation>请先登录，再修改密码。</translation>
    </message>
    <message>
        <source>Waiting for the alarm settings of camera %1...</source>
        <translation>正在等待摄像机 %1 的报警设置...</translation>
    </message>
    <message>
        <source>Waiting for the SD card settings of camera %1...</source>
        <translation>正在等待摄像机 %1 的SD卡设置...</translation>
    </message>
    <message>
        <source>Select a playing video first.</source>
        <translation>请先选择一个正在播放的视频。</translation>
    </message>
    <message>
        <source>Sign in first to manage your cameras.</source>
        <translation>请先登录，再管理您的摄像机。</translation>
    </message>
    <message>
        <source>%1 videos are playing; this layout shows %2. Close some first.</source>
        <translation>正在播放 %1 路视频，此布局只显示 %2 路。请先关闭一些。</translation>
    </message>
    <message>
        <source>The request to the camera %1 could not be sent.</source>
        <translation>无法向摄像机 %1 发送请求。</translation>
    </message>
    <message>
        <source>The camera %1 refused the access code.</source>
        <translation>摄像机 %1 拒绝了访问密码。</translation>
    </message>
    <message>
        <source>The camera %1 refused the video.</source>
        <translation>摄像机 %1 拒绝了视频请求。</translation>
    </message>
    <message>
        <source>The camera %1 did not answer.</source>
        <translation>摄像机 %1 没有应答。</translation>
    </message>
    <message>
        <source>The user name is too long: at most %1 characters.</source>
        <translation>用户名太长：最多 %1 个字符。</translation>
    </message>
</context>
<context>
    <name>preferences</name>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>监控</translation>
    </message>
    <message>
        <source>User Interface</source>
        <translation>用户界面</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>颜色:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>语言:</translation>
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
        <translation>系统升级</translation>
    </message>
    <message>
        <source>Upgrade online</source>
        <translation>在线升级</translation>
    </message>
    <message>
        <source>Automatic upgrade</source>
        <translation>自动升级</translation>
    </message>
    <message>
        <source>When close main window</source>
        <translation>关闭主窗口时</translation>
    </message>
    <message>
        <source>Need inquiry</source>
        <translation>每次询问</translation>
    </message>
    <message>
        <source>Software minimized to the status bar</source>
        <translation>最小化到状态栏</translation>
    </message>
    <message>
        <source>Exit software</source>
        <translation>退出软件</translation>
    </message>
    <message>
        <source>Automatically play the last broadcast camera</source>
        <translation>自动播放上次观看的摄像机</translation>
    </message>
    <message>
        <source>Notify</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Show icon</source>
        <translation>显示图标</translation>
    </message>
    <message>
        <source>Hide icon</source>
        <translation>隐藏图标</translation>
    </message>
    <message>
        <source>Alarm view setting</source>
        <translation>报警查看设置</translation>
    </message>
    <message>
        <source>Alarm view time:</source>
        <translation>报警查看时间:</translation>
    </message>
    <message>
        <source>(sec)</source>
        <translation>(秒)</translation>
    </message>
    <message>
        <source>Recording Folder</source>
        <translation>录像文件夹</translation>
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
        <translation>录制音视频</translation>
    </message>
    <message>
        <source>Record video only</source>
        <translation>仅录制视频</translation>
    </message>
    <message>
        <source>Record files will be saved in this folder:</source>
        <translation>录像文件将保存在此文件夹:</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>选择...</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>打开...</translation>
    </message>
    <message>
        <source>Loop recording</source>
        <translation>循环录像</translation>
    </message>
    <message>
        <source>Reserve size:</source>
        <translation>保留空间:</translation>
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
        <translation>清除录像文件</translation>
    </message>
    <message>
        <source>Clear Pictrue File</source>
        <translation>清除图片文件</translation>
    </message>
    <message>
        <source>Clear Login Records</source>
        <translation>清除登录记录</translation>
    </message>
    <message>
        <source>Snapshot Folder</source>
        <translation>抓拍文件夹</translation>
    </message>
    <message>
        <source>Captured files will be saved in this folder:</source>
        <translation>抓拍文件将保存在此文件夹:</translation>
    </message>
    <message>
        <source>Local Alarm Plan</source>
        <translation>本地报警计划</translation>
    </message>
    <message>
        <source>Local alarm record</source>
        <translation>本地报警录像</translation>
    </message>
    <message>
        <source>Sec  (Alarm record time)</source>
        <translation>秒  (报警录像时间)</translation>
    </message>
    <message>
        <source>Local alarm capture</source>
        <translation>本地报警抓拍</translation>
    </message>
    <message>
        <source>Sec  (Alarm capture time)</source>
        <translation>秒  (报警抓拍时间)</translation>
    </message>
    <message>
        <source>Local alarm music</source>
        <translation>本地报警音乐</translation>
    </message>
    <message>
        <source>Alarm music file</source>
        <translation>报警音乐文件</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>List</source>
        <translation>列表</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>云台</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>报警</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>用户:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>摄像机:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>时间:</translation>
    </message>
    <message>
        <source>MM-dd-yyyy</source>
        <translation>MM-dd-yyyy</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清空</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>User</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>摄像机</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Directory %1 does not exist!</source>
        <translation>目录 %1 不存在！</translation>
    </message>
    <message>
        <source>Clear success!</source>
        <translation>清除成功！</translation>
    </message>
    <message>
        <source>Capture File Folder</source>
        <translation>抓拍文件夹</translation>
    </message>
    <message>
        <source>Confirm to delete these avi files?</source>
        <translation>确定要删除这些AVI文件吗？</translation>
    </message>
    <message>
        <source>Confirm to delete these capture files?</source>
        <translation>确定要删除这些抓拍文件吗？</translation>
    </message>
    <message>
        <source>Alarm Music File</source>
        <translation>报警音乐文件</translation>
    </message>
    <message>
        <source>File %1 does not exist!</source>
        <translation>文件 %1 不存在！</translation>
    </message>
</context>
</TS>
