<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
    <context>
        <name>AppDelegate</name>
        <message>
            <source>%1's family — %2</source>
            <translation>המשפחה של %1 — %2</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>יציאה</translation>
        </message>
        <message>
            <source>New Family</source>
            <translation>משפחה חדשה</translation>
        </message>
        <message>
            <source>Open Family</source>
            <translation>פתיחת משפחה</translation>
        </message>
        <message>
            <source>Save Family</source>
            <translation>שמירת משפחה</translation>
        </message>
        <message>
            <source>Sorry about that</source>
            <translation>מצטערים</translation>
        </message>
        <message>
            <source>Kinvora Tree stopped unexpectedly last time. A report was kept on this device.</source>
            <translation>Kinvora Tree נסגרה באופן לא צפוי בפעם הקודמת. דוח נשמר במכשיר זה.</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>אישור</translation>
        </message>
        <message>
            <source>Language Not Available</source>
            <translation>השפה אינה זמינה</translation>
        </message>
        <message>
            <source>The translation could not be loaded; the app stays in English.</source>
            <translation>לא ניתן היה לטעון את התרגום; האפליקציה תישאר באנגלית.</translation>
        </message>
    </context>
    <context>
        <name>AppFlow</name>
        <message>
            <source>Your family could not be kept (%1). It is tried again at your next change.</source>
            <translation>לא ניתן היה לשמור את המשפחה שלך (%1). ננסה שוב בשינוי הבא שלך.</translation>
        </message>
    </context>
    <context>
        <name>BackgroundCatalog</name>
        <message>
            <source>Kraft paper</source>
            <translation>נייר קראפט</translation>
        </message>
        <message>
            <source>Wood planks</source>
            <translation>קרשי עץ</translation>
        </message>
        <message>
            <source>Sky</source>
            <translation>שמיים</translation>
        </message>
        <message>
            <source>Sunset</source>
            <translation>שקיעה</translation>
        </message>
        <message>
            <source>Chalkboard</source>
            <translation>לוח גיר</translation>
        </message>
        <message>
            <source>Denim</source>
            <translation>ג'ינס</translation>
        </message>
        <message>
            <source>Waves</source>
            <translation>גלים</translation>
        </message>
        <message>
            <source>Night</source>
            <translation>לילה</translation>
        </message>
        <message>
            <source>Forest</source>
            <translation>יער</translation>
        </message>
        <message>
            <source>Low poly</source>
            <translation>לואו פולי</translation>
        </message>
        <message>
            <source>Polka dots</source>
            <translation>נקודות</translation>
        </message>
        <message>
            <source>Chevron</source>
            <translation>זיגזג</translation>
        </message>
        <message>
            <source>Marble</source>
            <translation>שיש</translation>
        </message>
        <message>
            <source>Mountains</source>
            <translation>הרים</translation>
        </message>
        <message>
            <source>Honeycomb</source>
            <translation>חלת דבש</translation>
        </message>
    </context>
    <context>
        <name>BoundedFile</name>
        <message>
            <source>a device, not a file</source>
            <translation>התקן, לא קובץ</translation>
        </message>
        <message>
            <source>a socket, not a file</source>
            <translation>שקע, לא קובץ</translation>
        </message>
    </context>
    <context>
        <name>ButtonTableViewCell</name>
        <message>
            <source>Create Family Tree</source>
            <translation>יצירת עץ משפחה</translation>
        </message>
    </context>
    <context>
        <name>Camera</name>
        <message>
            <source>The camera's part of the app could not be loaded: %1</source>
            <translation>לא ניתן לטעון את חלק המצלמה של היישום: %1</translation>
        </message>
    </context>
    <context>
        <name>CameraViewController</name>
        <message>
            <source>Viewfinder</source>
            <translation>עינית</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>ביטול</translation>
        </message>
        <message>
            <source>Take photo</source>
            <translation>צילום תמונה</translation>
        </message>
        <message>
            <source>No camera is available on this device</source>
            <translation>אין מצלמה זמינה במכשיר זה</translation>
        </message>
        <message>
            <source>The camera could not take the photo: %1</source>
            <translation>המצלמה לא הצליחה לצלם: %1</translation>
        </message>
        <message>
            <source>The camera could not be started: %1</source>
            <translation>לא ניתן היה להפעיל את המצלמה: %1</translation>
        </message>
    </context>
    <context>
        <name>CaptureViewController</name>
        <message>
            <source>Family tree</source>
            <translation>עץ משפחה</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>חזרה</translation>
        </message>
        <message>
            <source>Actions</source>
            <translation>פעולות</translation>
        </message>
        <message>
            <source>Print…</source>
            <translation>הדפסה…</translation>
        </message>
        <message>
            <source>Image Not Saved</source>
            <translation>התמונה לא נשמרה</translation>
        </message>
        <message>
            <source>There is not enough memory to draw the picture.</source>
            <translation>אין די זיכרון כדי לצייר את התמונה.</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>אישור</translation>
        </message>
        <message>
            <source>Cannot Share</source>
            <translation>לא ניתן לשתף</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>אישור</translation>
        </message>
        <message>
            <source>Cannot Open Link</source>
            <translation>לא ניתן לפתוח את הקישור</translation>
        </message>
        <message>
            <source>Nothing on this computer opens this link. You can copy it from here:
%1</source>
            <translation>אף תוכנה במחשב זה לא פותחת את הקישור. אפשר להעתיק אותו מכאן:
%1</translation>
        </message>
        <message>
            <source>I just love  KinvoraTree App and hope you will love it too. 
 </source>
            <translation>אני ממש אוהב את אפליקציית KinvoraTree ומקווה שגם אתם תאהבו אותה. 
 </translation>
        </message>
        <message>
            <source>Thank you for taking the time to fill feedback form. By providing us your feedback, you are helping us understand what we do well and what improvements we need to implement.</source>
            <translation>תודה שהקדשתם זמן למילוי טופס המשוב. המשוב שלכם עוזר לנו להבין מה אנחנו עושים טוב ומה עלינו לשפר.</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>שמירה</translation>
        </message>
        <message>
            <source>Share</source>
            <translation>שיתוף</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>בית</translation>
        </message>
        <message>
            <source>Rate Us</source>
            <translation>דרגו אותנו</translation>
        </message>
        <message>
            <source>More App</source>
            <translation>עוד אפליקציות</translation>
        </message>
        <message>
            <source>Feedback</source>
            <translation>משוב</translation>
        </message>
        <message>
            <source>Image saved successfully</source>
            <translation>התמונה נשמרה בהצלחה</translation>
        </message>
        <message>
            <source>Could Not Send Email</source>
            <translation>לא ניתן לשלוח דוא"ל</translation>
        </message>
        <message>
            <source>Your device could not send e-mail.  Please check e-mail configuration and try again.</source>
            <translation>המכשיר לא הצליח לשלוח דוא"ל. בדקו את הגדרות הדוא"ל ונסו שוב.</translation>
        </message>
    </context>
    <context>
        <name>ChartPrinter</name>
        <message>
            <source>Family chart</source>
            <translation>עץ משפחה</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>הדפסה</translation>
        </message>
        <message>
            <source>Print preview</source>
            <translation>תצוגה מקדימה להדפסה</translation>
        </message>
        <message>
            <source>1 page</source>
            <translation>דף אחד</translation>
        </message>
        <message>
            <source>2 × 2 pages</source>
            <translation>2 × 2 דפים</translation>
        </message>
        <message>
            <source>3 × 3 pages</source>
            <translation>3 × 3 דפים</translation>
        </message>
        <message>
            <source>Not Printed</source>
            <translation>לא הודפס</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>אישור</translation>
        </message>
        <message>
            <source>Pages</source>
            <translation>דפים</translation>
        </message>
        <message>
            <source>The chart on one page, or as a poster over several pages with cut marks</source>
            <translation>העץ על דף אחד, או כפוסטר על כמה דפים עם סימני חיתוך</translation>
        </message>
        <message>
            <source>Printing could not be loaded: %1</source>
            <translation>לא ניתן לטעון את ההדפסה: %1</translation>
        </message>
    </context>
    <context>
        <name>ChartSettingsSheet</name>
        <message>
            <source>Chart settings</source>
            <translation>הגדרות העץ</translation>
        </message>
        <message>
            <source>Full names</source>
            <translation>שמות מלאים</translation>
        </message>
        <message>
            <source>Captions wrap to two lines before they are cut</source>
            <translation>הכיתובים עוברים לשתי שורות לפני שהם נחתכים</translation>
        </message>
        <message>
            <source>Life years</source>
            <translation>שנות חיים</translation>
        </message>
        <message>
            <source>Birth and death years under the names, where known</source>
            <translation>שנות לידה ופטירה מתחת לשמות, כשהן ידועות</translation>
        </message>
        <message>
            <source>Photo buttons in pictures</source>
            <translation>כפתורי תמונה בתמונות</translation>
        </message>
        <message>
            <source>Empty boxes show the add-photo icon in the preview, saved and shared pictures</source>
            <translation>תיבות ריקות מציגות את סמל הוספת התמונה בתצוגה המקדימה ובתמונות שנשמרו או שותפו</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>סיום</translation>
        </message>
    </context>
    <context>
        <name>ChartView</name>
        <message>
            <source>Has a photo</source>
            <translation>יש תמונה</translation>
        </message>
        <message>
            <source>No photo yet</source>
            <translation>אין תמונה עדיין</translation>
        </message>
        <message>
            <source>Family chart</source>
            <translation>עץ משפחה</translation>
        </message>
        <message>
            <source>Photo of %1</source>
            <translation>התמונה של %1</translation>
        </message>
    </context>
    <context>
        <name>ColorNames</name>
        <message>
            <source>Red</source>
            <translation>אדום</translation>
        </message>
        <message>
            <source>Light red</source>
            <translation>אדום בהיר</translation>
        </message>
        <message>
            <source>Pink</source>
            <translation>ורוד</translation>
        </message>
        <message>
            <source>Light pink</source>
            <translation>ורוד בהיר</translation>
        </message>
        <message>
            <source>Purple</source>
            <translation>סגול</translation>
        </message>
        <message>
            <source>Light purple</source>
            <translation>סגול בהיר</translation>
        </message>
        <message>
            <source>Deep purple</source>
            <translation>סגול כהה</translation>
        </message>
        <message>
            <source>Light deep purple</source>
            <translation>סגול כהה בהיר</translation>
        </message>
        <message>
            <source>Indigo</source>
            <translation>אינדיגו</translation>
        </message>
        <message>
            <source>Light indigo</source>
            <translation>אינדיגו בהיר</translation>
        </message>
        <message>
            <source>Blue</source>
            <translation>כחול</translation>
        </message>
        <message>
            <source>Light blue</source>
            <translation>כחול בהיר</translation>
        </message>
        <message>
            <source>Sky blue</source>
            <translation>תכלת</translation>
        </message>
        <message>
            <source>Light sky blue</source>
            <translation>תכלת בהיר</translation>
        </message>
        <message>
            <source>Cyan</source>
            <translation>ציאן</translation>
        </message>
        <message>
            <source>Light cyan</source>
            <translation>ציאן בהיר</translation>
        </message>
        <message>
            <source>Teal</source>
            <translation>טורקיז</translation>
        </message>
        <message>
            <source>Light teal</source>
            <translation>טורקיז בהיר</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>ירוק</translation>
        </message>
        <message>
            <source>Light green</source>
            <translation>ירוק בהיר</translation>
        </message>
        <message>
            <source>Leaf green</source>
            <translation>ירוק עלה</translation>
        </message>
        <message>
            <source>Light leaf green</source>
            <translation>ירוק עלה בהיר</translation>
        </message>
        <message>
            <source>Lime</source>
            <translation>ליים</translation>
        </message>
        <message>
            <source>Light lime</source>
            <translation>ליים בהיר</translation>
        </message>
        <message>
            <source>Yellow</source>
            <translation>צהוב</translation>
        </message>
        <message>
            <source>Light yellow</source>
            <translation>צהוב בהיר</translation>
        </message>
        <message>
            <source>Amber</source>
            <translation>ענבר</translation>
        </message>
        <message>
            <source>Light amber</source>
            <translation>ענבר בהיר</translation>
        </message>
        <message>
            <source>Orange</source>
            <translation>כתום</translation>
        </message>
        <message>
            <source>Light orange</source>
            <translation>כתום בהיר</translation>
        </message>
        <message>
            <source>Deep orange</source>
            <translation>כתום כהה</translation>
        </message>
        <message>
            <source>Light deep orange</source>
            <translation>כתום כהה בהיר</translation>
        </message>
        <message>
            <source>Brown</source>
            <translation>חום</translation>
        </message>
        <message>
            <source>Light brown</source>
            <translation>חום בהיר</translation>
        </message>
        <message>
            <source>Grey</source>
            <translation>אפור</translation>
        </message>
        <message>
            <source>Light grey</source>
            <translation>אפור בהיר</translation>
        </message>
        <message>
            <source>Blue grey</source>
            <translation>אפור כחלחל</translation>
        </message>
        <message>
            <source>Light blue grey</source>
            <translation>אפור כחלחל בהיר</translation>
        </message>
        <message>
            <source>Black</source>
            <translation>שחור</translation>
        </message>
        <message>
            <source>White</source>
            <translation>לבן</translation>
        </message>
    </context>
    <context>
        <name>CommandLine</name>
        <message>
            <source>standard input</source>
            <translation>קלט תקני</translation>
        </message>
        <message>
            <source>scene takes one family file</source>
            <translation>scene מקבל קובץ משפחה אחד</translation>
        </message>
        <message>
            <source>cannot write the scene: %1</source>
            <translation>לא ניתן לכתוב את הסצנה: %1</translation>
        </message>
        <message>
            <source>%1 needs a file name</source>
            <translation>%1 דורש שם קובץ</translation>
        </message>
        <message>
            <source>--scale needs a number</source>
            <translation>--scale דורש מספר</translation>
        </message>
        <message>
            <source>--scale needs a number greater than 0, not "%1"</source>
            <translation>--scale דורש מספר גדול מ-0, לא "%1"</translation>
        </message>
        <message>
            <source>--paper needs a paper size: %1</source>
            <translation>--paper דורש גודל נייר: %1</translation>
        </message>
        <message>
            <source>--paper needs one of %1, not "%2"</source>
            <translation>--paper דורש אחד מ-%1, לא "%2"</translation>
        </message>
        <message>
            <source>--poster needs columns x rows, such as 2x2</source>
            <translation>--poster דורש עמודות x שורות, כמו 2x2</translation>
        </message>
        <message>
            <source>--poster needs columns x rows from 1 to %1 each, such as 2x2, not "%2"</source>
            <translation>--poster דורש עמודות x שורות מ-1 עד %1 כל אחד, כמו 2x2, לא "%2"</translation>
        </message>
        <message>
            <source>unknown option %1</source>
            <translation>אפשרות לא מוכרת %1</translation>
        </message>
        <message>
            <source>render takes one family file</source>
            <translation>render מקבל קובץ משפחה אחד</translation>
        </message>
        <message>
            <source>render needs a family file</source>
            <translation>render דורש קובץ משפחה</translation>
        </message>
        <message>
            <source>render needs an output file: -o OUT.png, OUT.svg or OUT.pdf</source>
            <translation>render דורש קובץ פלט: -o OUT.png, OUT.svg או OUT.pdf</translation>
        </message>
        <message>
            <source>cannot tell the format of %1: the name must end in .png, .svg or .pdf</source>
            <translation>לא ניתן לזהות את הפורמט של %1: השם חייב להסתיים ב-.png, .svg או .pdf</translation>
        </message>
        <message>
            <source>--poster needs --paper to say the size of its pages</source>
            <translation>--poster דורש --paper כדי לציין את גודל הדפים</translation>
        </message>
        <message>
            <source>--paper writes a PDF: the output's name must end in .pdf, not %1</source>
            <translation>--paper כותב PDF: שם הפלט חייב להסתיים ב-.pdf, לא %1</translation>
        </message>
        <message>
            <source>--scale does not go with --paper: the chart is fitted to the paper</source>
            <translation>אי אפשר לשלב את --scale עם --paper: העץ מותאם לנייר</translation>
        </message>
        <message>
            <source>cannot render %1: %2</source>
            <translation>לא ניתן לצייר את %1: %2</translation>
        </message>
        <message>
            <source>warning: %1</source>
            <translation>אזהרה: %1</translation>
        </message>
        <message>
            <source>no command given</source>
            <translation>לא ניתנה פקודה</translation>
        </message>
        <message>
            <source>unknown command %1</source>
            <translation>פקודה לא מוכרת %1</translation>
        </message>
        <message>
            <source>  kinvora-tree --lang CODE COMMAND ...
      Write the messages in the language CODE (%1); without it, in the
      system's language.
</source>
            <translation>  kinvora-tree --lang CODE COMMAND ...
      כותב את ההודעות בשפה CODE (%1); בלעדיו, בשפת המערכת.
</translation>
        </message>
        <message>
            <source>--lang needs one of %1, not "%2"</source>
            <translation>--lang דורש אחד מ-%1, לא "%2"</translation>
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
            <translation>שימוש:
  kinvora-tree scene FAMILY.json
      מדפיס את התצוגות של העץ כ-JSON.
  kinvora-tree render FAMILY.json -o OUT [--scale N]
      מצייר את העץ על הרקע שלו לתוך OUT: PNG, SVG או PDF לפי הסיומת של OUT,
      בגודל העץ כפול N (ברירת מחדל 1).
  kinvora-tree render FAMILY.json -o OUT.pdf --paper SIZE [--poster CxR]
      מסדר את העץ על נייר כ-PDF: מותאם לדף SIZE אחד (A4, A3 או Letter; לרוחב
      לעץ שרחב מגובהו), או עם --poster פרוס על C x R דפים (כל אחד 1 עד 10)
      עם חפיפה של 10 מ"מ וסימני חיתוך.
  render מקבל גם את הגדרות העץ, הגוברות על אלה שבקובץ המשפחה:
      --full-names        כיתובים עוברים לשתי שורות לפני שהם נחתכים
      --life-years        שנות לידה ופטירה מתחת לשמות
      --no-photo-buttons  תיבות ריקות פשוטות, בלי סמל הוספת התמונה
      --short-names, --no-life-years, --photo-buttons  ההפך
%1  kinvora-tree --help | --version

FAMILY.json יכול להיות - כדי לקרוא את המשפחה מהקלט התקני.

מצב יציאה: 0 הושלם, 2 קובץ משפחה או פקודה לא תקינים, 1 לא ניתן היה לקרוא או
לכתוב קובץ.
</translation>
        </message>
    </context>
    <context>
        <name>CropView</name>
        <message>
            <source>Crop frame</source>
            <translation>מסגרת חיתוך</translation>
        </message>
        <message>
            <source>Drag to move the square, drag a corner or pinch to resize it</source>
            <translation>גררו כדי להזיז את הריבוע; גררו פינה או צבטו כדי לשנות את גודלו</translation>
        </message>
    </context>
    <context>
        <name>CropViewController</name>
        <message>
            <source>Move and Scale</source>
            <translation>הזזה ושינוי גודל</translation>
        </message>
        <message>
            <source>Loading picture…</source>
            <translation>טוען תמונה…</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>ביטול</translation>
        </message>
        <message>
            <source>Choose</source>
            <translation>בחירה</translation>
        </message>
    </context>
    <context>
        <name>CustomPhotoAlbum</name>
        <message>
            <source>Kinvora Tree may not add pictures to your photo library. %1</source>
            <translation>ל-Kinvora Tree אין הרשאה להוסיף תמונות לספריית התמונות שלך. %1</translation>
        </message>
        <message>
            <source>The album "%1" could not be created: %2</source>
            <translation>לא ניתן היה ליצור את האלבום "%1": %2</translation>
        </message>
        <message>
            <source>The album "%1" was created but cannot be found.</source>
            <translation>האלבום "%1" נוצר אך לא נמצא.</translation>
        </message>
        <message>
            <source>The picture could not be added to the album "%1": %2</source>
            <translation>לא ניתן היה להוסיף את התמונה לאלבום "%1": %2</translation>
        </message>
    </context>
    <context>
        <name>DesktopImagePickerController</name>
        <message>
            <source>Photos and videos (%1)</source>
            <translation>תמונות וסרטונים (%1)</translation>
        </message>
        <message>
            <source>Photos (%1)</source>
            <translation>תמונות (%1)</translation>
        </message>
        <message>
            <source>All files (*)</source>
            <translation>כל הקבצים (*)</translation>
        </message>
        <message>
            <source>Choose a Photo</source>
            <translation>בחירת תמונה</translation>
        </message>
    </context>
    <context>
        <name>DesktopMailComposer</name>
        <message>
            <source>The mail program did not take the message.</source>
            <translation>תוכנת הדואר לא קיבלה את ההודעה.</translation>
        </message>
    </context>
    <context>
        <name>DesktopPhotoLibrary</name>
        <message>
            <source>The album folder %1 no longer exists.</source>
            <translation>תיקיית האלבום %1 כבר לא קיימת.</translation>
        </message>
        <message>
            <source>Could not write the picture: %1</source>
            <translation>לא ניתן היה לכתוב את התמונה: %1</translation>
        </message>
        <message>
            <source>Make sure the pictures folder %1 exists and you may write to it, then save again.</source>
            <translation>ודאו שתיקיית התמונות %1 קיימת ושיש לכם הרשאת כתיבה אליה, ואז שמרו שוב.</translation>
        </message>
        <message>
            <source>"%1" is not an album title.</source>
            <translation>"%1" אינו שם של אלבום.</translation>
        </message>
        <message>
            <source>Could not create the folder "%1" in %2.</source>
            <translation>לא ניתן היה ליצור את התיקייה "%1" ב-%2.</translation>
        </message>
    </context>
    <context>
        <name>ExportExecutor</name>
        <message>
            <source>cannot write %1: %2</source>
            <translation>לא ניתן לכתוב את %1: %2</translation>
        </message>
        <message>
            <source>There is no chart to export.</source>
            <translation>אין עץ לייצוא.</translation>
        </message>
        <message>
            <source>The export has no file or device to write to.</source>
            <translation>לייצוא אין קובץ או התקן לכתוב אליו.</translation>
        </message>
        <message>
            <source>Pages are written as PDF only.</source>
            <translation>דפים נכתבים כ-PDF בלבד.</translation>
        </message>
        <message>
            <source>There is no screen to draw the chart on.</source>
            <translation>אין מסך שעליו אפשר לצייר את התרשים.</translation>
        </message>
        <message>
            <source>There is not enough memory to draw the picture.</source>
            <translation>אין די זיכרון כדי לצייר את התמונה.</translation>
        </message>
        <message>
            <source>The export has no pages to draw.</source>
            <translation>בייצוא אין עמודים לצייר.</translation>
        </message>
        <message>
            <source>The printer could not be started.</source>
            <translation>לא ניתן היה להפעיל את המדפסת.</translation>
        </message>
        <message>
            <source>The pages could not be printed.</source>
            <translation>לא ניתן היה להדפיס את הדפים.</translation>
        </message>
    </context>
    <context>
        <name>FamilyFile</name>
        <message>
            <source>"%1" must be a name or {"name": ..., "photo": ...}</source>
            <translation>"%1" חייב להיות שם או {"name": ..., "photo": ...}</translation>
        </message>
        <message>
            <source>"%1" must be text</source>
            <translation>"%1" חייב להיות טקסט</translation>
        </message>
        <message>
            <source>"%1" must be a list of names</source>
            <translation>"%1" חייב להיות רשימת שמות</translation>
        </message>
        <message>
            <source>"%1" must be true or false</source>
            <translation>"%1" חייב להיות true או false</translation>
        </message>
        <message>
            <source>"%1" must be a name or {"name": ..., "married": ..., "spouse": ..., "children": [...]}</source>
            <translation>"%1" חייב להיות שם או {"name": ..., "married": ..., "spouse": ..., "children": [...]}</translation>
        </message>
        <message>
            <source>"%1" must be a list of %2</source>
            <translation>"%1" חייב להיות רשימה של %2</translation>
        </message>
        <message>
            <source>The family file is not UTF-8 text (it looks like UTF-16); save it as UTF-8.</source>
            <translation>קובץ המשפחה אינו טקסט UTF-8 (נראה שהוא UTF-16); שמרו אותו כ-UTF-8.</translation>
        </message>
        <message>
            <source>The family file is not UTF-8 text (line %1, column %2); save it as UTF-8.</source>
            <translation>קובץ המשפחה אינו טקסט UTF-8 (שורה %1, עמודה %2); שמרו אותו כ-UTF-8.</translation>
        </message>
        <message>
            <source>The family file is empty.</source>
            <translation>קובץ המשפחה ריק.</translation>
        </message>
        <message>
            <source>The family file is not valid JSON: %1 (line %2, column %3)</source>
            <translation>קובץ המשפחה אינו JSON תקין: %1 (שורה %2, עמודה %3)</translation>
        </message>
        <message>
            <source>The family file must be a JSON object: {"self": ..., ...}</source>
            <translation>קובץ המשפחה חייב להיות אובייקט JSON: {"self": ..., ...}</translation>
        </message>
        <message>
            <source>"self" is missing: the family file must name its person</source>
            <translation>"self" חסר: קובץ המשפחה חייב לציין את האדם שלו</translation>
        </message>
        <message>
            <source>uncles and aunts</source>
            <translation>דודים ודודות</translation>
        </message>
        <message>
            <source>brothers and sisters</source>
            <translation>אחים ואחיות</translation>
        </message>
        <message>
            <source>standard input</source>
            <translation>קלט תקני</translation>
        </message>
        <message>
            <source>cannot read %1: %2</source>
            <translation>לא ניתן לקרוא את %1: %2</translation>
        </message>
        <message>
            <source>larger than %1 MB: too large for a family file</source>
            <translation>גדול מ-%1 MB: גדול מדי לקובץ משפחה</translation>
        </message>
        <message>
            <source>"%1" must be a year or a date, such as 1901 or "12 MAR 1901"</source>
            <translation>"%1" חייב להיות שנה או תאריך, כמו 1901 או "12 MAR 1901"</translation>
        </message>
        <message>
            <source>"settings" must be {"full_names": ..., "life_years": ..., "photo_buttons_in_pictures": ...}</source>
            <translation>"settings" חייב להיות {"full_names": ..., "life_years": ..., "photo_buttons_in_pictures": ...}</translation>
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
            <translation>להמשיך עם המשפחה של %1?</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>המשך</translation>
        </message>
        <message>
            <source>Start new</source>
            <translation>התחלה מחדש</translation>
        </message>
        <message>
            <source>This family could not be opened: %1</source>
            <translation>לא ניתן היה לפתוח משפחה זו: %1</translation>
        </message>
        <message>
            <source>Alert</source>
            <translation>התראה</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>אישור</translation>
        </message>
        <message>
            <source>Family</source>
            <translation>משפחה</translation>
        </message>
        <message>
            <source>New family</source>
            <translation>משפחה חדשה</translation>
        </message>
        <message>
            <source>Start a new family? %1's family stays under Recent families.</source>
            <translation>להתחיל משפחה חדשה? המשפחה של %1 תישאר תחת "משפחות אחרונות".</translation>
        </message>
        <message>
            <source>Clear the forms and start a new family?</source>
            <translation>לנקות את הטפסים ולהתחיל משפחה חדשה?</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>ביטול</translation>
        </message>
        <message>
            <source>Open family</source>
            <translation>פתיחת משפחה</translation>
        </message>
        <message>
            <source>Family files (*.json)</source>
            <translation>קובצי משפחה (*.json)</translation>
        </message>
        <message>
            <source>Save family</source>
            <translation>שמירת משפחה</translation>
        </message>
        <message>
            <source>Export GEDCOM</source>
            <translation>ייצוא GEDCOM</translation>
        </message>
        <message>
            <source>GEDCOM files (*.ged *.GED *.gedcom)</source>
            <translation>קובצי GEDCOM (*.ged *.GED *.gedcom)</translation>
        </message>
        <message>
            <source>Saved to %1</source>
            <translation>נשמר ב-%1</translation>
        </message>
        <message>
            <source>Import GEDCOM</source>
            <translation>ייבוא GEDCOM</translation>
        </message>
        <message>
            <source>Imported</source>
            <translation>יובא</translation>
        </message>
    </context>
    <context>
        <name>FamilyMenu</name>
        <message>
            <source>Family menu</source>
            <translation>תפריט משפחה</translation>
        </message>
        <message>
            <source>Recent families</source>
            <translation>משפחות אחרונות</translation>
        </message>
        <message>
            <source>New family</source>
            <translation>משפחה חדשה</translation>
        </message>
        <message>
            <source>Open family…</source>
            <translation>פתיחת משפחה…</translation>
        </message>
        <message>
            <source>Save family…</source>
            <translation>שמירת המשפחה…</translation>
        </message>
        <message>
            <source>Import GEDCOM…</source>
            <translation>ייבוא GEDCOM…</translation>
        </message>
        <message>
            <source>Export GEDCOM…</source>
            <translation>ייצוא GEDCOM…</translation>
        </message>
        <message>
            <source>No recent families</source>
            <translation>אין משפחות אחרונות</translation>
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
            <translation>שפה</translation>
        </message>
        <message>
            <source>System language</source>
            <translation>שפת המערכת</translation>
        </message>
    </context>
    <context>
        <name>FamilyStore</name>
        <message>
            <source>Could not make the photo folder %1</source>
            <translation>לא ניתן היה ליצור את תיקיית התמונות %1</translation>
        </message>
        <message>
            <source>Could not save the photo %1</source>
            <translation>לא ניתן היה לשמור את התמונה %1</translation>
        </message>
        <message>
            <source> photos</source>
            <translation> תמונות</translation>
        </message>
    </context>
    <context>
        <name>FatherSiblingForm</name>
        <message>
            <source>Add uncle or aunt</source>
            <translation>הוספת דוד או דודה</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>הסרה</translation>
        </message>
        <message>
            <source>Add cousin</source>
            <translation>הוספת בן/בת דוד</translation>
        </message>
        <message>
            <source>ADD UNCLE/AUNT Name</source>
            <translation>הוספת שם דוד/דודה</translation>
        </message>
        <message>
            <source>UNCLE/AUNT Name</source>
            <translation>שם דוד/דודה</translation>
        </message>
        <message>
            <source>Your Cousin Name</source>
            <translation>שם בן/בת הדוד שלך</translation>
        </message>
        <message>
            <source>Cousin  Name</source>
            <translation>שם בן/בת דוד</translation>
        </message>
    </context>
    <context>
        <name>FatherSiblingViewController</name>
        <message>
            <source>Cancel</source>
            <translation>ביטול</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>סיום</translation>
        </message>
        <message>
            <source>Father's Siblings</source>
            <translation>האחים והאחיות של האב</translation>
        </message>
        <message>
            <source>Uncle/Aunt %1</source>
            <translation>דוד/דודה %1</translation>
        </message>
        <message>
            <source>Add uncle or aunt</source>
            <translation>הוספת דוד או דודה</translation>
        </message>
        <message>
            <source>Add cousin</source>
            <translation>הוספת בן/בת דוד</translation>
        </message>
        <message>
            <source>Remove uncle or aunt</source>
            <translation>הסרת דוד או דודה</translation>
        </message>
        <message>
            <source>Remove cousin</source>
            <translation>הסרת בן/בת דוד</translation>
        </message>
        <message>
            <source>Alert</source>
            <extracomment>The title of the forms' alerts</extracomment>
            <translation>התראה</translation>
        </message>
        <message>
            <source>OK</source>
            <extracomment>An alert's button that closes it</extracomment>
            <translation>אישור</translation>
        </message>
        <message>
            <source>ok</source>
            <extracomment>An alert's button that closes it</extracomment>
            <translation>אישור</translation>
        </message>
    </context>
    <context>
        <name>FirstViewController</name>
        <message>
            <source>Father's brothers and sisters</source>
            <translation>האחים והאחיות של האב</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>הוספה</translation>
        </message>
        <message>
            <source>Alert</source>
            <extracomment>The title of the forms' alerts</extracomment>
            <translation>התראה</translation>
        </message>
        <message>
            <source>ok</source>
            <extracomment>An alert's button that closes it</extracomment>
            <translation>אישור</translation>
        </message>
    </context>
    <context>
        <name>GedcomCommands</name>
        <message>
            <source>%1 needs a file name</source>
            <translation>%1 דורש שם קובץ</translation>
        </message>
        <message>
            <source>--person needs an ID (@I1@ or I1) or a name</source>
            <translation>--person דורש מזהה (@I1@ או I1) או שם</translation>
        </message>
        <message>
            <source>unknown option %1</source>
            <translation>אפשרות לא מוכרת %1</translation>
        </message>
        <message>
            <source>one input file only, not also %1</source>
            <translation>קובץ קלט אחד בלבד, לא גם %1</translation>
        </message>
        <message>
            <source>an input file is needed</source>
            <translation>נדרש קובץ קלט</translation>
        </message>
        <message>
            <source>cannot write to standard output: %1</source>
            <translation>לא ניתן לכתוב לפלט התקני: %1</translation>
        </message>
        <message>
            <source>cannot write %1: %2</source>
            <translation>לא ניתן לכתוב את %1: %2</translation>
        </message>
        <message>
            <source>import: %1</source>
            <translation>import: %1</translation>
        </message>
        <message>
            <source>standard input</source>
            <translation>קלט תקני</translation>
        </message>
        <message>
            <source>cannot read %1: %2</source>
            <translation>לא ניתן לקרוא את %1: %2</translation>
        </message>
        <message>
            <source>%1 is larger than %2 MB: too large to import.</source>
            <translation>%1 גדול מ-%2 MB: גדול מדי לייבוא.</translation>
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
      כותב את קובץ המשפחה של אדם אחד מקובץ GEDCOM (לפלט התקני ללא -o);
      האדם הוא מזהה (@I1@ או I1) או שם מדויק, כברירת מחדל האדם הראשי של
      הקובץ או הראשון בו. --life-years כותב גם את שנות הלידה והפטירה של
      כל אדם ("born", "died").
  kinvora-tree export-gedcom FAMILY.json [-o FILE.ged]
      כותב קובץ משפחה כ-GEDCOM 5.5.1 ב-UTF-8.
</translation>
        </message>
    </context>
    <context>
        <name>GedcomDecoder</name>
        <message>
            <source>The file says its character set is %1 but is written in UTF-8; it was read as UTF-8.</source>
            <translation>הקובץ מציין את ערכת התווים %1 אך כתוב ב-UTF-8; הוא נקרא כ-UTF-8.</translation>
        </message>
        <message>
            <source>The file is not valid %1; it was read as Windows-1252 (ANSI).</source>
            <translation>הקובץ אינו %1 תקין; הוא נקרא כ-Windows-1252 (ANSI).</translation>
        </message>
    </context>
    <context>
        <name>GedcomFamilyMapper</name>
        <message>
            <source> and %1 more</source>
            <translation> ועוד %1</translation>
        </message>
        <message>
            <source>the chosen person</source>
            <translation>האדם שנבחר</translation>
        </message>
        <message>
            <source>the spouse of %1</source>
            <translation>בן/בת הזוג של %1</translation>
        </message>
        <message>
            <source>the father of %1</source>
            <translation>האב של %1</translation>
        </message>
        <message>
            <source>a brother or sister of the father</source>
            <translation>אח או אחות של האב</translation>
        </message>
        <message>
            <source>…</source>
            <translation>…</translation>
        </message>
        <message numerus="yes">
            <source>%n pointer(s) to records that are not in the file were skipped: %1.</source>
            <translation>
                <numerusform>הפניה אחת לרשומות שאינן בקובץ דולגה: %1.</numerusform>
                <numerusform>%n הפניות לרשומות שאינן בקובץ דולגו: %1.</numerusform>
            </translation>
        </message>
        <message>
            <source>a brother or sister of the mother</source>
            <translation>אח או אחות של האם</translation>
        </message>
        <message>
            <source>the mother of %1</source>
            <translation>האם של %1</translation>
        </message>
        <message>
            <source>%1 (from %2)</source>
            <translation>%1 (from %2)</translation>
        </message>
        <message>
            <source>%1 is a child in %2 families; the chart shows the %3 family %4.</source>
            <translation>%1 הוא ילד ב-%2 משפחות; העץ מציג את המשפחה %3 %4.</translation>
        </message>
        <message>
            <source>birth</source>
            <translation>הביולוגית</translation>
        </message>
        <message>
            <source>first</source>
            <translation>הראשונה</translation>
        </message>
        <message>
            <source>%1 has %2 families; the chart shows the first, %3%4.</source>
            <translation>ל-%1 יש %2 משפחות; העץ מציג את הראשונה, %3%4.</translation>
        </message>
        <message>
            <source> with %1</source>
            <translation> עם %1</translation>
        </message>
        <message>
            <source>The file's families form a cycle: %1 is their own ancestor; that link was left out.</source>
            <translation>המשפחות בקובץ יוצרות מעגל: %1 הוא האב הקדמון של עצמו; הקשר הזה הושמט.</translation>
        </message>
        <message>
            <source>The file's families form a cycle: %1 is their own ancestor.</source>
            <translation>המשפחות בקובץ יוצרות מעגל: %1 הוא האב הקדמון של עצמו.</translation>
        </message>
        <message>
            <source>The file gives no name for %1; "%2" was written instead.</source>
            <translation>הקובץ לא נותן שם עבור %1; נכתב "%2" במקומו.</translation>
        </message>
        <message>
            <source>The file gives no name for %1, %2; "%3" was written instead.</source>
            <translation>הקובץ לא נותן שם עבור %1, %2; נכתב "%3" במקומו.</translation>
        </message>
        <message>
            <source>The file gives no name for the spouse of %1; "%2" was written instead.</source>
            <translation>הקובץ לא נותן שם לבן/בת הזוג של %1; נכתב "%2" במקומו.</translation>
        </message>
        <message>
            <source>The chart draws %1 of the father's %2 brothers and sisters; left out: %3.</source>
            <translation>העץ מציג %1 מתוך %2 האחים והאחיות של האב; הושמטו: %3.</translation>
        </message>
        <message>
            <source>The chart draws %1 of the mother's %2 brothers and sisters; left out: %3.</source>
            <translation>העץ מציג %1 מתוך %2 האחים והאחיות של האם; הושמטו: %3.</translation>
        </message>
        <message>
            <source>The chart draws %1 of the %2 children of %3; left out: %4.</source>
            <translation>העץ מציג %1 מתוך %2 הילדים של %3; הושמטו: %4.</translation>
        </message>
    </context>
    <context>
        <name>GedcomPeople</name>
        <message>
            <source>No person with the ID or name "%1" is in the file.</source>
            <translation>אין בקובץ אדם עם המזהה או השם "%1".</translation>
        </message>
        <message numerus="yes">
            <source>%n people are named "%1"; choose one by its ID with --person:</source>
            <translation>
                <numerusform>אדם אחד נקרא "%1"; בחרו אותו לפי המזהה עם --person:</numerusform>
                <numerusform>%n אנשים נקראים "%1"; בחרו אחד לפי המזהה עם --person:</numerusform>
            </translation>
        </message>
        <message>
            <source>(no name)</source>
            <translation>(ללא שם)</translation>
        </message>
        <message>
            <source>(born %1)</source>
            <translation>(נולד ב-%1)</translation>
        </message>
        <message>
            <source>(birth year unknown)</source>
            <translation>(שנת לידה לא ידועה)</translation>
        </message>
    </context>
    <context>
        <name>GedcomPeopleViewController</name>
        <message>
            <source>Choose a person</source>
            <translation>בחירת אדם</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>ביטול</translation>
        </message>
        <message>
            <source>Search people</source>
            <translation>חיפוש אנשים</translation>
        </message>
        <message>
            <source>People</source>
            <translation>אנשים</translation>
        </message>
        <message>
            <source>Reading %1…</source>
            <translation>קורא את %1…</translation>
        </message>
        <message>
            <source>Reading the file</source>
            <translation>קורא את הקובץ</translation>
        </message>
        <message>
            <source>(no name)</source>
            <translation>(ללא שם)</translation>
        </message>
    </context>
    <context>
        <name>GedcomPhotos</name>
        <message numerus="yes">
            <source>%n photo(s) the file links to are not on this computer and were left out (the first: %1).</source>
            <translation>
                <numerusform>תמונה אחת שהקובץ מקשר אליה אינה במחשב זה והושמטה (%1).</numerusform>
                <numerusform>%n תמונות שהקובץ מקשר אליהן אינן במחשב זה והושמטו (הראשונה: %1).</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>GedcomReader</name>
        <message>
            <source>The file ends without its closing TRLR line: it may have been cut short, and people or links after the cut are missing.</source>
            <translation>הקובץ מסתיים בלי שורת ה-TRLR המסיימת: ייתכן שהוא נקטע, ואנשים או קשרים שאחרי הקטיעה חסרים.</translation>
        </message>
        <message numerus="yes">
            <source>%n line(s) that are not GEDCOM lines were skipped (the first is line %1).</source>
            <translation>
                <numerusform>שורה אחת שאינה שורת GEDCOM דולגה (שורה %1).</numerusform>
                <numerusform>%n שורות שאינן שורות GEDCOM דולגו (הראשונה היא שורה %1).</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n line(s) longer than %1 characters were skipped (the first is line %2).</source>
            <translation>
                <numerusform>שורה אחת ארוכה מ-%1 תווים דולגה (שורה %2).</numerusform>
                <numerusform>%n שורות ארוכות מ-%1 תווים דולגו (הראשונה היא שורה %2).</numerusform>
            </translation>
        </message>
        <message>
            <source>This is not a GEDCOM file: a GEDCOM file begins with a "0 HEAD" line.</source>
            <translation>זה אינו קובץ GEDCOM: קובץ GEDCOM מתחיל בשורה "0 HEAD".</translation>
        </message>
        <message>
            <source>The file is empty.</source>
            <translation>הקובץ ריק.</translation>
        </message>
        <message>
            <source>The file has no people in it (no INDI records).</source>
            <translation>אין בקובץ אנשים (אין רשומות INDI).</translation>
        </message>
        <message>
            <source>cannot read %1: %2</source>
            <translation>לא ניתן לקרוא את %1: %2</translation>
        </message>
        <message numerus="yes">
            <source>%n value(s) continued by CONC or CONT lines ran past %1 characters and were cut there (the first is on line %2).</source>
            <translation>
                <numerusform>ערך אחד עם שורות המשך CONC או CONT חרג מ-%1 תווים ונחתך שם (בשורה %2).</numerusform>
                <numerusform>%n ערכים עם שורות המשך CONC או CONT חרגו מ-%1 תווים ונחתכו שם (הראשון בשורה %2).</numerusform>
            </translation>
        </message>
        <message>
            <source>is larger than %1 MB: too large to import.</source>
            <translation>גדול מ-%1 MB: גדול מדי לייבוא.</translation>
        </message>
        <message>
            <source>The import was stopped.</source>
            <translation>הייבוא הופסק.</translation>
        </message>
    </context>
    <context>
        <name>ImageFileWriter</name>
        <message>
            <source>Could not write %1: %2</source>
            <translation>לא ניתן היה לכתוב את %1: %2</translation>
        </message>
    </context>
    <context>
        <name>KeptFamily</name>
        <message>
            <source>No family is kept.</source>
            <translation>אין משפחה שמורה.</translation>
        </message>
        <message>
            <source>The kept family is damaged.</source>
            <translation>המשפחה השמורה פגומה.</translation>
        </message>
        <message>
            <source>Could not make %1</source>
            <translation>לא ניתן היה ליצור את %1</translation>
        </message>
        <message>
            <source>Could not keep a photo: it could not be encoded</source>
            <translation>לא ניתן היה לשמור תמונה: לא ניתן היה לקודד אותה</translation>
        </message>
        <message>
            <source>a photo</source>
            <translation>תמונה</translation>
        </message>
    </context>
    <context>
        <name>LifeYears</name>
        <message>
            <source>Born: enter a year such as 1901, or a date such as 12 MAR 1901</source>
            <translation>לידה: הזינו שנה כמו 1901 או תאריך כמו 12 MAR 1901</translation>
        </message>
        <message>
            <source>Died: enter a year such as 1975, or a date such as 3 JUN 1975</source>
            <translation>פטירה: הזינו שנה כמו 1975 או תאריך כמו 3 JUN 1975</translation>
        </message>
        <message>
            <source>Died cannot be before Born</source>
            <translation>הפטירה לא יכולה להיות לפני הלידה</translation>
        </message>
    </context>
    <context>
        <name>LifeYearsSheet</name>
        <message>
            <source>Life years</source>
            <translation>שנות חיים</translation>
        </message>
        <message>
            <source>Life years of %1</source>
            <translation>שנות החיים של %1</translation>
        </message>
        <message>
            <source>Born</source>
            <translation>לידה</translation>
        </message>
        <message>
            <source>Died</source>
            <translation>פטירה</translation>
        </message>
        <message>
            <source>A year such as 1901, or a date such as 12 MAR 1901</source>
            <translation>שנה כמו 1901 או תאריך כמו 12 MAR 1901</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>ביטול</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>שמירה</translation>
        </message>
    </context>
    <context>
        <name>MainFormRows</name>
        <message>
            <source>Add brother or sister</source>
            <translation>הוספת אח או אחות</translation>
        </message>
        <message>
            <source>Add child</source>
            <translation>הוספת ילד</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>הסרה</translation>
        </message>
        <message>
            <source>Father's brothers and sisters</source>
            <translation>האחים והאחיות של האב</translation>
        </message>
    </context>
    <context>
        <name>MainFormText</name>
        <message>
            <source>Name</source>
            <translation>שם</translation>
        </message>
        <message>
            <source>Father Name</source>
            <translation>שם האב</translation>
        </message>
        <message>
            <source>Mother Name</source>
            <translation>שם האם</translation>
        </message>
        <message>
            <source>Grand Father Name</source>
            <translation>שם הסבא</translation>
        </message>
        <message>
            <source>Grand Mother Name</source>
            <translation>שם הסבתא</translation>
        </message>
        <message>
            <source>Your Brother/Sister Name</source>
            <translation>שם האח/האחות שלך</translation>
        </message>
        <message>
            <source>Wife/Husband Name</source>
            <translation>שם האישה/הבעל</translation>
        </message>
        <message>
            <source>Child Name</source>
            <translation>שם הילד</translation>
        </message>
        <message>
            <source>ADD Father's Sibling</source>
            <translation>הוספת אחים של האב</translation>
        </message>
        <message>
            <source>Married ?</source>
            <translation>נשוי/אה?</translation>
        </message>
        <message>
            <source>Create Family Tree</source>
            <translation>יצירת עץ משפחה</translation>
        </message>
        <message numerus="yes">
            <source>%n Father's Sibling Added</source>
            <translation>
                <numerusform>נוסף אח/אחות אחד של האב</numerusform>
                <numerusform>נוספו %n אחים של האב</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>MotherSideForm</name>
        <message>
            <source>Her Father Name</source>
            <translation>שם אביה</translation>
        </message>
        <message>
            <source>Her Mother Name</source>
            <translation>שם אמה</translation>
        </message>
        <message>
            <source>her parents</source>
            <translation>הוריה</translation>
        </message>
        <message>
            <source>her father</source>
            <translation>אביה</translation>
        </message>
        <message>
            <source>her mother</source>
            <translation>אמה</translation>
        </message>
        <message>
            <source>1 brother/sister</source>
            <translation>אח/אחות אחד</translation>
        </message>
        <message>
            <source>%1 brothers/sisters</source>
            <translation>%1 אחים/אחיות</translation>
        </message>
        <message>
            <source>Add mother's family</source>
            <translation>הוספת משפחת האם</translation>
        </message>
        <message>
            <source>Mother's family: %1 added</source>
            <translation>משפחת האם: נוספו %1</translation>
        </message>
        <message>
            <source>Added: %1</source>
            <translation>נוספו: %1</translation>
        </message>
    </context>
    <context>
        <name>MotherSideViewController</name>
        <message>
            <source>Cancel</source>
            <translation>ביטול</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>סיום</translation>
        </message>
        <message>
            <source>Mother's family</source>
            <translation>משפחת האם</translation>
        </message>
        <message>
            <source>Her parents</source>
            <translation>הוריה</translation>
        </message>
        <message>
            <source>Uncle/Aunt %1</source>
            <translation>דוד/דודה %1</translation>
        </message>
        <message>
            <source>Add uncle or aunt</source>
            <translation>הוספת דוד או דודה</translation>
        </message>
        <message>
            <source>Add cousin</source>
            <translation>הוספת בן/בת דוד</translation>
        </message>
        <message>
            <source>Remove uncle or aunt</source>
            <translation>הסרת דוד או דודה</translation>
        </message>
        <message>
            <source>Remove cousin</source>
            <translation>הסרת בן/בת דוד</translation>
        </message>
        <message>
            <source>Alert</source>
            <extracomment>The title of the forms' alerts</extracomment>
            <translation>התראה</translation>
        </message>
        <message>
            <source>OK</source>
            <extracomment>An alert's button that closes it</extracomment>
            <translation>אישור</translation>
        </message>
        <message>
            <source>ok</source>
            <extracomment>An alert's button that closes it</extracomment>
            <translation>אישור</translation>
        </message>
    </context>
    <context>
        <name>Notice</name>
        <message>
            <source>Notice</source>
            <translation>הודעה</translation>
        </message>
    </context>
    <context>
        <name>PagedPdf</name>
        <message>
            <source>The output is not open for writing.</source>
            <translation>הפלט אינו פתוח לכתיבה.</translation>
        </message>
        <message>
            <source>A poster is 1 to %1 pages across and down.</source>
            <translation>פוסטר הוא בין 1 ל-%1 דפים לרוחב ולגובה.</translation>
        </message>
        <message>
            <source>Family chart</source>
            <translation>עץ משפחה</translation>
        </message>
        <message>
            <source>Could not set up the PDF's pages.</source>
            <translation>לא ניתן היה להגדיר את דפי ה-PDF.</translation>
        </message>
        <message>
            <source>Could not start the PDF.</source>
            <translation>לא ניתן היה להתחיל את ה-PDF.</translation>
        </message>
        <message>
            <source>Could not add a page to the PDF.</source>
            <translation>לא ניתן היה להוסיף דף ל-PDF.</translation>
        </message>
        <message>
            <source>Could not write the PDF.</source>
            <translation>לא ניתן היה לכתוב את ה-PDF.</translation>
        </message>
        <message>
            <source>Could not write the PDF: %1</source>
            <translation>לא ניתן היה לכתוב את ה-PDF: %1</translation>
        </message>
    </context>
    <context>
        <name>PhotoBudget</name>
        <message>
            <source>the photos of this chart together have more than %1 megapixels to decode, the limit for one chart</source>
            <translation>לתמונות של עץ זה יחד יש יותר מ-%1 מגה-פיקסל לפענוח, המגבלה לעץ אחד</translation>
        </message>
        <message>
            <source>the photos of this chart together would take more than %1 MB of memory, the limit for one chart</source>
            <translation>התמונות של עץ זה יחד יתפסו יותר מ-%1 MB זיכרון, המגבלה לעץ אחד</translation>
        </message>
    </context>
    <context>
        <name>PhotoImport</name>
        <message>
            <source>Choose Media Type</source>
            <translation>בחירת סוג מדיה</translation>
        </message>
        <message>
            <source>Import Picture</source>
            <translation>ייבוא תמונה</translation>
        </message>
        <message>
            <source>Gallery</source>
            <translation>גלריה</translation>
        </message>
        <message>
            <source>Camera</source>
            <translation>מצלמה</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>ביטול</translation>
        </message>
        <message>
            <source>No Camera</source>
            <translation>אין מצלמה</translation>
        </message>
        <message>
            <source>No camera is available on this device</source>
            <translation>אין מצלמה זמינה במכשיר זה</translation>
        </message>
        <message>
            <source>Choose photos Only</source>
            <translation>יש לבחור תמונות בלבד</translation>
        </message>
        <message>
            <source>This photo would take the chart's photos past %1 MB of memory. Remove a photo or choose a smaller picture.</source>
            <translation>עם תמונה זו, התמונות בעץ יחרגו מ-%1 MB של זיכרון. הסירו תמונה או בחרו תמונה קטנה יותר.</translation>
        </message>
        <message>
            <source>Alert</source>
            <translation>התראה</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>אישור</translation>
        </message>
    </context>
    <context>
        <name>PhotoReader</name>
        <message>
            <source>no such file</source>
            <translation>אין קובץ כזה</translation>
        </message>
        <message>
            <source>photo %1: the picture is %2 x %3 pixels, more than the limit of %4 megapixels</source>
            <translation>תמונה %1: התמונה היא %2 × %3 פיקסלים, מעבר למגבלה של %4 מגה-פיקסל</translation>
        </message>
        <message>
            <source>photo %1: the picture is %2 x %3 pixels at %4 bits a pixel; decoding it would take %5 MB, more than the limit of %6 MB (save it with 8 bits a channel, or smaller)</source>
            <translation>תמונה %1: התמונה היא %2 × %3 פיקסלים ב-%4 סיביות לפיקסל; פענוחה ידרוש %5 MB, מעבר למגבלה של %6 MB (שמרו אותה ב-8 סיביות לערוץ, או קטנה יותר)</translation>
        </message>
        <message>
            <source>photo %1: %2</source>
            <translation>תמונה %1: %2</translation>
        </message>
        <message>
            <source>photo %1: not a file</source>
            <translation>תמונה %1: אינה קובץ</translation>
        </message>
        <message>
            <source>photo %1: the file is empty</source>
            <translation>תמונה %1: הקובץ ריק</translation>
        </message>
        <message>
            <source>photo %1: cannot read it: %2</source>
            <translation>תמונה %1: לא ניתן לקרוא אותה: %2</translation>
        </message>
        <message>
            <source>photo %1: not an image (or of a format that cannot be read)</source>
            <translation>תמונה %1: אינה תמונה (או בפורמט שלא ניתן לקרוא)</translation>
        </message>
        <message>
            <source>photo %1: cannot decode it: %2</source>
            <translation>תמונה %1: לא ניתן לפענח אותה: %2</translation>
        </message>
        <message>
            <source>photo %1: the picture is incomplete (the file ends early); its missing part shows grey</source>
            <translation>תמונה %1: התמונה חלקית (הקובץ מסתיים מוקדם); החלק החסר מוצג באפור</translation>
        </message>
    </context>
    <context>
        <name>PngPhoto</name>
        <message>
            <source>the picture data is damaged</source>
            <translation>נתוני התמונה פגומים</translation>
        </message>
        <message>
            <source>cannot read it: %1</source>
            <translation>לא ניתן לקרוא אותה: %1</translation>
        </message>
        <message>
            <source>cannot decode it: %1</source>
            <translation>לא ניתן לפענח אותה: %1</translation>
        </message>
        <message>
            <source>cannot decode it: the picture was already read</source>
            <translation>לא ניתן לפענח אותה: התמונה כבר נקראה</translation>
        </message>
        <message>
            <source>cannot decode it: not enough memory for %1 x %2 pixels</source>
            <translation>לא ניתן לפענח אותה: אין די זיכרון ל-%1 × %2 פיקסלים</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Save Image</source>
            <translation>שמירת תמונה</translation>
        </message>
        <message>
            <source>PNG image (*.png)</source>
            <translation>תמונת PNG (*.png)</translation>
        </message>
        <message>
            <source>Kinvora Tree</source>
            <translation>Kinvora Tree</translation>
        </message>
        <message>
            <source>Enter your family, then create the tree</source>
            <translation>הזינו את המשפחה שלכם ואז צרו את העץ</translation>
        </message>
    </context>
    <context>
        <name>RemovableTableCell</name>
        <message>
            <source>Remove</source>
            <translation>הסרה</translation>
        </message>
    </context>
    <context>
        <name>SceneExporter</name>
        <message>
            <source>The scale must be a number greater than 0.</source>
            <translation>קנה המידה חייב להיות מספר גדול מ-0.</translation>
        </message>
        <message>
            <source>The chart is too small to draw at scale %1.</source>
            <translation>העץ קטן מכדי לצייר אותו בקנה מידה %1.</translation>
        </message>
        <message>
            <source>The chart would be %1 x %2 pixels at scale %3; pictures are limited to %4 megapixels and %5 pixels a side.</source>
            <translation>העץ יהיה %1 × %2 פיקסלים בקנה מידה %3; תמונות מוגבלות ל-%4 מגה-פיקסל ול-%5 פיקסלים לצלע.</translation>
        </message>
        <message>
            <source>Use a scale of %1 or less.</source>
            <translation>השתמשו בקנה מידה של %1 או פחות.</translation>
        </message>
        <message>
            <source>The family is too large to draw as one picture.</source>
            <translation>המשפחה גדולה מכדי לצייר אותה כתמונה אחת.</translation>
        </message>
        <message>
            <source>Not enough memory for a %1 x %2 picture.</source>
            <translation>אין די זיכרון לתמונה בגודל %1 × %2.</translation>
        </message>
        <message>
            <source>Could not compress the picture.</source>
            <translation>לא ניתן היה לדחוס את התמונה.</translation>
        </message>
        <message>
            <source>Could not write the PNG: %1</source>
            <translation>לא ניתן היה לכתוב את ה-PNG: %1</translation>
        </message>
        <message>
            <source>Could not write the SVG: %1</source>
            <translation>לא ניתן היה לכתוב את ה-SVG: %1</translation>
        </message>
        <message>
            <source>Family chart</source>
            <translation>עץ משפחה</translation>
        </message>
        <message>
            <source>Could not start the PDF.</source>
            <translation>לא ניתן היה להתחיל את ה-PDF.</translation>
        </message>
        <message>
            <source>Could not write the PDF.</source>
            <translation>לא ניתן היה לכתוב את ה-PDF.</translation>
        </message>
        <message>
            <source>The output is not open for writing.</source>
            <translation>הפלט אינו פתוח לכתיבה.</translation>
        </message>
        <message>
            <source>An image is kept in memory, not written to a device.</source>
            <translation>התמונה נשמרת בזיכרון ולא נכתבת להתקן.</translation>
        </message>
        <message>
            <source>Could not write the PDF: %1</source>
            <translation>לא ניתן היה לכתוב את ה-PDF: %1</translation>
        </message>
    </context>
    <context>
        <name>ShareSheetView</name>
        <message>
            <source>Share</source>
            <translation>שיתוף</translation>
        </message>
        <message>
            <source>Copy Image</source>
            <translation>העתקת תמונה</translation>
        </message>
        <message>
            <source>Copy Text</source>
            <translation>העתקת טקסט</translation>
        </message>
        <message>
            <source>Save Image As…</source>
            <translation>שמירת תמונה בשם…</translation>
        </message>
        <message>
            <source>Open in Image Viewer</source>
            <translation>פתיחה במציג התמונות</translation>
        </message>
        <message>
            <source>Email</source>
            <translation>דוא"ל</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>ביטול</translation>
        </message>
        <message>
            <source>Image copied</source>
            <translation>התמונה הועתקה</translation>
        </message>
        <message>
            <source>Text copied</source>
            <translation>הטקסט הועתק</translation>
        </message>
        <message>
            <source>Kinvora Tree.png</source>
            <translation>Kinvora Tree.png</translation>
        </message>
        <message>
            <source>Saved to %1</source>
            <translation>נשמר ב-%1</translation>
        </message>
        <message>
            <source>Image Not Saved</source>
            <translation>התמונה לא נשמרה</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>אישור</translation>
        </message>
        <message>
            <source>Could Not Open Image</source>
            <translation>לא ניתן לפתוח את התמונה</translation>
        </message>
        <message>
            <source>No application is set up to show pictures. The picture is at %1</source>
            <translation>לא הוגדרה אפליקציה להצגת תמונות. התמונה נמצאת ב-%1</translation>
        </message>
        <message>
            <source>Kinvora Tree</source>
            <translation>Kinvora Tree</translation>
        </message>
        <message>
            <source>Could Not Send Email</source>
            <translation>לא ניתן לשלוח דוא"ל</translation>
        </message>
    </context>
    <context>
        <name>SvgSceneWriter</name>
        <message>
            <source>Family chart</source>
            <translation>עץ משפחה</translation>
        </message>
    </context>
    <context>
        <name>TableMarriedCell</name>
        <message>
            <source>Married ?</source>
            <translation>נשוי/אה?</translation>
        </message>
        <message>
            <source>Married</source>
            <translation>נשוי/אה</translation>
        </message>
    </context>
    <context>
        <name>TreeFrameViewController</name>
        <message>
            <source>Back</source>
            <translation>חזרה</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>אפשרויות</translation>
        </message>
        <message>
            <source>Family Tree</source>
            <translation>עץ משפחה</translation>
        </message>
        <message>
            <source>Options menu</source>
            <translation>תפריט אפשרויות</translation>
        </message>
        <message>
            <source>Zoom In</source>
            <translation>הגדלה</translation>
        </message>
        <message>
            <source>Zoom Out</source>
            <translation>הקטנה</translation>
        </message>
        <message>
            <source>Actual Size</source>
            <translation>גודל אמיתי</translation>
        </message>
        <message>
            <source>Fit</source>
            <translation>התאמה</translation>
        </message>
        <message>
            <source>Colours</source>
            <translation>צבעים</translation>
        </message>
        <message>
            <source>Backgrounds</source>
            <translation>רקעים</translation>
        </message>
        <message>
            <source>Chart settings</source>
            <translation>הגדרות העץ</translation>
        </message>
        <message>
            <source>Print…</source>
            <translation>הדפסה…</translation>
        </message>
        <message>
            <source>Life years…</source>
            <translation>שנות חיים…</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>ביטול</translation>
        </message>
        <message>
            <source>Background</source>
            <translation>רקע</translation>
        </message>
        <message>
            <source>BG Color</source>
            <translation>צבע רקע</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>תצוגה מקדימה</translation>
        </message>
        <message>
            <source>Cannot Preview</source>
            <translation>לא ניתן להציג תצוגה מקדימה</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>אישור</translation>
        </message>
    </context>
    <context>
        <name>ValidationMessage</name>
        <message>
            <source>Name is Required</source>
            <translation>חובה להזין שם</translation>
        </message>
        <message>
            <source>Father is required,if grand father is filled</source>
            <translation>חובה להזין אב אם הוזן סבא</translation>
        </message>
        <message>
            <source>Father is required,if Grand Mother is filled</source>
            <translation>חובה להזין אב אם הוזנה סבתא</translation>
        </message>
        <message>
            <source>wife Name is required,if Married</source>
            <translation>חובה להזין שם בן/בת זוג אם נשוי/אה</translation>
        </message>
        <message>
            <source>Father Name is Required</source>
            <translation>חובה להזין את שם האב</translation>
        </message>
        <message>
            <source>The maximum limit of father sibling 4</source>
            <translation>עד 4 אחים ואחיות של האב</translation>
        </message>
        <message>
            <source>Maximum child limit 4</source>
            <translation>עד 4 ילדים</translation>
        </message>
        <message>
            <source>Wife Name is Required</source>
            <translation>חובה להזין שם בן/בת זוג</translation>
        </message>
        <message>
            <source>Mother Name is Required</source>
            <translation>חובה להזין את שם האם</translation>
        </message>
        <message>
            <source>Mother is required, if her father is filled</source>
            <translation>אם הוזן אביה, חובה להזין את האם</translation>
        </message>
        <message>
            <source>Mother is required, if her mother is filled</source>
            <translation>אם הוזנה אמה, חובה להזין את האם</translation>
        </message>
    </context>
    <context>
        <name>WholeFile</name>
        <message>
            <source>Could not write %1: %2</source>
            <translation>לא ניתן היה לכתוב את %1: %2</translation>
        </message>
        <message>
            <source>only %1 of %2 bytes were stored</source>
            <translation>נשמרו רק %1 מתוך %2 בייטים</translation>
        </message>
        <message>
            <source>it is not a regular file</source>
            <translation>אינו קובץ רגיל</translation>
        </message>
        <message>
            <source>no free file name was found</source>
            <translation>לא נמצא שם קובץ פנוי</translation>
        </message>
    </context>
    <context>
        <name>collectionviewCell</name>
        <message>
            <source>Selected</source>
            <translation>נבחר</translation>
        </message>
    </context>
    <context>
        <name>tableViewCell</name>
        <message>
            <source>Add</source>
            <translation>הוספה</translation>
        </message>
    </context>
</TS>
