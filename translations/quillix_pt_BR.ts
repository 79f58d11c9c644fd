<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>The GNU General Public License, version 3, is at https://www.gnu.org/licenses/gpl-3.0.html</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T9 user dictionary editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Made by the Quillix team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>License...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright © 2026 The Quillix developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This program comes with ABSOLUTELY NO WARRANTY. It is free software under the GNU General Public License, version 3 or later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user guide (F1) is in English.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>License</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Displays this help and exits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editor for the T9 user dictionary (mst9.udb) of Windows CE smartphones.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dictionary to open, whatever its name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;quillix --help&apos; for more information.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditWordDialog</name>
    <message>
        <source> Edit word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WARNING!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>It is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough memory to hold its words.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot load file &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create a folder for the file pmst9.udb beside the program or in the user&apos;s runtime or cache folder.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillix Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Word Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open From Phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to Phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Priority (All)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open from Phone...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to Phone...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(De)Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MS T9 Dictionary (*.udb)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save T9 Dictionary....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priority</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Word already exists!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough space in Dictionary to add a word of that length!<byte value="xd"/>
Please delete one or more words and try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This dictionary needs %1 bytes, more than the %2 the Smartphone holds.<byte value="xd"/>
Please delete one or more words and try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough space in Dictionary to add word!<byte value="xd"/>
Please delete one or more words and try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to calculate Priority Checksum<byte value="xd"/>
Please try deleting one or more words from the dictionary, if this fails please send a copy of the dictionary and details of this error to the contact address in the help file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error #%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to connect to Smartphone<byte value="xd"/>
Please check your connection or attach your Smartphone if you have not done so already</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Could not look for an interrupted transfer on the Smartphone.<byte value="xd"/>
Nothing was changed; please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: The Smartphone Dictionary was left as %1 by an interrupted transfer and could not be put back.<byte value="xd"/>
Nothing was changed; please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Could not open remote file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Could not create local file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: Could not allocate file buffer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: Could not open Dictionary<byte value="xd"/>
This may be caused by not having a dictionary file on your phone,<byte value="xd"/>
try creating a new one and save it to your phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: Could not write the local file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Only %1 of the %2 bytes of the Smartphone Dictionary arrived.<byte value="xd"/>
Nothing was loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Could not back up the dictionary on the Smartphone.<byte value="xd"/>
Nothing was sent; the phone keeps its dictionary.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unable to create dictionary on Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to Write Dictionary to Phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: The connection to the Smartphone was lost while its dictionary was being replaced.<byte value="xd"/>
The next Open from Phone or Save to Phone puts back what was interrupted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to Write Dictionary to Phone<byte value="xd"/>
The dictionary on the Smartphone may be incomplete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to Write Dictionary to Phone<byte value="xd"/>
The dictionary on the Smartphone may be incomplete; what it held before is in &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer complete!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough memory to finish this command.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message numerus="yes">
        <source>New Dictionary %n words</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Saving cancelled, checksum error</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Loaded %n words</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Unsaved Changes... %n words</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Connecting to Smartphone...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait, a Smartphone transfer is in progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving cancelled, dictionary too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>File Saved, %n words</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Smartphone Dictionary put back from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 file(s) of an interrupted transfer copied to the backups and removed from the Smartphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 file(s) of an interrupted transfer left on the Smartphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending Smartphone Dictionary...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiving Smartphone Dictionary...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection to Smartphone Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smartphone not checked, nothing transferred</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smartphone Dictionary not put back, nothing transferred</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buffer allocation error :(</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to load Smartphone Dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to copy Smartphone Dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup failed, Smartphone Dictionary unchanged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer interrupted, Smartphone Dictionary not updated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Smartphone Dictionary written back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smartphone Dictionary may be incomplete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dictionary updated on Smartphone</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WordListModel</name>
    <message>
        <source>checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not checked</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
