<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>The GNU General Public License, version 3, is at https://www.gnu.org/licenses/gpl-3.0.html</source>
        <translation>A GNU General Public License, versão 3, está em https://www.gnu.org/licenses/gpl-3.0.html</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>T9 user dictionary editor</source>
        <translation>Editor do dicionário T9</translation>
    </message>
    <message>
        <source>Made by the Quillix team</source>
        <translation>Feito pela equipe do Quillix</translation>
    </message>
    <message>
        <source>License...</source>
        <translation>Licença...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Quillix developers</source>
        <translation>Copyright © 2026 Os desenvolvedores do Quillix</translation>
    </message>
    <message>
        <source>This program comes with ABSOLUTELY NO WARRANTY. It is free software under the GNU General Public License, version 3 or later.</source>
        <translation>Este programa vem SEM NENHUMA GARANTIA. É software livre sob a GNU General Public License, versão 3 ou posterior.</translation>
    </message>
    <message>
        <source>The user guide (F1) is in English.</source>
        <translation>A ajuda (F1) está em inglês.</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licença</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Displays this help and exits.</source>
        <translation>Mostra esta ajuda e sai.</translation>
    </message>
    <message>
        <source>Editor for the T9 user dictionary (mst9.udb) of Windows CE smartphones.</source>
        <translation>Editor do dicionário do usuário T9 (mst9.udb) de smartphones Windows CE.</translation>
    </message>
    <message>
        <source>The dictionary to open, whatever its name.</source>
        <translation>O dicionário a ser aberto, seja qual for o nome.</translation>
    </message>
    <message>
        <source>Try &apos;quillix --help&apos; for more information.</source>
        <translation>Tente &apos;quillix --help&apos; para mais informações.</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>Nada foi gravado.</translation>
    </message>
    <message>
        <source>%1: word %2 cannot be a line of text (it holds a line break, a zero or half of a surrogate pair) and is left out.</source>
        <translation>%1: a palavra %2 não pode ser uma linha de texto (contém uma quebra de linha, um zero ou metade de um par substituto) e é omitida.</translation>
    </message>
    <message>
        <source>Cannot write the list to standard output. %1</source>
        <translation>Não é possível gravar a lista na saída padrão. %1</translation>
    </message>
    <message>
        <source>Nothing is left of the word once spaces and { } ¬ | ~ are taken out.</source>
        <translation>Não sobra nada da palavra depois de retirados os espaços e { } ¬ | ~.</translation>
    </message>
    <message>
        <source>The priority after the tab must be a whole number from 1 to 29.</source>
        <translation>A prioridade depois da tabulação deve ser um número inteiro de 1 a 29.</translation>
    </message>
    <message>
        <source>The line is too long to be a word.</source>
        <translation>A linha é longa demais para ser uma palavra.</translation>
    </message>
    <message>
        <source>%1, word %2</source>
        <translation>%1, palavra %2</translation>
    </message>
    <message>
        <source>%1: The dictionary is full: the words after this one that it does not hold already are refused without a message.</source>
        <translation>%1: O dicionário está cheio: as palavras seguintes que ele ainda não contém são recusadas sem mensagem.</translation>
    </message>
    <message>
        <source>%1:%2: The line holds a zero byte: this is neither a list of words nor a dictionary.</source>
        <translation>%1:%2: A linha contém um byte zero: não é uma lista de palavras nem um dicionário.</translation>
    </message>
    <message>
        <source>%1:%2: The line is not UTF-8 text.</source>
        <translation>%1:%2: A linha não é texto UTF-8.</translation>
    </message>
    <message>
        <source>%1 added, %2 already there (%3 given the new priority), %4 refused</source>
        <translation>Adicionadas: %1, já existentes: %2 (%3 com a nova prioridade), recusadas: %4</translation>
    </message>
    <message>
        <source>%1 added, %2 already there, %3 refused</source>
        <translation>Adicionadas: %1, já existentes: %2, recusadas: %3</translation>
    </message>
    <message>
        <source>Dry run, nothing written: %1</source>
        <translation>Simulação, nada foi gravado: %1</translation>
    </message>
    <message>
        <source>Writes the words of the dictionary FILE as a list: one word per line, a tab and its priority, in UTF-8.</source>
        <translation>Grava as palavras do dicionário FILE como uma lista: uma palavra por linha, uma tabulação e sua prioridade, em UTF-8.</translation>
    </message>
    <message>
        <source>Writes the list to LIST instead of standard output.</source>
        <translation>Grava a lista em LIST em vez da saída padrão.</translation>
    </message>
    <message>
        <source>Adds the words of LIST (a list of words, or another dictionary; - for standard input) to the dictionary that --into names, as Add does.</source>
        <translation>Adiciona as palavras de LIST (uma lista de palavras ou outro dicionário; - para a entrada padrão) ao dicionário indicado por --into, como faz &quot;Adicionar&quot;.</translation>
    </message>
    <message>
        <source>The dictionary FILE that --import adds to; made when it does not exist.</source>
        <translation>O dicionário FILE ao qual --import adiciona as palavras; é criado se não existir.</translation>
    </message>
    <message>
        <source>Words already in the dictionary take the priority that the input gives them.</source>
        <translation>As palavras que já estão no dicionário recebem a prioridade dada pela entrada.</translation>
    </message>
    <message>
        <source>Says what --import would do, and writes nothing.</source>
        <translation>Informa o que --import faria, sem gravar nada.</translation>
    </message>
    <message>
        <source>--export and --import cannot be given together.</source>
        <translation>--export e --import não podem ser usados juntos.</translation>
    </message>
    <message>
        <source>--into, --update and --dry-run go with --import.</source>
        <translation>--into, --update e --dry-run são usados com --import.</translation>
    </message>
    <message>
        <source>--output goes with --export.</source>
        <translation>--output é usado com --export.</translation>
    </message>
    <message>
        <source>No file to open can be named with --export or --import.</source>
        <translation>Não é possível indicar um arquivo a ser aberto com --export ou --import.</translation>
    </message>
    <message>
        <source>--import needs --into FILE.</source>
        <translation>--import precisa de --into FILE.</translation>
    </message>
    <message>
        <source>The list and the dictionary are the same file.</source>
        <translation>A lista e o dicionário são o mesmo arquivo.</translation>
    </message>
    <message>
        <source>The list would replace the dictionary it is made from.</source>
        <translation>A lista substituiria o dicionário do qual é gerada.</translation>
    </message>
</context>
<context>
    <name>EditWordDialog</name>
    <message>
        <source> Edit word</source>
        <translation> Editar palavra</translation>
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
        <translation>ATENÇÃO!</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixa</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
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
        <translation>Não é um arquivo comum.</translation>
    </message>
    <message>
        <source>There is not enough memory to hold its words.</source>
        <translation>Não há memória suficiente para guardar as palavras.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Não é possível abrir o arquivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Não é possível ler o arquivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot load file &quot;%1&quot;. %2</source>
        <translation>Não é possível carregar o arquivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;. %2</source>
        <translation>Não é possível salvar o arquivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Only %1 of %2 bytes could be written; the disk may be full.</source>
        <translation>Apenas %1 de %2 bytes puderam ser gravados; o disco pode estar cheio.</translation>
    </message>
    <message>
        <source>It does not hold %1 bytes.</source>
        <translation>Não contém %1 bytes.</translation>
    </message>
    <message>
        <source>There is not enough memory to keep a copy of the version on disk.</source>
        <translation>Não há memória suficiente para guardar uma cópia da versão em disco.</translation>
    </message>
    <message>
        <source>Another program has changed it, and a copy of its version could not be kept.</source>
        <translation>Outro programa o alterou, e não foi possível guardar uma cópia da versão dele.</translation>
    </message>
    <message>
        <source>%1 The new content is kept in %2.</source>
        <translation>%1 O novo conteúdo foi mantido em %2.</translation>
    </message>
    <message>
        <source>It is not a T9 dictionary.</source>
        <translation>Não é um dicionário T9.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Select All</source>
        <translation>Marcar tudo</translation>
    </message>
    <message>
        <source>Quillix Help</source>
        <translation>Ajuda do Quillix</translation>
    </message>
    <message>
        <source>User Dictionary</source>
        <translation>Dicionário do usuário</translation>
    </message>
    <message>
        <source>New Word Entry</source>
        <translation>Nova palavra</translation>
    </message>
    <message>
        <source>Add word</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Delete words</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>New Dictionary</source>
        <translation>Novo dicionário</translation>
    </message>
    <message>
        <source>Open Dictionary</source>
        <translation>Abrir dicionário</translation>
    </message>
    <message>
        <source>Open From Phone</source>
        <translation>Abrir do telefone</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>Save to Phone</source>
        <translation>Salvar no telefone</translation>
    </message>
    <message>
        <source>Reset Priority (All)</source>
        <translation>Redefinir prioridade (todas)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Abrir...</translation>
    </message>
    <message>
        <source>Open from Phone...</source>
        <translation>Abrir do telefone...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Salvar como...</translation>
    </message>
    <message>
        <source>Save to Phone...</source>
        <translation>Salvar no telefone...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>About..</source>
        <translation>Sobre...</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir palavra</translation>
    </message>
    <message>
        <source>(De)Select All</source>
        <translation>(Des)marcar tudo</translation>
    </message>
    <message>
        <source>MS T9 Dictionary (*.udb)</source>
        <translation>Dicionário MS T9 (*.udb)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos os arquivos (*.*)</translation>
    </message>
    <message>
        <source>Save T9 Dictionary....</source>
        <translation>Salvar dicionário T9...</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Desmarcar tudo</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prior.</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Word already exists!</source>
        <translation>A palavra já existe!</translation>
    </message>
    <message>
        <source>Not enough space in Dictionary to add a word of that length!<byte value="xd"/>
Please delete one or more words and try again</source>
        <translation>Não há espaço suficiente no dicionário para uma palavra desse tamanho!<byte value="xd"/>
Exclua uma ou mais palavras e tente novamente</translation>
    </message>
    <message>
        <source>This dictionary needs %1 bytes, more than the %2 the Smartphone holds.<byte value="xd"/>
Please delete one or more words and try again</source>
        <translation>Este dicionário precisa de %1 bytes, mais do que os %2 que o smartphone comporta.<byte value="xd"/>
Exclua uma ou mais palavras e tente novamente</translation>
    </message>
    <message>
        <source>Not enough space in Dictionary to add word!<byte value="xd"/>
Please delete one or more words and try again</source>
        <translation>Não há espaço suficiente no dicionário para adicionar a palavra!<byte value="xd"/>
Exclua uma ou mais palavras e tente novamente</translation>
    </message>
    <message>
        <source>Unable to calculate Priority Checksum<byte value="xd"/>
Please try deleting one or more words from the dictionary, if this fails please send a copy of the dictionary and details of this error to the contact address in the help file</source>
        <translation>Não é possível calcular a soma de verificação das prioridades<byte value="xd"/>
Tente excluir uma ou mais palavras do dicionário; se isso falhar, envie uma cópia do dicionário e os detalhes deste erro para o endereço de contato da ajuda</translation>
    </message>
    <message>
        <source>Error #%1</source>
        <translation>Erro nº %1</translation>
    </message>
    <message>
        <source>Failed to connect to Smartphone<byte value="xd"/>
Please check your connection or attach your Smartphone if you have not done so already</source>
        <translation>Falha ao conectar-se ao smartphone<byte value="xd"/>
Verifique a conexão ou conecte seu smartphone, caso ainda não o tenha feito</translation>
    </message>
    <message>
        <source>Error: Could not look for an interrupted transfer on the Smartphone.<byte value="xd"/>
Nothing was changed; please try again.</source>
        <translation>Erro: não foi possível procurar uma transferência interrompida no smartphone.<byte value="xd"/>
Nada foi alterado; tente novamente.</translation>
    </message>
    <message>
        <source>Error: The Smartphone Dictionary was left as %1 by an interrupted transfer and could not be put back.<byte value="xd"/>
Nothing was changed; please try again.</source>
        <translation>Erro: uma transferência interrompida deixou o dicionário do smartphone como %1 e não foi possível restaurá-lo.<byte value="xd"/>
Nada foi alterado; tente novamente.</translation>
    </message>
    <message>
        <source>Error: Could not open remote file.</source>
        <translation>Erro: não foi possível abrir o arquivo remoto.</translation>
    </message>
    <message>
        <source>%1: Could not allocate file buffer.</source>
        <translation>%1: não foi possível alocar o buffer do arquivo.</translation>
    </message>
    <message>
        <source>%1: Could not open Dictionary<byte value="xd"/>
This may be caused by not having a dictionary file on your phone,<byte value="xd"/>
try creating a new one and save it to your phone</source>
        <translation>%1: não foi possível abrir o dicionário<byte value="xd"/>
Talvez seu telefone não tenha um arquivo de dicionário,<byte value="xd"/>
crie um novo e salve-o no telefone</translation>
    </message>
    <message>
        <source>Error: Only %1 of the %2 bytes of the Smartphone Dictionary arrived.<byte value="xd"/>
Nothing was loaded.</source>
        <translation>Erro: chegaram apenas %1 dos %2 bytes do dicionário do smartphone.<byte value="xd"/>
Nada foi carregado.</translation>
    </message>
    <message>
        <source>Error: Could not back up the dictionary on the Smartphone.<byte value="xd"/>
Nothing was sent; the phone keeps its dictionary.</source>
        <translation>Erro: não foi possível fazer backup do dicionário do smartphone.<byte value="xd"/>
Nada foi enviado; o telefone mantém o seu dicionário.</translation>
    </message>
    <message>
        <source>unable to create dictionary on Device</source>
        <translation>não foi possível criar o dicionário no dispositivo</translation>
    </message>
    <message>
        <source>Failed to Write Dictionary to Phone</source>
        <translation>Falha ao gravar o dicionário no telefone</translation>
    </message>
    <message>
        <source>Failed to Write Dictionary to Phone<byte value="xd"/>
The dictionary on the Smartphone may be incomplete.</source>
        <translation>Falha ao gravar o dicionário no telefone<byte value="xd"/>
O dicionário pode estar incompleto.</translation>
    </message>
    <message>
        <source>Failed to Write Dictionary to Phone<byte value="xd"/>
The dictionary on the Smartphone may be incomplete; what it held before is in &quot;%1&quot;.</source>
        <translation>Falha ao gravar o dicionário no telefone<byte value="xd"/>
O dicionário pode estar incompleto; o que havia antes está em &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Transfer complete!</source>
        <translation>Transferência concluída!</translation>
    </message>
    <message>
        <source>There is not enough memory to finish this command.</source>
        <translation>Não há memória suficiente para concluir este comando.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
The next Open from Phone or Save to Phone puts back what was interrupted.</source>
        <translation><byte value="xd"/>
O próximo &quot;Abrir do telefone&quot; ou &quot;Salvar no telefone&quot; restaura o que foi interrompido.</translation>
    </message>
    <message>
        <source>The Smartphone library RAPI.DLL was not found<byte value="xd"/>
Please install your Smartphone&apos;s desktop sync software (ActiveSync, or Windows Mobile Device Center)</source>
        <translation>A biblioteca do smartphone RAPI.DLL não foi encontrada<byte value="xd"/>
Instale o software de sincronização do seu smartphone (ActiveSync, ou Windows Mobile Device Center)</translation>
    </message>
    <message>
        <source>The Smartphone library was not found<byte value="xd"/>
Please install SynCE, which provides libsynce.so.0; Quillix Help, &quot;Working with the phone&quot;, tells how</source>
        <translation>A biblioteca do smartphone não foi encontrada<byte value="xd"/>
Instale o SynCE, que fornece libsynce.so.0; a Ajuda do Quillix, &quot;Working with the phone&quot;, explica como</translation>
    </message>
    <message>
        <source>The Smartphone is locked<byte value="xd"/>
Please unlock it on the phone, or give its password when the sync software asks, and try again</source>
        <translation>O smartphone está bloqueado<byte value="xd"/>
Desbloqueie-o no telefone, ou informe a senha quando o software de sincronização pedir, e tente novamente</translation>
    </message>
    <message>
        <source>The Smartphone is locked<byte value="xd"/>
Please unlock it with synce-unlock and try again</source>
        <translation>O smartphone está bloqueado<byte value="xd"/>
Desbloqueie-o com synce-unlock e tente novamente</translation>
    </message>
    <message>
        <source>Error: The Smartphone Dictionary holds more than the %1 bytes the Smartphone reported.<byte value="xd"/>
Nothing was loaded.</source>
        <translation>Erro: o dicionário do smartphone contém mais do que os %1 bytes informados pelo smartphone.<byte value="xd"/>
Nada foi carregado.</translation>
    </message>
    <message>
        <source>Error: The connection to the Smartphone was lost while its dictionary was being replaced.</source>
        <translation>Erro: a conexão com o smartphone caiu enquanto o dicionário dele era substituído.</translation>
    </message>
    <message>
        <source>Error: Another program changed the Smartphone&apos;s files while its dictionary was being replaced.</source>
        <translation>Erro: outro programa alterou os arquivos do smartphone enquanto o dicionário dele era substituído.</translation>
    </message>
    <message>
        <source>Error: The connection to the Smartphone was lost while its dictionary was being read.<byte value="xd"/>
Nothing was loaded; the Smartphone keeps its dictionary.</source>
        <translation>Erro: a conexão com o smartphone caiu enquanto o dicionário dele era lido.<byte value="xd"/>
Nada foi carregado; o smartphone mantém o dicionário dele.</translation>
    </message>
    <message>
        <source>Error: The connection to the Smartphone was lost while the new dictionary was being put in place; the Smartphone may hold either the old or the new dictionary.</source>
        <translation>Erro: a conexão com o smartphone caiu enquanto o novo dicionário era colocado no lugar; o smartphone pode ter o dicionário antigo ou o novo.</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message numerus="yes">
        <source>New Dictionary %n words</source>
        <translation>
            <numerusform>Novo dicionário, %n palavras</numerusform>
            <numerusform>Novo dicionário, %n palavras</numerusform>
        </translation>
    </message>
    <message>
        <source>Saving cancelled, checksum error</source>
        <translation>Cancelado: erro de soma de verificação</translation>
    </message>
    <message numerus="yes">
        <source>Loaded %n words</source>
        <translation>
            <numerusform>%n palavra carregada</numerusform>
            <numerusform>%n palavras carregadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Unsaved Changes... %n words</source>
        <translation>
            <numerusform>Alterações não salvas... %n palavra</numerusform>
            <numerusform>Alterações não salvas... %n palavras</numerusform>
        </translation>
    </message>
    <message>
        <source>Connecting to Smartphone...</source>
        <translation>Conectando ao smartphone...</translation>
    </message>
    <message>
        <source>Saving cancelled, dictionary too large</source>
        <translation>Cancelado: dicionário grande demais</translation>
    </message>
    <message numerus="yes">
        <source>File Saved, %n words</source>
        <translation>
            <numerusform>Arquivo salvo, %n palavra</numerusform>
            <numerusform>Arquivo salvo, %n palavras</numerusform>
        </translation>
    </message>
    <message>
        <source>Sending Smartphone Dictionary...</source>
        <translation>Enviando o dicionário do smartphone...</translation>
    </message>
    <message>
        <source>Receiving Smartphone Dictionary...</source>
        <translation>Recebendo o dicionário do smartphone...</translation>
    </message>
    <message>
        <source>Connection to Smartphone Failed</source>
        <translation>Falha na conexão com o smartphone</translation>
    </message>
    <message>
        <source>Smartphone not checked, nothing transferred</source>
        <translation>Smartphone não verificado, nada transferido</translation>
    </message>
    <message>
        <source>Buffer allocation error :(</source>
        <translation>Erro ao alocar o buffer :(</translation>
    </message>
    <message>
        <source>Failed to load Smartphone Dictionary</source>
        <translation>Falha ao carregar o dicionário do smartphone</translation>
    </message>
    <message>
        <source>Previous Smartphone Dictionary written back</source>
        <translation>Dicionário anterior do smartphone regravado</translation>
    </message>
    <message>
        <source>Smartphone Dictionary may be incomplete</source>
        <translation>O dicionário pode estar incompleto</translation>
    </message>
    <message>
        <source>Dictionary updated on Smartphone</source>
        <translation>Dicionário atualizado no smartphone</translation>
    </message>
    <message>
        <source>Waiting for another transfer...</source>
        <translation>Aguardando outra transferência...</translation>
    </message>
    <message>
        <source>Smartphone library missing</source>
        <translation>Biblioteca do smartphone ausente</translation>
    </message>
    <message>
        <source>Smartphone locked</source>
        <translation>Smartphone bloqueado</translation>
    </message>
    <message>
        <source>Please wait, a transfer is in progress</source>
        <translation>Aguarde, transferência em andamento</translation>
    </message>
    <message>
        <source>Dictionary put back from %1</source>
        <translation>Dicionário restaurado de %1</translation>
    </message>
    <message numerus="yes">
        <source>%n leftover file(s) backed up and removed</source>
        <translation>
            <numerusform>%n arquivo restante salvo e removido</numerusform>
            <numerusform>%n arquivos restantes salvos e removidos</numerusform>
        </translation>
    </message>
    <message>
        <source>Transfer interrupted, dictionary not updated</source>
        <translation>Transferência interrompida, sem atualização</translation>
    </message>
    <message>
        <source>Dictionary not put back, nothing transferred</source>
        <translation>Dicionário não restaurado, nada transferido</translation>
    </message>
    <message>
        <source>Backup failed, nothing sent</source>
        <translation>Falha no backup, nada enviado</translation>
    </message>
    <message numerus="yes">
        <source>%n leftover file(s) not removed</source>
        <translation>
            <numerusform>%n arquivo restante não removido</numerusform>
            <numerusform>%n arquivos restantes não removidos</numerusform>
        </translation>
    </message>
    <message>
        <source>Unsaved changes discarded, no copy kept</source>
        <translation>Alterações descartadas, sem cópia</translation>
    </message>
    <message numerus="yes">
        <source>%n empty leftover file(s) removed</source>
        <translation>
            <numerusform>%n arquivo restante vazio removido</numerusform>
            <numerusform>%n arquivos restantes vazios removidos</numerusform>
        </translation>
    </message>
    <message>
        <source>Interrupted, phone may hold either dictionary</source>
        <translation>Transferência interrompida, estado incerto</translation>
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
        <translation>desmarcado</translation>
    </message>
</context>
</TS>
