<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AccountServer</name>
    <message>
        <source>Its address is read from the setting %1 in the file %2.</source>
        <translation>Su dirección se lee del ajuste %1 en el archivo %2.</translation>
    </message>
</context>
<context>
    <name>AddDevice</name>
    <message>
        <source>Add Camera</source>
        <translation>Añadir cámara</translation>
    </message>
    <message>
        <source>Camera Alias:</source>
        <translation>Alias de la cámara:</translation>
    </message>
    <message>
        <source>Camera ID:</source>
        <translation>ID de la cámara:</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>Camera Access Password:</source>
        <translation>Contraseña de acceso de la cámara:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Camera ID can not be empty!</source>
        <translation>¡El ID de la cámara no puede estar vacío!</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>El texto contiene caracteres que no se pueden enviar.</translation>
    </message>
</context>
<context>
    <name>AlarmConfig</name>
    <message>
        <source>Alarm Settings (%1)</source>
        <translation>Configuración de alarma (%1)</translation>
    </message>
    <message>
        <source>Receiver E-mail:</source>
        <translation>Correo del destinatario:</translation>
    </message>
    <message>
        <source>Sender E-mail:</source>
        <translation>Correo del remitente:</translation>
    </message>
    <message>
        <source>SMTP Server:</source>
        <translation>Servidor SMTP:</translation>
    </message>
    <message>
        <source>SMTP Port:</source>
        <translation>Puerto SMTP:</translation>
    </message>
    <message>
        <source>SMTP User:</source>
        <translation>Usuario SMTP:</translation>
    </message>
    <message>
        <source>SMTP Password:</source>
        <translation>Contraseña SMTP:</translation>
    </message>
    <message>
        <source>Alarm Pictures:</source>
        <translation>Imágenes de alarma:</translation>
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
        <translation>Cifrado de datos:</translation>
    </message>
    <message>
        <source>NO_SECURITY</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>USE_SSL</source>
        <translation>Usar SSL</translation>
    </message>
    <message>
        <source>USE_TLS</source>
        <translation>Usar TLS</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Probar</translation>
    </message>
    <message>
        <source>Motion detection</source>
        <translation>Detección de movimiento</translation>
    </message>
    <message>
        <source>IO alarm output</source>
        <translation>Salida de alarma E/S</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>El texto contiene caracteres que no se pueden enviar.</translation>
    </message>
</context>
<context>
    <name>ChangeDevAlias</name>
    <message>
        <source>Change Camera Alias</source>
        <translation>Cambiar alias de la cámara</translation>
    </message>
    <message>
        <source>Camera ID:</source>
        <translation>ID de la cámara:</translation>
    </message>
    <message>
        <source>Camera Alias:</source>
        <translation>Alias de la cámara:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The text is too long.</source>
        <translation>El texto es demasiado largo.</translation>
    </message>
    <message>
        <source>An alias takes at most %1 bytes: a letter or digit takes one, other characters two or three.</source>
        <translation>Un alias ocupa como máximo %1 bytes: una letra o un dígito ocupa uno, los demás caracteres dos o tres.</translation>
    </message>
</context>
<context>
    <name>ChangeMPwd</name>
    <message>
        <source>Change Management Password</source>
        <translation>Cambiar contraseña de administración</translation>
    </message>
    <message>
        <source>Camera ID:</source>
        <translation>ID de la cámara:</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>Nueva contraseña:</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation>Confirmar:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Password can not be empty!</source>
        <translation>¡La contraseña no puede estar vacía!</translation>
    </message>
    <message>
        <source>Enter the password twice inconsistent!</source>
        <translation>¡Las dos contraseñas introducidas no coinciden!</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>El texto contiene caracteres que no se pueden enviar.</translation>
    </message>
</context>
<context>
    <name>ChangeWPwd</name>
    <message>
        <source>Change Access Password</source>
        <translation>Cambiar contraseña de acceso</translation>
    </message>
    <message>
        <source>Camera ID:</source>
        <translation>ID de la cámara:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Nueva contraseña:</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>Confirm:</source>
        <translation>Confirmar:</translation>
    </message>
    <message>
        <source>Access Permission:</source>
        <translation>Permisos de acceso:</translation>
    </message>
    <message>
        <source>Allow watch</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Allow watch and record</source>
        <translation>Ver y grabar</translation>
    </message>
    <message>
        <source>Allow watch, record and operator</source>
        <translation>Ver, grabar y controlar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Password can not be empty!</source>
        <translation>¡La contraseña no puede estar vacía!</translation>
    </message>
    <message>
        <source>Enter the password twice inconsistent!</source>
        <translation>¡Las dos contraseñas introducidas no coinciden!</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>El texto contiene caracteres que no se pueden enviar.</translation>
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
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>Configure IPv4:</source>
        <translation>Configurar IPv4:</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Fixed IP</source>
        <translation>IP fija</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Dirección IP:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Máscara de subred:</translation>
    </message>
    <message>
        <source>Gateway Address:</source>
        <translation>Puerta de enlace:</translation>
    </message>
    <message>
        <source>Preferred DNS Servers:</source>
        <translation>Servidor DNS preferido:</translation>
    </message>
    <message>
        <source>Mac Address:</source>
        <translation>Dirección MAC:</translation>
    </message>
    <message>
        <source>LAN port:</source>
        <translation>Puerto LAN:</translation>
    </message>
    <message>
        <source>(5000~10000)</source>
        <translation>(5000~10000)</translation>
    </message>
    <message>
        <source>Camera Status</source>
        <translation>Estado de la cámara</translation>
    </message>
    <message>
        <source>WI-FI</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Network name (SSID):</source>
        <translation>Nombre de red (SSID):</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Wireless security type:</source>
        <translation>Tipo de seguridad inalámbrica:</translation>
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
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Data encryption(D):</source>
        <translation>Cifrado de datos (D):</translation>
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
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>show password</source>
        <translation>mostrar contraseña</translation>
    </message>
    <message>
        <source>Alternate DNS Servers:</source>
        <translation>Servidor DNS alternativo:</translation>
    </message>
    <message>
        <source>Configuration successful,the camera will auto reboot.</source>
        <translation>Configuración correcta, la cámara se reiniciará automáticamente.</translation>
    </message>
    <message>
        <source>Configure Network %1</source>
        <translation>Configuración de red %1</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Account or password error.</source>
        <translation>Cuenta o contraseña incorrecta.</translation>
    </message>
    <message>
        <source>Login success.</source>
        <translation>Inicio de sesión correcto.</translation>
    </message>
    <message>
        <source>Login failed (Check the Camera network configuration).</source>
        <translation>Error al iniciar sesión (compruebe la configuración de red de la cámara).</translation>
    </message>
    <message>
        <source>Invalid IP address!</source>
        <translation>¡Dirección IP no válida!</translation>
    </message>
    <message>
        <source>Invalid subnet mask!</source>
        <translation>¡Máscara de subred no válida!</translation>
    </message>
    <message>
        <source>Invalid gateway address!</source>
        <translation>¡Puerta de enlace no válida!</translation>
    </message>
    <message>
        <source>Invalid DNS server!</source>
        <translation>¡Servidor DNS no válido!</translation>
    </message>
    <message>
        <source>Unknown camera MAC address!</source>
        <translation>¡Dirección MAC de la cámara desconocida!</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>El texto contiene caracteres que no se pueden enviar.</translation>
    </message>
    <message>
        <source>SSID can not be empty!</source>
        <translation>¡El SSID no puede estar vacío!</translation>
    </message>
    <message>
        <source>Password can not be empty!</source>
        <translation>¡La contraseña no puede estar vacía!</translation>
    </message>
    <message>
        <source>Invalid Preferred DNS server!</source>
        <translation>¡Servidor DNS preferido no válido!</translation>
    </message>
    <message>
        <source>Waiting for the WiFi scan of camera %1...</source>
        <translation>Esperando la búsqueda Wi-Fi de la cámara %1...</translation>
    </message>
</context>
<context>
    <name>DeviceManage</name>
    <message>
        <source>Camera Management</source>
        <translation>Gestión de cámaras</translation>
    </message>
    <message>
        <source>Camera List</source>
        <translation>Lista de cámaras</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>Añadir cámara</translation>
    </message>
    <message>
        <source>Change Management Password</source>
        <translation>Cambiar contraseña de administración</translation>
    </message>
    <message>
        <source>Change Access Password</source>
        <translation>Cambiar contraseña de acceso</translation>
    </message>
    <message>
        <source>Change Camera Alias</source>
        <translation>Cambiar alias de la cámara</translation>
    </message>
    <message>
        <source>Reboot Camera</source>
        <translation>Reiniciar cámara</translation>
    </message>
    <message>
        <source>The Camera %1 already exist!</source>
        <translation>¡La cámara %1 ya existe!</translation>
    </message>
    <message>
        <source>The text is too long.</source>
        <translation>El texto es demasiado largo.</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>El texto contiene caracteres que no se pueden enviar.</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot the camera %1?</source>
        <translation>¿Seguro que desea reiniciar la cámara %1?</translation>
    </message>
    <message>
        <source>An alias takes at most %1 bytes: a letter or digit takes one, other characters two or three.</source>
        <translation>Un alias ocupa como máximo %1 bytes: una letra o un dígito ocupa uno, los demás caracteres dos o tres.</translation>
    </message>
    <message>
        <source>The camera ID, the two passwords and the alias take at most %1 bytes together.</source>
        <translation>El ID de la cámara, las dos contraseñas y el alias ocupan juntos como máximo %1 bytes.</translation>
    </message>
</context>
<context>
    <name>MotionDetection</name>
    <message>
        <source>Alarm sensitivity</source>
        <translation>Sensibilidad</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Alarm sensitivity&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sensibilidad de alarma&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>0(Close)</source>
        <translation>0(desact.)</translation>
    </message>
    <message>
        <source>1(low)</source>
        <translation>1(baja)</translation>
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
        <translation>Nueva zona</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;New detection area&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Nueva zona de detección&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Clear all area</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Clear all area&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Borrar todas las zonas&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Camera not supported!</source>
        <translation>¡Cámara no compatible!</translation>
    </message>
</context>
<context>
    <name>MyIPLineEdit</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
</context>
<context>
    <name>PreAddDev</name>
    <message>
        <source>Add Camera</source>
        <translation>Añadir cámara</translation>
    </message>
    <message>
        <source>Camera ID:</source>
        <translation>ID de la cámara:</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>Camera alias:</source>
        <translation>Alias de la cámara:</translation>
    </message>
    <message>
        <source>Management Password:</source>
        <translation>Contraseña de administración:</translation>
    </message>
    <message>
        <source>Set Access Password:</source>
        <translation>Contraseña de acceso:</translation>
    </message>
    <message>
        <source>Set Access Password(verify):</source>
        <translation>Contraseña de acceso (confirmar):</translation>
    </message>
    <message>
        <source>Access Permission:</source>
        <translation>Permisos de acceso:</translation>
    </message>
    <message>
        <source>Allow watch</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Allow watch and record</source>
        <translation>Ver y grabar</translation>
    </message>
    <message>
        <source>Allow watch, record and operator</source>
        <translation>Ver, grabar y controlar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Camera ID can not be empty!</source>
        <translation>¡El ID de la cámara no puede estar vacío!</translation>
    </message>
    <message>
        <source>Management password can not be empty!</source>
        <translation>¡La contraseña de administración no puede estar vacía!</translation>
    </message>
    <message>
        <source>Access password can not be empty!</source>
        <translation>¡La contraseña de acceso no puede estar vacía!</translation>
    </message>
    <message>
        <source>Enter the password twice inconsistent!</source>
        <translation>¡Las dos contraseñas introducidas no coinciden!</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>El texto contiene caracteres que no se pueden enviar.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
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
        <translation>Crear cuenta</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation>Confirmar:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Correo electrónico:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Please input your name.</source>
        <translation>Introduzca su nombre de usuario.</translation>
    </message>
    <message>
        <source>Please input password.</source>
        <translation>Introduzca la contraseña.</translation>
    </message>
    <message>
        <source>Enter the password for the two inconsistent.</source>
        <translation>Las dos contraseñas introducidas no coinciden.</translation>
    </message>
    <message>
        <source>Please input Email.</source>
        <translation>Introduzca el correo electrónico.</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>El texto contiene caracteres que no se pueden enviar.</translation>
    </message>
    <message>
        <source>The text is too long.</source>
        <translation>El texto es demasiado largo.</translation>
    </message>
    <message>
        <source>No account server is configured.</source>
        <translation>No hay ningún servidor de cuentas configurado.</translation>
    </message>
    <message>
        <source>Each field takes at most %1 characters.</source>
        <translation>Cada campo admite como máximo %1 caracteres.</translation>
    </message>
</context>
<context>
    <name>RetrievePwd</name>
    <message>
        <source>Recover Password</source>
        <translation>Recuperar contraseña</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Correo electrónico:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Please input user name.</source>
        <translation>Introduzca el nombre de usuario.</translation>
    </message>
    <message>
        <source>Please input Email.</source>
        <translation>Introduzca el correo electrónico.</translation>
    </message>
    <message>
        <source>No account server is configured.</source>
        <translation>No hay ningún servidor de cuentas configurado.</translation>
    </message>
</context>
<context>
    <name>SDCardConfigure</name>
    <message>
        <source>SD Card Configuration</source>
        <translation>Configuración de la tarjeta SD</translation>
    </message>
    <message>
        <source>Micro SD using the infomation:</source>
        <translation>Uso de la tarjeta microSD:</translation>
    </message>
    <message>
        <source>The total capacity(MB):</source>
        <translation>Capacidad total (MB):</translation>
    </message>
    <message>
        <source>0 MB</source>
        <translation>0 MB</translation>
    </message>
    <message>
        <source>The used capacity(MB):</source>
        <translation>Capacidad usada (MB):</translation>
    </message>
    <message>
        <source>Remaining capacity(MB):</source>
        <translation>Capacidad libre (MB):</translation>
    </message>
    <message>
        <source>Recording Configuration</source>
        <translation>Configuración de grabación</translation>
    </message>
    <message>
        <source>Video motion detection alarm recording</source>
        <translation>Grabar con alarma de detección de movimiento</translation>
    </message>
    <message>
        <source>External input alarm recording</source>
        <translation>Grabar con alarma de entrada externa</translation>
    </message>
    <message>
        <source>Start automatic recording</source>
        <translation>Activar grabación automática</translation>
    </message>
    <message>
        <source>Recording coverage automatically cycle</source>
        <translation>Sobrescribir grabaciones antiguas automáticamente</translation>
    </message>
    <message>
        <source>Voice recording</source>
        <translation>Grabar sonido</translation>
    </message>
    <message>
        <source>Video Settings:</source>
        <translation>Ajustes de vídeo:</translation>
    </message>
    <message>
        <source>Sub stream</source>
        <translation>Flujo secundario</translation>
    </message>
    <message>
        <source>Main stream</source>
        <translation>Flujo principal</translation>
    </message>
    <message>
        <source>Video partition size(MB)</source>
        <translation>Tamaño de segmento de vídeo (MB)</translation>
    </message>
    <message>
        <source>Data backup</source>
        <translation>Copia de seguridad</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocolo</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>* Micro SD can not support hot swapping!</source>
        <translation>* ¡La tarjeta microSD no se puede extraer en caliente!</translation>
    </message>
    <message>
        <source>color: rgb(255, 0, 0);</source>
        <translation>color: rgb(255, 0, 0);</translation>
    </message>
    <message>
        <source>Format Micro SD</source>
        <translation>Formatear microSD</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 SD Card Configuration</source>
        <translation>Configuración de la tarjeta SD de %1</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>El texto contiene caracteres que no se pueden enviar.</translation>
    </message>
    <message>
        <source>Confirm to format Micro SD card ?</source>
        <translation>¿Confirma que desea formatear la tarjeta microSD?</translation>
    </message>
</context>
<context>
    <name>SDDownloadDialog</name>
    <message>
        <source>Set Download Directory:</source>
        <translation>Carpeta de descarga:</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Elegir...</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Abrir...</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Hora de inicio</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Size (MB)</source>
        <translation>Tamaño (MB)</translation>
    </message>
    <message>
        <source>Download Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>select all</source>
        <translation>seleccionar todo</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Prev</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>SD Card Download (%1)</source>
        <translation>Descarga de la tarjeta SD (%1)</translation>
    </message>
    <message>
        <source>Download success</source>
        <translation>Descargado correctamente</translation>
    </message>
    <message>
        <source>Downloadable</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Cancel Download</source>
        <translation>Cancelar descarga</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Remove file</source>
        <translation>Quitar archivo</translation>
    </message>
    <message>
        <source>Confirm to delete these files ?</source>
        <translation>¿Confirma que desea eliminar estos archivos?</translation>
    </message>
    <message>
        <source>SD Card Download Directory</source>
        <translation>Carpeta de descarga de la tarjeta SD</translation>
    </message>
    <message>
        <source>Directory %1 is not exist.</source>
        <translation>La carpeta %1 no existe.</translation>
    </message>
    <message>
        <source>Wait for download</source>
        <translation>En espera de descarga</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Error de descarga</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Descargando</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Descargado</translation>
    </message>
    <message>
        <source>You have a file is being downloaded , if you close the window , the file will stop downloading , confirm that you want to quit ?</source>
        <translation>Se está descargando un archivo. Si cierra la ventana, la descarga se detendrá. ¿Seguro que desea salir?</translation>
    </message>
    <message>
        <source>Waiting for the SD card files of camera %1...</source>
        <translation>Esperando los archivos SD de la cámara %1...</translation>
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
        <translation>Cambiar contraseña de inicio de sesión</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>Contraseña anterior:</translation>
    </message>
    <message>
        <source>New Login Password:</source>
        <translation>Nueva contraseña:</translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation>Confirmar:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Old password is error, update password failed.</source>
        <translation>La contraseña anterior es incorrecta, no se pudo cambiar la contraseña.</translation>
    </message>
    <message>
        <source>Please input password.</source>
        <translation>Introduzca la contraseña.</translation>
    </message>
    <message>
        <source>Enter the password for the two inconsistent.</source>
        <translation>Las dos contraseñas introducidas no coinciden.</translation>
    </message>
    <message>
        <source>The text contains characters that cannot be sent.</source>
        <translation>El texto contiene caracteres que no se pueden enviar.</translation>
    </message>
</context>
<context>
    <name>VYAlarmLogDialog</name>
    <message>
        <source>Alarm Log</source>
        <translation>Registro de alarmas</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Desde:</translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <translation>yyyy-MM-dd</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>Hasta:</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>DeviceID</source>
        <translation>ID de cámara</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Confirm to empty all of the alarm info ?</source>
        <translation>¿Confirma que desea borrar todas las alarmas?</translation>
    </message>
</context>
<context>
    <name>VYAnswerWait</name>
    <message>
        <source>The camera %1 did not answer.</source>
        <translation>La cámara %1 no ha respondido.</translation>
    </message>
</context>
<context>
    <name>VYPlayWidget</name>
    <message>
        <source>Snapshot</source>
        <translation>Instantánea</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Escuchar</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>Hablar</translation>
    </message>
    <message>
        <source>You cannot save the snapshot file without setting a  valid path.</source>
        <translation>No se puede guardar la instantánea sin una carpeta válida.</translation>
    </message>
    <message>
        <source>Capture file is saved as %1.</source>
        <translation>Instantánea guardada como %1.</translation>
    </message>
    <message>
        <source>Capture file %1 could not be saved.</source>
        <translation>No se pudo guardar la instantánea %1.</translation>
    </message>
</context>
<context>
    <name>VideoParameter</name>
    <message>
        <source>Camera Properties</source>
        <translation>Propiedades de la cámara</translation>
    </message>
    <message>
        <source>Color Space:</source>
        <translation>Imagen:</translation>
    </message>
    <message>
        <source>Sharpness:</source>
        <translation>Nitidez:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Brillo:</translation>
    </message>
    <message>
        <source>Exposure:</source>
        <translation>Exposición:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Contraste:</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>Saturación:</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>Tono:</translation>
    </message>
    <message>
        <source>Video Quality:</source>
        <translation>Calidad de vídeo:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Resolución:</translation>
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
        <translation>Frecuencia:</translation>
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
        <translation>Fotogramas/s:</translation>
    </message>
    <message>
        <source>Data Rate(KB):</source>
        <translation>Tasa de bits (KB):</translation>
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
        <translation>Reducir tasa de bits</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Raise data rate</source>
        <translation>Aumentar tasa de bits</translation>
    </message>
    <message>
        <source>Alarm Management:</source>
        <translation>Gestión de alarmas:</translation>
    </message>
    <message>
        <source>Alarm sensitivity:</source>
        <translation>Sensibilidad de alarma:</translation>
    </message>
    <message>
        <source>0(Close)</source>
        <translation>0(desact.)</translation>
    </message>
    <message>
        <source>1(low)</source>
        <translation>1(baja)</translation>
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
        <translation>Sensibilidad de alarma de audio:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Desactivada</translation>
    </message>
    <message>
        <source>Low (&gt;80dB)</source>
        <translation>Baja (&gt;80dB)</translation>
    </message>
    <message>
        <source>Normal (70dB~80dB)</source>
        <translation>Media (70dB~80dB)</translation>
    </message>
    <message>
        <source>High (60dB~70dB)</source>
        <translation>Alta (60dB~70dB)</translation>
    </message>
    <message>
        <source>Body sensors to detect</source>
        <translation>Detección por sensor infrarrojo (PIR)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Valores predeterminados</translation>
    </message>
    <message>
        <source>Waiting for the video parameters of camera %1...</source>
        <translation>Esperando los parámetros de vídeo de la cámara %1...</translation>
    </message>
</context>
<context>
    <name>VideoSearch</name>
    <message>
        <source>Video Search</source>
        <translation>Búsqueda de vídeo</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Grabaciones</translation>
    </message>
    <message>
        <source>The specified time</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation>Fecha de inicio:</translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <translation>yyyy-MM-dd</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Hora de inicio:</translation>
    </message>
    <message>
        <source>hh:mm</source>
        <translation>hh:mm</translation>
    </message>
    <message>
        <source>End Date:</source>
        <translation>Fecha de fin:</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>Hora de fin:</translation>
    </message>
    <message>
        <source>Camera ID:</source>
        <translation>ID de la cámara:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Total space:</source>
        <translation>Espacio total:</translation>
    </message>
    <message>
        <source>0 MB</source>
        <translation>0 MB</translation>
    </message>
    <message>
        <source>Clear Record Files</source>
        <translation>Borrar grabaciones</translation>
    </message>
    <message>
        <source>Camera ID</source>
        <translation>ID de cámara</translation>
    </message>
    <message>
        <source>Begin Time</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Size (MB)</source>
        <translation>Tamaño (MB)</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargas</translation>
    </message>
    <message>
        <source>Record Time</source>
        <translation>Hora de grabación</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completo</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Confirm to empty all of the video files?</source>
        <translation>¿Confirma que desea borrar todos los archivos de vídeo?</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Remove file</source>
        <translation>Quitar archivo</translation>
    </message>
    <message numerus="yes">
        <source>Confirm to delete these %n files?</source>
        <translation>
            <numerusform>¿Confirma que desea eliminar %n archivo?</numerusform>
            <numerusform>¿Confirma que desea eliminar estos %n archivos?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Widget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Full screen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Pantalla completa&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Camera management&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Gestión de cámaras&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Camera management</source>
        <translation>Gestión de cámaras</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Setting&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Configuración&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Change password&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Cambiar contraseña&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Cambiar contraseña</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Video Search&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Búsqueda de vídeo&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Video Search</source>
        <translation>Búsqueda de vídeo</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Help&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ayuda&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A split screen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Una vista&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>A split screen</source>
        <translation>Una vista</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Four screen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Cuatro vistas&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Four screen</source>
        <translation>Cuatro vistas</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Nine Screen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Nueve vistas&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Nine Screen</source>
        <translation>Nueve vistas</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sixteen screen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Dieciséis vistas&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Sixteen screen</source>
        <translation>Dieciséis vistas</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Six screen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Seis vistas&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Six screen</source>
        <translation>Seis vistas</translation>
    </message>
    <message>
        <source>LAN</source>
        <translation>LAN</translation>
    </message>
    <message>
        <source>LAN cameras</source>
        <translation>Cámaras de la red local</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Close video&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Cerrar vídeo&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close video</source>
        <translation>Cerrar vídeo</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Refresh&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Actualizar&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Configuring Network&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Configuración de red&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Configuring Network</source>
        <translation>Configuración de red</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>WAN</source>
        <translation>WAN</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;d&quot;&gt;&lt;span style=&quot; color:#0000ff;&quot;&gt;Create Account&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;d&quot;&gt;&lt;span style=&quot; color:#0000ff;&quot;&gt;Crear cuenta&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;d&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;Recover password ?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;d&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;¿La olvidó?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Auto login</source>
        <translation>Inicio auto.</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Recordar</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Login&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Iniciar sesión&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Account cameras</source>
        <translation>Cámaras de la cuenta</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Add Camera&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Añadir cámara&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>Añadir cámara</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Camera Management&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Gestión de cámaras&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Camera Management</source>
        <translation>Gestión de cámaras</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Up&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Arriba&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Optics Zoom in&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Acercar zoom óptico&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Optics Zoom in</source>
        <translation>Acercar zoom óptico</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Narrow (digital zoom)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Acercar (zoom digital)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Narrow (digital zoom)</source>
        <translation>Acercar (zoom digital)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Amplification (aperture)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Abrir (iris)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Amplification (aperture)</source>
        <translation>Abrir (iris)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Left&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Izquierda&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Cruise(ON/OFF)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Patrulla (activar/desactivar)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Cruise(ON/OFF)</source>
        <translation>Patrulla (activar/desactivar)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Right&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Derecha&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Down&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Abajo&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Optics Zoom out&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Alejar zoom óptico&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Optics Zoom out</source>
        <translation>Alejar zoom óptico</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Zoom (digital zoom)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Alejar (zoom digital)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Zoom (digital zoom)</source>
        <translation>Alejar (zoom digital)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Reduce (aperture)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Cerrar (iris)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Reduce (aperture)</source>
        <translation>Cerrar (iris)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Capture&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Tomar instantánea&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Tomar instantánea</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Record&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Grabar&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Listen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Escuchar&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Escuchar</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Talk&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hablar&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>Hablar</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Motion detection area&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Zona de detección de movimiento&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Motion detection area</source>
        <translation>Zona de detección de movimiento</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Level cruising(ON/OFF)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Patrulla horizontal (activar/desactivar)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Level cruising(ON/OFF)</source>
        <translation>Patrulla horizontal (activar/desactivar)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vertical cruising&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Patrulla vertical&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Vertical cruising</source>
        <translation>Patrulla vertical</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Go to preset position&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ir a la posición predefinida&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Go to preset position</source>
        <translation>Ir a la posición predefinida</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set preset position&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Guardar posición predefinida&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Set preset position</source>
        <translation>Guardar posición predefinida</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set the PTZ rate&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Velocidad PTZ&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Set the PTZ rate</source>
        <translation>Velocidad PTZ</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vertical Flip&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Volteo vertical&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Vertical Flip</source>
        <translation>Volteo vertical</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Mirror&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Espejo&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Espejo</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set WIFI connection&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Configurar Wi-Fi&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Set WIFI connection</source>
        <translation>Configurar Wi-Fi</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Alarm log&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Registro de alarmas&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Alarm log</source>
        <translation>Registro de alarmas</translation>
    </message>
    <message>
        <source>Show Toolbar</source>
        <translation>Mostrar barra de herramientas</translation>
    </message>
    <message>
        <source>Hide Toolbar</source>
        <translation>Ocultar barra de herramientas</translation>
    </message>
    <message>
        <source>Regist monitor fail.</source>
        <translation>Error al registrarse en el servicio de vigilancia.</translation>
    </message>
    <message>
        <source>The camera already exists!</source>
        <translation>¡La cámara ya existe!</translation>
    </message>
    <message>
        <source>The input camera ID does not exist.</source>
        <translation>El ID de cámara introducido no existe.</translation>
    </message>
    <message>
        <source>detection alarm</source>
        <translation>alarma de detección</translation>
    </message>
    <message>
        <source>Registering...</source>
        <translation>Registrando...</translation>
    </message>
    <message>
        <source>Data Rate: %1 Kbps  </source>
        <translation>Tasa de bits: %1 kbit/s  </translation>
    </message>
    <message>
        <source>The camera %1 is offline, please check network!</source>
        <translation>La cámara %1 está desconectada, ¡compruebe la red!</translation>
    </message>
    <message>
        <source>The requesting camera %1 video failure!</source>
        <translation>¡Error al solicitar el vídeo de la cámara %1!</translation>
    </message>
    <message>
        <source>Receiving Data...</source>
        <translation>Recibiendo datos...</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Watch the password is incorrect,Please check the camera sticker &quot;Access Code&quot;!</source>
        <translation>La contraseña de acceso es incorrecta, ¡compruebe el «Access Code» en la etiqueta de la cámara!</translation>
    </message>
    <message>
        <source>The requesting camera video failure!</source>
        <translation>¡Error al solicitar el vídeo de la cámara!</translation>
    </message>
    <message>
        <source>Equipment %1 video connection interruption, please call again!</source>
        <translation>Conexión de vídeo del dispositivo %1 interrumpida, ¡vuelva a conectar!</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>sin conexión</translation>
    </message>
    <message>
        <source>online</source>
        <translation>en línea</translation>
    </message>
    <message>
        <source>Confirm to delete the selected camera %1?</source>
        <translation>¿Confirma que desea eliminar la cámara %1?</translation>
    </message>
    <message>
        <source>Failed to add camera!</source>
        <translation>¡No se pudo añadir la cámara!</translation>
    </message>
    <message>
        <source>Management password change success!</source>
        <translation>¡Contraseña de administración cambiada!</translation>
    </message>
    <message>
        <source>Change the management password failed!</source>
        <translation>¡Error al cambiar la contraseña de administración!</translation>
    </message>
    <message>
        <source>Watch password change success!</source>
        <translation>¡Contraseña de acceso cambiada!</translation>
    </message>
    <message>
        <source>Change the watch password failed!</source>
        <translation>¡Error al cambiar la contraseña de acceso!</translation>
    </message>
    <message>
        <source>Change camera alias failed!</source>
        <translation>¡Error al cambiar el alias de la cámara!</translation>
    </message>
    <message>
        <source>No account server is configured.</source>
        <translation>No hay ningún servidor de cuentas configurado.</translation>
    </message>
    <message>
        <source>User name is empty!</source>
        <translation>¡El nombre de usuario está vacío!</translation>
    </message>
    <message>
        <source>The password could not be saved: no key store is available.</source>
        <translation>No se pudo guardar la contraseña: no hay ningún almacén de claves disponible.</translation>
    </message>
    <message>
        <source>Logging......</source>
        <translation>Iniciando sesión......</translation>
    </message>
    <message>
        <source>User name or password error, please input correct user name and password!</source>
        <translation>Usuario o contraseña incorrectos, ¡introduzca un usuario y una contraseña correctos!</translation>
    </message>
    <message>
        <source>User name already exists.</source>
        <translation>El nombre de usuario ya existe.</translation>
    </message>
    <message>
        <source>Registration success. Remember user name and password.</source>
        <translation>Registro correcto. Recuerde su usuario y contraseña.</translation>
    </message>
    <message>
        <source>The user name doesn&apos;t exist or incorrect email address.</source>
        <translation>El usuario no existe o el correo electrónico es incorrecto.</translation>
    </message>
    <message>
        <source>Get username %1 password success, password has sended to Email %2.</source>
        <translation>Contraseña del usuario %1 recuperada; se ha enviado al correo %2.</translation>
    </message>
    <message>
        <source>Change password failed.</source>
        <translation>Error al cambiar la contraseña.</translation>
    </message>
    <message>
        <source>Change password success.</source>
        <translation>Contraseña cambiada.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all the login information?</source>
        <translation>¿Seguro que desea borrar todos los datos de inicio de sesión?</translation>
    </message>
    <message>
        <source>Clear success!</source>
        <translation>¡Borrado correctamente!</translation>
    </message>
    <message>
        <source>The data type &quot;%1&quot; is not supported</source>
        <translation>El tipo de datos «%1» no es compatible</translation>
    </message>
    <message>
        <source>No enough space, Record fail!</source>
        <translation>Espacio insuficiente, ¡error de grabación!</translation>
    </message>
    <message>
        <source>You cannot save the record file without setting a  valid path.</source>
        <translation>No se puede guardar la grabación sin una carpeta válida.</translation>
    </message>
    <message>
        <source>Recording stopped: the file %1 cannot be written.</source>
        <translation>Grabación detenida: no se puede escribir el archivo %1.</translation>
    </message>
    <message>
        <source>Only support a single monitor!</source>
        <translation>¡Audio solo en una cámara a la vez!</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>The requesting camera audio failed!</source>
        <translation>¡Error al solicitar el audio de la cámara!</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>H264/MPEG4 player</source>
        <translation>Reproductor H264/MPEG4</translation>
    </message>
    <message>
        <source>View all the camera in this group</source>
        <translation>Ver todas las cámaras del grupo</translation>
    </message>
    <message>
        <source>Close H264/MPEG4</source>
        <translation>Cerrar H264/MPEG4</translation>
    </message>
    <message>
        <source>Close all the video in this group</source>
        <translation>Cerrar todos los vídeos del grupo</translation>
    </message>
    <message>
        <source>Change the camera alias</source>
        <translation>Cambiar alias de la cámara</translation>
    </message>
    <message>
        <source>SD Card Configuration</source>
        <translation>Configuración de la tarjeta SD</translation>
    </message>
    <message>
        <source>SD Card Download</source>
        <translation>Descarga de la tarjeta SD</translation>
    </message>
    <message>
        <source>Alarm Settings</source>
        <translation>Configuración de alarma</translation>
    </message>
    <message>
        <source>Camera Restart</source>
        <translation>Reiniciar cámara</translation>
    </message>
    <message>
        <source>Restore the default setting</source>
        <translation>Restaurar configuración de fábrica</translation>
    </message>
    <message>
        <source>Change camera password</source>
        <translation>Cambiar contraseña de la cámara</translation>
    </message>
    <message>
        <source>Add camera</source>
        <translation>Añadir cámara</translation>
    </message>
    <message>
        <source>Remove camera</source>
        <translation>Quitar cámara</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Direction left</source>
        <translation>Hacia la izquierda</translation>
    </message>
    <message>
        <source>Direction right</source>
        <translation>Hacia la derecha</translation>
    </message>
    <message>
        <source>Direction top</source>
        <translation>Hacia arriba</translation>
    </message>
    <message>
        <source>Direction bottom</source>
        <translation>Hacia abajo</translation>
    </message>
    <message>
        <source>Begin record</source>
        <translation>Iniciar grabación</translation>
    </message>
    <message>
        <source>Stop record</source>
        <translation>Detener grabación</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Más...</translation>
    </message>
    <message>
        <source>Enter/Exit full screen</source>
        <translation>Pantalla completa (entrar/salir)</translation>
    </message>
    <message>
        <source>%1 parameter configuration and camera password will be reset, Are you sure to restore the factory settings?</source>
        <translation>Se restablecerán la configuración y la contraseña de la cámara %1. ¿Seguro que desea restaurar la configuración de fábrica?</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot the camera %1?</source>
        <translation>¿Seguro que desea reiniciar la cámara %1?</translation>
    </message>
    <message>
        <source>Camera not supported!</source>
        <translation>¡Cámara no compatible!</translation>
    </message>
    <message>
        <source>WiFi configuration success, please unplug the network cable.</source>
        <translation>Wi-Fi configurado, desconecte el cable de red.</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>El archivo %1 no existe.</translation>
    </message>
    <message>
        <source>1 (Start position)</source>
        <translation>1 (posición inicial)</translation>
    </message>
    <message>
        <source>2 (I/O Alarm position)</source>
        <translation>2 (posición de alarma E/S)</translation>
    </message>
    <message>
        <source>Confirm exit?</source>
        <translation>¿Confirma que desea salir?</translation>
    </message>
    <message>
        <source>Sign in first to change the password.</source>
        <translation>Inicie sesión primero para cambiar la contraseña.</translation>
    </message>
    <message>
        <source>Waiting for the alarm settings of camera %1...</source>
        <translation>Esperando los ajustes de alarma de la cámara %1...</translation>
    </message>
    <message>
        <source>Waiting for the SD card settings of camera %1...</source>
        <translation>Esperando los ajustes SD de la cámara %1...</translation>
    </message>
    <message>
        <source>Select a playing video first.</source>
        <translation>Seleccione primero un vídeo en reproducción.</translation>
    </message>
    <message>
        <source>Sign in first to manage your cameras.</source>
        <translation>Inicie sesión primero para gestionar sus cámaras.</translation>
    </message>
    <message>
        <source>%1 videos are playing; this layout shows %2. Close some first.</source>
        <translation>%1 vídeos en reproducción; esta distribución muestra %2. Cierre algunos.</translation>
    </message>
    <message>
        <source>The request to the camera %1 could not be sent.</source>
        <translation>No se pudo enviar la solicitud a la cámara %1.</translation>
    </message>
    <message>
        <source>The camera %1 refused the access code.</source>
        <translation>La cámara %1 rechazó el código de acceso.</translation>
    </message>
    <message>
        <source>The camera %1 refused the video.</source>
        <translation>La cámara %1 rechazó el vídeo.</translation>
    </message>
    <message>
        <source>The camera %1 did not answer.</source>
        <translation>La cámara %1 no respondió.</translation>
    </message>
    <message>
        <source>The user name is too long: at most %1 characters.</source>
        <translation>El nombre de usuario es demasiado largo: como máximo %1 caracteres.</translation>
    </message>
</context>
<context>
    <name>preferences</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Vigilancia</translation>
    </message>
    <message>
        <source>User Interface</source>
        <translation>Interfaz de usuario</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Color de la interfaz:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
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
        <translation>Actualización</translation>
    </message>
    <message>
        <source>Upgrade online</source>
        <translation>Actualizar en línea</translation>
    </message>
    <message>
        <source>Automatic upgrade</source>
        <translation>Actualización automática</translation>
    </message>
    <message>
        <source>When close main window</source>
        <translation>Al cerrar la ventana principal</translation>
    </message>
    <message>
        <source>Need inquiry</source>
        <translation>Preguntar</translation>
    </message>
    <message>
        <source>Software minimized to the status bar</source>
        <translation>Minimizar al área de notificación</translation>
    </message>
    <message>
        <source>Exit software</source>
        <translation>Salir del programa</translation>
    </message>
    <message>
        <source>Automatically play the last broadcast camera</source>
        <translation>Reproducir automáticamente las últimas cámaras vistas</translation>
    </message>
    <message>
        <source>Notify</source>
        <translation>Notificación</translation>
    </message>
    <message>
        <source>Show icon</source>
        <translation>Mostrar icono</translation>
    </message>
    <message>
        <source>Hide icon</source>
        <translation>Ocultar icono</translation>
    </message>
    <message>
        <source>Alarm view setting</source>
        <translation>Visualización de alarmas</translation>
    </message>
    <message>
        <source>Alarm view time:</source>
        <translation>Tiempo de visualización:</translation>
    </message>
    <message>
        <source>(sec)</source>
        <translation>(s)</translation>
    </message>
    <message>
        <source>Recording Folder</source>
        <translation>Carpeta de grabaciones</translation>
    </message>
    <message>
        <source>Partition size:</source>
        <translation>Tamaño de segmento:</translation>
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
        <translation>Grabar audio y vídeo</translation>
    </message>
    <message>
        <source>Record video only</source>
        <translation>Grabar solo vídeo</translation>
    </message>
    <message>
        <source>Record files will be saved in this folder:</source>
        <translation>Las grabaciones se guardarán en esta carpeta:</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Elegir...</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Abrir...</translation>
    </message>
    <message>
        <source>Loop recording</source>
        <translation>Grabación en bucle</translation>
    </message>
    <message>
        <source>Reserve size:</source>
        <translation>Espacio reservado:</translation>
    </message>
    <message>
        <source>(GB)</source>
        <translation>(GB)</translation>
    </message>
    <message>
        <source>(MIN: 10GB)</source>
        <translation>(MÍN.: 10 GB)</translation>
    </message>
    <message>
        <source>Clear Record File</source>
        <translation>Borrar grabaciones</translation>
    </message>
    <message>
        <source>Clear Pictrue File</source>
        <translation>Borrar imágenes</translation>
    </message>
    <message>
        <source>Clear Login Records</source>
        <translation>Borrar inicios de sesión</translation>
    </message>
    <message>
        <source>Snapshot Folder</source>
        <translation>Carpeta de instantáneas</translation>
    </message>
    <message>
        <source>Captured files will be saved in this folder:</source>
        <translation>Las instantáneas se guardarán en esta carpeta:</translation>
    </message>
    <message>
        <source>Local Alarm Plan</source>
        <translation>Alarma local</translation>
    </message>
    <message>
        <source>Local alarm record</source>
        <translation>Grabación por alarma local</translation>
    </message>
    <message>
        <source>Sec  (Alarm record time)</source>
        <translation>s  (duración de la grabación)</translation>
    </message>
    <message>
        <source>Local alarm capture</source>
        <translation>Captura por alarma local</translation>
    </message>
    <message>
        <source>Sec  (Alarm capture time)</source>
        <translation>s  (duración de la captura)</translation>
    </message>
    <message>
        <source>Local alarm music</source>
        <translation>Sonido de alarma local</translation>
    </message>
    <message>
        <source>Alarm music file</source>
        <translation>Archivo de sonido de alarma</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarma</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Cámara:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>MM-dd-yyyy</source>
        <translation>MM-dd-yyyy</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>Observaciones</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Directory %1 does not exist!</source>
        <translation>¡La carpeta %1 no existe!</translation>
    </message>
    <message>
        <source>Clear success!</source>
        <translation>¡Borrado correctamente!</translation>
    </message>
    <message>
        <source>Capture File Folder</source>
        <translation>Carpeta de instantáneas</translation>
    </message>
    <message>
        <source>Confirm to delete these avi files?</source>
        <translation>¿Confirma que desea eliminar estos archivos AVI?</translation>
    </message>
    <message>
        <source>Confirm to delete these capture files?</source>
        <translation>¿Confirma que desea eliminar estas instantáneas?</translation>
    </message>
    <message>
        <source>Alarm Music File</source>
        <translation>Archivo de sonido de alarma</translation>
    </message>
    <message>
        <source>File %1 does not exist!</source>
        <translation>¡El archivo %1 no existe!</translation>
    </message>
</context>
</TS>
