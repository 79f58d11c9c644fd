<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AboutDialog</name>
    <message>
        <source>The GNU General Public License, version 3, is at https://www.gnu.org/licenses/gpl-3.0.html</source>
        <translation>La GNU General Public License, versione 3, si trova su https://www.gnu.org/licenses/gpl-3.0.html</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>T9 user dictionary editor</source>
        <translation>Editor del dizionario T9</translation>
    </message>
    <message>
        <source>Made by the Quillix team</source>
        <translation>Realizzato dal team di Quillix</translation>
    </message>
    <message>
        <source>License...</source>
        <translation>Licenza...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Quillix developers</source>
        <translation>Copyright © 2026 Gli sviluppatori di Quillix</translation>
    </message>
    <message>
        <source>This program comes with ABSOLUTELY NO WARRANTY. It is free software under the GNU General Public License, version 3 or later.</source>
        <translation>Questo programma è fornito SENZA ALCUNA GARANZIA. È software libero secondo la GNU General Public License, versione 3 o successiva.</translation>
    </message>
    <message>
        <source>The user guide (F1) is in English.</source>
        <translation>La guida (F1) è in inglese.</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licenza</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Displays this help and exits.</source>
        <translation>Mostra questa guida ed esce.</translation>
    </message>
    <message>
        <source>Editor for the T9 user dictionary (mst9.udb) of Windows CE smartphones.</source>
        <translation>Editor del dizionario utente T9 (mst9.udb) degli smartphone Windows CE.</translation>
    </message>
    <message>
        <source>The dictionary to open, whatever its name.</source>
        <translation>Il dizionario da aprire, qualunque sia il suo nome.</translation>
    </message>
    <message>
        <source>Try &apos;quillix --help&apos; for more information.</source>
        <translation>Provare &apos;quillix --help&apos; per ulteriori informazioni.</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>Non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>%1: word %2 cannot be a line of text (it holds a line break, a zero or half of a surrogate pair) and is left out.</source>
        <translation>%1: la parola %2 non può essere una riga di testo (contiene un a capo, uno zero o metà di una coppia surrogata) e viene omessa.</translation>
    </message>
    <message>
        <source>Cannot write the list to standard output. %1</source>
        <translation>Impossibile scrivere l’elenco sullo standard output. %1</translation>
    </message>
    <message>
        <source>Nothing is left of the word once spaces and { } ¬ | ~ are taken out.</source>
        <translation>Della parola non resta nulla una volta tolti gli spazi e { } ¬ | ~.</translation>
    </message>
    <message>
        <source>The priority after the tab must be a whole number from 1 to 29.</source>
        <translation>La priorità dopo la tabulazione deve essere un numero intero da 1 a 29.</translation>
    </message>
    <message>
        <source>The line is too long to be a word.</source>
        <translation>La riga è troppo lunga per essere una parola.</translation>
    </message>
    <message>
        <source>%1, word %2</source>
        <translation>%1, parola %2</translation>
    </message>
    <message>
        <source>%1: The dictionary is full: the words after this one that it does not hold already are refused without a message.</source>
        <translation>%1: Il dizionario è pieno: le parole successive che non contiene già vengono rifiutate senza messaggio.</translation>
    </message>
    <message>
        <source>%1:%2: The line holds a zero byte: this is neither a list of words nor a dictionary.</source>
        <translation>%1:%2: La riga contiene un byte zero: non è né un elenco di parole né un dizionario.</translation>
    </message>
    <message>
        <source>%1:%2: The line is not UTF-8 text.</source>
        <translation>%1:%2: La riga non è testo UTF-8.</translation>
    </message>
    <message>
        <source>%1 added, %2 already there (%3 given the new priority), %4 refused</source>
        <translation>Aggiunte: %1, già presenti: %2 (%3 con la nuova priorità), rifiutate: %4</translation>
    </message>
    <message>
        <source>%1 added, %2 already there, %3 refused</source>
        <translation>Aggiunte: %1, già presenti: %2, rifiutate: %3</translation>
    </message>
    <message>
        <source>Dry run, nothing written: %1</source>
        <translation>Simulazione, non è stato scritto nulla: %1</translation>
    </message>
    <message>
        <source>Writes the words of the dictionary FILE as a list: one word per line, a tab and its priority, in UTF-8.</source>
        <translation>Scrive le parole del dizionario FILE come elenco: una parola per riga, seguita da una tabulazione e dalla sua priorità, in UTF-8.</translation>
    </message>
    <message>
        <source>Writes the list to LIST instead of standard output.</source>
        <translation>Scrive l’elenco in LIST invece che sullo standard output.</translation>
    </message>
    <message>
        <source>Adds the words of LIST (a list of words, or another dictionary; - for standard input) to the dictionary that --into names, as Add does.</source>
        <translation>Aggiunge le parole di LIST (un elenco di parole o un altro dizionario; - per lo standard input) al dizionario indicato da --into, come fa &quot;Aggiungi&quot;.</translation>
    </message>
    <message>
        <source>The dictionary FILE that --import adds to; made when it does not exist.</source>
        <translation>Il dizionario FILE a cui --import aggiunge le parole; viene creato se non esiste.</translation>
    </message>
    <message>
        <source>Words already in the dictionary take the priority that the input gives them.</source>
        <translation>Le parole già presenti nel dizionario prendono la priorità indicata nell’input.</translation>
    </message>
    <message>
        <source>Says what --import would do, and writes nothing.</source>
        <translation>Indica cosa farebbe --import, senza scrivere nulla.</translation>
    </message>
    <message>
        <source>--export and --import cannot be given together.</source>
        <translation>--export e --import non possono essere indicati insieme.</translation>
    </message>
    <message>
        <source>--into, --update and --dry-run go with --import.</source>
        <translation>--into, --update e --dry-run si usano con --import.</translation>
    </message>
    <message>
        <source>--output goes with --export.</source>
        <translation>--output si usa con --export.</translation>
    </message>
    <message>
        <source>No file to open can be named with --export or --import.</source>
        <translation>Con --export o --import non si può indicare un file da aprire.</translation>
    </message>
    <message>
        <source>--import needs --into FILE.</source>
        <translation>--import richiede --into FILE.</translation>
    </message>
    <message>
        <source>The list and the dictionary are the same file.</source>
        <translation>L’elenco e il dizionario sono lo stesso file.</translation>
    </message>
    <message>
        <source>The list would replace the dictionary it is made from.</source>
        <translation>L’elenco sostituirebbe il dizionario da cui è ricavato.</translation>
    </message>
</context>
<context>
    <name>EditWordDialog</name>
    <message>
        <source> Edit word</source>
        <translation> Modifica parola</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorità</translation>
    </message>
    <message>
        <source>WARNING!</source>
        <translation>AVVISO!</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bassa</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>It is not a regular file.</source>
        <translation>Non è un file regolare.</translation>
    </message>
    <message>
        <source>There is not enough memory to hold its words.</source>
        <translation>Non c’è memoria sufficiente per contenere le sue parole.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossibile aprire il file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Impossibile leggere il file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot load file &quot;%1&quot;. %2</source>
        <translation>Impossibile caricare il file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;. %2</source>
        <translation>Impossibile salvare il file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Only %1 of %2 bytes could be written; the disk may be full.</source>
        <translation>Sono stati scritti solo %1 byte su %2; il disco potrebbe essere pieno.</translation>
    </message>
    <message>
        <source>It does not hold %1 bytes.</source>
        <translation>Non contiene %1 byte.</translation>
    </message>
    <message>
        <source>There is not enough memory to keep a copy of the version on disk.</source>
        <translation>Non c’è memoria sufficiente per conservare una copia della versione su disco.</translation>
    </message>
    <message>
        <source>Another program has changed it, and a copy of its version could not be kept.</source>
        <translation>Un altro programma l’ha modificato e non è stato possibile conservare una copia della sua versione.</translation>
    </message>
    <message>
        <source>%1 The new content is kept in %2.</source>
        <translation>%1 Il nuovo contenuto è conservato in %2.</translation>
    </message>
    <message>
        <source>It is not a T9 dictionary.</source>
        <translation>Non è un dizionario T9.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Quillix Help</source>
        <translation>Guida di Quillix</translation>
    </message>
    <message>
        <source>User Dictionary</source>
        <translation>Dizionario utente</translation>
    </message>
    <message>
        <source>New Word Entry</source>
        <translation>Nuova parola</translation>
    </message>
    <message>
        <source>Add word</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Delete words</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>New Dictionary</source>
        <translation>Nuovo dizionario</translation>
    </message>
    <message>
        <source>Open Dictionary</source>
        <translation>Apri dizionario</translation>
    </message>
    <message>
        <source>Open From Phone</source>
        <translation>Apri dal telefono</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Save to Phone</source>
        <translation>Salva sul telefono</translation>
    </message>
    <message>
        <source>Reset Priority (All)</source>
        <translation>Reimposta priorità (tutte)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Apri...</translation>
    </message>
    <message>
        <source>Open from Phone...</source>
        <translation>Apri dal telefono...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Salva con nome...</translation>
    </message>
    <message>
        <source>Save to Phone...</source>
        <translation>Salva sul telefono...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>About..</source>
        <translation>Informazioni...</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina parola</translation>
    </message>
    <message>
        <source>(De)Select All</source>
        <translation>(De)seleziona tutto</translation>
    </message>
    <message>
        <source>MS T9 Dictionary (*.udb)</source>
        <translation>Dizionario MS T9 (*.udb)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tutti i file (*.*)</translation>
    </message>
    <message>
        <source>Save T9 Dictionary....</source>
        <translation>Salva dizionario T9...</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorità</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Word already exists!</source>
        <translation>La parola esiste già!</translation>
    </message>
    <message>
        <source>Not enough space in Dictionary to add a word of that length!<byte value="xd"/>
Please delete one or more words and try again</source>
        <translation>Spazio insufficiente nel dizionario per una parola di questa lunghezza!<byte value="xd"/>
Eliminare una o più parole e riprovare</translation>
    </message>
    <message>
        <source>This dictionary needs %1 bytes, more than the %2 the Smartphone holds.<byte value="xd"/>
Please delete one or more words and try again</source>
        <translation>Questo dizionario richiede %1 byte, più dei %2 che lo smartphone può contenere.<byte value="xd"/>
Eliminare una o più parole e riprovare</translation>
    </message>
    <message>
        <source>Not enough space in Dictionary to add word!<byte value="xd"/>
Please delete one or more words and try again</source>
        <translation>Spazio insufficiente nel dizionario per aggiungere la parola!<byte value="xd"/>
Eliminare una o più parole e riprovare</translation>
    </message>
    <message>
        <source>Unable to calculate Priority Checksum<byte value="xd"/>
Please try deleting one or more words from the dictionary, if this fails please send a copy of the dictionary and details of this error to the contact address in the help file</source>
        <translation>Impossibile calcolare il checksum delle priorità<byte value="xd"/>
Provare a eliminare una o più parole dal dizionario; se non basta, inviare una copia del dizionario e i dettagli di questo errore all’indirizzo di contatto indicato nella guida</translation>
    </message>
    <message>
        <source>Error #%1</source>
        <translation>Errore n. %1</translation>
    </message>
    <message>
        <source>Failed to connect to Smartphone<byte value="xd"/>
Please check your connection or attach your Smartphone if you have not done so already</source>
        <translation>Connessione allo smartphone non riuscita<byte value="xd"/>
Controllare la connessione o collegare lo smartphone, se non è già stato fatto</translation>
    </message>
    <message>
        <source>Error: Could not look for an interrupted transfer on the Smartphone.<byte value="xd"/>
Nothing was changed; please try again.</source>
        <translation>Errore: impossibile cercare un trasferimento interrotto sullo smartphone.<byte value="xd"/>
Non è stato modificato nulla; riprovare.</translation>
    </message>
    <message>
        <source>Error: The Smartphone Dictionary was left as %1 by an interrupted transfer and could not be put back.<byte value="xd"/>
Nothing was changed; please try again.</source>
        <translation>Errore: un trasferimento interrotto ha lasciato il dizionario dello smartphone come %1 e non è stato possibile ripristinarlo.<byte value="xd"/>
Non è stato modificato nulla; riprovare.</translation>
    </message>
    <message>
        <source>Error: Could not open remote file.</source>
        <translation>Errore: impossibile aprire il file remoto.</translation>
    </message>
    <message>
        <source>%1: Could not allocate file buffer.</source>
        <translation>%1: impossibile allocare il buffer del file.</translation>
    </message>
    <message>
        <source>%1: Could not open Dictionary<byte value="xd"/>
This may be caused by not having a dictionary file on your phone,<byte value="xd"/>
try creating a new one and save it to your phone</source>
        <translation>%1: impossibile aprire il dizionario<byte value="xd"/>
Forse sul telefono non c’è un file di dizionario,<byte value="xd"/>
crearne uno nuovo e salvarlo sul telefono</translation>
    </message>
    <message>
        <source>Error: Only %1 of the %2 bytes of the Smartphone Dictionary arrived.<byte value="xd"/>
Nothing was loaded.</source>
        <translation>Errore: sono arrivati solo %1 dei %2 byte del dizionario dello smartphone.<byte value="xd"/>
Non è stato caricato nulla.</translation>
    </message>
    <message>
        <source>Error: Could not back up the dictionary on the Smartphone.<byte value="xd"/>
Nothing was sent; the phone keeps its dictionary.</source>
        <translation>Errore: impossibile fare il backup del dizionario dello smartphone.<byte value="xd"/>
Non è stato inviato nulla; il telefono conserva il suo dizionario.</translation>
    </message>
    <message>
        <source>unable to create dictionary on Device</source>
        <translation>impossibile creare il dizionario sul dispositivo</translation>
    </message>
    <message>
        <source>Failed to Write Dictionary to Phone</source>
        <translation>Scrittura del dizionario sul telefono non riuscita</translation>
    </message>
    <message>
        <source>Failed to Write Dictionary to Phone<byte value="xd"/>
The dictionary on the Smartphone may be incomplete.</source>
        <translation>Scrittura del dizionario sul telefono non riuscita<byte value="xd"/>
Il dizionario potrebbe essere incompleto.</translation>
    </message>
    <message>
        <source>Failed to Write Dictionary to Phone<byte value="xd"/>
The dictionary on the Smartphone may be incomplete; what it held before is in &quot;%1&quot;.</source>
        <translation>Scrittura del dizionario sul telefono non riuscita<byte value="xd"/>
Il dizionario potrebbe essere incompleto; il contenuto precedente è in &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Transfer complete!</source>
        <translation>Trasferimento completato!</translation>
    </message>
    <message>
        <source>There is not enough memory to finish this command.</source>
        <translation>Memoria insufficiente per completare questo comando.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
The next Open from Phone or Save to Phone puts back what was interrupted.</source>
        <translation><byte value="xd"/>
Il prossimo &quot;Apri dal telefono&quot; o &quot;Salva sul telefono&quot; ripristinerà ciò che è stato interrotto.</translation>
    </message>
    <message>
        <source>The Smartphone library RAPI.DLL was not found<byte value="xd"/>
Please install your Smartphone&apos;s desktop sync software (ActiveSync, or Windows Mobile Device Center)</source>
        <translation>Libreria dello smartphone RAPI.DLL non trovata<byte value="xd"/>
Installare il software di sincronizzazione dello smartphone (ActiveSync, o Windows Mobile Device Center)</translation>
    </message>
    <message>
        <source>The Smartphone library was not found<byte value="xd"/>
Please install SynCE, which provides libsynce.so.0; Quillix Help, &quot;Working with the phone&quot;, tells how</source>
        <translation>Libreria dello smartphone non trovata<byte value="xd"/>
Installare SynCE, che fornisce libsynce.so.0; la Guida di Quillix, &quot;Working with the phone&quot;, spiega come</translation>
    </message>
    <message>
        <source>The Smartphone is locked<byte value="xd"/>
Please unlock it on the phone, or give its password when the sync software asks, and try again</source>
        <translation>Lo smartphone è bloccato<byte value="xd"/>
Sbloccarlo sul telefono, o inserire la password quando il software di sincronizzazione la chiede, e riprovare</translation>
    </message>
    <message>
        <source>The Smartphone is locked<byte value="xd"/>
Please unlock it with synce-unlock and try again</source>
        <translation>Lo smartphone è bloccato<byte value="xd"/>
Sbloccarlo con synce-unlock e riprovare</translation>
    </message>
    <message>
        <source>Error: The Smartphone Dictionary holds more than the %1 bytes the Smartphone reported.<byte value="xd"/>
Nothing was loaded.</source>
        <translation>Errore: il dizionario dello smartphone contiene più dei %1 byte indicati dallo smartphone.<byte value="xd"/>
Non è stato caricato nulla.</translation>
    </message>
    <message>
        <source>Error: The connection to the Smartphone was lost while its dictionary was being replaced.</source>
        <translation>Errore: la connessione allo smartphone si è interrotta mentre il suo dizionario veniva sostituito.</translation>
    </message>
    <message>
        <source>Error: Another program changed the Smartphone&apos;s files while its dictionary was being replaced.</source>
        <translation>Errore: un altro programma ha modificato i file dello smartphone mentre il suo dizionario veniva sostituito.</translation>
    </message>
    <message>
        <source>Error: The connection to the Smartphone was lost while its dictionary was being read.<byte value="xd"/>
Nothing was loaded; the Smartphone keeps its dictionary.</source>
        <translation>Errore: la connessione allo smartphone si è interrotta mentre il suo dizionario veniva letto.<byte value="xd"/>
Non è stato caricato nulla; lo smartphone conserva il suo dizionario.</translation>
    </message>
    <message>
        <source>Error: The connection to the Smartphone was lost while the new dictionary was being put in place; the Smartphone may hold either the old or the new dictionary.</source>
        <translation>Errore: la connessione allo smartphone si è interrotta mentre il nuovo dizionario veniva messo al suo posto; lo smartphone può contenere il dizionario vecchio o quello nuovo.</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message numerus="yes">
        <source>New Dictionary %n words</source>
        <translation>
            <numerusform>Nuovo dizionario, %n parola</numerusform>
            <numerusform>Nuovo dizionario, %n parole</numerusform>
        </translation>
    </message>
    <message>
        <source>Saving cancelled, checksum error</source>
        <translation>Salvataggio annullato, errore di checksum</translation>
    </message>
    <message numerus="yes">
        <source>Loaded %n words</source>
        <translation>
            <numerusform>%n parola caricata</numerusform>
            <numerusform>%n parole caricate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Unsaved Changes... %n words</source>
        <translation>
            <numerusform>Modifiche non salvate... %n parola</numerusform>
            <numerusform>Modifiche non salvate... %n parole</numerusform>
        </translation>
    </message>
    <message>
        <source>Connecting to Smartphone...</source>
        <translation>Connessione allo smartphone...</translation>
    </message>
    <message>
        <source>Saving cancelled, dictionary too large</source>
        <translation>Non salvato, dizionario troppo grande</translation>
    </message>
    <message numerus="yes">
        <source>File Saved, %n words</source>
        <translation>
            <numerusform>File salvato, %n parola</numerusform>
            <numerusform>File salvato, %n parole</numerusform>
        </translation>
    </message>
    <message>
        <source>Sending Smartphone Dictionary...</source>
        <translation>Invio del dizionario dello smartphone...</translation>
    </message>
    <message>
        <source>Receiving Smartphone Dictionary...</source>
        <translation>Ricezione del dizionario dello smartphone...</translation>
    </message>
    <message>
        <source>Connection to Smartphone Failed</source>
        <translation>Connessione allo smartphone non riuscita</translation>
    </message>
    <message>
        <source>Smartphone not checked, nothing transferred</source>
        <translation>Smartphone non controllato, nulla trasferito</translation>
    </message>
    <message>
        <source>Buffer allocation error :(</source>
        <translation>Errore di allocazione del buffer :(</translation>
    </message>
    <message>
        <source>Failed to load Smartphone Dictionary</source>
        <translation>Caricamento del dizionario non riuscito</translation>
    </message>
    <message>
        <source>Previous Smartphone Dictionary written back</source>
        <translation>Dizionario precedente ripristinato</translation>
    </message>
    <message>
        <source>Smartphone Dictionary may be incomplete</source>
        <translation>Il dizionario potrebbe essere incompleto</translation>
    </message>
    <message>
        <source>Dictionary updated on Smartphone</source>
        <translation>Dizionario aggiornato sullo smartphone</translation>
    </message>
    <message>
        <source>Waiting for another transfer...</source>
        <translation>In attesa di un altro trasferimento...</translation>
    </message>
    <message>
        <source>Smartphone library missing</source>
        <translation>Libreria dello smartphone mancante</translation>
    </message>
    <message>
        <source>Smartphone locked</source>
        <translation>Smartphone bloccato</translation>
    </message>
    <message>
        <source>Please wait, a transfer is in progress</source>
        <translation>Attendere, trasferimento in corso</translation>
    </message>
    <message>
        <source>Dictionary put back from %1</source>
        <translation>Dizionario ripristinato da %1</translation>
    </message>
    <message numerus="yes">
        <source>%n leftover file(s) backed up and removed</source>
        <translation>
            <numerusform>%n file residuo salvato e rimosso</numerusform>
            <numerusform>%n file residui salvati e rimossi</numerusform>
        </translation>
    </message>
    <message>
        <source>Transfer interrupted, dictionary not updated</source>
        <translation>Trasferimento interrotto, non aggiornato</translation>
    </message>
    <message>
        <source>Dictionary not put back, nothing transferred</source>
        <translation>Dizionario non ripristinato, nulla trasferito</translation>
    </message>
    <message>
        <source>Backup failed, nothing sent</source>
        <translation>Backup non riuscito, nulla inviato</translation>
    </message>
    <message numerus="yes">
        <source>%n leftover file(s) not removed</source>
        <translation>
            <numerusform>%n file residuo non rimosso</numerusform>
            <numerusform>%n file residui non rimossi</numerusform>
        </translation>
    </message>
    <message>
        <source>Unsaved changes discarded, no copy kept</source>
        <translation>Modifiche scartate, nessuna copia</translation>
    </message>
    <message numerus="yes">
        <source>%n empty leftover file(s) removed</source>
        <translation>
            <numerusform>%n file residuo vuoto rimosso</numerusform>
            <numerusform>%n file residui vuoti rimossi</numerusform>
        </translation>
    </message>
    <message>
        <source>Interrupted, phone may hold either dictionary</source>
        <translation>Interrotto, dizionario vecchio o nuovo</translation>
    </message>
</context>
<context>
    <name>WordListModel</name>
    <message>
        <source>checked</source>
        <translation>selezionato</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>non selezionato</translation>
    </message>
</context>
</TS>
