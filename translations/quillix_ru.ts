<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AboutDialog</name>
    <message>
        <source>The GNU General Public License, version 3, is at https://www.gnu.org/licenses/gpl-3.0.html</source>
        <translation>GNU General Public License, версия 3, находится по адресу https://www.gnu.org/licenses/gpl-3.0.html</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>T9 user dictionary editor</source>
        <translation>Редактор словаря T9</translation>
    </message>
    <message>
        <source>Made by the Quillix team</source>
        <translation>Создано командой Quillix</translation>
    </message>
    <message>
        <source>License...</source>
        <translation>Лицензия...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Quillix developers</source>
        <translation>Copyright © 2026 Разработчики Quillix</translation>
    </message>
    <message>
        <source>This program comes with ABSOLUTELY NO WARRANTY. It is free software under the GNU General Public License, version 3 or later.</source>
        <translation>Эта программа поставляется БЕЗ КАКИХ-ЛИБО ГАРАНТИЙ. Это свободная программа под лицензией GNU General Public License версии 3 или более поздней.</translation>
    </message>
    <message>
        <source>The user guide (F1) is in English.</source>
        <translation>Справка (F1) на английском языке.</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Лицензия</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Displays this help and exits.</source>
        <translation>Показывает эту справку и завершает работу.</translation>
    </message>
    <message>
        <source>Editor for the T9 user dictionary (mst9.udb) of Windows CE smartphones.</source>
        <translation>Редактор пользовательского словаря T9 (mst9.udb) смартфонов на Windows CE.</translation>
    </message>
    <message>
        <source>The dictionary to open, whatever its name.</source>
        <translation>Словарь, который нужно открыть, с любым именем.</translation>
    </message>
    <message>
        <source>Try &apos;quillix --help&apos; for more information.</source>
        <translation>Подробнее: &apos;quillix --help&apos;.</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>Ничего не записано.</translation>
    </message>
    <message>
        <source>%1: word %2 cannot be a line of text (it holds a line break, a zero or half of a surrogate pair) and is left out.</source>
        <translation>%1: слово %2 не может быть строкой текста (в нём есть перевод строки, ноль или половина суррогатной пары) и пропущено.</translation>
    </message>
    <message>
        <source>Cannot write the list to standard output. %1</source>
        <translation>Не удаётся записать список в стандартный вывод. %1</translation>
    </message>
    <message>
        <source>Nothing is left of the word once spaces and { } ¬ | ~ are taken out.</source>
        <translation>После удаления пробелов и { } ¬ | ~ от слова ничего не остаётся.</translation>
    </message>
    <message>
        <source>The priority after the tab must be a whole number from 1 to 29.</source>
        <translation>Приоритет после табуляции должен быть целым числом от 1 до 29.</translation>
    </message>
    <message>
        <source>The line is too long to be a word.</source>
        <translation>Строка слишком длинная для слова.</translation>
    </message>
    <message>
        <source>%1, word %2</source>
        <translation>%1, слово %2</translation>
    </message>
    <message>
        <source>%1: The dictionary is full: the words after this one that it does not hold already are refused without a message.</source>
        <translation>%1: Словарь заполнен: следующие слова, которых в нём ещё нет, отклоняются без сообщений.</translation>
    </message>
    <message>
        <source>%1:%2: The line holds a zero byte: this is neither a list of words nor a dictionary.</source>
        <translation>%1:%2: Строка содержит нулевой байт: это не список слов и не словарь.</translation>
    </message>
    <message>
        <source>%1:%2: The line is not UTF-8 text.</source>
        <translation>%1:%2: Строка не является текстом в UTF-8.</translation>
    </message>
    <message>
        <source>%1 added, %2 already there (%3 given the new priority), %4 refused</source>
        <translation>Добавлено: %1, уже есть: %2 (с новым приоритетом: %3), отклонено: %4</translation>
    </message>
    <message>
        <source>%1 added, %2 already there, %3 refused</source>
        <translation>Добавлено: %1, уже есть: %2, отклонено: %3</translation>
    </message>
    <message>
        <source>Dry run, nothing written: %1</source>
        <translation>Пробный запуск, ничего не записано: %1</translation>
    </message>
    <message>
        <source>Writes the words of the dictionary FILE as a list: one word per line, a tab and its priority, in UTF-8.</source>
        <translation>Записывает слова словаря FILE списком: по одному слову в строке, затем табуляция и приоритет, в UTF-8.</translation>
    </message>
    <message>
        <source>Writes the list to LIST instead of standard output.</source>
        <translation>Записывает список в LIST вместо стандартного вывода.</translation>
    </message>
    <message>
        <source>Adds the words of LIST (a list of words, or another dictionary; - for standard input) to the dictionary that --into names, as Add does.</source>
        <translation>Добавляет слова из LIST (списка слов или другого словаря; - для стандартного ввода) в словарь, указанный в --into, так же как «Добавить».</translation>
    </message>
    <message>
        <source>The dictionary FILE that --import adds to; made when it does not exist.</source>
        <translation>Словарь FILE, в который --import добавляет слова; создаётся, если его нет.</translation>
    </message>
    <message>
        <source>Words already in the dictionary take the priority that the input gives them.</source>
        <translation>Слова, которые уже есть в словаре, получают приоритет из входных данных.</translation>
    </message>
    <message>
        <source>Says what --import would do, and writes nothing.</source>
        <translation>Сообщает, что сделал бы --import, ничего не записывая.</translation>
    </message>
    <message>
        <source>--export and --import cannot be given together.</source>
        <translation>--export и --import нельзя указывать вместе.</translation>
    </message>
    <message>
        <source>--into, --update and --dry-run go with --import.</source>
        <translation>--into, --update и --dry-run используются только с --import.</translation>
    </message>
    <message>
        <source>--output goes with --export.</source>
        <translation>--output используется только с --export.</translation>
    </message>
    <message>
        <source>No file to open can be named with --export or --import.</source>
        <translation>С --export или --import нельзя указывать файл для открытия.</translation>
    </message>
    <message>
        <source>--import needs --into FILE.</source>
        <translation>Для --import нужен --into FILE.</translation>
    </message>
    <message>
        <source>The list and the dictionary are the same file.</source>
        <translation>Список и словарь — один и тот же файл.</translation>
    </message>
    <message>
        <source>The list would replace the dictionary it is made from.</source>
        <translation>Список заменил бы словарь, из которого он создаётся.</translation>
    </message>
</context>
<context>
    <name>EditWordDialog</name>
    <message>
        <source> Edit word</source>
        <translation> Изменить слово</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Слово</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Приор.</translation>
    </message>
    <message>
        <source>WARNING!</source>
        <translation>ВНИМАНИЕ</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низк.</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Выс.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>It is not a regular file.</source>
        <translation>Это не обычный файл.</translation>
    </message>
    <message>
        <source>There is not enough memory to hold its words.</source>
        <translation>Недостаточно памяти для его слов.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Не удаётся открыть файл «%1». %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Не удаётся прочитать файл «%1». %2</translation>
    </message>
    <message>
        <source>Cannot load file &quot;%1&quot;. %2</source>
        <translation>Не удаётся загрузить файл «%1». %2</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;. %2</source>
        <translation>Не удаётся сохранить файл «%1». %2</translation>
    </message>
    <message>
        <source>Only %1 of %2 bytes could be written; the disk may be full.</source>
        <translation>Удалось записать только %1 из %2 байт; возможно, диск заполнен.</translation>
    </message>
    <message>
        <source>It does not hold %1 bytes.</source>
        <translation>Он не содержит %1 байт.</translation>
    </message>
    <message>
        <source>There is not enough memory to keep a copy of the version on disk.</source>
        <translation>Недостаточно памяти, чтобы сохранить копию версии с диска.</translation>
    </message>
    <message>
        <source>Another program has changed it, and a copy of its version could not be kept.</source>
        <translation>Другая программа изменила его, и сохранить копию её версии не удалось.</translation>
    </message>
    <message>
        <source>%1 The new content is kept in %2.</source>
        <translation>%1 Новое содержимое сохранено в %2.</translation>
    </message>
    <message>
        <source>It is not a T9 dictionary.</source>
        <translation>Это не словарь T9.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Select All</source>
        <translation>Отметить все</translation>
    </message>
    <message>
        <source>Quillix Help</source>
        <translation>Справка Quillix</translation>
    </message>
    <message>
        <source>User Dictionary</source>
        <translation>Пользовательский словарь</translation>
    </message>
    <message>
        <source>New Word Entry</source>
        <translation>Ввод нового слова</translation>
    </message>
    <message>
        <source>Add word</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Delete words</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>New Dictionary</source>
        <translation>Новый словарь</translation>
    </message>
    <message>
        <source>Open Dictionary</source>
        <translation>Открыть словарь</translation>
    </message>
    <message>
        <source>Open From Phone</source>
        <translation>Открыть с телефона</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Save to Phone</source>
        <translation>Сохранить на телефон</translation>
    </message>
    <message>
        <source>Reset Priority (All)</source>
        <translation>Сбросить приоритет (все)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Новый</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Открыть...</translation>
    </message>
    <message>
        <source>Open from Phone...</source>
        <translation>Открыть с телефона...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Сохранить как...</translation>
    </message>
    <message>
        <source>Save to Phone...</source>
        <translation>Сохранить на телефон...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>About..</source>
        <translation>О программе...</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить слово</translation>
    </message>
    <message>
        <source>(De)Select All</source>
        <translation>Отметить все / снять отметки</translation>
    </message>
    <message>
        <source>MS T9 Dictionary (*.udb)</source>
        <translation>Словарь MS T9 (*.udb)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Все файлы (*.*)</translation>
    </message>
    <message>
        <source>Save T9 Dictionary....</source>
        <translation>Сохранить словарь T9...</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Снять все отметки</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Приор.</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Word already exists!</source>
        <translation>Такое слово уже есть!</translation>
    </message>
    <message>
        <source>Not enough space in Dictionary to add a word of that length!<byte value="xd"/>
Please delete one or more words and try again</source>
        <translation>В словаре недостаточно места для слова такой длины!<byte value="xd"/>
Удалите одно или несколько слов и повторите попытку</translation>
    </message>
    <message>
        <source>This dictionary needs %1 bytes, more than the %2 the Smartphone holds.<byte value="xd"/>
Please delete one or more words and try again</source>
        <translation>Этому словарю нужно %1 байт, больше, чем %2, которые вмещает смартфон.<byte value="xd"/>
Удалите одно или несколько слов и повторите попытку</translation>
    </message>
    <message>
        <source>Not enough space in Dictionary to add word!<byte value="xd"/>
Please delete one or more words and try again</source>
        <translation>В словаре недостаточно места, чтобы добавить слово!<byte value="xd"/>
Удалите одно или несколько слов и повторите попытку</translation>
    </message>
    <message>
        <source>Unable to calculate Priority Checksum<byte value="xd"/>
Please try deleting one or more words from the dictionary, if this fails please send a copy of the dictionary and details of this error to the contact address in the help file</source>
        <translation>Не удаётся вычислить контрольную сумму приоритетов<byte value="xd"/>
Попробуйте удалить из словаря одно или несколько слов; если это не поможет, отправьте копию словаря и сведения об этой ошибке по контактному адресу из справки</translation>
    </message>
    <message>
        <source>Error #%1</source>
        <translation>Ошибка № %1</translation>
    </message>
    <message>
        <source>Failed to connect to Smartphone<byte value="xd"/>
Please check your connection or attach your Smartphone if you have not done so already</source>
        <translation>Не удалось подключиться к смартфону<byte value="xd"/>
Проверьте соединение или подключите смартфон, если ещё не сделали этого</translation>
    </message>
    <message>
        <source>Error: Could not look for an interrupted transfer on the Smartphone.<byte value="xd"/>
Nothing was changed; please try again.</source>
        <translation>Ошибка: не удалось проверить смартфон на прерванную передачу.<byte value="xd"/>
Ничего не изменено; повторите попытку.</translation>
    </message>
    <message>
        <source>Error: The Smartphone Dictionary was left as %1 by an interrupted transfer and could not be put back.<byte value="xd"/>
Nothing was changed; please try again.</source>
        <translation>Ошибка: прерванная передача оставила словарь смартфона под именем %1, и его не удалось вернуть на место.<byte value="xd"/>
Ничего не изменено; повторите попытку.</translation>
    </message>
    <message>
        <source>Error: Could not open remote file.</source>
        <translation>Ошибка: не удалось открыть удалённый файл.</translation>
    </message>
    <message>
        <source>%1: Could not allocate file buffer.</source>
        <translation>%1: не удалось выделить буфер файла.</translation>
    </message>
    <message>
        <source>%1: Could not open Dictionary<byte value="xd"/>
This may be caused by not having a dictionary file on your phone,<byte value="xd"/>
try creating a new one and save it to your phone</source>
        <translation>%1: не удалось открыть словарь<byte value="xd"/>
Возможно, на телефоне нет файла словаря,<byte value="xd"/>
создайте новый и сохраните его на телефон</translation>
    </message>
    <message>
        <source>Error: Only %1 of the %2 bytes of the Smartphone Dictionary arrived.<byte value="xd"/>
Nothing was loaded.</source>
        <translation>Ошибка: получено только %1 из %2 байт словаря смартфона.<byte value="xd"/>
Ничего не загружено.</translation>
    </message>
    <message>
        <source>Error: Could not back up the dictionary on the Smartphone.<byte value="xd"/>
Nothing was sent; the phone keeps its dictionary.</source>
        <translation>Ошибка: не удалось сделать резервную копию словаря смартфона.<byte value="xd"/>
Ничего не отправлено; на телефоне остался его словарь.</translation>
    </message>
    <message>
        <source>unable to create dictionary on Device</source>
        <translation>не удаётся создать словарь на устройстве</translation>
    </message>
    <message>
        <source>Failed to Write Dictionary to Phone</source>
        <translation>Не удалось записать словарь на телефон</translation>
    </message>
    <message>
        <source>Failed to Write Dictionary to Phone<byte value="xd"/>
The dictionary on the Smartphone may be incomplete.</source>
        <translation>Не удалось записать словарь на телефон<byte value="xd"/>
Словарь на смартфоне может быть неполным.</translation>
    </message>
    <message>
        <source>Failed to Write Dictionary to Phone<byte value="xd"/>
The dictionary on the Smartphone may be incomplete; what it held before is in &quot;%1&quot;.</source>
        <translation>Не удалось записать словарь на телефон<byte value="xd"/>
Словарь на смартфоне может быть неполным; прежнее содержимое находится в «%1».</translation>
    </message>
    <message>
        <source>Transfer complete!</source>
        <translation>Передача завершена!</translation>
    </message>
    <message>
        <source>There is not enough memory to finish this command.</source>
        <translation>Недостаточно памяти для выполнения этой команды.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
The next Open from Phone or Save to Phone puts back what was interrupted.</source>
        <translation><byte value="xd"/>
Следующее «Открыть с телефона» или «Сохранить на телефон» восстановит то, что было прервано.</translation>
    </message>
    <message>
        <source>The Smartphone library RAPI.DLL was not found<byte value="xd"/>
Please install your Smartphone&apos;s desktop sync software (ActiveSync, or Windows Mobile Device Center)</source>
        <translation>Библиотека смартфона RAPI.DLL не найдена<byte value="xd"/>
Установите программу синхронизации для смартфона (ActiveSync или Windows Mobile Device Center)</translation>
    </message>
    <message>
        <source>The Smartphone library was not found<byte value="xd"/>
Please install SynCE, which provides libsynce.so.0; Quillix Help, &quot;Working with the phone&quot;, tells how</source>
        <translation>Библиотека смартфона не найдена<byte value="xd"/>
Установите SynCE, который предоставляет libsynce.so.0; как это сделать, описано в справке Quillix, раздел «Working with the phone»</translation>
    </message>
    <message>
        <source>The Smartphone is locked<byte value="xd"/>
Please unlock it on the phone, or give its password when the sync software asks, and try again</source>
        <translation>Смартфон заблокирован<byte value="xd"/>
Разблокируйте его на телефоне или введите пароль, когда программа синхронизации его запросит, и повторите попытку</translation>
    </message>
    <message>
        <source>The Smartphone is locked<byte value="xd"/>
Please unlock it with synce-unlock and try again</source>
        <translation>Смартфон заблокирован<byte value="xd"/>
Разблокируйте его с помощью synce-unlock и повторите попытку</translation>
    </message>
    <message>
        <source>Error: The Smartphone Dictionary holds more than the %1 bytes the Smartphone reported.<byte value="xd"/>
Nothing was loaded.</source>
        <translation>Ошибка: словарь смартфона больше, чем %1 байт, о которых сообщил смартфон.<byte value="xd"/>
Ничего не загружено.</translation>
    </message>
    <message>
        <source>Error: The connection to the Smartphone was lost while its dictionary was being replaced.</source>
        <translation>Ошибка: соединение со смартфоном прервалось во время замены его словаря.</translation>
    </message>
    <message>
        <source>Error: Another program changed the Smartphone&apos;s files while its dictionary was being replaced.</source>
        <translation>Ошибка: другая программа изменила файлы смартфона во время замены его словаря.</translation>
    </message>
    <message>
        <source>Error: The connection to the Smartphone was lost while its dictionary was being read.<byte value="xd"/>
Nothing was loaded; the Smartphone keeps its dictionary.</source>
        <translation>Ошибка: соединение со смартфоном прервалось во время чтения его словаря.<byte value="xd"/>
Ничего не загружено; словарь на смартфоне не изменился.</translation>
    </message>
    <message>
        <source>Error: The connection to the Smartphone was lost while the new dictionary was being put in place; the Smartphone may hold either the old or the new dictionary.</source>
        <translation>Ошибка: соединение со смартфоном прервалось, когда новый словарь ставился на место; на смартфоне может быть как старый, так и новый словарь.</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message numerus="yes">
        <source>New Dictionary %n words</source>
        <translation>
            <numerusform>Новый словарь, %n слово</numerusform>
            <numerusform>Новый словарь, %n слова</numerusform>
            <numerusform>Новый словарь, %n слов</numerusform>
        </translation>
    </message>
    <message>
        <source>Saving cancelled, checksum error</source>
        <translation>Отменено: ошибка контрольной суммы</translation>
    </message>
    <message numerus="yes">
        <source>Loaded %n words</source>
        <translation>
            <numerusform>Загружено %n слово</numerusform>
            <numerusform>Загружено %n слова</numerusform>
            <numerusform>Загружено %n слов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Unsaved Changes... %n words</source>
        <translation>
            <numerusform>Несохранённые изменения... %n слово</numerusform>
            <numerusform>Несохранённые изменения... %n слова</numerusform>
            <numerusform>Несохранённые изменения... %n слов</numerusform>
        </translation>
    </message>
    <message>
        <source>Connecting to Smartphone...</source>
        <translation>Подключение к смартфону...</translation>
    </message>
    <message>
        <source>Saving cancelled, dictionary too large</source>
        <translation>Отменено: словарь слишком велик</translation>
    </message>
    <message numerus="yes">
        <source>File Saved, %n words</source>
        <translation>
            <numerusform>Файл сохранён, %n слово</numerusform>
            <numerusform>Файл сохранён, %n слова</numerusform>
            <numerusform>Файл сохранён, %n слов</numerusform>
        </translation>
    </message>
    <message>
        <source>Sending Smartphone Dictionary...</source>
        <translation>Отправка словаря смартфона...</translation>
    </message>
    <message>
        <source>Receiving Smartphone Dictionary...</source>
        <translation>Получение словаря смартфона...</translation>
    </message>
    <message>
        <source>Connection to Smartphone Failed</source>
        <translation>Не удалось подключиться к смартфону</translation>
    </message>
    <message>
        <source>Smartphone not checked, nothing transferred</source>
        <translation>Смартфон не проверен, ничего не передано</translation>
    </message>
    <message>
        <source>Buffer allocation error :(</source>
        <translation>Ошибка выделения буфера :(</translation>
    </message>
    <message>
        <source>Failed to load Smartphone Dictionary</source>
        <translation>Не удалось загрузить словарь смартфона</translation>
    </message>
    <message>
        <source>Previous Smartphone Dictionary written back</source>
        <translation>Прежний словарь записан обратно</translation>
    </message>
    <message>
        <source>Smartphone Dictionary may be incomplete</source>
        <translation>Словарь смартфона может быть неполным</translation>
    </message>
    <message>
        <source>Dictionary updated on Smartphone</source>
        <translation>Словарь на смартфоне обновлён</translation>
    </message>
    <message>
        <source>Waiting for another transfer...</source>
        <translation>Ожидание другой передачи...</translation>
    </message>
    <message>
        <source>Smartphone library missing</source>
        <translation>Нет библиотеки смартфона</translation>
    </message>
    <message>
        <source>Smartphone locked</source>
        <translation>Смартфон заблокирован</translation>
    </message>
    <message>
        <source>Please wait, a transfer is in progress</source>
        <translation>Подождите, идёт обмен со смартфоном</translation>
    </message>
    <message>
        <source>Dictionary put back from %1</source>
        <translation>Словарь восстановлен из %1</translation>
    </message>
    <message numerus="yes">
        <source>%n leftover file(s) backed up and removed</source>
        <translation>
            <numerusform>%n лишний файл сохранён и удалён</numerusform>
            <numerusform>%n лишних файла сохранены и удалены</numerusform>
            <numerusform>%n лишних файлов сохранено и удалено</numerusform>
        </translation>
    </message>
    <message>
        <source>Transfer interrupted, dictionary not updated</source>
        <translation>Передача прервана, словарь не обновлён</translation>
    </message>
    <message>
        <source>Dictionary not put back, nothing transferred</source>
        <translation>Словарь не восстановлен, передачи нет</translation>
    </message>
    <message>
        <source>Backup failed, nothing sent</source>
        <translation>Копия не создана, ничего не отправлено</translation>
    </message>
    <message numerus="yes">
        <source>%n leftover file(s) not removed</source>
        <translation>
            <numerusform>%n лишний файл не удалён</numerusform>
            <numerusform>%n лишних файла не удалены</numerusform>
            <numerusform>%n лишних файлов не удалено</numerusform>
        </translation>
    </message>
    <message>
        <source>Unsaved changes discarded, no copy kept</source>
        <translation>Изменения сброшены, копии нет</translation>
    </message>
    <message numerus="yes">
        <source>%n empty leftover file(s) removed</source>
        <translation>
            <numerusform>%n пустой лишний файл удалён</numerusform>
            <numerusform>%n пустых лишних файла удалены</numerusform>
            <numerusform>%n пустых лишних файлов удалено</numerusform>
        </translation>
    </message>
    <message>
        <source>Interrupted, phone may hold either dictionary</source>
        <translation>Прервано, словарь старый или новый</translation>
    </message>
</context>
<context>
    <name>WordListModel</name>
    <message>
        <source>checked</source>
        <translation>отмечено</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>не отмечено</translation>
    </message>
</context>
</TS>
