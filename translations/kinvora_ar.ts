<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AppDelegate</name>
    <message>
        <source>%1&apos;s family — %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Family</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Family</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Family</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry about that</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kinvora Tree stopped unexpectedly last time. A report was kept on this device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language Not Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The translation could not be loaded; the app stays in English.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppFlow</name>
    <message>
        <source>Your family could not be kept (%1). It is tried again at your next change.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackgroundCatalog</name>
    <message>
        <source>Kraft paper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wood planks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chalkboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Denim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low poly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polka dots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chevron</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marble</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mountains</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Honeycomb</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BoundedFile</name>
    <message>
        <source>a device, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a socket, not a file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ButtonTableViewCell</name>
    <message>
        <source>QPushButton { background: #607D8B; color: white; border: none; border-radius: 23px; font-size: 16pt; font-weight: 600; } QPushButton:pressed { background: #455A64; }</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Family Tree</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CameraViewController</name>
    <message>
        <source>Viewfinder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No camera is available on this device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The camera could not take the photo: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The camera could not be started: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CaptureViewController</name>
    <message>
        <source>Family tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Not Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough memory to draw the picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot Share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot Open Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing on this computer opens this link. You can copy it from here:
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChartPrinter</name>
    <message>
        <source>Family chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pages could not be printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChartView</name>
    <message>
        <source>Has a photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No photo yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Family chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photo of %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorNames</name>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light pink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deep purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light deep purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light indigo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sky blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light sky blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light cyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light teal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leaf green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light leaf green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light lime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amber</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light amber</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deep orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light deep orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light brown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light grey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue grey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light blue grey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage:
  kinvora-tree scene FAMILY.json
      Print the chart&apos;s views as JSON.
  kinvora-tree render FAMILY.json -o OUT [--scale N]
      Draw the chart over its background into OUT: PNG, SVG or PDF by OUT&apos;s
      extension, at the chart&apos;s size times N (default 1).
  kinvora-tree render FAMILY.json -o OUT.pdf --paper SIZE [--poster CxR]
      Lay the chart out on paper as a PDF: fitted to one SIZE page (A4, A3 or
      Letter; landscape for a chart wider than tall), or with --poster spread
      over C x R pages (each 1 to 10) that overlap by 10 mm, with cut marks.
%1  kinvora-tree --help | --version

FAMILY.json may be - to read the family from standard input.

Exit status: 0 done, 2 invalid family file or command, 1 a file could not be
read or written.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>standard input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scene takes one family file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write the scene: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--scale needs a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--scale needs a number greater than 0, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--paper needs a paper size: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--paper needs one of %1, not &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--poster needs columns x rows, such as 2x2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--poster needs columns x rows from 1 to %1 each, such as 2x2, not &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>render takes one family file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>render needs a family file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>render needs an output file: -o OUT.png, OUT.svg or OUT.pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot tell the format of %1: the name must end in .png, .svg or .pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--poster needs --paper to say the size of its pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--paper writes a PDF: the output&apos;s name must end in .pdf, not %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--scale does not go with --paper: the chart is fitted to the paper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot render %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no command given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  kinvora-tree --lang CODE COMMAND ...
      Write the messages in the language CODE (%1); without it, in the
      system&apos;s language.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--lang needs one of %1, not &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CropView</name>
    <message>
        <source>Crop frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag to move the square, drag a corner or pinch to resize it</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CropViewController</name>
    <message>
        <source>Move and Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading picture…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomPhotoAlbum</name>
    <message>
        <source>Kinvora Tree may not add pictures to your photo library. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The album &quot;%1&quot; could not be created: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The album &quot;%1&quot; was created but cannot be found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture could not be added to the album &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesktopImagePickerController</name>
    <message>
        <source>Photos and videos (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photos (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a Photo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesktopMailComposer</name>
    <message>
        <source>The mail program did not take the message.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesktopPhotoLibrary</name>
    <message>
        <source>The album folder %1 no longer exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write into %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write the picture: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not store the picture as %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not find a free file name in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make sure the pictures folder %1 exists and you may write to it, then save again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an album title.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create the folder &quot;%1&quot; in %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportExecutor</name>
    <message>
        <source>cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only %1 of %2 bytes were stored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no chart to export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The export has no file or device to write to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages are written as PDF only.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FamilyFile</name>
    <message>
        <source>&quot;%1&quot; must be a name or {&quot;name&quot;: ..., &quot;photo&quot;: ...}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a list of names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be true or false</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a name or {&quot;name&quot;: ..., &quot;married&quot;: ..., &quot;spouse&quot;: ..., &quot;children&quot;: [...]}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a list of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The family file is not UTF-8 text (it looks like UTF-16); save it as UTF-8.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The family file is not UTF-8 text (line %1, column %2); save it as UTF-8.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The family file is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The family file is not valid JSON: %1 (line %2, column %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The family file must be a JSON object: {&quot;self&quot;: ..., ...}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;self&quot; is missing: the family file must name its person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>uncles and aunts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brothers and sisters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>standard input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>larger than %1 MB: too large for a family file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FamilyFilesFlow</name>
    <message>
        <source>Kinvora Tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue with %1&apos;s family?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start new</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This family could not be opened: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Family</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New family</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start a new family? %1&apos;s family stays under Recent families.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear the forms and start a new family?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open family</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Family files (*.json)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save family</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export GEDCOM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GEDCOM files (*.ged *.GED *.gedcom)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import GEDCOM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FamilyMenu</name>
    <message>
        <source>Family menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent families</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New family</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open family…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save family…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import GEDCOM…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export GEDCOM…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No recent families</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A recent family: the user&apos;s name, then when it last changed</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <extracomment>The list of languages the app can speak
----------
The family menu&apos;s entry that opens the list of languages</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System language</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FamilyStore</name>
    <message>
        <source>Could not make the photo folder %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save the photo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> photos</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FatherSiblingForm</name>
    <message>
        <source>Add uncle or aunt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add cousin</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FatherSiblingViewController</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Father&apos;s Siblings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uncle/Aunt %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add uncle or aunt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add cousin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove uncle or aunt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove cousin</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FirstViewController</name>
    <message>
        <source>Father&apos;s brothers and sisters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GedcomCommands</name>
    <message>
        <source>%1 needs a file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--person needs an ID (@I1@ or I1) or a name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one input file only, not also %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an input file is needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  kinvora-tree import FILE.ged [--person ID|NAME] [-o FAMILY.json]
      Write the family file of one person of a GEDCOM file (standard output
      without -o); the person is an ID (@I1@ or I1) or an exact name, by
      default the file&apos;s home person or its first.
  kinvora-tree export-gedcom FAMILY.json [-o FILE.ged]
      Write a family file as GEDCOM 5.5.1 in UTF-8.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>import: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>standard input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB: too large to import.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>export-gedcom: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GedcomDecoder</name>
    <message>
        <source>The file says its character set is %1 but is written in UTF-8; it was read as UTF-8.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not valid %1; it was read as Windows-1252 (ANSI).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GedcomFamilyMapper</name>
    <message>
        <source> and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chart draws 4 of the father&apos;s %1 brothers and sisters; left out: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the chosen person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the spouse of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the father of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a brother or sister of the father</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>…</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n pointer(s) to records that are not in the file were skipped: %1.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The chart draws 4 of the mother&apos;s %1 brothers and sisters; left out: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a brother or sister of the mother</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the mother of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (from %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a child in %2 families; the chart shows the %3 family %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has %2 families; the chart shows the first, %3%4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> with %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file&apos;s families form a cycle: %1 is their own ancestor; that link was left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file&apos;s families form a cycle: %1 is their own ancestor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file gives no name for %1; &quot;%2&quot; was written instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file gives no name for %1, %2; &quot;%3&quot; was written instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chart draws 4 of the %1 children of %2; left out: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file gives no name for the spouse of %1; &quot;%2&quot; was written instead.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GedcomPeople</name>
    <message>
        <source>No person with the ID or name &quot;%1&quot; is in the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n people are named &quot;%1&quot;; choose one by its ID with --person:</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(born %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(birth year unknown)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GedcomPeopleViewController</name>
    <message>
        <source>Choose a person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search people</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>People</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GedcomPhotos</name>
    <message numerus="yes">
        <source>%n photo(s) the file links to are not on this computer and were left out (the first: %1).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GedcomReader</name>
    <message>
        <source>The file ends without its closing TRLR line: it may have been cut short, and people or links after the cut are missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) that are not GEDCOM lines were skipped (the first is line %1).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) longer than %1 characters were skipped (the first is line %2).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>This is not a GEDCOM file: a GEDCOM file begins with a &quot;0 HEAD&quot; line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file has no people in it (no INDI records).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB: too large to import.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageFileWriter</name>
    <message>
        <source>Could not write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeptFamily</name>
    <message>
        <source>No family is kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The kept family is damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not make %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not keep a photo: it could not be encoded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a photo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainFormRows</name>
    <message>
        <source>Add brother or sister</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add child</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Father&apos;s brothers and sisters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MotherSideForm</name>
    <message>
        <source>Her Father Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Her Mother Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>her parents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>her father</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>her mother</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 brother/sister</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 brothers/sisters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add mother&apos;s family</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mother&apos;s family: %1 added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MotherSideViewController</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mother&apos;s family</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Her parents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uncle/Aunt %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add uncle or aunt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add cousin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove uncle or aunt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove cousin</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>Notice</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PagedPdf</name>
    <message>
        <source>The output is not open for writing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A poster is 1 to %1 pages across and down.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Family chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not set up the PDF&apos;s pages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not start the PDF.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not add a page to the PDF.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write the PDF.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write the PDF: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PhotoBudget</name>
    <message>
        <source>the photos of this chart together have more than %1 megapixels to decode, the limit for one chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the photos of this chart together would take more than %1 MB of memory, the limit for one chart</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PhotoImport</name>
    <message>
        <source>Choose Media Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No camera is available on this device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose photos Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This photo would take the chart&apos;s photos past %1 MB of memory. Remove a photo or choose a smaller picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PhotoReader</name>
    <message>
        <source>no such file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>photo %1: the picture is %2 x %3 pixels, more than the limit of %4 megapixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>photo %1: the picture is %2 x %3 pixels at %4 bits a pixel; decoding it would take %5 MB, more than the limit of %6 MB (save it with 8 bits a channel, or smaller)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>photo %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>photo %1: not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>photo %1: the file is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>photo %1: cannot read it: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>photo %1: not an image (or of a format that cannot be read)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>photo %1: cannot decode it: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>photo %1: the picture is incomplete (the file ends early); its missing part shows grey</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PngPhoto</name>
    <message>
        <source>the picture data is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read it: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot decode it: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot decode it: the picture was already read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot decode it: not enough memory for %1 x %2 pixels</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Save Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kinvora Tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your family, then create the tree</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RemovableTableCell</name>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QPushButton { border: none; border-radius: 18px; color: white; font-size: 22px; font-weight: 600; min-width: 36px; max-width: 36px; min-height: 36px; max-height: 36px; margin: 4px; } QPushButton { background: #F44336; } QPushButton:pressed { background: #D32F2F; }</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>−</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SceneExporter</name>
    <message>
        <source>The scale must be a number greater than 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chart is too small to draw at scale %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chart would be %1 x %2 pixels at scale %3; pictures are limited to %4 megapixels and %5 pixels a side.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use a scale of %1 or less.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The family is too large to draw as one picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough memory for a %1 x %2 picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not compress the picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write the PNG: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write the SVG: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Family chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not start the PDF.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write the PDF.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output is not open for writing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An image is kept in memory, not written to a device.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShareSheetView</name>
    <message>
        <source>Share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Image As…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open in Image Viewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kinvora Tree.png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Not Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could Not Open Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No application is set up to show pictures. The picture is at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kinvora Tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could Not Send Email</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SvgSceneWriter</name>
    <message>
        <source>Family chart</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TableMarriedCell</name>
    <message>
        <source>color: #212121; font-size: 16pt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Married ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Married</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QPushButton { border: none; background: transparent; }</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TableViewCellOption</name>
    <message>
        <source>QLabel { color: white; font-size: 16pt; background: transparent; }</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TreeFrameViewController</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Family Tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backgrounds</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>Could not write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only %1 of %2 bytes were stored</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>collectionviewCell</name>
    <message>
        <source>Selected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tableViewCell</name>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QPushButton { border: none; border-radius: 18px; color: white; font-size: 22px; font-weight: 600; min-width: 36px; max-width: 36px; min-height: 36px; max-height: 36px; margin: 4px; } QPushButton { background: #E91E63; } QPushButton:pressed { background: #C2185B; }</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
