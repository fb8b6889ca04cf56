<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AccountServer</name>
    <message>
        <source>Its address is read from the setting %1 in the file %2.</source>
        <translation>Die Adresse wird aus der Einstellung %1 in der Datei %2 gelesen.</translation>
    </message>
</context>
<context>
    <name>AddDevice</name>
    <message>
        <source>Add Camera</source>
        <translation>Kamera hinzufügen</translation>
    </message>
    <message>
        <source>Camera Alias:</source>
        <translation>Kameraalias:</translation>
    </message>
    <message>
        <source>Camera ID:</source>
        <translation>Kamera-ID:</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>Camera Access Password:</source>
        <translation>Zugangspasswort der Kamera:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Camera ID can not be empty!</source>
        <translation>Die Kamera-ID darf nicht leer sein!</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>Der Text enthält Zeichen, die nicht gesendet werden können.</translation>
    </message>
</context>
<context>
    <name>AlarmConfig</name>
    <message>
        <source>Alarm Settings (%1)</source>
        <translation>Alarmeinstellungen (%1)</translation>
    </message>
    <message>
        <source>Receiver E-mail:</source>
        <translation>E-Mail des Empfängers:</translation>
    </message>
    <message>
        <source>Sender E-mail:</source>
        <translation>E-Mail des Absenders:</translation>
    </message>
    <message>
        <source>SMTP Server:</source>
        <translation>SMTP-Server:</translation>
    </message>
    <message>
        <source>SMTP Port:</source>
        <translation>SMTP-Port:</translation>
    </message>
    <message>
        <source>SMTP User:</source>
        <translation>SMTP-Benutzer:</translation>
    </message>
    <message>
        <source>SMTP Password:</source>
        <translation>SMTP-Passwort:</translation>
    </message>
    <message>
        <source>Alarm Pictures:</source>
        <translation>Alarmbilder:</translation>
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
        <translation>Verschlüsselung:</translation>
    </message>
    <message>
        <source>NO_SECURITY</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>USE_SSL</source>
        <translation>SSL verwenden</translation>
    </message>
    <message>
        <source>USE_TLS</source>
        <translation>TLS verwenden</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testen</translation>
    </message>
    <message>
        <source>Motion detection</source>
        <translation>Bewegungserkennung</translation>
    </message>
    <message>
        <source>IO alarm output</source>
        <translation>E/A-Alarmausgang</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>Der Text enthält Zeichen, die nicht gesendet werden können.</translation>
    </message>
</context>
<context>
    <name>ChangeDevAlias</name>
    <message>
        <source>Change Camera Alias</source>
        <translation>Kameraalias ändern</translation>
    </message>
    <message>
        <source>Camera ID:</source>
        <translation>Kamera-ID:</translation>
    </message>
    <message>
        <source>Camera Alias:</source>
        <translation>Kameraalias:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The text is too long.</source>
        <translation>Der Text ist zu lang.</translation>
    </message>
    <message>
        <source>An alias takes at most %1 bytes: a letter or digit takes one, other characters two or three.</source>
        <translation>Ein Alias umfasst höchstens %1 Bytes: ein Buchstabe oder eine Ziffer belegt eines, andere Zeichen zwei oder drei.</translation>
    </message>
</context>
<context>
    <name>ChangeMPwd</name>
    <message>
        <source>Change Management Password</source>
        <translation>Verwaltungspasswort ändern</translation>
    </message>
    <message>
        <source>Camera ID:</source>
        <translation>Kamera-ID:</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>Neues Passwort:</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation>Bestätigen:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Password can not be empty!</source>
        <translation>Das Passwort darf nicht leer sein!</translation>
    </message>
    <message>
        <source>Enter the password twice inconsistent!</source>
        <translation>Die beiden eingegebenen Passwörter stimmen nicht überein!</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>Der Text enthält Zeichen, die nicht gesendet werden können.</translation>
    </message>
</context>
<context>
    <name>ChangeWPwd</name>
    <message>
        <source>Change Access Password</source>
        <translation>Zugangspasswort ändern</translation>
    </message>
    <message>
        <source>Camera ID:</source>
        <translation>Kamera-ID:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Neues Passwort:</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>Confirm:</source>
        <translation>Bestätigen:</translation>
    </message>
    <message>
        <source>Access Permission:</source>
        <translation>Zugriffsrechte:</translation>
    </message>
    <message>
        <source>Allow watch</source>
        <translation>Ansehen</translation>
    </message>
    <message>
        <source>Allow watch and record</source>
        <translation>Ansehen und aufnehmen</translation>
    </message>
    <message>
        <source>Allow watch, record and operator</source>
        <translation>Ansehen, aufnehmen und steuern</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Password can not be empty!</source>
        <translation>Das Passwort darf nicht leer sein!</translation>
    </message>
    <message>
        <source>Enter the password twice inconsistent!</source>
        <translation>Die beiden eingegebenen Passwörter stimmen nicht überein!</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>Der Text enthält Zeichen, die nicht gesendet werden können.</translation>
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
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>Configure IPv4:</source>
        <translation>IPv4 konfigurieren:</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Fixed IP</source>
        <translation>Feste IP</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP-Adresse:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Subnetzmaske:</translation>
    </message>
    <message>
        <source>Gateway Address:</source>
        <translation>Gateway:</translation>
    </message>
    <message>
        <source>Preferred DNS Servers:</source>
        <translation>Bevorzugter DNS-Server:</translation>
    </message>
    <message>
        <source>Mac Address:</source>
        <translation>MAC-Adresse:</translation>
    </message>
    <message>
        <source>LAN port:</source>
        <translation>LAN-Port:</translation>
    </message>
    <message>
        <source>(5000~10000)</source>
        <translation>(5000~10000)</translation>
    </message>
    <message>
        <source>Camera Status</source>
        <translation>Kamerastatus</translation>
    </message>
    <message>
        <source>WI-FI</source>
        <translation>WLAN</translation>
    </message>
    <message>
        <source>Network name (SSID):</source>
        <translation>Netzwerkname (SSID):</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Wireless security type:</source>
        <translation>Sicherheitstyp:</translation>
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
        <translation>Keine</translation>
    </message>
    <message>
        <source>Data encryption(D):</source>
        <translation>Verschlüsselung (D):</translation>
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
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>show password</source>
        <translation>Passwort anzeigen</translation>
    </message>
    <message>
        <source>Alternate DNS Servers:</source>
        <translation>Alternativer DNS-Server:</translation>
    </message>
    <message>
        <source>Configuration successful,the camera will auto reboot.</source>
        <translation>Konfiguration erfolgreich, die Kamera startet automatisch neu.</translation>
    </message>
    <message>
        <source>Configure Network %1</source>
        <translation>Netzwerkkonfiguration %1</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Account or password error.</source>
        <translation>Konto oder Passwort falsch.</translation>
    </message>
    <message>
        <source>Login success.</source>
        <translation>Anmeldung erfolgreich.</translation>
    </message>
    <message>
        <source>Login failed (Check the Camera network configuration).</source>
        <translation>Anmeldung fehlgeschlagen (Netzwerkkonfiguration der Kamera prüfen).</translation>
    </message>
    <message>
        <source>Invalid IP address!</source>
        <translation>Ungültige IP-Adresse!</translation>
    </message>
    <message>
        <source>Invalid subnet mask!</source>
        <translation>Ungültige Subnetzmaske!</translation>
    </message>
    <message>
        <source>Invalid gateway address!</source>
        <translation>Ungültige Gateway-Adresse!</translation>
    </message>
    <message>
        <source>Invalid DNS server!</source>
        <translation>Ungültiger DNS-Server!</translation>
    </message>
    <message>
        <source>Unknown camera MAC address!</source>
        <translation>Unbekannte MAC-Adresse der Kamera!</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>Der Text enthält Zeichen, die nicht gesendet werden können.</translation>
    </message>
    <message>
        <source>SSID can not be empty!</source>
        <translation>Die SSID darf nicht leer sein!</translation>
    </message>
    <message>
        <source>Password can not be empty!</source>
        <translation>Das Passwort darf nicht leer sein!</translation>
    </message>
    <message>
        <source>Invalid Preferred DNS server!</source>
        <translation>Ungültiger bevorzugter DNS-Server!</translation>
    </message>
    <message>
        <source>Waiting for the WiFi scan of camera %1...</source>
        <translation>Warten auf die WLAN-Suche der Kamera %1...</translation>
    </message>
</context>
<context>
    <name>DeviceManage</name>
    <message>
        <source>Camera Management</source>
        <translation>Kameraverwaltung</translation>
    </message>
    <message>
        <source>Camera List</source>
        <translation>Kameraliste</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>Kamera hinzufügen</translation>
    </message>
    <message>
        <source>Change Management Password</source>
        <translation>Verwaltungspasswort ändern</translation>
    </message>
    <message>
        <source>Change Access Password</source>
        <translation>Zugangspasswort ändern</translation>
    </message>
    <message>
        <source>Change Camera Alias</source>
        <translation>Kameraalias ändern</translation>
    </message>
    <message>
        <source>Reboot Camera</source>
        <translation>Kamera neu starten</translation>
    </message>
    <message>
        <source>The Camera %1 already exist!</source>
        <translation>Die Kamera %1 ist bereits vorhanden!</translation>
    </message>
    <message>
        <source>The text is too long.</source>
        <translation>Der Text ist zu lang.</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>Der Text enthält Zeichen, die nicht gesendet werden können.</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot the camera %1?</source>
        <translation>Möchten Sie die Kamera %1 wirklich neu starten?</translation>
    </message>
    <message>
        <source>An alias takes at most %1 bytes: a letter or digit takes one, other characters two or three.</source>
        <translation>Ein Alias umfasst höchstens %1 Bytes: ein Buchstabe oder eine Ziffer belegt eines, andere Zeichen zwei oder drei.</translation>
    </message>
    <message>
        <source>The camera ID, the two passwords and the alias take at most %1 bytes together.</source>
        <translation>Kamera-ID, die beiden Passwörter und der Alias umfassen zusammen höchstens %1 Bytes.</translation>
    </message>
</context>
<context>
    <name>MotionDetection</name>
    <message>
        <source>Alarm sensitivity</source>
        <translation>Sensibilität</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Alarm sensitivity&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Alarmempfindlichkeit&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>0(Close)</source>
        <translation>0(aus)</translation>
    </message>
    <message>
        <source>1(low)</source>
        <translation>1(niedrig)</translation>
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
        <translation>10(hoch)</translation>
    </message>
    <message>
        <source>New detection area</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;New detection area&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Neuer Erkennungsbereich&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Clear all area</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Clear all area&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Alle Bereiche löschen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Camera not supported!</source>
        <translation>Kamera wird nicht unterstützt!</translation>
    </message>
</context>
<context>
    <name>MyIPLineEdit</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>PreAddDev</name>
    <message>
        <source>Add Camera</source>
        <translation>Kamera hinzufügen</translation>
    </message>
    <message>
        <source>Camera ID:</source>
        <translation>Kamera-ID:</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>Camera alias:</source>
        <translation>Kameraalias:</translation>
    </message>
    <message>
        <source>Management Password:</source>
        <translation>Verwaltungspasswort:</translation>
    </message>
    <message>
        <source>Set Access Password:</source>
        <translation>Zugangspasswort:</translation>
    </message>
    <message>
        <source>Set Access Password(verify):</source>
        <translation>Zugangspasswort (bestätigen):</translation>
    </message>
    <message>
        <source>Access Permission:</source>
        <translation>Zugriffsrechte:</translation>
    </message>
    <message>
        <source>Allow watch</source>
        <translation>Ansehen</translation>
    </message>
    <message>
        <source>Allow watch and record</source>
        <translation>Ansehen und aufnehmen</translation>
    </message>
    <message>
        <source>Allow watch, record and operator</source>
        <translation>Ansehen, aufnehmen und steuern</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Camera ID can not be empty!</source>
        <translation>Die Kamera-ID darf nicht leer sein!</translation>
    </message>
    <message>
        <source>Management password can not be empty!</source>
        <translation>Das Verwaltungspasswort darf nicht leer sein!</translation>
    </message>
    <message>
        <source>Access password can not be empty!</source>
        <translation>Das Zugangspasswort darf nicht leer sein!</translation>
    </message>
    <message>
        <source>Enter the password twice inconsistent!</source>
        <translation>Die beiden eingegebenen Passwörter stimmen nicht überein!</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>Der Text enthält Zeichen, die nicht gesendet werden können.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>Register</name>
    <message>
        <source>Create Account</source>
        <translation>Konto erstellen</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation>Bestätigen:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Please input your name.</source>
        <translation>Bitte geben Sie Ihren Benutzernamen ein.</translation>
    </message>
    <message>
        <source>Please input password.</source>
        <translation>Bitte geben Sie das Passwort ein.</translation>
    </message>
    <message>
        <source>Enter the password for the two inconsistent.</source>
        <translation>Die beiden eingegebenen Passwörter stimmen nicht überein.</translation>
    </message>
    <message>
        <source>Please input Email.</source>
        <translation>Bitte geben Sie die E-Mail-Adresse ein.</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>Der Text enthält Zeichen, die nicht gesendet werden können.</translation>
    </message>
    <message>
        <source>The text is too long.</source>
        <translation>Der Text ist zu lang.</translation>
    </message>
    <message>
        <source>No account server is configured.</source>
        <translation>Es ist kein Kontoserver konfiguriert.</translation>
    </message>
    <message>
        <source>Each field takes at most %1 characters.</source>
        <translation>Jedes Feld fasst höchstens %1 Zeichen.</translation>
    </message>
</context>
<context>
    <name>RetrievePwd</name>
    <message>
        <source>Recover Password</source>
        <translation>Passwort wiederherstellen</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Please input user name.</source>
        <translation>Bitte geben Sie den Benutzernamen ein.</translation>
    </message>
    <message>
        <source>Please input Email.</source>
        <translation>Bitte geben Sie die E-Mail-Adresse ein.</translation>
    </message>
    <message>
        <source>No account server is configured.</source>
        <translation>Es ist kein Kontoserver konfiguriert.</translation>
    </message>
</context>
<context>
    <name>SDCardConfigure</name>
    <message>
        <source>SD Card Configuration</source>
        <translation>SD-Karten-Konfiguration</translation>
    </message>
    <message>
        <source>Micro SD using the infomation:</source>
        <translation>Belegung der microSD-Karte:</translation>
    </message>
    <message>
        <source>The total capacity(MB):</source>
        <translation>Gesamtkapazität (MB):</translation>
    </message>
    <message>
        <source>0 MB</source>
        <translation>0 MB</translation>
    </message>
    <message>
        <source>The used capacity(MB):</source>
        <translation>Belegt (MB):</translation>
    </message>
    <message>
        <source>Remaining capacity(MB):</source>
        <translation>Frei (MB):</translation>
    </message>
    <message>
        <source>Recording Configuration</source>
        <translation>Aufnahmekonfiguration</translation>
    </message>
    <message>
        <source>Video motion detection alarm recording</source>
        <translation>Aufnahme bei Bewegungsalarm</translation>
    </message>
    <message>
        <source>External input alarm recording</source>
        <translation>Aufnahme bei Alarm am externen Eingang</translation>
    </message>
    <message>
        <source>Start automatic recording</source>
        <translation>Automatische Aufnahme aktivieren</translation>
    </message>
    <message>
        <source>Recording coverage automatically cycle</source>
        <translation>Alte Aufnahmen automatisch überschreiben</translation>
    </message>
    <message>
        <source>Voice recording</source>
        <translation>Ton aufnehmen</translation>
    </message>
    <message>
        <source>Video Settings:</source>
        <translation>Videoeinstellungen:</translation>
    </message>
    <message>
        <source>Sub stream</source>
        <translation>Nebenstream</translation>
    </message>
    <message>
        <source>Main stream</source>
        <translation>Hauptstream</translation>
    </message>
    <message>
        <source>Video partition size(MB)</source>
        <translation>Größe der Videoabschnitte (MB)</translation>
    </message>
    <message>
        <source>Data backup</source>
        <translation>Datensicherung</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serveradresse</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Portnummer</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>* Micro SD can not support hot swapping!</source>
        <translation>* Die microSD-Karte darf nicht im laufenden Betrieb gewechselt werden!</translation>
    </message>
    <message>
        <source>color: rgb(255, 0, 0);</source>
        <translation>color: rgb(255, 0, 0);</translation>
    </message>
    <message>
        <source>Format Micro SD</source>
        <translation>microSD formatieren</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 SD Card Configuration</source>
        <translation>SD-Karten-Konfiguration von %1</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>Der Text enthält Zeichen, die nicht gesendet werden können.</translation>
    </message>
    <message>
        <source>Confirm to format Micro SD card ?</source>
        <translation>microSD-Karte wirklich formatieren?</translation>
    </message>
</context>
<context>
    <name>SDDownloadDialog</name>
    <message>
        <source>Set Download Directory:</source>
        <translation>Downloadordner:</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Auswählen...</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Öffnen...</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Startzeit</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Size (MB)</source>
        <translation>Größe (MB)</translation>
    </message>
    <message>
        <source>Download Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>select all</source>
        <translation>alle auswählen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Prev</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>SD Card Download (%1)</source>
        <translation>Download von SD-Karte (%1)</translation>
    </message>
    <message>
        <source>Download success</source>
        <translation>Erfolgreich heruntergeladen</translation>
    </message>
    <message>
        <source>Downloadable</source>
        <translation>Herunterladbar</translation>
    </message>
    <message>
        <source>Cancel Download</source>
        <translation>Download abbrechen</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Remove file</source>
        <translation>Datei entfernen</translation>
    </message>
    <message>
        <source>Confirm to delete these files ?</source>
        <translation>Diese Dateien wirklich löschen?</translation>
    </message>
    <message>
        <source>SD Card Download Directory</source>
        <translation>Downloadordner für SD-Karte</translation>
    </message>
    <message>
        <source>Directory %1 is not exist.</source>
        <translation>Der Ordner %1 existiert nicht.</translation>
    </message>
    <message>
        <source>Wait for download</source>
        <translation>Wartet auf Download</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Download fehlgeschlagen</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Wird heruntergeladen</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Heruntergeladen</translation>
    </message>
    <message>
        <source>You have a file is being downloaded , if you close the window , the file will stop downloading , confirm that you want to quit ?</source>
        <translation>Eine Datei wird gerade heruntergeladen. Wenn Sie das Fenster schließen, wird der Download abgebrochen. Möchten Sie wirklich beenden?</translation>
    </message>
    <message>
        <source>Waiting for the SD card files of camera %1...</source>
        <translation>Warten auf die SD-Dateien der Kamera %1...</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>unvollständig</translation>
    </message>
</context>
<context>
    <name>UpdatePwd</name>
    <message>
        <source>Change Login Password</source>
        <translation>Anmeldepasswort ändern</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>Altes Passwort:</translation>
    </message>
    <message>
        <source>New Login Password:</source>
        <translation>Neues Passwort:</translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation>Bestätigen:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Old password is error, update password failed.</source>
        <translation>Altes Passwort falsch, Passwortänderung fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Please input password.</source>
        <translation>Bitte geben Sie das Passwort ein.</translation>
    </message>
    <message>
        <source>Enter the password for the two inconsistent.</source>
        <translation>Die beiden eingegebenen Passwörter stimmen nicht überein.</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>Der Text enthält Zeichen, die nicht gesendet werden können.</translation>
    </message>
</context>
<context>
    <name>VYAlarmLogDialog</name>
    <message>
        <source>Alarm Log</source>
        <translation>Alarmprotokoll</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Von:</translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <translation>yyyy-MM-dd</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>Bis:</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Alles löschen</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Datum und Zeit</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>DeviceID</source>
        <translation>Kamera-ID</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Confirm to empty all of the alarm info ?</source>
        <translation>Alle Alarmeinträge wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>VYAnswerWait</name>
    <message>
        <source>The camera %1 did not answer.</source>
        <translation>Die Kamera %1 hat nicht geantwortet.</translation>
    </message>
</context>
<context>
    <name>VYPlayWidget</name>
    <message>
        <source>Snapshot</source>
        <translation>Schnappschuss</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Mithören</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>Sprechen</translation>
    </message>
    <message>
        <source>You cannot save the snapshot file without setting a  valid path.</source>
        <translation>Ohne gültigen Ordner kann der Schnappschuss nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Capture file is saved as %1.</source>
        <translation>Schnappschuss gespeichert als %1.</translation>
    </message>
    <message>
        <source>Capture file %1 could not be saved.</source>
        <translation>Schnappschuss %1 konnte nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>VideoParameter</name>
    <message>
        <source>Camera Properties</source>
        <translation>Kameraeigenschaften</translation>
    </message>
    <message>
        <source>Color Space:</source>
        <translation>Bild:</translation>
    </message>
    <message>
        <source>Sharpness:</source>
        <translation>Schärfe:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Helligkeit:</translation>
    </message>
    <message>
        <source>Exposure:</source>
        <translation>Belichtung:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Kontrast:</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>Sättigung:</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>Farbton:</translation>
    </message>
    <message>
        <source>Video Quality:</source>
        <translation>Videoqualität:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Auflösung:</translation>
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
        <translation>Frequenz:</translation>
    </message>
    <message>
        <source>AUTO(70)</source>
        <translation>Auto (70)</translation>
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
        <translation>Bildrate:</translation>
    </message>
    <message>
        <source>Data Rate(KB):</source>
        <translation>Datenrate (KB):</translation>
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
        <translation>Datenrate senken</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Raise data rate</source>
        <translation>Datenrate erhöhen</translation>
    </message>
    <message>
        <source>Alarm Management:</source>
        <translation>Alarmverwaltung:</translation>
    </message>
    <message>
        <source>Alarm sensitivity:</source>
        <translation>Alarmempfindlichkeit:</translation>
    </message>
    <message>
        <source>0(Close)</source>
        <translation>0(aus)</translation>
    </message>
    <message>
        <source>1(low)</source>
        <translation>1(niedrig)</translation>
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
        <translation>10(hoch)</translation>
    </message>
    <message>
        <source>Audio alarm sensitivity:</source>
        <translation>Empfindlichkeit Tonalarm:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Low (&gt;80dB)</source>
        <translation>Niedrig (&gt;80dB)</translation>
    </message>
    <message>
        <source>Normal (70dB~80dB)</source>
        <translation>Mittel (70dB~80dB)</translation>
    </message>
    <message>
        <source>High (60dB~70dB)</source>
        <translation>Hoch (60dB~70dB)</translation>
    </message>
    <message>
        <source>Body sensors to detect</source>
        <translation>Erkennung per Infrarot-Bewegungsmelder (PIR)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Standardwerte</translation>
    </message>
    <message>
        <source>Waiting for the video parameters of camera %1...</source>
        <translation>Warten auf die Videoparameter der Kamera %1...</translation>
    </message>
</context>
<context>
    <name>VideoSearch</name>
    <message>
        <source>Video Search</source>
        <translation>Videosuche</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnahmen</translation>
    </message>
    <message>
        <source>The specified time</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation>Startdatum:</translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <translation>yyyy-MM-dd</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Startzeit:</translation>
    </message>
    <message>
        <source>hh:mm</source>
        <translation>hh:mm</translation>
    </message>
    <message>
        <source>End Date:</source>
        <translation>Enddatum:</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>Endzeit:</translation>
    </message>
    <message>
        <source>Camera ID:</source>
        <translation>Kamera-ID:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Total space:</source>
        <translation>Gesamtgröße:</translation>
    </message>
    <message>
        <source>0 MB</source>
        <translation>0 MB</translation>
    </message>
    <message>
        <source>Clear Record Files</source>
        <translation>Aufnahmen löschen</translation>
    </message>
    <message>
        <source>Camera ID</source>
        <translation>Kamera-ID</translation>
    </message>
    <message>
        <source>Begin Time</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Size (MB)</source>
        <translation>Größe (MB)</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Record Time</source>
        <translation>Aufnahmezeit</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Vollständig</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEIN</translation>
    </message>
    <message>
        <source>Confirm to empty all of the video files?</source>
        <translation>Alle Videodateien wirklich löschen?</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Remove file</source>
        <translation>Datei entfernen</translation>
    </message>
    <message numerus="yes">
        <source>Confirm to delete these %n files?</source>
        <translation>
            <numerusform>Diese %n Datei wirklich löschen?</numerusform>
            <numerusform>Diese %n Dateien wirklich löschen?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Widget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Full screen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vollbild&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Camera management&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Kameraverwaltung&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Camera management</source>
        <translation>Kameraverwaltung</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Setting&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Einstellungen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Change password&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Passwort ändern&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Video Search&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Videosuche&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Video Search</source>
        <translation>Videosuche</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Help&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hilfe&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A split screen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Einzelansicht&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>A split screen</source>
        <translation>Einzelansicht</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Four screen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vier Ansichten&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Four screen</source>
        <translation>Vier Ansichten</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Nine Screen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Neun Ansichten&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Nine Screen</source>
        <translation>Neun Ansichten</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sixteen screen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sechzehn Ansichten&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Sixteen screen</source>
        <translation>Sechzehn Ansichten</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Six screen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sechs Ansichten&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Six screen</source>
        <translation>Sechs Ansichten</translation>
    </message>
    <message>
        <source>LAN</source>
        <translation>LAN</translation>
    </message>
    <message>
        <source>LAN cameras</source>
        <translation>Kameras im lokalen Netz</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Close video&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Video schließen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close video</source>
        <translation>Video schließen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Refresh&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Aktualisieren&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Configuring Network&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Netzwerkkonfiguration&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Configuring Network</source>
        <translation>Netzwerkkonfiguration</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>WAN</source>
        <translation>WAN</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Benutzer:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;d&quot;&gt;&lt;span style=&quot; color:#0000ff;&quot;&gt;Create Account&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;d&quot;&gt;&lt;span style=&quot; color:#0000ff;&quot;&gt;Konto erstellen&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;d&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;Recover password ?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;d&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;Vergessen?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Auto login</source>
        <translation>Auto-Login</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Merken</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Login&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Anmelden&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Account cameras</source>
        <translation>Kameras des Kontos</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Add Camera&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Kamera hinzufügen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>Kamera hinzufügen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Camera Management&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Kameraverwaltung&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Camera Management</source>
        <translation>Kameraverwaltung</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Up&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hoch&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Optics Zoom in&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Optisch heranzoomen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Optics Zoom in</source>
        <translation>Optisch heranzoomen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Narrow (digital zoom)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Heranzoomen (Digitalzoom)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Narrow (digital zoom)</source>
        <translation>Heranzoomen (Digitalzoom)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Amplification (aperture)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Öffnen (Blende)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Amplification (aperture)</source>
        <translation>Öffnen (Blende)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Left&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Links&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Cruise(ON/OFF)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Rundgang (ein/aus)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Cruise(ON/OFF)</source>
        <translation>Rundgang (ein/aus)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Right&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Rechts&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Down&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Runter&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Runter</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Optics Zoom out&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Optisch herauszoomen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Optics Zoom out</source>
        <translation>Optisch herauszoomen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Zoom (digital zoom)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Herauszoomen (Digitalzoom)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Zoom (digital zoom)</source>
        <translation>Herauszoomen (Digitalzoom)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Reduce (aperture)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Schließen (Blende)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Reduce (aperture)</source>
        <translation>Schließen (Blende)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Capture&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Schnappschuss&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Schnappschuss</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Record&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Aufnehmen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Listen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Mithören&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Mithören</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Talk&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sprechen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>Sprechen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Motion detection area&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Bewegungserkennungsbereich&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Motion detection area</source>
        <translation>Bewegungserkennungsbereich</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Level cruising(ON/OFF)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Horizontaler Rundgang (ein/aus)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Level cruising(ON/OFF)</source>
        <translation>Horizontaler Rundgang (ein/aus)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vertical cruising&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vertikaler Rundgang&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Vertical cruising</source>
        <translation>Vertikaler Rundgang</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Go to preset position&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Preset-Position anfahren&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Go to preset position</source>
        <translation>Preset-Position anfahren</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set preset position&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Preset-Position speichern&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Set preset position</source>
        <translation>Preset-Position speichern</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set the PTZ rate&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;PTZ-Geschwindigkeit&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Set the PTZ rate</source>
        <translation>PTZ-Geschwindigkeit</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vertical Flip&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vertikal spiegeln&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Vertical Flip</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Mirror&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Horizontal spiegeln&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set WIFI connection&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;WLAN einrichten&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Set WIFI connection</source>
        <translation>WLAN einrichten</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Alarm log&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Alarmprotokoll&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Alarm log</source>
        <translation>Alarmprotokoll</translation>
    </message>
    <message>
        <source>Show Toolbar</source>
        <translation>Werkzeugleiste einblenden</translation>
    </message>
    <message>
        <source>Hide Toolbar</source>
        <translation>Werkzeugleiste ausblenden</translation>
    </message>
    <message>
        <source>Regist monitor fail.</source>
        <translation>Registrierung beim Überwachungsdienst fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The camera already exists!</source>
        <translation>Die Kamera ist bereits vorhanden!</translation>
    </message>
    <message>
        <source>The input camera ID does not exist.</source>
        <translation>Die eingegebene Kamera-ID existiert nicht.</translation>
    </message>
    <message>
        <source>detection alarm</source>
        <translation>Erkennungsalarm</translation>
    </message>
    <message>
        <source>Registering...</source>
        <translation>Registrierung läuft...</translation>
    </message>
    <message>
        <source>Data Rate: %1 Kbps  </source>
        <translation>Datenrate: %1 kbit/s  </translation>
    </message>
    <message>
        <source>The camera %1 is offline, please check network!</source>
        <translation>Die Kamera %1 ist offline, bitte Netzwerk prüfen!</translation>
    </message>
    <message>
        <source>The requesting camera %1 video failure!</source>
        <translation>Videoanforderung an Kamera %1 fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Receiving Data...</source>
        <translation>Daten werden empfangen...</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Verbindung wird hergestellt...</translation>
    </message>
    <message>
        <source>Watch the password is incorrect,Please check the camera sticker &quot;Access Code&quot;!</source>
        <translation>Das Zugangspasswort ist falsch, bitte prüfen Sie den „Access Code“ auf dem Aufkleber der Kamera!</translation>
    </message>
    <message>
        <source>The requesting camera video failure!</source>
        <translation>Videoanforderung an die Kamera fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Equipment %1 video connection interruption, please call again!</source>
        <translation>Videoverbindung zum Gerät %1 unterbrochen, bitte erneut verbinden!</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Confirm to delete the selected camera %1?</source>
        <translation>Ausgewählte Kamera %1 wirklich löschen?</translation>
    </message>
    <message>
        <source>Failed to add camera!</source>
        <translation>Kamera konnte nicht hinzugefügt werden!</translation>
    </message>
    <message>
        <source>Management password change success!</source>
        <translation>Verwaltungspasswort geändert!</translation>
    </message>
    <message>
        <source>Change the management password failed!</source>
        <translation>Änderung des Verwaltungspassworts fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Watch password change success!</source>
        <translation>Zugangspasswort geändert!</translation>
    </message>
    <message>
        <source>Change the watch password failed!</source>
        <translation>Änderung des Zugangspassworts fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Change camera alias failed!</source>
        <translation>Änderung des Kameraalias fehlgeschlagen!</translation>
    </message>
    <message>
        <source>No account server is configured.</source>
        <translation>Es ist kein Kontoserver konfiguriert.</translation>
    </message>
    <message>
        <source>User name is empty!</source>
        <translation>Der Benutzername ist leer!</translation>
    </message>
    <message>
        <source>The password could not be saved: no key store is available.</source>
        <translation>Das Passwort konnte nicht gespeichert werden: Kein Schlüsselspeicher verfügbar.</translation>
    </message>
    <message>
        <source>Logging......</source>
        <translation>Anmeldung läuft......</translation>
    </message>
    <message>
        <source>User name or password error, please input correct user name and password!</source>
        <translation>Benutzername oder Passwort falsch, bitte geben Sie korrekte Anmeldedaten ein!</translation>
    </message>
    <message>
        <source>User name already exists.</source>
        <translation>Der Benutzername ist bereits vergeben.</translation>
    </message>
    <message>
        <source>Registration success. Remember user name and password.</source>
        <translation>Registrierung erfolgreich. Merken Sie sich Benutzername und Passwort.</translation>
    </message>
    <message>
        <source>The user name doesn&apos;t exist or incorrect email address.</source>
        <translation>Der Benutzername existiert nicht oder die E-Mail-Adresse ist falsch.</translation>
    </message>
    <message>
        <source>Get username %1 password success, password has sended to Email %2.</source>
        <translation>Passwort für Benutzer %1 abgerufen, es wurde an die E-Mail-Adresse %2 gesendet.</translation>
    </message>
    <message>
        <source>Change password failed.</source>
        <translation>Passwortänderung fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Change password success.</source>
        <translation>Passwort geändert.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all the login information?</source>
        <translation>Möchten Sie wirklich alle Anmeldedaten löschen?</translation>
    </message>
    <message>
        <source>Clear success!</source>
        <translation>Erfolgreich gelöscht!</translation>
    </message>
    <message>
        <source>The data type &quot;%1&quot; is not supported</source>
        <translation>Der Datentyp „%1“ wird nicht unterstützt</translation>
    </message>
    <message>
        <source>No enough space, Record fail!</source>
        <translation>Nicht genug Speicherplatz, Aufnahme fehlgeschlagen!</translation>
    </message>
    <message>
        <source>You cannot save the record file without setting a  valid path.</source>
        <translation>Ohne gültigen Ordner kann die Aufnahme nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Recording stopped: the file %1 cannot be written.</source>
        <translation>Aufnahme beendet: Die Datei %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Only support a single monitor!</source>
        <translation>Ton nur für eine Kamera gleichzeitig möglich!</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>The requesting camera audio failed!</source>
        <translation>Audioanforderung an die Kamera fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>H264/MPEG4 player</source>
        <translation>H264/MPEG4-Player</translation>
    </message>
    <message>
        <source>View all the camera in this group</source>
        <translation>Alle Kameras dieser Gruppe anzeigen</translation>
    </message>
    <message>
        <source>Close H264/MPEG4</source>
        <translation>H264/MPEG4 schließen</translation>
    </message>
    <message>
        <source>Close all the video in this group</source>
        <translation>Alle Videos dieser Gruppe schließen</translation>
    </message>
    <message>
        <source>Change the camera alias</source>
        <translation>Kameraalias ändern</translation>
    </message>
    <message>
        <source>SD Card Configuration</source>
        <translation>SD-Karten-Konfiguration</translation>
    </message>
    <message>
        <source>SD Card Download</source>
        <translation>Download von SD-Karte</translation>
    </message>
    <message>
        <source>Alarm Settings</source>
        <translation>Alarmeinstellungen</translation>
    </message>
    <message>
        <source>Camera Restart</source>
        <translation>Kamera neu starten</translation>
    </message>
    <message>
        <source>Restore the default setting</source>
        <translation>Werkseinstellungen wiederherstellen</translation>
    </message>
    <message>
        <source>Change camera password</source>
        <translation>Kamerapasswort ändern</translation>
    </message>
    <message>
        <source>Add camera</source>
        <translation>Kamera hinzufügen</translation>
    </message>
    <message>
        <source>Remove camera</source>
        <translation>Kamera entfernen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Direction left</source>
        <translation>Nach links</translation>
    </message>
    <message>
        <source>Direction right</source>
        <translation>Nach rechts</translation>
    </message>
    <message>
        <source>Direction top</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Direction bottom</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Begin record</source>
        <translation>Aufnahme starten</translation>
    </message>
    <message>
        <source>Stop record</source>
        <translation>Aufnahme beenden</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Weitere...</translation>
    </message>
    <message>
        <source>Enter/Exit full screen</source>
        <translation>Vollbild ein/aus</translation>
    </message>
    <message>
        <source>%1 parameter configuration and camera password will be reset, Are you sure to restore the factory settings?</source>
        <translation>Konfiguration und Passwort der Kamera %1 werden zurückgesetzt. Möchten Sie die Werkseinstellungen wirklich wiederherstellen?</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot the camera %1?</source>
        <translation>Möchten Sie die Kamera %1 wirklich neu starten?</translation>
    </message>
    <message>
        <source>Camera not supported!</source>
        <translation>Kamera wird nicht unterstützt!</translation>
    </message>
    <message>
        <source>WiFi configuration success, please unplug the network cable.</source>
        <translation>WLAN eingerichtet, bitte ziehen Sie das Netzwerkkabel ab.</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>Die Datei %1 existiert nicht.</translation>
    </message>
    <message>
        <source>1 (Start position)</source>
        <translation>1 (Startposition)</translation>
    </message>
    <message>
        <source>2 (I/O Alarm position)</source>
        <translation>2 (E/A-Alarmposition)</translation>
    </message>
    <message>
        <source>Confirm exit?</source>
        <translation>Wirklich beenden?</translation>
    </message>
    <message>
        <source>Sign in first to change the password.</source>
        <translation>Melden Sie sich zuerst an, um das Passwort zu ändern.</translation>
    </message>
    <message>
        <source>Waiting for the alarm settings of camera %1...</source>
        <translation>Warten auf die Alarmeinstellungen der Kamera %1...</translation>
    </message>
    <message>
        <source>Waiting for the SD card settings of camera %1...</source>
        <translation>Warten auf die SD-Einstellungen der Kamera %1...</translation>
    </message>
    <message>
        <source>Select a playing video first.</source>
        <translation>Wählen Sie zuerst ein laufendes Video aus.</translation>
    </message>
    <message>
        <source>Sign in first to manage your cameras.</source>
        <translation>Melden Sie sich zuerst an, um Ihre Kameras zu verwalten.</translation>
    </message>
    <message>
        <source>%1 videos are playing; this layout shows %2. Close some first.</source>
        <translation>%1 Videos laufen, diese Aufteilung zeigt %2. Schließen Sie erst einige.</translation>
    </message>
    <message>
        <source>The request to the camera %1 could not be sent.</source>
        <translation>Die Anfrage an die Kamera %1 konnte nicht gesendet werden.</translation>
    </message>
    <message>
        <source>The camera %1 refused the access code.</source>
        <translation>Die Kamera %1 hat den Zugangscode abgelehnt.</translation>
    </message>
    <message>
        <source>The camera %1 refused the video.</source>
        <translation>Die Kamera %1 hat das Video abgelehnt.</translation>
    </message>
    <message>
        <source>The camera %1 did not answer.</source>
        <translation>Die Kamera %1 hat nicht geantwortet.</translation>
    </message>
    <message>
        <source>The user name is too long: at most %1 characters.</source>
        <translation>Der Benutzername ist zu lang: höchstens %1 Zeichen.</translation>
    </message>
</context>
<context>
    <name>preferences</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Überwachung</translation>
    </message>
    <message>
        <source>User Interface</source>
        <translation>Benutzeroberfläche</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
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
        <translation>Aktualisierung</translation>
    </message>
    <message>
        <source>Upgrade online</source>
        <translation>Online aktualisieren</translation>
    </message>
    <message>
        <source>Automatic upgrade</source>
        <translation>Automatisch aktualisieren</translation>
    </message>
    <message>
        <source>When close main window</source>
        <translation>Beim Schließen des Hauptfensters</translation>
    </message>
    <message>
        <source>Need inquiry</source>
        <translation>Nachfragen</translation>
    </message>
    <message>
        <source>Software minimized to the status bar</source>
        <translation>In den Infobereich minimieren</translation>
    </message>
    <message>
        <source>Exit software</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <source>Automatically play the last broadcast camera</source>
        <translation>Zuletzt angezeigte Kameras automatisch abspielen</translation>
    </message>
    <message>
        <source>Notify</source>
        <translation>Benachrichtigung</translation>
    </message>
    <message>
        <source>Show icon</source>
        <translation>Symbol anzeigen</translation>
    </message>
    <message>
        <source>Hide icon</source>
        <translation>Symbol ausblenden</translation>
    </message>
    <message>
        <source>Alarm view setting</source>
        <translation>Alarmanzeige</translation>
    </message>
    <message>
        <source>Alarm view time:</source>
        <translation>Anzeigedauer:</translation>
    </message>
    <message>
        <source>(sec)</source>
        <translation>(Sek.)</translation>
    </message>
    <message>
        <source>Recording Folder</source>
        <translation>Aufnahmeordner</translation>
    </message>
    <message>
        <source>Partition size:</source>
        <translation>Abschnittsgröße:</translation>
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
        <translation>Ton und Video aufnehmen</translation>
    </message>
    <message>
        <source>Record video only</source>
        <translation>Nur Video aufnehmen</translation>
    </message>
    <message>
        <source>Record files will be saved in this folder:</source>
        <translation>Aufnahmen werden in diesem Ordner gespeichert:</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Auswählen...</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Öffnen...</translation>
    </message>
    <message>
        <source>Loop recording</source>
        <translation>Endlosaufnahme</translation>
    </message>
    <message>
        <source>Reserve size:</source>
        <translation>Reservierter Speicher:</translation>
    </message>
    <message>
        <source>(GB)</source>
        <translation>(GB)</translation>
    </message>
    <message>
        <source>(MIN: 10GB)</source>
        <translation>(MIN.: 10 GB)</translation>
    </message>
    <message>
        <source>Clear Record File</source>
        <translation>Aufnahmen löschen</translation>
    </message>
    <message>
        <source>Clear Pictrue File</source>
        <translation>Bilder löschen</translation>
    </message>
    <message>
        <source>Clear Login Records</source>
        <translation>Anmeldedaten löschen</translation>
    </message>
    <message>
        <source>Snapshot Folder</source>
        <translation>Schnappschussordner</translation>
    </message>
    <message>
        <source>Captured files will be saved in this folder:</source>
        <translation>Schnappschüsse werden in diesem Ordner gespeichert:</translation>
    </message>
    <message>
        <source>Local Alarm Plan</source>
        <translation>Lokaler Alarm</translation>
    </message>
    <message>
        <source>Local alarm record</source>
        <translation>Lokale Alarmaufnahme</translation>
    </message>
    <message>
        <source>Sec  (Alarm record time)</source>
        <translation>Sek.  (Aufnahmedauer bei Alarm)</translation>
    </message>
    <message>
        <source>Local alarm capture</source>
        <translation>Lokaler Alarmschnappschuss</translation>
    </message>
    <message>
        <source>Sec  (Alarm capture time)</source>
        <translation>Sek.  (Schnappschussdauer bei Alarm)</translation>
    </message>
    <message>
        <source>Local alarm music</source>
        <translation>Lokaler Alarmton</translation>
    </message>
    <message>
        <source>Alarm music file</source>
        <translation>Alarmtondatei</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Videos</translation>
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
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Benutzer:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Kamera:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>MM-dd-yyyy</source>
        <translation>MM-dd-yyyy</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Datum und Zeit</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>Bemerkungen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Directory %1 does not exist!</source>
        <translation>Der Ordner %1 existiert nicht!</translation>
    </message>
    <message>
        <source>Clear success!</source>
        <translation>Erfolgreich gelöscht!</translation>
    </message>
    <message>
        <source>Capture File Folder</source>
        <translation>Schnappschussordner</translation>
    </message>
    <message>
        <source>Confirm to delete these avi files?</source>
        <translation>Diese AVI-Dateien wirklich löschen?</translation>
    </message>
    <message>
        <source>Confirm to delete these capture files?</source>
        <translation>Diese Schnappschüsse wirklich löschen?</translation>
    </message>
    <message>
        <source>Alarm Music File</source>
        <translation>Alarmtondatei</translation>
    </message>
    <message>
        <source>File %1 does not exist!</source>
        <translation>Die Datei %1 existiert nicht!</translation>
    </message>
</context>
</TS>
