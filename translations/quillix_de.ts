<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutDialog</name>
    <message>
        <source>The GNU General Public License, version 3, is at https://www.gnu.org/licenses/gpl-3.0.html</source>
        <translation>Die GNU General Public License, Version 3, steht unter https://www.gnu.org/licenses/gpl-3.0.html</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>T9 user dictionary editor</source>
        <translation>T9-Wörterbuch-Editor</translation>
    </message>
    <message>
        <source>Made by the Quillix team</source>
        <translation>Vom Quillix-Team erstellt</translation>
    </message>
    <message>
        <source>License...</source>
        <translation>Lizenz...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Quillix developers</source>
        <translation>Copyright © 2026 Die Quillix-Entwickler</translation>
    </message>
    <message>
        <source>This program comes with ABSOLUTELY NO WARRANTY. It is free software under the GNU General Public License, version 3 or later.</source>
        <translation>Für dieses Programm besteht KEINERLEI GARANTIE. Es ist freie Software unter der GNU General Public License, Version 3 oder später.</translation>
    </message>
    <message>
        <source>The user guide (F1) is in English.</source>
        <translation>Die Hilfe (F1) ist auf Englisch.</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Lizenz</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Displays this help and exits.</source>
        <translation>Zeigt diese Hilfe an und beendet das Programm.</translation>
    </message>
    <message>
        <source>Editor for the T9 user dictionary (mst9.udb) of Windows CE smartphones.</source>
        <translation>Editor für das T9-Benutzerwörterbuch (mst9.udb) von Windows-CE-Smartphones.</translation>
    </message>
    <message>
        <source>The dictionary to open, whatever its name.</source>
        <translation>Das zu öffnende Wörterbuch, wie auch immer es heißt.</translation>
    </message>
    <message>
        <source>Try &apos;quillix --help&apos; for more information.</source>
        <translation>Mehr Informationen mit &apos;quillix --help&apos;.</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>%1: word %2 cannot be a line of text (it holds a line break, a zero or half of a surrogate pair) and is left out.</source>
        <translation>%1: Wort %2 kann keine Textzeile sein (es enthält einen Zeilenumbruch, eine Null oder die Hälfte eines Surrogatpaars) und wird ausgelassen.</translation>
    </message>
    <message>
        <source>Cannot write the list to standard output. %1</source>
        <translation>Die Liste kann nicht in die Standardausgabe geschrieben werden. %1</translation>
    </message>
    <message>
        <source>Nothing is left of the word once spaces and { } ¬ | ~ are taken out.</source>
        <translation>Ohne Leerzeichen und { } ¬ | ~ bleibt von dem Wort nichts übrig.</translation>
    </message>
    <message>
        <source>The priority after the tab must be a whole number from 1 to 29.</source>
        <translation>Die Priorität nach dem Tabulator muss eine ganze Zahl von 1 bis 29 sein.</translation>
    </message>
    <message>
        <source>The line is too long to be a word.</source>
        <translation>Die Zeile ist für ein Wort zu lang.</translation>
    </message>
    <message>
        <source>%1, word %2</source>
        <translation>%1, Wort %2</translation>
    </message>
    <message>
        <source>%1: The dictionary is full: the words after this one that it does not hold already are refused without a message.</source>
        <translation>%1: Das Wörterbuch ist voll: Die folgenden Wörter, die es noch nicht enthält, werden ohne Meldung abgelehnt.</translation>
    </message>
    <message>
        <source>%1:%2: The line holds a zero byte: this is neither a list of words nor a dictionary.</source>
        <translation>%1:%2: Die Zeile enthält ein Nullbyte: Das ist weder eine Wortliste noch ein Wörterbuch.</translation>
    </message>
    <message>
        <source>%1:%2: The line is not UTF-8 text.</source>
        <translation>%1:%2: Die Zeile ist kein UTF-8-Text.</translation>
    </message>
    <message>
        <source>%1 added, %2 already there (%3 given the new priority), %4 refused</source>
        <translation>%1 hinzugefügt, %2 bereits vorhanden (%3 mit neuer Priorität), %4 abgelehnt</translation>
    </message>
    <message>
        <source>%1 added, %2 already there, %3 refused</source>
        <translation>%1 hinzugefügt, %2 bereits vorhanden, %3 abgelehnt</translation>
    </message>
    <message>
        <source>Dry run, nothing written: %1</source>
        <translation>Probelauf, nichts geschrieben: %1</translation>
    </message>
    <message>
        <source>Writes the words of the dictionary FILE as a list: one word per line, a tab and its priority, in UTF-8.</source>
        <translation>Schreibt die Wörter des Wörterbuchs FILE als Liste: ein Wort pro Zeile, dahinter ein Tabulator und seine Priorität, in UTF-8.</translation>
    </message>
    <message>
        <source>Writes the list to LIST instead of standard output.</source>
        <translation>Schreibt die Liste in LIST statt in die Standardausgabe.</translation>
    </message>
    <message>
        <source>Adds the words of LIST (a list of words, or another dictionary; - for standard input) to the dictionary that --into names, as Add does.</source>
        <translation>Fügt die Wörter aus LIST (einer Wortliste oder einem anderen Wörterbuch; - für die Standardeingabe) dem mit --into angegebenen Wörterbuch hinzu, wie „Hinzufügen“.</translation>
    </message>
    <message>
        <source>The dictionary FILE that --import adds to; made when it does not exist.</source>
        <translation>Das Wörterbuch FILE, dem --import die Wörter hinzufügt; wird angelegt, wenn es nicht existiert.</translation>
    </message>
    <message>
        <source>Words already in the dictionary take the priority that the input gives them.</source>
        <translation>Wörter, die schon im Wörterbuch stehen, erhalten die Priorität aus der Eingabe.</translation>
    </message>
    <message>
        <source>Says what --import would do, and writes nothing.</source>
        <translation>Zeigt, was --import tun würde, und schreibt nichts.</translation>
    </message>
    <message>
        <source>--export and --import cannot be given together.</source>
        <translation>--export und --import können nicht zusammen angegeben werden.</translation>
    </message>
    <message>
        <source>--into, --update and --dry-run go with --import.</source>
        <translation>--into, --update und --dry-run gehören zu --import.</translation>
    </message>
    <message>
        <source>--output goes with --export.</source>
        <translation>--output gehört zu --export.</translation>
    </message>
    <message>
        <source>No file to open can be named with --export or --import.</source>
        <translation>Mit --export oder --import kann keine zu öffnende Datei angegeben werden.</translation>
    </message>
    <message>
        <source>--import needs --into FILE.</source>
        <translation>--import braucht --into FILE.</translation>
    </message>
    <message>
        <source>The list and the dictionary are the same file.</source>
        <translation>Liste und Wörterbuch sind dieselbe Datei.</translation>
    </message>
    <message>
        <source>The list would replace the dictionary it is made from.</source>
        <translation>Die Liste würde das Wörterbuch ersetzen, aus dem sie entsteht.</translation>
    </message>
</context>
<context>
    <name>EditWordDialog</name>
    <message>
        <source> Edit word</source>
        <translation> Wort bearbeiten</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Wort</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prio.</translation>
    </message>
    <message>
        <source>WARNING!</source>
        <translation>ACHTUNG!</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>niedrig</translation>
    </message>
    <message>
        <source>High</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>It is not a regular file.</source>
        <translation>Es ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>There is not enough memory to hold its words.</source>
        <translation>Für ihre Wörter ist nicht genug Speicher frei.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht gelesen werden. %2</translation>
    </message>
    <message>
        <source>Cannot load file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht geladen werden. %2</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht gespeichert werden. %2</translation>
    </message>
    <message>
        <source>Only %1 of %2 bytes could be written; the disk may be full.</source>
        <translation>Nur %1 von %2 Bytes konnten geschrieben werden; der Datenträger ist womöglich voll.</translation>
    </message>
    <message>
        <source>It does not hold %1 bytes.</source>
        <translation>Sie enthält nicht %1 Bytes.</translation>
    </message>
    <message>
        <source>There is not enough memory to keep a copy of the version on disk.</source>
        <translation>Es ist nicht genug Speicher frei, um eine Kopie der Fassung auf dem Datenträger aufzubewahren.</translation>
    </message>
    <message>
        <source>Another program has changed it, and a copy of its version could not be kept.</source>
        <translation>Ein anderes Programm hat sie geändert, und eine Kopie seiner Fassung konnte nicht aufbewahrt werden.</translation>
    </message>
    <message>
        <source>%1 The new content is kept in %2.</source>
        <translation>%1 Der neue Inhalt liegt in %2.</translation>
    </message>
    <message>
        <source>It is not a T9 dictionary.</source>
        <translation>Es ist kein T9-Wörterbuch.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Quillix Help</source>
        <translation>Quillix-Hilfe</translation>
    </message>
    <message>
        <source>User Dictionary</source>
        <translation>Benutzerwörterbuch</translation>
    </message>
    <message>
        <source>New Word Entry</source>
        <translation>Neues Wort eingeben</translation>
    </message>
    <message>
        <source>Add word</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Delete words</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>New Dictionary</source>
        <translation>Neues Wörterbuch</translation>
    </message>
    <message>
        <source>Open Dictionary</source>
        <translation>Wörterbuch öffnen</translation>
    </message>
    <message>
        <source>Open From Phone</source>
        <translation>Vom Telefon öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Save to Phone</source>
        <translation>Auf dem Telefon speichern</translation>
    </message>
    <message>
        <source>Reset Priority (All)</source>
        <translation>Priorität zurücksetzen (alle)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Öffnen...</translation>
    </message>
    <message>
        <source>Open from Phone...</source>
        <translation>Vom Telefon öffnen...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Save to Phone...</source>
        <translation>Auf dem Telefon speichern...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About..</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Wort löschen</translation>
    </message>
    <message>
        <source>(De)Select All</source>
        <translation>Alle (ab)wählen</translation>
    </message>
    <message>
        <source>MS T9 Dictionary (*.udb)</source>
        <translation>MS-T9-Wörterbuch (*.udb)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Save T9 Dictionary....</source>
        <translation>T9-Wörterbuch speichern...</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Alle abwählen</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Word already exists!</source>
        <translation>Das Wort ist bereits vorhanden!</translation>
    </message>
    <message>
        <source>Not enough space in Dictionary to add a word of that length!<byte value="xd"/>
Please delete one or more words and try again</source>
        <translation>Im Wörterbuch ist nicht genug Platz für ein Wort dieser Länge!<byte value="xd"/>
Bitte löschen Sie ein oder mehrere Wörter und versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>This dictionary needs %1 bytes, more than the %2 the Smartphone holds.<byte value="xd"/>
Please delete one or more words and try again</source>
        <translation>Dieses Wörterbuch braucht %1 Bytes, mehr als die %2, die das Smartphone fasst.<byte value="xd"/>
Bitte löschen Sie ein oder mehrere Wörter und versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>Not enough space in Dictionary to add word!<byte value="xd"/>
Please delete one or more words and try again</source>
        <translation>Im Wörterbuch ist nicht genug Platz, um das Wort hinzuzufügen!<byte value="xd"/>
Bitte löschen Sie ein oder mehrere Wörter und versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>Unable to calculate Priority Checksum<byte value="xd"/>
Please try deleting one or more words from the dictionary, if this fails please send a copy of the dictionary and details of this error to the contact address in the help file</source>
        <translation>Die Prioritäts-Prüfsumme kann nicht berechnet werden<byte value="xd"/>
Bitte löschen Sie ein oder mehrere Wörter aus dem Wörterbuch; hilft das nicht, senden Sie bitte eine Kopie des Wörterbuchs und Angaben zu diesem Fehler an die Kontaktadresse in der Hilfe</translation>
    </message>
    <message>
        <source>Error #%1</source>
        <translation>Fehler Nr. %1</translation>
    </message>
    <message>
        <source>Failed to connect to Smartphone<byte value="xd"/>
Please check your connection or attach your Smartphone if you have not done so already</source>
        <translation>Keine Verbindung zum Smartphone<byte value="xd"/>
Bitte prüfen Sie die Verbindung oder schließen Sie Ihr Smartphone an, falls noch nicht geschehen</translation>
    </message>
    <message>
        <source>Error: Could not look for an interrupted transfer on the Smartphone.<byte value="xd"/>
Nothing was changed; please try again.</source>
        <translation>Fehler: Auf dem Smartphone konnte nicht nach einer unterbrochenen Übertragung gesucht werden.<byte value="xd"/>
Es wurde nichts geändert; bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Error: The Smartphone Dictionary was left as %1 by an interrupted transfer and could not be put back.<byte value="xd"/>
Nothing was changed; please try again.</source>
        <translation>Fehler: Eine unterbrochene Übertragung hat das Smartphone-Wörterbuch als %1 zurückgelassen, und es konnte nicht wiederhergestellt werden.<byte value="xd"/>
Es wurde nichts geändert; bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Error: Could not open remote file.</source>
        <translation>Fehler: Die Datei auf dem Gerät konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>%1: Could not allocate file buffer.</source>
        <translation>%1: Der Dateipuffer konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>%1: Could not open Dictionary<byte value="xd"/>
This may be caused by not having a dictionary file on your phone,<byte value="xd"/>
try creating a new one and save it to your phone</source>
        <translation>%1: Das Wörterbuch konnte nicht geöffnet werden<byte value="xd"/>
Vielleicht ist auf Ihrem Telefon keine Wörterbuchdatei vorhanden,<byte value="xd"/>
legen Sie ein neues an und speichern Sie es auf Ihrem Telefon</translation>
    </message>
    <message>
        <source>Error: Only %1 of the %2 bytes of the Smartphone Dictionary arrived.<byte value="xd"/>
Nothing was loaded.</source>
        <translation>Fehler: Nur %1 der %2 Bytes des Smartphone-Wörterbuchs sind angekommen.<byte value="xd"/>
Es wurde nichts geladen.</translation>
    </message>
    <message>
        <source>Error: Could not back up the dictionary on the Smartphone.<byte value="xd"/>
Nothing was sent; the phone keeps its dictionary.</source>
        <translation>Fehler: Das Wörterbuch auf dem Smartphone konnte nicht gesichert werden.<byte value="xd"/>
Es wurde nichts gesendet; das Telefon behält sein Wörterbuch.</translation>
    </message>
    <message>
        <source>unable to create dictionary on Device</source>
        <translation>Das Wörterbuch kann auf dem Gerät nicht angelegt werden</translation>
    </message>
    <message>
        <source>Failed to Write Dictionary to Phone</source>
        <translation>Das Wörterbuch konnte nicht auf das Telefon geschrieben werden</translation>
    </message>
    <message>
        <source>Failed to Write Dictionary to Phone<byte value="xd"/>
The dictionary on the Smartphone may be incomplete.</source>
        <translation>Das Wörterbuch konnte nicht auf das Telefon geschrieben werden<byte value="xd"/>
Das Wörterbuch auf dem Smartphone ist möglicherweise unvollständig.</translation>
    </message>
    <message>
        <source>Failed to Write Dictionary to Phone<byte value="xd"/>
The dictionary on the Smartphone may be incomplete; what it held before is in &quot;%1&quot;.</source>
        <translation>Das Wörterbuch konnte nicht auf das Telefon geschrieben werden<byte value="xd"/>
Das Wörterbuch auf dem Smartphone ist möglicherweise unvollständig; sein vorheriger Inhalt liegt in „%1“.</translation>
    </message>
    <message>
        <source>Transfer complete!</source>
        <translation>Übertragung abgeschlossen!</translation>
    </message>
    <message>
        <source>There is not enough memory to finish this command.</source>
        <translation>Es ist nicht genug Speicher frei, um diesen Befehl abzuschließen.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
The next Open from Phone or Save to Phone puts back what was interrupted.</source>
        <translation><byte value="xd"/>
Das nächste „Vom Telefon öffnen“ oder „Auf dem Telefon speichern“ stellt wieder her, was unterbrochen wurde.</translation>
    </message>
    <message>
        <source>The Smartphone library RAPI.DLL was not found<byte value="xd"/>
Please install your Smartphone&apos;s desktop sync software (ActiveSync, or Windows Mobile Device Center)</source>
        <translation>Die Smartphone-Bibliothek RAPI.DLL wurde nicht gefunden<byte value="xd"/>
Bitte installieren Sie die Synchronisierungssoftware Ihres Smartphones (ActiveSync oder Windows Mobile Device Center)</translation>
    </message>
    <message>
        <source>The Smartphone library was not found<byte value="xd"/>
Please install SynCE, which provides libsynce.so.0; Quillix Help, &quot;Working with the phone&quot;, tells how</source>
        <translation>Die Smartphone-Bibliothek wurde nicht gefunden<byte value="xd"/>
Bitte installieren Sie SynCE, das libsynce.so.0 bereitstellt; wie das geht, steht in der Quillix-Hilfe unter „Working with the phone“</translation>
    </message>
    <message>
        <source>The Smartphone is locked<byte value="xd"/>
Please unlock it on the phone, or give its password when the sync software asks, and try again</source>
        <translation>Das Smartphone ist gesperrt<byte value="xd"/>
Bitte entsperren Sie es am Telefon oder geben Sie sein Kennwort ein, wenn die Synchronisierungssoftware danach fragt, und versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>The Smartphone is locked<byte value="xd"/>
Please unlock it with synce-unlock and try again</source>
        <translation>Das Smartphone ist gesperrt<byte value="xd"/>
Bitte entsperren Sie es mit synce-unlock und versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>Error: The Smartphone Dictionary holds more than the %1 bytes the Smartphone reported.<byte value="xd"/>
Nothing was loaded.</source>
        <translation>Fehler: Das Smartphone-Wörterbuch enthält mehr als die %1 Bytes, die das Smartphone gemeldet hat.<byte value="xd"/>
Es wurde nichts geladen.</translation>
    </message>
    <message>
        <source>Error: The connection to the Smartphone was lost while its dictionary was being replaced.</source>
        <translation>Fehler: Die Verbindung zum Smartphone ist abgebrochen, während sein Wörterbuch ersetzt wurde.</translation>
    </message>
    <message>
        <source>Error: Another program changed the Smartphone&apos;s files while its dictionary was being replaced.</source>
        <translation>Fehler: Ein anderes Programm hat die Dateien des Smartphones geändert, während sein Wörterbuch ersetzt wurde.</translation>
    </message>
    <message>
        <source>Error: The connection to the Smartphone was lost while its dictionary was being read.<byte value="xd"/>
Nothing was loaded; the Smartphone keeps its dictionary.</source>
        <translation>Fehler: Die Verbindung zum Smartphone ist abgebrochen, während sein Wörterbuch gelesen wurde.<byte value="xd"/>
Es wurde nichts geladen; das Smartphone behält sein Wörterbuch.</translation>
    </message>
    <message>
        <source>Error: The connection to the Smartphone was lost while the new dictionary was being put in place; the Smartphone may hold either the old or the new dictionary.</source>
        <translation>Fehler: Die Verbindung zum Smartphone ist abgebrochen, während das neue Wörterbuch an seinen Platz gebracht wurde; auf dem Smartphone kann das alte oder das neue Wörterbuch sein.</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message numerus="yes">
        <source>New Dictionary %n words</source>
        <translation>
            <numerusform>Neues Wörterbuch, %n Wort</numerusform>
            <numerusform>Neues Wörterbuch, %n Wörter</numerusform>
        </translation>
    </message>
    <message>
        <source>Saving cancelled, checksum error</source>
        <translation>Speichern abgebrochen, Prüfsummenfehler</translation>
    </message>
    <message numerus="yes">
        <source>Loaded %n words</source>
        <translation>
            <numerusform>%n Wort geladen</numerusform>
            <numerusform>%n Wörter geladen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Unsaved Changes... %n words</source>
        <translation>
            <numerusform>Ungespeicherte Änderungen... %n Wort</numerusform>
            <numerusform>Ungespeicherte Änderungen... %n Wörter</numerusform>
        </translation>
    </message>
    <message>
        <source>Connecting to Smartphone...</source>
        <translation>Verbindung zum Smartphone wird hergestellt...</translation>
    </message>
    <message>
        <source>Saving cancelled, dictionary too large</source>
        <translation>Speichern abgebrochen, Wörterbuch zu groß</translation>
    </message>
    <message numerus="yes">
        <source>File Saved, %n words</source>
        <translation>
            <numerusform>Datei gespeichert, %n Wort</numerusform>
            <numerusform>Datei gespeichert, %n Wörter</numerusform>
        </translation>
    </message>
    <message>
        <source>Sending Smartphone Dictionary...</source>
        <translation>Smartphone-Wörterbuch wird gesendet...</translation>
    </message>
    <message>
        <source>Receiving Smartphone Dictionary...</source>
        <translation>Smartphone-Wörterbuch wird empfangen...</translation>
    </message>
    <message>
        <source>Connection to Smartphone Failed</source>
        <translation>Verbindung zum Smartphone fehlgeschlagen</translation>
    </message>
    <message>
        <source>Smartphone not checked, nothing transferred</source>
        <translation>Smartphone nicht geprüft, nichts übertragen</translation>
    </message>
    <message>
        <source>Buffer allocation error :(</source>
        <translation>Fehler beim Anlegen des Puffers :(</translation>
    </message>
    <message>
        <source>Failed to load Smartphone Dictionary</source>
        <translation>Smartphone-Wörterbuch nicht geladen</translation>
    </message>
    <message>
        <source>Previous Smartphone Dictionary written back</source>
        <translation>Vorheriges Wörterbuch zurückgeschrieben</translation>
    </message>
    <message>
        <source>Smartphone Dictionary may be incomplete</source>
        <translation>Smartphone-Wörterbuch evtl. unvollständig</translation>
    </message>
    <message>
        <source>Dictionary updated on Smartphone</source>
        <translation>Wörterbuch auf dem Smartphone aktualisiert</translation>
    </message>
    <message>
        <source>Waiting for another transfer...</source>
        <translation>Warten auf eine andere Übertragung...</translation>
    </message>
    <message>
        <source>Smartphone library missing</source>
        <translation>Smartphone-Bibliothek fehlt</translation>
    </message>
    <message>
        <source>Smartphone locked</source>
        <translation>Smartphone gesperrt</translation>
    </message>
    <message>
        <source>Please wait, a transfer is in progress</source>
        <translation>Bitte warten, eine Übertragung läuft</translation>
    </message>
    <message>
        <source>Dictionary put back from %1</source>
        <translation>Wiederhergestellt aus %1</translation>
    </message>
    <message numerus="yes">
        <source>%n leftover file(s) backed up and removed</source>
        <translation>
            <numerusform>%n Restdatei gesichert und entfernt</numerusform>
            <numerusform>%n Restdateien gesichert und entfernt</numerusform>
        </translation>
    </message>
    <message>
        <source>Transfer interrupted, dictionary not updated</source>
        <translation>Übertragung unterbrochen, nicht aktualisiert</translation>
    </message>
    <message>
        <source>Dictionary not put back, nothing transferred</source>
        <translation>Nicht wiederhergestellt, nichts übertragen</translation>
    </message>
    <message>
        <source>Backup failed, nothing sent</source>
        <translation>Sicherung fehlgeschlagen, nichts gesendet</translation>
    </message>
    <message numerus="yes">
        <source>%n leftover file(s) not removed</source>
        <translation>
            <numerusform>%n Restdatei nicht entfernt</numerusform>
            <numerusform>%n Restdateien nicht entfernt</numerusform>
        </translation>
    </message>
    <message>
        <source>Unsaved changes discarded, no copy kept</source>
        <translation>Änderungen verworfen, keine Kopie</translation>
    </message>
    <message numerus="yes">
        <source>%n empty leftover file(s) removed</source>
        <translation>
            <numerusform>%n leere Restdatei entfernt</numerusform>
            <numerusform>%n leere Restdateien entfernt</numerusform>
        </translation>
    </message>
    <message>
        <source>Interrupted, phone may hold either dictionary</source>
        <translation>Unterbrochen, Stand auf dem Telefon unklar</translation>
    </message>
</context>
<context>
    <name>WordListModel</name>
    <message>
        <source>checked</source>
        <translation>angekreuzt</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>nicht angekreuzt</translation>
    </message>
</context>
</TS>
