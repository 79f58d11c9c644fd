<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AboutDialog</name>
    <message>
        <source>The GNU General Public License, version 3, is at https://www.gnu.org/licenses/gpl-3.0.html</source>
        <translation>Licencja GNU General Public License, wersja 3, jest pod adresem https://www.gnu.org/licenses/gpl-3.0.html</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>T9 user dictionary editor</source>
        <translation>Edytor słownika T9</translation>
    </message>
    <message>
        <source>Made by the Quillix team</source>
        <translation>Stworzone przez zespół Quillix</translation>
    </message>
    <message>
        <source>License...</source>
        <translation>Licencja...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Quillix developers</source>
        <translation>Copyright © 2026 Twórcy programu Quillix</translation>
    </message>
    <message>
        <source>This program comes with ABSOLUTELY NO WARRANTY. It is free software under the GNU General Public License, version 3 or later.</source>
        <translation>Ten program jest dostarczany BEZ JAKIEJKOLWIEK GWARANCJI. Jest to wolne oprogramowanie na licencji GNU General Public License w wersji 3 lub późniejszej.</translation>
    </message>
    <message>
        <source>The user guide (F1) is in English.</source>
        <translation>Pomoc (F1) jest w języku angielskim.</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licencja</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Displays this help and exits.</source>
        <translation>Wyświetla tę pomoc i kończy działanie.</translation>
    </message>
    <message>
        <source>Editor for the T9 user dictionary (mst9.udb) of Windows CE smartphones.</source>
        <translation>Edytor słownika użytkownika T9 (mst9.udb) smartfonów z Windows CE.</translation>
    </message>
    <message>
        <source>The dictionary to open, whatever its name.</source>
        <translation>Słownik do otwarcia, niezależnie od nazwy.</translation>
    </message>
    <message>
        <source>Try &apos;quillix --help&apos; for more information.</source>
        <translation>Więcej informacji: &apos;quillix --help&apos;.</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>Nic nie zapisano.</translation>
    </message>
    <message>
        <source>%1: word %2 cannot be a line of text (it holds a line break, a zero or half of a surrogate pair) and is left out.</source>
        <translation>%1: słowo %2 nie może być wierszem tekstu (zawiera znak końca wiersza, zero lub połowę pary zastępczej) i zostaje pominięte.</translation>
    </message>
    <message>
        <source>Cannot write the list to standard output. %1</source>
        <translation>Nie można zapisać listy na standardowe wyjście. %1</translation>
    </message>
    <message>
        <source>Nothing is left of the word once spaces and { } ¬ | ~ are taken out.</source>
        <translation>Po usunięciu spacji oraz { } ¬ | ~ ze słowa nic nie zostaje.</translation>
    </message>
    <message>
        <source>The priority after the tab must be a whole number from 1 to 29.</source>
        <translation>Priorytet po tabulatorze musi być liczbą całkowitą od 1 do 29.</translation>
    </message>
    <message>
        <source>The line is too long to be a word.</source>
        <translation>Wiersz jest za długi, by być słowem.</translation>
    </message>
    <message>
        <source>%1, word %2</source>
        <translation>%1, słowo %2</translation>
    </message>
    <message>
        <source>%1: The dictionary is full: the words after this one that it does not hold already are refused without a message.</source>
        <translation>%1: Słownik jest pełny: kolejne słowa, których jeszcze nie zawiera, są odrzucane bez komunikatu.</translation>
    </message>
    <message>
        <source>%1:%2: The line holds a zero byte: this is neither a list of words nor a dictionary.</source>
        <translation>%1:%2: Wiersz zawiera bajt zerowy: to nie jest ani lista słów, ani słownik.</translation>
    </message>
    <message>
        <source>%1:%2: The line is not UTF-8 text.</source>
        <translation>%1:%2: Wiersz nie jest tekstem UTF-8.</translation>
    </message>
    <message>
        <source>%1 added, %2 already there (%3 given the new priority), %4 refused</source>
        <translation>Dodano: %1, już były: %2 (z nowym priorytetem: %3), odrzucono: %4</translation>
    </message>
    <message>
        <source>%1 added, %2 already there, %3 refused</source>
        <translation>Dodano: %1, już były: %2, odrzucono: %3</translation>
    </message>
    <message>
        <source>Dry run, nothing written: %1</source>
        <translation>Przebieg próbny, nic nie zapisano: %1</translation>
    </message>
    <message>
        <source>Writes the words of the dictionary FILE as a list: one word per line, a tab and its priority, in UTF-8.</source>
        <translation>Zapisuje słowa słownika FILE jako listę: jedno słowo w wierszu, tabulator i jego priorytet, w UTF-8.</translation>
    </message>
    <message>
        <source>Writes the list to LIST instead of standard output.</source>
        <translation>Zapisuje listę do LIST zamiast na standardowe wyjście.</translation>
    </message>
    <message>
        <source>Adds the words of LIST (a list of words, or another dictionary; - for standard input) to the dictionary that --into names, as Add does.</source>
        <translation>Dodaje słowa z LIST (listy słów lub innego słownika; - dla standardowego wejścia) do słownika wskazanego przez --into, tak jak „Dodaj”.</translation>
    </message>
    <message>
        <source>The dictionary FILE that --import adds to; made when it does not exist.</source>
        <translation>Słownik FILE, do którego --import dodaje słowa; jest tworzony, jeśli nie istnieje.</translation>
    </message>
    <message>
        <source>Words already in the dictionary take the priority that the input gives them.</source>
        <translation>Słowa, które już są w słowniku, otrzymują priorytet podany na wejściu.</translation>
    </message>
    <message>
        <source>Says what --import would do, and writes nothing.</source>
        <translation>Podaje, co zrobiłby --import, niczego nie zapisując.</translation>
    </message>
    <message>
        <source>--export and --import cannot be given together.</source>
        <translation>Nie można podać jednocześnie --export i --import.</translation>
    </message>
    <message>
        <source>--into, --update and --dry-run go with --import.</source>
        <translation>--into, --update i --dry-run stosuje się tylko z --import.</translation>
    </message>
    <message>
        <source>--output goes with --export.</source>
        <translation>--output stosuje się tylko z --export.</translation>
    </message>
    <message>
        <source>No file to open can be named with --export or --import.</source>
        <translation>Z --export lub --import nie można podać pliku do otwarcia.</translation>
    </message>
    <message>
        <source>--import needs --into FILE.</source>
        <translation>--import wymaga --into FILE.</translation>
    </message>
    <message>
        <source>The list and the dictionary are the same file.</source>
        <translation>Lista i słownik to ten sam plik.</translation>
    </message>
    <message>
        <source>The list would replace the dictionary it is made from.</source>
        <translation>Lista zastąpiłaby słownik, z którego powstaje.</translation>
    </message>
</context>
<context>
    <name>EditWordDialog</name>
    <message>
        <source> Edit word</source>
        <translation> Edytuj słowo</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Słowo</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prior.</translation>
    </message>
    <message>
        <source>WARNING!</source>
        <translation>UWAGA!</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>It is not a regular file.</source>
        <translation>To nie jest zwykły plik.</translation>
    </message>
    <message>
        <source>There is not enough memory to hold its words.</source>
        <translation>Za mało pamięci, by pomieścić jego słowa.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Nie można otworzyć pliku „%1”. %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Nie można odczytać pliku „%1”. %2</translation>
    </message>
    <message>
        <source>Cannot load file &quot;%1&quot;. %2</source>
        <translation>Nie można wczytać pliku „%1”. %2</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;. %2</source>
        <translation>Nie można zapisać pliku „%1”. %2</translation>
    </message>
    <message>
        <source>Only %1 of %2 bytes could be written; the disk may be full.</source>
        <translation>Udało się zapisać tylko %1 z %2 bajtów; dysk może być pełny.</translation>
    </message>
    <message>
        <source>It does not hold %1 bytes.</source>
        <translation>Nie zawiera %1 bajtów.</translation>
    </message>
    <message>
        <source>There is not enough memory to keep a copy of the version on disk.</source>
        <translation>Za mało pamięci, by zachować kopię wersji z dysku.</translation>
    </message>
    <message>
        <source>Another program has changed it, and a copy of its version could not be kept.</source>
        <translation>Inny program go zmienił, a kopii jego wersji nie udało się zachować.</translation>
    </message>
    <message>
        <source>%1 The new content is kept in %2.</source>
        <translation>%1 Nowa zawartość jest zachowana w %2.</translation>
    </message>
    <message>
        <source>It is not a T9 dictionary.</source>
        <translation>To nie jest słownik T9.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystkie</translation>
    </message>
    <message>
        <source>Quillix Help</source>
        <translation>Pomoc programu Quillix</translation>
    </message>
    <message>
        <source>User Dictionary</source>
        <translation>Słownik użytkownika</translation>
    </message>
    <message>
        <source>New Word Entry</source>
        <translation>Nowe słowo</translation>
    </message>
    <message>
        <source>Add word</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Delete words</source>
        <translation>Usuń słowa</translation>
    </message>
    <message>
        <source>New Dictionary</source>
        <translation>Nowy słownik</translation>
    </message>
    <message>
        <source>Open Dictionary</source>
        <translation>Otwórz słownik</translation>
    </message>
    <message>
        <source>Open From Phone</source>
        <translation>Otwórz z telefonu</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>Save to Phone</source>
        <translation>Zapisz w telefonie</translation>
    </message>
    <message>
        <source>Reset Priority (All)</source>
        <translation>Resetuj priorytety (wszystkie)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Otwórz...</translation>
    </message>
    <message>
        <source>Open from Phone...</source>
        <translation>Otwórz z telefonu...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Zapisz jako...</translation>
    </message>
    <message>
        <source>Save to Phone...</source>
        <translation>Zapisz w telefonie...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>About..</source>
        <translation>O programie...</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń słowo</translation>
    </message>
    <message>
        <source>(De)Select All</source>
        <translation>(Od)znacz wszystkie</translation>
    </message>
    <message>
        <source>MS T9 Dictionary (*.udb)</source>
        <translation>Słownik MS T9 (*.udb)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Wszystkie pliki (*.*)</translation>
    </message>
    <message>
        <source>Save T9 Dictionary....</source>
        <translation>Zapisz słownik T9...</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Odznacz wszystkie</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorytet</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Word already exists!</source>
        <translation>To słowo już istnieje!</translation>
    </message>
    <message>
        <source>Not enough space in Dictionary to add a word of that length!<byte value="xd"/>
Please delete one or more words and try again</source>
        <translation>W słowniku brakuje miejsca na słowo tej długości!<byte value="xd"/>
Usuń jedno lub więcej słów i spróbuj ponownie</translation>
    </message>
    <message>
        <source>This dictionary needs %1 bytes, more than the %2 the Smartphone holds.<byte value="xd"/>
Please delete one or more words and try again</source>
        <translation>Ten słownik wymaga %1 bajtów, więcej niż %2, które mieści smartfon.<byte value="xd"/>
Usuń jedno lub więcej słów i spróbuj ponownie</translation>
    </message>
    <message>
        <source>Not enough space in Dictionary to add word!<byte value="xd"/>
Please delete one or more words and try again</source>
        <translation>W słowniku brakuje miejsca, by dodać słowo!<byte value="xd"/>
Usuń jedno lub więcej słów i spróbuj ponownie</translation>
    </message>
    <message>
        <source>Unable to calculate Priority Checksum<byte value="xd"/>
Please try deleting one or more words from the dictionary, if this fails please send a copy of the dictionary and details of this error to the contact address in the help file</source>
        <translation>Nie można obliczyć sumy kontrolnej priorytetów<byte value="xd"/>
Spróbuj usunąć ze słownika jedno lub więcej słów; jeśli to nie pomoże, wyślij kopię słownika i szczegóły tego błędu na adres kontaktowy podany w pomocy</translation>
    </message>
    <message>
        <source>Error #%1</source>
        <translation>Błąd nr %1</translation>
    </message>
    <message>
        <source>Failed to connect to Smartphone<byte value="xd"/>
Please check your connection or attach your Smartphone if you have not done so already</source>
        <translation>Nie udało się połączyć ze smartfonem<byte value="xd"/>
Sprawdź połączenie lub podłącz smartfon, jeśli jeszcze tego nie zrobiono</translation>
    </message>
    <message>
        <source>Error: Could not look for an interrupted transfer on the Smartphone.<byte value="xd"/>
Nothing was changed; please try again.</source>
        <translation>Błąd: nie można sprawdzić, czy w smartfonie jest przerwany transfer.<byte value="xd"/>
Niczego nie zmieniono; spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Error: The Smartphone Dictionary was left as %1 by an interrupted transfer and could not be put back.<byte value="xd"/>
Nothing was changed; please try again.</source>
        <translation>Błąd: przerwany transfer zostawił słownik smartfona jako %1 i nie można go przywrócić.<byte value="xd"/>
Niczego nie zmieniono; spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Error: Could not open remote file.</source>
        <translation>Błąd: nie można otworzyć pliku zdalnego.</translation>
    </message>
    <message>
        <source>%1: Could not allocate file buffer.</source>
        <translation>%1: nie można przydzielić bufora pliku.</translation>
    </message>
    <message>
        <source>%1: Could not open Dictionary<byte value="xd"/>
This may be caused by not having a dictionary file on your phone,<byte value="xd"/>
try creating a new one and save it to your phone</source>
        <translation>%1: nie można otworzyć słownika<byte value="xd"/>
Być może w telefonie nie ma pliku słownika,<byte value="xd"/>
utwórz nowy i zapisz go w telefonie</translation>
    </message>
    <message>
        <source>Error: Only %1 of the %2 bytes of the Smartphone Dictionary arrived.<byte value="xd"/>
Nothing was loaded.</source>
        <translation>Błąd: dotarło tylko %1 z %2 bajtów słownika smartfona.<byte value="xd"/>
Niczego nie wczytano.</translation>
    </message>
    <message>
        <source>Error: Could not back up the dictionary on the Smartphone.<byte value="xd"/>
Nothing was sent; the phone keeps its dictionary.</source>
        <translation>Błąd: nie można utworzyć kopii zapasowej słownika ze smartfona.<byte value="xd"/>
Niczego nie wysłano; telefon zachowuje swój słownik.</translation>
    </message>
    <message>
        <source>unable to create dictionary on Device</source>
        <translation>nie można utworzyć słownika w urządzeniu</translation>
    </message>
    <message>
        <source>Failed to Write Dictionary to Phone</source>
        <translation>Nie udało się zapisać słownika w telefonie</translation>
    </message>
    <message>
        <source>Failed to Write Dictionary to Phone<byte value="xd"/>
The dictionary on the Smartphone may be incomplete.</source>
        <translation>Nie udało się zapisać słownika w telefonie<byte value="xd"/>
Słownik w smartfonie może być niekompletny.</translation>
    </message>
    <message>
        <source>Failed to Write Dictionary to Phone<byte value="xd"/>
The dictionary on the Smartphone may be incomplete; what it held before is in &quot;%1&quot;.</source>
        <translation>Nie udało się zapisać słownika w telefonie<byte value="xd"/>
Słownik w smartfonie może być niekompletny; poprzednia zawartość jest w „%1”.</translation>
    </message>
    <message>
        <source>Transfer complete!</source>
        <translation>Transfer zakończony!</translation>
    </message>
    <message>
        <source>There is not enough memory to finish this command.</source>
        <translation>Za mało pamięci, by dokończyć to polecenie.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
The next Open from Phone or Save to Phone puts back what was interrupted.</source>
        <translation><byte value="xd"/>
Następne „Otwórz z telefonu” lub „Zapisz w telefonie” przywróci to, co zostało przerwane.</translation>
    </message>
    <message>
        <source>The Smartphone library RAPI.DLL was not found<byte value="xd"/>
Please install your Smartphone&apos;s desktop sync software (ActiveSync, or Windows Mobile Device Center)</source>
        <translation>Nie znaleziono biblioteki smartfona RAPI.DLL<byte value="xd"/>
Zainstaluj oprogramowanie do synchronizacji smartfona (ActiveSync lub Windows Mobile Device Center)</translation>
    </message>
    <message>
        <source>The Smartphone library was not found<byte value="xd"/>
Please install SynCE, which provides libsynce.so.0; Quillix Help, &quot;Working with the phone&quot;, tells how</source>
        <translation>Nie znaleziono biblioteki smartfona<byte value="xd"/>
Zainstaluj SynCE, który dostarcza libsynce.so.0; jak to zrobić, opisuje Pomoc programu Quillix, rozdział „Working with the phone”</translation>
    </message>
    <message>
        <source>The Smartphone is locked<byte value="xd"/>
Please unlock it on the phone, or give its password when the sync software asks, and try again</source>
        <translation>Smartfon jest zablokowany<byte value="xd"/>
Odblokuj go w telefonie lub podaj jego hasło, gdy poprosi o nie oprogramowanie do synchronizacji, i spróbuj ponownie</translation>
    </message>
    <message>
        <source>The Smartphone is locked<byte value="xd"/>
Please unlock it with synce-unlock and try again</source>
        <translation>Smartfon jest zablokowany<byte value="xd"/>
Odblokuj go za pomocą synce-unlock i spróbuj ponownie</translation>
    </message>
    <message>
        <source>Error: The Smartphone Dictionary holds more than the %1 bytes the Smartphone reported.<byte value="xd"/>
Nothing was loaded.</source>
        <translation>Błąd: słownik smartfona zawiera więcej niż %1 bajtów zgłoszonych przez smartfon.<byte value="xd"/>
Niczego nie wczytano.</translation>
    </message>
    <message>
        <source>Error: The connection to the Smartphone was lost while its dictionary was being replaced.</source>
        <translation>Błąd: połączenie ze smartfonem zostało przerwane podczas zastępowania jego słownika.</translation>
    </message>
    <message>
        <source>Error: Another program changed the Smartphone&apos;s files while its dictionary was being replaced.</source>
        <translation>Błąd: inny program zmienił pliki smartfona podczas zastępowania jego słownika.</translation>
    </message>
    <message>
        <source>Error: The connection to the Smartphone was lost while its dictionary was being read.<byte value="xd"/>
Nothing was loaded; the Smartphone keeps its dictionary.</source>
        <translation>Błąd: połączenie ze smartfonem zostało przerwane podczas odczytu jego słownika.<byte value="xd"/>
Nic nie wczytano; słownik w smartfonie pozostał bez zmian.</translation>
    </message>
    <message>
        <source>Error: The connection to the Smartphone was lost while the new dictionary was being put in place; the Smartphone may hold either the old or the new dictionary.</source>
        <translation>Błąd: połączenie ze smartfonem zostało przerwane podczas umieszczania nowego słownika na miejscu; w smartfonie może być stary lub nowy słownik.</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message numerus="yes">
        <source>New Dictionary %n words</source>
        <translation>
            <numerusform>Nowy słownik, %n słowo</numerusform>
            <numerusform>Nowy słownik, %n słowa</numerusform>
            <numerusform>Nowy słownik, %n słów</numerusform>
        </translation>
    </message>
    <message>
        <source>Saving cancelled, checksum error</source>
        <translation>Zapis anulowany, błąd sumy kontrolnej</translation>
    </message>
    <message numerus="yes">
        <source>Loaded %n words</source>
        <translation>
            <numerusform>Wczytano %n słowo</numerusform>
            <numerusform>Wczytano %n słowa</numerusform>
            <numerusform>Wczytano %n słów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Unsaved Changes... %n words</source>
        <translation>
            <numerusform>Niezapisane zmiany... %n słowo</numerusform>
            <numerusform>Niezapisane zmiany... %n słowa</numerusform>
            <numerusform>Niezapisane zmiany... %n słów</numerusform>
        </translation>
    </message>
    <message>
        <source>Connecting to Smartphone...</source>
        <translation>Łączenie ze smartfonem...</translation>
    </message>
    <message>
        <source>Saving cancelled, dictionary too large</source>
        <translation>Zapis anulowany, słownik jest za duży</translation>
    </message>
    <message numerus="yes">
        <source>File Saved, %n words</source>
        <translation>
            <numerusform>Plik zapisany, %n słowo</numerusform>
            <numerusform>Plik zapisany, %n słowa</numerusform>
            <numerusform>Plik zapisany, %n słów</numerusform>
        </translation>
    </message>
    <message>
        <source>Sending Smartphone Dictionary...</source>
        <translation>Wysyłanie słownika smartfona...</translation>
    </message>
    <message>
        <source>Receiving Smartphone Dictionary...</source>
        <translation>Odbieranie słownika smartfona...</translation>
    </message>
    <message>
        <source>Connection to Smartphone Failed</source>
        <translation>Nie udało się połączyć ze smartfonem</translation>
    </message>
    <message>
        <source>Smartphone not checked, nothing transferred</source>
        <translation>Smartfon niesprawdzony, nic nie przesłano</translation>
    </message>
    <message>
        <source>Buffer allocation error :(</source>
        <translation>Błąd przydziału bufora :(</translation>
    </message>
    <message>
        <source>Failed to load Smartphone Dictionary</source>
        <translation>Nie udało się wczytać słownika smartfona</translation>
    </message>
    <message>
        <source>Previous Smartphone Dictionary written back</source>
        <translation>Przywrócono poprzedni słownik</translation>
    </message>
    <message>
        <source>Smartphone Dictionary may be incomplete</source>
        <translation>Słownik smartfona może być niekompletny</translation>
    </message>
    <message>
        <source>Dictionary updated on Smartphone</source>
        <translation>Słownik zaktualizowany w smartfonie</translation>
    </message>
    <message>
        <source>Waiting for another transfer...</source>
        <translation>Oczekiwanie na inny transfer...</translation>
    </message>
    <message>
        <source>Smartphone library missing</source>
        <translation>Brak biblioteki smartfona</translation>
    </message>
    <message>
        <source>Smartphone locked</source>
        <translation>Smartfon zablokowany</translation>
    </message>
    <message>
        <source>Please wait, a transfer is in progress</source>
        <translation>Proszę czekać, trwa transfer</translation>
    </message>
    <message>
        <source>Dictionary put back from %1</source>
        <translation>Słownik przywrócony z %1</translation>
    </message>
    <message numerus="yes">
        <source>%n leftover file(s) backed up and removed</source>
        <translation>
            <numerusform>Skopiowano i usunięto %n zbędny plik</numerusform>
            <numerusform>Skopiowano i usunięto %n zbędne pliki</numerusform>
            <numerusform>Skopiowano i usunięto %n zbędnych plików</numerusform>
        </translation>
    </message>
    <message>
        <source>Transfer interrupted, dictionary not updated</source>
        <translation>Transfer przerwany, słownik niezaktualizowany</translation>
    </message>
    <message>
        <source>Dictionary not put back, nothing transferred</source>
        <translation>Słownik nieprzywrócony, nic nie przesłano</translation>
    </message>
    <message>
        <source>Backup failed, nothing sent</source>
        <translation>Kopia zapasowa nieudana, nic nie wysłano</translation>
    </message>
    <message numerus="yes">
        <source>%n leftover file(s) not removed</source>
        <translation>
            <numerusform>Nie usunięto %n zbędnego pliku</numerusform>
            <numerusform>Nie usunięto %n zbędnych plików</numerusform>
            <numerusform>Nie usunięto %n zbędnych plików</numerusform>
        </translation>
    </message>
    <message>
        <source>Unsaved changes discarded, no copy kept</source>
        <translation>Zmiany odrzucone, brak kopii</translation>
    </message>
    <message numerus="yes">
        <source>%n empty leftover file(s) removed</source>
        <translation>
            <numerusform>Usunięto %n pusty zbędny plik</numerusform>
            <numerusform>Usunięto %n puste zbędne pliki</numerusform>
            <numerusform>Usunięto %n pustych zbędnych plików</numerusform>
        </translation>
    </message>
    <message>
        <source>Interrupted, phone may hold either dictionary</source>
        <translation>Przerwano, słownik stary lub nowy</translation>
    </message>
</context>
<context>
    <name>WordListModel</name>
    <message>
        <source>checked</source>
        <translation>zaznaczone</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>niezaznaczone</translation>
    </message>
</context>
</TS>
