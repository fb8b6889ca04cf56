<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>AccountServer</name>
    <message>
        <source>Its address is read from the setting %1 in the file %2.</source>
        <translation>Adresi, %2 dosyasındaki %1 ayarından okunur.</translation>
    </message>
</context>
<context>
    <name>AddDevice</name>
    <message>
        <source>Add Camera</source>
        <translation>Kamera Ekle</translation>
    </message>
    <message>
        <source>Camera Alias:</source>
        <translation>Kamera takma adı:</translation>
    </message>
    <message>
        <source>Camera ID:</source>
        <translation>Kamera kimliği:</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>Camera Access Password:</source>
        <translation>Kamera erişim parolası:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Camera ID can not be empty!</source>
        <translation>Kamera kimliği boş olamaz!</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>Metin, gönderilemeyen karakterler içeriyor.</translation>
    </message>
</context>
<context>
    <name>AlarmConfig</name>
    <message>
        <source>Alarm Settings (%1)</source>
        <translation>Alarm Ayarları (%1)</translation>
    </message>
    <message>
        <source>Receiver E-mail:</source>
        <translation>Alıcı e-postası:</translation>
    </message>
    <message>
        <source>Sender E-mail:</source>
        <translation>Gönderen e-postası:</translation>
    </message>
    <message>
        <source>SMTP Server:</source>
        <translation>SMTP sunucusu:</translation>
    </message>
    <message>
        <source>SMTP Port:</source>
        <translation>SMTP bağlantı noktası:</translation>
    </message>
    <message>
        <source>SMTP User:</source>
        <translation>SMTP kullanıcısı:</translation>
    </message>
    <message>
        <source>SMTP Password:</source>
        <translation>SMTP parolası:</translation>
    </message>
    <message>
        <source>Alarm Pictures:</source>
        <translation>Alarm resimleri:</translation>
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
        <translation>Veri şifreleme:</translation>
    </message>
    <message>
        <source>NO_SECURITY</source>
        <translation>Güvenlik yok</translation>
    </message>
    <message>
        <source>USE_SSL</source>
        <translation>SSL kullan</translation>
    </message>
    <message>
        <source>USE_TLS</source>
        <translation>TLS kullan</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Dene</translation>
    </message>
    <message>
        <source>Motion detection</source>
        <translation>Hareket algılama</translation>
    </message>
    <message>
        <source>IO alarm output</source>
        <translation>G/Ç alarm çıkışı</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>Metin, gönderilemeyen karakterler içeriyor.</translation>
    </message>
</context>
<context>
    <name>ChangeDevAlias</name>
    <message>
        <source>Change Camera Alias</source>
        <translation>Kamera Takma Adını Değiştir</translation>
    </message>
    <message>
        <source>Camera ID:</source>
        <translation>Kamera kimliği:</translation>
    </message>
    <message>
        <source>Camera Alias:</source>
        <translation>Kamera takma adı:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>The text is too long.</source>
        <translation>Metin çok uzun.</translation>
    </message>
    <message>
        <source>An alias takes at most %1 bytes: a letter or digit takes one, other characters two or three.</source>
        <translation>Takma ad en çok %1 bayt olabilir: bir harf ya da rakam bir bayt, diğer karakterler iki ya da üç bayt tutar.</translation>
    </message>
</context>
<context>
    <name>ChangeMPwd</name>
    <message>
        <source>Change Management Password</source>
        <translation>Yönetim Parolasını Değiştir</translation>
    </message>
    <message>
        <source>Camera ID:</source>
        <translation>Kamera kimliği:</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>Yeni parola:</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation>Doğrula:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Password can not be empty!</source>
        <translation>Parola boş olamaz!</translation>
    </message>
    <message>
        <source>Enter the password twice inconsistent!</source>
        <translation>Girilen iki parola birbirini tutmuyor!</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>Metin, gönderilemeyen karakterler içeriyor.</translation>
    </message>
</context>
<context>
    <name>ChangeWPwd</name>
    <message>
        <source>Change Access Password</source>
        <translation>Erişim Parolasını Değiştir</translation>
    </message>
    <message>
        <source>Camera ID:</source>
        <translation>Kamera kimliği:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Yeni parola:</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>Confirm:</source>
        <translation>Onayla:</translation>
    </message>
    <message>
        <source>Access Permission:</source>
        <translation>Erişim izni:</translation>
    </message>
    <message>
        <source>Allow watch</source>
        <translation>İzlemeye izin ver</translation>
    </message>
    <message>
        <source>Allow watch and record</source>
        <translation>İzleme ve kayda izin ver</translation>
    </message>
    <message>
        <source>Allow watch, record and operator</source>
        <translation>İzleme, kayıt ve kumandaya izin ver</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Password can not be empty!</source>
        <translation>Parola boş olamaz!</translation>
    </message>
    <message>
        <source>Enter the password twice inconsistent!</source>
        <translation>Girilen iki parola birbirini tutmuyor!</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>Metin, gönderilemeyen karakterler içeriyor.</translation>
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
        <translation>IP Adresi Bilgileri</translation>
    </message>
    <message>
        <source>Configure IPv4:</source>
        <translation>IPv4 yapılandırması:</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Fixed IP</source>
        <translation>Sabit IP</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP adresi:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Alt ağ maskesi:</translation>
    </message>
    <message>
        <source>Gateway Address:</source>
        <translation>Ağ geçidi adresi:</translation>
    </message>
    <message>
        <source>Preferred DNS Servers:</source>
        <translation>Tercih edilen DNS sunucusu:</translation>
    </message>
    <message>
        <source>Mac Address:</source>
        <translation>MAC adresi:</translation>
    </message>
    <message>
        <source>LAN port:</source>
        <translation>LAN bağlantı noktası:</translation>
    </message>
    <message>
        <source>(5000~10000)</source>
        <translation>(5000~10000)</translation>
    </message>
    <message>
        <source>Camera Status</source>
        <translation>Kamera Durumu</translation>
    </message>
    <message>
        <source>WI-FI</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Network name (SSID):</source>
        <translation>Ağ adı (SSID):</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Tara</translation>
    </message>
    <message>
        <source>Wireless security type:</source>
        <translation>Kablosuz güvenlik türü:</translation>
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
        <translation>YOK</translation>
    </message>
    <message>
        <source>Data encryption(D):</source>
        <translation>Veri şifreleme(D):</translation>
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
        <translation>Parola:</translation>
    </message>
    <message>
        <source>show password</source>
        <translation>parolayı göster</translation>
    </message>
    <message>
        <source>Alternate DNS Servers:</source>
        <translation>Alternatif DNS sunucusu:</translation>
    </message>
    <message>
        <source>Configuration successful,the camera will auto reboot.</source>
        <translation>Yapılandırma başarılı, kamera otomatik olarak yeniden başlatılacak.</translation>
    </message>
    <message>
        <source>Configure Network %1</source>
        <translation>Ağ Yapılandırması %1</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Account or password error.</source>
        <translation>Hesap veya parola hatalı.</translation>
    </message>
    <message>
        <source>Login success.</source>
        <translation>Oturum açıldı.</translation>
    </message>
    <message>
        <source>Login failed (Check the Camera network configuration).</source>
        <translation>Oturum açılamadı (kameranın ağ yapılandırmasını denetleyin).</translation>
    </message>
    <message>
        <source>Invalid IP address!</source>
        <translation>Geçersiz IP adresi!</translation>
    </message>
    <message>
        <source>Invalid subnet mask!</source>
        <translation>Geçersiz alt ağ maskesi!</translation>
    </message>
    <message>
        <source>Invalid gateway address!</source>
        <translation>Geçersiz ağ geçidi adresi!</translation>
    </message>
    <message>
        <source>Invalid DNS server!</source>
        <translation>Geçersiz DNS sunucusu!</translation>
    </message>
    <message>
        <source>Unknown camera MAC address!</source>
        <translation>Kameranın MAC adresi bilinmiyor!</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>Metin, gönderilemeyen karakterler içeriyor.</translation>
    </message>
    <message>
        <source>SSID can not be empty!</source>
        <translation>SSID boş olamaz!</translation>
    </message>
    <message>
        <source>Password can not be empty!</source>
        <translation>Parola boş olamaz!</translation>
    </message>
    <message>
        <source>Invalid Preferred DNS server!</source>
        <translation>Geçersiz tercih edilen DNS sunucusu!</translation>
    </message>
    <message>
        <source>Waiting for the WiFi scan of camera %1...</source>
        <translation>%1 kamerasının Wi-Fi taraması bekleniyor...</translation>
    </message>
</context>
<context>
    <name>DeviceManage</name>
    <message>
        <source>Camera Management</source>
        <translation>Kamera Yönetimi</translation>
    </message>
    <message>
        <source>Camera List</source>
        <translation>Kamera Listesi</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>Kamera Ekle</translation>
    </message>
    <message>
        <source>Change Management Password</source>
        <translation>Yönetim Parolasını Değiştir</translation>
    </message>
    <message>
        <source>Change Access Password</source>
        <translation>Erişim Parolasını Değiştir</translation>
    </message>
    <message>
        <source>Change Camera Alias</source>
        <translation>Kamera Takma Adını Değiştir</translation>
    </message>
    <message>
        <source>Reboot Camera</source>
        <translation>Kamerayı Yeniden Başlat</translation>
    </message>
    <message>
        <source>The Camera %1 already exist!</source>
        <translation>%1 kamerası zaten var!</translation>
    </message>
    <message>
        <source>The text is too long.</source>
        <translation>Metin çok uzun.</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>Metin, gönderilemeyen karakterler içeriyor.</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot the camera %1?</source>
        <translation>%1 kamerasını yeniden başlatmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>An alias takes at most %1 bytes: a letter or digit takes one, other characters two or three.</source>
        <translation>Takma ad en çok %1 bayt olabilir: bir harf ya da rakam bir bayt, diğer karakterler iki ya da üç bayt tutar.</translation>
    </message>
    <message>
        <source>The camera ID, the two passwords and the alias take at most %1 bytes together.</source>
        <translation>Kamera kimliği, iki parola ve takma ad birlikte en çok %1 bayt olabilir.</translation>
    </message>
</context>
<context>
    <name>MotionDetection</name>
    <message>
        <source>Alarm sensitivity</source>
        <translation>Hassasiyet</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Alarm sensitivity&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Alarm hassasiyeti&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>0(Close)</source>
        <translation>0(Kapalı)</translation>
    </message>
    <message>
        <source>1(low)</source>
        <translation>1(düşük)</translation>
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
        <translation>10(yüksek)</translation>
    </message>
    <message>
        <source>New detection area</source>
        <translation>Yeni alan</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;New detection area&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Yeni algılama alanı&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Clear all area</source>
        <translation>Alanları temizle</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Clear all area&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Tüm alanları temizle&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Camera not supported!</source>
        <translation>Kamera desteklenmiyor!</translation>
    </message>
</context>
<context>
    <name>MyIPLineEdit</name>
    <message>
        <source>Form</source>
        <translation>IP alanı</translation>
    </message>
</context>
<context>
    <name>PreAddDev</name>
    <message>
        <source>Add Camera</source>
        <translation>Kamera Ekle</translation>
    </message>
    <message>
        <source>Camera ID:</source>
        <translation>Kamera kimliği:</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>Camera alias:</source>
        <translation>Kamera takma adı:</translation>
    </message>
    <message>
        <source>Management Password:</source>
        <translation>Yönetim parolası:</translation>
    </message>
    <message>
        <source>Set Access Password:</source>
        <translation>Erişim parolası belirle:</translation>
    </message>
    <message>
        <source>Set Access Password(verify):</source>
        <translation>Erişim parolası (doğrulama):</translation>
    </message>
    <message>
        <source>Access Permission:</source>
        <translation>Erişim izni:</translation>
    </message>
    <message>
        <source>Allow watch</source>
        <translation>İzlemeye izin ver</translation>
    </message>
    <message>
        <source>Allow watch and record</source>
        <translation>İzleme ve kayda izin ver</translation>
    </message>
    <message>
        <source>Allow watch, record and operator</source>
        <translation>İzleme, kayıt ve kumandaya izin ver</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Camera ID can not be empty!</source>
        <translation>Kamera kimliği boş olamaz!</translation>
    </message>
    <message>
        <source>Management password can not be empty!</source>
        <translation>Yönetim parolası boş olamaz!</translation>
    </message>
    <message>
        <source>Access password can not be empty!</source>
        <translation>Erişim parolası boş olamaz!</translation>
    </message>
    <message>
        <source>Enter the password twice inconsistent!</source>
        <translation>Girilen iki parola birbirini tutmuyor!</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>Metin, gönderilemeyen karakterler içeriyor.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
</context>
<context>
    <name>Register</name>
    <message>
        <source>Create Account</source>
        <translation>Hesap Oluştur</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Kullanıcı adı:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Parola:</translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation>Doğrula:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-posta:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Please input your name.</source>
        <translation>Lütfen kullanıcı adınızı girin.</translation>
    </message>
    <message>
        <source>Please input password.</source>
        <translation>Lütfen parolayı girin.</translation>
    </message>
    <message>
        <source>Enter the password for the two inconsistent.</source>
        <translation>Girilen iki parola birbirini tutmuyor.</translation>
    </message>
    <message>
        <source>Please input Email.</source>
        <translation>Lütfen e-posta adresini girin.</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>Metin, gönderilemeyen karakterler içeriyor.</translation>
    </message>
    <message>
        <source>The text is too long.</source>
        <translation>Metin çok uzun.</translation>
    </message>
    <message>
        <source>No account server is configured.</source>
        <translation>Yapılandırılmış hesap sunucusu yok.</translation>
    </message>
    <message>
        <source>Each field takes at most %1 characters.</source>
        <translation>Her alan en çok %1 karakter alır.</translation>
    </message>
</context>
<context>
    <name>RetrievePwd</name>
    <message>
        <source>Recover Password</source>
        <translation>Parolayı Kurtar</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Kullanıcı adı:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-posta:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Please input user name.</source>
        <translation>Lütfen kullanıcı adını girin.</translation>
    </message>
    <message>
        <source>Please input Email.</source>
        <translation>Lütfen e-posta adresini girin.</translation>
    </message>
    <message>
        <source>No account server is configured.</source>
        <translation>Yapılandırılmış hesap sunucusu yok.</translation>
    </message>
</context>
<context>
    <name>SDCardConfigure</name>
    <message>
        <source>SD Card Configuration</source>
        <translation>SD Kart Yapılandırması</translation>
    </message>
    <message>
        <source>Micro SD using the infomation:</source>
        <translation>Micro SD kullanım bilgileri:</translation>
    </message>
    <message>
        <source>The total capacity(MB):</source>
        <translation>Toplam kapasite (MB):</translation>
    </message>
    <message>
        <source>0 MB</source>
        <translation>0 MB</translation>
    </message>
    <message>
        <source>The used capacity(MB):</source>
        <translation>Kullanılan kapasite (MB):</translation>
    </message>
    <message>
        <source>Remaining capacity(MB):</source>
        <translation>Kalan kapasite (MB):</translation>
    </message>
    <message>
        <source>Recording Configuration</source>
        <translation>Kayıt Yapılandırması</translation>
    </message>
    <message>
        <source>Video motion detection alarm recording</source>
        <translation>Hareket algılama alarmında kayıt</translation>
    </message>
    <message>
        <source>External input alarm recording</source>
        <translation>Harici giriş alarmında kayıt</translation>
    </message>
    <message>
        <source>Start automatic recording</source>
        <translation>Otomatik kaydı başlat</translation>
    </message>
    <message>
        <source>Recording coverage automatically cycle</source>
        <translation>Eski kayıtların üzerine döngüsel yaz</translation>
    </message>
    <message>
        <source>Voice recording</source>
        <translation>Ses kaydı</translation>
    </message>
    <message>
        <source>Video Settings:</source>
        <translation>Video ayarları:</translation>
    </message>
    <message>
        <source>Sub stream</source>
        <translation>Alt akış</translation>
    </message>
    <message>
        <source>Main stream</source>
        <translation>Ana akış</translation>
    </message>
    <message>
        <source>Video partition size(MB)</source>
        <translation>Video parça boyutu (MB)</translation>
    </message>
    <message>
        <source>Data backup</source>
        <translation>Veri yedekleme</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protokol</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Sunucu</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Bağlantı noktası</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Kullanıcı</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>* Micro SD can not support hot swapping!</source>
        <translation>* Micro SD çalışırken takılıp çıkarılamaz!</translation>
    </message>
    <message>
        <source>color: rgb(255, 0, 0);</source>
        <translation>color: rgb(255, 0, 0);</translation>
    </message>
    <message>
        <source>Format Micro SD</source>
        <translation>Micro SD&apos;yi Biçimlendir</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>%1 SD Card Configuration</source>
        <translation>%1 SD Kart Yapılandırması</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>Metin, gönderilemeyen karakterler içeriyor.</translation>
    </message>
    <message>
        <source>Confirm to format Micro SD card ?</source>
        <translation>Micro SD kart biçimlendirilsin mi?</translation>
    </message>
</context>
<context>
    <name>SDDownloadDialog</name>
    <message>
        <source>Set Download Directory:</source>
        <translation>İndirme klasörü:</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Seç...</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Aç...</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Başlangıç</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Dosya Adı</translation>
    </message>
    <message>
        <source>Size (MB)</source>
        <translation>Boyut (MB)</translation>
    </message>
    <message>
        <source>Download Progress</source>
        <translation>İndirme Durumu</translation>
    </message>
    <message>
        <source>select all</source>
        <translation>tümünü seç</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>İndir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Prev</source>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Sonraki</translation>
    </message>
    <message>
        <source>SD Card Download (%1)</source>
        <translation>SD Karttan İndirme (%1)</translation>
    </message>
    <message>
        <source>Download success</source>
        <translation>İndirme başarılı</translation>
    </message>
    <message>
        <source>Downloadable</source>
        <translation>İndirilebilir</translation>
    </message>
    <message>
        <source>Cancel Download</source>
        <translation>İndirmeyi İptal Et</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Dosyayı aç</translation>
    </message>
    <message>
        <source>Remove file</source>
        <translation>Dosyayı kaldır</translation>
    </message>
    <message>
        <source>Confirm to delete these files ?</source>
        <translation>Bu dosyalar silinsin mi?</translation>
    </message>
    <message>
        <source>SD Card Download Directory</source>
        <translation>SD Kart İndirme Klasörü</translation>
    </message>
    <message>
        <source>Directory %1 is not exist.</source>
        <translation>%1 klasörü yok.</translation>
    </message>
    <message>
        <source>Wait for download</source>
        <translation>İndirme bekleniyor</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>İndirme başarısız</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>İndiriliyor</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>İndirildi</translation>
    </message>
    <message>
        <source>You have a file is being downloaded , if you close the window , the file will stop downloading , confirm that you want to quit ?</source>
        <translation>Bir dosya indiriliyor; pencereyi kapatırsanız indirme durur. Çıkmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Waiting for the SD card files of camera %1...</source>
        <translation>%1 kamerasının SD kart dosyaları bekleniyor...</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>eksik</translation>
    </message>
</context>
<context>
    <name>UpdatePwd</name>
    <message>
        <source>Change Login Password</source>
        <translation>Oturum Parolasını Değiştir</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>Eski parola:</translation>
    </message>
    <message>
        <source>New Login Password:</source>
        <translation>Yeni oturum parolası:</translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation>Doğrula:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Old password is error, update password failed.</source>
        <translation>Eski parola hatalı, parola güncellenemedi.</translation>
    </message>
    <message>
        <source>Please input password.</source>
        <translation>Lütfen parolayı girin.</translation>
    </message>
    <message>
        <source>Enter the password for the two inconsistent.</source>
        <translation>Girilen iki parola birbirini tutmuyor.</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>Metin, gönderilemeyen karakterler içeriyor.</translation>
    </message>
</context>
<context>
    <name>VYAlarmLogDialog</name>
    <message>
        <source>Alarm Log</source>
        <translation>Alarm Günlüğü</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Başlangıç:</translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <translation>yyyy-MM-dd</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>Bitiş:</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zaman</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Kullanıcı</translation>
    </message>
    <message>
        <source>DeviceID</source>
        <translation>Cihaz</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Confirm to empty all of the alarm info ?</source>
        <translation>Tüm alarm bilgileri silinsin mi?</translation>
    </message>
</context>
<context>
    <name>VYAnswerWait</name>
    <message>
        <source>The camera %1 did not answer.</source>
        <translation>%1 kamerası yanıt vermedi.</translation>
    </message>
</context>
<context>
    <name>VYPlayWidget</name>
    <message>
        <source>Snapshot</source>
        <translation>Anlık görüntü</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Dinle</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>Konuş</translation>
    </message>
    <message>
        <source>You cannot save the snapshot file without setting a  valid path.</source>
        <translation>Geçerli bir  yol belirlemeden anlık görüntü kaydedilemez.</translation>
    </message>
    <message>
        <source>Capture file is saved as %1.</source>
        <translation>Anlık görüntü %1 olarak kaydedildi.</translation>
    </message>
    <message>
        <source>Capture file %1 could not be saved.</source>
        <translation>%1 anlık görüntü dosyası kaydedilemedi.</translation>
    </message>
</context>
<context>
    <name>VideoParameter</name>
    <message>
        <source>Camera Properties</source>
        <translation>Kamera Özellikleri</translation>
    </message>
    <message>
        <source>Color Space:</source>
        <translation>Renk uzayı:</translation>
    </message>
    <message>
        <source>Sharpness:</source>
        <translation>Keskinlik:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Parlaklık:</translation>
    </message>
    <message>
        <source>Exposure:</source>
        <translation>Pozlama:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Kontrast:</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>Doygunluk:</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>Renk tonu:</translation>
    </message>
    <message>
        <source>Video Quality:</source>
        <translation>Video kalitesi:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Çözünürlük:</translation>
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
        <translation>Frekans:</translation>
    </message>
    <message>
        <source>AUTO(70)</source>
        <translation>OTOMATİK(70)</translation>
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
        <translation>Kare hızı:</translation>
    </message>
    <message>
        <source>Data Rate(KB):</source>
        <translation>Bit hızı (KB):</translation>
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
        <translation>Bit hızını düşür</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Raise data rate</source>
        <translation>Bit hızını artır</translation>
    </message>
    <message>
        <source>Alarm Management:</source>
        <translation>Alarm yönetimi:</translation>
    </message>
    <message>
        <source>Alarm sensitivity:</source>
        <translation>Alarm hassasiyeti:</translation>
    </message>
    <message>
        <source>0(Close)</source>
        <translation>0(Kapalı)</translation>
    </message>
    <message>
        <source>1(low)</source>
        <translation>1(düşük)</translation>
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
        <translation>10(yüksek)</translation>
    </message>
    <message>
        <source>Audio alarm sensitivity:</source>
        <translation>Ses alarmı hassasiyeti:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>Low (&gt;80dB)</source>
        <translation>Düşük (&gt;80dB)</translation>
    </message>
    <message>
        <source>Normal (70dB~80dB)</source>
        <translation>Orta (70dB~80dB)</translation>
    </message>
    <message>
        <source>High (60dB~70dB)</source>
        <translation>Yüksek (60dB~70dB)</translation>
    </message>
    <message>
        <source>Body sensors to detect</source>
        <translation>Vücut sensörüyle algılama</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Varsayılanları Geri Yükle</translation>
    </message>
    <message>
        <source>Waiting for the video parameters of camera %1...</source>
        <translation>%1 kamerasının video parametreleri bekleniyor...</translation>
    </message>
</context>
<context>
    <name>VideoSearch</name>
    <message>
        <source>Video Search</source>
        <translation>Video Arama</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Kayıtlar</translation>
    </message>
    <message>
        <source>The specified time</source>
        <translation>Belirtilen zaman</translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation>Başlangıç tarihi:</translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <translation>yyyy-MM-dd</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Başlangıç zamanı:</translation>
    </message>
    <message>
        <source>hh:mm</source>
        <translation>hh:mm</translation>
    </message>
    <message>
        <source>End Date:</source>
        <translation>Bitiş tarihi:</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>Bitiş zamanı:</translation>
    </message>
    <message>
        <source>Camera ID:</source>
        <translation>Kamera kimliği:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>Total space:</source>
        <translation>Toplam alan:</translation>
    </message>
    <message>
        <source>0 MB</source>
        <translation>0 MB</translation>
    </message>
    <message>
        <source>Clear Record Files</source>
        <translation>Kayıtları Temizle</translation>
    </message>
    <message>
        <source>Camera ID</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Begin Time</source>
        <translation>Başlangıç</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Bitiş</translation>
    </message>
    <message>
        <source>Size (MB)</source>
        <translation>Boyut (MB)</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Dosya Adı</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>İndirilenler</translation>
    </message>
    <message>
        <source>Record Time</source>
        <translation>Kayıt zamanı</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>EVET</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>HAYIR</translation>
    </message>
    <message>
        <source>Confirm to empty all of the video files?</source>
        <translation>Tüm video dosyaları silinsin mi?</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Dosyayı aç</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Klasörü aç</translation>
    </message>
    <message>
        <source>Remove file</source>
        <translation>Dosyayı kaldır</translation>
    </message>
    <message numerus="yes">
        <source>Confirm to delete these %n files?</source>
        <translation>
            <numerusform>Bu %n dosya silinsin mi?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Widget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Full screen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Tam ekran&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Tam ekran</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Camera management&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Kamera yönetimi&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Camera management</source>
        <translation>Kamera yönetimi</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Setting&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ayarlar&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Change password&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Parola değiştir&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Parola değiştir</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Video Search&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Video Arama&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Video Search</source>
        <translation>Video Arama</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Help&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Yardım&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A split screen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Tek ekran&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>A split screen</source>
        <translation>Tek ekran</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Four screen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Dörtlü ekran&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Four screen</source>
        <translation>Dörtlü ekran</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Nine Screen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Dokuzlu ekran&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Nine Screen</source>
        <translation>Dokuzlu ekran</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sixteen screen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;On altılı ekran&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Sixteen screen</source>
        <translation>On altılı ekran</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Six screen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Altılı ekran&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Six screen</source>
        <translation>Altılı ekran</translation>
    </message>
    <message>
        <source>LAN</source>
        <translation>LAN</translation>
    </message>
    <message>
        <source>LAN cameras</source>
        <translation>LAN kameraları</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Close video&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Videoyu kapat&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close video</source>
        <translation>Videoyu kapat</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Refresh&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Yenile&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Yenile</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Configuring Network&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ağ yapılandırması&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Configuring Network</source>
        <translation>Ağ yapılandırması</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Araç çubuğu</translation>
    </message>
    <message>
        <source>WAN</source>
        <translation>WAN</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Kullanıcı adı:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;d&quot;&gt;&lt;span style=&quot; color:#0000ff;&quot;&gt;Create Account&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;d&quot;&gt;&lt;span style=&quot; color:#0000ff;&quot;&gt;Hesap Oluştur&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Parola:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;d&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;Recover password ?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;d&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;Parolamı unuttum?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Auto login</source>
        <translation>Oto. giriş</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Parolayı sakla</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Login&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Oturum aç&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Oturum aç</translation>
    </message>
    <message>
        <source>Account cameras</source>
        <translation>Hesap kameraları</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Add Camera&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Kamera Ekle&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>Kamera Ekle</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Camera Management&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Kamera Yönetimi&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Camera Management</source>
        <translation>Kamera Yönetimi</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Up&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Yukarı&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Yukarı</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Optics Zoom in&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Optik yakınlaştır&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Optics Zoom in</source>
        <translation>Optik yakınlaştır</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Narrow (digital zoom)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Yakınlaştır (dijital zum)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Narrow (digital zoom)</source>
        <translation>Yakınlaştır (dijital zum)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Amplification (aperture)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Aç (diyafram)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Amplification (aperture)</source>
        <translation>Aç (diyafram)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Left&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sol&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Cruise(ON/OFF)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Devriye (AÇIK/KAPALI)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Cruise(ON/OFF)</source>
        <translation>Devriye (AÇIK/KAPALI)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Right&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sağ&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Sağ</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Down&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Aşağı&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Aşağı</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Optics Zoom out&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Optik uzaklaştır&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Optics Zoom out</source>
        <translation>Optik uzaklaştır</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Zoom (digital zoom)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Uzaklaştır (dijital zum)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Zoom (digital zoom)</source>
        <translation>Uzaklaştır (dijital zum)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Reduce (aperture)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Kapat (diyafram)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Reduce (aperture)</source>
        <translation>Kapat (diyafram)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Capture&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Anlık görüntü&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Anlık görüntü</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Record&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Kaydet&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Listen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Dinle&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Dinle</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Talk&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Konuş&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>Konuş</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Motion detection area&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hareket algılama alanı&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Motion detection area</source>
        <translation>Hareket algılama alanı</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Level cruising(ON/OFF)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Yatay devriye (AÇIK/KAPALI)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Level cruising(ON/OFF)</source>
        <translation>Yatay devriye (AÇIK/KAPALI)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vertical cruising&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Dikey devriye&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Vertical cruising</source>
        <translation>Dikey devriye</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Go to preset position&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ön ayarlı konuma git&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Go to preset position</source>
        <translation>Ön ayarlı konuma git</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set preset position&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ön ayarlı konumu belirle&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Set preset position</source>
        <translation>Ön ayarlı konumu belirle</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set the PTZ rate&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;PTZ hızını ayarla&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Set the PTZ rate</source>
        <translation>PTZ hızını ayarla</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vertical Flip&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Dikey çevir&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Vertical Flip</source>
        <translation>Dikey çevir</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Mirror&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ayna&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Ayna</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set WIFI connection&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wi-Fi bağlantısını ayarla&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Set WIFI connection</source>
        <translation>Wi-Fi bağlantısını ayarla</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Alarm log&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Alarm günlüğü&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Alarm log</source>
        <translation>Alarm günlüğü</translation>
    </message>
    <message>
        <source>Show Toolbar</source>
        <translation>Araç Çubuğunu Göster</translation>
    </message>
    <message>
        <source>Hide Toolbar</source>
        <translation>Araç Çubuğunu Gizle</translation>
    </message>
    <message>
        <source>Regist monitor fail.</source>
        <translation>İzleme hizmetine kayıt başarısız.</translation>
    </message>
    <message>
        <source>The camera already exists!</source>
        <translation>Kamera zaten var!</translation>
    </message>
    <message>
        <source>The input camera ID does not exist.</source>
        <translation>Girilen kamera kimliği yok.</translation>
    </message>
    <message>
        <source>detection alarm</source>
        <translation>algılama alarmı</translation>
    </message>
    <message>
        <source>Registering...</source>
        <translation>İzleme hizmetine kaydolunuyor...</translation>
    </message>
    <message>
        <source>Data Rate: %1 Kbps  </source>
        <translation>Veri hızı: %1 Kbps  </translation>
    </message>
    <message>
        <source>The camera %1 is offline, please check network!</source>
        <translation>%1 kamerası çevrim dışı, lütfen ağı denetleyin!</translation>
    </message>
    <message>
        <source>The requesting camera %1 video failure!</source>
        <translation>%1 kamerasından video istenemedi!</translation>
    </message>
    <message>
        <source>Receiving Data...</source>
        <translation>Veri alınıyor...</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Bağlanıyor...</translation>
    </message>
    <message>
        <source>Watch the password is incorrect,Please check the camera sticker &quot;Access Code&quot;!</source>
        <translation>İzleme parolası yanlış, lütfen kameranın etiketindeki &quot;Erişim Kodu&quot;nu denetleyin!</translation>
    </message>
    <message>
        <source>The requesting camera video failure!</source>
        <translation>Kameradan video istenemedi!</translation>
    </message>
    <message>
        <source>Equipment %1 video connection interruption, please call again!</source>
        <translation>%1 cihazının video bağlantısı kesildi, lütfen videoyu yeniden açın!</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>çevrim dışı</translation>
    </message>
    <message>
        <source>online</source>
        <translation>çevrim içi</translation>
    </message>
    <message>
        <source>Confirm to delete the selected camera %1?</source>
        <translation>Seçili %1 kamerası silinsin mi?</translation>
    </message>
    <message>
        <source>Failed to add camera!</source>
        <translation>Kamera eklenemedi!</translation>
    </message>
    <message>
        <source>Management password change success!</source>
        <translation>Yönetim parolası değiştirildi!</translation>
    </message>
    <message>
        <source>Change the management password failed!</source>
        <translation>Yönetim parolası değiştirilemedi!</translation>
    </message>
    <message>
        <source>Watch password change success!</source>
        <translation>İzleme parolası değiştirildi!</translation>
    </message>
    <message>
        <source>Change the watch password failed!</source>
        <translation>İzleme parolası değiştirilemedi!</translation>
    </message>
    <message>
        <source>Change camera alias failed!</source>
        <translation>Kamera takma adı değiştirilemedi!</translation>
    </message>
    <message>
        <source>No account server is configured.</source>
        <translation>Yapılandırılmış hesap sunucusu yok.</translation>
    </message>
    <message>
        <source>User name is empty!</source>
        <translation>Kullanıcı adı boş!</translation>
    </message>
    <message>
        <source>The password could not be saved: no key store is available.</source>
        <translation>Parola kaydedilemedi: kullanılabilir anahtar deposu yok.</translation>
    </message>
    <message>
        <source>Logging......</source>
        <translation>Oturum açılıyor......</translation>
    </message>
    <message>
        <source>User name or password error, please input correct user name and password!</source>
        <translation>Kullanıcı adı veya parola hatalı, lütfen doğru kullanıcı adı ve parolayı girin!</translation>
    </message>
    <message>
        <source>User name already exists.</source>
        <translation>Kullanıcı adı zaten var.</translation>
    </message>
    <message>
        <source>Registration success. Remember user name and password.</source>
        <translation>Kayıt başarılı. Kullanıcı adınızı ve parolanızı unutmayın.</translation>
    </message>
    <message>
        <source>The user name doesn&apos;t exist or incorrect email address.</source>
        <translation>Kullanıcı adı yok veya e-posta adresi yanlış.</translation>
    </message>
    <message>
        <source>Get username %1 password success, password has sended to Email %2.</source>
        <translation>%1 kullanıcısının parolası alındı, parola %2 e-posta adresine gönderildi.</translation>
    </message>
    <message>
        <source>Change password failed.</source>
        <translation>Parola değiştirilemedi.</translation>
    </message>
    <message>
        <source>Change password success.</source>
        <translation>Parola değiştirildi.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all the login information?</source>
        <translation>Tüm oturum bilgilerini silmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Clear success!</source>
        <translation>Temizlendi!</translation>
    </message>
    <message>
        <source>The data type &quot;%1&quot; is not supported</source>
        <translation>&quot;%1&quot; veri türü desteklenmiyor</translation>
    </message>
    <message>
        <source>No enough space, Record fail!</source>
        <translation>Yeterli alan yok, kayıt başarısız!</translation>
    </message>
    <message>
        <source>You cannot save the record file without setting a  valid path.</source>
        <translation>Geçerli bir  yol belirlemeden kayıt dosyası kaydedilemez.</translation>
    </message>
    <message>
        <source>Recording stopped: the file %1 cannot be written.</source>
        <translation>Kayıt durdu: %1 dosyası yazılamıyor.</translation>
    </message>
    <message>
        <source>Only support a single monitor!</source>
        <translation>Ses aynı anda yalnızca bir videoda kullanılabilir!</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>İzin reddedildi</translation>
    </message>
    <message>
        <source>The requesting camera audio failed!</source>
        <translation>Kameradan ses istenemedi!</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Oturumu kapat</translation>
    </message>
    <message>
        <source>H264/MPEG4 player</source>
        <translation>H264/MPEG4 oynatıcı</translation>
    </message>
    <message>
        <source>View all the camera in this group</source>
        <translation>Bu gruptaki tüm kameraları izle</translation>
    </message>
    <message>
        <source>Close H264/MPEG4</source>
        <translation>H264/MPEG4&apos;ü kapat</translation>
    </message>
    <message>
        <source>Close all the video in this group</source>
        <translation>Bu gruptaki tüm videoları kapat</translation>
    </message>
    <message>
        <source>Change the camera alias</source>
        <translation>Kamera takma adını değiştir</translation>
    </message>
    <message>
        <source>SD Card Configuration</source>
        <translation>SD Kart Yapılandırması</translation>
    </message>
    <message>
        <source>SD Card Download</source>
        <translation>SD Karttan İndirme</translation>
    </message>
    <message>
        <source>Alarm Settings</source>
        <translation>Alarm Ayarları</translation>
    </message>
    <message>
        <source>Camera Restart</source>
        <translation>Kamerayı yeniden başlat</translation>
    </message>
    <message>
        <source>Restore the default setting</source>
        <translation>Fabrika ayarlarına dön</translation>
    </message>
    <message>
        <source>Change camera password</source>
        <translation>Kamera parolasını değiştir</translation>
    </message>
    <message>
        <source>Add camera</source>
        <translation>Kamera ekle</translation>
    </message>
    <message>
        <source>Remove camera</source>
        <translation>Kamerayı kaldır</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Direction left</source>
        <translation>Sola</translation>
    </message>
    <message>
        <source>Direction right</source>
        <translation>Sağa</translation>
    </message>
    <message>
        <source>Direction top</source>
        <translation>Yukarı</translation>
    </message>
    <message>
        <source>Direction bottom</source>
        <translation>Aşağı</translation>
    </message>
    <message>
        <source>Begin record</source>
        <translation>Kaydı başlat</translation>
    </message>
    <message>
        <source>Stop record</source>
        <translation>Kaydı durdur</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Daha fazla...</translation>
    </message>
    <message>
        <source>Enter/Exit full screen</source>
        <translation>Tam ekrana geç/çık</translation>
    </message>
    <message>
        <source>%1 parameter configuration and camera password will be reset, Are you sure to restore the factory settings?</source>
        <translation>%1 kamerasının parametre yapılandırması ve parolası sıfırlanacak. Fabrika ayarlarına dönmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot the camera %1?</source>
        <translation>%1 kamerasını yeniden başlatmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Camera not supported!</source>
        <translation>Kamera desteklenmiyor!</translation>
    </message>
    <message>
        <source>WiFi configuration success, please unplug the network cable.</source>
        <translation>Wi-Fi yapılandırması başarılı, lütfen ağ kablosunu çıkarın.</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>%1 dosyası yok.</translation>
    </message>
    <message>
        <source>1 (Start position)</source>
        <translation>1 (Başlangıç konumu)</translation>
    </message>
    <message>
        <source>2 (I/O Alarm position)</source>
        <translation>2 (G/Ç alarm konumu)</translation>
    </message>
    <message>
        <source>Confirm exit?</source>
        <translation>Çıkılsın mı?</translation>
    </message>
    <message>
        <source>Sign in first to change the password.</source>
        <translation>Parolayı değiştirmek için önce oturum açın.</translation>
    </message>
    <message>
        <source>Waiting for the alarm settings of camera %1...</source>
        <translation>%1 kamerasının alarm ayarları bekleniyor...</translation>
    </message>
    <message>
        <source>Waiting for the SD card settings of camera %1...</source>
        <translation>%1 kamerasının SD kart ayarları bekleniyor...</translation>
    </message>
    <message>
        <source>Select a playing video first.</source>
        <translation>Önce oynatılan bir video seçin.</translation>
    </message>
    <message>
        <source>Sign in first to manage your cameras.</source>
        <translation>Kameralarınızı yönetmek için önce oturum açın.</translation>
    </message>
    <message>
        <source>%1 videos are playing; this layout shows %2. Close some first.</source>
        <translation>%1 video oynatılıyor, bu düzen %2 gösterir. Önce bazılarını kapatın.</translation>
    </message>
    <message>
        <source>The request to the camera %1 could not be sent.</source>
        <translation>%1 kamerasına istek gönderilemedi.</translation>
    </message>
    <message>
        <source>The camera %1 refused the access code.</source>
        <translation>%1 kamerası erişim kodunu reddetti.</translation>
    </message>
    <message>
        <source>The camera %1 refused the video.</source>
        <translation>%1 kamerası videoyu reddetti.</translation>
    </message>
    <message>
        <source>The camera %1 did not answer.</source>
        <translation>%1 kamerası yanıt vermedi.</translation>
    </message>
    <message>
        <source>The user name is too long: at most %1 characters.</source>
        <translation>Kullanıcı adı çok uzun: en çok %1 karakter.</translation>
    </message>
</context>
<context>
    <name>preferences</name>
    <message>
        <source>Preferences</source>
        <translation>Tercihler</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>İzleme</translation>
    </message>
    <message>
        <source>User Interface</source>
        <translation>Kullanıcı Arayüzü</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Renk:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Dil:</translation>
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
        <translation>Sistem güncelleme</translation>
    </message>
    <message>
        <source>Upgrade online</source>
        <translation>Çevrim içi güncelle</translation>
    </message>
    <message>
        <source>Automatic upgrade</source>
        <translation>Otomatik güncelleme</translation>
    </message>
    <message>
        <source>When close main window</source>
        <translation>Ana pencere kapatılırken</translation>
    </message>
    <message>
        <source>Need inquiry</source>
        <translation>Sor</translation>
    </message>
    <message>
        <source>Software minimized to the status bar</source>
        <translation>Bildirim alanına küçült</translation>
    </message>
    <message>
        <source>Exit software</source>
        <translation>Programdan çık</translation>
    </message>
    <message>
        <source>Automatically play the last broadcast camera</source>
        <translation>Son izlenen kamerayı otomatik oynat</translation>
    </message>
    <message>
        <source>Notify</source>
        <translation>Bildirim</translation>
    </message>
    <message>
        <source>Show icon</source>
        <translation>Simgeyi göster</translation>
    </message>
    <message>
        <source>Hide icon</source>
        <translation>Simgeyi gizle</translation>
    </message>
    <message>
        <source>Alarm view setting</source>
        <translation>Alarm görüntüleme ayarı</translation>
    </message>
    <message>
        <source>Alarm view time:</source>
        <translation>Alarm görüntüleme süresi:</translation>
    </message>
    <message>
        <source>(sec)</source>
        <translation>(sn)</translation>
    </message>
    <message>
        <source>Recording Folder</source>
        <translation>Kayıt Klasörü</translation>
    </message>
    <message>
        <source>Partition size:</source>
        <translation>Parça boyutu:</translation>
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
        <translation>Ses ve görüntü kaydet</translation>
    </message>
    <message>
        <source>Record video only</source>
        <translation>Yalnızca görüntü kaydet</translation>
    </message>
    <message>
        <source>Record files will be saved in this folder:</source>
        <translation>Kayıt dosyaları bu klasöre kaydedilecek:</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Seç...</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Aç...</translation>
    </message>
    <message>
        <source>Loop recording</source>
        <translation>Döngüsel kayıt</translation>
    </message>
    <message>
        <source>Reserve size:</source>
        <translation>Ayrılan alan:</translation>
    </message>
    <message>
        <source>(GB)</source>
        <translation>(GB)</translation>
    </message>
    <message>
        <source>(MIN: 10GB)</source>
        <translation>(EN AZ: 10GB)</translation>
    </message>
    <message>
        <source>Clear Record File</source>
        <translation>Kayıt Dosyalarını Temizle</translation>
    </message>
    <message>
        <source>Clear Pictrue File</source>
        <translation>Resim Dosyalarını Temizle</translation>
    </message>
    <message>
        <source>Clear Login Records</source>
        <translation>Oturum Kayıtlarını Temizle</translation>
    </message>
    <message>
        <source>Snapshot Folder</source>
        <translation>Anlık Görüntü Klasörü</translation>
    </message>
    <message>
        <source>Captured files will be saved in this folder:</source>
        <translation>Anlık görüntüler bu klasöre kaydedilecek:</translation>
    </message>
    <message>
        <source>Local Alarm Plan</source>
        <translation>Yerel Alarm Planı</translation>
    </message>
    <message>
        <source>Local alarm record</source>
        <translation>Yerel alarm kaydı</translation>
    </message>
    <message>
        <source>Sec  (Alarm record time)</source>
        <translation>sn  (Alarm kayıt süresi)</translation>
    </message>
    <message>
        <source>Local alarm capture</source>
        <translation>Yerel alarm görüntüsü</translation>
    </message>
    <message>
        <source>Sec  (Alarm capture time)</source>
        <translation>sn  (Alarm görüntü süresi)</translation>
    </message>
    <message>
        <source>Local alarm music</source>
        <translation>Yerel alarm sesi</translation>
    </message>
    <message>
        <source>Alarm music file</source>
        <translation>Alarm sesi dosyası</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Günlük</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Görüntü</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarmlar</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametre</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Kullanıcı:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Kamera:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Zaman:</translation>
    </message>
    <message>
        <source>MM-dd-yyyy</source>
        <translation>MM-dd-yyyy</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zaman</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Kullanıcı</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>Notlar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Directory %1 does not exist!</source>
        <translation>%1 klasörü yok!</translation>
    </message>
    <message>
        <source>Clear success!</source>
        <translation>Temizlendi!</translation>
    </message>
    <message>
        <source>Capture File Folder</source>
        <translation>Anlık Görüntü Klasörü</translation>
    </message>
    <message>
        <source>Confirm to delete these avi files?</source>
        <translation>Bu AVI dosyaları silinsin mi?</translation>
    </message>
    <message>
        <source>Confirm to delete these capture files?</source>
        <translation>Bu anlık görüntü dosyaları silinsin mi?</translation>
    </message>
    <message>
        <source>Alarm Music File</source>
        <translation>Alarm Sesi Dosyası</translation>
    </message>
    <message>
        <source>File %1 does not exist!</source>
        <translation>%1 dosyası yok!</translation>
    </message>
</context>
</TS>
