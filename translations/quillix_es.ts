<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutDialog</name>
    <message>
        <source>The GNU General Public License, version 3, is at https://www.gnu.org/licenses/gpl-3.0.html</source>
        <translation>La GNU General Public License, versión 3, está en https://www.gnu.org/licenses/gpl-3.0.html</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>T9 user dictionary editor</source>
        <translation>Editor del diccionario T9</translation>
    </message>
    <message>
        <source>Made by the Quillix team</source>
        <translation>Hecho por el equipo de Quillix</translation>
    </message>
    <message>
        <source>License...</source>
        <translation>Licencia...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Quillix developers</source>
        <translation>Copyright © 2026 Los desarrolladores de Quillix</translation>
    </message>
    <message>
        <source>This program comes with ABSOLUTELY NO WARRANTY. It is free software under the GNU General Public License, version 3 or later.</source>
        <translation>Este programa se ofrece SIN NINGUNA GARANTÍA. Es software libre bajo la GNU General Public License, versión 3 o posterior.</translation>
    </message>
    <message>
        <source>The user guide (F1) is in English.</source>
        <translation>La ayuda (F1) está en inglés.</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licencia</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Displays this help and exits.</source>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <source>Editor for the T9 user dictionary (mst9.udb) of Windows CE smartphones.</source>
        <translation>Editor del diccionario de usuario T9 (mst9.udb) de los smartphones con Windows CE.</translation>
    </message>
    <message>
        <source>The dictionary to open, whatever its name.</source>
        <translation>El diccionario que se va a abrir, tenga el nombre que tenga.</translation>
    </message>
    <message>
        <source>Try &apos;quillix --help&apos; for more information.</source>
        <translation>Pruebe &apos;quillix --help&apos; para más información.</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>No se ha escrito nada.</translation>
    </message>
    <message>
        <source>%1: word %2 cannot be a line of text (it holds a line break, a zero or half of a surrogate pair) and is left out.</source>
        <translation>%1: la palabra %2 no puede ser una línea de texto (contiene un salto de línea, un cero o la mitad de un par suplente) y se omite.</translation>
    </message>
    <message>
        <source>Cannot write the list to standard output. %1</source>
        <translation>No se puede escribir la lista en la salida estándar. %1</translation>
    </message>
    <message>
        <source>Nothing is left of the word once spaces and { } ¬ | ~ are taken out.</source>
        <translation>No queda nada de la palabra al quitar los espacios y { } ¬ | ~.</translation>
    </message>
    <message>
        <source>The priority after the tab must be a whole number from 1 to 29.</source>
        <translation>La prioridad tras el tabulador debe ser un número entero del 1 al 29.</translation>
    </message>
    <message>
        <source>The line is too long to be a word.</source>
        <translation>La línea es demasiado larga para ser una palabra.</translation>
    </message>
    <message>
        <source>%1, word %2</source>
        <translation>%1, palabra %2</translation>
    </message>
    <message>
        <source>%1: The dictionary is full: the words after this one that it does not hold already are refused without a message.</source>
        <translation>%1: El diccionario está lleno: las palabras siguientes que aún no contiene se rechazan sin aviso.</translation>
    </message>
    <message>
        <source>%1:%2: The line holds a zero byte: this is neither a list of words nor a dictionary.</source>
        <translation>%1:%2: La línea contiene un byte cero: no es ni una lista de palabras ni un diccionario.</translation>
    </message>
    <message>
        <source>%1:%2: The line is not UTF-8 text.</source>
        <translation>%1:%2: La línea no es texto UTF-8.</translation>
    </message>
    <message>
        <source>%1 added, %2 already there (%3 given the new priority), %4 refused</source>
        <translation>Añadidas: %1, ya presentes: %2 (%3 con la nueva prioridad), rechazadas: %4</translation>
    </message>
    <message>
        <source>%1 added, %2 already there, %3 refused</source>
        <translation>Añadidas: %1, ya presentes: %2, rechazadas: %3</translation>
    </message>
    <message>
        <source>Dry run, nothing written: %1</source>
        <translation>Simulación, no se ha escrito nada: %1</translation>
    </message>
    <message>
        <source>Writes the words of the dictionary FILE as a list: one word per line, a tab and its priority, in UTF-8.</source>
        <translation>Escribe las palabras del diccionario FILE como una lista: una palabra por línea, un tabulador y su prioridad, en UTF-8.</translation>
    </message>
    <message>
        <source>Writes the list to LIST instead of standard output.</source>
        <translation>Escribe la lista en LIST en lugar de en la salida estándar.</translation>
    </message>
    <message>
        <source>Adds the words of LIST (a list of words, or another dictionary; - for standard input) to the dictionary that --into names, as Add does.</source>
        <translation>Añade las palabras de LIST (una lista de palabras u otro diccionario; - para la entrada estándar) al diccionario que indica --into, como hace «Añadir».</translation>
    </message>
    <message>
        <source>The dictionary FILE that --import adds to; made when it does not exist.</source>
        <translation>El diccionario FILE al que --import añade las palabras; se crea si no existe.</translation>
    </message>
    <message>
        <source>Words already in the dictionary take the priority that the input gives them.</source>
        <translation>Las palabras que ya están en el diccionario toman la prioridad que les da la entrada.</translation>
    </message>
    <message>
        <source>Says what --import would do, and writes nothing.</source>
        <translation>Indica lo que haría --import, sin escribir nada.</translation>
    </message>
    <message>
        <source>--export and --import cannot be given together.</source>
        <translation>--export y --import no pueden indicarse a la vez.</translation>
    </message>
    <message>
        <source>--into, --update and --dry-run go with --import.</source>
        <translation>--into, --update y --dry-run se usan con --import.</translation>
    </message>
    <message>
        <source>--output goes with --export.</source>
        <translation>--output se usa con --export.</translation>
    </message>
    <message>
        <source>No file to open can be named with --export or --import.</source>
        <translation>Con --export o --import no se puede indicar ningún archivo para abrir.</translation>
    </message>
    <message>
        <source>--import needs --into FILE.</source>
        <translation>--import necesita --into FILE.</translation>
    </message>
    <message>
        <source>The list and the dictionary are the same file.</source>
        <translation>La lista y el diccionario son el mismo archivo.</translation>
    </message>
    <message>
        <source>The list would replace the dictionary it is made from.</source>
        <translation>La lista sustituiría al diccionario del que se obtiene.</translation>
    </message>
</context>
<context>
    <name>EditWordDialog</name>
    <message>
        <source> Edit word</source>
        <translation> Editar palabra</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prior.</translation>
    </message>
    <message>
        <source>WARNING!</source>
        <translation>¡AVISO!</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>It is not a regular file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <source>There is not enough memory to hold its words.</source>
        <translation>No hay memoria suficiente para guardar sus palabras.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>No se puede abrir el archivo «%1». %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>No se puede leer el archivo «%1». %2</translation>
    </message>
    <message>
        <source>Cannot load file &quot;%1&quot;. %2</source>
        <translation>No se puede cargar el archivo «%1». %2</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;. %2</source>
        <translation>No se puede guardar el archivo «%1». %2</translation>
    </message>
    <message>
        <source>Only %1 of %2 bytes could be written; the disk may be full.</source>
        <translation>Solo se pudieron escribir %1 de %2 bytes; puede que el disco esté lleno.</translation>
    </message>
    <message>
        <source>It does not hold %1 bytes.</source>
        <translation>No contiene %1 bytes.</translation>
    </message>
    <message>
        <source>There is not enough memory to keep a copy of the version on disk.</source>
        <translation>No hay memoria suficiente para guardar una copia de la versión del disco.</translation>
    </message>
    <message>
        <source>Another program has changed it, and a copy of its version could not be kept.</source>
        <translation>Otro programa lo ha cambiado y no se pudo guardar una copia de su versión.</translation>
    </message>
    <message>
        <source>%1 The new content is kept in %2.</source>
        <translation>%1 El contenido nuevo se guarda en %2.</translation>
    </message>
    <message>
        <source>It is not a T9 dictionary.</source>
        <translation>No es un diccionario T9.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Quillix Help</source>
        <translation>Ayuda de Quillix</translation>
    </message>
    <message>
        <source>User Dictionary</source>
        <translation>Diccionario de usuario</translation>
    </message>
    <message>
        <source>New Word Entry</source>
        <translation>Nueva palabra</translation>
    </message>
    <message>
        <source>Add word</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Delete words</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>New Dictionary</source>
        <translation>Nuevo diccionario</translation>
    </message>
    <message>
        <source>Open Dictionary</source>
        <translation>Abrir diccionario</translation>
    </message>
    <message>
        <source>Open From Phone</source>
        <translation>Abrir desde el teléfono</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Save to Phone</source>
        <translation>Guardar en el teléfono</translation>
    </message>
    <message>
        <source>Reset Priority (All)</source>
        <translation>Restablecer prioridad (todas)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Abrir...</translation>
    </message>
    <message>
        <source>Open from Phone...</source>
        <translation>Abrir desde el teléfono...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>Save to Phone...</source>
        <translation>Guardar en el teléfono...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About..</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar palabra</translation>
    </message>
    <message>
        <source>(De)Select All</source>
        <translation>(Des)seleccionar todo</translation>
    </message>
    <message>
        <source>MS T9 Dictionary (*.udb)</source>
        <translation>Diccionario MS T9 (*.udb)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Save T9 Dictionary....</source>
        <translation>Guardar diccionario T9...</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Deseleccionar todo</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioridad</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Word already exists!</source>
        <translation>¡La palabra ya existe!</translation>
    </message>
    <message>
        <source>Not enough space in Dictionary to add a word of that length!<byte value="xd"/>
Please delete one or more words and try again</source>
        <translation>¡No hay espacio suficiente en el diccionario para una palabra de esa longitud!<byte value="xd"/>
Elimine una o más palabras e inténtelo de nuevo</translation>
    </message>
    <message>
        <source>This dictionary needs %1 bytes, more than the %2 the Smartphone holds.<byte value="xd"/>
Please delete one or more words and try again</source>
        <translation>Este diccionario necesita %1 bytes, más de los %2 que admite el smartphone.<byte value="xd"/>
Elimine una o más palabras e inténtelo de nuevo</translation>
    </message>
    <message>
        <source>Not enough space in Dictionary to add word!<byte value="xd"/>
Please delete one or more words and try again</source>
        <translation>¡No hay espacio suficiente en el diccionario para añadir la palabra!<byte value="xd"/>
Elimine una o más palabras e inténtelo de nuevo</translation>
    </message>
    <message>
        <source>Unable to calculate Priority Checksum<byte value="xd"/>
Please try deleting one or more words from the dictionary, if this fails please send a copy of the dictionary and details of this error to the contact address in the help file</source>
        <translation>No se puede calcular la suma de comprobación de prioridades<byte value="xd"/>
Pruebe a eliminar una o más palabras del diccionario; si no funciona, envíe una copia del diccionario y los detalles de este error a la dirección de contacto de la ayuda</translation>
    </message>
    <message>
        <source>Error #%1</source>
        <translation>Error n.º %1</translation>
    </message>
    <message>
        <source>Failed to connect to Smartphone<byte value="xd"/>
Please check your connection or attach your Smartphone if you have not done so already</source>
        <translation>No se pudo conectar con el smartphone<byte value="xd"/>
Compruebe la conexión o conecte su smartphone si aún no lo ha hecho</translation>
    </message>
    <message>
        <source>Error: Could not look for an interrupted transfer on the Smartphone.<byte value="xd"/>
Nothing was changed; please try again.</source>
        <translation>Error: no se pudo buscar una transferencia interrumpida en el smartphone.<byte value="xd"/>
No se ha cambiado nada; inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Error: The Smartphone Dictionary was left as %1 by an interrupted transfer and could not be put back.<byte value="xd"/>
Nothing was changed; please try again.</source>
        <translation>Error: una transferencia interrumpida dejó el diccionario del smartphone como %1 y no se pudo restaurar.<byte value="xd"/>
No se ha cambiado nada; inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Error: Could not open remote file.</source>
        <translation>Error: no se pudo abrir el archivo remoto.</translation>
    </message>
    <message>
        <source>%1: Could not allocate file buffer.</source>
        <translation>%1: no se pudo reservar el búfer del archivo.</translation>
    </message>
    <message>
        <source>%1: Could not open Dictionary<byte value="xd"/>
This may be caused by not having a dictionary file on your phone,<byte value="xd"/>
try creating a new one and save it to your phone</source>
        <translation>%1: no se pudo abrir el diccionario<byte value="xd"/>
Puede que su teléfono no tenga un archivo de diccionario,<byte value="xd"/>
cree uno nuevo y guárdelo en su teléfono</translation>
    </message>
    <message>
        <source>Error: Only %1 of the %2 bytes of the Smartphone Dictionary arrived.<byte value="xd"/>
Nothing was loaded.</source>
        <translation>Error: solo llegaron %1 de los %2 bytes del diccionario del smartphone.<byte value="xd"/>
No se ha cargado nada.</translation>
    </message>
    <message>
        <source>Error: Could not back up the dictionary on the Smartphone.<byte value="xd"/>
Nothing was sent; the phone keeps its dictionary.</source>
        <translation>Error: no se pudo hacer una copia de seguridad del diccionario del smartphone.<byte value="xd"/>
No se ha enviado nada; el teléfono conserva su diccionario.</translation>
    </message>
    <message>
        <source>unable to create dictionary on Device</source>
        <translation>no se puede crear el diccionario en el dispositivo</translation>
    </message>
    <message>
        <source>Failed to Write Dictionary to Phone</source>
        <translation>No se pudo escribir el diccionario en el teléfono</translation>
    </message>
    <message>
        <source>Failed to Write Dictionary to Phone<byte value="xd"/>
The dictionary on the Smartphone may be incomplete.</source>
        <translation>No se pudo escribir el diccionario en el teléfono<byte value="xd"/>
Puede que el diccionario del smartphone esté incompleto.</translation>
    </message>
    <message>
        <source>Failed to Write Dictionary to Phone<byte value="xd"/>
The dictionary on the Smartphone may be incomplete; what it held before is in &quot;%1&quot;.</source>
        <translation>No se pudo escribir el diccionario en el teléfono<byte value="xd"/>
Puede que el diccionario del smartphone esté incompleto; lo que contenía antes está en «%1».</translation>
    </message>
    <message>
        <source>Transfer complete!</source>
        <translation>¡Transferencia completada!</translation>
    </message>
    <message>
        <source>There is not enough memory to finish this command.</source>
        <translation>No hay memoria suficiente para terminar esta orden.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
The next Open from Phone or Save to Phone puts back what was interrupted.</source>
        <translation><byte value="xd"/>
El próximo «Abrir desde el teléfono» o «Guardar en el teléfono» restaurará lo que se interrumpió.</translation>
    </message>
    <message>
        <source>The Smartphone library RAPI.DLL was not found<byte value="xd"/>
Please install your Smartphone&apos;s desktop sync software (ActiveSync, or Windows Mobile Device Center)</source>
        <translation>No se encontró la biblioteca del smartphone RAPI.DLL<byte value="xd"/>
Instale el software de sincronización de su smartphone (ActiveSync, o Windows Mobile Device Center)</translation>
    </message>
    <message>
        <source>The Smartphone library was not found<byte value="xd"/>
Please install SynCE, which provides libsynce.so.0; Quillix Help, &quot;Working with the phone&quot;, tells how</source>
        <translation>No se encontró la biblioteca del smartphone<byte value="xd"/>
Instale SynCE, que proporciona libsynce.so.0; la Ayuda de Quillix, «Working with the phone», explica cómo</translation>
    </message>
    <message>
        <source>The Smartphone is locked<byte value="xd"/>
Please unlock it on the phone, or give its password when the sync software asks, and try again</source>
        <translation>El smartphone está bloqueado<byte value="xd"/>
Desbloquéelo en el teléfono, o indique su contraseña cuando el software de sincronización la pida, e inténtelo de nuevo</translation>
    </message>
    <message>
        <source>The Smartphone is locked<byte value="xd"/>
Please unlock it with synce-unlock and try again</source>
        <translation>El smartphone está bloqueado<byte value="xd"/>
Desbloquéelo con synce-unlock e inténtelo de nuevo</translation>
    </message>
    <message>
        <source>Error: The Smartphone Dictionary holds more than the %1 bytes the Smartphone reported.<byte value="xd"/>
Nothing was loaded.</source>
        <translation>Error: el diccionario del smartphone contiene más de los %1 bytes que indicó el smartphone.<byte value="xd"/>
No se ha cargado nada.</translation>
    </message>
    <message>
        <source>Error: The connection to the Smartphone was lost while its dictionary was being replaced.</source>
        <translation>Error: se perdió la conexión con el smartphone mientras se reemplazaba su diccionario.</translation>
    </message>
    <message>
        <source>Error: Another program changed the Smartphone&apos;s files while its dictionary was being replaced.</source>
        <translation>Error: otro programa cambió los archivos del smartphone mientras se reemplazaba su diccionario.</translation>
    </message>
    <message>
        <source>Error: The connection to the Smartphone was lost while its dictionary was being read.<byte value="xd"/>
Nothing was loaded; the Smartphone keeps its dictionary.</source>
        <translation>Error: se perdió la conexión con el smartphone mientras se leía su diccionario.<byte value="xd"/>
No se cargó nada; el smartphone conserva su diccionario.</translation>
    </message>
    <message>
        <source>Error: The connection to the Smartphone was lost while the new dictionary was being put in place; the Smartphone may hold either the old or the new dictionary.</source>
        <translation>Error: se perdió la conexión con el smartphone mientras se colocaba el diccionario nuevo; el smartphone puede tener el diccionario antiguo o el nuevo.</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message numerus="yes">
        <source>New Dictionary %n words</source>
        <translation>
            <numerusform>Nuevo diccionario, %n palabra</numerusform>
            <numerusform>Nuevo diccionario, %n palabras</numerusform>
        </translation>
    </message>
    <message>
        <source>Saving cancelled, checksum error</source>
        <translation>Cancelado: error de suma de comprobación</translation>
    </message>
    <message numerus="yes">
        <source>Loaded %n words</source>
        <translation>
            <numerusform>%n palabra cargada</numerusform>
            <numerusform>%n palabras cargadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Unsaved Changes... %n words</source>
        <translation>
            <numerusform>Cambios sin guardar... %n palabra</numerusform>
            <numerusform>Cambios sin guardar... %n palabras</numerusform>
        </translation>
    </message>
    <message>
        <source>Connecting to Smartphone...</source>
        <translation>Conectando con el smartphone...</translation>
    </message>
    <message>
        <source>Saving cancelled, dictionary too large</source>
        <translation>Cancelado: diccionario demasiado grande</translation>
    </message>
    <message numerus="yes">
        <source>File Saved, %n words</source>
        <translation>
            <numerusform>Archivo guardado, %n palabra</numerusform>
            <numerusform>Archivo guardado, %n palabras</numerusform>
        </translation>
    </message>
    <message>
        <source>Sending Smartphone Dictionary...</source>
        <translation>Enviando el diccionario del smartphone...</translation>
    </message>
    <message>
        <source>Receiving Smartphone Dictionary...</source>
        <translation>Recibiendo el diccionario del smartphone...</translation>
    </message>
    <message>
        <source>Connection to Smartphone Failed</source>
        <translation>Falló la conexión con el smartphone</translation>
    </message>
    <message>
        <source>Smartphone not checked, nothing transferred</source>
        <translation>Smartphone sin comprobar, nada transferido</translation>
    </message>
    <message>
        <source>Buffer allocation error :(</source>
        <translation>Error al reservar el búfer :(</translation>
    </message>
    <message>
        <source>Failed to load Smartphone Dictionary</source>
        <translation>No se pudo cargar el diccionario</translation>
    </message>
    <message>
        <source>Previous Smartphone Dictionary written back</source>
        <translation>Diccionario anterior restaurado</translation>
    </message>
    <message>
        <source>Smartphone Dictionary may be incomplete</source>
        <translation>El diccionario puede estar incompleto</translation>
    </message>
    <message>
        <source>Dictionary updated on Smartphone</source>
        <translation>Diccionario actualizado en el smartphone</translation>
    </message>
    <message>
        <source>Waiting for another transfer...</source>
        <translation>Esperando otra transferencia...</translation>
    </message>
    <message>
        <source>Smartphone library missing</source>
        <translation>Falta la biblioteca del smartphone</translation>
    </message>
    <message>
        <source>Smartphone locked</source>
        <translation>Smartphone bloqueado</translation>
    </message>
    <message>
        <source>Please wait, a transfer is in progress</source>
        <translation>Espere, hay una transferencia en curso</translation>
    </message>
    <message>
        <source>Dictionary put back from %1</source>
        <translation>Diccionario restaurado de %1</translation>
    </message>
    <message numerus="yes">
        <source>%n leftover file(s) backed up and removed</source>
        <translation>
            <numerusform>%n archivo sobrante copiado y borrado</numerusform>
            <numerusform>%n archivos sobrantes copiados y borrados</numerusform>
        </translation>
    </message>
    <message>
        <source>Transfer interrupted, dictionary not updated</source>
        <translation>Transferencia interrumpida, sin actualizar</translation>
    </message>
    <message>
        <source>Dictionary not put back, nothing transferred</source>
        <translation>Diccionario no restaurado, nada transferido</translation>
    </message>
    <message>
        <source>Backup failed, nothing sent</source>
        <translation>Copia de seguridad fallida, nada enviado</translation>
    </message>
    <message numerus="yes">
        <source>%n leftover file(s) not removed</source>
        <translation>
            <numerusform>%n archivo sobrante sin borrar</numerusform>
            <numerusform>%n archivos sobrantes sin borrar</numerusform>
        </translation>
    </message>
    <message>
        <source>Unsaved changes discarded, no copy kept</source>
        <translation>Cambios descartados, sin copia</translation>
    </message>
    <message numerus="yes">
        <source>%n empty leftover file(s) removed</source>
        <translation>
            <numerusform>%n archivo sobrante vacío borrado</numerusform>
            <numerusform>%n archivos sobrantes vacíos borrados</numerusform>
        </translation>
    </message>
    <message>
        <source>Interrupted, phone may hold either dictionary</source>
        <translation>Transferencia interrumpida, estado incierto</translation>
    </message>
</context>
<context>
    <name>WordListModel</name>
    <message>
        <source>checked</source>
        <translation>marcado</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>sin marcar</translation>
    </message>
</context>
</TS>
