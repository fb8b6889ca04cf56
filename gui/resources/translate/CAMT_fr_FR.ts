<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AccountServer</name>
    <message>
        <source>Its address is read from the setting %1 in the file %2.</source>
        <translation>Son adresse est lue dans le paramètre %1 du fichier %2.</translation>
    </message>
</context>
<context>
    <name>AddDevice</name>
    <message>
        <source>Add Camera</source>
        <translation>Ajouter une caméra</translation>
    </message>
    <message>
        <source>Camera Alias:</source>
        <translation>Alias de la caméra&#xa0;:</translation>
    </message>
    <message>
        <source>Camera ID:</source>
        <translation>ID de la caméra&#xa0;:</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>Camera Access Password:</source>
        <translation>Mot de passe d&apos;accès de la caméra&#xa0;:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Camera ID can not be empty!</source>
        <translation>L&apos;ID de la caméra ne peut pas être vide&#xa0;!</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>Le texte contient des caractères qui ne peuvent pas être envoyés.</translation>
    </message>
</context>
<context>
    <name>AlarmConfig</name>
    <message>
        <source>Alarm Settings (%1)</source>
        <translation>Paramètres d&apos;alarme (%1)</translation>
    </message>
    <message>
        <source>Receiver E-mail:</source>
        <translation>E-mail du destinataire&#xa0;:</translation>
    </message>
    <message>
        <source>Sender E-mail:</source>
        <translation>E-mail de l&apos;expéditeur&#xa0;:</translation>
    </message>
    <message>
        <source>SMTP Server:</source>
        <translation>Serveur SMTP&#xa0;:</translation>
    </message>
    <message>
        <source>SMTP Port:</source>
        <translation>Port SMTP&#xa0;:</translation>
    </message>
    <message>
        <source>SMTP User:</source>
        <translation>Utilisateur SMTP&#xa0;:</translation>
    </message>
    <message>
        <source>SMTP Password:</source>
        <translation>Mot de passe SMTP&#xa0;:</translation>
    </message>
    <message>
        <source>Alarm Pictures:</source>
        <translation>Images d&apos;alarme&#xa0;:</translation>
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
        <translation>Chiffrement des données&#xa0;:</translation>
    </message>
    <message>
        <source>NO_SECURITY</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>USE_SSL</source>
        <translation>Utiliser SSL</translation>
    </message>
    <message>
        <source>USE_TLS</source>
        <translation>Utiliser TLS</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Tester</translation>
    </message>
    <message>
        <source>Motion detection</source>
        <translation>Détection de mouvement</translation>
    </message>
    <message>
        <source>IO alarm output</source>
        <translation>Sortie d&apos;alarme E/S</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>Le texte contient des caractères qui ne peuvent pas être envoyés.</translation>
    </message>
</context>
<context>
    <name>ChangeDevAlias</name>
    <message>
        <source>Change Camera Alias</source>
        <translation>Modifier l&apos;alias de la caméra</translation>
    </message>
    <message>
        <source>Camera ID:</source>
        <translation>ID de la caméra&#xa0;:</translation>
    </message>
    <message>
        <source>Camera Alias:</source>
        <translation>Alias de la caméra&#xa0;:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The text is too long.</source>
        <translation>Le texte est trop long.</translation>
    </message>
    <message>
        <source>An alias takes at most %1 bytes: a letter or digit takes one, other characters two or three.</source>
        <translation>Un alias fait au plus %1 octets : une lettre ou un chiffre en prend un, les autres caractères deux ou trois.</translation>
    </message>
</context>
<context>
    <name>ChangeMPwd</name>
    <message>
        <source>Change Management Password</source>
        <translation>Modifier le mot de passe d&apos;administration</translation>
    </message>
    <message>
        <source>Camera ID:</source>
        <translation>ID de la caméra&#xa0;:</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>Nouveau mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation>Confirmer&#xa0;:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Password can not be empty!</source>
        <translation>Le mot de passe ne peut pas être vide&#xa0;!</translation>
    </message>
    <message>
        <source>Enter the password twice inconsistent!</source>
        <translation>Les deux mots de passe saisis ne correspondent pas&#xa0;!</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>Le texte contient des caractères qui ne peuvent pas être envoyés.</translation>
    </message>
</context>
<context>
    <name>ChangeWPwd</name>
    <message>
        <source>Change Access Password</source>
        <translation>Modifier le mot de passe d&apos;accès</translation>
    </message>
    <message>
        <source>Camera ID:</source>
        <translation>ID de la caméra&#xa0;:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Nouveau mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>Confirm:</source>
        <translation>Confirmer&#xa0;:</translation>
    </message>
    <message>
        <source>Access Permission:</source>
        <translation>Droits d&apos;accès&#xa0;:</translation>
    </message>
    <message>
        <source>Allow watch</source>
        <translation>Visionner</translation>
    </message>
    <message>
        <source>Allow watch and record</source>
        <translation>Visionner et enregistrer</translation>
    </message>
    <message>
        <source>Allow watch, record and operator</source>
        <translation>Visionner, enregistrer et piloter</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Password can not be empty!</source>
        <translation>Le mot de passe ne peut pas être vide&#xa0;!</translation>
    </message>
    <message>
        <source>Enter the password twice inconsistent!</source>
        <translation>Les deux mots de passe saisis ne correspondent pas&#xa0;!</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>Le texte contient des caractères qui ne peuvent pas être envoyés.</translation>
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
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>Configure IPv4:</source>
        <translation>Configuration IPv4&#xa0;:</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Fixed IP</source>
        <translation>IP fixe</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Adresse IP&#xa0;:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Masque de sous-réseau&#xa0;:</translation>
    </message>
    <message>
        <source>Gateway Address:</source>
        <translation>Passerelle&#xa0;:</translation>
    </message>
    <message>
        <source>Preferred DNS Servers:</source>
        <translation>Serveur DNS préféré&#xa0;:</translation>
    </message>
    <message>
        <source>Mac Address:</source>
        <translation>Adresse MAC&#xa0;:</translation>
    </message>
    <message>
        <source>LAN port:</source>
        <translation>Port LAN&#xa0;:</translation>
    </message>
    <message>
        <source>(5000~10000)</source>
        <translation>(5000~10000)</translation>
    </message>
    <message>
        <source>Camera Status</source>
        <translation>État de la caméra</translation>
    </message>
    <message>
        <source>WI-FI</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Network name (SSID):</source>
        <translation>Nom du réseau (SSID)&#xa0;:</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Wireless security type:</source>
        <translation>Type de sécurité sans fil&#xa0;:</translation>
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
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Data encryption(D):</source>
        <translation>Chiffrement des données (D)&#xa0;:</translation>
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
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>show password</source>
        <translation>afficher le mot de passe</translation>
    </message>
    <message>
        <source>Alternate DNS Servers:</source>
        <translation>Serveur DNS auxiliaire&#xa0;:</translation>
    </message>
    <message>
        <source>Configuration successful,the camera will auto reboot.</source>
        <translation>Configuration réussie, la caméra va redémarrer automatiquement.</translation>
    </message>
    <message>
        <source>Configure Network %1</source>
        <translation>Configuration réseau %1</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Account or password error.</source>
        <translation>Compte ou mot de passe incorrect.</translation>
    </message>
    <message>
        <source>Login success.</source>
        <translation>Connexion réussie.</translation>
    </message>
    <message>
        <source>Login failed (Check the Camera network configuration).</source>
        <translation>Échec de la connexion (vérifiez la configuration réseau de la caméra).</translation>
    </message>
    <message>
        <source>Invalid IP address!</source>
        <translation>Adresse IP non valide&#xa0;!</translation>
    </message>
    <message>
        <source>Invalid subnet mask!</source>
        <translation>Masque de sous-réseau non valide&#xa0;!</translation>
    </message>
    <message>
        <source>Invalid gateway address!</source>
        <translation>Adresse de passerelle non valide&#xa0;!</translation>
    </message>
    <message>
        <source>Invalid DNS server!</source>
        <translation>Serveur DNS non valide&#xa0;!</translation>
    </message>
    <message>
        <source>Unknown camera MAC address!</source>
        <translation>Adresse MAC de la caméra inconnue&#xa0;!</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>Le texte contient des caractères qui ne peuvent pas être envoyés.</translation>
    </message>
    <message>
        <source>SSID can not be empty!</source>
        <translation>Le SSID ne peut pas être vide&#xa0;!</translation>
    </message>
    <message>
        <source>Password can not be empty!</source>
        <translation>Le mot de passe ne peut pas être vide&#xa0;!</translation>
    </message>
    <message>
        <source>Invalid Preferred DNS server!</source>
        <translation>Serveur DNS préféré non valide&#xa0;!</translation>
    </message>
    <message>
        <source>Waiting for the WiFi scan of camera %1...</source>
        <translation>Attente de la recherche Wi-Fi de la caméra %1...</translation>
    </message>
</context>
<context>
    <name>DeviceManage</name>
    <message>
        <source>Camera Management</source>
        <translation>Gestion des caméras</translation>
    </message>
    <message>
        <source>Camera List</source>
        <translation>Liste des caméras</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>Ajouter une caméra</translation>
    </message>
    <message>
        <source>Change Management Password</source>
        <translation>Modifier le mot de passe d&apos;administration</translation>
    </message>
    <message>
        <source>Change Access Password</source>
        <translation>Modifier le mot de passe d&apos;accès</translation>
    </message>
    <message>
        <source>Change Camera Alias</source>
        <translation>Modifier l&apos;alias de la caméra</translation>
    </message>
    <message>
        <source>Reboot Camera</source>
        <translation>Redémarrer la caméra</translation>
    </message>
    <message>
        <source>The Camera %1 already exist!</source>
        <translation>La caméra %1 existe déjà&#xa0;!</translation>
    </message>
    <message>
        <source>The text is too long.</source>
        <translation>Le texte est trop long.</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>Le texte contient des caractères qui ne peuvent pas être envoyés.</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot the camera %1?</source>
        <translation>Voulez-vous vraiment redémarrer la caméra %1&#xa0;?</translation>
    </message>
    <message>
        <source>An alias takes at most %1 bytes: a letter or digit takes one, other characters two or three.</source>
        <translation>Un alias fait au plus %1 octets : une lettre ou un chiffre en prend un, les autres caractères deux ou trois.</translation>
    </message>
    <message>
        <source>The camera ID, the two passwords and the alias take at most %1 bytes together.</source>
        <translation>L&apos;ID de la caméra, les deux mots de passe et l&apos;alias font au plus %1 octets ensemble.</translation>
    </message>
</context>
<context>
    <name>MotionDetection</name>
    <message>
        <source>Alarm sensitivity</source>
        <translation>Sensibilité</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Alarm sensitivity&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sensibilité de l&apos;alarme&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>0(Close)</source>
        <translation>0(arrêt)</translation>
    </message>
    <message>
        <source>1(low)</source>
        <translation>1(faible)</translation>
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
        <translation>10(élevée)</translation>
    </message>
    <message>
        <source>New detection area</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;New detection area&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Nouvelle zone de détection&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Clear all area</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Clear all area&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Effacer toutes les zones&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Camera not supported!</source>
        <translation>Caméra non prise en charge&#xa0;!</translation>
    </message>
</context>
<context>
    <name>MyIPLineEdit</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>PreAddDev</name>
    <message>
        <source>Add Camera</source>
        <translation>Ajouter une caméra</translation>
    </message>
    <message>
        <source>Camera ID:</source>
        <translation>ID de la caméra&#xa0;:</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>Camera alias:</source>
        <translation>Alias de la caméra&#xa0;:</translation>
    </message>
    <message>
        <source>Management Password:</source>
        <translation>Mot de passe d&apos;administration&#xa0;:</translation>
    </message>
    <message>
        <source>Set Access Password:</source>
        <translation>Mot de passe d&apos;accès&#xa0;:</translation>
    </message>
    <message>
        <source>Set Access Password(verify):</source>
        <translation>Mot de passe d&apos;accès (confirmer)&#xa0;:</translation>
    </message>
    <message>
        <source>Access Permission:</source>
        <translation>Droits d&apos;accès&#xa0;:</translation>
    </message>
    <message>
        <source>Allow watch</source>
        <translation>Visionner</translation>
    </message>
    <message>
        <source>Allow watch and record</source>
        <translation>Visionner et enregistrer</translation>
    </message>
    <message>
        <source>Allow watch, record and operator</source>
        <translation>Visionner, enregistrer et piloter</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Camera ID can not be empty!</source>
        <translation>L&apos;ID de la caméra ne peut pas être vide&#xa0;!</translation>
    </message>
    <message>
        <source>Management password can not be empty!</source>
        <translation>Le mot de passe d&apos;administration ne peut pas être vide&#xa0;!</translation>
    </message>
    <message>
        <source>Access password can not be empty!</source>
        <translation>Le mot de passe d&apos;accès ne peut pas être vide&#xa0;!</translation>
    </message>
    <message>
        <source>Enter the password twice inconsistent!</source>
        <translation>Les deux mots de passe saisis ne correspondent pas&#xa0;!</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>Le texte contient des caractères qui ne peuvent pas être envoyés.</translation>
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
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>Register</name>
    <message>
        <source>Create Account</source>
        <translation>Créer un compte</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nom d&apos;utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation>Confirmer&#xa0;:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail&#xa0;:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Please input your name.</source>
        <translation>Veuillez saisir votre nom d&apos;utilisateur.</translation>
    </message>
    <message>
        <source>Please input password.</source>
        <translation>Veuillez saisir le mot de passe.</translation>
    </message>
    <message>
        <source>Enter the password for the two inconsistent.</source>
        <translation>Les deux mots de passe saisis ne correspondent pas.</translation>
    </message>
    <message>
        <source>Please input Email.</source>
        <translation>Veuillez saisir l&apos;adresse e-mail.</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>Le texte contient des caractères qui ne peuvent pas être envoyés.</translation>
    </message>
    <message>
        <source>The text is too long.</source>
        <translation>Le texte est trop long.</translation>
    </message>
    <message>
        <source>No account server is configured.</source>
        <translation>Aucun serveur de comptes n&apos;est configuré.</translation>
    </message>
    <message>
        <source>Each field takes at most %1 characters.</source>
        <translation>Chaque champ contient au plus %1 caractères.</translation>
    </message>
</context>
<context>
    <name>RetrievePwd</name>
    <message>
        <source>Recover Password</source>
        <translation>Récupérer le mot de passe</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nom d&apos;utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail&#xa0;:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Please input user name.</source>
        <translation>Veuillez saisir le nom d&apos;utilisateur.</translation>
    </message>
    <message>
        <source>Please input Email.</source>
        <translation>Veuillez saisir l&apos;adresse e-mail.</translation>
    </message>
    <message>
        <source>No account server is configured.</source>
        <translation>Aucun serveur de comptes n&apos;est configuré.</translation>
    </message>
</context>
<context>
    <name>SDCardConfigure</name>
    <message>
        <source>SD Card Configuration</source>
        <translation>Configuration de la carte SD</translation>
    </message>
    <message>
        <source>Micro SD using the infomation:</source>
        <translation>Utilisation de la carte microSD&#xa0;:</translation>
    </message>
    <message>
        <source>The total capacity(MB):</source>
        <translation>Capacité totale (Mo)&#xa0;:</translation>
    </message>
    <message>
        <source>0 MB</source>
        <translation>0 MB</translation>
    </message>
    <message>
        <source>The used capacity(MB):</source>
        <translation>Capacité utilisée (Mo)&#xa0;:</translation>
    </message>
    <message>
        <source>Remaining capacity(MB):</source>
        <translation>Capacité restante (Mo)&#xa0;:</translation>
    </message>
    <message>
        <source>Recording Configuration</source>
        <translation>Configuration de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Video motion detection alarm recording</source>
        <translation>Enregistrer sur alarme de détection de mouvement</translation>
    </message>
    <message>
        <source>External input alarm recording</source>
        <translation>Enregistrer sur alarme d&apos;entrée externe</translation>
    </message>
    <message>
        <source>Start automatic recording</source>
        <translation>Activer l&apos;enregistrement automatique</translation>
    </message>
    <message>
        <source>Recording coverage automatically cycle</source>
        <translation>Écraser automatiquement les anciens enregistrements</translation>
    </message>
    <message>
        <source>Voice recording</source>
        <translation>Enregistrer le son</translation>
    </message>
    <message>
        <source>Video Settings:</source>
        <translation>Paramètres vidéo&#xa0;:</translation>
    </message>
    <message>
        <source>Sub stream</source>
        <translation>Flux secondaire</translation>
    </message>
    <message>
        <source>Main stream</source>
        <translation>Flux principal</translation>
    </message>
    <message>
        <source>Video partition size(MB)</source>
        <translation>Taille des segments vidéo (Mo)</translation>
    </message>
    <message>
        <source>Data backup</source>
        <translation>Sauvegarde des données</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocole</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port du serveur</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>* Micro SD can not support hot swapping!</source>
        <translation>* La carte microSD ne peut pas être retirée à chaud&#xa0;!</translation>
    </message>
    <message>
        <source>color: rgb(255, 0, 0);</source>
        <translation>color: rgb(255, 0, 0);</translation>
    </message>
    <message>
        <source>Format Micro SD</source>
        <translation>Formater la microSD</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1 SD Card Configuration</source>
        <translation>Configuration de la carte SD de %1</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>Le texte contient des caractères qui ne peuvent pas être envoyés.</translation>
    </message>
    <message>
        <source>Confirm to format Micro SD card ?</source>
        <translation>Confirmer le formatage de la carte microSD&#xa0;?</translation>
    </message>
</context>
<context>
    <name>SDDownloadDialog</name>
    <message>
        <source>Set Download Directory:</source>
        <translation>Dossier de téléchargement&#xa0;:</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Choisir...</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Ouvrir...</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Size (MB)</source>
        <translation>Taille (Mo)</translation>
    </message>
    <message>
        <source>Download Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>select all</source>
        <translation>tout sélectionner</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Prev</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>SD Card Download (%1)</source>
        <translation>Téléchargement depuis la carte SD (%1)</translation>
    </message>
    <message>
        <source>Download success</source>
        <translation>Téléchargé avec succès</translation>
    </message>
    <message>
        <source>Downloadable</source>
        <translation>Téléchargeable</translation>
    </message>
    <message>
        <source>Cancel Download</source>
        <translation>Annuler le téléchargement</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Ouvrir le fichier</translation>
    </message>
    <message>
        <source>Remove file</source>
        <translation>Supprimer le fichier</translation>
    </message>
    <message>
        <source>Confirm to delete these files ?</source>
        <translation>Confirmer la suppression de ces fichiers&#xa0;?</translation>
    </message>
    <message>
        <source>SD Card Download Directory</source>
        <translation>Dossier de téléchargement de la carte SD</translation>
    </message>
    <message>
        <source>Directory %1 is not exist.</source>
        <translation>Le dossier %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Wait for download</source>
        <translation>En attente de téléchargement</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Échec du téléchargement</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Téléchargement en cours</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Téléchargé</translation>
    </message>
    <message>
        <source>You have a file is being downloaded , if you close the window , the file will stop downloading , confirm that you want to quit ?</source>
        <translation>Un fichier est en cours de téléchargement. Si vous fermez la fenêtre, son téléchargement sera interrompu. Voulez-vous vraiment quitter&#xa0;?</translation>
    </message>
    <message>
        <source>Waiting for the SD card files of camera %1...</source>
        <translation>Attente des fichiers SD de la caméra %1...</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>incomplet</translation>
    </message>
</context>
<context>
    <name>UpdatePwd</name>
    <message>
        <source>Change Login Password</source>
        <translation>Modifier le mot de passe de connexion</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>Ancien mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>New Login Password:</source>
        <translation>Nouveau mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation>Confirmer&#xa0;:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Old password is error, update password failed.</source>
        <translation>Ancien mot de passe incorrect, échec de la modification du mot de passe.</translation>
    </message>
    <message>
        <source>Please input password.</source>
        <translation>Veuillez saisir le mot de passe.</translation>
    </message>
    <message>
        <source>Enter the password for the two inconsistent.</source>
        <translation>Les deux mots de passe saisis ne correspondent pas.</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>Le texte contient des caractères qui ne peuvent pas être envoyés.</translation>
    </message>
</context>
<context>
    <name>VYAlarmLogDialog</name>
    <message>
        <source>Alarm Log</source>
        <translation>Journal des alarmes</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Du&#xa0;:</translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <translation>yyyy-MM-dd</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>Au&#xa0;:</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>DeviceID</source>
        <translation>ID de la caméra</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descriptif</translation>
    </message>
    <message>
        <source>Confirm to empty all of the alarm info ?</source>
        <translation>Confirmer la suppression de toutes les alarmes&#xa0;?</translation>
    </message>
</context>
<context>
    <name>VYAnswerWait</name>
    <message>
        <source>The camera %1 did not answer.</source>
        <translation>La caméra %1 n&apos;a pas répondu.</translation>
    </message>
</context>
<context>
    <name>VYPlayWidget</name>
    <message>
        <source>Snapshot</source>
        <translation>Instantané</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Écouter</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>Parler</translation>
    </message>
    <message>
        <source>You cannot save the snapshot file without setting a  valid path.</source>
        <translation>Impossible d&apos;enregistrer l&apos;instantané sans dossier valide.</translation>
    </message>
    <message>
        <source>Capture file is saved as %1.</source>
        <translation>Capture enregistrée sous %1.</translation>
    </message>
    <message>
        <source>Capture file %1 could not be saved.</source>
        <translation>La capture %1 n&apos;a pas pu être enregistrée.</translation>
    </message>
</context>
<context>
    <name>VideoParameter</name>
    <message>
        <source>Camera Properties</source>
        <translation>Propriétés de la caméra</translation>
    </message>
    <message>
        <source>Color Space:</source>
        <translation>Image&#xa0;:</translation>
    </message>
    <message>
        <source>Sharpness:</source>
        <translation>Netteté&#xa0;:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Luminosité&#xa0;:</translation>
    </message>
    <message>
        <source>Exposure:</source>
        <translation>Exposition&#xa0;:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Contraste&#xa0;:</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>Saturation&#xa0;:</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>Teinte&#xa0;:</translation>
    </message>
    <message>
        <source>Video Quality:</source>
        <translation>Qualité vidéo&#xa0;:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Résolution&#xa0;:</translation>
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
        <translation>Fréquence&#xa0;:</translation>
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
        <translation>Images/s&#xa0;:</translation>
    </message>
    <message>
        <source>Data Rate(KB):</source>
        <translation>Débit (Ko)&#xa0;:</translation>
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
        <translation>Réduire le débit</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Raise data rate</source>
        <translation>Augmenter le débit</translation>
    </message>
    <message>
        <source>Alarm Management:</source>
        <translation>Gestion des alarmes&#xa0;:</translation>
    </message>
    <message>
        <source>Alarm sensitivity:</source>
        <translation>Sensibilité de l&apos;alarme&#xa0;:</translation>
    </message>
    <message>
        <source>0(Close)</source>
        <translation>0(arrêt)</translation>
    </message>
    <message>
        <source>1(low)</source>
        <translation>1(faible)</translation>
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
        <translation>10(élevée)</translation>
    </message>
    <message>
        <source>Audio alarm sensitivity:</source>
        <translation>Sensibilité de l&apos;alarme sonore&#xa0;:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Désactivée</translation>
    </message>
    <message>
        <source>Low (&gt;80dB)</source>
        <translation>Faible (&gt;80dB)</translation>
    </message>
    <message>
        <source>Normal (70dB~80dB)</source>
        <translation>Moyenne (70dB~80dB)</translation>
    </message>
    <message>
        <source>High (60dB~70dB)</source>
        <translation>Élevée (60dB~70dB)</translation>
    </message>
    <message>
        <source>Body sensors to detect</source>
        <translation>Détection par capteur infrarouge (PIR)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Valeurs par défaut</translation>
    </message>
    <message>
        <source>Waiting for the video parameters of camera %1...</source>
        <translation>Attente des paramètres vidéo de la caméra %1...</translation>
    </message>
</context>
<context>
    <name>VideoSearch</name>
    <message>
        <source>Video Search</source>
        <translation>Recherche vidéo</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrements</translation>
    </message>
    <message>
        <source>The specified time</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation>Date de début&#xa0;:</translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <translation>yyyy-MM-dd</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Heure de début&#xa0;:</translation>
    </message>
    <message>
        <source>hh:mm</source>
        <translation>hh:mm</translation>
    </message>
    <message>
        <source>End Date:</source>
        <translation>Date de fin&#xa0;:</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>Heure de fin&#xa0;:</translation>
    </message>
    <message>
        <source>Camera ID:</source>
        <translation>ID de la caméra&#xa0;:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Total space:</source>
        <translation>Espace total&#xa0;:</translation>
    </message>
    <message>
        <source>0 MB</source>
        <translation>0 MB</translation>
    </message>
    <message>
        <source>Clear Record Files</source>
        <translation>Effacer les vidéos</translation>
    </message>
    <message>
        <source>Camera ID</source>
        <translation>ID de la caméra</translation>
    </message>
    <message>
        <source>Begin Time</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Size (MB)</source>
        <translation>Taille (Mo)</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Téléchargements</translation>
    </message>
    <message>
        <source>Record Time</source>
        <translation>Heure d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>OUI</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NON</translation>
    </message>
    <message>
        <source>Confirm to empty all of the video files?</source>
        <translation>Confirmer la suppression de tous les fichiers vidéo&#xa0;?</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Ouvrir le fichier</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Remove file</source>
        <translation>Supprimer le fichier</translation>
    </message>
    <message numerus="yes">
        <source>Confirm to delete these %n files?</source>
        <translation>
            <numerusform>Confirmer la suppression de %n fichier&#xa0;?</numerusform>
            <numerusform>Confirmer la suppression de ces %n fichiers&#xa0;?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Widget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Full screen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Plein écran&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Camera management&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Gestion des caméras&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Camera management</source>
        <translation>Gestion des caméras</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Setting&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Paramètres&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Change password&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Modifier le mot de passe&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Modifier le mot de passe</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Video Search&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Recherche vidéo&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Video Search</source>
        <translation>Recherche vidéo</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Help&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Aide&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A split screen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Une vue&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>A split screen</source>
        <translation>Une vue</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Four screen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Quatre vues&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Four screen</source>
        <translation>Quatre vues</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Nine Screen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Neuf vues&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Nine Screen</source>
        <translation>Neuf vues</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sixteen screen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Seize vues&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Sixteen screen</source>
        <translation>Seize vues</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Six screen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Six vues&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Six screen</source>
        <translation>Six vues</translation>
    </message>
    <message>
        <source>LAN</source>
        <translation>LAN</translation>
    </message>
    <message>
        <source>LAN cameras</source>
        <translation>Caméras du réseau local</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Close video&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Fermer la vidéo&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close video</source>
        <translation>Fermer la vidéo</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Refresh&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Actualiser&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Configuring Network&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Configuration réseau&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Configuring Network</source>
        <translation>Configuration réseau</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>WAN</source>
        <translation>WAN</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;d&quot;&gt;&lt;span style=&quot; color:#0000ff;&quot;&gt;Create Account&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;d&quot;&gt;&lt;span style=&quot; color:#0000ff;&quot;&gt;Créer un compte&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;d&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;Recover password ?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;d&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;Oublié&#xa0;?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Auto login</source>
        <translation>Connex. auto</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Retenir</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Login&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Connexion&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Account cameras</source>
        <translation>Caméras du compte</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Add Camera&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ajouter une caméra&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>Ajouter une caméra</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Camera Management&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Gestion des caméras&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Camera Management</source>
        <translation>Gestion des caméras</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Up&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Haut&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Optics Zoom in&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Zoom optique avant&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Optics Zoom in</source>
        <translation>Zoom optique avant</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Narrow (digital zoom)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Resserrer (zoom numérique)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Narrow (digital zoom)</source>
        <translation>Resserrer (zoom numérique)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Amplification (aperture)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ouvrir (diaphragme)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Amplification (aperture)</source>
        <translation>Ouvrir (diaphragme)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Left&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Gauche&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Cruise(ON/OFF)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Patrouille (marche/arrêt)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Cruise(ON/OFF)</source>
        <translation>Patrouille (marche/arrêt)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Right&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Droite&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Down&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Bas&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Optics Zoom out&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Zoom optique arrière&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Optics Zoom out</source>
        <translation>Zoom optique arrière</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Zoom (digital zoom)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Élargir (zoom numérique)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Zoom (digital zoom)</source>
        <translation>Élargir (zoom numérique)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Reduce (aperture)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Fermer (diaphragme)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Reduce (aperture)</source>
        <translation>Fermer (diaphragme)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Capture&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Prendre un instantané&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Prendre un instantané</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Record&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enregistrer&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Listen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Écouter&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Écouter</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Talk&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Parler&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>Parler</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Motion detection area&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Zone de détection de mouvement&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Motion detection area</source>
        <translation>Zone de détection de mouvement</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Level cruising(ON/OFF)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Patrouille horizontale (marche/arrêt)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Level cruising(ON/OFF)</source>
        <translation>Patrouille horizontale (marche/arrêt)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vertical cruising&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Patrouille verticale&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Vertical cruising</source>
        <translation>Patrouille verticale</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Go to preset position&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Aller à la position prédéfinie&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Go to preset position</source>
        <translation>Aller à la position prédéfinie</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set preset position&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Définir la position prédéfinie&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Set preset position</source>
        <translation>Définir la position prédéfinie</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set the PTZ rate&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vitesse PTZ&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Set the PTZ rate</source>
        <translation>Vitesse PTZ</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vertical Flip&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Retournement vertical&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Vertical Flip</source>
        <translation>Retournement vertical</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Mirror&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Miroir&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Miroir</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set WIFI connection&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Configurer le Wi-Fi&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Set WIFI connection</source>
        <translation>Configurer le Wi-Fi</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Alarm log&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Journal des alarmes&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Alarm log</source>
        <translation>Journal des alarmes</translation>
    </message>
    <message>
        <source>Show Toolbar</source>
        <translation>Afficher la barre d&apos;outils</translation>
    </message>
    <message>
        <source>Hide Toolbar</source>
        <translation>Masquer la barre d&apos;outils</translation>
    </message>
    <message>
        <source>Regist monitor fail.</source>
        <translation>Échec de l&apos;inscription auprès du service de surveillance.</translation>
    </message>
    <message>
        <source>The camera already exists!</source>
        <translation>La caméra existe déjà&#xa0;!</translation>
    </message>
    <message>
        <source>The input camera ID does not exist.</source>
        <translation>L&apos;ID de caméra saisi n&apos;existe pas.</translation>
    </message>
    <message>
        <source>detection alarm</source>
        <translation>alarme de détection</translation>
    </message>
    <message>
        <source>Registering...</source>
        <translation>Inscription...</translation>
    </message>
    <message>
        <source>Data Rate: %1 Kbps  </source>
        <translation>Débit&#xa0;: %1 kbit/s  </translation>
    </message>
    <message>
        <source>The camera %1 is offline, please check network!</source>
        <translation>La caméra %1 est hors ligne, vérifiez le réseau&#xa0;!</translation>
    </message>
    <message>
        <source>The requesting camera %1 video failure!</source>
        <translation>Échec de la demande de vidéo de la caméra %1&#xa0;!</translation>
    </message>
    <message>
        <source>Receiving Data...</source>
        <translation>Réception des données...</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connexion...</translation>
    </message>
    <message>
        <source>Watch the password is incorrect,Please check the camera sticker &quot;Access Code&quot;!</source>
        <translation>Mot de passe d&apos;accès incorrect, vérifiez le «&#xa0;Code d&apos;accès&#xa0;» sur l&apos;étiquette de la caméra&#xa0;!</translation>
    </message>
    <message>
        <source>The requesting camera video failure!</source>
        <translation>Échec de la demande de vidéo de la caméra&#xa0;!</translation>
    </message>
    <message>
        <source>Equipment %1 video connection interruption, please call again!</source>
        <translation>Connexion vidéo de l&apos;appareil %1 interrompue, veuillez relancer l&apos;appel&#xa0;!</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>hors ligne</translation>
    </message>
    <message>
        <source>online</source>
        <translation>en ligne</translation>
    </message>
    <message>
        <source>Confirm to delete the selected camera %1?</source>
        <translation>Confirmer la suppression de la caméra %1&#xa0;?</translation>
    </message>
    <message>
        <source>Failed to add camera!</source>
        <translation>Échec de l&apos;ajout de la caméra&#xa0;!</translation>
    </message>
    <message>
        <source>Management password change success!</source>
        <translation>Mot de passe d&apos;administration modifié&#xa0;!</translation>
    </message>
    <message>
        <source>Change the management password failed!</source>
        <translation>Échec de la modification du mot de passe d&apos;administration&#xa0;!</translation>
    </message>
    <message>
        <source>Watch password change success!</source>
        <translation>Mot de passe d&apos;accès modifié&#xa0;!</translation>
    </message>
    <message>
        <source>Change the watch password failed!</source>
        <translation>Échec de la modification du mot de passe d&apos;accès&#xa0;!</translation>
    </message>
    <message>
        <source>Change camera alias failed!</source>
        <translation>Échec de la modification de l&apos;alias de la caméra&#xa0;!</translation>
    </message>
    <message>
        <source>No account server is configured.</source>
        <translation>Aucun serveur de comptes n&apos;est configuré.</translation>
    </message>
    <message>
        <source>User name is empty!</source>
        <translation>Le nom d&apos;utilisateur est vide&#xa0;!</translation>
    </message>
    <message>
        <source>The password could not be saved: no key store is available.</source>
        <translation>Le mot de passe n&apos;a pas pu être enregistré&#xa0;: aucun trousseau de clés n&apos;est disponible.</translation>
    </message>
    <message>
        <source>Logging......</source>
        <translation>Connexion en cours......</translation>
    </message>
    <message>
        <source>User name or password error, please input correct user name and password!</source>
        <translation>Nom d&apos;utilisateur ou mot de passe incorrect, veuillez saisir un nom d&apos;utilisateur et un mot de passe corrects&#xa0;!</translation>
    </message>
    <message>
        <source>User name already exists.</source>
        <translation>Ce nom d&apos;utilisateur existe déjà.</translation>
    </message>
    <message>
        <source>Registration success. Remember user name and password.</source>
        <translation>Inscription réussie. Retenez votre nom d&apos;utilisateur et votre mot de passe.</translation>
    </message>
    <message>
        <source>The user name doesn&apos;t exist or incorrect email address.</source>
        <translation>Le nom d&apos;utilisateur n&apos;existe pas ou l&apos;adresse e-mail est incorrecte.</translation>
    </message>
    <message>
        <source>Get username %1 password success, password has sended to Email %2.</source>
        <translation>Mot de passe de l&apos;utilisateur %1 récupéré, il a été envoyé à l&apos;adresse e-mail %2.</translation>
    </message>
    <message>
        <source>Change password failed.</source>
        <translation>Échec de la modification du mot de passe.</translation>
    </message>
    <message>
        <source>Change password success.</source>
        <translation>Mot de passe modifié.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all the login information?</source>
        <translation>Voulez-vous vraiment supprimer toutes les informations de connexion&#xa0;?</translation>
    </message>
    <message>
        <source>Clear success!</source>
        <translation>Suppression réussie&#xa0;!</translation>
    </message>
    <message>
        <source>The data type &quot;%1&quot; is not supported</source>
        <translation>Le type de données «&#xa0;%1&#xa0;» n&apos;est pas pris en charge</translation>
    </message>
    <message>
        <source>No enough space, Record fail!</source>
        <translation>Espace insuffisant, échec de l&apos;enregistrement&#xa0;!</translation>
    </message>
    <message>
        <source>You cannot save the record file without setting a  valid path.</source>
        <translation>Impossible d&apos;enregistrer la vidéo sans dossier valide.</translation>
    </message>
    <message>
        <source>Recording stopped: the file %1 cannot be written.</source>
        <translation>Enregistrement arrêté&#xa0;: impossible d&apos;écrire le fichier %1.</translation>
    </message>
    <message>
        <source>Only support a single monitor!</source>
        <translation>Audio possible sur une seule caméra à la fois&#xa0;!</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Accès refusé</translation>
    </message>
    <message>
        <source>The requesting camera audio failed!</source>
        <translation>Échec de la demande audio de la caméra&#xa0;!</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Déconnexion</translation>
    </message>
    <message>
        <source>H264/MPEG4 player</source>
        <translation>Lecteur H264/MPEG4</translation>
    </message>
    <message>
        <source>View all the camera in this group</source>
        <translation>Afficher toutes les caméras du groupe</translation>
    </message>
    <message>
        <source>Close H264/MPEG4</source>
        <translation>Fermer H264/MPEG4</translation>
    </message>
    <message>
        <source>Close all the video in this group</source>
        <translation>Fermer toutes les vidéos du groupe</translation>
    </message>
    <message>
        <source>Change the camera alias</source>
        <translation>Modifier l&apos;alias de la caméra</translation>
    </message>
    <message>
        <source>SD Card Configuration</source>
        <translation>Configuration de la carte SD</translation>
    </message>
    <message>
        <source>SD Card Download</source>
        <translation>Téléchargement depuis la carte SD</translation>
    </message>
    <message>
        <source>Alarm Settings</source>
        <translation>Paramètres d&apos;alarme</translation>
    </message>
    <message>
        <source>Camera Restart</source>
        <translation>Redémarrer la caméra</translation>
    </message>
    <message>
        <source>Restore the default setting</source>
        <translation>Rétablir les paramètres d&apos;usine</translation>
    </message>
    <message>
        <source>Change camera password</source>
        <translation>Modifier le mot de passe de la caméra</translation>
    </message>
    <message>
        <source>Add camera</source>
        <translation>Ajouter une caméra</translation>
    </message>
    <message>
        <source>Remove camera</source>
        <translation>Retirer la caméra</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Direction left</source>
        <translation>Vers la gauche</translation>
    </message>
    <message>
        <source>Direction right</source>
        <translation>Vers la droite</translation>
    </message>
    <message>
        <source>Direction top</source>
        <translation>Vers le haut</translation>
    </message>
    <message>
        <source>Direction bottom</source>
        <translation>Vers le bas</translation>
    </message>
    <message>
        <source>Begin record</source>
        <translation>Démarrer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Stop record</source>
        <translation>Arrêter l&apos;enregistrement</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Plus...</translation>
    </message>
    <message>
        <source>Enter/Exit full screen</source>
        <translation>Plein écran (entrer/quitter)</translation>
    </message>
    <message>
        <source>%1 parameter configuration and camera password will be reset, Are you sure to restore the factory settings?</source>
        <translation>La configuration et le mot de passe de la caméra %1 seront réinitialisés. Voulez-vous vraiment rétablir les paramètres d&apos;usine&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot the camera %1?</source>
        <translation>Voulez-vous vraiment redémarrer la caméra %1&#xa0;?</translation>
    </message>
    <message>
        <source>Camera not supported!</source>
        <translation>Caméra non prise en charge&#xa0;!</translation>
    </message>
    <message>
        <source>WiFi configuration success, please unplug the network cable.</source>
        <translation>Wi-Fi configuré, veuillez débrancher le câble réseau.</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>Le fichier %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>1 (Start position)</source>
        <translation>1 (position de départ)</translation>
    </message>
    <message>
        <source>2 (I/O Alarm position)</source>
        <translation>2 (position d&apos;alarme E/S)</translation>
    </message>
    <message>
        <source>Confirm exit?</source>
        <translation>Confirmer la fermeture&#xa0;?</translation>
    </message>
    <message>
        <source>Sign in first to change the password.</source>
        <translation>Connectez-vous d&apos;abord pour modifier le mot de passe.</translation>
    </message>
    <message>
        <source>Waiting for the alarm settings of camera %1...</source>
        <translation>Attente des paramètres d&apos;alarme de la caméra %1...</translation>
    </message>
    <message>
        <source>Waiting for the SD card settings of camera %1...</source>
        <translation>Attente des paramètres SD de la caméra %1...</translation>
    </message>
    <message>
        <source>Select a playing video first.</source>
        <translation>Sélectionnez d&apos;abord une vidéo en cours.</translation>
    </message>
    <message>
        <source>Sign in first to manage your cameras.</source>
        <translation>Connectez-vous d&apos;abord pour gérer vos caméras.</translation>
    </message>
    <message>
        <source>%1 videos are playing; this layout shows %2. Close some first.</source>
        <translation>%1 vidéos en cours ; cette disposition en affiche %2. Fermez-en d&apos;abord.</translation>
    </message>
    <message>
        <source>The request to the camera %1 could not be sent.</source>
        <translation>La demande à la caméra %1 n&apos;a pas pu être envoyée.</translation>
    </message>
    <message>
        <source>The camera %1 refused the access code.</source>
        <translation>La caméra %1 a refusé le code d&apos;accès.</translation>
    </message>
    <message>
        <source>The camera %1 refused the video.</source>
        <translation>La caméra %1 a refusé la vidéo.</translation>
    </message>
    <message>
        <source>The camera %1 did not answer.</source>
        <translation>La caméra %1 n&apos;a pas répondu.</translation>
    </message>
    <message>
        <source>The user name is too long: at most %1 characters.</source>
        <translation>Le nom d&apos;utilisateur est trop long : %1 caractères au plus.</translation>
    </message>
</context>
<context>
    <name>preferences</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Surveillance</translation>
    </message>
    <message>
        <source>User Interface</source>
        <translation>Interface utilisateur</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Couleur&#xa0;:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue&#xa0;:</translation>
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
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Upgrade online</source>
        <translation>Mettre à jour en ligne</translation>
    </message>
    <message>
        <source>Automatic upgrade</source>
        <translation>Mise à jour automatique</translation>
    </message>
    <message>
        <source>When close main window</source>
        <translation>À la fermeture de la fenêtre principale</translation>
    </message>
    <message>
        <source>Need inquiry</source>
        <translation>Demander</translation>
    </message>
    <message>
        <source>Software minimized to the status bar</source>
        <translation>Réduire dans la zone de notification</translation>
    </message>
    <message>
        <source>Exit software</source>
        <translation>Quitter le logiciel</translation>
    </message>
    <message>
        <source>Automatically play the last broadcast camera</source>
        <translation>Lire automatiquement les dernières caméras affichées</translation>
    </message>
    <message>
        <source>Notify</source>
        <translation>Notification</translation>
    </message>
    <message>
        <source>Show icon</source>
        <translation>Afficher l&apos;icône</translation>
    </message>
    <message>
        <source>Hide icon</source>
        <translation>Masquer l&apos;icône</translation>
    </message>
    <message>
        <source>Alarm view setting</source>
        <translation>Affichage des alarmes</translation>
    </message>
    <message>
        <source>Alarm view time:</source>
        <translation>Durée d&apos;affichage&#xa0;:</translation>
    </message>
    <message>
        <source>(sec)</source>
        <translation>(s)</translation>
    </message>
    <message>
        <source>Recording Folder</source>
        <translation>Dossier des enregistrements</translation>
    </message>
    <message>
        <source>Partition size:</source>
        <translation>Taille des segments&#xa0;:</translation>
    </message>
    <message>
        <source>(MB)</source>
        <translation>(Mo)</translation>
    </message>
    <message>
        <source>(10~300)</source>
        <translation>(10~300)</translation>
    </message>
    <message>
        <source>Record audio and video</source>
        <translation>Enregistrer l&apos;audio et la vidéo</translation>
    </message>
    <message>
        <source>Record video only</source>
        <translation>Enregistrer la vidéo seule</translation>
    </message>
    <message>
        <source>Record files will be saved in this folder:</source>
        <translation>Les enregistrements seront sauvegardés dans ce dossier&#xa0;:</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Choisir...</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Ouvrir...</translation>
    </message>
    <message>
        <source>Loop recording</source>
        <translation>Enregistrement en boucle</translation>
    </message>
    <message>
        <source>Reserve size:</source>
        <translation>Espace réservé&#xa0;:</translation>
    </message>
    <message>
        <source>(GB)</source>
        <translation>(Go)</translation>
    </message>
    <message>
        <source>(MIN: 10GB)</source>
        <translation>(MIN&#xa0;: 10 Go)</translation>
    </message>
    <message>
        <source>Clear Record File</source>
        <translation>Effacer les enregistrements</translation>
    </message>
    <message>
        <source>Clear Pictrue File</source>
        <translation>Effacer les images</translation>
    </message>
    <message>
        <source>Clear Login Records</source>
        <translation>Effacer les connexions</translation>
    </message>
    <message>
        <source>Snapshot Folder</source>
        <translation>Dossier des instantanés</translation>
    </message>
    <message>
        <source>Captured files will be saved in this folder:</source>
        <translation>Les instantanés seront sauvegardés dans ce dossier&#xa0;:</translation>
    </message>
    <message>
        <source>Local Alarm Plan</source>
        <translation>Alarme locale</translation>
    </message>
    <message>
        <source>Local alarm record</source>
        <translation>Enregistrement sur alarme locale</translation>
    </message>
    <message>
        <source>Sec  (Alarm record time)</source>
        <translation>s  (durée d&apos;enregistrement)</translation>
    </message>
    <message>
        <source>Local alarm capture</source>
        <translation>Capture sur alarme locale</translation>
    </message>
    <message>
        <source>Sec  (Alarm capture time)</source>
        <translation>s  (durée de capture)</translation>
    </message>
    <message>
        <source>Local alarm music</source>
        <translation>Son d&apos;alarme local</translation>
    </message>
    <message>
        <source>Alarm music file</source>
        <translation>Fichier son d&apos;alarme</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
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
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Caméra&#xa0;:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Date&#xa0;:</translation>
    </message>
    <message>
        <source>MM-dd-yyyy</source>
        <translation>MM-dd-yyyy</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descriptif</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>Remarques</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Directory %1 does not exist!</source>
        <translation>Le dossier %1 n&apos;existe pas&#xa0;!</translation>
    </message>
    <message>
        <source>Clear success!</source>
        <translation>Suppression réussie&#xa0;!</translation>
    </message>
    <message>
        <source>Capture File Folder</source>
        <translation>Dossier des instantanés</translation>
    </message>
    <message>
        <source>Confirm to delete these avi files?</source>
        <translation>Confirmer la suppression de ces fichiers AVI&#xa0;?</translation>
    </message>
    <message>
        <source>Confirm to delete these capture files?</source>
        <translation>Confirmer la suppression de ces instantanés&#xa0;?</translation>
    </message>
    <message>
        <source>Alarm Music File</source>
        <translation>Fichier son d&apos;alarme</translation>
    </message>
    <message>
        <source>File %1 does not exist!</source>
        <translation>Le fichier %1 n&apos;existe pas&#xa0;!</translation>
    </message>
</context>
</TS>
