<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>The GNU General Public License, version 3, is at https://www.gnu.org/licenses/gpl-3.0.html</source>
        <translation>La GNU General Public License, version 3, se trouve sur https://www.gnu.org/licenses/gpl-3.0.html</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>T9 user dictionary editor</source>
        <translation>Éditeur de dictionnaire T9</translation>
    </message>
    <message>
        <source>Made by the Quillix team</source>
        <translation>Réalisé par l’équipe Quillix</translation>
    </message>
    <message>
        <source>License...</source>
        <translation>Licence...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Quillix developers</source>
        <translation>Copyright © 2026 Les développeurs de Quillix</translation>
    </message>
    <message>
        <source>This program comes with ABSOLUTELY NO WARRANTY. It is free software under the GNU General Public License, version 3 or later.</source>
        <translation>Ce programme est fourni SANS AUCUNE GARANTIE. C’est un logiciel libre sous la GNU General Public License, version 3 ou ultérieure.</translation>
    </message>
    <message>
        <source>The user guide (F1) is in English.</source>
        <translation>L’aide (F1) est en anglais.</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licence</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Displays this help and exits.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Editor for the T9 user dictionary (mst9.udb) of Windows CE smartphones.</source>
        <translation>Éditeur du dictionnaire utilisateur T9 (mst9.udb) des smartphones Windows CE.</translation>
    </message>
    <message>
        <source>The dictionary to open, whatever its name.</source>
        <translation>Le dictionnaire à ouvrir, quel que soit son nom.</translation>
    </message>
    <message>
        <source>Try &apos;quillix --help&apos; for more information.</source>
        <translation>Essayez &apos;quillix --help&apos; pour plus d’informations.</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>Rien n’a été écrit.</translation>
    </message>
    <message>
        <source>%1: word %2 cannot be a line of text (it holds a line break, a zero or half of a surrogate pair) and is left out.</source>
        <translation>%1&#xa0;: le mot %2 ne peut pas être une ligne de texte (il contient un saut de ligne, un zéro ou une moitié de paire de substitution) et est omis.</translation>
    </message>
    <message>
        <source>Cannot write the list to standard output. %1</source>
        <translation>Impossible d’écrire la liste sur la sortie standard. %1</translation>
    </message>
    <message>
        <source>Nothing is left of the word once spaces and { } ¬ | ~ are taken out.</source>
        <translation>Il ne reste rien du mot une fois retirés les espaces et { } ¬ | ~.</translation>
    </message>
    <message>
        <source>The priority after the tab must be a whole number from 1 to 29.</source>
        <translation>La priorité après la tabulation doit être un nombre entier de 1 à 29.</translation>
    </message>
    <message>
        <source>The line is too long to be a word.</source>
        <translation>La ligne est trop longue pour être un mot.</translation>
    </message>
    <message>
        <source>%1, word %2</source>
        <translation>%1, mot %2</translation>
    </message>
    <message>
        <source>%1: The dictionary is full: the words after this one that it does not hold already are refused without a message.</source>
        <translation>%1&#xa0;: le dictionnaire est plein&#xa0;: les mots suivants qu’il ne contient pas déjà sont refusés sans message.</translation>
    </message>
    <message>
        <source>%1:%2: The line holds a zero byte: this is neither a list of words nor a dictionary.</source>
        <translation>%1:%2&#xa0;: la ligne contient un octet nul&#xa0;: ce n’est ni une liste de mots ni un dictionnaire.</translation>
    </message>
    <message>
        <source>%1:%2: The line is not UTF-8 text.</source>
        <translation>%1:%2&#xa0;: la ligne n’est pas du texte UTF-8.</translation>
    </message>
    <message>
        <source>%1 added, %2 already there (%3 given the new priority), %4 refused</source>
        <translation>Ajoutés&#xa0;: %1, déjà présents&#xa0;: %2 (dont %3 avec la nouvelle priorité), refusés&#xa0;: %4</translation>
    </message>
    <message>
        <source>%1 added, %2 already there, %3 refused</source>
        <translation>Ajoutés&#xa0;: %1, déjà présents&#xa0;: %2, refusés&#xa0;: %3</translation>
    </message>
    <message>
        <source>Dry run, nothing written: %1</source>
        <translation>Essai à blanc, rien n’a été écrit&#xa0;: %1</translation>
    </message>
    <message>
        <source>Writes the words of the dictionary FILE as a list: one word per line, a tab and its priority, in UTF-8.</source>
        <translation>Écrit les mots du dictionnaire FILE sous forme de liste&#xa0;: un mot par ligne, suivi d’une tabulation et de sa priorité, en UTF-8.</translation>
    </message>
    <message>
        <source>Writes the list to LIST instead of standard output.</source>
        <translation>Écrit la liste dans LIST au lieu de la sortie standard.</translation>
    </message>
    <message>
        <source>Adds the words of LIST (a list of words, or another dictionary; - for standard input) to the dictionary that --into names, as Add does.</source>
        <translation>Ajoute les mots de LIST (une liste de mots ou un autre dictionnaire&#x202f;; - pour l’entrée standard) au dictionnaire désigné par --into, comme le fait «&#xa0;Ajouter&#xa0;».</translation>
    </message>
    <message>
        <source>The dictionary FILE that --import adds to; made when it does not exist.</source>
        <translation>Le dictionnaire FILE auquel --import ajoute les mots&#x202f;; il est créé s’il n’existe pas.</translation>
    </message>
    <message>
        <source>Words already in the dictionary take the priority that the input gives them.</source>
        <translation>Les mots déjà présents dans le dictionnaire prennent la priorité que leur donne l’entrée.</translation>
    </message>
    <message>
        <source>Says what --import would do, and writes nothing.</source>
        <translation>Indique ce que ferait --import, sans rien écrire.</translation>
    </message>
    <message>
        <source>--export and --import cannot be given together.</source>
        <translation>--export et --import ne peuvent pas être donnés ensemble.</translation>
    </message>
    <message>
        <source>--into, --update and --dry-run go with --import.</source>
        <translation>--into, --update et --dry-run s’emploient avec --import.</translation>
    </message>
    <message>
        <source>--output goes with --export.</source>
        <translation>--output s’emploie avec --export.</translation>
    </message>
    <message>
        <source>No file to open can be named with --export or --import.</source>
        <translation>Aucun fichier à ouvrir ne peut être indiqué avec --export ou --import.</translation>
    </message>
    <message>
        <source>--import needs --into FILE.</source>
        <translation>--import nécessite --into FILE.</translation>
    </message>
    <message>
        <source>The list and the dictionary are the same file.</source>
        <translation>La liste et le dictionnaire sont le même fichier.</translation>
    </message>
    <message>
        <source>The list would replace the dictionary it is made from.</source>
        <translation>La liste remplacerait le dictionnaire dont elle est tirée.</translation>
    </message>
</context>
<context>
    <name>EditWordDialog</name>
    <message>
        <source> Edit word</source>
        <translation> Modifier le mot</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Mot</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorité</translation>
    </message>
    <message>
        <source>WARNING!</source>
        <translation>ATTENTION</translation>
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
        <translation>Valider</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>It is not a regular file.</source>
        <translation>Ce n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>There is not enough memory to hold its words.</source>
        <translation>La mémoire ne suffit pas pour contenir ses mots.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossible d’ouvrir le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Impossible de lire le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>Cannot load file &quot;%1&quot;. %2</source>
        <translation>Impossible de charger le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;. %2</source>
        <translation>Impossible d’enregistrer le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>Only %1 of %2 bytes could be written; the disk may be full.</source>
        <translation>Seuls %1 octets sur %2 ont pu être écrits&#x202f;; le disque est peut-être plein.</translation>
    </message>
    <message>
        <source>It does not hold %1 bytes.</source>
        <translation>Il ne contient pas %1 octets.</translation>
    </message>
    <message>
        <source>There is not enough memory to keep a copy of the version on disk.</source>
        <translation>La mémoire ne suffit pas pour garder une copie de la version sur le disque.</translation>
    </message>
    <message>
        <source>Another program has changed it, and a copy of its version could not be kept.</source>
        <translation>Un autre programme l’a modifié, et une copie de sa version n’a pas pu être conservée.</translation>
    </message>
    <message>
        <source>%1 The new content is kept in %2.</source>
        <translation>%1 Le nouveau contenu est conservé dans %2.</translation>
    </message>
    <message>
        <source>It is not a T9 dictionary.</source>
        <translation>Ce n’est pas un dictionnaire T9.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Quillix Help</source>
        <translation>Aide de Quillix</translation>
    </message>
    <message>
        <source>User Dictionary</source>
        <translation>Dictionnaire utilisateur</translation>
    </message>
    <message>
        <source>New Word Entry</source>
        <translation>Saisie d’un nouveau mot</translation>
    </message>
    <message>
        <source>Add word</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Delete words</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>New Dictionary</source>
        <translation>Nouveau dictionnaire</translation>
    </message>
    <message>
        <source>Open Dictionary</source>
        <translation>Ouvrir un dictionnaire</translation>
    </message>
    <message>
        <source>Open From Phone</source>
        <translation>Ouvrir depuis le téléphone</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Save to Phone</source>
        <translation>Enregistrer sur le téléphone</translation>
    </message>
    <message>
        <source>Reset Priority (All)</source>
        <translation>Réinitialiser la priorité (tous)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Ouvrir...</translation>
    </message>
    <message>
        <source>Open from Phone...</source>
        <translation>Ouvrir depuis le téléphone...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Save to Phone...</source>
        <translation>Enregistrer sur le téléphone...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About..</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer le mot</translation>
    </message>
    <message>
        <source>(De)Select All</source>
        <translation>Tout (dé)sélectionner</translation>
    </message>
    <message>
        <source>MS T9 Dictionary (*.udb)</source>
        <translation>Dictionnaire MS T9 (*.udb)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Save T9 Dictionary....</source>
        <translation>Enregistrer le dictionnaire T9...</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorité</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Word already exists!</source>
        <translation>Ce mot existe déjà&#x202f;!</translation>
    </message>
    <message>
        <source>Not enough space in Dictionary to add a word of that length!<byte value="xd"/>
Please delete one or more words and try again</source>
        <translation>Pas assez de place dans le dictionnaire pour un mot de cette longueur&#x202f;!<byte value="xd"/>
Veuillez supprimer un ou plusieurs mots et réessayer</translation>
    </message>
    <message>
        <source>This dictionary needs %1 bytes, more than the %2 the Smartphone holds.<byte value="xd"/>
Please delete one or more words and try again</source>
        <translation>Ce dictionnaire occupe %1 octets, plus que les %2 que le smartphone peut contenir.<byte value="xd"/>
Veuillez supprimer un ou plusieurs mots et réessayer</translation>
    </message>
    <message>
        <source>Not enough space in Dictionary to add word!<byte value="xd"/>
Please delete one or more words and try again</source>
        <translation>Pas assez de place dans le dictionnaire pour ajouter le mot&#x202f;!<byte value="xd"/>
Veuillez supprimer un ou plusieurs mots et réessayer</translation>
    </message>
    <message>
        <source>Unable to calculate Priority Checksum<byte value="xd"/>
Please try deleting one or more words from the dictionary, if this fails please send a copy of the dictionary and details of this error to the contact address in the help file</source>
        <translation>Impossible de calculer la somme de contrôle des priorités<byte value="xd"/>
Essayez de supprimer un ou plusieurs mots du dictionnaire&#x202f;; si cela échoue, envoyez une copie du dictionnaire et les détails de cette erreur à l’adresse de contact indiquée dans l’aide</translation>
    </message>
    <message>
        <source>Error #%1</source>
        <translation>Erreur n°&#xa0;%1</translation>
    </message>
    <message>
        <source>Failed to connect to Smartphone<byte value="xd"/>
Please check your connection or attach your Smartphone if you have not done so already</source>
        <translation>Échec de la connexion au smartphone<byte value="xd"/>
Vérifiez la connexion ou branchez votre smartphone si ce n’est pas déjà fait</translation>
    </message>
    <message>
        <source>Error: Could not look for an interrupted transfer on the Smartphone.<byte value="xd"/>
Nothing was changed; please try again.</source>
        <translation>Erreur&#xa0;: impossible de rechercher un transfert interrompu sur le smartphone.<byte value="xd"/>
Rien n’a été modifié&#x202f;; veuillez réessayer.</translation>
    </message>
    <message>
        <source>Error: The Smartphone Dictionary was left as %1 by an interrupted transfer and could not be put back.<byte value="xd"/>
Nothing was changed; please try again.</source>
        <translation>Erreur&#xa0;: un transfert interrompu a laissé le dictionnaire du smartphone sous le nom %1 et il n’a pas pu être remis en place.<byte value="xd"/>
Rien n’a été modifié&#x202f;; veuillez réessayer.</translation>
    </message>
    <message>
        <source>Error: Could not open remote file.</source>
        <translation>Erreur&#xa0;: impossible d’ouvrir le fichier distant.</translation>
    </message>
    <message>
        <source>%1: Could not allocate file buffer.</source>
        <translation>%1&#xa0;: impossible d’allouer le tampon de fichier.</translation>
    </message>
    <message>
        <source>%1: Could not open Dictionary<byte value="xd"/>
This may be caused by not having a dictionary file on your phone,<byte value="xd"/>
try creating a new one and save it to your phone</source>
        <translation>%1&#xa0;: impossible d’ouvrir le dictionnaire<byte value="xd"/>
Votre téléphone n’a peut-être pas de fichier de dictionnaire,<byte value="xd"/>
créez-en un nouveau et enregistrez-le sur votre téléphone</translation>
    </message>
    <message>
        <source>Error: Only %1 of the %2 bytes of the Smartphone Dictionary arrived.<byte value="xd"/>
Nothing was loaded.</source>
        <translation>Erreur&#xa0;: seuls %1 des %2 octets du dictionnaire du smartphone sont arrivés.<byte value="xd"/>
Rien n’a été chargé.</translation>
    </message>
    <message>
        <source>Error: Could not back up the dictionary on the Smartphone.<byte value="xd"/>
Nothing was sent; the phone keeps its dictionary.</source>
        <translation>Erreur&#xa0;: impossible de sauvegarder le dictionnaire du smartphone.<byte value="xd"/>
Rien n’a été envoyé&#x202f;; le téléphone garde son dictionnaire.</translation>
    </message>
    <message>
        <source>unable to create dictionary on Device</source>
        <translation>impossible de créer le dictionnaire sur l’appareil</translation>
    </message>
    <message>
        <source>Failed to Write Dictionary to Phone</source>
        <translation>Échec de l’écriture du dictionnaire sur le téléphone</translation>
    </message>
    <message>
        <source>Failed to Write Dictionary to Phone<byte value="xd"/>
The dictionary on the Smartphone may be incomplete.</source>
        <translation>Échec de l’écriture du dictionnaire sur le téléphone<byte value="xd"/>
Le dictionnaire du smartphone est peut-être incomplet.</translation>
    </message>
    <message>
        <source>Failed to Write Dictionary to Phone<byte value="xd"/>
The dictionary on the Smartphone may be incomplete; what it held before is in &quot;%1&quot;.</source>
        <translation>Échec de l’écriture du dictionnaire sur le téléphone<byte value="xd"/>
Le dictionnaire du smartphone est peut-être incomplet&#x202f;; son contenu précédent se trouve dans «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Transfer complete!</source>
        <translation>Transfert terminé&#x202f;!</translation>
    </message>
    <message>
        <source>There is not enough memory to finish this command.</source>
        <translation>La mémoire ne suffit pas pour terminer cette commande.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
The next Open from Phone or Save to Phone puts back what was interrupted.</source>
        <translation><byte value="xd"/>
Le prochain «&#xa0;Ouvrir depuis le téléphone&#xa0;» ou «&#xa0;Enregistrer sur le téléphone&#xa0;» remettra en place ce qui a été interrompu.</translation>
    </message>
    <message>
        <source>The Smartphone library RAPI.DLL was not found<byte value="xd"/>
Please install your Smartphone&apos;s desktop sync software (ActiveSync, or Windows Mobile Device Center)</source>
        <translation>La bibliothèque du smartphone RAPI.DLL est introuvable<byte value="xd"/>
Veuillez installer le logiciel de synchronisation de votre smartphone (ActiveSync, ou Windows Mobile Device Center)</translation>
    </message>
    <message>
        <source>The Smartphone library was not found<byte value="xd"/>
Please install SynCE, which provides libsynce.so.0; Quillix Help, &quot;Working with the phone&quot;, tells how</source>
        <translation>La bibliothèque du smartphone est introuvable<byte value="xd"/>
Veuillez installer SynCE, qui fournit libsynce.so.0&#x202f;; l’Aide de Quillix, «&#xa0;Working with the phone&#xa0;», explique comment faire</translation>
    </message>
    <message>
        <source>The Smartphone is locked<byte value="xd"/>
Please unlock it on the phone, or give its password when the sync software asks, and try again</source>
        <translation>Le smartphone est verrouillé<byte value="xd"/>
Veuillez le déverrouiller sur le téléphone, ou donner son mot de passe quand le logiciel de synchronisation le demande, et réessayer</translation>
    </message>
    <message>
        <source>The Smartphone is locked<byte value="xd"/>
Please unlock it with synce-unlock and try again</source>
        <translation>Le smartphone est verrouillé<byte value="xd"/>
Veuillez le déverrouiller avec synce-unlock et réessayer</translation>
    </message>
    <message>
        <source>Error: The Smartphone Dictionary holds more than the %1 bytes the Smartphone reported.<byte value="xd"/>
Nothing was loaded.</source>
        <translation>Erreur&#xa0;: le dictionnaire du smartphone contient plus que les %1 octets annoncés par le smartphone.<byte value="xd"/>
Rien n’a été chargé.</translation>
    </message>
    <message>
        <source>Error: The connection to the Smartphone was lost while its dictionary was being replaced.</source>
        <translation>Erreur&#xa0;: la connexion au smartphone a été perdue pendant le remplacement de son dictionnaire.</translation>
    </message>
    <message>
        <source>Error: Another program changed the Smartphone&apos;s files while its dictionary was being replaced.</source>
        <translation>Erreur&#xa0;: un autre programme a modifié les fichiers du smartphone pendant le remplacement de son dictionnaire.</translation>
    </message>
    <message>
        <source>Error: The connection to the Smartphone was lost while its dictionary was being read.<byte value="xd"/>
Nothing was loaded; the Smartphone keeps its dictionary.</source>
        <translation>Erreur&#xa0;: la connexion au smartphone a été perdue pendant la lecture de son dictionnaire.<byte value="xd"/>
Rien n’a été chargé&#x202f;; le smartphone garde son dictionnaire.</translation>
    </message>
    <message>
        <source>Error: The connection to the Smartphone was lost while the new dictionary was being put in place; the Smartphone may hold either the old or the new dictionary.</source>
        <translation>Erreur&#xa0;: la connexion au smartphone a été perdue pendant la mise en place du nouveau dictionnaire&#x202f;; le smartphone peut contenir l’ancien ou le nouveau dictionnaire.</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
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
            <numerusform>Nouveau dictionnaire, %n mot</numerusform>
            <numerusform>Nouveau dictionnaire, %n mots</numerusform>
        </translation>
    </message>
    <message>
        <source>Saving cancelled, checksum error</source>
        <translation>Annulé&#xa0;: erreur de somme de contrôle</translation>
    </message>
    <message numerus="yes">
        <source>Loaded %n words</source>
        <translation>
            <numerusform>%n mot chargé</numerusform>
            <numerusform>%n mots chargés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Unsaved Changes... %n words</source>
        <translation>
            <numerusform>Modifications non enregistrées... %n mot</numerusform>
            <numerusform>Modifications non enregistrées... %n mots</numerusform>
        </translation>
    </message>
    <message>
        <source>Connecting to Smartphone...</source>
        <translation>Connexion au smartphone...</translation>
    </message>
    <message>
        <source>Saving cancelled, dictionary too large</source>
        <translation>Annulé&#xa0;: dictionnaire trop grand</translation>
    </message>
    <message numerus="yes">
        <source>File Saved, %n words</source>
        <translation>
            <numerusform>Fichier enregistré, %n mot</numerusform>
            <numerusform>Fichier enregistré, %n mots</numerusform>
        </translation>
    </message>
    <message>
        <source>Sending Smartphone Dictionary...</source>
        <translation>Envoi du dictionnaire du smartphone...</translation>
    </message>
    <message>
        <source>Receiving Smartphone Dictionary...</source>
        <translation>Réception du dictionnaire du smartphone...</translation>
    </message>
    <message>
        <source>Connection to Smartphone Failed</source>
        <translation>Échec de la connexion au smartphone</translation>
    </message>
    <message>
        <source>Smartphone not checked, nothing transferred</source>
        <translation>Smartphone non vérifié, rien n’a été transféré</translation>
    </message>
    <message>
        <source>Buffer allocation error :(</source>
        <translation>Erreur d’allocation du tampon&#xa0;:(</translation>
    </message>
    <message>
        <source>Failed to load Smartphone Dictionary</source>
        <translation>Échec du chargement du dictionnaire</translation>
    </message>
    <message>
        <source>Previous Smartphone Dictionary written back</source>
        <translation>Ancien dictionnaire du smartphone réécrit</translation>
    </message>
    <message>
        <source>Smartphone Dictionary may be incomplete</source>
        <translation>Le dictionnaire peut être incomplet</translation>
    </message>
    <message>
        <source>Dictionary updated on Smartphone</source>
        <translation>Dictionnaire mis à jour sur le smartphone</translation>
    </message>
    <message>
        <source>Waiting for another transfer...</source>
        <translation>Attente d’un autre transfert...</translation>
    </message>
    <message>
        <source>Smartphone library missing</source>
        <translation>Bibliothèque du smartphone absente</translation>
    </message>
    <message>
        <source>Smartphone locked</source>
        <translation>Smartphone verrouillé</translation>
    </message>
    <message>
        <source>Please wait, a transfer is in progress</source>
        <translation>Veuillez patienter, un transfert est en cours</translation>
    </message>
    <message>
        <source>Dictionary put back from %1</source>
        <translation>Dictionnaire rétabli depuis %1</translation>
    </message>
    <message numerus="yes">
        <source>%n leftover file(s) backed up and removed</source>
        <translation>
            <numerusform>%n fichier résiduel copié et supprimé</numerusform>
            <numerusform>%n fichiers résiduels copiés et supprimés</numerusform>
        </translation>
    </message>
    <message>
        <source>Transfer interrupted, dictionary not updated</source>
        <translation>Transfert interrompu, pas de mise à jour</translation>
    </message>
    <message>
        <source>Dictionary not put back, nothing transferred</source>
        <translation>Dictionnaire non rétabli, aucun transfert</translation>
    </message>
    <message>
        <source>Backup failed, nothing sent</source>
        <translation>Échec de la sauvegarde, rien n’a été envoyé</translation>
    </message>
    <message numerus="yes">
        <source>%n leftover file(s) not removed</source>
        <translation>
            <numerusform>%n fichier résiduel non supprimé</numerusform>
            <numerusform>%n fichiers résiduels non supprimés</numerusform>
        </translation>
    </message>
    <message>
        <source>Unsaved changes discarded, no copy kept</source>
        <translation>Modifications perdues, aucune copie</translation>
    </message>
    <message numerus="yes">
        <source>%n empty leftover file(s) removed</source>
        <translation>
            <numerusform>%n fichier résiduel vide supprimé</numerusform>
            <numerusform>%n fichiers résiduels vides supprimés</numerusform>
        </translation>
    </message>
    <message>
        <source>Interrupted, phone may hold either dictionary</source>
        <translation>Interrompu, ancien ou nouveau dictionnaire</translation>
    </message>
</context>
<context>
    <name>WordListModel</name>
    <message>
        <source>checked</source>
        <translation>coché</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>non coché</translation>
    </message>
</context>
</TS>
