<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
    <context>
        <name>AppDelegate</name>
        <message>
            <source>%1's family — %2</source>
            <translation>Familia de %1 — %2</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>Salir</translation>
        </message>
        <message>
            <source>New Family</source>
            <translation>Nueva familia</translation>
        </message>
        <message>
            <source>Open Family</source>
            <translation>Abrir familia</translation>
        </message>
        <message>
            <source>Save Family</source>
            <translation>Guardar familia</translation>
        </message>
        <message>
            <source>Sorry about that</source>
            <translation>Lo sentimos</translation>
        </message>
        <message>
            <source>Kinvora Tree stopped unexpectedly last time. A report was kept on this device.</source>
            <translation>Kinvora Tree se cerró inesperadamente la última vez. Se guardó un informe en este dispositivo.</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Language Not Available</source>
            <translation>Idioma no disponible</translation>
        </message>
        <message>
            <source>The translation could not be loaded; the app stays in English.</source>
            <translation>No se pudo cargar la traducción; la app sigue en inglés.</translation>
        </message>
    </context>
    <context>
        <name>AppFlow</name>
        <message>
            <source>Your family could not be kept (%1). It is tried again at your next change.</source>
            <translation>No se pudo guardar tu familia (%1). Se volverá a intentar en tu próximo cambio.</translation>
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
            <translation>Tablones de madera</translation>
        </message>
        <message>
            <source>Sky</source>
            <translation>Cielo</translation>
        </message>
        <message>
            <source>Sunset</source>
            <translation>Atardecer</translation>
        </message>
        <message>
            <source>Chalkboard</source>
            <translation>Pizarra</translation>
        </message>
        <message>
            <source>Denim</source>
            <translation>Tela vaquera</translation>
        </message>
        <message>
            <source>Waves</source>
            <translation>Olas</translation>
        </message>
        <message>
            <source>Night</source>
            <translation>Noche</translation>
        </message>
        <message>
            <source>Forest</source>
            <translation>Bosque</translation>
        </message>
        <message>
            <source>Low poly</source>
            <translation>Low poly</translation>
        </message>
        <message>
            <source>Polka dots</source>
            <translation>Lunares</translation>
        </message>
        <message>
            <source>Chevron</source>
            <translation>Zigzag</translation>
        </message>
        <message>
            <source>Marble</source>
            <translation>Mármol</translation>
        </message>
        <message>
            <source>Mountains</source>
            <translation>Montañas</translation>
        </message>
        <message>
            <source>Honeycomb</source>
            <translation>Panal</translation>
        </message>
    </context>
    <context>
        <name>BoundedFile</name>
        <message>
            <source>a device, not a file</source>
            <translation>un dispositivo, no un archivo</translation>
        </message>
        <message>
            <source>a socket, not a file</source>
            <translation>un socket, no un archivo</translation>
        </message>
    </context>
    <context>
        <name>ButtonTableViewCell</name>
        <message>
            <source>Create Family Tree</source>
            <translation>Crear árbol genealógico</translation>
        </message>
    </context>
    <context>
        <name>Camera</name>
        <message>
            <source>The camera's part of the app could not be loaded: %1</source>
            <translation>No se pudo cargar la parte de cámara de la app: %1</translation>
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
            <translation>Hacer foto</translation>
        </message>
        <message>
            <source>No camera is available on this device</source>
            <translation>No hay ninguna cámara disponible en este dispositivo</translation>
        </message>
        <message>
            <source>The camera could not take the photo: %1</source>
            <translation>La cámara no pudo hacer la foto: %1</translation>
        </message>
        <message>
            <source>The camera could not be started: %1</source>
            <translation>No se pudo iniciar la cámara: %1</translation>
        </message>
    </context>
    <context>
        <name>CaptureViewController</name>
        <message>
            <source>Family tree</source>
            <translation>Árbol genealógico</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Atrás</translation>
        </message>
        <message>
            <source>Actions</source>
            <translation>Acciones</translation>
        </message>
        <message>
            <source>Print…</source>
            <translation>Imprimir…</translation>
        </message>
        <message>
            <source>Image Not Saved</source>
            <translation>Imagen no guardada</translation>
        </message>
        <message>
            <source>There is not enough memory to draw the picture.</source>
            <translation>No hay memoria suficiente para dibujar la imagen.</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cannot Share</source>
            <translation>No se puede compartir</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cannot Open Link</source>
            <translation>No se puede abrir el enlace</translation>
        </message>
        <message>
            <source>Nothing on this computer opens this link. You can copy it from here:
%1</source>
            <translation>Ningún programa de este ordenador abre este enlace. Puedes copiarlo desde aquí:
%1</translation>
        </message>
        <message>
            <source>I just love  KinvoraTree App and hope you will love it too. 
 </source>
            <translation>Me encanta la app KinvoraTree y espero que a ti también te guste. 
 </translation>
        </message>
        <message>
            <source>Thank you for taking the time to fill feedback form. By providing us your feedback, you are helping us understand what we do well and what improvements we need to implement.</source>
            <translation>Gracias por dedicar tiempo a enviarnos tus comentarios. Con ellos nos ayudas a entender qué hacemos bien y qué debemos mejorar.</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>Share</source>
            <translation>Compartir</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>Inicio</translation>
        </message>
        <message>
            <source>Rate Us</source>
            <translation>Valóranos</translation>
        </message>
        <message>
            <source>More App</source>
            <translation>Más apps</translation>
        </message>
        <message>
            <source>Feedback</source>
            <translation>Comentarios</translation>
        </message>
        <message>
            <source>Image saved successfully</source>
            <translation>Imagen guardada correctamente</translation>
        </message>
        <message>
            <source>Could Not Send Email</source>
            <translation>No se puede enviar el correo</translation>
        </message>
        <message>
            <source>Your device could not send e-mail.  Please check e-mail configuration and try again.</source>
            <translation>Tu dispositivo no pudo enviar el correo. Revisa la configuración del correo e inténtalo de nuevo.</translation>
        </message>
    </context>
    <context>
        <name>ChartPrinter</name>
        <message>
            <source>Family chart</source>
            <translation>Árbol genealógico</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Print preview</source>
            <translation>Vista previa de impresión</translation>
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
            <translation>No se imprimió</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Pages</source>
            <translation>Páginas</translation>
        </message>
        <message>
            <source>The chart on one page, or as a poster over several pages with cut marks</source>
            <translation>El árbol en una página, o como póster en varias páginas con marcas de corte</translation>
        </message>
        <message>
            <source>Printing could not be loaded: %1</source>
            <translation>No se pudo cargar la impresión: %1</translation>
        </message>
    </context>
    <context>
        <name>ChartSettingsSheet</name>
        <message>
            <source>Chart settings</source>
            <translation>Ajustes del árbol</translation>
        </message>
        <message>
            <source>Full names</source>
            <translation>Nombres completos</translation>
        </message>
        <message>
            <source>Captions wrap to two lines before they are cut</source>
            <translation>Los rótulos ocupan dos líneas antes de recortarse</translation>
        </message>
        <message>
            <source>Life years</source>
            <translation>Años de vida</translation>
        </message>
        <message>
            <source>Birth and death years under the names, where known</source>
            <translation>Años de nacimiento y defunción bajo los nombres, si se conocen</translation>
        </message>
        <message>
            <source>Photo buttons in pictures</source>
            <translation>Botones foto en imágenes</translation>
        </message>
        <message>
            <source>Empty boxes show the add-photo icon in the preview, saved and shared pictures</source>
            <translation>Los recuadros vacíos muestran el icono de añadir foto en la vista previa y en las imágenes guardadas y compartidas</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Listo</translation>
        </message>
    </context>
    <context>
        <name>ChartView</name>
        <message>
            <source>Has a photo</source>
            <translation>Tiene foto</translation>
        </message>
        <message>
            <source>No photo yet</source>
            <translation>Aún sin foto</translation>
        </message>
        <message>
            <source>Family chart</source>
            <translation>Árbol genealógico</translation>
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
            <translation>Rojo</translation>
        </message>
        <message>
            <source>Light red</source>
            <translation>Rojo claro</translation>
        </message>
        <message>
            <source>Pink</source>
            <translation>Rosa</translation>
        </message>
        <message>
            <source>Light pink</source>
            <translation>Rosa claro</translation>
        </message>
        <message>
            <source>Purple</source>
            <translation>Morado</translation>
        </message>
        <message>
            <source>Light purple</source>
            <translation>Morado claro</translation>
        </message>
        <message>
            <source>Deep purple</source>
            <translation>Morado oscuro</translation>
        </message>
        <message>
            <source>Light deep purple</source>
            <translation>Morado oscuro claro</translation>
        </message>
        <message>
            <source>Indigo</source>
            <translation>Índigo</translation>
        </message>
        <message>
            <source>Light indigo</source>
            <translation>Índigo claro</translation>
        </message>
        <message>
            <source>Blue</source>
            <translation>Azul</translation>
        </message>
        <message>
            <source>Light blue</source>
            <translation>Azul claro</translation>
        </message>
        <message>
            <source>Sky blue</source>
            <translation>Azul cielo</translation>
        </message>
        <message>
            <source>Light sky blue</source>
            <translation>Azul cielo claro</translation>
        </message>
        <message>
            <source>Cyan</source>
            <translation>Cian</translation>
        </message>
        <message>
            <source>Light cyan</source>
            <translation>Cian claro</translation>
        </message>
        <message>
            <source>Teal</source>
            <translation>Verde azulado</translation>
        </message>
        <message>
            <source>Light teal</source>
            <translation>Verde azulado claro</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>Verde</translation>
        </message>
        <message>
            <source>Light green</source>
            <translation>Verde claro</translation>
        </message>
        <message>
            <source>Leaf green</source>
            <translation>Verde hoja</translation>
        </message>
        <message>
            <source>Light leaf green</source>
            <translation>Verde hoja claro</translation>
        </message>
        <message>
            <source>Lime</source>
            <translation>Lima</translation>
        </message>
        <message>
            <source>Light lime</source>
            <translation>Lima claro</translation>
        </message>
        <message>
            <source>Yellow</source>
            <translation>Amarillo</translation>
        </message>
        <message>
            <source>Light yellow</source>
            <translation>Amarillo claro</translation>
        </message>
        <message>
            <source>Amber</source>
            <translation>Ámbar</translation>
        </message>
        <message>
            <source>Light amber</source>
            <translation>Ámbar claro</translation>
        </message>
        <message>
            <source>Orange</source>
            <translation>Naranja</translation>
        </message>
        <message>
            <source>Light orange</source>
            <translation>Naranja claro</translation>
        </message>
        <message>
            <source>Deep orange</source>
            <translation>Naranja oscuro</translation>
        </message>
        <message>
            <source>Light deep orange</source>
            <translation>Naranja oscuro claro</translation>
        </message>
        <message>
            <source>Brown</source>
            <translation>Marrón</translation>
        </message>
        <message>
            <source>Light brown</source>
            <translation>Marrón claro</translation>
        </message>
        <message>
            <source>Grey</source>
            <translation>Gris</translation>
        </message>
        <message>
            <source>Light grey</source>
            <translation>Gris claro</translation>
        </message>
        <message>
            <source>Blue grey</source>
            <translation>Gris azulado</translation>
        </message>
        <message>
            <source>Light blue grey</source>
            <translation>Gris azulado claro</translation>
        </message>
        <message>
            <source>Black</source>
            <translation>Negro</translation>
        </message>
        <message>
            <source>White</source>
            <translation>Blanco</translation>
        </message>
    </context>
    <context>
        <name>CommandLine</name>
        <message>
            <source>standard input</source>
            <translation>entrada estándar</translation>
        </message>
        <message>
            <source>scene takes one family file</source>
            <translation>scene admite un solo archivo de familia</translation>
        </message>
        <message>
            <source>cannot write the scene: %1</source>
            <translation>no se puede escribir la escena: %1</translation>
        </message>
        <message>
            <source>%1 needs a file name</source>
            <translation>%1 necesita un nombre de archivo</translation>
        </message>
        <message>
            <source>--scale needs a number</source>
            <translation>--scale necesita un número</translation>
        </message>
        <message>
            <source>--scale needs a number greater than 0, not "%1"</source>
            <translation>--scale necesita un número mayor que 0, no «%1»</translation>
        </message>
        <message>
            <source>--paper needs a paper size: %1</source>
            <translation>--paper necesita un tamaño de papel: %1</translation>
        </message>
        <message>
            <source>--paper needs one of %1, not "%2"</source>
            <translation>--paper necesita uno de %1, no «%2»</translation>
        </message>
        <message>
            <source>--poster needs columns x rows, such as 2x2</source>
            <translation>--poster necesita columnas x filas, como 2x2</translation>
        </message>
        <message>
            <source>--poster needs columns x rows from 1 to %1 each, such as 2x2, not "%2"</source>
            <translation>--poster necesita columnas x filas de 1 a %1 cada una, como 2x2, no «%2»</translation>
        </message>
        <message>
            <source>unknown option %1</source>
            <translation>opción desconocida %1</translation>
        </message>
        <message>
            <source>render takes one family file</source>
            <translation>render admite un solo archivo de familia</translation>
        </message>
        <message>
            <source>render needs a family file</source>
            <translation>render necesita un archivo de familia</translation>
        </message>
        <message>
            <source>render needs an output file: -o OUT.png, OUT.svg or OUT.pdf</source>
            <translation>render necesita un archivo de salida: -o OUT.png, OUT.svg u OUT.pdf</translation>
        </message>
        <message>
            <source>cannot tell the format of %1: the name must end in .png, .svg or .pdf</source>
            <translation>no se reconoce el formato de %1: el nombre debe terminar en .png, .svg o .pdf</translation>
        </message>
        <message>
            <source>--poster needs --paper to say the size of its pages</source>
            <translation>--poster necesita --paper para indicar el tamaño de sus páginas</translation>
        </message>
        <message>
            <source>--paper writes a PDF: the output's name must end in .pdf, not %1</source>
            <translation>--paper escribe un PDF: el nombre de salida debe terminar en .pdf, no %1</translation>
        </message>
        <message>
            <source>--scale does not go with --paper: the chart is fitted to the paper</source>
            <translation>--scale no es compatible con --paper: el árbol se ajusta al papel</translation>
        </message>
        <message>
            <source>cannot render %1: %2</source>
            <translation>no se puede dibujar %1: %2</translation>
        </message>
        <message>
            <source>warning: %1</source>
            <translation>aviso: %1</translation>
        </message>
        <message>
            <source>no command given</source>
            <translation>no se indicó ninguna orden</translation>
        </message>
        <message>
            <source>unknown command %1</source>
            <translation>orden desconocida %1</translation>
        </message>
        <message>
            <source>  kinvora-tree --lang CODE COMMAND ...
      Write the messages in the language CODE (%1); without it, in the
      system's language.
</source>
            <translation>  kinvora-tree --lang CODE COMMAND ...
      Escribe los mensajes en el idioma CODE (%1); sin esta opción, en el
      idioma del sistema.
</translation>
        </message>
        <message>
            <source>--lang needs one of %1, not "%2"</source>
            <translation>--lang necesita uno de %1, no «%2»</translation>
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
      Muestra las vistas del árbol en JSON.
  kinvora-tree render FAMILY.json -o OUT [--scale N]
      Dibuja el árbol sobre su fondo en OUT: PNG, SVG o PDF según la extensión
      de OUT, al tamaño del árbol por N (1 por defecto).
  kinvora-tree render FAMILY.json -o OUT.pdf --paper SIZE [--poster CxR]
      Coloca el árbol en papel como PDF: ajustado a una página SIZE (A4, A3 o
      Letter; apaisada si el árbol es más ancho que alto), o con --poster
      repartido en C x R páginas (de 1 a 10 cada una) que se solapan 10 mm,
      con marcas de corte.
  render también acepta los ajustes del árbol, que priman sobre los del archivo:
      --full-names        los rótulos ocupan dos líneas antes de recortarse
      --life-years        años de nacimiento y defunción bajo los nombres
      --no-photo-buttons  recuadros vacíos lisos, sin el icono de añadir foto
      --short-names, --no-life-years, --photo-buttons  lo contrario
%1  kinvora-tree --help | --version

FAMILY.json puede ser - para leer la familia de la entrada estándar.

Estado de salida: 0 hecho, 2 archivo de familia u orden no válidos, 1 no se
pudo leer o escribir un archivo.
</translation>
        </message>
    </context>
    <context>
        <name>CropView</name>
        <message>
            <source>Crop frame</source>
            <translation>Marco de recorte</translation>
        </message>
        <message>
            <source>Drag to move the square, drag a corner or pinch to resize it</source>
            <translation>Arrastra para mover el cuadrado; arrastra una esquina o pellizca para cambiar su tamaño</translation>
        </message>
    </context>
    <context>
        <name>CropViewController</name>
        <message>
            <source>Move and Scale</source>
            <translation>Mover y escalar</translation>
        </message>
        <message>
            <source>Loading picture…</source>
            <translation>Cargando imagen…</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Choose</source>
            <translation>Elegir</translation>
        </message>
    </context>
    <context>
        <name>CustomPhotoAlbum</name>
        <message>
            <source>Kinvora Tree may not add pictures to your photo library. %1</source>
            <translation>Kinvora Tree no puede añadir imágenes a tu fototeca. %1</translation>
        </message>
        <message>
            <source>The album "%1" could not be created: %2</source>
            <translation>No se pudo crear el álbum «%1»: %2</translation>
        </message>
        <message>
            <source>The album "%1" was created but cannot be found.</source>
            <translation>El álbum «%1» se creó, pero no se encuentra.</translation>
        </message>
        <message>
            <source>The picture could not be added to the album "%1": %2</source>
            <translation>No se pudo añadir la imagen al álbum «%1»: %2</translation>
        </message>
    </context>
    <context>
        <name>DesktopImagePickerController</name>
        <message>
            <source>Photos and videos (%1)</source>
            <translation>Fotos y vídeos (%1)</translation>
        </message>
        <message>
            <source>Photos (%1)</source>
            <translation>Fotos (%1)</translation>
        </message>
        <message>
            <source>All files (*)</source>
            <translation>Todos los archivos (*)</translation>
        </message>
        <message>
            <source>Choose a Photo</source>
            <translation>Elegir una foto</translation>
        </message>
    </context>
    <context>
        <name>DesktopMailComposer</name>
        <message>
            <source>The mail program did not take the message.</source>
            <translation>El programa de correo no aceptó el mensaje.</translation>
        </message>
    </context>
    <context>
        <name>DesktopPhotoLibrary</name>
        <message>
            <source>The album folder %1 no longer exists.</source>
            <translation>La carpeta del álbum %1 ya no existe.</translation>
        </message>
        <message>
            <source>Could not write the picture: %1</source>
            <translation>No se pudo escribir la imagen: %1</translation>
        </message>
        <message>
            <source>Make sure the pictures folder %1 exists and you may write to it, then save again.</source>
            <translation>Asegúrate de que la carpeta de imágenes %1 existe y puedes escribir en ella; después guarda de nuevo.</translation>
        </message>
        <message>
            <source>"%1" is not an album title.</source>
            <translation>«%1» no es un título de álbum.</translation>
        </message>
        <message>
            <source>Could not create the folder "%1" in %2.</source>
            <translation>No se pudo crear la carpeta «%1» en %2.</translation>
        </message>
    </context>
    <context>
        <name>ExportExecutor</name>
        <message>
            <source>cannot write %1: %2</source>
            <translation>no se puede escribir %1: %2</translation>
        </message>
        <message>
            <source>There is no chart to export.</source>
            <translation>No hay ningún árbol para exportar.</translation>
        </message>
        <message>
            <source>The export has no file or device to write to.</source>
            <translation>La exportación no tiene archivo ni dispositivo donde escribir.</translation>
        </message>
        <message>
            <source>Pages are written as PDF only.</source>
            <translation>Las páginas solo se escriben en PDF.</translation>
        </message>
        <message>
            <source>There is no screen to draw the chart on.</source>
            <translation>No hay ninguna pantalla en la que dibujar el árbol.</translation>
        </message>
        <message>
            <source>There is not enough memory to draw the picture.</source>
            <translation>No hay memoria suficiente para dibujar la imagen.</translation>
        </message>
        <message>
            <source>The export has no pages to draw.</source>
            <translation>La exportación no tiene páginas que dibujar.</translation>
        </message>
        <message>
            <source>The printer could not be started.</source>
            <translation>No se pudo iniciar la impresora.</translation>
        </message>
        <message>
            <source>The pages could not be printed.</source>
            <translation>No se pudieron imprimir las páginas.</translation>
        </message>
    </context>
    <context>
        <name>FamilyFile</name>
        <message>
            <source>"%1" must be a name or {"name": ..., "photo": ...}</source>
            <translation>«%1» debe ser un nombre o {"name": ..., "photo": ...}</translation>
        </message>
        <message>
            <source>"%1" must be text</source>
            <translation>«%1» debe ser texto</translation>
        </message>
        <message>
            <source>"%1" must be a list of names</source>
            <translation>«%1» debe ser una lista de nombres</translation>
        </message>
        <message>
            <source>"%1" must be true or false</source>
            <translation>«%1» debe ser true o false</translation>
        </message>
        <message>
            <source>"%1" must be a name or {"name": ..., "married": ..., "spouse": ..., "children": [...]}</source>
            <translation>«%1» debe ser un nombre o {"name": ..., "married": ..., "spouse": ..., "children": [...]}</translation>
        </message>
        <message>
            <source>"%1" must be a list of %2</source>
            <translation>«%1» debe ser una lista de %2</translation>
        </message>
        <message>
            <source>The family file is not UTF-8 text (it looks like UTF-16); save it as UTF-8.</source>
            <translation>El archivo de familia no es texto UTF-8 (parece UTF-16); guárdalo como UTF-8.</translation>
        </message>
        <message>
            <source>The family file is not UTF-8 text (line %1, column %2); save it as UTF-8.</source>
            <translation>El archivo de familia no es texto UTF-8 (línea %1, columna %2); guárdalo como UTF-8.</translation>
        </message>
        <message>
            <source>The family file is empty.</source>
            <translation>El archivo de familia está vacío.</translation>
        </message>
        <message>
            <source>The family file is not valid JSON: %1 (line %2, column %3)</source>
            <translation>El archivo de familia no es JSON válido: %1 (línea %2, columna %3)</translation>
        </message>
        <message>
            <source>The family file must be a JSON object: {"self": ..., ...}</source>
            <translation>El archivo de familia debe ser un objeto JSON: {"self": ..., ...}</translation>
        </message>
        <message>
            <source>"self" is missing: the family file must name its person</source>
            <translation>Falta «self»: el archivo de familia debe nombrar a su persona</translation>
        </message>
        <message>
            <source>uncles and aunts</source>
            <translation>tíos y tías</translation>
        </message>
        <message>
            <source>brothers and sisters</source>
            <translation>hermanos y hermanas</translation>
        </message>
        <message>
            <source>standard input</source>
            <translation>entrada estándar</translation>
        </message>
        <message>
            <source>cannot read %1: %2</source>
            <translation>no se puede leer %1: %2</translation>
        </message>
        <message>
            <source>larger than %1 MB: too large for a family file</source>
            <translation>más de %1 MB: demasiado grande para un archivo de familia</translation>
        </message>
        <message>
            <source>"%1" must be a year or a date, such as 1901 or "12 MAR 1901"</source>
            <translation>«%1» debe ser un año o una fecha, como 1901 o "12 MAR 1901"</translation>
        </message>
        <message>
            <source>"settings" must be {"full_names": ..., "life_years": ..., "photo_buttons_in_pictures": ...}</source>
            <translation>«settings» debe ser {"full_names": ..., "life_years": ..., "photo_buttons_in_pictures": ...}</translation>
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
            <translation>¿Continuar con la familia de %1?</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Continuar</translation>
        </message>
        <message>
            <source>Start new</source>
            <translation>Empezar de nuevo</translation>
        </message>
        <message>
            <source>This family could not be opened: %1</source>
            <translation>No se pudo abrir esta familia: %1</translation>
        </message>
        <message>
            <source>Alert</source>
            <translation>Aviso</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Family</source>
            <translation>Familia</translation>
        </message>
        <message>
            <source>New family</source>
            <translation>Nueva familia</translation>
        </message>
        <message>
            <source>Start a new family? %1's family stays under Recent families.</source>
            <translation>¿Empezar una nueva familia? La familia de %1 queda en Familias recientes.</translation>
        </message>
        <message>
            <source>Clear the forms and start a new family?</source>
            <translation>¿Vaciar los formularios y empezar una nueva familia?</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Open family</source>
            <translation>Abrir familia</translation>
        </message>
        <message>
            <source>Family files (*.json)</source>
            <translation>Archivos de familia (*.json)</translation>
        </message>
        <message>
            <source>Save family</source>
            <translation>Guardar familia</translation>
        </message>
        <message>
            <source>Export GEDCOM</source>
            <translation>Exportar GEDCOM</translation>
        </message>
        <message>
            <source>GEDCOM files (*.ged *.GED *.gedcom)</source>
            <translation>Archivos GEDCOM (*.ged *.GED *.gedcom)</translation>
        </message>
        <message>
            <source>Saved to %1</source>
            <translation>Guardado en %1</translation>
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
            <translation>Menú Familia</translation>
        </message>
        <message>
            <source>Recent families</source>
            <translation>Familias recientes</translation>
        </message>
        <message>
            <source>New family</source>
            <translation>Nueva familia</translation>
        </message>
        <message>
            <source>Open family…</source>
            <translation>Abrir familia…</translation>
        </message>
        <message>
            <source>Save family…</source>
            <translation>Guardar familia…</translation>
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
            <translation>No hay familias recientes</translation>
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
            <translation>Idioma del sistema</translation>
        </message>
    </context>
    <context>
        <name>FamilyStore</name>
        <message>
            <source>Could not make the photo folder %1</source>
            <translation>No se pudo crear la carpeta de fotos %1</translation>
        </message>
        <message>
            <source>Could not save the photo %1</source>
            <translation>No se pudo guardar la foto %1</translation>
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
            <translation>Añadir tío o tía</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Quitar</translation>
        </message>
        <message>
            <source>Add cousin</source>
            <translation>Añadir primo</translation>
        </message>
        <message>
            <source>ADD UNCLE/AUNT Name</source>
            <translation>Añadir nombre de tío/tía</translation>
        </message>
        <message>
            <source>UNCLE/AUNT Name</source>
            <translation>Nombre de tío/tía</translation>
        </message>
        <message>
            <source>Your Cousin Name</source>
            <translation>Nombre de tu primo/prima</translation>
        </message>
        <message>
            <source>Cousin  Name</source>
            <translation>Nombre del primo/prima</translation>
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
            <translation>Listo</translation>
        </message>
        <message>
            <source>Father's Siblings</source>
            <translation>Hermanos del padre</translation>
        </message>
        <message>
            <source>Uncle/Aunt %1</source>
            <translation>Tío/Tía %1</translation>
        </message>
        <message>
            <source>Add uncle or aunt</source>
            <translation>Añadir tío o tía</translation>
        </message>
        <message>
            <source>Add cousin</source>
            <translation>Añadir primo</translation>
        </message>
        <message>
            <source>Remove uncle or aunt</source>
            <translation>Quitar tío o tía</translation>
        </message>
        <message>
            <source>Remove cousin</source>
            <translation>Quitar primo</translation>
        </message>
        <message>
            <source>Alert</source>
            <extracomment>The title of the forms' alerts</extracomment>
            <translation>Aviso</translation>
        </message>
        <message>
            <source>OK</source>
            <extracomment>An alert's button that closes it</extracomment>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>ok</source>
            <extracomment>An alert's button that closes it</extracomment>
            <translation>Aceptar</translation>
        </message>
    </context>
    <context>
        <name>FirstViewController</name>
        <message>
            <source>Father's brothers and sisters</source>
            <translation>Hermanos del padre</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Añadir</translation>
        </message>
        <message>
            <source>Alert</source>
            <extracomment>The title of the forms' alerts</extracomment>
            <translation>Aviso</translation>
        </message>
        <message>
            <source>ok</source>
            <extracomment>An alert's button that closes it</extracomment>
            <translation>Aceptar</translation>
        </message>
    </context>
    <context>
        <name>GedcomCommands</name>
        <message>
            <source>%1 needs a file name</source>
            <translation>%1 necesita un nombre de archivo</translation>
        </message>
        <message>
            <source>--person needs an ID (@I1@ or I1) or a name</source>
            <translation>--person necesita un ID (@I1@ o I1) o un nombre</translation>
        </message>
        <message>
            <source>unknown option %1</source>
            <translation>opción desconocida %1</translation>
        </message>
        <message>
            <source>one input file only, not also %1</source>
            <translation>solo un archivo de entrada, no también %1</translation>
        </message>
        <message>
            <source>an input file is needed</source>
            <translation>se necesita un archivo de entrada</translation>
        </message>
        <message>
            <source>cannot write to standard output: %1</source>
            <translation>no se puede escribir en la salida estándar: %1</translation>
        </message>
        <message>
            <source>cannot write %1: %2</source>
            <translation>no se puede escribir %1: %2</translation>
        </message>
        <message>
            <source>import: %1</source>
            <translation>import: %1</translation>
        </message>
        <message>
            <source>standard input</source>
            <translation>entrada estándar</translation>
        </message>
        <message>
            <source>cannot read %1: %2</source>
            <translation>no se puede leer %1: %2</translation>
        </message>
        <message>
            <source>%1 is larger than %2 MB: too large to import.</source>
            <translation>%1 supera %2 MB: demasiado grande para importarlo.</translation>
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
      Escribe el archivo de familia de una persona de un archivo GEDCOM (salida
      estándar sin -o); la persona es un ID (@I1@ o I1) o un nombre exacto, por
      defecto la persona principal del archivo o la primera. --life-years
      escribe también los años de nacimiento y defunción de cada persona
      ("born", "died").
  kinvora-tree export-gedcom FAMILY.json [-o FILE.ged]
      Escribe un archivo de familia como GEDCOM 5.5.1 en UTF-8.
</translation>
        </message>
    </context>
    <context>
        <name>GedcomDecoder</name>
        <message>
            <source>The file says its character set is %1 but is written in UTF-8; it was read as UTF-8.</source>
            <translation>El archivo indica el juego de caracteres %1, pero está escrito en UTF-8; se leyó como UTF-8.</translation>
        </message>
        <message>
            <source>The file is not valid %1; it was read as Windows-1252 (ANSI).</source>
            <translation>El archivo no es %1 válido; se leyó como Windows-1252 (ANSI).</translation>
        </message>
    </context>
    <context>
        <name>GedcomFamilyMapper</name>
        <message>
            <source> and %1 more</source>
            <translation> y %1 más</translation>
        </message>
        <message>
            <source>the chosen person</source>
            <translation>la persona elegida</translation>
        </message>
        <message>
            <source>the spouse of %1</source>
            <translation>el cónyuge de %1</translation>
        </message>
        <message>
            <source>the father of %1</source>
            <translation>el padre de %1</translation>
        </message>
        <message>
            <source>a brother or sister of the father</source>
            <translation>un hermano o hermana del padre</translation>
        </message>
        <message>
            <source>…</source>
            <translation>…</translation>
        </message>
        <message numerus="yes">
            <source>%n pointer(s) to records that are not in the file were skipped: %1.</source>
            <translation>
                <numerusform>Se omitió %n referencia a registros que no están en el archivo: %1.</numerusform>
                <numerusform>Se omitieron %n referencias a registros que no están en el archivo: %1.</numerusform>
            </translation>
        </message>
        <message>
            <source>a brother or sister of the mother</source>
            <translation>un hermano o hermana de la madre</translation>
        </message>
        <message>
            <source>the mother of %1</source>
            <translation>la madre de %1</translation>
        </message>
        <message>
            <source>%1 (from %2)</source>
            <translation>%1 (from %2)</translation>
        </message>
        <message>
            <source>%1 is a child in %2 families; the chart shows the %3 family %4.</source>
            <translation>%1 es hijo en %2 familias; el árbol muestra la familia %3 %4.</translation>
        </message>
        <message>
            <source>birth</source>
            <translation>biológica</translation>
        </message>
        <message>
            <source>first</source>
            <translation>primera</translation>
        </message>
        <message>
            <source>%1 has %2 families; the chart shows the first, %3%4.</source>
            <translation>%1 tiene %2 familias; el árbol muestra la primera, %3%4.</translation>
        </message>
        <message>
            <source> with %1</source>
            <translation> con %1</translation>
        </message>
        <message>
            <source>The file's families form a cycle: %1 is their own ancestor; that link was left out.</source>
            <translation>Las familias del archivo forman un ciclo: %1 es su propio antepasado; ese vínculo se omitió.</translation>
        </message>
        <message>
            <source>The file's families form a cycle: %1 is their own ancestor.</source>
            <translation>Las familias del archivo forman un ciclo: %1 es su propio antepasado.</translation>
        </message>
        <message>
            <source>The file gives no name for %1; "%2" was written instead.</source>
            <translation>El archivo no da nombre para %1; se escribió «%2» en su lugar.</translation>
        </message>
        <message>
            <source>The file gives no name for %1, %2; "%3" was written instead.</source>
            <translation>El archivo no da nombre para %1, %2; se escribió «%3» en su lugar.</translation>
        </message>
        <message>
            <source>The file gives no name for the spouse of %1; "%2" was written instead.</source>
            <translation>El archivo no da nombre para el cónyuge de %1; se escribió «%2» en su lugar.</translation>
        </message>
        <message>
            <source>The chart draws %1 of the father's %2 brothers and sisters; left out: %3.</source>
            <translation>El árbol muestra %1 de los %2 hermanos del padre; omitidos: %3.</translation>
        </message>
        <message>
            <source>The chart draws %1 of the mother's %2 brothers and sisters; left out: %3.</source>
            <translation>El árbol muestra %1 de los %2 hermanos de la madre; omitidos: %3.</translation>
        </message>
        <message>
            <source>The chart draws %1 of the %2 children of %3; left out: %4.</source>
            <translation>El árbol muestra %1 de los %2 hijos de %3; omitidos: %4.</translation>
        </message>
    </context>
    <context>
        <name>GedcomPeople</name>
        <message>
            <source>No person with the ID or name "%1" is in the file.</source>
            <translation>No hay ninguna persona con el ID o nombre «%1» en el archivo.</translation>
        </message>
        <message numerus="yes">
            <source>%n people are named "%1"; choose one by its ID with --person:</source>
            <translation>
                <numerusform>%n persona se llama «%1»; elige una por su ID con --person:</numerusform>
                <numerusform>%n personas se llaman «%1»; elige una por su ID con --person:</numerusform>
            </translation>
        </message>
        <message>
            <source>(no name)</source>
            <translation>(sin nombre)</translation>
        </message>
        <message>
            <source>(born %1)</source>
            <translation>(nacido en %1)</translation>
        </message>
        <message>
            <source>(birth year unknown)</source>
            <translation>(año de nacimiento desconocido)</translation>
        </message>
    </context>
    <context>
        <name>GedcomPeopleViewController</name>
        <message>
            <source>Choose a person</source>
            <translation>Elige una persona</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Search people</source>
            <translation>Buscar personas</translation>
        </message>
        <message>
            <source>People</source>
            <translation>Personas</translation>
        </message>
        <message>
            <source>Reading %1…</source>
            <translation>Leyendo %1…</translation>
        </message>
        <message>
            <source>Reading the file</source>
            <translation>Leyendo el archivo</translation>
        </message>
        <message>
            <source>(no name)</source>
            <translation>(sin nombre)</translation>
        </message>
    </context>
    <context>
        <name>GedcomPhotos</name>
        <message numerus="yes">
            <source>%n photo(s) the file links to are not on this computer and were left out (the first: %1).</source>
            <translation>
                <numerusform>%n foto enlazada por el archivo no está en este ordenador y se omitió (la primera: %1).</numerusform>
                <numerusform>%n fotos enlazadas por el archivo no están en este ordenador y se omitieron (la primera: %1).</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>GedcomReader</name>
        <message>
            <source>The file ends without its closing TRLR line: it may have been cut short, and people or links after the cut are missing.</source>
            <translation>El archivo termina sin su línea TRLR final: puede que esté cortado y falten personas o vínculos posteriores al corte.</translation>
        </message>
        <message numerus="yes">
            <source>%n line(s) that are not GEDCOM lines were skipped (the first is line %1).</source>
            <translation>
                <numerusform>Se omitió %n línea que no es una línea GEDCOM (la primera es la línea %1).</numerusform>
                <numerusform>Se omitieron %n líneas que no son líneas GEDCOM (la primera es la línea %1).</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n line(s) longer than %1 characters were skipped (the first is line %2).</source>
            <translation>
                <numerusform>Se omitió %n línea de más de %1 caracteres (la primera es la línea %2).</numerusform>
                <numerusform>Se omitieron %n líneas de más de %1 caracteres (la primera es la línea %2).</numerusform>
            </translation>
        </message>
        <message>
            <source>This is not a GEDCOM file: a GEDCOM file begins with a "0 HEAD" line.</source>
            <translation>No es un archivo GEDCOM: un archivo GEDCOM empieza con una línea «0 HEAD».</translation>
        </message>
        <message>
            <source>The file is empty.</source>
            <translation>El archivo está vacío.</translation>
        </message>
        <message>
            <source>The file has no people in it (no INDI records).</source>
            <translation>El archivo no contiene personas (no hay registros INDI).</translation>
        </message>
        <message>
            <source>cannot read %1: %2</source>
            <translation>no se puede leer %1: %2</translation>
        </message>
        <message numerus="yes">
            <source>%n value(s) continued by CONC or CONT lines ran past %1 characters and were cut there (the first is on line %2).</source>
            <translation>
                <numerusform>%n valor continuado con líneas CONC o CONT superaba %1 caracteres y se cortó ahí (está en la línea %2).</numerusform>
                <numerusform>%n valores continuados con líneas CONC o CONT superaban %1 caracteres y se cortaron ahí (el primero está en la línea %2).</numerusform>
            </translation>
        </message>
        <message>
            <source>is larger than %1 MB: too large to import.</source>
            <translation>supera %1 MB: demasiado grande para importarlo.</translation>
        </message>
        <message>
            <source>The import was stopped.</source>
            <translation>Se detuvo la importación.</translation>
        </message>
    </context>
    <context>
        <name>ImageFileWriter</name>
        <message>
            <source>Could not write %1: %2</source>
            <translation>No se pudo escribir %1: %2</translation>
        </message>
    </context>
    <context>
        <name>KeptFamily</name>
        <message>
            <source>No family is kept.</source>
            <translation>No hay ninguna familia guardada.</translation>
        </message>
        <message>
            <source>The kept family is damaged.</source>
            <translation>La familia guardada está dañada.</translation>
        </message>
        <message>
            <source>Could not make %1</source>
            <translation>No se pudo crear %1</translation>
        </message>
        <message>
            <source>Could not keep a photo: it could not be encoded</source>
            <translation>No se pudo guardar una foto: no se pudo codificar</translation>
        </message>
        <message>
            <source>a photo</source>
            <translation>una foto</translation>
        </message>
    </context>
    <context>
        <name>LifeYears</name>
        <message>
            <source>Born: enter a year such as 1901, or a date such as 12 MAR 1901</source>
            <translation>Nacimiento: escribe un año como 1901 o una fecha como 12 MAR 1901</translation>
        </message>
        <message>
            <source>Died: enter a year such as 1975, or a date such as 3 JUN 1975</source>
            <translation>Defunción: escribe un año como 1975 o una fecha como 3 JUN 1975</translation>
        </message>
        <message>
            <source>Died cannot be before Born</source>
            <translation>La defunción no puede ser anterior al nacimiento</translation>
        </message>
    </context>
    <context>
        <name>LifeYearsSheet</name>
        <message>
            <source>Life years</source>
            <translation>Años de vida</translation>
        </message>
        <message>
            <source>Life years of %1</source>
            <translation>Años de vida de %1</translation>
        </message>
        <message>
            <source>Born</source>
            <translation>Nacimiento</translation>
        </message>
        <message>
            <source>Died</source>
            <translation>Defunción</translation>
        </message>
        <message>
            <source>A year such as 1901, or a date such as 12 MAR 1901</source>
            <translation>Un año como 1901 o una fecha como 12 MAR 1901</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Guardar</translation>
        </message>
    </context>
    <context>
        <name>MainFormRows</name>
        <message>
            <source>Add brother or sister</source>
            <translation>Añadir hermano o hermana</translation>
        </message>
        <message>
            <source>Add child</source>
            <translation>Añadir hijo</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Quitar</translation>
        </message>
        <message>
            <source>Father's brothers and sisters</source>
            <translation>Hermanos del padre</translation>
        </message>
    </context>
    <context>
        <name>MainFormText</name>
        <message>
            <source>Name</source>
            <translation>Nombre</translation>
        </message>
        <message>
            <source>Father Name</source>
            <translation>Nombre del padre</translation>
        </message>
        <message>
            <source>Mother Name</source>
            <translation>Nombre de la madre</translation>
        </message>
        <message>
            <source>Grand Father Name</source>
            <translation>Nombre del abuelo</translation>
        </message>
        <message>
            <source>Grand Mother Name</source>
            <translation>Nombre de la abuela</translation>
        </message>
        <message>
            <source>Your Brother/Sister Name</source>
            <translation>Nombre de hermano/a</translation>
        </message>
        <message>
            <source>Wife/Husband Name</source>
            <translation>Nombre de esposa/esposo</translation>
        </message>
        <message>
            <source>Child Name</source>
            <translation>Nombre del hijo/hija</translation>
        </message>
        <message>
            <source>ADD Father's Sibling</source>
            <translation>Añadir tíos paternos</translation>
        </message>
        <message>
            <source>Married ?</source>
            <translation>¿Casado/a?</translation>
        </message>
        <message>
            <source>Create Family Tree</source>
            <translation>Crear árbol genealógico</translation>
        </message>
        <message numerus="yes">
            <source>%n Father's Sibling Added</source>
            <translation>
                <numerusform>%n tío/a paterno/a añadido/a</numerusform>
                <numerusform>%n tíos paternos añadidos</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>MotherSideForm</name>
        <message>
            <source>Her Father Name</source>
            <translation>Nombre de su padre</translation>
        </message>
        <message>
            <source>Her Mother Name</source>
            <translation>Nombre de su madre</translation>
        </message>
        <message>
            <source>her parents</source>
            <translation>sus padres</translation>
        </message>
        <message>
            <source>her father</source>
            <translation>su padre</translation>
        </message>
        <message>
            <source>her mother</source>
            <translation>su madre</translation>
        </message>
        <message>
            <source>1 brother/sister</source>
            <translation>1 hermano/hermana</translation>
        </message>
        <message>
            <source>%1 brothers/sisters</source>
            <translation>%1 hermanos/hermanas</translation>
        </message>
        <message>
            <source>Add mother's family</source>
            <translation>Añadir familia de la madre</translation>
        </message>
        <message>
            <source>Mother's family: %1 added</source>
            <translation>Familia de la madre: %1 añadidos</translation>
        </message>
        <message>
            <source>Added: %1</source>
            <translation>Añadido: %1</translation>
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
            <translation>Listo</translation>
        </message>
        <message>
            <source>Mother's family</source>
            <translation>Familia de la madre</translation>
        </message>
        <message>
            <source>Her parents</source>
            <translation>Sus padres</translation>
        </message>
        <message>
            <source>Uncle/Aunt %1</source>
            <translation>Tío/Tía %1</translation>
        </message>
        <message>
            <source>Add uncle or aunt</source>
            <translation>Añadir tío o tía</translation>
        </message>
        <message>
            <source>Add cousin</source>
            <translation>Añadir primo</translation>
        </message>
        <message>
            <source>Remove uncle or aunt</source>
            <translation>Quitar tío o tía</translation>
        </message>
        <message>
            <source>Remove cousin</source>
            <translation>Quitar primo</translation>
        </message>
        <message>
            <source>Alert</source>
            <extracomment>The title of the forms' alerts</extracomment>
            <translation>Aviso</translation>
        </message>
        <message>
            <source>OK</source>
            <extracomment>An alert's button that closes it</extracomment>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>ok</source>
            <extracomment>An alert's button that closes it</extracomment>
            <translation>Aceptar</translation>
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
            <translation>La salida no está abierta para escritura.</translation>
        </message>
        <message>
            <source>A poster is 1 to %1 pages across and down.</source>
            <translation>Un póster tiene de 1 a %1 páginas de ancho y de alto.</translation>
        </message>
        <message>
            <source>Family chart</source>
            <translation>Árbol genealógico</translation>
        </message>
        <message>
            <source>Could not set up the PDF's pages.</source>
            <translation>No se pudieron configurar las páginas del PDF.</translation>
        </message>
        <message>
            <source>Could not start the PDF.</source>
            <translation>No se pudo iniciar el PDF.</translation>
        </message>
        <message>
            <source>Could not add a page to the PDF.</source>
            <translation>No se pudo añadir una página al PDF.</translation>
        </message>
        <message>
            <source>Could not write the PDF.</source>
            <translation>No se pudo escribir el PDF.</translation>
        </message>
        <message>
            <source>Could not write the PDF: %1</source>
            <translation>No se pudo escribir el PDF: %1</translation>
        </message>
    </context>
    <context>
        <name>PhotoBudget</name>
        <message>
            <source>the photos of this chart together have more than %1 megapixels to decode, the limit for one chart</source>
            <translation>las fotos de este árbol suman más de %1 megapíxeles por decodificar, el límite para un árbol</translation>
        </message>
        <message>
            <source>the photos of this chart together would take more than %1 MB of memory, the limit for one chart</source>
            <translation>las fotos de este árbol ocuparían más de %1 MB de memoria, el límite para un árbol</translation>
        </message>
    </context>
    <context>
        <name>PhotoImport</name>
        <message>
            <source>Choose Media Type</source>
            <translation>Elegir tipo de medio</translation>
        </message>
        <message>
            <source>Import Picture</source>
            <translation>Importar imagen</translation>
        </message>
        <message>
            <source>Gallery</source>
            <translation>Galería</translation>
        </message>
        <message>
            <source>Camera</source>
            <translation>Cámara</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>No Camera</source>
            <translation>Sin cámara</translation>
        </message>
        <message>
            <source>No camera is available on this device</source>
            <translation>No hay ninguna cámara disponible en este dispositivo</translation>
        </message>
        <message>
            <source>Choose photos Only</source>
            <translation>Elige solo fotos</translation>
        </message>
        <message>
            <source>This photo would take the chart's photos past %1 MB of memory. Remove a photo or choose a smaller picture.</source>
            <translation>Con esta foto, las fotos del árbol superarían %1 MB de memoria. Quita una foto o elige una imagen más pequeña.</translation>
        </message>
        <message>
            <source>Alert</source>
            <translation>Aviso</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>Aceptar</translation>
        </message>
    </context>
    <context>
        <name>PhotoReader</name>
        <message>
            <source>no such file</source>
            <translation>no existe el archivo</translation>
        </message>
        <message>
            <source>photo %1: the picture is %2 x %3 pixels, more than the limit of %4 megapixels</source>
            <translation>foto %1: la imagen tiene %2 × %3 píxeles, más del límite de %4 megapíxeles</translation>
        </message>
        <message>
            <source>photo %1: the picture is %2 x %3 pixels at %4 bits a pixel; decoding it would take %5 MB, more than the limit of %6 MB (save it with 8 bits a channel, or smaller)</source>
            <translation>foto %1: la imagen tiene %2 × %3 píxeles a %4 bits por píxel; decodificarla ocuparía %5 MB, más del límite de %6 MB (guárdala con 8 bits por canal o más pequeña)</translation>
        </message>
        <message>
            <source>photo %1: %2</source>
            <translation>foto %1: %2</translation>
        </message>
        <message>
            <source>photo %1: not a file</source>
            <translation>foto %1: no es un archivo</translation>
        </message>
        <message>
            <source>photo %1: the file is empty</source>
            <translation>foto %1: el archivo está vacío</translation>
        </message>
        <message>
            <source>photo %1: cannot read it: %2</source>
            <translation>foto %1: no se puede leer: %2</translation>
        </message>
        <message>
            <source>photo %1: not an image (or of a format that cannot be read)</source>
            <translation>foto %1: no es una imagen (o su formato no se puede leer)</translation>
        </message>
        <message>
            <source>photo %1: cannot decode it: %2</source>
            <translation>foto %1: no se puede decodificar: %2</translation>
        </message>
        <message>
            <source>photo %1: the picture is incomplete (the file ends early); its missing part shows grey</source>
            <translation>foto %1: la imagen está incompleta (el archivo termina antes de tiempo); la parte que falta se ve gris</translation>
        </message>
    </context>
    <context>
        <name>PngPhoto</name>
        <message>
            <source>the picture data is damaged</source>
            <translation>los datos de la imagen están dañados</translation>
        </message>
        <message>
            <source>cannot read it: %1</source>
            <translation>no se puede leer: %1</translation>
        </message>
        <message>
            <source>cannot decode it: %1</source>
            <translation>no se puede decodificar: %1</translation>
        </message>
        <message>
            <source>cannot decode it: the picture was already read</source>
            <translation>no se puede decodificar: la imagen ya se leyó</translation>
        </message>
        <message>
            <source>cannot decode it: not enough memory for %1 x %2 pixels</source>
            <translation>no se puede decodificar: no hay memoria suficiente para %1 × %2 píxeles</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Save Image</source>
            <translation>Guardar imagen</translation>
        </message>
        <message>
            <source>PNG image (*.png)</source>
            <translation>Imagen PNG (*.png)</translation>
        </message>
        <message>
            <source>Kinvora Tree</source>
            <translation>Kinvora Tree</translation>
        </message>
        <message>
            <source>Enter your family, then create the tree</source>
            <translation>Introduce tu familia y crea el árbol</translation>
        </message>
    </context>
    <context>
        <name>RemovableTableCell</name>
        <message>
            <source>Remove</source>
            <translation>Quitar</translation>
        </message>
    </context>
    <context>
        <name>SceneExporter</name>
        <message>
            <source>The scale must be a number greater than 0.</source>
            <translation>La escala debe ser un número mayor que 0.</translation>
        </message>
        <message>
            <source>The chart is too small to draw at scale %1.</source>
            <translation>El árbol es demasiado pequeño para dibujarlo a escala %1.</translation>
        </message>
        <message>
            <source>The chart would be %1 x %2 pixels at scale %3; pictures are limited to %4 megapixels and %5 pixels a side.</source>
            <translation>El árbol tendría %1 × %2 píxeles a escala %3; las imágenes están limitadas a %4 megapíxeles y %5 píxeles por lado.</translation>
        </message>
        <message>
            <source>Use a scale of %1 or less.</source>
            <translation>Usa una escala de %1 o menos.</translation>
        </message>
        <message>
            <source>The family is too large to draw as one picture.</source>
            <translation>La familia es demasiado grande para dibujarla en una sola imagen.</translation>
        </message>
        <message>
            <source>Not enough memory for a %1 x %2 picture.</source>
            <translation>No hay memoria suficiente para una imagen de %1 × %2.</translation>
        </message>
        <message>
            <source>Could not compress the picture.</source>
            <translation>No se pudo comprimir la imagen.</translation>
        </message>
        <message>
            <source>Could not write the PNG: %1</source>
            <translation>No se pudo escribir el PNG: %1</translation>
        </message>
        <message>
            <source>Could not write the SVG: %1</source>
            <translation>No se pudo escribir el SVG: %1</translation>
        </message>
        <message>
            <source>Family chart</source>
            <translation>Árbol genealógico</translation>
        </message>
        <message>
            <source>Could not start the PDF.</source>
            <translation>No se pudo iniciar el PDF.</translation>
        </message>
        <message>
            <source>Could not write the PDF.</source>
            <translation>No se pudo escribir el PDF.</translation>
        </message>
        <message>
            <source>The output is not open for writing.</source>
            <translation>La salida no está abierta para escritura.</translation>
        </message>
        <message>
            <source>An image is kept in memory, not written to a device.</source>
            <translation>La imagen se guarda en memoria, no en un dispositivo.</translation>
        </message>
        <message>
            <source>Could not write the PDF: %1</source>
            <translation>No se pudo escribir el PDF: %1</translation>
        </message>
    </context>
    <context>
        <name>ShareSheetView</name>
        <message>
            <source>Share</source>
            <translation>Compartir</translation>
        </message>
        <message>
            <source>Copy Image</source>
            <translation>Copiar imagen</translation>
        </message>
        <message>
            <source>Copy Text</source>
            <translation>Copiar texto</translation>
        </message>
        <message>
            <source>Save Image As…</source>
            <translation>Guardar imagen como…</translation>
        </message>
        <message>
            <source>Open in Image Viewer</source>
            <translation>Abrir en el visor de imágenes</translation>
        </message>
        <message>
            <source>Email</source>
            <translation>Correo</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Image copied</source>
            <translation>Imagen copiada</translation>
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
            <translation>Guardado en %1</translation>
        </message>
        <message>
            <source>Image Not Saved</source>
            <translation>Imagen no guardada</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Could Not Open Image</source>
            <translation>No se puede abrir la imagen</translation>
        </message>
        <message>
            <source>No application is set up to show pictures. The picture is at %1</source>
            <translation>No hay ninguna aplicación configurada para mostrar imágenes. La imagen está en %1</translation>
        </message>
        <message>
            <source>Kinvora Tree</source>
            <translation>Kinvora Tree</translation>
        </message>
        <message>
            <source>Could Not Send Email</source>
            <translation>No se puede enviar el correo</translation>
        </message>
    </context>
    <context>
        <name>SvgSceneWriter</name>
        <message>
            <source>Family chart</source>
            <translation>Árbol genealógico</translation>
        </message>
    </context>
    <context>
        <name>TableMarriedCell</name>
        <message>
            <source>Married ?</source>
            <translation>¿Casado/a?</translation>
        </message>
        <message>
            <source>Married</source>
            <translation>Casado/a</translation>
        </message>
    </context>
    <context>
        <name>TreeFrameViewController</name>
        <message>
            <source>Back</source>
            <translation>Atrás</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>Opciones</translation>
        </message>
        <message>
            <source>Family Tree</source>
            <translation>Árbol genealógico</translation>
        </message>
        <message>
            <source>Options menu</source>
            <translation>Menú de opciones</translation>
        </message>
        <message>
            <source>Zoom In</source>
            <translation>Acercar</translation>
        </message>
        <message>
            <source>Zoom Out</source>
            <translation>Alejar</translation>
        </message>
        <message>
            <source>Actual Size</source>
            <translation>Tamaño real</translation>
        </message>
        <message>
            <source>Fit</source>
            <translation>Ajustar</translation>
        </message>
        <message>
            <source>Colours</source>
            <translation>Colores</translation>
        </message>
        <message>
            <source>Backgrounds</source>
            <translation>Fondos</translation>
        </message>
        <message>
            <source>Chart settings</source>
            <translation>Ajustes del árbol</translation>
        </message>
        <message>
            <source>Print…</source>
            <translation>Imprimir…</translation>
        </message>
        <message>
            <source>Life years…</source>
            <translation>Años de vida…</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Background</source>
            <translation>Fondo</translation>
        </message>
        <message>
            <source>BG Color</source>
            <translation>Color de fondo</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>Vista previa</translation>
        </message>
        <message>
            <source>Cannot Preview</source>
            <translation>No se puede previsualizar</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
    </context>
    <context>
        <name>ValidationMessage</name>
        <message>
            <source>Name is Required</source>
            <translation>El nombre es obligatorio</translation>
        </message>
        <message>
            <source>Father is required,if grand father is filled</source>
            <translation>El padre es obligatorio si se indica el abuelo</translation>
        </message>
        <message>
            <source>Father is required,if Grand Mother is filled</source>
            <translation>El padre es obligatorio si se indica la abuela</translation>
        </message>
        <message>
            <source>wife Name is required,if Married</source>
            <translation>Falta el nombre del cónyuge (casado/a)</translation>
        </message>
        <message>
            <source>Father Name is Required</source>
            <translation>El nombre del padre es obligatorio</translation>
        </message>
        <message>
            <source>The maximum limit of father sibling 4</source>
            <translation>Máximo 4 hermanos del padre</translation>
        </message>
        <message>
            <source>Maximum child limit 4</source>
            <translation>Máximo 4 hijos</translation>
        </message>
        <message>
            <source>Wife Name is Required</source>
            <translation>Falta el nombre del cónyuge</translation>
        </message>
        <message>
            <source>Mother Name is Required</source>
            <translation>El nombre de la madre es obligatorio</translation>
        </message>
        <message>
            <source>Mother is required, if her father is filled</source>
            <translation>La madre es obligatoria si se indica su padre</translation>
        </message>
        <message>
            <source>Mother is required, if her mother is filled</source>
            <translation>La madre es obligatoria si se indica su madre</translation>
        </message>
    </context>
    <context>
        <name>WholeFile</name>
        <message>
            <source>Could not write %1: %2</source>
            <translation>No se pudo escribir %1: %2</translation>
        </message>
        <message>
            <source>only %1 of %2 bytes were stored</source>
            <translation>solo se guardaron %1 de %2 bytes</translation>
        </message>
        <message>
            <source>it is not a regular file</source>
            <translation>no es un archivo normal</translation>
        </message>
        <message>
            <source>no free file name was found</source>
            <translation>no se encontró un nombre de archivo libre</translation>
        </message>
    </context>
    <context>
        <name>collectionviewCell</name>
        <message>
            <source>Selected</source>
            <translation>Seleccionado</translation>
        </message>
    </context>
    <context>
        <name>tableViewCell</name>
        <message>
            <source>Add</source>
            <translation>Añadir</translation>
        </message>
    </context>
</TS>
