<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
    <context>
        <name>AppDelegate</name>
        <message>
            <source>%1's family — %2</source>
            <translation>Familie von %1 — %2</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>Beenden</translation>
        </message>
        <message>
            <source>New Family</source>
            <translation>Neue Familie</translation>
        </message>
        <message>
            <source>Open Family</source>
            <translation>Familie öffnen</translation>
        </message>
        <message>
            <source>Save Family</source>
            <translation>Familie speichern</translation>
        </message>
        <message>
            <source>Sorry about that</source>
            <translation>Das tut uns leid</translation>
        </message>
        <message>
            <source>Kinvora Tree stopped unexpectedly last time. A report was kept on this device.</source>
            <translation>Kinvora Tree wurde beim letzten Mal unerwartet beendet. Ein Bericht wurde auf diesem Gerät gespeichert.</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Language Not Available</source>
            <translation>Sprache nicht verfügbar</translation>
        </message>
        <message>
            <source>The translation could not be loaded; the app stays in English.</source>
            <translation>Die Übersetzung konnte nicht geladen werden; die App bleibt auf Englisch.</translation>
        </message>
    </context>
    <context>
        <name>AppFlow</name>
        <message>
            <source>Your family could not be kept (%1). It is tried again at your next change.</source>
            <translation>Deine Familie konnte nicht gespeichert werden (%1). Bei deiner nächsten Änderung wird es erneut versucht.</translation>
        </message>
    </context>
    <context>
        <name>BackgroundCatalog</name>
        <message>
            <source>Kraft paper</source>
            <translation>Packpapier</translation>
        </message>
        <message>
            <source>Wood planks</source>
            <translation>Holzdielen</translation>
        </message>
        <message>
            <source>Sky</source>
            <translation>Himmel</translation>
        </message>
        <message>
            <source>Sunset</source>
            <translation>Abendrot</translation>
        </message>
        <message>
            <source>Chalkboard</source>
            <translation>Schultafel</translation>
        </message>
        <message>
            <source>Denim</source>
            <translation>Jeans</translation>
        </message>
        <message>
            <source>Waves</source>
            <translation>Wellen</translation>
        </message>
        <message>
            <source>Night</source>
            <translation>Nacht</translation>
        </message>
        <message>
            <source>Forest</source>
            <translation>Wald</translation>
        </message>
        <message>
            <source>Low poly</source>
            <translation>Low Poly</translation>
        </message>
        <message>
            <source>Polka dots</source>
            <translation>Punkte</translation>
        </message>
        <message>
            <source>Chevron</source>
            <translation>Zickzack</translation>
        </message>
        <message>
            <source>Marble</source>
            <translation>Marmor</translation>
        </message>
        <message>
            <source>Mountains</source>
            <translation>Berge</translation>
        </message>
        <message>
            <source>Honeycomb</source>
            <translation>Waben</translation>
        </message>
    </context>
    <context>
        <name>BoundedFile</name>
        <message>
            <source>a device, not a file</source>
            <translation>ein Gerät, keine Datei</translation>
        </message>
        <message>
            <source>a socket, not a file</source>
            <translation>ein Socket, keine Datei</translation>
        </message>
    </context>
    <context>
        <name>ButtonTableViewCell</name>
        <message>
            <source>Create Family Tree</source>
            <translation>Stammbaum erstellen</translation>
        </message>
    </context>
    <context>
        <name>Camera</name>
        <message>
            <source>The camera's part of the app could not be loaded: %1</source>
            <translation>Der Kamerateil der App konnte nicht geladen werden: %1</translation>
        </message>
    </context>
    <context>
        <name>CameraViewController</name>
        <message>
            <source>Viewfinder</source>
            <translation>Sucher</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Take photo</source>
            <translation>Foto aufnehmen</translation>
        </message>
        <message>
            <source>No camera is available on this device</source>
            <translation>Auf diesem Gerät ist keine Kamera verfügbar</translation>
        </message>
        <message>
            <source>The camera could not take the photo: %1</source>
            <translation>Die Kamera konnte das Foto nicht aufnehmen: %1</translation>
        </message>
        <message>
            <source>The camera could not be started: %1</source>
            <translation>Die Kamera konnte nicht gestartet werden: %1</translation>
        </message>
    </context>
    <context>
        <name>CaptureViewController</name>
        <message>
            <source>Family tree</source>
            <translation>Stammbaum</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>Actions</source>
            <translation>Aktionen</translation>
        </message>
        <message>
            <source>Print…</source>
            <translation>Drucken…</translation>
        </message>
        <message>
            <source>Image Not Saved</source>
            <translation>Bild nicht gespeichert</translation>
        </message>
        <message>
            <source>There is not enough memory to draw the picture.</source>
            <translation>Nicht genug Speicher, um das Bild zu zeichnen.</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cannot Share</source>
            <translation>Teilen nicht möglich</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cannot Open Link</source>
            <translation>Link kann nicht geöffnet werden</translation>
        </message>
        <message>
            <source>Nothing on this computer opens this link. You can copy it from here:
%1</source>
            <translation>Kein Programm auf diesem Computer öffnet diesen Link. Du kannst ihn hier kopieren:
%1</translation>
        </message>
        <message>
            <source>I just love  KinvoraTree App and hope you will love it too. 
 </source>
            <translation>Ich liebe die KinvoraTree App und hoffe, du wirst sie auch lieben. 
 </translation>
        </message>
        <message>
            <source>Thank you for taking the time to fill feedback form. By providing us your feedback, you are helping us understand what we do well and what improvements we need to implement.</source>
            <translation>Danke, dass du dir die Zeit für das Feedback nimmst. Mit deinem Feedback hilfst du uns zu verstehen, was wir gut machen und was wir verbessern müssen.</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Speichern</translation>
        </message>
        <message>
            <source>Share</source>
            <translation>Teilen</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>Start</translation>
        </message>
        <message>
            <source>Rate Us</source>
            <translation>Bewerten</translation>
        </message>
        <message>
            <source>More App</source>
            <translation>Weitere Apps</translation>
        </message>
        <message>
            <source>Feedback</source>
            <translation>Feedback</translation>
        </message>
        <message>
            <source>Image saved successfully</source>
            <translation>Bild gespeichert</translation>
        </message>
        <message>
            <source>Could Not Send Email</source>
            <translation>E-Mail kann nicht gesendet werden</translation>
        </message>
        <message>
            <source>Your device could not send e-mail.  Please check e-mail configuration and try again.</source>
            <translation>Dein Gerät konnte keine E-Mail senden. Bitte prüfe die E-Mail-Einstellungen und versuche es erneut.</translation>
        </message>
    </context>
    <context>
        <name>ChartPrinter</name>
        <message>
            <source>Family chart</source>
            <translation>Stammbaum</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Drucken</translation>
        </message>
        <message>
            <source>Print preview</source>
            <translation>Druckvorschau</translation>
        </message>
        <message>
            <source>1 page</source>
            <translation>1 Seite</translation>
        </message>
        <message>
            <source>2 × 2 pages</source>
            <translation>2 × 2 Seiten</translation>
        </message>
        <message>
            <source>3 × 3 pages</source>
            <translation>3 × 3 Seiten</translation>
        </message>
        <message>
            <source>Not Printed</source>
            <translation>Nicht gedruckt</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Pages</source>
            <translation>Seiten</translation>
        </message>
        <message>
            <source>The chart on one page, or as a poster over several pages with cut marks</source>
            <translation>Der Stammbaum auf einer Seite oder als Poster über mehrere Seiten mit Schnittmarken</translation>
        </message>
        <message>
            <source>Printing could not be loaded: %1</source>
            <translation>Das Drucken konnte nicht geladen werden: %1</translation>
        </message>
    </context>
    <context>
        <name>ChartSettingsSheet</name>
        <message>
            <source>Chart settings</source>
            <translation>Stammbaum-Einstellungen</translation>
        </message>
        <message>
            <source>Full names</source>
            <translation>Volle Namen</translation>
        </message>
        <message>
            <source>Captions wrap to two lines before they are cut</source>
            <translation>Beschriftungen laufen auf zwei Zeilen um, bevor sie gekürzt werden</translation>
        </message>
        <message>
            <source>Life years</source>
            <translation>Lebensdaten</translation>
        </message>
        <message>
            <source>Birth and death years under the names, where known</source>
            <translation>Geburts- und Sterbejahr unter den Namen, soweit bekannt</translation>
        </message>
        <message>
            <source>Photo buttons in pictures</source>
            <translation>Foto-Buttons in Bildern</translation>
        </message>
        <message>
            <source>Empty boxes show the add-photo icon in the preview, saved and shared pictures</source>
            <translation>Leere Kästen zeigen das Symbol „Foto hinzufügen“ in der Vorschau sowie in gespeicherten und geteilten Bildern</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Fertig</translation>
        </message>
    </context>
    <context>
        <name>ChartView</name>
        <message>
            <source>Has a photo</source>
            <translation>Hat ein Foto</translation>
        </message>
        <message>
            <source>No photo yet</source>
            <translation>Noch kein Foto</translation>
        </message>
        <message>
            <source>Family chart</source>
            <translation>Stammbaum</translation>
        </message>
        <message>
            <source>Photo of %1</source>
            <translation>Foto von %1</translation>
        </message>
    </context>
    <context>
        <name>ColorNames</name>
        <message>
            <source>Red</source>
            <translation>Rot</translation>
        </message>
        <message>
            <source>Light red</source>
            <translation>Hellrot</translation>
        </message>
        <message>
            <source>Pink</source>
            <translation>Rosa</translation>
        </message>
        <message>
            <source>Light pink</source>
            <translation>Hellrosa</translation>
        </message>
        <message>
            <source>Purple</source>
            <translation>Lila</translation>
        </message>
        <message>
            <source>Light purple</source>
            <translation>Helllila</translation>
        </message>
        <message>
            <source>Deep purple</source>
            <translation>Dunkellila</translation>
        </message>
        <message>
            <source>Light deep purple</source>
            <translation>Helles Dunkellila</translation>
        </message>
        <message>
            <source>Indigo</source>
            <translation>Indigo</translation>
        </message>
        <message>
            <source>Light indigo</source>
            <translation>Hellindigo</translation>
        </message>
        <message>
            <source>Blue</source>
            <translation>Blau</translation>
        </message>
        <message>
            <source>Light blue</source>
            <translation>Hellblau</translation>
        </message>
        <message>
            <source>Sky blue</source>
            <translation>Himmelblau</translation>
        </message>
        <message>
            <source>Light sky blue</source>
            <translation>Helles Himmelblau</translation>
        </message>
        <message>
            <source>Cyan</source>
            <translation>Cyan</translation>
        </message>
        <message>
            <source>Light cyan</source>
            <translation>Hellcyan</translation>
        </message>
        <message>
            <source>Teal</source>
            <translation>Petrol</translation>
        </message>
        <message>
            <source>Light teal</source>
            <translation>Hellpetrol</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>Grün</translation>
        </message>
        <message>
            <source>Light green</source>
            <translation>Hellgrün</translation>
        </message>
        <message>
            <source>Leaf green</source>
            <translation>Blattgrün</translation>
        </message>
        <message>
            <source>Light leaf green</source>
            <translation>Helles Blattgrün</translation>
        </message>
        <message>
            <source>Lime</source>
            <translation>Limette</translation>
        </message>
        <message>
            <source>Light lime</source>
            <translation>Helllimette</translation>
        </message>
        <message>
            <source>Yellow</source>
            <translation>Gelb</translation>
        </message>
        <message>
            <source>Light yellow</source>
            <translation>Hellgelb</translation>
        </message>
        <message>
            <source>Amber</source>
            <translation>Bernstein</translation>
        </message>
        <message>
            <source>Light amber</source>
            <translation>Hellbernstein</translation>
        </message>
        <message>
            <source>Orange</source>
            <translation>Orange</translation>
        </message>
        <message>
            <source>Light orange</source>
            <translation>Hellorange</translation>
        </message>
        <message>
            <source>Deep orange</source>
            <translation>Dunkelorange</translation>
        </message>
        <message>
            <source>Light deep orange</source>
            <translation>Helles Dunkelorange</translation>
        </message>
        <message>
            <source>Brown</source>
            <translation>Braun</translation>
        </message>
        <message>
            <source>Light brown</source>
            <translation>Hellbraun</translation>
        </message>
        <message>
            <source>Grey</source>
            <translation>Grau</translation>
        </message>
        <message>
            <source>Light grey</source>
            <translation>Hellgrau</translation>
        </message>
        <message>
            <source>Blue grey</source>
            <translation>Blaugrau</translation>
        </message>
        <message>
            <source>Light blue grey</source>
            <translation>Helles Blaugrau</translation>
        </message>
        <message>
            <source>Black</source>
            <translation>Schwarz</translation>
        </message>
        <message>
            <source>White</source>
            <translation>Weiß</translation>
        </message>
    </context>
    <context>
        <name>CommandLine</name>
        <message>
            <source>standard input</source>
            <translation>Standardeingabe</translation>
        </message>
        <message>
            <source>scene takes one family file</source>
            <translation>scene erwartet genau eine Familiendatei</translation>
        </message>
        <message>
            <source>cannot write the scene: %1</source>
            <translation>Die Szene kann nicht geschrieben werden: %1</translation>
        </message>
        <message>
            <source>%1 needs a file name</source>
            <translation>%1 braucht einen Dateinamen</translation>
        </message>
        <message>
            <source>--scale needs a number</source>
            <translation>--scale braucht eine Zahl</translation>
        </message>
        <message>
            <source>--scale needs a number greater than 0, not "%1"</source>
            <translation>--scale braucht eine Zahl größer als 0, nicht „%1“</translation>
        </message>
        <message>
            <source>--paper needs a paper size: %1</source>
            <translation>--paper braucht ein Papierformat: %1</translation>
        </message>
        <message>
            <source>--paper needs one of %1, not "%2"</source>
            <translation>--paper braucht eines von %1, nicht „%2“</translation>
        </message>
        <message>
            <source>--poster needs columns x rows, such as 2x2</source>
            <translation>--poster braucht Spalten x Zeilen, etwa 2x2</translation>
        </message>
        <message>
            <source>--poster needs columns x rows from 1 to %1 each, such as 2x2, not "%2"</source>
            <translation>--poster braucht Spalten x Zeilen von je 1 bis %1, etwa 2x2, nicht „%2“</translation>
        </message>
        <message>
            <source>unknown option %1</source>
            <translation>unbekannte Option %1</translation>
        </message>
        <message>
            <source>render takes one family file</source>
            <translation>render erwartet genau eine Familiendatei</translation>
        </message>
        <message>
            <source>render needs a family file</source>
            <translation>render braucht eine Familiendatei</translation>
        </message>
        <message>
            <source>render needs an output file: -o OUT.png, OUT.svg or OUT.pdf</source>
            <translation>render braucht eine Ausgabedatei: -o OUT.png, OUT.svg oder OUT.pdf</translation>
        </message>
        <message>
            <source>cannot tell the format of %1: the name must end in .png, .svg or .pdf</source>
            <translation>Format von %1 nicht erkennbar: der Name muss auf .png, .svg oder .pdf enden</translation>
        </message>
        <message>
            <source>--poster needs --paper to say the size of its pages</source>
            <translation>--poster braucht --paper für das Format seiner Seiten</translation>
        </message>
        <message>
            <source>--paper writes a PDF: the output's name must end in .pdf, not %1</source>
            <translation>--paper schreibt ein PDF: der Name der Ausgabe muss auf .pdf enden, nicht %1</translation>
        </message>
        <message>
            <source>--scale does not go with --paper: the chart is fitted to the paper</source>
            <translation>--scale passt nicht zu --paper: der Stammbaum wird ans Papier angepasst</translation>
        </message>
        <message>
            <source>cannot render %1: %2</source>
            <translation>%1 kann nicht gezeichnet werden: %2</translation>
        </message>
        <message>
            <source>warning: %1</source>
            <translation>Warnung: %1</translation>
        </message>
        <message>
            <source>no command given</source>
            <translation>kein Befehl angegeben</translation>
        </message>
        <message>
            <source>unknown command %1</source>
            <translation>unbekannter Befehl %1</translation>
        </message>
        <message>
            <source>  kinvora-tree --lang CODE COMMAND ...
      Write the messages in the language CODE (%1); without it, in the
      system's language.
</source>
            <translation>  kinvora-tree --lang CODE COMMAND ...
      Meldungen in der Sprache CODE (%1) ausgeben; ohne diese Option in der
      Sprache des Systems.
</translation>
        </message>
        <message>
            <source>--lang needs one of %1, not "%2"</source>
            <translation>--lang braucht eines von %1, nicht „%2“</translation>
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
            <translation>Aufruf:
  kinvora-tree scene FAMILY.json
      Die Ansichten des Stammbaums als JSON ausgeben.
  kinvora-tree render FAMILY.json -o OUT [--scale N]
      Den Stammbaum über seinem Hintergrund in OUT zeichnen: PNG, SVG oder PDF
      je nach Endung von OUT, in der Größe des Stammbaums mal N (Standard 1).
  kinvora-tree render FAMILY.json -o OUT.pdf --paper SIZE [--poster CxR]
      Den Stammbaum als PDF auf Papier setzen: auf eine Seite SIZE eingepasst
      (A4, A3 oder Letter; quer für einen Stammbaum, der breiter als hoch ist),
      oder mit --poster auf C x R Seiten verteilt (je 1 bis 10), die sich um
      10 mm überlappen, mit Schnittmarken.
  render nimmt auch Stammbaum-Einstellungen (Vorrang vor der Familiendatei):
      --full-names        Beschriftungen zweizeilig, bevor sie gekürzt werden
      --life-years        Geburts- und Sterbejahr unter den Namen
      --no-photo-buttons  leere Kästen schlicht, ohne Symbol „Foto hinzufügen“
      --short-names, --no-life-years, --photo-buttons  das jeweilige Gegenteil
%1  kinvora-tree --help | --version

FAMILY.json darf - sein, um die Familie von der Standardeingabe zu lesen.

Exit-Status: 0 erledigt, 2 ungültige Familiendatei oder ungültiger Befehl,
1 eine Datei konnte nicht gelesen oder geschrieben werden.
</translation>
        </message>
    </context>
    <context>
        <name>CropView</name>
        <message>
            <source>Crop frame</source>
            <translation>Zuschneiderahmen</translation>
        </message>
        <message>
            <source>Drag to move the square, drag a corner or pinch to resize it</source>
            <translation>Ziehen, um das Quadrat zu verschieben; Ecke ziehen oder zusammenziehen, um die Größe zu ändern</translation>
        </message>
    </context>
    <context>
        <name>CropViewController</name>
        <message>
            <source>Move and Scale</source>
            <translation>Bewegen und skalieren</translation>
        </message>
        <message>
            <source>Loading picture…</source>
            <translation>Bild wird geladen…</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Choose</source>
            <translation>Wählen</translation>
        </message>
    </context>
    <context>
        <name>CustomPhotoAlbum</name>
        <message>
            <source>Kinvora Tree may not add pictures to your photo library. %1</source>
            <translation>Kinvora Tree darf keine Bilder zu deiner Fotomediathek hinzufügen. %1</translation>
        </message>
        <message>
            <source>The album "%1" could not be created: %2</source>
            <translation>Das Album „%1“ konnte nicht erstellt werden: %2</translation>
        </message>
        <message>
            <source>The album "%1" was created but cannot be found.</source>
            <translation>Das Album „%1“ wurde erstellt, ist aber nicht auffindbar.</translation>
        </message>
        <message>
            <source>The picture could not be added to the album "%1": %2</source>
            <translation>Das Bild konnte nicht zum Album „%1“ hinzugefügt werden: %2</translation>
        </message>
    </context>
    <context>
        <name>DesktopImagePickerController</name>
        <message>
            <source>Photos and videos (%1)</source>
            <translation>Fotos und Videos (%1)</translation>
        </message>
        <message>
            <source>Photos (%1)</source>
            <translation>Fotos (%1)</translation>
        </message>
        <message>
            <source>All files (*)</source>
            <translation>Alle Dateien (*)</translation>
        </message>
        <message>
            <source>Choose a Photo</source>
            <translation>Foto wählen</translation>
        </message>
    </context>
    <context>
        <name>DesktopMailComposer</name>
        <message>
            <source>The mail program did not take the message.</source>
            <translation>Das E-Mail-Programm hat die Nachricht nicht angenommen.</translation>
        </message>
    </context>
    <context>
        <name>DesktopPhotoLibrary</name>
        <message>
            <source>The album folder %1 no longer exists.</source>
            <translation>Der Albumordner %1 existiert nicht mehr.</translation>
        </message>
        <message>
            <source>Could not write the picture: %1</source>
            <translation>Das Bild konnte nicht geschrieben werden: %1</translation>
        </message>
        <message>
            <source>Make sure the pictures folder %1 exists and you may write to it, then save again.</source>
            <translation>Stelle sicher, dass der Bilderordner %1 existiert und du darin schreiben darfst, und speichere dann erneut.</translation>
        </message>
        <message>
            <source>"%1" is not an album title.</source>
            <translation>„%1“ ist kein Albumtitel.</translation>
        </message>
        <message>
            <source>Could not create the folder "%1" in %2.</source>
            <translation>Der Ordner „%1“ konnte in %2 nicht erstellt werden.</translation>
        </message>
    </context>
    <context>
        <name>ExportExecutor</name>
        <message>
            <source>cannot write %1: %2</source>
            <translation>%1 kann nicht geschrieben werden: %2</translation>
        </message>
        <message>
            <source>There is no chart to export.</source>
            <translation>Es gibt keinen Stammbaum zum Exportieren.</translation>
        </message>
        <message>
            <source>The export has no file or device to write to.</source>
            <translation>Der Export hat keine Datei und kein Gerät als Ziel.</translation>
        </message>
        <message>
            <source>Pages are written as PDF only.</source>
            <translation>Seiten werden nur als PDF geschrieben.</translation>
        </message>
        <message>
            <source>There is no screen to draw the chart on.</source>
            <translation>Es gibt keinen Bildschirm, auf dem der Stammbaum gezeichnet werden kann.</translation>
        </message>
        <message>
            <source>There is not enough memory to draw the picture.</source>
            <translation>Nicht genug Speicher, um das Bild zu zeichnen.</translation>
        </message>
        <message>
            <source>The export has no pages to draw.</source>
            <translation>Der Export hat keine Seiten zum Zeichnen.</translation>
        </message>
        <message>
            <source>The printer could not be started.</source>
            <translation>Der Drucker konnte nicht gestartet werden.</translation>
        </message>
        <message>
            <source>The pages could not be printed.</source>
            <translation>Die Seiten konnten nicht gedruckt werden.</translation>
        </message>
    </context>
    <context>
        <name>FamilyFile</name>
        <message>
            <source>"%1" must be a name or {"name": ..., "photo": ...}</source>
            <translation>„%1“ muss ein Name oder {"name": ..., "photo": ...} sein</translation>
        </message>
        <message>
            <source>"%1" must be text</source>
            <translation>„%1“ muss Text sein</translation>
        </message>
        <message>
            <source>"%1" must be a list of names</source>
            <translation>„%1“ muss eine Liste von Namen sein</translation>
        </message>
        <message>
            <source>"%1" must be true or false</source>
            <translation>„%1“ muss true oder false sein</translation>
        </message>
        <message>
            <source>"%1" must be a name or {"name": ..., "married": ..., "spouse": ..., "children": [...]}</source>
            <translation>„%1“ muss ein Name oder {"name": ..., "married": ..., "spouse": ..., "children": [...]} sein</translation>
        </message>
        <message>
            <source>"%1" must be a list of %2</source>
            <translation>„%1“ muss eine Liste von %2 sein</translation>
        </message>
        <message>
            <source>The family file is not UTF-8 text (it looks like UTF-16); save it as UTF-8.</source>
            <translation>Die Familiendatei ist kein UTF-8-Text (sie sieht nach UTF-16 aus); speichere sie als UTF-8.</translation>
        </message>
        <message>
            <source>The family file is not UTF-8 text (line %1, column %2); save it as UTF-8.</source>
            <translation>Die Familiendatei ist kein UTF-8-Text (Zeile %1, Spalte %2); speichere sie als UTF-8.</translation>
        </message>
        <message>
            <source>The family file is empty.</source>
            <translation>Die Familiendatei ist leer.</translation>
        </message>
        <message>
            <source>The family file is not valid JSON: %1 (line %2, column %3)</source>
            <translation>Die Familiendatei ist kein gültiges JSON: %1 (Zeile %2, Spalte %3)</translation>
        </message>
        <message>
            <source>The family file must be a JSON object: {"self": ..., ...}</source>
            <translation>Die Familiendatei muss ein JSON-Objekt sein: {"self": ..., ...}</translation>
        </message>
        <message>
            <source>"self" is missing: the family file must name its person</source>
            <translation>„self“ fehlt: die Familiendatei muss ihre Person nennen</translation>
        </message>
        <message>
            <source>uncles and aunts</source>
            <translation>Onkeln und Tanten</translation>
        </message>
        <message>
            <source>brothers and sisters</source>
            <translation>Geschwistern</translation>
        </message>
        <message>
            <source>standard input</source>
            <translation>Standardeingabe</translation>
        </message>
        <message>
            <source>cannot read %1: %2</source>
            <translation>%1 kann nicht gelesen werden: %2</translation>
        </message>
        <message>
            <source>larger than %1 MB: too large for a family file</source>
            <translation>größer als %1 MB: zu groß für eine Familiendatei</translation>
        </message>
        <message>
            <source>"%1" must be a year or a date, such as 1901 or "12 MAR 1901"</source>
            <translation>„%1“ muss ein Jahr oder ein Datum sein, etwa 1901 oder "12 MAR 1901"</translation>
        </message>
        <message>
            <source>"settings" must be {"full_names": ..., "life_years": ..., "photo_buttons_in_pictures": ...}</source>
            <translation>„settings“ muss {"full_names": ..., "life_years": ..., "photo_buttons_in_pictures": ...} sein</translation>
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
            <translation>Mit der Familie von %1 fortfahren?</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Fortfahren</translation>
        </message>
        <message>
            <source>Start new</source>
            <translation>Neu beginnen</translation>
        </message>
        <message>
            <source>This family could not be opened: %1</source>
            <translation>Diese Familie konnte nicht geöffnet werden: %1</translation>
        </message>
        <message>
            <source>Alert</source>
            <translation>Hinweis</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Family</source>
            <translation>Familie</translation>
        </message>
        <message>
            <source>New family</source>
            <translation>Neue Familie</translation>
        </message>
        <message>
            <source>Start a new family? %1's family stays under Recent families.</source>
            <translation>Neue Familie beginnen? Die Familie von %1 bleibt unter „Letzte Familien“.</translation>
        </message>
        <message>
            <source>Clear the forms and start a new family?</source>
            <translation>Formulare leeren und eine neue Familie beginnen?</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Open family</source>
            <translation>Familie öffnen</translation>
        </message>
        <message>
            <source>Family files (*.json)</source>
            <translation>Familiendateien (*.json)</translation>
        </message>
        <message>
            <source>Save family</source>
            <translation>Familie speichern</translation>
        </message>
        <message>
            <source>Export GEDCOM</source>
            <translation>GEDCOM exportieren</translation>
        </message>
        <message>
            <source>GEDCOM files (*.ged *.GED *.gedcom)</source>
            <translation>GEDCOM-Dateien (*.ged *.GED *.gedcom)</translation>
        </message>
        <message>
            <source>Saved to %1</source>
            <translation>Gespeichert unter %1</translation>
        </message>
        <message>
            <source>Import GEDCOM</source>
            <translation>GEDCOM importieren</translation>
        </message>
        <message>
            <source>Imported</source>
            <translation>Importiert</translation>
        </message>
    </context>
    <context>
        <name>FamilyMenu</name>
        <message>
            <source>Family menu</source>
            <translation>Familienmenü</translation>
        </message>
        <message>
            <source>Recent families</source>
            <translation>Letzte Familien</translation>
        </message>
        <message>
            <source>New family</source>
            <translation>Neue Familie</translation>
        </message>
        <message>
            <source>Open family…</source>
            <translation>Familie öffnen…</translation>
        </message>
        <message>
            <source>Save family…</source>
            <translation>Familie speichern…</translation>
        </message>
        <message>
            <source>Import GEDCOM…</source>
            <translation>GEDCOM importieren…</translation>
        </message>
        <message>
            <source>Export GEDCOM…</source>
            <translation>GEDCOM exportieren…</translation>
        </message>
        <message>
            <source>No recent families</source>
            <translation>Keine letzten Familien</translation>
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
            <translation>Sprache</translation>
        </message>
        <message>
            <source>System language</source>
            <translation>Systemsprache</translation>
        </message>
    </context>
    <context>
        <name>FamilyStore</name>
        <message>
            <source>Could not make the photo folder %1</source>
            <translation>Der Fotoordner %1 konnte nicht angelegt werden</translation>
        </message>
        <message>
            <source>Could not save the photo %1</source>
            <translation>Das Foto %1 konnte nicht gespeichert werden</translation>
        </message>
        <message>
            <source> photos</source>
            <translation> Fotos</translation>
        </message>
    </context>
    <context>
        <name>FatherSiblingForm</name>
        <message>
            <source>Add uncle or aunt</source>
            <translation>Onkel oder Tante hinzufügen</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Entfernen</translation>
        </message>
        <message>
            <source>Add cousin</source>
            <translation>Cousin(e) hinzufügen</translation>
        </message>
        <message>
            <source>ADD UNCLE/AUNT Name</source>
            <translation>Onkel/Tante hinzufügen</translation>
        </message>
        <message>
            <source>UNCLE/AUNT Name</source>
            <translation>Name Onkel/Tante</translation>
        </message>
        <message>
            <source>Your Cousin Name</source>
            <translation>Name Cousin/Cousine</translation>
        </message>
        <message>
            <source>Cousin  Name</source>
            <translation>Name Cousin/Cousine</translation>
        </message>
    </context>
    <context>
        <name>FatherSiblingViewController</name>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Fertig</translation>
        </message>
        <message>
            <source>Father's Siblings</source>
            <translation>Geschwister des Vaters</translation>
        </message>
        <message>
            <source>Uncle/Aunt %1</source>
            <translation>Onkel/Tante %1</translation>
        </message>
        <message>
            <source>Add uncle or aunt</source>
            <translation>Onkel oder Tante hinzufügen</translation>
        </message>
        <message>
            <source>Add cousin</source>
            <translation>Cousin(e) hinzufügen</translation>
        </message>
        <message>
            <source>Remove uncle or aunt</source>
            <translation>Onkel oder Tante entfernen</translation>
        </message>
        <message>
            <source>Remove cousin</source>
            <translation>Cousin(e) entfernen</translation>
        </message>
        <message>
            <source>Alert</source>
            <extracomment>The title of the forms' alerts</extracomment>
            <translation>Hinweis</translation>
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
            <translation>Geschwister des Vaters</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Hinzufügen</translation>
        </message>
        <message>
            <source>Alert</source>
            <extracomment>The title of the forms' alerts</extracomment>
            <translation>Hinweis</translation>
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
            <translation>%1 braucht einen Dateinamen</translation>
        </message>
        <message>
            <source>--person needs an ID (@I1@ or I1) or a name</source>
            <translation>--person braucht eine ID (@I1@ oder I1) oder einen Namen</translation>
        </message>
        <message>
            <source>unknown option %1</source>
            <translation>unbekannte Option %1</translation>
        </message>
        <message>
            <source>one input file only, not also %1</source>
            <translation>nur eine Eingabedatei, nicht auch %1</translation>
        </message>
        <message>
            <source>an input file is needed</source>
            <translation>eine Eingabedatei wird benötigt</translation>
        </message>
        <message>
            <source>cannot write to standard output: %1</source>
            <translation>Schreiben in die Standardausgabe nicht möglich: %1</translation>
        </message>
        <message>
            <source>cannot write %1: %2</source>
            <translation>%1 kann nicht geschrieben werden: %2</translation>
        </message>
        <message>
            <source>import: %1</source>
            <translation>import: %1</translation>
        </message>
        <message>
            <source>standard input</source>
            <translation>Standardeingabe</translation>
        </message>
        <message>
            <source>cannot read %1: %2</source>
            <translation>%1 kann nicht gelesen werden: %2</translation>
        </message>
        <message>
            <source>%1 is larger than %2 MB: too large to import.</source>
            <translation>%1 ist größer als %2 MB: zu groß zum Importieren.</translation>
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
      Die Familiendatei einer Person aus einer GEDCOM-Datei schreiben (ohne -o
      in die Standardausgabe); die Person ist eine ID (@I1@ oder I1) oder ein
      genauer Name, standardmäßig die Hauptperson der Datei oder ihre erste.
      --life-years schreibt auch Geburts- und Sterbejahr jeder Person
      ("born", "died").
  kinvora-tree export-gedcom FAMILY.json [-o FILE.ged]
      Eine Familiendatei als GEDCOM 5.5.1 in UTF-8 schreiben.
</translation>
        </message>
    </context>
    <context>
        <name>GedcomDecoder</name>
        <message>
            <source>The file says its character set is %1 but is written in UTF-8; it was read as UTF-8.</source>
            <translation>Die Datei gibt den Zeichensatz %1 an, ist aber in UTF-8 geschrieben; sie wurde als UTF-8 gelesen.</translation>
        </message>
        <message>
            <source>The file is not valid %1; it was read as Windows-1252 (ANSI).</source>
            <translation>Die Datei ist kein gültiges %1; sie wurde als Windows-1252 (ANSI) gelesen.</translation>
        </message>
    </context>
    <context>
        <name>GedcomFamilyMapper</name>
        <message>
            <source> and %1 more</source>
            <translation> und %1 weitere</translation>
        </message>
        <message>
            <source>the chosen person</source>
            <translation>die gewählte Person</translation>
        </message>
        <message>
            <source>the spouse of %1</source>
            <translation>der Ehepartner von %1</translation>
        </message>
        <message>
            <source>the father of %1</source>
            <translation>der Vater von %1</translation>
        </message>
        <message>
            <source>a brother or sister of the father</source>
            <translation>ein Geschwister des Vaters</translation>
        </message>
        <message>
            <source>…</source>
            <translation>…</translation>
        </message>
        <message numerus="yes">
            <source>%n pointer(s) to records that are not in the file were skipped: %1.</source>
            <translation>
                <numerusform>%n Verweis auf Datensätze, die nicht in der Datei sind, wurde übersprungen: %1.</numerusform>
                <numerusform>%n Verweise auf Datensätze, die nicht in der Datei sind, wurden übersprungen: %1.</numerusform>
            </translation>
        </message>
        <message>
            <source>a brother or sister of the mother</source>
            <translation>ein Geschwister der Mutter</translation>
        </message>
        <message>
            <source>the mother of %1</source>
            <translation>die Mutter von %1</translation>
        </message>
        <message>
            <source>%1 (from %2)</source>
            <translation>%1 (from %2)</translation>
        </message>
        <message>
            <source>%1 is a child in %2 families; the chart shows the %3 family %4.</source>
            <translation>%1 ist Kind in %2 Familien; der Stammbaum zeigt die %3 Familie %4.</translation>
        </message>
        <message>
            <source>birth</source>
            <translation>leibliche</translation>
        </message>
        <message>
            <source>first</source>
            <translation>erste</translation>
        </message>
        <message>
            <source>%1 has %2 families; the chart shows the first, %3%4.</source>
            <translation>%1 hat %2 Familien; der Stammbaum zeigt die erste, %3%4.</translation>
        </message>
        <message>
            <source> with %1</source>
            <translation> mit %1</translation>
        </message>
        <message>
            <source>The file's families form a cycle: %1 is their own ancestor; that link was left out.</source>
            <translation>Die Familien der Datei bilden einen Kreis: %1 ist sein eigener Vorfahre; diese Verbindung wurde ausgelassen.</translation>
        </message>
        <message>
            <source>The file's families form a cycle: %1 is their own ancestor.</source>
            <translation>Die Familien der Datei bilden einen Kreis: %1 ist sein eigener Vorfahre.</translation>
        </message>
        <message>
            <source>The file gives no name for %1; "%2" was written instead.</source>
            <translation>Die Datei nennt keinen Namen für %1; stattdessen wurde „%2“ eingetragen.</translation>
        </message>
        <message>
            <source>The file gives no name for %1, %2; "%3" was written instead.</source>
            <translation>Die Datei nennt keinen Namen für %1, %2; stattdessen wurde „%3“ eingetragen.</translation>
        </message>
        <message>
            <source>The file gives no name for the spouse of %1; "%2" was written instead.</source>
            <translation>Die Datei nennt keinen Namen für den Ehepartner von %1; stattdessen wurde „%2“ eingetragen.</translation>
        </message>
        <message>
            <source>The chart draws %1 of the father's %2 brothers and sisters; left out: %3.</source>
            <translation>Der Stammbaum zeigt %1 der %2 Geschwister des Vaters; ausgelassen: %3.</translation>
        </message>
        <message>
            <source>The chart draws %1 of the mother's %2 brothers and sisters; left out: %3.</source>
            <translation>Der Stammbaum zeigt %1 der %2 Geschwister der Mutter; ausgelassen: %3.</translation>
        </message>
        <message>
            <source>The chart draws %1 of the %2 children of %3; left out: %4.</source>
            <translation>Der Stammbaum zeigt %1 der %2 Kinder von %3; ausgelassen: %4.</translation>
        </message>
    </context>
    <context>
        <name>GedcomPeople</name>
        <message>
            <source>No person with the ID or name "%1" is in the file.</source>
            <translation>Keine Person mit der ID oder dem Namen „%1“ ist in der Datei.</translation>
        </message>
        <message numerus="yes">
            <source>%n people are named "%1"; choose one by its ID with --person:</source>
            <translation>
                <numerusform>%n Person heißt „%1“; wähle eine über ihre ID mit --person:</numerusform>
                <numerusform>%n Personen heißen „%1“; wähle eine über ihre ID mit --person:</numerusform>
            </translation>
        </message>
        <message>
            <source>(no name)</source>
            <translation>(kein Name)</translation>
        </message>
        <message>
            <source>(born %1)</source>
            <translation>(geb. %1)</translation>
        </message>
        <message>
            <source>(birth year unknown)</source>
            <translation>(Geburtsjahr unbekannt)</translation>
        </message>
    </context>
    <context>
        <name>GedcomPeopleViewController</name>
        <message>
            <source>Choose a person</source>
            <translation>Person wählen</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Search people</source>
            <translation>Personen suchen</translation>
        </message>
        <message>
            <source>People</source>
            <translation>Personen</translation>
        </message>
        <message>
            <source>Reading %1…</source>
            <translation>%1 wird gelesen…</translation>
        </message>
        <message>
            <source>Reading the file</source>
            <translation>Datei wird gelesen</translation>
        </message>
        <message>
            <source>(no name)</source>
            <translation>(kein Name)</translation>
        </message>
    </context>
    <context>
        <name>GedcomPhotos</name>
        <message numerus="yes">
            <source>%n photo(s) the file links to are not on this computer and were left out (the first: %1).</source>
            <translation>
                <numerusform>%n Foto, auf das die Datei verweist, ist nicht auf diesem Computer und wurde ausgelassen (das erste: %1).</numerusform>
                <numerusform>%n Fotos, auf die die Datei verweist, sind nicht auf diesem Computer und wurden ausgelassen (das erste: %1).</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>GedcomReader</name>
        <message>
            <source>The file ends without its closing TRLR line: it may have been cut short, and people or links after the cut are missing.</source>
            <translation>Die Datei endet ohne ihre abschließende TRLR-Zeile: sie wurde eventuell abgeschnitten, und Personen oder Verbindungen nach dem Schnitt fehlen.</translation>
        </message>
        <message numerus="yes">
            <source>%n line(s) that are not GEDCOM lines were skipped (the first is line %1).</source>
            <translation>
                <numerusform>%n Zeile, die keine GEDCOM-Zeile ist, wurde übersprungen (die erste ist Zeile %1).</numerusform>
                <numerusform>%n Zeilen, die keine GEDCOM-Zeilen sind, wurden übersprungen (die erste ist Zeile %1).</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n line(s) longer than %1 characters were skipped (the first is line %2).</source>
            <translation>
                <numerusform>%n Zeile mit mehr als %1 Zeichen wurde übersprungen (die erste ist Zeile %2).</numerusform>
                <numerusform>%n Zeilen mit mehr als %1 Zeichen wurden übersprungen (die erste ist Zeile %2).</numerusform>
            </translation>
        </message>
        <message>
            <source>This is not a GEDCOM file: a GEDCOM file begins with a "0 HEAD" line.</source>
            <translation>Dies ist keine GEDCOM-Datei: eine GEDCOM-Datei beginnt mit einer Zeile „0 HEAD“.</translation>
        </message>
        <message>
            <source>The file is empty.</source>
            <translation>Die Datei ist leer.</translation>
        </message>
        <message>
            <source>The file has no people in it (no INDI records).</source>
            <translation>Die Datei enthält keine Personen (keine INDI-Datensätze).</translation>
        </message>
        <message>
            <source>cannot read %1: %2</source>
            <translation>%1 kann nicht gelesen werden: %2</translation>
        </message>
        <message numerus="yes">
            <source>%n value(s) continued by CONC or CONT lines ran past %1 characters and were cut there (the first is on line %2).</source>
            <translation>
                <numerusform>%n Wert, der mit CONC- oder CONT-Zeilen fortgesetzt wird, war länger als %1 Zeichen und wurde dort abgeschnitten (in Zeile %2).</numerusform>
                <numerusform>%n Werte, die mit CONC- oder CONT-Zeilen fortgesetzt werden, waren länger als %1 Zeichen und wurden dort abgeschnitten (der erste steht in Zeile %2).</numerusform>
            </translation>
        </message>
        <message>
            <source>is larger than %1 MB: too large to import.</source>
            <translation>ist größer als %1 MB: zu groß zum Importieren.</translation>
        </message>
        <message>
            <source>The import was stopped.</source>
            <translation>Der Import wurde abgebrochen.</translation>
        </message>
    </context>
    <context>
        <name>ImageFileWriter</name>
        <message>
            <source>Could not write %1: %2</source>
            <translation>%1 konnte nicht geschrieben werden: %2</translation>
        </message>
    </context>
    <context>
        <name>KeptFamily</name>
        <message>
            <source>No family is kept.</source>
            <translation>Es ist keine Familie gespeichert.</translation>
        </message>
        <message>
            <source>The kept family is damaged.</source>
            <translation>Die gespeicherte Familie ist beschädigt.</translation>
        </message>
        <message>
            <source>Could not make %1</source>
            <translation>%1 konnte nicht angelegt werden</translation>
        </message>
        <message>
            <source>Could not keep a photo: it could not be encoded</source>
            <translation>Ein Foto konnte nicht gespeichert werden: es ließ sich nicht kodieren</translation>
        </message>
        <message>
            <source>a photo</source>
            <translation>ein Foto</translation>
        </message>
    </context>
    <context>
        <name>LifeYears</name>
        <message>
            <source>Born: enter a year such as 1901, or a date such as 12 MAR 1901</source>
            <translation>Geboren: ein Jahr wie 1901 oder ein Datum wie 12 MAR 1901 eingeben</translation>
        </message>
        <message>
            <source>Died: enter a year such as 1975, or a date such as 3 JUN 1975</source>
            <translation>Gestorben: ein Jahr wie 1975 oder ein Datum wie 3 JUN 1975 eingeben</translation>
        </message>
        <message>
            <source>Died cannot be before Born</source>
            <translation>Der Tod kann nicht vor der Geburt liegen</translation>
        </message>
    </context>
    <context>
        <name>LifeYearsSheet</name>
        <message>
            <source>Life years</source>
            <translation>Lebensdaten</translation>
        </message>
        <message>
            <source>Life years of %1</source>
            <translation>Lebensdaten von %1</translation>
        </message>
        <message>
            <source>Born</source>
            <translation>Geboren</translation>
        </message>
        <message>
            <source>Died</source>
            <translation>Gestorben</translation>
        </message>
        <message>
            <source>A year such as 1901, or a date such as 12 MAR 1901</source>
            <translation>Ein Jahr wie 1901 oder ein Datum wie 12 MAR 1901</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Speichern</translation>
        </message>
    </context>
    <context>
        <name>MainFormRows</name>
        <message>
            <source>Add brother or sister</source>
            <translation>Geschwister hinzufügen</translation>
        </message>
        <message>
            <source>Add child</source>
            <translation>Kind hinzufügen</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Entfernen</translation>
        </message>
        <message>
            <source>Father's brothers and sisters</source>
            <translation>Geschwister des Vaters</translation>
        </message>
    </context>
    <context>
        <name>MainFormText</name>
        <message>
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Father Name</source>
            <translation>Name des Vaters</translation>
        </message>
        <message>
            <source>Mother Name</source>
            <translation>Name der Mutter</translation>
        </message>
        <message>
            <source>Grand Father Name</source>
            <translation>Name des Großvaters</translation>
        </message>
        <message>
            <source>Grand Mother Name</source>
            <translation>Name der Großmutter</translation>
        </message>
        <message>
            <source>Your Brother/Sister Name</source>
            <translation>Name Bruder/Schwester</translation>
        </message>
        <message>
            <source>Wife/Husband Name</source>
            <translation>Name Ehefrau/Ehemann</translation>
        </message>
        <message>
            <source>Child Name</source>
            <translation>Name des Kindes</translation>
        </message>
        <message>
            <source>ADD Father's Sibling</source>
            <translation>Onkel/Tanten hinzufügen</translation>
        </message>
        <message>
            <source>Married ?</source>
            <translation>Verheiratet?</translation>
        </message>
        <message>
            <source>Create Family Tree</source>
            <translation>Stammbaum erstellen</translation>
        </message>
        <message numerus="yes">
            <source>%n Father's Sibling Added</source>
            <translation>
                <numerusform>%n Onkel/Tante erfasst</numerusform>
                <numerusform>%n Onkel/Tanten erfasst</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>MotherSideForm</name>
        <message>
            <source>Her Father Name</source>
            <translation>Name ihres Vaters</translation>
        </message>
        <message>
            <source>Her Mother Name</source>
            <translation>Name ihrer Mutter</translation>
        </message>
        <message>
            <source>her parents</source>
            <translation>ihre Eltern</translation>
        </message>
        <message>
            <source>her father</source>
            <translation>ihr Vater</translation>
        </message>
        <message>
            <source>her mother</source>
            <translation>ihre Mutter</translation>
        </message>
        <message>
            <source>1 brother/sister</source>
            <translation>1 Bruder/Schwester</translation>
        </message>
        <message>
            <source>%1 brothers/sisters</source>
            <translation>%1 Geschwister</translation>
        </message>
        <message>
            <source>Add mother's family</source>
            <translation>Mutters Familie ergänzen</translation>
        </message>
        <message>
            <source>Mother's family: %1 added</source>
            <translation>Familie der Mutter: %1 hinzugefügt</translation>
        </message>
        <message>
            <source>Added: %1</source>
            <translation>Hinzugefügt: %1</translation>
        </message>
    </context>
    <context>
        <name>MotherSideViewController</name>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Fertig</translation>
        </message>
        <message>
            <source>Mother's family</source>
            <translation>Familie der Mutter</translation>
        </message>
        <message>
            <source>Her parents</source>
            <translation>Ihre Eltern</translation>
        </message>
        <message>
            <source>Uncle/Aunt %1</source>
            <translation>Onkel/Tante %1</translation>
        </message>
        <message>
            <source>Add uncle or aunt</source>
            <translation>Onkel oder Tante hinzufügen</translation>
        </message>
        <message>
            <source>Add cousin</source>
            <translation>Cousin(e) hinzufügen</translation>
        </message>
        <message>
            <source>Remove uncle or aunt</source>
            <translation>Onkel oder Tante entfernen</translation>
        </message>
        <message>
            <source>Remove cousin</source>
            <translation>Cousin(e) entfernen</translation>
        </message>
        <message>
            <source>Alert</source>
            <extracomment>The title of the forms' alerts</extracomment>
            <translation>Hinweis</translation>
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
            <translation>Mitteilung</translation>
        </message>
    </context>
    <context>
        <name>PagedPdf</name>
        <message>
            <source>The output is not open for writing.</source>
            <translation>Die Ausgabe ist nicht zum Schreiben geöffnet.</translation>
        </message>
        <message>
            <source>A poster is 1 to %1 pages across and down.</source>
            <translation>Ein Poster ist 1 bis %1 Seiten breit und hoch.</translation>
        </message>
        <message>
            <source>Family chart</source>
            <translation>Stammbaum</translation>
        </message>
        <message>
            <source>Could not set up the PDF's pages.</source>
            <translation>Die Seiten des PDFs konnten nicht eingerichtet werden.</translation>
        </message>
        <message>
            <source>Could not start the PDF.</source>
            <translation>Das PDF konnte nicht begonnen werden.</translation>
        </message>
        <message>
            <source>Could not add a page to the PDF.</source>
            <translation>Dem PDF konnte keine Seite hinzugefügt werden.</translation>
        </message>
        <message>
            <source>Could not write the PDF.</source>
            <translation>Das PDF konnte nicht geschrieben werden.</translation>
        </message>
        <message>
            <source>Could not write the PDF: %1</source>
            <translation>Das PDF konnte nicht geschrieben werden: %1</translation>
        </message>
    </context>
    <context>
        <name>PhotoBudget</name>
        <message>
            <source>the photos of this chart together have more than %1 megapixels to decode, the limit for one chart</source>
            <translation>die Fotos dieses Stammbaums haben zusammen mehr als %1 Megapixel zu dekodieren, die Grenze für einen Stammbaum</translation>
        </message>
        <message>
            <source>the photos of this chart together would take more than %1 MB of memory, the limit for one chart</source>
            <translation>die Fotos dieses Stammbaums bräuchten zusammen mehr als %1 MB Speicher, die Grenze für einen Stammbaum</translation>
        </message>
    </context>
    <context>
        <name>PhotoImport</name>
        <message>
            <source>Choose Media Type</source>
            <translation>Medientyp wählen</translation>
        </message>
        <message>
            <source>Import Picture</source>
            <translation>Bild importieren</translation>
        </message>
        <message>
            <source>Gallery</source>
            <translation>Galerie</translation>
        </message>
        <message>
            <source>Camera</source>
            <translation>Kamera</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>No Camera</source>
            <translation>Keine Kamera</translation>
        </message>
        <message>
            <source>No camera is available on this device</source>
            <translation>Auf diesem Gerät ist keine Kamera verfügbar</translation>
        </message>
        <message>
            <source>Choose photos Only</source>
            <translation>Bitte nur Fotos wählen</translation>
        </message>
        <message>
            <source>This photo would take the chart's photos past %1 MB of memory. Remove a photo or choose a smaller picture.</source>
            <translation>Mit diesem Foto bräuchten die Fotos des Stammbaums mehr als %1 MB Speicher. Entferne ein Foto oder wähle ein kleineres Bild.</translation>
        </message>
        <message>
            <source>Alert</source>
            <translation>Hinweis</translation>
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
            <translation>Datei nicht vorhanden</translation>
        </message>
        <message>
            <source>photo %1: the picture is %2 x %3 pixels, more than the limit of %4 megapixels</source>
            <translation>Foto %1: das Bild hat %2 × %3 Pixel, mehr als die Grenze von %4 Megapixeln</translation>
        </message>
        <message>
            <source>photo %1: the picture is %2 x %3 pixels at %4 bits a pixel; decoding it would take %5 MB, more than the limit of %6 MB (save it with 8 bits a channel, or smaller)</source>
            <translation>Foto %1: das Bild hat %2 × %3 Pixel bei %4 Bit pro Pixel; das Dekodieren bräuchte %5 MB, mehr als die Grenze von %6 MB (speichere es mit 8 Bit pro Kanal oder kleiner)</translation>
        </message>
        <message>
            <source>photo %1: %2</source>
            <translation>Foto %1: %2</translation>
        </message>
        <message>
            <source>photo %1: not a file</source>
            <translation>Foto %1: keine Datei</translation>
        </message>
        <message>
            <source>photo %1: the file is empty</source>
            <translation>Foto %1: die Datei ist leer</translation>
        </message>
        <message>
            <source>photo %1: cannot read it: %2</source>
            <translation>Foto %1: kann nicht gelesen werden: %2</translation>
        </message>
        <message>
            <source>photo %1: not an image (or of a format that cannot be read)</source>
            <translation>Foto %1: kein Bild (oder ein nicht lesbares Format)</translation>
        </message>
        <message>
            <source>photo %1: cannot decode it: %2</source>
            <translation>Foto %1: kann nicht dekodiert werden: %2</translation>
        </message>
        <message>
            <source>photo %1: the picture is incomplete (the file ends early); its missing part shows grey</source>
            <translation>Foto %1: das Bild ist unvollständig (die Datei endet zu früh); der fehlende Teil erscheint grau</translation>
        </message>
    </context>
    <context>
        <name>PngPhoto</name>
        <message>
            <source>the picture data is damaged</source>
            <translation>die Bilddaten sind beschädigt</translation>
        </message>
        <message>
            <source>cannot read it: %1</source>
            <translation>kann nicht gelesen werden: %1</translation>
        </message>
        <message>
            <source>cannot decode it: %1</source>
            <translation>kann nicht dekodiert werden: %1</translation>
        </message>
        <message>
            <source>cannot decode it: the picture was already read</source>
            <translation>kann nicht dekodiert werden: das Bild wurde bereits gelesen</translation>
        </message>
        <message>
            <source>cannot decode it: not enough memory for %1 x %2 pixels</source>
            <translation>kann nicht dekodiert werden: nicht genug Speicher für %1 × %2 Pixel</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Save Image</source>
            <translation>Bild speichern</translation>
        </message>
        <message>
            <source>PNG image (*.png)</source>
            <translation>PNG-Bild (*.png)</translation>
        </message>
        <message>
            <source>Kinvora Tree</source>
            <translation>Kinvora Tree</translation>
        </message>
        <message>
            <source>Enter your family, then create the tree</source>
            <translation>Gib deine Familie ein und erstelle den Stammbaum</translation>
        </message>
    </context>
    <context>
        <name>RemovableTableCell</name>
        <message>
            <source>Remove</source>
            <translation>Entfernen</translation>
        </message>
    </context>
    <context>
        <name>SceneExporter</name>
        <message>
            <source>The scale must be a number greater than 0.</source>
            <translation>Der Maßstab muss eine Zahl größer als 0 sein.</translation>
        </message>
        <message>
            <source>The chart is too small to draw at scale %1.</source>
            <translation>Der Stammbaum ist zu klein, um ihn im Maßstab %1 zu zeichnen.</translation>
        </message>
        <message>
            <source>The chart would be %1 x %2 pixels at scale %3; pictures are limited to %4 megapixels and %5 pixels a side.</source>
            <translation>Der Stammbaum hätte im Maßstab %3 %1 × %2 Pixel; Bilder sind auf %4 Megapixel und %5 Pixel pro Seite begrenzt.</translation>
        </message>
        <message>
            <source>Use a scale of %1 or less.</source>
            <translation>Verwende einen Maßstab von höchstens %1.</translation>
        </message>
        <message>
            <source>The family is too large to draw as one picture.</source>
            <translation>Die Familie ist zu groß, um sie als ein Bild zu zeichnen.</translation>
        </message>
        <message>
            <source>Not enough memory for a %1 x %2 picture.</source>
            <translation>Nicht genug Speicher für ein Bild mit %1 × %2 Pixeln.</translation>
        </message>
        <message>
            <source>Could not compress the picture.</source>
            <translation>Das Bild konnte nicht komprimiert werden.</translation>
        </message>
        <message>
            <source>Could not write the PNG: %1</source>
            <translation>Das PNG konnte nicht geschrieben werden: %1</translation>
        </message>
        <message>
            <source>Could not write the SVG: %1</source>
            <translation>Das SVG konnte nicht geschrieben werden: %1</translation>
        </message>
        <message>
            <source>Family chart</source>
            <translation>Stammbaum</translation>
        </message>
        <message>
            <source>Could not start the PDF.</source>
            <translation>Das PDF konnte nicht begonnen werden.</translation>
        </message>
        <message>
            <source>Could not write the PDF.</source>
            <translation>Das PDF konnte nicht geschrieben werden.</translation>
        </message>
        <message>
            <source>The output is not open for writing.</source>
            <translation>Die Ausgabe ist nicht zum Schreiben geöffnet.</translation>
        </message>
        <message>
            <source>An image is kept in memory, not written to a device.</source>
            <translation>Ein Bild wird im Speicher gehalten, nicht auf ein Gerät geschrieben.</translation>
        </message>
        <message>
            <source>Could not write the PDF: %1</source>
            <translation>Das PDF konnte nicht geschrieben werden: %1</translation>
        </message>
    </context>
    <context>
        <name>ShareSheetView</name>
        <message>
            <source>Share</source>
            <translation>Teilen</translation>
        </message>
        <message>
            <source>Copy Image</source>
            <translation>Bild kopieren</translation>
        </message>
        <message>
            <source>Copy Text</source>
            <translation>Text kopieren</translation>
        </message>
        <message>
            <source>Save Image As…</source>
            <translation>Bild speichern unter…</translation>
        </message>
        <message>
            <source>Open in Image Viewer</source>
            <translation>In Bildbetrachter öffnen</translation>
        </message>
        <message>
            <source>Email</source>
            <translation>E-Mail</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Image copied</source>
            <translation>Bild kopiert</translation>
        </message>
        <message>
            <source>Text copied</source>
            <translation>Text kopiert</translation>
        </message>
        <message>
            <source>Kinvora Tree.png</source>
            <translation>Kinvora Tree.png</translation>
        </message>
        <message>
            <source>Saved to %1</source>
            <translation>Gespeichert unter %1</translation>
        </message>
        <message>
            <source>Image Not Saved</source>
            <translation>Bild nicht gespeichert</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Could Not Open Image</source>
            <translation>Bild kann nicht geöffnet werden</translation>
        </message>
        <message>
            <source>No application is set up to show pictures. The picture is at %1</source>
            <translation>Kein Programm zum Anzeigen von Bildern ist eingerichtet. Das Bild liegt unter %1</translation>
        </message>
        <message>
            <source>Kinvora Tree</source>
            <translation>Kinvora Tree</translation>
        </message>
        <message>
            <source>Could Not Send Email</source>
            <translation>E-Mail kann nicht gesendet werden</translation>
        </message>
    </context>
    <context>
        <name>SvgSceneWriter</name>
        <message>
            <source>Family chart</source>
            <translation>Stammbaum</translation>
        </message>
    </context>
    <context>
        <name>TableMarriedCell</name>
        <message>
            <source>Married ?</source>
            <translation>Verheiratet?</translation>
        </message>
        <message>
            <source>Married</source>
            <translation>Verheiratet</translation>
        </message>
    </context>
    <context>
        <name>TreeFrameViewController</name>
        <message>
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>Optionen</translation>
        </message>
        <message>
            <source>Family Tree</source>
            <translation>Stammbaum</translation>
        </message>
        <message>
            <source>Options menu</source>
            <translation>Optionsmenü</translation>
        </message>
        <message>
            <source>Zoom In</source>
            <translation>Vergrößern</translation>
        </message>
        <message>
            <source>Zoom Out</source>
            <translation>Verkleinern</translation>
        </message>
        <message>
            <source>Actual Size</source>
            <translation>Originalgröße</translation>
        </message>
        <message>
            <source>Fit</source>
            <translation>Einpassen</translation>
        </message>
        <message>
            <source>Colours</source>
            <translation>Farben</translation>
        </message>
        <message>
            <source>Backgrounds</source>
            <translation>Hintergründe</translation>
        </message>
        <message>
            <source>Chart settings</source>
            <translation>Stammbaum-Einstellungen</translation>
        </message>
        <message>
            <source>Print…</source>
            <translation>Drucken…</translation>
        </message>
        <message>
            <source>Life years…</source>
            <translation>Lebensdaten…</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Background</source>
            <translation>Hintergrund</translation>
        </message>
        <message>
            <source>BG Color</source>
            <translation>Hintergrundfarbe</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>Vorschau</translation>
        </message>
        <message>
            <source>Cannot Preview</source>
            <translation>Vorschau nicht möglich</translation>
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
            <translation>Name ist erforderlich</translation>
        </message>
        <message>
            <source>Father is required,if grand father is filled</source>
            <translation>Vater ist erforderlich, wenn der Großvater angegeben ist</translation>
        </message>
        <message>
            <source>Father is required,if Grand Mother is filled</source>
            <translation>Vater ist erforderlich, wenn die Großmutter angegeben ist</translation>
        </message>
        <message>
            <source>wife Name is required,if Married</source>
            <translation>Name des Ehepartners fehlt (verheiratet)</translation>
        </message>
        <message>
            <source>Father Name is Required</source>
            <translation>Name des Vaters ist erforderlich</translation>
        </message>
        <message>
            <source>The maximum limit of father sibling 4</source>
            <translation>Höchstens 4 Geschwister des Vaters</translation>
        </message>
        <message>
            <source>Maximum child limit 4</source>
            <translation>Höchstens 4 Kinder</translation>
        </message>
        <message>
            <source>Wife Name is Required</source>
            <translation>Name des Ehepartners fehlt</translation>
        </message>
        <message>
            <source>Mother Name is Required</source>
            <translation>Name der Mutter ist erforderlich</translation>
        </message>
        <message>
            <source>Mother is required, if her father is filled</source>
            <translation>Mutter ist erforderlich, wenn ihr Vater angegeben ist</translation>
        </message>
        <message>
            <source>Mother is required, if her mother is filled</source>
            <translation>Mutter ist erforderlich, wenn ihre Mutter angegeben ist</translation>
        </message>
    </context>
    <context>
        <name>WholeFile</name>
        <message>
            <source>Could not write %1: %2</source>
            <translation>%1 konnte nicht geschrieben werden: %2</translation>
        </message>
        <message>
            <source>only %1 of %2 bytes were stored</source>
            <translation>nur %1 von %2 Bytes wurden gespeichert</translation>
        </message>
        <message>
            <source>it is not a regular file</source>
            <translation>es ist keine reguläre Datei</translation>
        </message>
        <message>
            <source>no free file name was found</source>
            <translation>es wurde kein freier Dateiname gefunden</translation>
        </message>
    </context>
    <context>
        <name>collectionviewCell</name>
        <message>
            <source>Selected</source>
            <translation>Ausgewählt</translation>
        </message>
    </context>
    <context>
        <name>tableViewCell</name>
        <message>
            <source>Add</source>
            <translation>Hinzufügen</translation>
        </message>
    </context>
</TS>
