<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AccountServer</name>
    <message>
        <source>Its address is read from the setting %1 in the file %2.</source>
        <translation>Il suo indirizzo viene letto dall&apos;impostazione %1 nel file %2.</translation>
    </message>
</context>
<context>
    <name>AddDevice</name>
    <message>
        <source>Add Camera</source>
        <translation>Aggiungi telecamera</translation>
    </message>
    <message>
        <source>Camera Alias:</source>
        <translation>Alias telecamera:</translation>
    </message>
    <message>
        <source>Camera ID:</source>
        <translation>ID telecamera:</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>Camera Access Password:</source>
        <translation>Password di accesso telecamera:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Camera ID can not be empty!</source>
        <translation>L&apos;ID della telecamera non può essere vuoto!</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>Il testo contiene caratteri che non possono essere inviati.</translation>
    </message>
</context>
<context>
    <name>AlarmConfig</name>
    <message>
        <source>Alarm Settings (%1)</source>
        <translation>Impostazioni allarme (%1)</translation>
    </message>
    <message>
        <source>Receiver E-mail:</source>
        <translation>E-mail destinatario:</translation>
    </message>
    <message>
        <source>Sender E-mail:</source>
        <translation>E-mail mittente:</translation>
    </message>
    <message>
        <source>SMTP Server:</source>
        <translation>Server SMTP:</translation>
    </message>
    <message>
        <source>SMTP Port:</source>
        <translation>Porta SMTP:</translation>
    </message>
    <message>
        <source>SMTP User:</source>
        <translation>Utente SMTP:</translation>
    </message>
    <message>
        <source>SMTP Password:</source>
        <translation>Password SMTP:</translation>
    </message>
    <message>
        <source>Alarm Pictures:</source>
        <translation>Immagini allarme:</translation>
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
        <translation>Cifratura dati:</translation>
    </message>
    <message>
        <source>NO_SECURITY</source>
        <translation>Nessuna sicurezza</translation>
    </message>
    <message>
        <source>USE_SSL</source>
        <translation>Usa SSL</translation>
    </message>
    <message>
        <source>USE_TLS</source>
        <translation>Usa TLS</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prova</translation>
    </message>
    <message>
        <source>Motion detection</source>
        <translation>Rilevamento movimento</translation>
    </message>
    <message>
        <source>IO alarm output</source>
        <translation>Uscita allarme I/O</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>Il testo contiene caratteri che non possono essere inviati.</translation>
    </message>
</context>
<context>
    <name>ChangeDevAlias</name>
    <message>
        <source>Change Camera Alias</source>
        <translation>Cambia alias telecamera</translation>
    </message>
    <message>
        <source>Camera ID:</source>
        <translation>ID telecamera:</translation>
    </message>
    <message>
        <source>Camera Alias:</source>
        <translation>Alias telecamera:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>The text is too long.</source>
        <translation>Il testo è troppo lungo.</translation>
    </message>
    <message>
        <source>An alias takes at most %1 bytes: a letter or digit takes one, other characters two or three.</source>
        <translation>Un alias occupa al massimo %1 byte: una lettera o una cifra ne occupa uno, gli altri caratteri due o tre.</translation>
    </message>
</context>
<context>
    <name>ChangeMPwd</name>
    <message>
        <source>Change Management Password</source>
        <translation>Cambia password di gestione</translation>
    </message>
    <message>
        <source>Camera ID:</source>
        <translation>ID telecamera:</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>Nuova password:</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation>Conferma:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Password can not be empty!</source>
        <translation>La password non può essere vuota!</translation>
    </message>
    <message>
        <source>Enter the password twice inconsistent!</source>
        <translation>Le due password inserite non coincidono!</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>Il testo contiene caratteri che non possono essere inviati.</translation>
    </message>
</context>
<context>
    <name>ChangeWPwd</name>
    <message>
        <source>Change Access Password</source>
        <translation>Cambia password di accesso</translation>
    </message>
    <message>
        <source>Camera ID:</source>
        <translation>ID telecamera:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Nuova password:</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>Confirm:</source>
        <translation>Conferma:</translation>
    </message>
    <message>
        <source>Access Permission:</source>
        <translation>Permessi di accesso:</translation>
    </message>
    <message>
        <source>Allow watch</source>
        <translation>Consenti visione</translation>
    </message>
    <message>
        <source>Allow watch and record</source>
        <translation>Consenti visione e registrazione</translation>
    </message>
    <message>
        <source>Allow watch, record and operator</source>
        <translation>Consenti visione, registrazione e comandi</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Password can not be empty!</source>
        <translation>La password non può essere vuota!</translation>
    </message>
    <message>
        <source>Enter the password twice inconsistent!</source>
        <translation>Le due password inserite non coincidono!</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>Il testo contiene caratteri che non possono essere inviati.</translation>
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
        <translation>Informazioni indirizzo IP</translation>
    </message>
    <message>
        <source>Configure IPv4:</source>
        <translation>Configura IPv4:</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Fixed IP</source>
        <translation>IP statico</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Indirizzo IP:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Subnet mask:</translation>
    </message>
    <message>
        <source>Gateway Address:</source>
        <translation>Indirizzo gateway:</translation>
    </message>
    <message>
        <source>Preferred DNS Servers:</source>
        <translation>Server DNS preferito:</translation>
    </message>
    <message>
        <source>Mac Address:</source>
        <translation>Indirizzo MAC:</translation>
    </message>
    <message>
        <source>LAN port:</source>
        <translation>Porta LAN:</translation>
    </message>
    <message>
        <source>(5000~10000)</source>
        <translation>(5000~10000)</translation>
    </message>
    <message>
        <source>Camera Status</source>
        <translation>Stato telecamera</translation>
    </message>
    <message>
        <source>WI-FI</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Network name (SSID):</source>
        <translation>Nome rete (SSID):</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Wireless security type:</source>
        <translation>Tipo di sicurezza wireless:</translation>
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
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Data encryption(D):</source>
        <translation>Cifratura dati(D):</translation>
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
        <translation>mostra password</translation>
    </message>
    <message>
        <source>Alternate DNS Servers:</source>
        <translation>Server DNS alternativo:</translation>
    </message>
    <message>
        <source>Configuration successful,the camera will auto reboot.</source>
        <translation>Configurazione riuscita, la telecamera si riavvierà automaticamente.</translation>
    </message>
    <message>
        <source>Configure Network %1</source>
        <translation>Configura rete %1</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Account or password error.</source>
        <translation>Account o password errati.</translation>
    </message>
    <message>
        <source>Login success.</source>
        <translation>Accesso riuscito.</translation>
    </message>
    <message>
        <source>Login failed (Check the Camera network configuration).</source>
        <translation>Accesso non riuscito (controllare la configurazione di rete della telecamera).</translation>
    </message>
    <message>
        <source>Invalid IP address!</source>
        <translation>Indirizzo IP non valido!</translation>
    </message>
    <message>
        <source>Invalid subnet mask!</source>
        <translation>Subnet mask non valida!</translation>
    </message>
    <message>
        <source>Invalid gateway address!</source>
        <translation>Indirizzo gateway non valido!</translation>
    </message>
    <message>
        <source>Invalid DNS server!</source>
        <translation>Server DNS non valido!</translation>
    </message>
    <message>
        <source>Unknown camera MAC address!</source>
        <translation>Indirizzo MAC della telecamera sconosciuto!</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>Il testo contiene caratteri che non possono essere inviati.</translation>
    </message>
    <message>
        <source>SSID can not be empty!</source>
        <translation>L&apos;SSID non può essere vuoto!</translation>
    </message>
    <message>
        <source>Password can not be empty!</source>
        <translation>La password non può essere vuota!</translation>
    </message>
    <message>
        <source>Invalid Preferred DNS server!</source>
        <translation>Server DNS preferito non valido!</translation>
    </message>
    <message>
        <source>Waiting for the WiFi scan of camera %1...</source>
        <translation>Attesa della ricerca Wi-Fi della telecamera %1...</translation>
    </message>
</context>
<context>
    <name>DeviceManage</name>
    <message>
        <source>Camera Management</source>
        <translation>Gestione telecamere</translation>
    </message>
    <message>
        <source>Camera List</source>
        <translation>Elenco telecamere</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>Aggiungi telecamera</translation>
    </message>
    <message>
        <source>Change Management Password</source>
        <translation>Cambia password di gestione</translation>
    </message>
    <message>
        <source>Change Access Password</source>
        <translation>Cambia password di accesso</translation>
    </message>
    <message>
        <source>Change Camera Alias</source>
        <translation>Cambia alias telecamera</translation>
    </message>
    <message>
        <source>Reboot Camera</source>
        <translation>Riavvia telecamera</translation>
    </message>
    <message>
        <source>The Camera %1 already exist!</source>
        <translation>La telecamera %1 esiste già!</translation>
    </message>
    <message>
        <source>The text is too long.</source>
        <translation>Il testo è troppo lungo.</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>Il testo contiene caratteri che non possono essere inviati.</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot the camera %1?</source>
        <translation>Riavviare davvero la telecamera %1?</translation>
    </message>
    <message>
        <source>An alias takes at most %1 bytes: a letter or digit takes one, other characters two or three.</source>
        <translation>Un alias occupa al massimo %1 byte: una lettera o una cifra ne occupa uno, gli altri caratteri due o tre.</translation>
    </message>
    <message>
        <source>The camera ID, the two passwords and the alias take at most %1 bytes together.</source>
        <translation>ID della telecamera, le due password e l&apos;alias insieme occupano al massimo %1 byte.</translation>
    </message>
</context>
<context>
    <name>MotionDetection</name>
    <message>
        <source>Alarm sensitivity</source>
        <translation>Sensibilità</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Alarm sensitivity&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sensibilità allarme&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>0(Close)</source>
        <translation>0(Disattivata)</translation>
    </message>
    <message>
        <source>1(low)</source>
        <translation>1(bassa)</translation>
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
        <translation>10(alta)</translation>
    </message>
    <message>
        <source>New detection area</source>
        <translation>Nuova area</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;New detection area&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Nuova area di rilevamento&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Clear all area</source>
        <translation>Cancella aree</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Clear all area&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Cancella tutte le aree&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Camera not supported!</source>
        <translation>Telecamera non supportata!</translation>
    </message>
</context>
<context>
    <name>MyIPLineEdit</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
</context>
<context>
    <name>PreAddDev</name>
    <message>
        <source>Add Camera</source>
        <translation>Aggiungi telecamera</translation>
    </message>
    <message>
        <source>Camera ID:</source>
        <translation>ID telecamera:</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>Camera alias:</source>
        <translation>Alias telecamera:</translation>
    </message>
    <message>
        <source>Management Password:</source>
        <translation>Password di gestione:</translation>
    </message>
    <message>
        <source>Set Access Password:</source>
        <translation>Imposta password di accesso:</translation>
    </message>
    <message>
        <source>Set Access Password(verify):</source>
        <translation>Imposta password di accesso (conferma):</translation>
    </message>
    <message>
        <source>Access Permission:</source>
        <translation>Permessi di accesso:</translation>
    </message>
    <message>
        <source>Allow watch</source>
        <translation>Consenti visione</translation>
    </message>
    <message>
        <source>Allow watch and record</source>
        <translation>Consenti visione e registrazione</translation>
    </message>
    <message>
        <source>Allow watch, record and operator</source>
        <translation>Consenti visione, registrazione e comandi</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Camera ID can not be empty!</source>
        <translation>L&apos;ID della telecamera non può essere vuoto!</translation>
    </message>
    <message>
        <source>Management password can not be empty!</source>
        <translation>La password di gestione non può essere vuota!</translation>
    </message>
    <message>
        <source>Access password can not be empty!</source>
        <translation>La password di accesso non può essere vuota!</translation>
    </message>
    <message>
        <source>Enter the password twice inconsistent!</source>
        <translation>Le due password inserite non coincidono!</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>Il testo contiene caratteri che non possono essere inviati.</translation>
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
        <translation>Sì</translation>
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
        <translation>Crea account</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation>Conferma:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Please input your name.</source>
        <translation>Inserire il nome utente.</translation>
    </message>
    <message>
        <source>Please input password.</source>
        <translation>Inserire la password.</translation>
    </message>
    <message>
        <source>Enter the password for the two inconsistent.</source>
        <translation>Le due password inserite non coincidono.</translation>
    </message>
    <message>
        <source>Please input Email.</source>
        <translation>Inserire l&apos;e-mail.</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>Il testo contiene caratteri che non possono essere inviati.</translation>
    </message>
    <message>
        <source>The text is too long.</source>
        <translation>Il testo è troppo lungo.</translation>
    </message>
    <message>
        <source>No account server is configured.</source>
        <translation>Nessun server account configurato.</translation>
    </message>
    <message>
        <source>Each field takes at most %1 characters.</source>
        <translation>Ogni campo contiene al massimo %1 caratteri.</translation>
    </message>
</context>
<context>
    <name>RetrievePwd</name>
    <message>
        <source>Recover Password</source>
        <translation>Recupera password</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Please input user name.</source>
        <translation>Inserire il nome utente.</translation>
    </message>
    <message>
        <source>Please input Email.</source>
        <translation>Inserire l&apos;e-mail.</translation>
    </message>
    <message>
        <source>No account server is configured.</source>
        <translation>Nessun server account configurato.</translation>
    </message>
</context>
<context>
    <name>SDCardConfigure</name>
    <message>
        <source>SD Card Configuration</source>
        <translation>Configurazione scheda SD</translation>
    </message>
    <message>
        <source>Micro SD using the infomation:</source>
        <translation>Informazioni sull&apos;uso della Micro SD:</translation>
    </message>
    <message>
        <source>The total capacity(MB):</source>
        <translation>Capacità totale (MB):</translation>
    </message>
    <message>
        <source>0 MB</source>
        <translation>0 MB</translation>
    </message>
    <message>
        <source>The used capacity(MB):</source>
        <translation>Capacità usata (MB):</translation>
    </message>
    <message>
        <source>Remaining capacity(MB):</source>
        <translation>Capacità residua (MB):</translation>
    </message>
    <message>
        <source>Recording Configuration</source>
        <translation>Configurazione registrazione</translation>
    </message>
    <message>
        <source>Video motion detection alarm recording</source>
        <translation>Registrazione su allarme rilevamento movimento</translation>
    </message>
    <message>
        <source>External input alarm recording</source>
        <translation>Registrazione su allarme ingresso esterno</translation>
    </message>
    <message>
        <source>Start automatic recording</source>
        <translation>Avvia registrazione automatica</translation>
    </message>
    <message>
        <source>Recording coverage automatically cycle</source>
        <translation>Sovrascrittura ciclica automatica</translation>
    </message>
    <message>
        <source>Voice recording</source>
        <translation>Registrazione audio</translation>
    </message>
    <message>
        <source>Video Settings:</source>
        <translation>Impostazioni video:</translation>
    </message>
    <message>
        <source>Sub stream</source>
        <translation>Flusso secondario</translation>
    </message>
    <message>
        <source>Main stream</source>
        <translation>Flusso principale</translation>
    </message>
    <message>
        <source>Video partition size(MB)</source>
        <translation>Dimensione segmento video (MB)</translation>
    </message>
    <message>
        <source>Data backup</source>
        <translation>Backup dati</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocollo</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server FTP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>* Micro SD can not support hot swapping!</source>
        <translation>* La Micro SD non supporta la rimozione a caldo!</translation>
    </message>
    <message>
        <source>color: rgb(255, 0, 0);</source>
        <translation>color: rgb(255, 0, 0);</translation>
    </message>
    <message>
        <source>Format Micro SD</source>
        <translation>Formatta Micro SD</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>%1 SD Card Configuration</source>
        <translation>Configurazione scheda SD %1</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>Il testo contiene caratteri che non possono essere inviati.</translation>
    </message>
    <message>
        <source>Confirm to format Micro SD card ?</source>
        <translation>Formattare davvero la scheda Micro SD?</translation>
    </message>
</context>
<context>
    <name>SDDownloadDialog</name>
    <message>
        <source>Set Download Directory:</source>
        <translation>Cartella di download:</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Scegli...</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Apri...</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Ora di inizio</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>Size (MB)</source>
        <translation>Dim. (MB)</translation>
    </message>
    <message>
        <source>Download Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>select all</source>
        <translation>seleziona tutto</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Prev</source>
        <translation>Prec.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Succ.</translation>
    </message>
    <message>
        <source>SD Card Download (%1)</source>
        <translation>Download da scheda SD (%1)</translation>
    </message>
    <message>
        <source>Download success</source>
        <translation>Download riuscito</translation>
    </message>
    <message>
        <source>Downloadable</source>
        <translation>Scaricabile</translation>
    </message>
    <message>
        <source>Cancel Download</source>
        <translation>Annulla download</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Remove file</source>
        <translation>Rimuovi file</translation>
    </message>
    <message>
        <source>Confirm to delete these files ?</source>
        <translation>Eliminare davvero questi file?</translation>
    </message>
    <message>
        <source>SD Card Download Directory</source>
        <translation>Cartella di download della scheda SD</translation>
    </message>
    <message>
        <source>Directory %1 is not exist.</source>
        <translation>La cartella %1 non esiste.</translation>
    </message>
    <message>
        <source>Wait for download</source>
        <translation>In attesa di download</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Download non riuscito</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Download in corso</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Scaricato</translation>
    </message>
    <message>
        <source>You have a file is being downloaded , if you close the window , the file will stop downloading , confirm that you want to quit ?</source>
        <translation>Un file è in fase di download; chiudendo la finestra il download verrà interrotto. Uscire comunque?</translation>
    </message>
    <message>
        <source>Waiting for the SD card files of camera %1...</source>
        <translation>Attesa dei file SD della telecamera %1...</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>incompleto</translation>
    </message>
</context>
<context>
    <name>UpdatePwd</name>
    <message>
        <source>Change Login Password</source>
        <translation>Cambia password dell&apos;account</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>Vecchia password:</translation>
    </message>
    <message>
        <source>New Login Password:</source>
        <translation>Nuova password dell&apos;account:</translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation>Conferma:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Old password is error, update password failed.</source>
        <translation>La vecchia password è errata, aggiornamento della password non riuscito.</translation>
    </message>
    <message>
        <source>Please input password.</source>
        <translation>Inserire la password.</translation>
    </message>
    <message>
        <source>Enter the password for the two inconsistent.</source>
        <translation>Le due password inserite non coincidono.</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>Il testo contiene caratteri che non possono essere inviati.</translation>
    </message>
</context>
<context>
    <name>VYAlarmLogDialog</name>
    <message>
        <source>Alarm Log</source>
        <translation>Registro allarmi</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Ora di inizio:</translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <translation>yyyy-MM-dd</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>Ora di fine:</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>DeviceID</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Confirm to empty all of the alarm info ?</source>
        <translation>Cancellare davvero tutte le informazioni sugli allarmi?</translation>
    </message>
</context>
<context>
    <name>VYAnswerWait</name>
    <message>
        <source>The camera %1 did not answer.</source>
        <translation>La telecamera %1 non ha risposto.</translation>
    </message>
</context>
<context>
    <name>VYPlayWidget</name>
    <message>
        <source>Snapshot</source>
        <translation>Istantanea</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registra</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Ascolta</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>Parla</translation>
    </message>
    <message>
        <source>You cannot save the snapshot file without setting a  valid path.</source>
        <translation>Impossibile salvare l&apos;istantanea senza impostare un  percorso valido.</translation>
    </message>
    <message>
        <source>Capture file is saved as %1.</source>
        <translation>Istantanea salvata come %1.</translation>
    </message>
    <message>
        <source>Capture file %1 could not be saved.</source>
        <translation>Impossibile salvare l&apos;istantanea %1.</translation>
    </message>
</context>
<context>
    <name>VideoParameter</name>
    <message>
        <source>Camera Properties</source>
        <translation>Proprietà telecamera</translation>
    </message>
    <message>
        <source>Color Space:</source>
        <translation>Spazio colore:</translation>
    </message>
    <message>
        <source>Sharpness:</source>
        <translation>Nitidezza:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Luminosità:</translation>
    </message>
    <message>
        <source>Exposure:</source>
        <translation>Esposizione:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Contrasto:</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>Saturazione:</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>Tonalità:</translation>
    </message>
    <message>
        <source>Video Quality:</source>
        <translation>Qualità video:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Risoluzione:</translation>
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
        <translation>Frequenza:</translation>
    </message>
    <message>
        <source>AUTO(70)</source>
        <translation>Autom.(70)</translation>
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
        <translation>Fotogrammi/s:</translation>
    </message>
    <message>
        <source>Data Rate(KB):</source>
        <translation>Bit rate (KB):</translation>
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
        <translation>Riduci bit rate</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Raise data rate</source>
        <translation>Aumenta bit rate</translation>
    </message>
    <message>
        <source>Alarm Management:</source>
        <translation>Gestione allarmi:</translation>
    </message>
    <message>
        <source>Alarm sensitivity:</source>
        <translation>Sensibilità allarme:</translation>
    </message>
    <message>
        <source>0(Close)</source>
        <translation>0(Disattivata)</translation>
    </message>
    <message>
        <source>1(low)</source>
        <translation>1(bassa)</translation>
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
        <translation>10(alta)</translation>
    </message>
    <message>
        <source>Audio alarm sensitivity:</source>
        <translation>Sensibilità allarme audio:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Disattivata</translation>
    </message>
    <message>
        <source>Low (&gt;80dB)</source>
        <translation>Bassa (&gt;80dB)</translation>
    </message>
    <message>
        <source>Normal (70dB~80dB)</source>
        <translation>Normale (70dB~80dB)</translation>
    </message>
    <message>
        <source>High (60dB~70dB)</source>
        <translation>Alta (60dB~70dB)</translation>
    </message>
    <message>
        <source>Body sensors to detect</source>
        <translation>Rilevamento con sensore di presenza</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Ripristina predefiniti</translation>
    </message>
    <message>
        <source>Waiting for the video parameters of camera %1...</source>
        <translation>Attesa dei parametri video della telecamera %1...</translation>
    </message>
</context>
<context>
    <name>VideoSearch</name>
    <message>
        <source>Video Search</source>
        <translation>Ricerca video</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registrazioni</translation>
    </message>
    <message>
        <source>The specified time</source>
        <translation>Periodo specificato</translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation>Data di inizio:</translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <translation>yyyy-MM-dd</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Ora di inizio:</translation>
    </message>
    <message>
        <source>hh:mm</source>
        <translation>hh:mm</translation>
    </message>
    <message>
        <source>End Date:</source>
        <translation>Data di fine:</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>Ora di fine:</translation>
    </message>
    <message>
        <source>Camera ID:</source>
        <translation>ID telecamera:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Total space:</source>
        <translation>Spazio totale:</translation>
    </message>
    <message>
        <source>0 MB</source>
        <translation>0 MB</translation>
    </message>
    <message>
        <source>Clear Record Files</source>
        <translation>Cancella registrazioni</translation>
    </message>
    <message>
        <source>Camera ID</source>
        <translation>Telecamera</translation>
    </message>
    <message>
        <source>Begin Time</source>
        <translation>Ora di inizio</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Ora di fine</translation>
    </message>
    <message>
        <source>Size (MB)</source>
        <translation>Dim. (MB)</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scaricati</translation>
    </message>
    <message>
        <source>Record Time</source>
        <translation>Ora registrazione</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completo</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÌ</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>Confirm to empty all of the video files?</source>
        <translation>Eliminare davvero tutti i file video?</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Remove file</source>
        <translation>Rimuovi file</translation>
    </message>
    <message numerus="yes">
        <source>Confirm to delete these %n files?</source>
        <translation>
            <numerusform>Eliminare davvero %n file?</numerusform>
            <numerusform>Eliminare davvero questi %n file?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Widget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Full screen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Schermo intero&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Camera management&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Gestione telecamere&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Camera management</source>
        <translation>Gestione telecamere</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Setting&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Impostazioni&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Change password&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Cambia password&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Cambia password</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Video Search&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ricerca video&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Video Search</source>
        <translation>Ricerca video</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Help&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Aiuto&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A split screen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Schermo singolo&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>A split screen</source>
        <translation>Schermo singolo</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Four screen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Quattro riquadri&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Four screen</source>
        <translation>Quattro riquadri</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Nine Screen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Nove riquadri&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Nine Screen</source>
        <translation>Nove riquadri</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sixteen screen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sedici riquadri&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Sixteen screen</source>
        <translation>Sedici riquadri</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Six screen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sei riquadri&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Six screen</source>
        <translation>Sei riquadri</translation>
    </message>
    <message>
        <source>LAN</source>
        <translation>LAN</translation>
    </message>
    <message>
        <source>LAN cameras</source>
        <translation>Telecamere LAN</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Close video&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Chiudi video&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close video</source>
        <translation>Chiudi video</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Refresh&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Aggiorna&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Configuring Network&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Configurazione di rete&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Configuring Network</source>
        <translation>Configurazione di rete</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra degli strumenti</translation>
    </message>
    <message>
        <source>WAN</source>
        <translation>WAN</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;d&quot;&gt;&lt;span style=&quot; color:#0000ff;&quot;&gt;Create Account&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;d&quot;&gt;&lt;span style=&quot; color:#0000ff;&quot;&gt;Crea account&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;d&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;Recover password ?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;d&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;Recupera password&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Auto login</source>
        <translation>Accesso auto</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Ricordami</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Login&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Accedi&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Account cameras</source>
        <translation>Telecamere dell&apos;account</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Add Camera&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Aggiungi telecamera&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>Aggiungi telecamera</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Camera Management&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Gestione telecamere&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Camera Management</source>
        <translation>Gestione telecamere</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Up&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Su&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Optics Zoom in&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Zoom ottico avanti&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Optics Zoom in</source>
        <translation>Zoom ottico avanti</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Narrow (digital zoom)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ingrandisci (zoom digitale)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Narrow (digital zoom)</source>
        <translation>Ingrandisci (zoom digitale)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Amplification (aperture)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Apri (diaframma)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Amplification (aperture)</source>
        <translation>Apri (diaframma)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Left&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sinistra&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Cruise(ON/OFF)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ronda (ON/OFF)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Cruise(ON/OFF)</source>
        <translation>Ronda (ON/OFF)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Right&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Destra&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Down&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Giù&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Optics Zoom out&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Zoom ottico indietro&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Optics Zoom out</source>
        <translation>Zoom ottico indietro</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Zoom (digital zoom)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Riduci (zoom digitale)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Zoom (digital zoom)</source>
        <translation>Riduci (zoom digitale)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Reduce (aperture)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Chiudi (diaframma)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Reduce (aperture)</source>
        <translation>Chiudi (diaframma)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Capture&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Istantanea&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Istantanea</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Record&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Registra&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registra</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Listen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ascolta&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Ascolta</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Talk&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Parla&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>Parla</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Motion detection area&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Area di rilevamento movimento&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Motion detection area</source>
        <translation>Area di rilevamento movimento</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Level cruising(ON/OFF)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ronda orizzontale (ON/OFF)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Level cruising(ON/OFF)</source>
        <translation>Ronda orizzontale (ON/OFF)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vertical cruising&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ronda verticale&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Vertical cruising</source>
        <translation>Ronda verticale</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Go to preset position&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vai alla posizione preimpostata&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Go to preset position</source>
        <translation>Vai alla posizione preimpostata</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set preset position&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Imposta posizione preimpostata&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Set preset position</source>
        <translation>Imposta posizione preimpostata</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set the PTZ rate&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Imposta velocità PTZ&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Set the PTZ rate</source>
        <translation>Imposta velocità PTZ</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vertical Flip&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Capovolgi verticalmente&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Vertical Flip</source>
        <translation>Capovolgi verticalmente</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Mirror&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Specchio&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Specchio</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set WIFI connection&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Imposta connessione Wi-Fi&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Set WIFI connection</source>
        <translation>Imposta connessione Wi-Fi</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Alarm log&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Registro allarmi&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Alarm log</source>
        <translation>Registro allarmi</translation>
    </message>
    <message>
        <source>Show Toolbar</source>
        <translation>Mostra barra degli strumenti</translation>
    </message>
    <message>
        <source>Hide Toolbar</source>
        <translation>Nascondi barra degli strumenti</translation>
    </message>
    <message>
        <source>Regist monitor fail.</source>
        <translation>Registrazione al servizio di monitoraggio non riuscita.</translation>
    </message>
    <message>
        <source>The camera already exists!</source>
        <translation>La telecamera esiste già!</translation>
    </message>
    <message>
        <source>The input camera ID does not exist.</source>
        <translation>L&apos;ID telecamera inserito non esiste.</translation>
    </message>
    <message>
        <source>detection alarm</source>
        <translation>allarme rilevamento</translation>
    </message>
    <message>
        <source>Registering...</source>
        <translation>Registrazione al servizio di monitoraggio...</translation>
    </message>
    <message>
        <source>Data Rate: %1 Kbps  </source>
        <translation>Velocità dati: %1 Kbps  </translation>
    </message>
    <message>
        <source>The camera %1 is offline, please check network!</source>
        <translation>La telecamera %1 non è in linea, controllare la rete!</translation>
    </message>
    <message>
        <source>The requesting camera %1 video failure!</source>
        <translation>Richiesta video della telecamera %1 non riuscita!</translation>
    </message>
    <message>
        <source>Receiving Data...</source>
        <translation>Ricezione dati...</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connessione...</translation>
    </message>
    <message>
        <source>Watch the password is incorrect,Please check the camera sticker &quot;Access Code&quot;!</source>
        <translation>La password di visione è errata, controllare il &quot;Codice di accesso&quot; sull&apos;etichetta della telecamera!</translation>
    </message>
    <message>
        <source>The requesting camera video failure!</source>
        <translation>Richiesta video della telecamera non riuscita!</translation>
    </message>
    <message>
        <source>Equipment %1 video connection interruption, please call again!</source>
        <translation>Connessione video del dispositivo %1 interrotta, riaprire il video!</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>non in linea</translation>
    </message>
    <message>
        <source>online</source>
        <translation>in linea</translation>
    </message>
    <message>
        <source>Confirm to delete the selected camera %1?</source>
        <translation>Eliminare davvero la telecamera selezionata %1?</translation>
    </message>
    <message>
        <source>Failed to add camera!</source>
        <translation>Aggiunta della telecamera non riuscita!</translation>
    </message>
    <message>
        <source>Management password change success!</source>
        <translation>Password di gestione cambiata!</translation>
    </message>
    <message>
        <source>Change the management password failed!</source>
        <translation>Cambio della password di gestione non riuscito!</translation>
    </message>
    <message>
        <source>Watch password change success!</source>
        <translation>Password di visione cambiata!</translation>
    </message>
    <message>
        <source>Change the watch password failed!</source>
        <translation>Cambio della password di visione non riuscito!</translation>
    </message>
    <message>
        <source>Change camera alias failed!</source>
        <translation>Cambio dell&apos;alias della telecamera non riuscito!</translation>
    </message>
    <message>
        <source>No account server is configured.</source>
        <translation>Nessun server account configurato.</translation>
    </message>
    <message>
        <source>User name is empty!</source>
        <translation>Il nome utente è vuoto!</translation>
    </message>
    <message>
        <source>The password could not be saved: no key store is available.</source>
        <translation>Impossibile salvare la password: nessun archivio chiavi disponibile.</translation>
    </message>
    <message>
        <source>Logging......</source>
        <translation>Accesso in corso......</translation>
    </message>
    <message>
        <source>User name or password error, please input correct user name and password!</source>
        <translation>Nome utente o password errati, inserire nome utente e password corretti!</translation>
    </message>
    <message>
        <source>User name already exists.</source>
        <translation>Il nome utente esiste già.</translation>
    </message>
    <message>
        <source>Registration success. Remember user name and password.</source>
        <translation>Registrazione riuscita. Ricordare nome utente e password.</translation>
    </message>
    <message>
        <source>The user name doesn&apos;t exist or incorrect email address.</source>
        <translation>Il nome utente non esiste o l&apos;indirizzo e-mail è errato.</translation>
    </message>
    <message>
        <source>Get username %1 password success, password has sended to Email %2.</source>
        <translation>Password dell&apos;utente %1 recuperata, è stata inviata all&apos;e-mail %2.</translation>
    </message>
    <message>
        <source>Change password failed.</source>
        <translation>Cambio password non riuscito.</translation>
    </message>
    <message>
        <source>Change password success.</source>
        <translation>Password cambiata.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all the login information?</source>
        <translation>Eliminare davvero tutte le informazioni di accesso?</translation>
    </message>
    <message>
        <source>Clear success!</source>
        <translation>Cancellazione riuscita!</translation>
    </message>
    <message>
        <source>The data type &quot;%1&quot; is not supported</source>
        <translation>Il tipo di dati &quot;%1&quot; non è supportato</translation>
    </message>
    <message>
        <source>No enough space, Record fail!</source>
        <translation>Spazio insufficiente, registrazione non riuscita!</translation>
    </message>
    <message>
        <source>You cannot save the record file without setting a  valid path.</source>
        <translation>Impossibile salvare la registrazione senza impostare un  percorso valido.</translation>
    </message>
    <message>
        <source>Recording stopped: the file %1 cannot be written.</source>
        <translation>Registrazione interrotta: impossibile scrivere il file %1.</translation>
    </message>
    <message>
        <source>Only support a single monitor!</source>
        <translation>Audio attivo su un solo riquadro alla volta!</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permesso negato</translation>
    </message>
    <message>
        <source>The requesting camera audio failed!</source>
        <translation>Richiesta audio della telecamera non riuscita!</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>H264/MPEG4 player</source>
        <translation>Lettore H264/MPEG4</translation>
    </message>
    <message>
        <source>View all the camera in this group</source>
        <translation>Visualizza tutte le telecamere del gruppo</translation>
    </message>
    <message>
        <source>Close H264/MPEG4</source>
        <translation>Chiudi H264/MPEG4</translation>
    </message>
    <message>
        <source>Close all the video in this group</source>
        <translation>Chiudi tutti i video del gruppo</translation>
    </message>
    <message>
        <source>Change the camera alias</source>
        <translation>Cambia alias telecamera</translation>
    </message>
    <message>
        <source>SD Card Configuration</source>
        <translation>Configurazione scheda SD</translation>
    </message>
    <message>
        <source>SD Card Download</source>
        <translation>Download da scheda SD</translation>
    </message>
    <message>
        <source>Alarm Settings</source>
        <translation>Impostazioni allarme</translation>
    </message>
    <message>
        <source>Camera Restart</source>
        <translation>Riavvia telecamera</translation>
    </message>
    <message>
        <source>Restore the default setting</source>
        <translation>Ripristina impostazioni di fabbrica</translation>
    </message>
    <message>
        <source>Change camera password</source>
        <translation>Cambia password telecamera</translation>
    </message>
    <message>
        <source>Add camera</source>
        <translation>Aggiungi telecamera</translation>
    </message>
    <message>
        <source>Remove camera</source>
        <translation>Rimuovi telecamera</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Direction left</source>
        <translation>Sposta a sinistra</translation>
    </message>
    <message>
        <source>Direction right</source>
        <translation>Sposta a destra</translation>
    </message>
    <message>
        <source>Direction top</source>
        <translation>Sposta in alto</translation>
    </message>
    <message>
        <source>Direction bottom</source>
        <translation>Sposta in basso</translation>
    </message>
    <message>
        <source>Begin record</source>
        <translation>Avvia registrazione</translation>
    </message>
    <message>
        <source>Stop record</source>
        <translation>Ferma registrazione</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Altro...</translation>
    </message>
    <message>
        <source>Enter/Exit full screen</source>
        <translation>Attiva/disattiva schermo intero</translation>
    </message>
    <message>
        <source>%1 parameter configuration and camera password will be reset, Are you sure to restore the factory settings?</source>
        <translation>La configurazione dei parametri e la password della telecamera %1 verranno reimpostate. Ripristinare davvero le impostazioni di fabbrica?</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot the camera %1?</source>
        <translation>Riavviare davvero la telecamera %1?</translation>
    </message>
    <message>
        <source>Camera not supported!</source>
        <translation>Telecamera non supportata!</translation>
    </message>
    <message>
        <source>WiFi configuration success, please unplug the network cable.</source>
        <translation>Configurazione Wi-Fi riuscita, scollegare il cavo di rete.</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>Il file %1 non esiste.</translation>
    </message>
    <message>
        <source>1 (Start position)</source>
        <translation>1 (posizione iniziale)</translation>
    </message>
    <message>
        <source>2 (I/O Alarm position)</source>
        <translation>2 (posizione allarme I/O)</translation>
    </message>
    <message>
        <source>Confirm exit?</source>
        <translation>Uscire davvero?</translation>
    </message>
    <message>
        <source>Sign in first to change the password.</source>
        <translation>Accedere prima per cambiare la password.</translation>
    </message>
    <message>
        <source>Waiting for the alarm settings of camera %1...</source>
        <translation>Attesa impostazioni allarme della telecamera %1...</translation>
    </message>
    <message>
        <source>Waiting for the SD card settings of camera %1...</source>
        <translation>Attesa impostazioni SD della telecamera %1...</translation>
    </message>
    <message>
        <source>Select a playing video first.</source>
        <translation>Selezionare prima un video in riproduzione.</translation>
    </message>
    <message>
        <source>Sign in first to manage your cameras.</source>
        <translation>Accedere prima per gestire le proprie telecamere.</translation>
    </message>
    <message>
        <source>%1 videos are playing; this layout shows %2. Close some first.</source>
        <translation>%1 video in riproduzione; la disposizione ne mostra %2. Chiuderne alcuni.</translation>
    </message>
    <message>
        <source>The request to the camera %1 could not be sent.</source>
        <translation>Non è stato possibile inviare la richiesta alla telecamera %1.</translation>
    </message>
    <message>
        <source>The camera %1 refused the access code.</source>
        <translation>La telecamera %1 ha rifiutato il codice di accesso.</translation>
    </message>
    <message>
        <source>The camera %1 refused the video.</source>
        <translation>La telecamera %1 ha rifiutato il video.</translation>
    </message>
    <message>
        <source>The camera %1 did not answer.</source>
        <translation>La telecamera %1 non ha risposto.</translation>
    </message>
    <message>
        <source>The user name is too long: at most %1 characters.</source>
        <translation>Il nome utente è troppo lungo: al massimo %1 caratteri.</translation>
    </message>
</context>
<context>
    <name>preferences</name>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitoraggio</translation>
    </message>
    <message>
        <source>User Interface</source>
        <translation>Interfaccia utente</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Colore:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Lingua:</translation>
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
        <translation>Aggiornamento del sistema</translation>
    </message>
    <message>
        <source>Upgrade online</source>
        <translation>Aggiorna online</translation>
    </message>
    <message>
        <source>Automatic upgrade</source>
        <translation>Aggiornamento automatico</translation>
    </message>
    <message>
        <source>When close main window</source>
        <translation>Alla chiusura della finestra principale</translation>
    </message>
    <message>
        <source>Need inquiry</source>
        <translation>Chiedi</translation>
    </message>
    <message>
        <source>Software minimized to the status bar</source>
        <translation>Riduci a icona nell&apos;area di notifica</translation>
    </message>
    <message>
        <source>Exit software</source>
        <translation>Esci dal programma</translation>
    </message>
    <message>
        <source>Automatically play the last broadcast camera</source>
        <translation>Riproduci automaticamente l&apos;ultima telecamera visualizzata</translation>
    </message>
    <message>
        <source>Notify</source>
        <translation>Notifiche</translation>
    </message>
    <message>
        <source>Show icon</source>
        <translation>Mostra icona</translation>
    </message>
    <message>
        <source>Hide icon</source>
        <translation>Nascondi icona</translation>
    </message>
    <message>
        <source>Alarm view setting</source>
        <translation>Visualizzazione allarmi</translation>
    </message>
    <message>
        <source>Alarm view time:</source>
        <translation>Durata visualizzazione allarme:</translation>
    </message>
    <message>
        <source>(sec)</source>
        <translation>(s)</translation>
    </message>
    <message>
        <source>Recording Folder</source>
        <translation>Cartella registrazioni</translation>
    </message>
    <message>
        <source>Partition size:</source>
        <translation>Dimensione segmento:</translation>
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
        <translation>Registra audio e video</translation>
    </message>
    <message>
        <source>Record video only</source>
        <translation>Registra solo video</translation>
    </message>
    <message>
        <source>Record files will be saved in this folder:</source>
        <translation>Le registrazioni verranno salvate in questa cartella:</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Scegli...</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Apri...</translation>
    </message>
    <message>
        <source>Loop recording</source>
        <translation>Registrazione ciclica</translation>
    </message>
    <message>
        <source>Reserve size:</source>
        <translation>Spazio riservato:</translation>
    </message>
    <message>
        <source>(GB)</source>
        <translation>(GB)</translation>
    </message>
    <message>
        <source>(MIN: 10GB)</source>
        <translation>(MIN.: 10GB)</translation>
    </message>
    <message>
        <source>Clear Record File</source>
        <translation>Cancella registrazioni</translation>
    </message>
    <message>
        <source>Clear Pictrue File</source>
        <translation>Cancella istantanee</translation>
    </message>
    <message>
        <source>Clear Login Records</source>
        <translation>Cancella dati di accesso</translation>
    </message>
    <message>
        <source>Snapshot Folder</source>
        <translation>Cartella istantanee</translation>
    </message>
    <message>
        <source>Captured files will be saved in this folder:</source>
        <translation>Le istantanee verranno salvate in questa cartella:</translation>
    </message>
    <message>
        <source>Local Alarm Plan</source>
        <translation>Piano allarmi locale</translation>
    </message>
    <message>
        <source>Local alarm record</source>
        <translation>Registrazione su allarme locale</translation>
    </message>
    <message>
        <source>Sec  (Alarm record time)</source>
        <translation>s  (durata registrazione allarme)</translation>
    </message>
    <message>
        <source>Local alarm capture</source>
        <translation>Istantanea su allarme locale</translation>
    </message>
    <message>
        <source>Sec  (Alarm capture time)</source>
        <translation>s  (intervallo istantanee allarme)</translation>
    </message>
    <message>
        <source>Local alarm music</source>
        <translation>Suono allarme locale</translation>
    </message>
    <message>
        <source>Alarm music file</source>
        <translation>File suono allarme</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Flusso video</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Elenco</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Allarmi</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Utente:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Telecamera:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Ora:</translation>
    </message>
    <message>
        <source>MM-dd-yyyy</source>
        <translation>MM-dd-yyyy</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Telecamera</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Directory %1 does not exist!</source>
        <translation>La cartella %1 non esiste!</translation>
    </message>
    <message>
        <source>Clear success!</source>
        <translation>Cancellazione riuscita!</translation>
    </message>
    <message>
        <source>Capture File Folder</source>
        <translation>Cartella istantanee</translation>
    </message>
    <message>
        <source>Confirm to delete these avi files?</source>
        <translation>Eliminare davvero questi file AVI?</translation>
    </message>
    <message>
        <source>Confirm to delete these capture files?</source>
        <translation>Eliminare davvero queste istantanee?</translation>
    </message>
    <message>
        <source>Alarm Music File</source>
        <translation>File suono allarme</translation>
    </message>
    <message>
        <source>File %1 does not exist!</source>
        <translation>Il file %1 non esiste!</translation>
    </message>
</context>
</TS>
