<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
    <context>
        <name>AppDelegate</name>
        <message>
            <source>%1's family — %2</source>
            <translation>Famille de %1 — %2</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>Quitter</translation>
        </message>
        <message>
            <source>New Family</source>
            <translation>Nouvelle famille</translation>
        </message>
        <message>
            <source>Open Family</source>
            <translation>Ouvrir une famille</translation>
        </message>
        <message>
            <source>Save Family</source>
            <translation>Enregistrer la famille</translation>
        </message>
        <message>
            <source>Sorry about that</source>
            <translation>Désolé</translation>
        </message>
        <message>
            <source>Kinvora Tree stopped unexpectedly last time. A report was kept on this device.</source>
            <translation>Kinvora Tree s'est arrêté de façon inattendue la dernière fois. Un rapport a été conservé sur cet appareil.</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Language Not Available</source>
            <translation>Langue indisponible</translation>
        </message>
        <message>
            <source>The translation could not be loaded; the app stays in English.</source>
            <translation>La traduction n'a pas pu être chargée ; l'app reste en anglais.</translation>
        </message>
    </context>
    <context>
        <name>AppFlow</name>
        <message>
            <source>Your family could not be kept (%1). It is tried again at your next change.</source>
            <translation>Votre famille n'a pas pu être conservée (%1). Nouvel essai à votre prochaine modification.</translation>
        </message>
    </context>
    <context>
        <name>BackgroundCatalog</name>
        <message>
            <source>Kraft paper</source>
            <translation>Papier kraft</translation>
        </message>
        <message>
            <source>Wood planks</source>
            <translation>Planches de bois</translation>
        </message>
        <message>
            <source>Sky</source>
            <translation>Ciel</translation>
        </message>
        <message>
            <source>Sunset</source>
            <translation>Coucher de soleil</translation>
        </message>
        <message>
            <source>Chalkboard</source>
            <translation>Tableau noir</translation>
        </message>
        <message>
            <source>Denim</source>
            <translation>Denim</translation>
        </message>
        <message>
            <source>Waves</source>
            <translation>Vagues</translation>
        </message>
        <message>
            <source>Night</source>
            <translation>Nuit</translation>
        </message>
        <message>
            <source>Forest</source>
            <translation>Forêt</translation>
        </message>
        <message>
            <source>Low poly</source>
            <translation>Low poly</translation>
        </message>
        <message>
            <source>Polka dots</source>
            <translation>Pois</translation>
        </message>
        <message>
            <source>Chevron</source>
            <translation>Chevrons</translation>
        </message>
        <message>
            <source>Marble</source>
            <translation>Marbre</translation>
        </message>
        <message>
            <source>Mountains</source>
            <translation>Montagnes</translation>
        </message>
        <message>
            <source>Honeycomb</source>
            <translation>Nid d'abeilles</translation>
        </message>
    </context>
    <context>
        <name>BoundedFile</name>
        <message>
            <source>a device, not a file</source>
            <translation>un périphérique, pas un fichier</translation>
        </message>
        <message>
            <source>a socket, not a file</source>
            <translation>un socket, pas un fichier</translation>
        </message>
    </context>
    <context>
        <name>ButtonTableViewCell</name>
        <message>
            <source>Create Family Tree</source>
            <translation>Créer l'arbre généalogique</translation>
        </message>
    </context>
    <context>
        <name>Camera</name>
        <message>
            <source>The camera's part of the app could not be loaded: %1</source>
            <translation>La partie caméra de l'app n'a pas pu être chargée : %1</translation>
        </message>
    </context>
    <context>
        <name>CameraViewController</name>
        <message>
            <source>Viewfinder</source>
            <translation>Viseur</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Take photo</source>
            <translation>Prendre une photo</translation>
        </message>
        <message>
            <source>No camera is available on this device</source>
            <translation>Aucun appareil photo n'est disponible sur cet appareil</translation>
        </message>
        <message>
            <source>The camera could not take the photo: %1</source>
            <translation>L'appareil photo n'a pas pu prendre la photo : %1</translation>
        </message>
        <message>
            <source>The camera could not be started: %1</source>
            <translation>L'appareil photo n'a pas pu démarrer : %1</translation>
        </message>
    </context>
    <context>
        <name>CaptureViewController</name>
        <message>
            <source>Family tree</source>
            <translation>Arbre généalogique</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Retour</translation>
        </message>
        <message>
            <source>Actions</source>
            <translation>Actions</translation>
        </message>
        <message>
            <source>Print…</source>
            <translation>Imprimer…</translation>
        </message>
        <message>
            <source>Image Not Saved</source>
            <translation>Image non enregistrée</translation>
        </message>
        <message>
            <source>There is not enough memory to draw the picture.</source>
            <translation>Mémoire insuffisante pour dessiner l'image.</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cannot Share</source>
            <translation>Partage impossible</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cannot Open Link</source>
            <translation>Impossible d'ouvrir le lien</translation>
        </message>
        <message>
            <source>Nothing on this computer opens this link. You can copy it from here:
%1</source>
            <translation>Aucun programme de cet ordinateur n'ouvre ce lien. Vous pouvez le copier ici :
%1</translation>
        </message>
        <message>
            <source>I just love  KinvoraTree App and hope you will love it too. 
 </source>
            <translation>J'adore l'app KinvoraTree et j'espère que vous l'aimerez aussi. 
 </translation>
        </message>
        <message>
            <source>Thank you for taking the time to fill feedback form. By providing us your feedback, you are helping us understand what we do well and what improvements we need to implement.</source>
            <translation>Merci de prendre le temps de remplir ce formulaire. Votre avis nous aide à comprendre ce que nous faisons bien et ce que nous devons améliorer.</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Enregistrer</translation>
        </message>
        <message>
            <source>Share</source>
            <translation>Partager</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>Accueil</translation>
        </message>
        <message>
            <source>Rate Us</source>
            <translation>Noter l'app</translation>
        </message>
        <message>
            <source>More App</source>
            <translation>Autres apps</translation>
        </message>
        <message>
            <source>Feedback</source>
            <translation>Avis</translation>
        </message>
        <message>
            <source>Image saved successfully</source>
            <translation>Image enregistrée</translation>
        </message>
        <message>
            <source>Could Not Send Email</source>
            <translation>Impossible d'envoyer l'e-mail</translation>
        </message>
        <message>
            <source>Your device could not send e-mail.  Please check e-mail configuration and try again.</source>
            <translation>Votre appareil n'a pas pu envoyer l'e-mail. Vérifiez la configuration de la messagerie et réessayez.</translation>
        </message>
    </context>
    <context>
        <name>ChartPrinter</name>
        <message>
            <source>Family chart</source>
            <translation>Arbre généalogique</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Imprimer</translation>
        </message>
        <message>
            <source>Print preview</source>
            <translation>Aperçu avant impression</translation>
        </message>
        <message>
            <source>1 page</source>
            <translation>1 page</translation>
        </message>
        <message>
            <source>2 × 2 pages</source>
            <translation>2 × 2 pages</translation>
        </message>
        <message>
            <source>3 × 3 pages</source>
            <translation>3 × 3 pages</translation>
        </message>
        <message>
            <source>Not Printed</source>
            <translation>Non imprimé</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Pages</source>
            <translation>Pages</translation>
        </message>
        <message>
            <source>The chart on one page, or as a poster over several pages with cut marks</source>
            <translation>L'arbre sur une page, ou en affiche sur plusieurs pages avec traits de coupe</translation>
        </message>
        <message>
            <source>Printing could not be loaded: %1</source>
            <translation>L'impression n'a pas pu être chargée : %1</translation>
        </message>
    </context>
    <context>
        <name>ChartSettingsSheet</name>
        <message>
            <source>Chart settings</source>
            <translation>Réglages de l'arbre</translation>
        </message>
        <message>
            <source>Full names</source>
            <translation>Noms complets</translation>
        </message>
        <message>
            <source>Captions wrap to two lines before they are cut</source>
            <translation>Les légendes passent sur deux lignes avant d'être coupées</translation>
        </message>
        <message>
            <source>Life years</source>
            <translation>Années de vie</translation>
        </message>
        <message>
            <source>Birth and death years under the names, where known</source>
            <translation>Années de naissance et de décès sous les noms, si connues</translation>
        </message>
        <message>
            <source>Photo buttons in pictures</source>
            <translation>Boutons photo à l'export</translation>
        </message>
        <message>
            <source>Empty boxes show the add-photo icon in the preview, saved and shared pictures</source>
            <translation>Les cases vides montrent l'icône d'ajout de photo dans l'aperçu et les images enregistrées ou partagées</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>OK</translation>
        </message>
    </context>
    <context>
        <name>ChartView</name>
        <message>
            <source>Has a photo</source>
            <translation>A une photo</translation>
        </message>
        <message>
            <source>No photo yet</source>
            <translation>Pas encore de photo</translation>
        </message>
        <message>
            <source>Family chart</source>
            <translation>Arbre généalogique</translation>
        </message>
        <message>
            <source>Photo of %1</source>
            <translation>Photo de %1</translation>
        </message>
    </context>
    <context>
        <name>ColorNames</name>
        <message>
            <source>Red</source>
            <translation>Rouge</translation>
        </message>
        <message>
            <source>Light red</source>
            <translation>Rouge clair</translation>
        </message>
        <message>
            <source>Pink</source>
            <translation>Rose</translation>
        </message>
        <message>
            <source>Light pink</source>
            <translation>Rose clair</translation>
        </message>
        <message>
            <source>Purple</source>
            <translation>Violet</translation>
        </message>
        <message>
            <source>Light purple</source>
            <translation>Violet clair</translation>
        </message>
        <message>
            <source>Deep purple</source>
            <translation>Violet foncé</translation>
        </message>
        <message>
            <source>Light deep purple</source>
            <translation>Violet foncé clair</translation>
        </message>
        <message>
            <source>Indigo</source>
            <translation>Indigo</translation>
        </message>
        <message>
            <source>Light indigo</source>
            <translation>Indigo clair</translation>
        </message>
        <message>
            <source>Blue</source>
            <translation>Bleu</translation>
        </message>
        <message>
            <source>Light blue</source>
            <translation>Bleu clair</translation>
        </message>
        <message>
            <source>Sky blue</source>
            <translation>Bleu ciel</translation>
        </message>
        <message>
            <source>Light sky blue</source>
            <translation>Bleu ciel clair</translation>
        </message>
        <message>
            <source>Cyan</source>
            <translation>Cyan</translation>
        </message>
        <message>
            <source>Light cyan</source>
            <translation>Cyan clair</translation>
        </message>
        <message>
            <source>Teal</source>
            <translation>Sarcelle</translation>
        </message>
        <message>
            <source>Light teal</source>
            <translation>Sarcelle clair</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>Vert</translation>
        </message>
        <message>
            <source>Light green</source>
            <translation>Vert clair</translation>
        </message>
        <message>
            <source>Leaf green</source>
            <translation>Vert feuille</translation>
        </message>
        <message>
            <source>Light leaf green</source>
            <translation>Vert feuille clair</translation>
        </message>
        <message>
            <source>Lime</source>
            <translation>Citron vert</translation>
        </message>
        <message>
            <source>Light lime</source>
            <translation>Citron vert clair</translation>
        </message>
        <message>
            <source>Yellow</source>
            <translation>Jaune</translation>
        </message>
        <message>
            <source>Light yellow</source>
            <translation>Jaune clair</translation>
        </message>
        <message>
            <source>Amber</source>
            <translation>Ambre</translation>
        </message>
        <message>
            <source>Light amber</source>
            <translation>Ambre clair</translation>
        </message>
        <message>
            <source>Orange</source>
            <translation>Orange</translation>
        </message>
        <message>
            <source>Light orange</source>
            <translation>Orange clair</translation>
        </message>
        <message>
            <source>Deep orange</source>
            <translation>Orange foncé</translation>
        </message>
        <message>
            <source>Light deep orange</source>
            <translation>Orange foncé clair</translation>
        </message>
        <message>
            <source>Brown</source>
            <translation>Marron</translation>
        </message>
        <message>
            <source>Light brown</source>
            <translation>Marron clair</translation>
        </message>
        <message>
            <source>Grey</source>
            <translation>Gris</translation>
        </message>
        <message>
            <source>Light grey</source>
            <translation>Gris clair</translation>
        </message>
        <message>
            <source>Blue grey</source>
            <translation>Gris bleu</translation>
        </message>
        <message>
            <source>Light blue grey</source>
            <translation>Gris bleu clair</translation>
        </message>
        <message>
            <source>Black</source>
            <translation>Noir</translation>
        </message>
        <message>
            <source>White</source>
            <translation>Blanc</translation>
        </message>
    </context>
    <context>
        <name>CommandLine</name>
        <message>
            <source>standard input</source>
            <translation>entrée standard</translation>
        </message>
        <message>
            <source>scene takes one family file</source>
            <translation>scene prend un seul fichier famille</translation>
        </message>
        <message>
            <source>cannot write the scene: %1</source>
            <translation>impossible d'écrire la scène : %1</translation>
        </message>
        <message>
            <source>%1 needs a file name</source>
            <translation>%1 demande un nom de fichier</translation>
        </message>
        <message>
            <source>--scale needs a number</source>
            <translation>--scale demande un nombre</translation>
        </message>
        <message>
            <source>--scale needs a number greater than 0, not "%1"</source>
            <translation>--scale demande un nombre supérieur à 0, pas « %1 »</translation>
        </message>
        <message>
            <source>--paper needs a paper size: %1</source>
            <translation>--paper demande un format de papier : %1</translation>
        </message>
        <message>
            <source>--paper needs one of %1, not "%2"</source>
            <translation>--paper demande l'une des valeurs %1, pas « %2 »</translation>
        </message>
        <message>
            <source>--poster needs columns x rows, such as 2x2</source>
            <translation>--poster demande colonnes x lignes, par exemple 2x2</translation>
        </message>
        <message>
            <source>--poster needs columns x rows from 1 to %1 each, such as 2x2, not "%2"</source>
            <translation>--poster demande colonnes x lignes de 1 à %1 chacune, par exemple 2x2, pas « %2 »</translation>
        </message>
        <message>
            <source>unknown option %1</source>
            <translation>option inconnue %1</translation>
        </message>
        <message>
            <source>render takes one family file</source>
            <translation>render prend un seul fichier famille</translation>
        </message>
        <message>
            <source>render needs a family file</source>
            <translation>render demande un fichier famille</translation>
        </message>
        <message>
            <source>render needs an output file: -o OUT.png, OUT.svg or OUT.pdf</source>
            <translation>render demande un fichier de sortie : -o OUT.png, OUT.svg ou OUT.pdf</translation>
        </message>
        <message>
            <source>cannot tell the format of %1: the name must end in .png, .svg or .pdf</source>
            <translation>format de %1 inconnu : le nom doit se terminer par .png, .svg ou .pdf</translation>
        </message>
        <message>
            <source>--poster needs --paper to say the size of its pages</source>
            <translation>--poster demande --paper pour indiquer la taille de ses pages</translation>
        </message>
        <message>
            <source>--paper writes a PDF: the output's name must end in .pdf, not %1</source>
            <translation>--paper écrit un PDF : le nom de sortie doit se terminer par .pdf, pas %1</translation>
        </message>
        <message>
            <source>--scale does not go with --paper: the chart is fitted to the paper</source>
            <translation>--scale ne va pas avec --paper : l'arbre est ajusté au papier</translation>
        </message>
        <message>
            <source>cannot render %1: %2</source>
            <translation>impossible de dessiner %1 : %2</translation>
        </message>
        <message>
            <source>warning: %1</source>
            <translation>avertissement : %1</translation>
        </message>
        <message>
            <source>no command given</source>
            <translation>aucune commande indiquée</translation>
        </message>
        <message>
            <source>unknown command %1</source>
            <translation>commande inconnue %1</translation>
        </message>
        <message>
            <source>  kinvora-tree --lang CODE COMMAND ...
      Write the messages in the language CODE (%1); without it, in the
      system's language.
</source>
            <translation>  kinvora-tree --lang CODE COMMAND ...
      Écrit les messages dans la langue CODE (%1) ; sans cette option, dans la
      langue du système.
</translation>
        </message>
        <message>
            <source>--lang needs one of %1, not "%2"</source>
            <translation>--lang demande l'une des valeurs %1, pas « %2 »</translation>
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
            <translation>Utilisation :
  kinvora-tree scene FAMILY.json
      Affiche les vues de l'arbre en JSON.
  kinvora-tree render FAMILY.json -o OUT [--scale N]
      Dessine l'arbre sur son fond dans OUT : PNG, SVG ou PDF selon l'extension
      de OUT, à la taille de l'arbre multipliée par N (1 par défaut).
  kinvora-tree render FAMILY.json -o OUT.pdf --paper SIZE [--poster CxR]
      Met l'arbre en page sur papier en PDF : ajusté à une page SIZE (A4, A3 ou
      Letter ; paysage pour un arbre plus large que haut), ou avec --poster
      réparti sur C x R pages (de 1 à 10 chacune) qui se chevauchent de 10 mm,
      avec traits de coupe.
  render accepte aussi les réglages de l'arbre, prioritaires sur le fichier :
      --full-names        légendes sur deux lignes avant d'être coupées
      --life-years        années de naissance et de décès sous les noms
      --no-photo-buttons  cases vides sans l'icône d'ajout de photo
      --short-names, --no-life-years, --photo-buttons  les contraires
%1  kinvora-tree --help | --version

FAMILY.json peut valoir - pour lire la famille depuis l'entrée standard.

Code de sortie : 0 terminé, 2 fichier famille ou commande non valide, 1 un
fichier n'a pas pu être lu ou écrit.
</translation>
        </message>
    </context>
    <context>
        <name>CropView</name>
        <message>
            <source>Crop frame</source>
            <translation>Cadre de recadrage</translation>
        </message>
        <message>
            <source>Drag to move the square, drag a corner or pinch to resize it</source>
            <translation>Faites glisser pour déplacer le carré, faites glisser un coin ou pincez pour le redimensionner</translation>
        </message>
    </context>
    <context>
        <name>CropViewController</name>
        <message>
            <source>Move and Scale</source>
            <translation>Déplacer et redimensionner</translation>
        </message>
        <message>
            <source>Loading picture…</source>
            <translation>Chargement de l'image…</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Choose</source>
            <translation>Choisir</translation>
        </message>
    </context>
    <context>
        <name>CustomPhotoAlbum</name>
        <message>
            <source>Kinvora Tree may not add pictures to your photo library. %1</source>
            <translation>Kinvora Tree n'est pas autorisé à ajouter des images à votre photothèque. %1</translation>
        </message>
        <message>
            <source>The album "%1" could not be created: %2</source>
            <translation>L'album « %1 » n'a pas pu être créé : %2</translation>
        </message>
        <message>
            <source>The album "%1" was created but cannot be found.</source>
            <translation>L'album « %1 » a été créé mais reste introuvable.</translation>
        </message>
        <message>
            <source>The picture could not be added to the album "%1": %2</source>
            <translation>L'image n'a pas pu être ajoutée à l'album « %1 » : %2</translation>
        </message>
    </context>
    <context>
        <name>DesktopImagePickerController</name>
        <message>
            <source>Photos and videos (%1)</source>
            <translation>Photos et vidéos (%1)</translation>
        </message>
        <message>
            <source>Photos (%1)</source>
            <translation>Photos (%1)</translation>
        </message>
        <message>
            <source>All files (*)</source>
            <translation>Tous les fichiers (*)</translation>
        </message>
        <message>
            <source>Choose a Photo</source>
            <translation>Choisir une photo</translation>
        </message>
    </context>
    <context>
        <name>DesktopMailComposer</name>
        <message>
            <source>The mail program did not take the message.</source>
            <translation>Le programme de messagerie n'a pas accepté le message.</translation>
        </message>
    </context>
    <context>
        <name>DesktopPhotoLibrary</name>
        <message>
            <source>The album folder %1 no longer exists.</source>
            <translation>Le dossier d'album %1 n'existe plus.</translation>
        </message>
        <message>
            <source>Could not write the picture: %1</source>
            <translation>Impossible d'écrire l'image : %1</translation>
        </message>
        <message>
            <source>Make sure the pictures folder %1 exists and you may write to it, then save again.</source>
            <translation>Vérifiez que le dossier d'images %1 existe et que vous pouvez y écrire, puis enregistrez à nouveau.</translation>
        </message>
        <message>
            <source>"%1" is not an album title.</source>
            <translation>« %1 » n'est pas un titre d'album.</translation>
        </message>
        <message>
            <source>Could not create the folder "%1" in %2.</source>
            <translation>Impossible de créer le dossier « %1 » dans %2.</translation>
        </message>
    </context>
    <context>
        <name>ExportExecutor</name>
        <message>
            <source>cannot write %1: %2</source>
            <translation>impossible d'écrire %1 : %2</translation>
        </message>
        <message>
            <source>There is no chart to export.</source>
            <translation>Il n'y a aucun arbre à exporter.</translation>
        </message>
        <message>
            <source>The export has no file or device to write to.</source>
            <translation>L'export n'a ni fichier ni appareil où écrire.</translation>
        </message>
        <message>
            <source>Pages are written as PDF only.</source>
            <translation>Les pages ne sont écrites qu'en PDF.</translation>
        </message>
        <message>
            <source>There is no screen to draw the chart on.</source>
            <translation>Il n'y a pas d'écran sur lequel dessiner l'arbre.</translation>
        </message>
        <message>
            <source>There is not enough memory to draw the picture.</source>
            <translation>Mémoire insuffisante pour dessiner l'image.</translation>
        </message>
        <message>
            <source>The export has no pages to draw.</source>
            <translation>L'export n'a aucune page à dessiner.</translation>
        </message>
        <message>
            <source>The printer could not be started.</source>
            <translation>L'imprimante n'a pas pu démarrer.</translation>
        </message>
        <message>
            <source>The pages could not be printed.</source>
            <translation>Les pages n'ont pas pu être imprimées.</translation>
        </message>
    </context>
    <context>
        <name>FamilyFile</name>
        <message>
            <source>"%1" must be a name or {"name": ..., "photo": ...}</source>
            <translation>« %1 » doit être un nom ou {"name": ..., "photo": ...}</translation>
        </message>
        <message>
            <source>"%1" must be text</source>
            <translation>« %1 » doit être du texte</translation>
        </message>
        <message>
            <source>"%1" must be a list of names</source>
            <translation>« %1 » doit être une liste de noms</translation>
        </message>
        <message>
            <source>"%1" must be true or false</source>
            <translation>« %1 » doit valoir true ou false</translation>
        </message>
        <message>
            <source>"%1" must be a name or {"name": ..., "married": ..., "spouse": ..., "children": [...]}</source>
            <translation>« %1 » doit être un nom ou {"name": ..., "married": ..., "spouse": ..., "children": [...]}</translation>
        </message>
        <message>
            <source>"%1" must be a list of %2</source>
            <translation>« %1 » doit être une liste de %2</translation>
        </message>
        <message>
            <source>The family file is not UTF-8 text (it looks like UTF-16); save it as UTF-8.</source>
            <translation>Le fichier famille n'est pas du texte UTF-8 (il semble être en UTF-16) ; enregistrez-le en UTF-8.</translation>
        </message>
        <message>
            <source>The family file is not UTF-8 text (line %1, column %2); save it as UTF-8.</source>
            <translation>Le fichier famille n'est pas du texte UTF-8 (ligne %1, colonne %2) ; enregistrez-le en UTF-8.</translation>
        </message>
        <message>
            <source>The family file is empty.</source>
            <translation>Le fichier famille est vide.</translation>
        </message>
        <message>
            <source>The family file is not valid JSON: %1 (line %2, column %3)</source>
            <translation>Le fichier famille n'est pas un JSON valide : %1 (ligne %2, colonne %3)</translation>
        </message>
        <message>
            <source>The family file must be a JSON object: {"self": ..., ...}</source>
            <translation>Le fichier famille doit être un objet JSON : {"self": ..., ...}</translation>
        </message>
        <message>
            <source>"self" is missing: the family file must name its person</source>
            <translation>« self » manque : le fichier famille doit nommer sa personne</translation>
        </message>
        <message>
            <source>uncles and aunts</source>
            <translation>oncles et tantes</translation>
        </message>
        <message>
            <source>brothers and sisters</source>
            <translation>frères et sœurs</translation>
        </message>
        <message>
            <source>standard input</source>
            <translation>entrée standard</translation>
        </message>
        <message>
            <source>cannot read %1: %2</source>
            <translation>impossible de lire %1 : %2</translation>
        </message>
        <message>
            <source>larger than %1 MB: too large for a family file</source>
            <translation>plus de %1 Mo : trop gros pour un fichier famille</translation>
        </message>
        <message>
            <source>"%1" must be a year or a date, such as 1901 or "12 MAR 1901"</source>
            <translation>« %1 » doit être une année ou une date, comme 1901 ou "12 MAR 1901"</translation>
        </message>
        <message>
            <source>"settings" must be {"full_names": ..., "life_years": ..., "photo_buttons_in_pictures": ...}</source>
            <translation>« settings » doit valoir {"full_names": ..., "life_years": ..., "photo_buttons_in_pictures": ...}</translation>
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
            <translation>Continuer avec la famille de %1 ?</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Continuer</translation>
        </message>
        <message>
            <source>Start new</source>
            <translation>Recommencer</translation>
        </message>
        <message>
            <source>This family could not be opened: %1</source>
            <translation>Impossible d'ouvrir cette famille : %1</translation>
        </message>
        <message>
            <source>Alert</source>
            <translation>Alerte</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Family</source>
            <translation>Famille</translation>
        </message>
        <message>
            <source>New family</source>
            <translation>Nouvelle famille</translation>
        </message>
        <message>
            <source>Start a new family? %1's family stays under Recent families.</source>
            <translation>Commencer une nouvelle famille ? La famille de %1 reste dans Familles récentes.</translation>
        </message>
        <message>
            <source>Clear the forms and start a new family?</source>
            <translation>Effacer les formulaires et commencer une nouvelle famille ?</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Open family</source>
            <translation>Ouvrir une famille</translation>
        </message>
        <message>
            <source>Family files (*.json)</source>
            <translation>Fichiers famille (*.json)</translation>
        </message>
        <message>
            <source>Save family</source>
            <translation>Enregistrer la famille</translation>
        </message>
        <message>
            <source>Export GEDCOM</source>
            <translation>Exporter GEDCOM</translation>
        </message>
        <message>
            <source>GEDCOM files (*.ged *.GED *.gedcom)</source>
            <translation>Fichiers GEDCOM (*.ged *.GED *.gedcom)</translation>
        </message>
        <message>
            <source>Saved to %1</source>
            <translation>Enregistré dans %1</translation>
        </message>
        <message>
            <source>Import GEDCOM</source>
            <translation>Importer GEDCOM</translation>
        </message>
        <message>
            <source>Imported</source>
            <translation>Importé</translation>
        </message>
    </context>
    <context>
        <name>FamilyMenu</name>
        <message>
            <source>Family menu</source>
            <translation>Menu Famille</translation>
        </message>
        <message>
            <source>Recent families</source>
            <translation>Familles récentes</translation>
        </message>
        <message>
            <source>New family</source>
            <translation>Nouvelle famille</translation>
        </message>
        <message>
            <source>Open family…</source>
            <translation>Ouvrir une famille…</translation>
        </message>
        <message>
            <source>Save family…</source>
            <translation>Enregistrer la famille…</translation>
        </message>
        <message>
            <source>Import GEDCOM…</source>
            <translation>Importer GEDCOM…</translation>
        </message>
        <message>
            <source>Export GEDCOM…</source>
            <translation>Exporter GEDCOM…</translation>
        </message>
        <message>
            <source>No recent families</source>
            <translation>Aucune famille récente</translation>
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
            <translation>Langue</translation>
        </message>
        <message>
            <source>System language</source>
            <translation>Langue du système</translation>
        </message>
    </context>
    <context>
        <name>FamilyStore</name>
        <message>
            <source>Could not make the photo folder %1</source>
            <translation>Impossible de créer le dossier photos %1</translation>
        </message>
        <message>
            <source>Could not save the photo %1</source>
            <translation>Impossible d'enregistrer la photo %1</translation>
        </message>
        <message>
            <source> photos</source>
            <translation> photos</translation>
        </message>
    </context>
    <context>
        <name>FatherSiblingForm</name>
        <message>
            <source>Add uncle or aunt</source>
            <translation>Ajouter oncle/tante</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Supprimer</translation>
        </message>
        <message>
            <source>Add cousin</source>
            <translation>Ajouter cousin(e)</translation>
        </message>
        <message>
            <source>ADD UNCLE/AUNT Name</source>
            <translation>Ajouter nom oncle/tante</translation>
        </message>
        <message>
            <source>UNCLE/AUNT Name</source>
            <translation>Nom oncle/tante</translation>
        </message>
        <message>
            <source>Your Cousin Name</source>
            <translation>Nom de votre cousin(e)</translation>
        </message>
        <message>
            <source>Cousin  Name</source>
            <translation>Nom cousin(e)</translation>
        </message>
    </context>
    <context>
        <name>FatherSiblingViewController</name>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Father's Siblings</source>
            <translation>Frères et sœurs du père</translation>
        </message>
        <message>
            <source>Uncle/Aunt %1</source>
            <translation>Oncle/Tante %1</translation>
        </message>
        <message>
            <source>Add uncle or aunt</source>
            <translation>Ajouter oncle/tante</translation>
        </message>
        <message>
            <source>Add cousin</source>
            <translation>Ajouter cousin(e)</translation>
        </message>
        <message>
            <source>Remove uncle or aunt</source>
            <translation>Supprimer oncle/tante</translation>
        </message>
        <message>
            <source>Remove cousin</source>
            <translation>Supprimer cousin(e)</translation>
        </message>
        <message>
            <source>Alert</source>
            <extracomment>The title of the forms' alerts</extracomment>
            <translation>Alerte</translation>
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
            <translation>Frères et sœurs du père</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Ajouter</translation>
        </message>
        <message>
            <source>Alert</source>
            <extracomment>The title of the forms' alerts</extracomment>
            <translation>Alerte</translation>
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
            <translation>%1 demande un nom de fichier</translation>
        </message>
        <message>
            <source>--person needs an ID (@I1@ or I1) or a name</source>
            <translation>--person demande un ID (@I1@ ou I1) ou un nom</translation>
        </message>
        <message>
            <source>unknown option %1</source>
            <translation>option inconnue %1</translation>
        </message>
        <message>
            <source>one input file only, not also %1</source>
            <translation>un seul fichier d'entrée, pas aussi %1</translation>
        </message>
        <message>
            <source>an input file is needed</source>
            <translation>un fichier d'entrée est nécessaire</translation>
        </message>
        <message>
            <source>cannot write to standard output: %1</source>
            <translation>impossible d'écrire sur la sortie standard : %1</translation>
        </message>
        <message>
            <source>cannot write %1: %2</source>
            <translation>impossible d'écrire %1 : %2</translation>
        </message>
        <message>
            <source>import: %1</source>
            <translation>import : %1</translation>
        </message>
        <message>
            <source>standard input</source>
            <translation>entrée standard</translation>
        </message>
        <message>
            <source>cannot read %1: %2</source>
            <translation>impossible de lire %1 : %2</translation>
        </message>
        <message>
            <source>%1 is larger than %2 MB: too large to import.</source>
            <translation>%1 dépasse %2 Mo : trop gros pour être importé.</translation>
        </message>
        <message>
            <source>export-gedcom: %1</source>
            <translation>export-gedcom : %1</translation>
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
      Écrit le fichier famille d'une personne d'un fichier GEDCOM (sortie
      standard sans -o) ; la personne est un ID (@I1@ ou I1) ou un nom exact,
      par défaut la personne principale du fichier ou la première.
      --life-years écrit aussi les années de naissance et de décès de chaque
      personne ("born", "died").
  kinvora-tree export-gedcom FAMILY.json [-o FILE.ged]
      Écrit un fichier famille en GEDCOM 5.5.1, en UTF-8.
</translation>
        </message>
    </context>
    <context>
        <name>GedcomDecoder</name>
        <message>
            <source>The file says its character set is %1 but is written in UTF-8; it was read as UTF-8.</source>
            <translation>Le fichier indique le jeu de caractères %1 mais est écrit en UTF-8 ; il a été lu en UTF-8.</translation>
        </message>
        <message>
            <source>The file is not valid %1; it was read as Windows-1252 (ANSI).</source>
            <translation>Le fichier n'est pas du %1 valide ; il a été lu en Windows-1252 (ANSI).</translation>
        </message>
    </context>
    <context>
        <name>GedcomFamilyMapper</name>
        <message>
            <source> and %1 more</source>
            <translation> et %1 de plus</translation>
        </message>
        <message>
            <source>the chosen person</source>
            <translation>la personne choisie</translation>
        </message>
        <message>
            <source>the spouse of %1</source>
            <translation>le conjoint de %1</translation>
        </message>
        <message>
            <source>the father of %1</source>
            <translation>le père de %1</translation>
        </message>
        <message>
            <source>a brother or sister of the father</source>
            <translation>un frère ou une sœur du père</translation>
        </message>
        <message>
            <source>…</source>
            <translation>…</translation>
        </message>
        <message numerus="yes">
            <source>%n pointer(s) to records that are not in the file were skipped: %1.</source>
            <translation>
                <numerusform>%n référence à des enregistrements absents du fichier a été ignorée : %1.</numerusform>
                <numerusform>%n références à des enregistrements absents du fichier ont été ignorées : %1.</numerusform>
            </translation>
        </message>
        <message>
            <source>a brother or sister of the mother</source>
            <translation>un frère ou une sœur de la mère</translation>
        </message>
        <message>
            <source>the mother of %1</source>
            <translation>la mère de %1</translation>
        </message>
        <message>
            <source>%1 (from %2)</source>
            <translation>%1 (from %2)</translation>
        </message>
        <message>
            <source>%1 is a child in %2 families; the chart shows the %3 family %4.</source>
            <translation>%1 est enfant dans %2 familles ; l'arbre montre la famille %3 %4.</translation>
        </message>
        <message>
            <source>birth</source>
            <translation>de naissance</translation>
        </message>
        <message>
            <source>first</source>
            <translation>première</translation>
        </message>
        <message>
            <source>%1 has %2 families; the chart shows the first, %3%4.</source>
            <translation>%1 a %2 familles ; l'arbre montre la première, %3%4.</translation>
        </message>
        <message>
            <source> with %1</source>
            <translation> avec %1</translation>
        </message>
        <message>
            <source>The file's families form a cycle: %1 is their own ancestor; that link was left out.</source>
            <translation>Les familles du fichier forment une boucle : %1 est son propre ancêtre ; ce lien a été omis.</translation>
        </message>
        <message>
            <source>The file's families form a cycle: %1 is their own ancestor.</source>
            <translation>Les familles du fichier forment une boucle : %1 est son propre ancêtre.</translation>
        </message>
        <message>
            <source>The file gives no name for %1; "%2" was written instead.</source>
            <translation>Le fichier ne donne aucun nom pour %1 ; « %2 » a été inscrit à la place.</translation>
        </message>
        <message>
            <source>The file gives no name for %1, %2; "%3" was written instead.</source>
            <translation>Le fichier ne donne aucun nom pour %1, %2 ; « %3 » a été inscrit à la place.</translation>
        </message>
        <message>
            <source>The file gives no name for the spouse of %1; "%2" was written instead.</source>
            <translation>Le fichier ne donne aucun nom pour le conjoint de %1 ; « %2 » a été inscrit à la place.</translation>
        </message>
        <message>
            <source>The chart draws %1 of the father's %2 brothers and sisters; left out: %3.</source>
            <translation>L'arbre montre %1 des %2 frères et sœurs du père ; omis : %3.</translation>
        </message>
        <message>
            <source>The chart draws %1 of the mother's %2 brothers and sisters; left out: %3.</source>
            <translation>L'arbre montre %1 des %2 frères et sœurs de la mère ; omis : %3.</translation>
        </message>
        <message>
            <source>The chart draws %1 of the %2 children of %3; left out: %4.</source>
            <translation>L'arbre montre %1 des %2 enfants de %3 ; omis : %4.</translation>
        </message>
    </context>
    <context>
        <name>GedcomPeople</name>
        <message>
            <source>No person with the ID or name "%1" is in the file.</source>
            <translation>Aucune personne avec l'ID ou le nom « %1 » dans le fichier.</translation>
        </message>
        <message numerus="yes">
            <source>%n people are named "%1"; choose one by its ID with --person:</source>
            <translation>
                <numerusform>%n personne s'appelle « %1 » ; choisissez-en une par son ID avec --person :</numerusform>
                <numerusform>%n personnes s'appellent « %1 » ; choisissez-en une par son ID avec --person :</numerusform>
            </translation>
        </message>
        <message>
            <source>(no name)</source>
            <translation>(sans nom)</translation>
        </message>
        <message>
            <source>(born %1)</source>
            <translation>(né(e) en %1)</translation>
        </message>
        <message>
            <source>(birth year unknown)</source>
            <translation>(année de naissance inconnue)</translation>
        </message>
    </context>
    <context>
        <name>GedcomPeopleViewController</name>
        <message>
            <source>Choose a person</source>
            <translation>Choisir une personne</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Search people</source>
            <translation>Rechercher des personnes</translation>
        </message>
        <message>
            <source>People</source>
            <translation>Personnes</translation>
        </message>
        <message>
            <source>Reading %1…</source>
            <translation>Lecture de %1…</translation>
        </message>
        <message>
            <source>Reading the file</source>
            <translation>Lecture du fichier</translation>
        </message>
        <message>
            <source>(no name)</source>
            <translation>(sans nom)</translation>
        </message>
    </context>
    <context>
        <name>GedcomPhotos</name>
        <message numerus="yes">
            <source>%n photo(s) the file links to are not on this computer and were left out (the first: %1).</source>
            <translation>
                <numerusform>%n photo liée par le fichier n'est pas sur cet ordinateur et a été omise (la première : %1).</numerusform>
                <numerusform>%n photos liées par le fichier ne sont pas sur cet ordinateur et ont été omises (la première : %1).</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>GedcomReader</name>
        <message>
            <source>The file ends without its closing TRLR line: it may have been cut short, and people or links after the cut are missing.</source>
            <translation>Le fichier se termine sans sa ligne TRLR finale : il a peut-être été tronqué, et des personnes ou liens après la coupure manquent.</translation>
        </message>
        <message numerus="yes">
            <source>%n line(s) that are not GEDCOM lines were skipped (the first is line %1).</source>
            <translation>
                <numerusform>%n ligne qui n'est pas une ligne GEDCOM a été ignorée (la première est la ligne %1).</numerusform>
                <numerusform>%n lignes qui ne sont pas des lignes GEDCOM ont été ignorées (la première est la ligne %1).</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n line(s) longer than %1 characters were skipped (the first is line %2).</source>
            <translation>
                <numerusform>%n ligne de plus de %1 caractères a été ignorée (la première est la ligne %2).</numerusform>
                <numerusform>%n lignes de plus de %1 caractères ont été ignorées (la première est la ligne %2).</numerusform>
            </translation>
        </message>
        <message>
            <source>This is not a GEDCOM file: a GEDCOM file begins with a "0 HEAD" line.</source>
            <translation>Ce n'est pas un fichier GEDCOM : un fichier GEDCOM commence par une ligne « 0 HEAD ».</translation>
        </message>
        <message>
            <source>The file is empty.</source>
            <translation>Le fichier est vide.</translation>
        </message>
        <message>
            <source>The file has no people in it (no INDI records).</source>
            <translation>Le fichier ne contient aucune personne (aucun enregistrement INDI).</translation>
        </message>
        <message>
            <source>cannot read %1: %2</source>
            <translation>impossible de lire %1 : %2</translation>
        </message>
        <message numerus="yes">
            <source>%n value(s) continued by CONC or CONT lines ran past %1 characters and were cut there (the first is on line %2).</source>
            <translation>
                <numerusform>%n valeur prolongée par des lignes CONC ou CONT dépassait %1 caractères et a été coupée là (à la ligne %2).</numerusform>
                <numerusform>%n valeurs prolongées par des lignes CONC ou CONT dépassaient %1 caractères et ont été coupées là (la première est à la ligne %2).</numerusform>
            </translation>
        </message>
        <message>
            <source>is larger than %1 MB: too large to import.</source>
            <translation>dépasse %1 Mo : trop gros pour être importé.</translation>
        </message>
        <message>
            <source>The import was stopped.</source>
            <translation>L'importation a été interrompue.</translation>
        </message>
    </context>
    <context>
        <name>ImageFileWriter</name>
        <message>
            <source>Could not write %1: %2</source>
            <translation>Impossible d'écrire %1 : %2</translation>
        </message>
    </context>
    <context>
        <name>KeptFamily</name>
        <message>
            <source>No family is kept.</source>
            <translation>Aucune famille n'est conservée.</translation>
        </message>
        <message>
            <source>The kept family is damaged.</source>
            <translation>La famille conservée est endommagée.</translation>
        </message>
        <message>
            <source>Could not make %1</source>
            <translation>Impossible de créer %1</translation>
        </message>
        <message>
            <source>Could not keep a photo: it could not be encoded</source>
            <translation>Impossible de conserver une photo : elle n'a pas pu être encodée</translation>
        </message>
        <message>
            <source>a photo</source>
            <translation>une photo</translation>
        </message>
    </context>
    <context>
        <name>LifeYears</name>
        <message>
            <source>Born: enter a year such as 1901, or a date such as 12 MAR 1901</source>
            <translation>Naissance : saisissez une année comme 1901 ou une date comme 12 MAR 1901</translation>
        </message>
        <message>
            <source>Died: enter a year such as 1975, or a date such as 3 JUN 1975</source>
            <translation>Décès : saisissez une année comme 1975 ou une date comme 3 JUN 1975</translation>
        </message>
        <message>
            <source>Died cannot be before Born</source>
            <translation>Le décès ne peut pas précéder la naissance</translation>
        </message>
    </context>
    <context>
        <name>LifeYearsSheet</name>
        <message>
            <source>Life years</source>
            <translation>Années de vie</translation>
        </message>
        <message>
            <source>Life years of %1</source>
            <translation>Années de vie de %1</translation>
        </message>
        <message>
            <source>Born</source>
            <translation>Naissance</translation>
        </message>
        <message>
            <source>Died</source>
            <translation>Décès</translation>
        </message>
        <message>
            <source>A year such as 1901, or a date such as 12 MAR 1901</source>
            <translation>Une année comme 1901 ou une date comme 12 MAR 1901</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Enregistrer</translation>
        </message>
    </context>
    <context>
        <name>MainFormRows</name>
        <message>
            <source>Add brother or sister</source>
            <translation>Ajouter un frère ou une sœur</translation>
        </message>
        <message>
            <source>Add child</source>
            <translation>Ajouter un enfant</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Supprimer</translation>
        </message>
        <message>
            <source>Father's brothers and sisters</source>
            <translation>Frères et sœurs du père</translation>
        </message>
    </context>
    <context>
        <name>MainFormText</name>
        <message>
            <source>Name</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>Father Name</source>
            <translation>Nom du père</translation>
        </message>
        <message>
            <source>Mother Name</source>
            <translation>Nom de la mère</translation>
        </message>
        <message>
            <source>Grand Father Name</source>
            <translation>Nom du grand-père</translation>
        </message>
        <message>
            <source>Grand Mother Name</source>
            <translation>Nom de la grand-mère</translation>
        </message>
        <message>
            <source>Your Brother/Sister Name</source>
            <translation>Nom de votre frère/sœur</translation>
        </message>
        <message>
            <source>Wife/Husband Name</source>
            <translation>Nom de l'épouse/époux</translation>
        </message>
        <message>
            <source>Child Name</source>
            <translation>Nom de l'enfant</translation>
        </message>
        <message>
            <source>ADD Father's Sibling</source>
            <translation>Ajouter oncles/tantes</translation>
        </message>
        <message>
            <source>Married ?</source>
            <translation>Marié(e) ?</translation>
        </message>
        <message>
            <source>Create Family Tree</source>
            <translation>Créer l'arbre généalogique</translation>
        </message>
        <message numerus="yes">
            <source>%n Father's Sibling Added</source>
            <translation>
                <numerusform>%n oncle/tante ajouté(e)</numerusform>
                <numerusform>%n oncles/tantes ajoutés</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>MotherSideForm</name>
        <message>
            <source>Her Father Name</source>
            <translation>Nom de son père</translation>
        </message>
        <message>
            <source>Her Mother Name</source>
            <translation>Nom de sa mère</translation>
        </message>
        <message>
            <source>her parents</source>
            <translation>ses parents</translation>
        </message>
        <message>
            <source>her father</source>
            <translation>son père</translation>
        </message>
        <message>
            <source>her mother</source>
            <translation>sa mère</translation>
        </message>
        <message>
            <source>1 brother/sister</source>
            <translation>1 frère/sœur</translation>
        </message>
        <message>
            <source>%1 brothers/sisters</source>
            <translation>%1 frères/sœurs</translation>
        </message>
        <message>
            <source>Add mother's family</source>
            <translation>Ajouter la famille de la mère</translation>
        </message>
        <message>
            <source>Mother's family: %1 added</source>
            <translation>Famille de la mère : %1 ajouté(s)</translation>
        </message>
        <message>
            <source>Added: %1</source>
            <translation>Ajouté : %1</translation>
        </message>
    </context>
    <context>
        <name>MotherSideViewController</name>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Mother's family</source>
            <translation>Famille de la mère</translation>
        </message>
        <message>
            <source>Her parents</source>
            <translation>Ses parents</translation>
        </message>
        <message>
            <source>Uncle/Aunt %1</source>
            <translation>Oncle/Tante %1</translation>
        </message>
        <message>
            <source>Add uncle or aunt</source>
            <translation>Ajouter oncle/tante</translation>
        </message>
        <message>
            <source>Add cousin</source>
            <translation>Ajouter cousin(e)</translation>
        </message>
        <message>
            <source>Remove uncle or aunt</source>
            <translation>Supprimer oncle/tante</translation>
        </message>
        <message>
            <source>Remove cousin</source>
            <translation>Supprimer cousin(e)</translation>
        </message>
        <message>
            <source>Alert</source>
            <extracomment>The title of the forms' alerts</extracomment>
            <translation>Alerte</translation>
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
            <translation>Notification</translation>
        </message>
    </context>
    <context>
        <name>PagedPdf</name>
        <message>
            <source>The output is not open for writing.</source>
            <translation>La sortie n'est pas ouverte en écriture.</translation>
        </message>
        <message>
            <source>A poster is 1 to %1 pages across and down.</source>
            <translation>Une affiche fait de 1 à %1 pages en largeur et en hauteur.</translation>
        </message>
        <message>
            <source>Family chart</source>
            <translation>Arbre généalogique</translation>
        </message>
        <message>
            <source>Could not set up the PDF's pages.</source>
            <translation>Impossible de configurer les pages du PDF.</translation>
        </message>
        <message>
            <source>Could not start the PDF.</source>
            <translation>Impossible de commencer le PDF.</translation>
        </message>
        <message>
            <source>Could not add a page to the PDF.</source>
            <translation>Impossible d'ajouter une page au PDF.</translation>
        </message>
        <message>
            <source>Could not write the PDF.</source>
            <translation>Impossible d'écrire le PDF.</translation>
        </message>
        <message>
            <source>Could not write the PDF: %1</source>
            <translation>Impossible d'écrire le PDF : %1</translation>
        </message>
    </context>
    <context>
        <name>PhotoBudget</name>
        <message>
            <source>the photos of this chart together have more than %1 megapixels to decode, the limit for one chart</source>
            <translation>les photos de cet arbre dépassent ensemble %1 mégapixels à décoder, la limite pour un arbre</translation>
        </message>
        <message>
            <source>the photos of this chart together would take more than %1 MB of memory, the limit for one chart</source>
            <translation>les photos de cet arbre occuperaient ensemble plus de %1 Mo de mémoire, la limite pour un arbre</translation>
        </message>
    </context>
    <context>
        <name>PhotoImport</name>
        <message>
            <source>Choose Media Type</source>
            <translation>Choisir le type de média</translation>
        </message>
        <message>
            <source>Import Picture</source>
            <translation>Importer une image</translation>
        </message>
        <message>
            <source>Gallery</source>
            <translation>Galerie</translation>
        </message>
        <message>
            <source>Camera</source>
            <translation>Appareil photo</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>No Camera</source>
            <translation>Pas d'appareil photo</translation>
        </message>
        <message>
            <source>No camera is available on this device</source>
            <translation>Aucun appareil photo n'est disponible sur cet appareil</translation>
        </message>
        <message>
            <source>Choose photos Only</source>
            <translation>Photos uniquement</translation>
        </message>
        <message>
            <source>This photo would take the chart's photos past %1 MB of memory. Remove a photo or choose a smaller picture.</source>
            <translation>Avec cette photo, les photos de l'arbre dépasseraient %1 Mo de mémoire. Retirez une photo ou choisissez une image plus petite.</translation>
        </message>
        <message>
            <source>Alert</source>
            <translation>Alerte</translation>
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
            <translation>fichier introuvable</translation>
        </message>
        <message>
            <source>photo %1: the picture is %2 x %3 pixels, more than the limit of %4 megapixels</source>
            <translation>photo %1 : l'image fait %2 × %3 pixels, au-delà de la limite de %4 mégapixels</translation>
        </message>
        <message>
            <source>photo %1: the picture is %2 x %3 pixels at %4 bits a pixel; decoding it would take %5 MB, more than the limit of %6 MB (save it with 8 bits a channel, or smaller)</source>
            <translation>photo %1 : l'image fait %2 × %3 pixels à %4 bits par pixel ; la décoder demanderait %5 Mo, au-delà de la limite de %6 Mo (enregistrez-la en 8 bits par canal, ou plus petite)</translation>
        </message>
        <message>
            <source>photo %1: %2</source>
            <translation>photo %1 : %2</translation>
        </message>
        <message>
            <source>photo %1: not a file</source>
            <translation>photo %1 : ce n'est pas un fichier</translation>
        </message>
        <message>
            <source>photo %1: the file is empty</source>
            <translation>photo %1 : le fichier est vide</translation>
        </message>
        <message>
            <source>photo %1: cannot read it: %2</source>
            <translation>photo %1 : lecture impossible : %2</translation>
        </message>
        <message>
            <source>photo %1: not an image (or of a format that cannot be read)</source>
            <translation>photo %1 : ce n'est pas une image (ou son format est illisible)</translation>
        </message>
        <message>
            <source>photo %1: cannot decode it: %2</source>
            <translation>photo %1 : décodage impossible : %2</translation>
        </message>
        <message>
            <source>photo %1: the picture is incomplete (the file ends early); its missing part shows grey</source>
            <translation>photo %1 : l'image est incomplète (le fichier se termine trop tôt) ; la partie manquante apparaît en gris</translation>
        </message>
    </context>
    <context>
        <name>PngPhoto</name>
        <message>
            <source>the picture data is damaged</source>
            <translation>les données de l'image sont endommagées</translation>
        </message>
        <message>
            <source>cannot read it: %1</source>
            <translation>lecture impossible : %1</translation>
        </message>
        <message>
            <source>cannot decode it: %1</source>
            <translation>décodage impossible : %1</translation>
        </message>
        <message>
            <source>cannot decode it: the picture was already read</source>
            <translation>décodage impossible : l'image a déjà été lue</translation>
        </message>
        <message>
            <source>cannot decode it: not enough memory for %1 x %2 pixels</source>
            <translation>décodage impossible : mémoire insuffisante pour %1 × %2 pixels</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Save Image</source>
            <translation>Enregistrer l'image</translation>
        </message>
        <message>
            <source>PNG image (*.png)</source>
            <translation>Image PNG (*.png)</translation>
        </message>
        <message>
            <source>Kinvora Tree</source>
            <translation>Kinvora Tree</translation>
        </message>
        <message>
            <source>Enter your family, then create the tree</source>
            <translation>Saisissez votre famille, puis créez l'arbre</translation>
        </message>
    </context>
    <context>
        <name>RemovableTableCell</name>
        <message>
            <source>Remove</source>
            <translation>Supprimer</translation>
        </message>
    </context>
    <context>
        <name>SceneExporter</name>
        <message>
            <source>The scale must be a number greater than 0.</source>
            <translation>L'échelle doit être un nombre supérieur à 0.</translation>
        </message>
        <message>
            <source>The chart is too small to draw at scale %1.</source>
            <translation>L'arbre est trop petit pour être dessiné à l'échelle %1.</translation>
        </message>
        <message>
            <source>The chart would be %1 x %2 pixels at scale %3; pictures are limited to %4 megapixels and %5 pixels a side.</source>
            <translation>L'arbre ferait %1 × %2 pixels à l'échelle %3 ; les images sont limitées à %4 mégapixels et %5 pixels de côté.</translation>
        </message>
        <message>
            <source>Use a scale of %1 or less.</source>
            <translation>Utilisez une échelle de %1 ou moins.</translation>
        </message>
        <message>
            <source>The family is too large to draw as one picture.</source>
            <translation>La famille est trop grande pour être dessinée en une seule image.</translation>
        </message>
        <message>
            <source>Not enough memory for a %1 x %2 picture.</source>
            <translation>Mémoire insuffisante pour une image de %1 × %2.</translation>
        </message>
        <message>
            <source>Could not compress the picture.</source>
            <translation>Impossible de compresser l'image.</translation>
        </message>
        <message>
            <source>Could not write the PNG: %1</source>
            <translation>Impossible d'écrire le PNG : %1</translation>
        </message>
        <message>
            <source>Could not write the SVG: %1</source>
            <translation>Impossible d'écrire le SVG : %1</translation>
        </message>
        <message>
            <source>Family chart</source>
            <translation>Arbre généalogique</translation>
        </message>
        <message>
            <source>Could not start the PDF.</source>
            <translation>Impossible de commencer le PDF.</translation>
        </message>
        <message>
            <source>Could not write the PDF.</source>
            <translation>Impossible d'écrire le PDF.</translation>
        </message>
        <message>
            <source>The output is not open for writing.</source>
            <translation>La sortie n'est pas ouverte en écriture.</translation>
        </message>
        <message>
            <source>An image is kept in memory, not written to a device.</source>
            <translation>Une image est gardée en mémoire, pas écrite sur un appareil.</translation>
        </message>
        <message>
            <source>Could not write the PDF: %1</source>
            <translation>Impossible d'écrire le PDF : %1</translation>
        </message>
    </context>
    <context>
        <name>ShareSheetView</name>
        <message>
            <source>Share</source>
            <translation>Partager</translation>
        </message>
        <message>
            <source>Copy Image</source>
            <translation>Copier l'image</translation>
        </message>
        <message>
            <source>Copy Text</source>
            <translation>Copier le texte</translation>
        </message>
        <message>
            <source>Save Image As…</source>
            <translation>Enregistrer l'image sous…</translation>
        </message>
        <message>
            <source>Open in Image Viewer</source>
            <translation>Ouvrir dans la visionneuse</translation>
        </message>
        <message>
            <source>Email</source>
            <translation>E-mail</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Image copied</source>
            <translation>Image copiée</translation>
        </message>
        <message>
            <source>Text copied</source>
            <translation>Texte copié</translation>
        </message>
        <message>
            <source>Kinvora Tree.png</source>
            <translation>Kinvora Tree.png</translation>
        </message>
        <message>
            <source>Saved to %1</source>
            <translation>Enregistré dans %1</translation>
        </message>
        <message>
            <source>Image Not Saved</source>
            <translation>Image non enregistrée</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Could Not Open Image</source>
            <translation>Impossible d'ouvrir l'image</translation>
        </message>
        <message>
            <source>No application is set up to show pictures. The picture is at %1</source>
            <translation>Aucune application n'est configurée pour afficher les images. L'image se trouve dans %1</translation>
        </message>
        <message>
            <source>Kinvora Tree</source>
            <translation>Kinvora Tree</translation>
        </message>
        <message>
            <source>Could Not Send Email</source>
            <translation>Impossible d'envoyer l'e-mail</translation>
        </message>
    </context>
    <context>
        <name>SvgSceneWriter</name>
        <message>
            <source>Family chart</source>
            <translation>Arbre généalogique</translation>
        </message>
    </context>
    <context>
        <name>TableMarriedCell</name>
        <message>
            <source>Married ?</source>
            <translation>Marié(e) ?</translation>
        </message>
        <message>
            <source>Married</source>
            <translation>Marié(e)</translation>
        </message>
    </context>
    <context>
        <name>TreeFrameViewController</name>
        <message>
            <source>Back</source>
            <translation>Retour</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>Options</translation>
        </message>
        <message>
            <source>Family Tree</source>
            <translation>Arbre généalogique</translation>
        </message>
        <message>
            <source>Options menu</source>
            <translation>Menu des options</translation>
        </message>
        <message>
            <source>Zoom In</source>
            <translation>Zoom avant</translation>
        </message>
        <message>
            <source>Zoom Out</source>
            <translation>Zoom arrière</translation>
        </message>
        <message>
            <source>Actual Size</source>
            <translation>Taille réelle</translation>
        </message>
        <message>
            <source>Fit</source>
            <translation>Ajuster</translation>
        </message>
        <message>
            <source>Colours</source>
            <translation>Couleurs</translation>
        </message>
        <message>
            <source>Backgrounds</source>
            <translation>Fonds</translation>
        </message>
        <message>
            <source>Chart settings</source>
            <translation>Réglages de l'arbre</translation>
        </message>
        <message>
            <source>Print…</source>
            <translation>Imprimer…</translation>
        </message>
        <message>
            <source>Life years…</source>
            <translation>Années de vie…</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Background</source>
            <translation>Fond</translation>
        </message>
        <message>
            <source>BG Color</source>
            <translation>Couleur de fond</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>Aperçu</translation>
        </message>
        <message>
            <source>Cannot Preview</source>
            <translation>Aperçu impossible</translation>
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
            <translation>Le nom est obligatoire</translation>
        </message>
        <message>
            <source>Father is required,if grand father is filled</source>
            <translation>Le père est obligatoire si le grand-père est renseigné</translation>
        </message>
        <message>
            <source>Father is required,if Grand Mother is filled</source>
            <translation>Le père est obligatoire si la grand-mère est renseignée</translation>
        </message>
        <message>
            <source>wife Name is required,if Married</source>
            <translation>Le nom du conjoint est obligatoire si marié(e)</translation>
        </message>
        <message>
            <source>Father Name is Required</source>
            <translation>Le nom du père est obligatoire</translation>
        </message>
        <message>
            <source>The maximum limit of father sibling 4</source>
            <translation>4 frères et sœurs du père au maximum</translation>
        </message>
        <message>
            <source>Maximum child limit 4</source>
            <translation>4 enfants au maximum</translation>
        </message>
        <message>
            <source>Wife Name is Required</source>
            <translation>Nom du conjoint obligatoire</translation>
        </message>
        <message>
            <source>Mother Name is Required</source>
            <translation>Le nom de la mère est obligatoire</translation>
        </message>
        <message>
            <source>Mother is required, if her father is filled</source>
            <translation>La mère est obligatoire si son père est renseigné</translation>
        </message>
        <message>
            <source>Mother is required, if her mother is filled</source>
            <translation>La mère est obligatoire si sa mère est renseignée</translation>
        </message>
    </context>
    <context>
        <name>WholeFile</name>
        <message>
            <source>Could not write %1: %2</source>
            <translation>Impossible d'écrire %1 : %2</translation>
        </message>
        <message>
            <source>only %1 of %2 bytes were stored</source>
            <translation>seuls %1 octets sur %2 ont été enregistrés</translation>
        </message>
        <message>
            <source>it is not a regular file</source>
            <translation>ce n'est pas un fichier ordinaire</translation>
        </message>
        <message>
            <source>no free file name was found</source>
            <translation>aucun nom de fichier libre n'a été trouvé</translation>
        </message>
    </context>
    <context>
        <name>collectionviewCell</name>
        <message>
            <source>Selected</source>
            <translation>Sélectionné</translation>
        </message>
    </context>
    <context>
        <name>tableViewCell</name>
        <message>
            <source>Add</source>
            <translation>Ajouter</translation>
        </message>
    </context>
</TS>
