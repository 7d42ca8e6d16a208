<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
    <context>
        <name>AppDelegate</name>
        <message>
            <source>%1's family — %2</source>
            <translation>Família de %1 — %2</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>Sair</translation>
        </message>
        <message>
            <source>New Family</source>
            <translation>Nova família</translation>
        </message>
        <message>
            <source>Open Family</source>
            <translation>Abrir família</translation>
        </message>
        <message>
            <source>Save Family</source>
            <translation>Salvar família</translation>
        </message>
        <message>
            <source>Sorry about that</source>
            <translation>Desculpe</translation>
        </message>
        <message>
            <source>Kinvora Tree stopped unexpectedly last time. A report was kept on this device.</source>
            <translation>O Kinvora Tree foi encerrado inesperadamente da última vez. Um relatório foi guardado neste dispositivo.</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Language Not Available</source>
            <translation>Idioma indisponível</translation>
        </message>
        <message>
            <source>The translation could not be loaded; the app stays in English.</source>
            <translation>Não foi possível carregar a tradução; o app continua em inglês.</translation>
        </message>
    </context>
    <context>
        <name>AppFlow</name>
        <message>
            <source>Your family could not be kept (%1). It is tried again at your next change.</source>
            <translation>Não foi possível guardar sua família (%1). Uma nova tentativa será feita na sua próxima alteração.</translation>
        </message>
    </context>
    <context>
        <name>BackgroundCatalog</name>
        <message>
            <source>Kraft paper</source>
            <translation>Papel kraft</translation>
        </message>
        <message>
            <source>Wood planks</source>
            <translation>Tábuas de madeira</translation>
        </message>
        <message>
            <source>Sky</source>
            <translation>Céu</translation>
        </message>
        <message>
            <source>Sunset</source>
            <translation>Pôr do sol</translation>
        </message>
        <message>
            <source>Chalkboard</source>
            <translation>Quadro-negro</translation>
        </message>
        <message>
            <source>Denim</source>
            <translation>Jeans</translation>
        </message>
        <message>
            <source>Waves</source>
            <translation>Ondas</translation>
        </message>
        <message>
            <source>Night</source>
            <translation>Noite</translation>
        </message>
        <message>
            <source>Forest</source>
            <translation>Floresta</translation>
        </message>
        <message>
            <source>Low poly</source>
            <translation>Low poly</translation>
        </message>
        <message>
            <source>Polka dots</source>
            <translation>Bolinhas</translation>
        </message>
        <message>
            <source>Chevron</source>
            <translation>Chevron</translation>
        </message>
        <message>
            <source>Marble</source>
            <translation>Mármore</translation>
        </message>
        <message>
            <source>Mountains</source>
            <translation>Montanhas</translation>
        </message>
        <message>
            <source>Honeycomb</source>
            <translation>Favo de mel</translation>
        </message>
    </context>
    <context>
        <name>BoundedFile</name>
        <message>
            <source>a device, not a file</source>
            <translation>um dispositivo, não um arquivo</translation>
        </message>
        <message>
            <source>a socket, not a file</source>
            <translation>um socket, não um arquivo</translation>
        </message>
    </context>
    <context>
        <name>ButtonTableViewCell</name>
        <message>
            <source>Create Family Tree</source>
            <translation>Criar árvore genealógica</translation>
        </message>
    </context>
    <context>
        <name>Camera</name>
        <message>
            <source>The camera's part of the app could not be loaded: %1</source>
            <translation>Não foi possível carregar a parte de câmera do app: %1</translation>
        </message>
    </context>
    <context>
        <name>CameraViewController</name>
        <message>
            <source>Viewfinder</source>
            <translation>Visor</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Take photo</source>
            <translation>Tirar foto</translation>
        </message>
        <message>
            <source>No camera is available on this device</source>
            <translation>Nenhuma câmera disponível neste dispositivo</translation>
        </message>
        <message>
            <source>The camera could not take the photo: %1</source>
            <translation>A câmera não conseguiu tirar a foto: %1</translation>
        </message>
        <message>
            <source>The camera could not be started: %1</source>
            <translation>Não foi possível iniciar a câmera: %1</translation>
        </message>
    </context>
    <context>
        <name>CaptureViewController</name>
        <message>
            <source>Family tree</source>
            <translation>Árvore genealógica</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Voltar</translation>
        </message>
        <message>
            <source>Actions</source>
            <translation>Ações</translation>
        </message>
        <message>
            <source>Print…</source>
            <translation>Imprimir…</translation>
        </message>
        <message>
            <source>Image Not Saved</source>
            <translation>Imagem não salva</translation>
        </message>
        <message>
            <source>There is not enough memory to draw the picture.</source>
            <translation>Não há memória suficiente para desenhar a imagem.</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cannot Share</source>
            <translation>Não é possível compartilhar</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cannot Open Link</source>
            <translation>Não é possível abrir o link</translation>
        </message>
        <message>
            <source>Nothing on this computer opens this link. You can copy it from here:
%1</source>
            <translation>Nenhum programa neste computador abre este link. Você pode copiá-lo daqui:
%1</translation>
        </message>
        <message>
            <source>I just love  KinvoraTree App and hope you will love it too. 
 </source>
            <translation>Eu adoro o app KinvoraTree e espero que você também goste. 
 </translation>
        </message>
        <message>
            <source>Thank you for taking the time to fill feedback form. By providing us your feedback, you are helping us understand what we do well and what improvements we need to implement.</source>
            <translation>Obrigado por dedicar seu tempo a nos enviar feedback. Com ele, você nos ajuda a entender o que fazemos bem e o que precisamos melhorar.</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Salvar</translation>
        </message>
        <message>
            <source>Share</source>
            <translation>Compartilhar</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>Início</translation>
        </message>
        <message>
            <source>Rate Us</source>
            <translation>Avalie-nos</translation>
        </message>
        <message>
            <source>More App</source>
            <translation>Mais apps</translation>
        </message>
        <message>
            <source>Feedback</source>
            <translation>Feedback</translation>
        </message>
        <message>
            <source>Image saved successfully</source>
            <translation>Imagem salva com sucesso</translation>
        </message>
        <message>
            <source>Could Not Send Email</source>
            <translation>Não é possível enviar o e-mail</translation>
        </message>
        <message>
            <source>Your device could not send e-mail.  Please check e-mail configuration and try again.</source>
            <translation>Seu dispositivo não conseguiu enviar o e-mail. Verifique a configuração de e-mail e tente novamente.</translation>
        </message>
    </context>
    <context>
        <name>ChartPrinter</name>
        <message>
            <source>Family chart</source>
            <translation>Árvore genealógica</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Print preview</source>
            <translation>Visualizar impressão</translation>
        </message>
        <message>
            <source>1 page</source>
            <translation>1 página</translation>
        </message>
        <message>
            <source>2 × 2 pages</source>
            <translation>2 × 2 páginas</translation>
        </message>
        <message>
            <source>3 × 3 pages</source>
            <translation>3 × 3 páginas</translation>
        </message>
        <message>
            <source>Not Printed</source>
            <translation>Não impresso</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Pages</source>
            <translation>Páginas</translation>
        </message>
        <message>
            <source>The chart on one page, or as a poster over several pages with cut marks</source>
            <translation>A árvore em uma página, ou como pôster em várias páginas com marcas de corte</translation>
        </message>
        <message>
            <source>Printing could not be loaded: %1</source>
            <translation>Não foi possível carregar a impressão: %1</translation>
        </message>
    </context>
    <context>
        <name>ChartSettingsSheet</name>
        <message>
            <source>Chart settings</source>
            <translation>Ajustes da árvore</translation>
        </message>
        <message>
            <source>Full names</source>
            <translation>Nomes completos</translation>
        </message>
        <message>
            <source>Captions wrap to two lines before they are cut</source>
            <translation>As legendas ocupam duas linhas antes de serem cortadas</translation>
        </message>
        <message>
            <source>Life years</source>
            <translation>Anos de vida</translation>
        </message>
        <message>
            <source>Birth and death years under the names, where known</source>
            <translation>Anos de nascimento e falecimento sob os nomes, quando conhecidos</translation>
        </message>
        <message>
            <source>Photo buttons in pictures</source>
            <translation>Botões foto nas imagens</translation>
        </message>
        <message>
            <source>Empty boxes show the add-photo icon in the preview, saved and shared pictures</source>
            <translation>Caixas vazias mostram o ícone de adicionar foto na visualização e nas imagens salvas e compartilhadas</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Concluir</translation>
        </message>
    </context>
    <context>
        <name>ChartView</name>
        <message>
            <source>Has a photo</source>
            <translation>Tem foto</translation>
        </message>
        <message>
            <source>No photo yet</source>
            <translation>Ainda sem foto</translation>
        </message>
        <message>
            <source>Family chart</source>
            <translation>Árvore genealógica</translation>
        </message>
        <message>
            <source>Photo of %1</source>
            <translation>Foto de %1</translation>
        </message>
    </context>
    <context>
        <name>ColorNames</name>
        <message>
            <source>Red</source>
            <translation>Vermelho</translation>
        </message>
        <message>
            <source>Light red</source>
            <translation>Vermelho-claro</translation>
        </message>
        <message>
            <source>Pink</source>
            <translation>Rosa</translation>
        </message>
        <message>
            <source>Light pink</source>
            <translation>Rosa-claro</translation>
        </message>
        <message>
            <source>Purple</source>
            <translation>Roxo</translation>
        </message>
        <message>
            <source>Light purple</source>
            <translation>Roxo-claro</translation>
        </message>
        <message>
            <source>Deep purple</source>
            <translation>Roxo-escuro</translation>
        </message>
        <message>
            <source>Light deep purple</source>
            <translation>Roxo-escuro claro</translation>
        </message>
        <message>
            <source>Indigo</source>
            <translation>Índigo</translation>
        </message>
        <message>
            <source>Light indigo</source>
            <translation>Índigo-claro</translation>
        </message>
        <message>
            <source>Blue</source>
            <translation>Azul</translation>
        </message>
        <message>
            <source>Light blue</source>
            <translation>Azul-claro</translation>
        </message>
        <message>
            <source>Sky blue</source>
            <translation>Azul-celeste</translation>
        </message>
        <message>
            <source>Light sky blue</source>
            <translation>Azul-celeste claro</translation>
        </message>
        <message>
            <source>Cyan</source>
            <translation>Ciano</translation>
        </message>
        <message>
            <source>Light cyan</source>
            <translation>Ciano-claro</translation>
        </message>
        <message>
            <source>Teal</source>
            <translation>Verde-azulado</translation>
        </message>
        <message>
            <source>Light teal</source>
            <translation>Verde-azulado claro</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>Verde</translation>
        </message>
        <message>
            <source>Light green</source>
            <translation>Verde-claro</translation>
        </message>
        <message>
            <source>Leaf green</source>
            <translation>Verde-folha</translation>
        </message>
        <message>
            <source>Light leaf green</source>
            <translation>Verde-folha claro</translation>
        </message>
        <message>
            <source>Lime</source>
            <translation>Lima</translation>
        </message>
        <message>
            <source>Light lime</source>
            <translation>Lima-claro</translation>
        </message>
        <message>
            <source>Yellow</source>
            <translation>Amarelo</translation>
        </message>
        <message>
            <source>Light yellow</source>
            <translation>Amarelo-claro</translation>
        </message>
        <message>
            <source>Amber</source>
            <translation>Âmbar</translation>
        </message>
        <message>
            <source>Light amber</source>
            <translation>Âmbar-claro</translation>
        </message>
        <message>
            <source>Orange</source>
            <translation>Laranja</translation>
        </message>
        <message>
            <source>Light orange</source>
            <translation>Laranja-claro</translation>
        </message>
        <message>
            <source>Deep orange</source>
            <translation>Laranja-escuro</translation>
        </message>
        <message>
            <source>Light deep orange</source>
            <translation>Laranja-escuro claro</translation>
        </message>
        <message>
            <source>Brown</source>
            <translation>Marrom</translation>
        </message>
        <message>
            <source>Light brown</source>
            <translation>Marrom-claro</translation>
        </message>
        <message>
            <source>Grey</source>
            <translation>Cinza</translation>
        </message>
        <message>
            <source>Light grey</source>
            <translation>Cinza-claro</translation>
        </message>
        <message>
            <source>Blue grey</source>
            <translation>Cinza-azulado</translation>
        </message>
        <message>
            <source>Light blue grey</source>
            <translation>Cinza-azulado claro</translation>
        </message>
        <message>
            <source>Black</source>
            <translation>Preto</translation>
        </message>
        <message>
            <source>White</source>
            <translation>Branco</translation>
        </message>
    </context>
    <context>
        <name>CommandLine</name>
        <message>
            <source>standard input</source>
            <translation>entrada padrão</translation>
        </message>
        <message>
            <source>scene takes one family file</source>
            <translation>scene aceita um único arquivo de família</translation>
        </message>
        <message>
            <source>cannot write the scene: %1</source>
            <translation>não é possível gravar a cena: %1</translation>
        </message>
        <message>
            <source>%1 needs a file name</source>
            <translation>%1 precisa de um nome de arquivo</translation>
        </message>
        <message>
            <source>--scale needs a number</source>
            <translation>--scale precisa de um número</translation>
        </message>
        <message>
            <source>--scale needs a number greater than 0, not "%1"</source>
            <translation>--scale precisa de um número maior que 0, não "%1"</translation>
        </message>
        <message>
            <source>--paper needs a paper size: %1</source>
            <translation>--paper precisa de um tamanho de papel: %1</translation>
        </message>
        <message>
            <source>--paper needs one of %1, not "%2"</source>
            <translation>--paper precisa de um destes: %1, não "%2"</translation>
        </message>
        <message>
            <source>--poster needs columns x rows, such as 2x2</source>
            <translation>--poster precisa de colunas x linhas, como 2x2</translation>
        </message>
        <message>
            <source>--poster needs columns x rows from 1 to %1 each, such as 2x2, not "%2"</source>
            <translation>--poster precisa de colunas x linhas de 1 a %1 cada, como 2x2, não "%2"</translation>
        </message>
        <message>
            <source>unknown option %1</source>
            <translation>opção desconhecida %1</translation>
        </message>
        <message>
            <source>render takes one family file</source>
            <translation>render aceita um único arquivo de família</translation>
        </message>
        <message>
            <source>render needs a family file</source>
            <translation>render precisa de um arquivo de família</translation>
        </message>
        <message>
            <source>render needs an output file: -o OUT.png, OUT.svg or OUT.pdf</source>
            <translation>render precisa de um arquivo de saída: -o OUT.png, OUT.svg ou OUT.pdf</translation>
        </message>
        <message>
            <source>cannot tell the format of %1: the name must end in .png, .svg or .pdf</source>
            <translation>não é possível identificar o formato de %1: o nome deve terminar em .png, .svg ou .pdf</translation>
        </message>
        <message>
            <source>--poster needs --paper to say the size of its pages</source>
            <translation>--poster precisa de --paper para indicar o tamanho das páginas</translation>
        </message>
        <message>
            <source>--paper writes a PDF: the output's name must end in .pdf, not %1</source>
            <translation>--paper grava um PDF: o nome da saída deve terminar em .pdf, não %1</translation>
        </message>
        <message>
            <source>--scale does not go with --paper: the chart is fitted to the paper</source>
            <translation>--scale não combina com --paper: a árvore é ajustada ao papel</translation>
        </message>
        <message>
            <source>cannot render %1: %2</source>
            <translation>não é possível desenhar %1: %2</translation>
        </message>
        <message>
            <source>warning: %1</source>
            <translation>aviso: %1</translation>
        </message>
        <message>
            <source>no command given</source>
            <translation>nenhum comando informado</translation>
        </message>
        <message>
            <source>unknown command %1</source>
            <translation>comando desconhecido %1</translation>
        </message>
        <message>
            <source>  kinvora-tree --lang CODE COMMAND ...
      Write the messages in the language CODE (%1); without it, in the
      system's language.
</source>
            <translation>  kinvora-tree --lang CODE COMMAND ...
      Escreve as mensagens no idioma CODE (%1); sem esta opção, no idioma
      do sistema.
</translation>
        </message>
        <message>
            <source>--lang needs one of %1, not "%2"</source>
            <translation>--lang precisa de um destes: %1, não "%2"</translation>
        </message>
        <message>
            <source>Usage:
  kinvora-tree scene FAMILY.json
      Print the chart's views as JSON.
  kinvora-tree render FAMILY.json -o OUT [--scale N]
      Draw the chart over its background into OUT: PNG, SVG or PDF by OUT's
      extension, at the chart's size times N (default 1).
  kinvora-tree render FAMILY.json -o OUT.pdf --paper SIZE [--poster CxR]
      Lay the chart out on paper as a PDF: fitted to one SIZE page (A4, A3 or
      Letter; landscape for a chart wider than tall), or with --poster spread
      over C x R pages (each 1 to 10) that overlap by 10 mm, with cut marks.
  render also takes the chart's settings, over those the family file keeps:
      --full-names        captions wrap to two lines before they are cut
      --life-years        birth and death years under the names
      --no-photo-buttons  empty boxes drawn plain, without the add-photo icon
      --short-names, --no-life-years, --photo-buttons  the opposites
%1  kinvora-tree --help | --version

FAMILY.json may be - to read the family from standard input.

Exit status: 0 done, 2 invalid family file or command, 1 a file could not be
read or written.
</source>
            <translation>Uso:
  kinvora-tree scene FAMILY.json
      Mostra as visualizações da árvore em JSON.
  kinvora-tree render FAMILY.json -o OUT [--scale N]
      Desenha a árvore sobre o fundo em OUT: PNG, SVG ou PDF conforme a extensão
      de OUT, no tamanho da árvore vezes N (padrão 1).
  kinvora-tree render FAMILY.json -o OUT.pdf --paper SIZE [--poster CxR]
      Dispõe a árvore em papel como PDF: ajustada a uma página SIZE (A4, A3 ou
      Letter; paisagem para uma árvore mais larga que alta), ou com --poster
      distribuída em C x R páginas (de 1 a 10 cada) com 10 mm de sobreposição
      e marcas de corte.
  render também aceita ajustes da árvore, que prevalecem sobre os do arquivo:
      --full-names        legendas ocupam duas linhas antes de serem cortadas
      --life-years        anos de nascimento e falecimento sob os nomes
      --no-photo-buttons  caixas vazias simples, sem o ícone de adicionar foto
      --short-names, --no-life-years, --photo-buttons  o contrário
%1  kinvora-tree --help | --version

FAMILY.json pode ser - para ler a família da entrada padrão.

Status de saída: 0 concluído, 2 arquivo de família ou comando inválido, 1 não
foi possível ler ou gravar um arquivo.
</translation>
        </message>
    </context>
    <context>
        <name>CropView</name>
        <message>
            <source>Crop frame</source>
            <translation>Moldura de corte</translation>
        </message>
        <message>
            <source>Drag to move the square, drag a corner or pinch to resize it</source>
            <translation>Arraste para mover o quadrado; arraste um canto ou faça pinça para redimensionar</translation>
        </message>
    </context>
    <context>
        <name>CropViewController</name>
        <message>
            <source>Move and Scale</source>
            <translation>Mover e redimensionar</translation>
        </message>
        <message>
            <source>Loading picture…</source>
            <translation>Carregando imagem…</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Choose</source>
            <translation>Escolher</translation>
        </message>
    </context>
    <context>
        <name>CustomPhotoAlbum</name>
        <message>
            <source>Kinvora Tree may not add pictures to your photo library. %1</source>
            <translation>O Kinvora Tree não tem permissão para adicionar imagens à sua fototeca. %1</translation>
        </message>
        <message>
            <source>The album "%1" could not be created: %2</source>
            <translation>Não foi possível criar o álbum "%1": %2</translation>
        </message>
        <message>
            <source>The album "%1" was created but cannot be found.</source>
            <translation>O álbum "%1" foi criado, mas não foi encontrado.</translation>
        </message>
        <message>
            <source>The picture could not be added to the album "%1": %2</source>
            <translation>Não foi possível adicionar a imagem ao álbum "%1": %2</translation>
        </message>
    </context>
    <context>
        <name>DesktopImagePickerController</name>
        <message>
            <source>Photos and videos (%1)</source>
            <translation>Fotos e vídeos (%1)</translation>
        </message>
        <message>
            <source>Photos (%1)</source>
            <translation>Fotos (%1)</translation>
        </message>
        <message>
            <source>All files (*)</source>
            <translation>Todos os arquivos (*)</translation>
        </message>
        <message>
            <source>Choose a Photo</source>
            <translation>Escolher uma foto</translation>
        </message>
    </context>
    <context>
        <name>DesktopMailComposer</name>
        <message>
            <source>The mail program did not take the message.</source>
            <translation>O programa de e-mail não aceitou a mensagem.</translation>
        </message>
    </context>
    <context>
        <name>DesktopPhotoLibrary</name>
        <message>
            <source>The album folder %1 no longer exists.</source>
            <translation>A pasta do álbum %1 não existe mais.</translation>
        </message>
        <message>
            <source>Could not write the picture: %1</source>
            <translation>Não foi possível gravar a imagem: %1</translation>
        </message>
        <message>
            <source>Make sure the pictures folder %1 exists and you may write to it, then save again.</source>
            <translation>Verifique se a pasta de imagens %1 existe e se você pode gravar nela; depois salve novamente.</translation>
        </message>
        <message>
            <source>"%1" is not an album title.</source>
            <translation>"%1" não é um título de álbum.</translation>
        </message>
        <message>
            <source>Could not create the folder "%1" in %2.</source>
            <translation>Não foi possível criar a pasta "%1" em %2.</translation>
        </message>
    </context>
    <context>
        <name>ExportExecutor</name>
        <message>
            <source>cannot write %1: %2</source>
            <translation>não é possível gravar %1: %2</translation>
        </message>
        <message>
            <source>There is no chart to export.</source>
            <translation>Não há árvore para exportar.</translation>
        </message>
        <message>
            <source>The export has no file or device to write to.</source>
            <translation>A exportação não tem arquivo nem dispositivo de destino.</translation>
        </message>
        <message>
            <source>Pages are written as PDF only.</source>
            <translation>Páginas são gravadas apenas em PDF.</translation>
        </message>
        <message>
            <source>There is no screen to draw the chart on.</source>
            <translation>Não há tela em que desenhar a árvore.</translation>
        </message>
        <message>
            <source>There is not enough memory to draw the picture.</source>
            <translation>Não há memória suficiente para desenhar a imagem.</translation>
        </message>
        <message>
            <source>The export has no pages to draw.</source>
            <translation>A exportação não tem páginas para desenhar.</translation>
        </message>
        <message>
            <source>The printer could not be started.</source>
            <translation>Não foi possível iniciar a impressora.</translation>
        </message>
        <message>
            <source>The pages could not be printed.</source>
            <translation>Não foi possível imprimir as páginas.</translation>
        </message>
    </context>
    <context>
        <name>FamilyFile</name>
        <message>
            <source>"%1" must be a name or {"name": ..., "photo": ...}</source>
            <translation>"%1" deve ser um nome ou {"name": ..., "photo": ...}</translation>
        </message>
        <message>
            <source>"%1" must be text</source>
            <translation>"%1" deve ser texto</translation>
        </message>
        <message>
            <source>"%1" must be a list of names</source>
            <translation>"%1" deve ser uma lista de nomes</translation>
        </message>
        <message>
            <source>"%1" must be true or false</source>
            <translation>"%1" deve ser true ou false</translation>
        </message>
        <message>
            <source>"%1" must be a name or {"name": ..., "married": ..., "spouse": ..., "children": [...]}</source>
            <translation>"%1" deve ser um nome ou {"name": ..., "married": ..., "spouse": ..., "children": [...]}</translation>
        </message>
        <message>
            <source>"%1" must be a list of %2</source>
            <translation>"%1" deve ser uma lista de %2</translation>
        </message>
        <message>
            <source>The family file is not UTF-8 text (it looks like UTF-16); save it as UTF-8.</source>
            <translation>O arquivo de família não é texto UTF-8 (parece UTF-16); salve-o como UTF-8.</translation>
        </message>
        <message>
            <source>The family file is not UTF-8 text (line %1, column %2); save it as UTF-8.</source>
            <translation>O arquivo de família não é texto UTF-8 (linha %1, coluna %2); salve-o como UTF-8.</translation>
        </message>
        <message>
            <source>The family file is empty.</source>
            <translation>O arquivo de família está vazio.</translation>
        </message>
        <message>
            <source>The family file is not valid JSON: %1 (line %2, column %3)</source>
            <translation>O arquivo de família não é um JSON válido: %1 (linha %2, coluna %3)</translation>
        </message>
        <message>
            <source>The family file must be a JSON object: {"self": ..., ...}</source>
            <translation>O arquivo de família deve ser um objeto JSON: {"self": ..., ...}</translation>
        </message>
        <message>
            <source>"self" is missing: the family file must name its person</source>
            <translation>"self" está faltando: o arquivo de família deve nomear sua pessoa</translation>
        </message>
        <message>
            <source>uncles and aunts</source>
            <translation>tios e tias</translation>
        </message>
        <message>
            <source>brothers and sisters</source>
            <translation>irmãos e irmãs</translation>
        </message>
        <message>
            <source>standard input</source>
            <translation>entrada padrão</translation>
        </message>
        <message>
            <source>cannot read %1: %2</source>
            <translation>não é possível ler %1: %2</translation>
        </message>
        <message>
            <source>larger than %1 MB: too large for a family file</source>
            <translation>maior que %1 MB: grande demais para um arquivo de família</translation>
        </message>
        <message>
            <source>"%1" must be a year or a date, such as 1901 or "12 MAR 1901"</source>
            <translation>"%1" deve ser um ano ou uma data, como 1901 ou "12 MAR 1901"</translation>
        </message>
        <message>
            <source>"settings" must be {"full_names": ..., "life_years": ..., "photo_buttons_in_pictures": ...}</source>
            <translation>"settings" deve ser {"full_names": ..., "life_years": ..., "photo_buttons_in_pictures": ...}</translation>
        </message>
    </context>
    <context>
        <name>FamilyFilesFlow</name>
        <message>
            <source>Kinvora Tree</source>
            <translation>Kinvora Tree</translation>
        </message>
        <message>
            <source>Continue with %1's family?</source>
            <translation>Continuar com a família de %1?</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Continuar</translation>
        </message>
        <message>
            <source>Start new</source>
            <translation>Começar nova</translation>
        </message>
        <message>
            <source>This family could not be opened: %1</source>
            <translation>Não foi possível abrir esta família: %1</translation>
        </message>
        <message>
            <source>Alert</source>
            <translation>Alerta</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Family</source>
            <translation>Família</translation>
        </message>
        <message>
            <source>New family</source>
            <translation>Nova família</translation>
        </message>
        <message>
            <source>Start a new family? %1's family stays under Recent families.</source>
            <translation>Começar uma nova família? A família de %1 fica em Famílias recentes.</translation>
        </message>
        <message>
            <source>Clear the forms and start a new family?</source>
            <translation>Limpar os formulários e começar uma nova família?</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Open family</source>
            <translation>Abrir família</translation>
        </message>
        <message>
            <source>Family files (*.json)</source>
            <translation>Arquivos de família (*.json)</translation>
        </message>
        <message>
            <source>Save family</source>
            <translation>Salvar família</translation>
        </message>
        <message>
            <source>Export GEDCOM</source>
            <translation>Exportar GEDCOM</translation>
        </message>
        <message>
            <source>GEDCOM files (*.ged *.GED *.gedcom)</source>
            <translation>Arquivos GEDCOM (*.ged *.GED *.gedcom)</translation>
        </message>
        <message>
            <source>Saved to %1</source>
            <translation>Salvo em %1</translation>
        </message>
        <message>
            <source>Import GEDCOM</source>
            <translation>Importar GEDCOM</translation>
        </message>
        <message>
            <source>Imported</source>
            <translation>Importado</translation>
        </message>
    </context>
    <context>
        <name>FamilyMenu</name>
        <message>
            <source>Family menu</source>
            <translation>Menu Família</translation>
        </message>
        <message>
            <source>Recent families</source>
            <translation>Famílias recentes</translation>
        </message>
        <message>
            <source>New family</source>
            <translation>Nova família</translation>
        </message>
        <message>
            <source>Open family…</source>
            <translation>Abrir família…</translation>
        </message>
        <message>
            <source>Save family…</source>
            <translation>Salvar família…</translation>
        </message>
        <message>
            <source>Import GEDCOM…</source>
            <translation>Importar GEDCOM…</translation>
        </message>
        <message>
            <source>Export GEDCOM…</source>
            <translation>Exportar GEDCOM…</translation>
        </message>
        <message>
            <source>No recent families</source>
            <translation>Nenhuma família recente</translation>
        </message>
        <message>
            <source>%1 — %2</source>
            <extracomment>A recent family: the user's name, then when it last changed</extracomment>
            <translation>%1 — %2</translation>
        </message>
        <message>
            <source>Language</source>
            <extracomment>The list of languages the app can speak
----------
The family menu's entry that opens the list of languages</extracomment>
            <translation>Idioma</translation>
        </message>
        <message>
            <source>System language</source>
            <translation>Idioma do sistema</translation>
        </message>
    </context>
    <context>
        <name>FamilyStore</name>
        <message>
            <source>Could not make the photo folder %1</source>
            <translation>Não foi possível criar a pasta de fotos %1</translation>
        </message>
        <message>
            <source>Could not save the photo %1</source>
            <translation>Não foi possível salvar a foto %1</translation>
        </message>
        <message>
            <source> photos</source>
            <translation> fotos</translation>
        </message>
    </context>
    <context>
        <name>FatherSiblingForm</name>
        <message>
            <source>Add uncle or aunt</source>
            <translation>Adicionar tio ou tia</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Remover</translation>
        </message>
        <message>
            <source>Add cousin</source>
            <translation>Adicionar primo</translation>
        </message>
        <message>
            <source>ADD UNCLE/AUNT Name</source>
            <translation>Adicionar nome do tio/tia</translation>
        </message>
        <message>
            <source>UNCLE/AUNT Name</source>
            <translation>Nome do tio/tia</translation>
        </message>
        <message>
            <source>Your Cousin Name</source>
            <translation>Nome do seu primo/prima</translation>
        </message>
        <message>
            <source>Cousin  Name</source>
            <translation>Nome do primo/prima</translation>
        </message>
    </context>
    <context>
        <name>FatherSiblingViewController</name>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Concluir</translation>
        </message>
        <message>
            <source>Father's Siblings</source>
            <translation>Irmãos do pai</translation>
        </message>
        <message>
            <source>Uncle/Aunt %1</source>
            <translation>Tio/Tia %1</translation>
        </message>
        <message>
            <source>Add uncle or aunt</source>
            <translation>Adicionar tio ou tia</translation>
        </message>
        <message>
            <source>Add cousin</source>
            <translation>Adicionar primo</translation>
        </message>
        <message>
            <source>Remove uncle or aunt</source>
            <translation>Remover tio ou tia</translation>
        </message>
        <message>
            <source>Remove cousin</source>
            <translation>Remover primo</translation>
        </message>
        <message>
            <source>Alert</source>
            <extracomment>The title of the forms' alerts</extracomment>
            <translation>Alerta</translation>
        </message>
        <message>
            <source>OK</source>
            <extracomment>An alert's button that closes it</extracomment>
            <translation>OK</translation>
        </message>
        <message>
            <source>ok</source>
            <extracomment>An alert's button that closes it</extracomment>
            <translation>OK</translation>
        </message>
    </context>
    <context>
        <name>FirstViewController</name>
        <message>
            <source>Father's brothers and sisters</source>
            <translation>Irmãos do pai</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Adicionar</translation>
        </message>
        <message>
            <source>Alert</source>
            <extracomment>The title of the forms' alerts</extracomment>
            <translation>Alerta</translation>
        </message>
        <message>
            <source>ok</source>
            <extracomment>An alert's button that closes it</extracomment>
            <translation>OK</translation>
        </message>
    </context>
    <context>
        <name>GedcomCommands</name>
        <message>
            <source>%1 needs a file name</source>
            <translation>%1 precisa de um nome de arquivo</translation>
        </message>
        <message>
            <source>--person needs an ID (@I1@ or I1) or a name</source>
            <translation>--person precisa de um ID (@I1@ ou I1) ou de um nome</translation>
        </message>
        <message>
            <source>unknown option %1</source>
            <translation>opção desconhecida %1</translation>
        </message>
        <message>
            <source>one input file only, not also %1</source>
            <translation>apenas um arquivo de entrada, não também %1</translation>
        </message>
        <message>
            <source>an input file is needed</source>
            <translation>é necessário um arquivo de entrada</translation>
        </message>
        <message>
            <source>cannot write to standard output: %1</source>
            <translation>não é possível gravar na saída padrão: %1</translation>
        </message>
        <message>
            <source>cannot write %1: %2</source>
            <translation>não é possível gravar %1: %2</translation>
        </message>
        <message>
            <source>import: %1</source>
            <translation>import: %1</translation>
        </message>
        <message>
            <source>standard input</source>
            <translation>entrada padrão</translation>
        </message>
        <message>
            <source>cannot read %1: %2</source>
            <translation>não é possível ler %1: %2</translation>
        </message>
        <message>
            <source>%1 is larger than %2 MB: too large to import.</source>
            <translation>%1 tem mais de %2 MB: grande demais para importar.</translation>
        </message>
        <message>
            <source>export-gedcom: %1</source>
            <translation>export-gedcom: %1</translation>
        </message>
        <message>
            <source>  kinvora-tree import FILE.ged [--person ID|NAME] [--life-years] [-o FAMILY.json]
      Write the family file of one person of a GEDCOM file (standard output
      without -o); the person is an ID (@I1@ or I1) or an exact name, by
      default the file's home person or its first. --life-years also writes
      each person's birth and death years ("born", "died").
  kinvora-tree export-gedcom FAMILY.json [-o FILE.ged]
      Write a family file as GEDCOM 5.5.1 in UTF-8.
</source>
            <translation>  kinvora-tree import FILE.ged [--person ID|NAME] [--life-years] [-o FAMILY.json]
      Grava o arquivo de família de uma pessoa de um arquivo GEDCOM (saída
      padrão sem -o); a pessoa é um ID (@I1@ ou I1) ou um nome exato, por
      padrão a pessoa principal do arquivo ou a primeira. --life-years também
      grava os anos de nascimento e falecimento de cada pessoa ("born", "died").
  kinvora-tree export-gedcom FAMILY.json [-o FILE.ged]
      Grava um arquivo de família como GEDCOM 5.5.1 em UTF-8.
</translation>
        </message>
    </context>
    <context>
        <name>GedcomDecoder</name>
        <message>
            <source>The file says its character set is %1 but is written in UTF-8; it was read as UTF-8.</source>
            <translation>O arquivo declara o conjunto de caracteres %1, mas está em UTF-8; foi lido como UTF-8.</translation>
        </message>
        <message>
            <source>The file is not valid %1; it was read as Windows-1252 (ANSI).</source>
            <translation>O arquivo não é %1 válido; foi lido como Windows-1252 (ANSI).</translation>
        </message>
    </context>
    <context>
        <name>GedcomFamilyMapper</name>
        <message>
            <source> and %1 more</source>
            <translation> e mais %1</translation>
        </message>
        <message>
            <source>the chosen person</source>
            <translation>a pessoa escolhida</translation>
        </message>
        <message>
            <source>the spouse of %1</source>
            <translation>o cônjuge de %1</translation>
        </message>
        <message>
            <source>the father of %1</source>
            <translation>o pai de %1</translation>
        </message>
        <message>
            <source>a brother or sister of the father</source>
            <translation>um irmão ou irmã do pai</translation>
        </message>
        <message>
            <source>…</source>
            <translation>…</translation>
        </message>
        <message numerus="yes">
            <source>%n pointer(s) to records that are not in the file were skipped: %1.</source>
            <translation>
                <numerusform>%n referência a registros que não estão no arquivo foi ignorada: %1.</numerusform>
                <numerusform>%n referências a registros que não estão no arquivo foram ignoradas: %1.</numerusform>
            </translation>
        </message>
        <message>
            <source>a brother or sister of the mother</source>
            <translation>um irmão ou irmã da mãe</translation>
        </message>
        <message>
            <source>the mother of %1</source>
            <translation>a mãe de %1</translation>
        </message>
        <message>
            <source>%1 (from %2)</source>
            <translation>%1 (from %2)</translation>
        </message>
        <message>
            <source>%1 is a child in %2 families; the chart shows the %3 family %4.</source>
            <translation>%1 é filho em %2 famílias; a árvore mostra a família %3 %4.</translation>
        </message>
        <message>
            <source>birth</source>
            <translation>biológica</translation>
        </message>
        <message>
            <source>first</source>
            <translation>primeira</translation>
        </message>
        <message>
            <source>%1 has %2 families; the chart shows the first, %3%4.</source>
            <translation>%1 tem %2 famílias; a árvore mostra a primeira, %3%4.</translation>
        </message>
        <message>
            <source> with %1</source>
            <translation> com %1</translation>
        </message>
        <message>
            <source>The file's families form a cycle: %1 is their own ancestor; that link was left out.</source>
            <translation>As famílias do arquivo formam um ciclo: %1 é seu próprio ancestral; esse vínculo foi omitido.</translation>
        </message>
        <message>
            <source>The file's families form a cycle: %1 is their own ancestor.</source>
            <translation>As famílias do arquivo formam um ciclo: %1 é seu próprio ancestral.</translation>
        </message>
        <message>
            <source>The file gives no name for %1; "%2" was written instead.</source>
            <translation>O arquivo não dá nome para %1; "%2" foi escrito no lugar.</translation>
        </message>
        <message>
            <source>The file gives no name for %1, %2; "%3" was written instead.</source>
            <translation>O arquivo não dá nome para %1, %2; "%3" foi escrito no lugar.</translation>
        </message>
        <message>
            <source>The file gives no name for the spouse of %1; "%2" was written instead.</source>
            <translation>O arquivo não dá nome para o cônjuge de %1; "%2" foi escrito no lugar.</translation>
        </message>
        <message>
            <source>The chart draws %1 of the father's %2 brothers and sisters; left out: %3.</source>
            <translation>A árvore mostra %1 dos %2 irmãos do pai; omitidos: %3.</translation>
        </message>
        <message>
            <source>The chart draws %1 of the mother's %2 brothers and sisters; left out: %3.</source>
            <translation>A árvore mostra %1 dos %2 irmãos da mãe; omitidos: %3.</translation>
        </message>
        <message>
            <source>The chart draws %1 of the %2 children of %3; left out: %4.</source>
            <translation>A árvore mostra %1 dos %2 filhos de %3; omitidos: %4.</translation>
        </message>
    </context>
    <context>
        <name>GedcomPeople</name>
        <message>
            <source>No person with the ID or name "%1" is in the file.</source>
            <translation>Nenhuma pessoa com o ID ou nome "%1" está no arquivo.</translation>
        </message>
        <message numerus="yes">
            <source>%n people are named "%1"; choose one by its ID with --person:</source>
            <translation>
                <numerusform>%n pessoa se chama "%1"; escolha uma pelo ID com --person:</numerusform>
                <numerusform>%n pessoas se chamam "%1"; escolha uma pelo ID com --person:</numerusform>
            </translation>
        </message>
        <message>
            <source>(no name)</source>
            <translation>(sem nome)</translation>
        </message>
        <message>
            <source>(born %1)</source>
            <translation>(nascido em %1)</translation>
        </message>
        <message>
            <source>(birth year unknown)</source>
            <translation>(ano de nascimento desconhecido)</translation>
        </message>
    </context>
    <context>
        <name>GedcomPeopleViewController</name>
        <message>
            <source>Choose a person</source>
            <translation>Escolha uma pessoa</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Search people</source>
            <translation>Buscar pessoas</translation>
        </message>
        <message>
            <source>People</source>
            <translation>Pessoas</translation>
        </message>
        <message>
            <source>Reading %1…</source>
            <translation>Lendo %1…</translation>
        </message>
        <message>
            <source>Reading the file</source>
            <translation>Lendo o arquivo</translation>
        </message>
        <message>
            <source>(no name)</source>
            <translation>(sem nome)</translation>
        </message>
    </context>
    <context>
        <name>GedcomPhotos</name>
        <message numerus="yes">
            <source>%n photo(s) the file links to are not on this computer and were left out (the first: %1).</source>
            <translation>
                <numerusform>%n foto vinculada pelo arquivo não está neste computador e foi omitida (a primeira: %1).</numerusform>
                <numerusform>%n fotos vinculadas pelo arquivo não estão neste computador e foram omitidas (a primeira: %1).</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>GedcomReader</name>
        <message>
            <source>The file ends without its closing TRLR line: it may have been cut short, and people or links after the cut are missing.</source>
            <translation>O arquivo termina sem a linha TRLR final: pode ter sido cortado, e faltam pessoas ou vínculos após o corte.</translation>
        </message>
        <message numerus="yes">
            <source>%n line(s) that are not GEDCOM lines were skipped (the first is line %1).</source>
            <translation>
                <numerusform>%n linha que não é linha GEDCOM foi ignorada (a primeira é a linha %1).</numerusform>
                <numerusform>%n linhas que não são linhas GEDCOM foram ignoradas (a primeira é a linha %1).</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n line(s) longer than %1 characters were skipped (the first is line %2).</source>
            <translation>
                <numerusform>%n linha com mais de %1 caracteres foi ignorada (a primeira é a linha %2).</numerusform>
                <numerusform>%n linhas com mais de %1 caracteres foram ignoradas (a primeira é a linha %2).</numerusform>
            </translation>
        </message>
        <message>
            <source>This is not a GEDCOM file: a GEDCOM file begins with a "0 HEAD" line.</source>
            <translation>Este não é um arquivo GEDCOM: um arquivo GEDCOM começa com uma linha "0 HEAD".</translation>
        </message>
        <message>
            <source>The file is empty.</source>
            <translation>O arquivo está vazio.</translation>
        </message>
        <message>
            <source>The file has no people in it (no INDI records).</source>
            <translation>O arquivo não tem pessoas (nenhum registro INDI).</translation>
        </message>
        <message>
            <source>cannot read %1: %2</source>
            <translation>não é possível ler %1: %2</translation>
        </message>
        <message numerus="yes">
            <source>%n value(s) continued by CONC or CONT lines ran past %1 characters and were cut there (the first is on line %2).</source>
            <translation>
                <numerusform>%n valor continuado por linhas CONC ou CONT passou de %1 caracteres e foi cortado ali (está na linha %2).</numerusform>
                <numerusform>%n valores continuados por linhas CONC ou CONT passaram de %1 caracteres e foram cortados ali (o primeiro está na linha %2).</numerusform>
            </translation>
        </message>
        <message>
            <source>is larger than %1 MB: too large to import.</source>
            <translation>tem mais de %1 MB: grande demais para importar.</translation>
        </message>
        <message>
            <source>The import was stopped.</source>
            <translation>A importação foi interrompida.</translation>
        </message>
    </context>
    <context>
        <name>ImageFileWriter</name>
        <message>
            <source>Could not write %1: %2</source>
            <translation>Não foi possível gravar %1: %2</translation>
        </message>
    </context>
    <context>
        <name>KeptFamily</name>
        <message>
            <source>No family is kept.</source>
            <translation>Nenhuma família guardada.</translation>
        </message>
        <message>
            <source>The kept family is damaged.</source>
            <translation>A família guardada está danificada.</translation>
        </message>
        <message>
            <source>Could not make %1</source>
            <translation>Não foi possível criar %1</translation>
        </message>
        <message>
            <source>Could not keep a photo: it could not be encoded</source>
            <translation>Não foi possível guardar uma foto: ela não pôde ser codificada</translation>
        </message>
        <message>
            <source>a photo</source>
            <translation>uma foto</translation>
        </message>
    </context>
    <context>
        <name>LifeYears</name>
        <message>
            <source>Born: enter a year such as 1901, or a date such as 12 MAR 1901</source>
            <translation>Nascimento: digite um ano como 1901 ou uma data como 12 MAR 1901</translation>
        </message>
        <message>
            <source>Died: enter a year such as 1975, or a date such as 3 JUN 1975</source>
            <translation>Falecimento: digite um ano como 1975 ou uma data como 3 JUN 1975</translation>
        </message>
        <message>
            <source>Died cannot be before Born</source>
            <translation>O falecimento não pode ser antes do nascimento</translation>
        </message>
    </context>
    <context>
        <name>LifeYearsSheet</name>
        <message>
            <source>Life years</source>
            <translation>Anos de vida</translation>
        </message>
        <message>
            <source>Life years of %1</source>
            <translation>Anos de vida de %1</translation>
        </message>
        <message>
            <source>Born</source>
            <translation>Nascimento</translation>
        </message>
        <message>
            <source>Died</source>
            <translation>Falecimento</translation>
        </message>
        <message>
            <source>A year such as 1901, or a date such as 12 MAR 1901</source>
            <translation>Um ano como 1901 ou uma data como 12 MAR 1901</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Salvar</translation>
        </message>
    </context>
    <context>
        <name>MainFormRows</name>
        <message>
            <source>Add brother or sister</source>
            <translation>Adicionar irmão ou irmã</translation>
        </message>
        <message>
            <source>Add child</source>
            <translation>Adicionar filho</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Remover</translation>
        </message>
        <message>
            <source>Father's brothers and sisters</source>
            <translation>Irmãos do pai</translation>
        </message>
    </context>
    <context>
        <name>MainFormText</name>
        <message>
            <source>Name</source>
            <translation>Nome</translation>
        </message>
        <message>
            <source>Father Name</source>
            <translation>Nome do pai</translation>
        </message>
        <message>
            <source>Mother Name</source>
            <translation>Nome da mãe</translation>
        </message>
        <message>
            <source>Grand Father Name</source>
            <translation>Nome do avô</translation>
        </message>
        <message>
            <source>Grand Mother Name</source>
            <translation>Nome da avó</translation>
        </message>
        <message>
            <source>Your Brother/Sister Name</source>
            <translation>Nome do seu irmão/irmã</translation>
        </message>
        <message>
            <source>Wife/Husband Name</source>
            <translation>Nome da esposa/marido</translation>
        </message>
        <message>
            <source>Child Name</source>
            <translation>Nome do filho/filha</translation>
        </message>
        <message>
            <source>ADD Father's Sibling</source>
            <translation>Adicionar irmãos do pai</translation>
        </message>
        <message>
            <source>Married ?</source>
            <translation>Casado(a)?</translation>
        </message>
        <message>
            <source>Create Family Tree</source>
            <translation>Criar árvore genealógica</translation>
        </message>
        <message numerus="yes">
            <source>%n Father's Sibling Added</source>
            <translation>
                <numerusform>%n irmão do pai incluído</numerusform>
                <numerusform>%n irmãos do pai incluídos</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>MotherSideForm</name>
        <message>
            <source>Her Father Name</source>
            <translation>Nome do pai dela</translation>
        </message>
        <message>
            <source>Her Mother Name</source>
            <translation>Nome da mãe dela</translation>
        </message>
        <message>
            <source>her parents</source>
            <translation>os pais dela</translation>
        </message>
        <message>
            <source>her father</source>
            <translation>o pai dela</translation>
        </message>
        <message>
            <source>her mother</source>
            <translation>a mãe dela</translation>
        </message>
        <message>
            <source>1 brother/sister</source>
            <translation>1 irmão/irmã</translation>
        </message>
        <message>
            <source>%1 brothers/sisters</source>
            <translation>%1 irmãos/irmãs</translation>
        </message>
        <message>
            <source>Add mother's family</source>
            <translation>Adicionar família da mãe</translation>
        </message>
        <message>
            <source>Mother's family: %1 added</source>
            <translation>Família da mãe: %1 adicionados</translation>
        </message>
        <message>
            <source>Added: %1</source>
            <translation>Adicionado: %1</translation>
        </message>
    </context>
    <context>
        <name>MotherSideViewController</name>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Concluir</translation>
        </message>
        <message>
            <source>Mother's family</source>
            <translation>Família da mãe</translation>
        </message>
        <message>
            <source>Her parents</source>
            <translation>Pais dela</translation>
        </message>
        <message>
            <source>Uncle/Aunt %1</source>
            <translation>Tio/Tia %1</translation>
        </message>
        <message>
            <source>Add uncle or aunt</source>
            <translation>Adicionar tio ou tia</translation>
        </message>
        <message>
            <source>Add cousin</source>
            <translation>Adicionar primo</translation>
        </message>
        <message>
            <source>Remove uncle or aunt</source>
            <translation>Remover tio ou tia</translation>
        </message>
        <message>
            <source>Remove cousin</source>
            <translation>Remover primo</translation>
        </message>
        <message>
            <source>Alert</source>
            <extracomment>The title of the forms' alerts</extracomment>
            <translation>Alerta</translation>
        </message>
        <message>
            <source>OK</source>
            <extracomment>An alert's button that closes it</extracomment>
            <translation>OK</translation>
        </message>
        <message>
            <source>ok</source>
            <extracomment>An alert's button that closes it</extracomment>
            <translation>OK</translation>
        </message>
    </context>
    <context>
        <name>Notice</name>
        <message>
            <source>Notice</source>
            <translation>Aviso</translation>
        </message>
    </context>
    <context>
        <name>PagedPdf</name>
        <message>
            <source>The output is not open for writing.</source>
            <translation>A saída não está aberta para gravação.</translation>
        </message>
        <message>
            <source>A poster is 1 to %1 pages across and down.</source>
            <translation>Um pôster tem de 1 a %1 páginas de largura e de altura.</translation>
        </message>
        <message>
            <source>Family chart</source>
            <translation>Árvore genealógica</translation>
        </message>
        <message>
            <source>Could not set up the PDF's pages.</source>
            <translation>Não foi possível configurar as páginas do PDF.</translation>
        </message>
        <message>
            <source>Could not start the PDF.</source>
            <translation>Não foi possível iniciar o PDF.</translation>
        </message>
        <message>
            <source>Could not add a page to the PDF.</source>
            <translation>Não foi possível adicionar uma página ao PDF.</translation>
        </message>
        <message>
            <source>Could not write the PDF.</source>
            <translation>Não foi possível gravar o PDF.</translation>
        </message>
        <message>
            <source>Could not write the PDF: %1</source>
            <translation>Não foi possível gravar o PDF: %1</translation>
        </message>
    </context>
    <context>
        <name>PhotoBudget</name>
        <message>
            <source>the photos of this chart together have more than %1 megapixels to decode, the limit for one chart</source>
            <translation>as fotos desta árvore somam mais de %1 megapixels para decodificar, o limite para uma árvore</translation>
        </message>
        <message>
            <source>the photos of this chart together would take more than %1 MB of memory, the limit for one chart</source>
            <translation>as fotos desta árvore ocupariam mais de %1 MB de memória, o limite para uma árvore</translation>
        </message>
    </context>
    <context>
        <name>PhotoImport</name>
        <message>
            <source>Choose Media Type</source>
            <translation>Escolher tipo de mídia</translation>
        </message>
        <message>
            <source>Import Picture</source>
            <translation>Importar imagem</translation>
        </message>
        <message>
            <source>Gallery</source>
            <translation>Galeria</translation>
        </message>
        <message>
            <source>Camera</source>
            <translation>Câmera</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>No Camera</source>
            <translation>Sem câmera</translation>
        </message>
        <message>
            <source>No camera is available on this device</source>
            <translation>Nenhuma câmera disponível neste dispositivo</translation>
        </message>
        <message>
            <source>Choose photos Only</source>
            <translation>Escolha apenas fotos</translation>
        </message>
        <message>
            <source>This photo would take the chart's photos past %1 MB of memory. Remove a photo or choose a smaller picture.</source>
            <translation>Com esta foto, as fotos da árvore passariam de %1 MB de memória. Remova uma foto ou escolha uma imagem menor.</translation>
        </message>
        <message>
            <source>Alert</source>
            <translation>Alerta</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>OK</translation>
        </message>
    </context>
    <context>
        <name>PhotoReader</name>
        <message>
            <source>no such file</source>
            <translation>arquivo inexistente</translation>
        </message>
        <message>
            <source>photo %1: the picture is %2 x %3 pixels, more than the limit of %4 megapixels</source>
            <translation>foto %1: a imagem tem %2 × %3 pixels, acima do limite de %4 megapixels</translation>
        </message>
        <message>
            <source>photo %1: the picture is %2 x %3 pixels at %4 bits a pixel; decoding it would take %5 MB, more than the limit of %6 MB (save it with 8 bits a channel, or smaller)</source>
            <translation>foto %1: a imagem tem %2 × %3 pixels com %4 bits por pixel; decodificá-la ocuparia %5 MB, acima do limite de %6 MB (salve com 8 bits por canal ou menor)</translation>
        </message>
        <message>
            <source>photo %1: %2</source>
            <translation>foto %1: %2</translation>
        </message>
        <message>
            <source>photo %1: not a file</source>
            <translation>foto %1: não é um arquivo</translation>
        </message>
        <message>
            <source>photo %1: the file is empty</source>
            <translation>foto %1: o arquivo está vazio</translation>
        </message>
        <message>
            <source>photo %1: cannot read it: %2</source>
            <translation>foto %1: não é possível ler: %2</translation>
        </message>
        <message>
            <source>photo %1: not an image (or of a format that cannot be read)</source>
            <translation>foto %1: não é uma imagem (ou o formato não pode ser lido)</translation>
        </message>
        <message>
            <source>photo %1: cannot decode it: %2</source>
            <translation>foto %1: não é possível decodificar: %2</translation>
        </message>
        <message>
            <source>photo %1: the picture is incomplete (the file ends early); its missing part shows grey</source>
            <translation>foto %1: a imagem está incompleta (o arquivo termina antes); a parte que falta aparece em cinza</translation>
        </message>
    </context>
    <context>
        <name>PngPhoto</name>
        <message>
            <source>the picture data is damaged</source>
            <translation>os dados da imagem estão danificados</translation>
        </message>
        <message>
            <source>cannot read it: %1</source>
            <translation>não é possível ler: %1</translation>
        </message>
        <message>
            <source>cannot decode it: %1</source>
            <translation>não é possível decodificar: %1</translation>
        </message>
        <message>
            <source>cannot decode it: the picture was already read</source>
            <translation>não é possível decodificar: a imagem já foi lida</translation>
        </message>
        <message>
            <source>cannot decode it: not enough memory for %1 x %2 pixels</source>
            <translation>não é possível decodificar: memória insuficiente para %1 × %2 pixels</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Save Image</source>
            <translation>Salvar imagem</translation>
        </message>
        <message>
            <source>PNG image (*.png)</source>
            <translation>Imagem PNG (*.png)</translation>
        </message>
        <message>
            <source>Kinvora Tree</source>
            <translation>Kinvora Tree</translation>
        </message>
        <message>
            <source>Enter your family, then create the tree</source>
            <translation>Informe sua família e crie a árvore</translation>
        </message>
    </context>
    <context>
        <name>RemovableTableCell</name>
        <message>
            <source>Remove</source>
            <translation>Remover</translation>
        </message>
    </context>
    <context>
        <name>SceneExporter</name>
        <message>
            <source>The scale must be a number greater than 0.</source>
            <translation>A escala deve ser um número maior que 0.</translation>
        </message>
        <message>
            <source>The chart is too small to draw at scale %1.</source>
            <translation>A árvore é pequena demais para ser desenhada na escala %1.</translation>
        </message>
        <message>
            <source>The chart would be %1 x %2 pixels at scale %3; pictures are limited to %4 megapixels and %5 pixels a side.</source>
            <translation>A árvore teria %1 × %2 pixels na escala %3; as imagens são limitadas a %4 megapixels e %5 pixels por lado.</translation>
        </message>
        <message>
            <source>Use a scale of %1 or less.</source>
            <translation>Use uma escala de %1 ou menos.</translation>
        </message>
        <message>
            <source>The family is too large to draw as one picture.</source>
            <translation>A família é grande demais para ser desenhada em uma única imagem.</translation>
        </message>
        <message>
            <source>Not enough memory for a %1 x %2 picture.</source>
            <translation>Memória insuficiente para uma imagem de %1 × %2.</translation>
        </message>
        <message>
            <source>Could not compress the picture.</source>
            <translation>Não foi possível compactar a imagem.</translation>
        </message>
        <message>
            <source>Could not write the PNG: %1</source>
            <translation>Não foi possível gravar o PNG: %1</translation>
        </message>
        <message>
            <source>Could not write the SVG: %1</source>
            <translation>Não foi possível gravar o SVG: %1</translation>
        </message>
        <message>
            <source>Family chart</source>
            <translation>Árvore genealógica</translation>
        </message>
        <message>
            <source>Could not start the PDF.</source>
            <translation>Não foi possível iniciar o PDF.</translation>
        </message>
        <message>
            <source>Could not write the PDF.</source>
            <translation>Não foi possível gravar o PDF.</translation>
        </message>
        <message>
            <source>The output is not open for writing.</source>
            <translation>A saída não está aberta para gravação.</translation>
        </message>
        <message>
            <source>An image is kept in memory, not written to a device.</source>
            <translation>A imagem é mantida na memória, não gravada em um dispositivo.</translation>
        </message>
        <message>
            <source>Could not write the PDF: %1</source>
            <translation>Não foi possível gravar o PDF: %1</translation>
        </message>
    </context>
    <context>
        <name>ShareSheetView</name>
        <message>
            <source>Share</source>
            <translation>Compartilhar</translation>
        </message>
        <message>
            <source>Copy Image</source>
            <translation>Copiar imagem</translation>
        </message>
        <message>
            <source>Copy Text</source>
            <translation>Copiar texto</translation>
        </message>
        <message>
            <source>Save Image As…</source>
            <translation>Salvar imagem como…</translation>
        </message>
        <message>
            <source>Open in Image Viewer</source>
            <translation>Abrir no visualizador de imagens</translation>
        </message>
        <message>
            <source>Email</source>
            <translation>E-mail</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Image copied</source>
            <translation>Imagem copiada</translation>
        </message>
        <message>
            <source>Text copied</source>
            <translation>Texto copiado</translation>
        </message>
        <message>
            <source>Kinvora Tree.png</source>
            <translation>Kinvora Tree.png</translation>
        </message>
        <message>
            <source>Saved to %1</source>
            <translation>Salvo em %1</translation>
        </message>
        <message>
            <source>Image Not Saved</source>
            <translation>Imagem não salva</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Could Not Open Image</source>
            <translation>Não é possível abrir a imagem</translation>
        </message>
        <message>
            <source>No application is set up to show pictures. The picture is at %1</source>
            <translation>Nenhum aplicativo está configurado para mostrar imagens. A imagem está em %1</translation>
        </message>
        <message>
            <source>Kinvora Tree</source>
            <translation>Kinvora Tree</translation>
        </message>
        <message>
            <source>Could Not Send Email</source>
            <translation>Não é possível enviar o e-mail</translation>
        </message>
    </context>
    <context>
        <name>SvgSceneWriter</name>
        <message>
            <source>Family chart</source>
            <translation>Árvore genealógica</translation>
        </message>
    </context>
    <context>
        <name>TableMarriedCell</name>
        <message>
            <source>Married ?</source>
            <translation>Casado(a)?</translation>
        </message>
        <message>
            <source>Married</source>
            <translation>Casado(a)</translation>
        </message>
    </context>
    <context>
        <name>TreeFrameViewController</name>
        <message>
            <source>Back</source>
            <translation>Voltar</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>Opções</translation>
        </message>
        <message>
            <source>Family Tree</source>
            <translation>Árvore genealógica</translation>
        </message>
        <message>
            <source>Options menu</source>
            <translation>Menu de opções</translation>
        </message>
        <message>
            <source>Zoom In</source>
            <translation>Ampliar</translation>
        </message>
        <message>
            <source>Zoom Out</source>
            <translation>Reduzir</translation>
        </message>
        <message>
            <source>Actual Size</source>
            <translation>Tamanho real</translation>
        </message>
        <message>
            <source>Fit</source>
            <translation>Ajustar</translation>
        </message>
        <message>
            <source>Colours</source>
            <translation>Cores</translation>
        </message>
        <message>
            <source>Backgrounds</source>
            <translation>Fundos</translation>
        </message>
        <message>
            <source>Chart settings</source>
            <translation>Ajustes da árvore</translation>
        </message>
        <message>
            <source>Print…</source>
            <translation>Imprimir…</translation>
        </message>
        <message>
            <source>Life years…</source>
            <translation>Anos de vida…</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Background</source>
            <translation>Fundo</translation>
        </message>
        <message>
            <source>BG Color</source>
            <translation>Cor de fundo</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>Visualizar</translation>
        </message>
        <message>
            <source>Cannot Preview</source>
            <translation>Não é possível visualizar</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
    </context>
    <context>
        <name>ValidationMessage</name>
        <message>
            <source>Name is Required</source>
            <translation>O nome é obrigatório</translation>
        </message>
        <message>
            <source>Father is required,if grand father is filled</source>
            <translation>O pai é obrigatório se o avô for informado</translation>
        </message>
        <message>
            <source>Father is required,if Grand Mother is filled</source>
            <translation>O pai é obrigatório se a avó for informada</translation>
        </message>
        <message>
            <source>wife Name is required,if Married</source>
            <translation>O nome do cônjuge é obrigatório se casado(a)</translation>
        </message>
        <message>
            <source>Father Name is Required</source>
            <translation>O nome do pai é obrigatório</translation>
        </message>
        <message>
            <source>The maximum limit of father sibling 4</source>
            <translation>No máximo 4 irmãos do pai</translation>
        </message>
        <message>
            <source>Maximum child limit 4</source>
            <translation>No máximo 4 filhos</translation>
        </message>
        <message>
            <source>Wife Name is Required</source>
            <translation>O nome do cônjuge é obrigatório</translation>
        </message>
        <message>
            <source>Mother Name is Required</source>
            <translation>O nome da mãe é obrigatório</translation>
        </message>
        <message>
            <source>Mother is required, if her father is filled</source>
            <translation>A mãe é obrigatória se o pai dela for informado</translation>
        </message>
        <message>
            <source>Mother is required, if her mother is filled</source>
            <translation>A mãe é obrigatória se a mãe dela for informada</translation>
        </message>
    </context>
    <context>
        <name>WholeFile</name>
        <message>
            <source>Could not write %1: %2</source>
            <translation>Não foi possível gravar %1: %2</translation>
        </message>
        <message>
            <source>only %1 of %2 bytes were stored</source>
            <translation>apenas %1 de %2 bytes foram gravados</translation>
        </message>
        <message>
            <source>it is not a regular file</source>
            <translation>não é um arquivo comum</translation>
        </message>
        <message>
            <source>no free file name was found</source>
            <translation>não foi encontrado um nome de arquivo livre</translation>
        </message>
    </context>
    <context>
        <name>collectionviewCell</name>
        <message>
            <source>Selected</source>
            <translation>Selecionado</translation>
        </message>
    </context>
    <context>
        <name>tableViewCell</name>
        <message>
            <source>Add</source>
            <translation>Adicionar</translation>
        </message>
    </context>
</TS>
