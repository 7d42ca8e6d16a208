<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
    <context>
        <name>AppDelegate</name>
        <message>
            <source>%1's family — %2</source>
            <translation>عائلة %1 — %2</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>إنهاء</translation>
        </message>
        <message>
            <source>New Family</source>
            <translation>عائلة جديدة</translation>
        </message>
        <message>
            <source>Open Family</source>
            <translation>فتح عائلة</translation>
        </message>
        <message>
            <source>Save Family</source>
            <translation>حفظ العائلة</translation>
        </message>
        <message>
            <source>Sorry about that</source>
            <translation>نعتذر عن ذلك</translation>
        </message>
        <message>
            <source>Kinvora Tree stopped unexpectedly last time. A report was kept on this device.</source>
            <translation>توقف Kinvora Tree بشكل غير متوقع في المرة السابقة. حُفظ تقرير على هذا الجهاز.</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>حسنًا</translation>
        </message>
        <message>
            <source>Language Not Available</source>
            <translation>اللغة غير متوفرة</translation>
        </message>
        <message>
            <source>The translation could not be loaded; the app stays in English.</source>
            <translation>تعذر تحميل الترجمة؛ سيبقى التطبيق بالإنجليزية.</translation>
        </message>
    </context>
    <context>
        <name>AppFlow</name>
        <message>
            <source>Your family could not be kept (%1). It is tried again at your next change.</source>
            <translation>تعذر حفظ عائلتك (%1). ستُعاد المحاولة عند تغييرك التالي.</translation>
        </message>
    </context>
    <context>
        <name>BackgroundCatalog</name>
        <message>
            <source>Kraft paper</source>
            <translation>ورق كرافت</translation>
        </message>
        <message>
            <source>Wood planks</source>
            <translation>ألواح خشبية</translation>
        </message>
        <message>
            <source>Sky</source>
            <translation>سماء</translation>
        </message>
        <message>
            <source>Sunset</source>
            <translation>غروب</translation>
        </message>
        <message>
            <source>Chalkboard</source>
            <translation>سبورة</translation>
        </message>
        <message>
            <source>Denim</source>
            <translation>جينز</translation>
        </message>
        <message>
            <source>Waves</source>
            <translation>أمواج</translation>
        </message>
        <message>
            <source>Night</source>
            <translation>ليل</translation>
        </message>
        <message>
            <source>Forest</source>
            <translation>غابة</translation>
        </message>
        <message>
            <source>Low poly</source>
            <translation>مضلعات</translation>
        </message>
        <message>
            <source>Polka dots</source>
            <translation>نقاط</translation>
        </message>
        <message>
            <source>Chevron</source>
            <translation>متعرج</translation>
        </message>
        <message>
            <source>Marble</source>
            <translation>رخام</translation>
        </message>
        <message>
            <source>Mountains</source>
            <translation>جبال</translation>
        </message>
        <message>
            <source>Honeycomb</source>
            <translation>خلية نحل</translation>
        </message>
    </context>
    <context>
        <name>BoundedFile</name>
        <message>
            <source>a device, not a file</source>
            <translation>جهاز وليس ملفًا</translation>
        </message>
        <message>
            <source>a socket, not a file</source>
            <translation>مقبس وليس ملفًا</translation>
        </message>
    </context>
    <context>
        <name>ButtonTableViewCell</name>
        <message>
            <source>Create Family Tree</source>
            <translation>إنشاء شجرة العائلة</translation>
        </message>
    </context>
    <context>
        <name>Camera</name>
        <message>
            <source>The camera's part of the app could not be loaded: %1</source>
            <translation>تعذّر تحميل جزء الكاميرا من التطبيق: %1</translation>
        </message>
    </context>
    <context>
        <name>CameraViewController</name>
        <message>
            <source>Viewfinder</source>
            <translation>عدسة المعاينة</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>Take photo</source>
            <translation>التقاط صورة</translation>
        </message>
        <message>
            <source>No camera is available on this device</source>
            <translation>لا تتوفر كاميرا على هذا الجهاز</translation>
        </message>
        <message>
            <source>The camera could not take the photo: %1</source>
            <translation>تعذر على الكاميرا التقاط الصورة: %1</translation>
        </message>
        <message>
            <source>The camera could not be started: %1</source>
            <translation>تعذر تشغيل الكاميرا: %1</translation>
        </message>
    </context>
    <context>
        <name>CaptureViewController</name>
        <message>
            <source>Family tree</source>
            <translation>شجرة العائلة</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>رجوع</translation>
        </message>
        <message>
            <source>Actions</source>
            <translation>الإجراءات</translation>
        </message>
        <message>
            <source>Print…</source>
            <translation>طباعة…</translation>
        </message>
        <message>
            <source>Image Not Saved</source>
            <translation>لم تُحفظ الصورة</translation>
        </message>
        <message>
            <source>There is not enough memory to draw the picture.</source>
            <translation>لا توجد ذاكرة كافية لرسم الصورة.</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>حسنًا</translation>
        </message>
        <message>
            <source>Cannot Share</source>
            <translation>تتعذر المشاركة</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>حسنًا</translation>
        </message>
        <message>
            <source>Cannot Open Link</source>
            <translation>يتعذر فتح الرابط</translation>
        </message>
        <message>
            <source>Nothing on this computer opens this link. You can copy it from here:
%1</source>
            <translation>لا يوجد برنامج على هذا الحاسوب يفتح هذا الرابط. يمكنك نسخه من هنا:
%1</translation>
        </message>
        <message>
            <source>I just love  KinvoraTree App and hope you will love it too. 
 </source>
            <translation>أحب تطبيق KinvoraTree كثيرًا وأتمنى أن يعجبك أيضًا. 
 </translation>
        </message>
        <message>
            <source>Thank you for taking the time to fill feedback form. By providing us your feedback, you are helping us understand what we do well and what improvements we need to implement.</source>
            <translation>شكرًا لتخصيص وقتك لملء نموذج الملاحظات. بملاحظاتك تساعدنا على فهم ما نحسنه وما نحتاج إلى تحسينه.</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>حفظ</translation>
        </message>
        <message>
            <source>Share</source>
            <translation>مشاركة</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>الرئيسية</translation>
        </message>
        <message>
            <source>Rate Us</source>
            <translation>قيّمنا</translation>
        </message>
        <message>
            <source>More App</source>
            <translation>تطبيقات أخرى</translation>
        </message>
        <message>
            <source>Feedback</source>
            <translation>ملاحظات</translation>
        </message>
        <message>
            <source>Image saved successfully</source>
            <translation>حُفظت الصورة بنجاح</translation>
        </message>
        <message>
            <source>Could Not Send Email</source>
            <translation>يتعذر إرسال البريد الإلكتروني</translation>
        </message>
        <message>
            <source>Your device could not send e-mail.  Please check e-mail configuration and try again.</source>
            <translation>تعذر على جهازك إرسال البريد الإلكتروني. يُرجى التحقق من إعدادات البريد والمحاولة مرة أخرى.</translation>
        </message>
    </context>
    <context>
        <name>ChartPrinter</name>
        <message>
            <source>Family chart</source>
            <translation>شجرة العائلة</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>طباعة</translation>
        </message>
        <message>
            <source>Print preview</source>
            <translation>معاينة الطباعة</translation>
        </message>
        <message>
            <source>1 page</source>
            <translation>صفحة واحدة</translation>
        </message>
        <message>
            <source>2 × 2 pages</source>
            <translation>2 × 2 صفحات</translation>
        </message>
        <message>
            <source>3 × 3 pages</source>
            <translation>3 × 3 صفحات</translation>
        </message>
        <message>
            <source>Not Printed</source>
            <translation>لم تتم الطباعة</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>حسنًا</translation>
        </message>
        <message>
            <source>Pages</source>
            <translation>الصفحات</translation>
        </message>
        <message>
            <source>The chart on one page, or as a poster over several pages with cut marks</source>
            <translation>الشجرة على صفحة واحدة، أو كملصق على عدة صفحات مع علامات قص</translation>
        </message>
        <message>
            <source>Printing could not be loaded: %1</source>
            <translation>تعذّر تحميل الطباعة: %1</translation>
        </message>
    </context>
    <context>
        <name>ChartSettingsSheet</name>
        <message>
            <source>Chart settings</source>
            <translation>إعدادات الشجرة</translation>
        </message>
        <message>
            <source>Full names</source>
            <translation>الأسماء الكاملة</translation>
        </message>
        <message>
            <source>Captions wrap to two lines before they are cut</source>
            <translation>تلتف التسميات إلى سطرين قبل قصها</translation>
        </message>
        <message>
            <source>Life years</source>
            <translation>سنتا الميلاد والوفاة</translation>
        </message>
        <message>
            <source>Birth and death years under the names, where known</source>
            <translation>سنتا الميلاد والوفاة تحت الأسماء، إن كانتا معروفتين</translation>
        </message>
        <message>
            <source>Photo buttons in pictures</source>
            <translation>أزرار الصورة في الصور</translation>
        </message>
        <message>
            <source>Empty boxes show the add-photo icon in the preview, saved and shared pictures</source>
            <translation>تعرض المربعات الفارغة أيقونة إضافة صورة في المعاينة وفي الصور المحفوظة والمشاركة</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>تم</translation>
        </message>
    </context>
    <context>
        <name>ChartView</name>
        <message>
            <source>Has a photo</source>
            <translation>لديه صورة</translation>
        </message>
        <message>
            <source>No photo yet</source>
            <translation>لا توجد صورة بعد</translation>
        </message>
        <message>
            <source>Family chart</source>
            <translation>شجرة العائلة</translation>
        </message>
        <message>
            <source>Photo of %1</source>
            <translation>صورة %1</translation>
        </message>
    </context>
    <context>
        <name>ColorNames</name>
        <message>
            <source>Red</source>
            <translation>أحمر</translation>
        </message>
        <message>
            <source>Light red</source>
            <translation>أحمر فاتح</translation>
        </message>
        <message>
            <source>Pink</source>
            <translation>وردي</translation>
        </message>
        <message>
            <source>Light pink</source>
            <translation>وردي فاتح</translation>
        </message>
        <message>
            <source>Purple</source>
            <translation>بنفسجي</translation>
        </message>
        <message>
            <source>Light purple</source>
            <translation>بنفسجي فاتح</translation>
        </message>
        <message>
            <source>Deep purple</source>
            <translation>بنفسجي داكن</translation>
        </message>
        <message>
            <source>Light deep purple</source>
            <translation>بنفسجي داكن فاتح</translation>
        </message>
        <message>
            <source>Indigo</source>
            <translation>نيلي</translation>
        </message>
        <message>
            <source>Light indigo</source>
            <translation>نيلي فاتح</translation>
        </message>
        <message>
            <source>Blue</source>
            <translation>أزرق</translation>
        </message>
        <message>
            <source>Light blue</source>
            <translation>أزرق فاتح</translation>
        </message>
        <message>
            <source>Sky blue</source>
            <translation>أزرق سماوي</translation>
        </message>
        <message>
            <source>Light sky blue</source>
            <translation>أزرق سماوي فاتح</translation>
        </message>
        <message>
            <source>Cyan</source>
            <translation>سماوي</translation>
        </message>
        <message>
            <source>Light cyan</source>
            <translation>سماوي فاتح</translation>
        </message>
        <message>
            <source>Teal</source>
            <translation>أزرق مخضر</translation>
        </message>
        <message>
            <source>Light teal</source>
            <translation>أزرق مخضر فاتح</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>أخضر</translation>
        </message>
        <message>
            <source>Light green</source>
            <translation>أخضر فاتح</translation>
        </message>
        <message>
            <source>Leaf green</source>
            <translation>أخضر ورقي</translation>
        </message>
        <message>
            <source>Light leaf green</source>
            <translation>أخضر ورقي فاتح</translation>
        </message>
        <message>
            <source>Lime</source>
            <translation>ليموني</translation>
        </message>
        <message>
            <source>Light lime</source>
            <translation>ليموني فاتح</translation>
        </message>
        <message>
            <source>Yellow</source>
            <translation>أصفر</translation>
        </message>
        <message>
            <source>Light yellow</source>
            <translation>أصفر فاتح</translation>
        </message>
        <message>
            <source>Amber</source>
            <translation>كهرماني</translation>
        </message>
        <message>
            <source>Light amber</source>
            <translation>كهرماني فاتح</translation>
        </message>
        <message>
            <source>Orange</source>
            <translation>برتقالي</translation>
        </message>
        <message>
            <source>Light orange</source>
            <translation>برتقالي فاتح</translation>
        </message>
        <message>
            <source>Deep orange</source>
            <translation>برتقالي داكن</translation>
        </message>
        <message>
            <source>Light deep orange</source>
            <translation>برتقالي داكن فاتح</translation>
        </message>
        <message>
            <source>Brown</source>
            <translation>بني</translation>
        </message>
        <message>
            <source>Light brown</source>
            <translation>بني فاتح</translation>
        </message>
        <message>
            <source>Grey</source>
            <translation>رمادي</translation>
        </message>
        <message>
            <source>Light grey</source>
            <translation>رمادي فاتح</translation>
        </message>
        <message>
            <source>Blue grey</source>
            <translation>رمادي مزرق</translation>
        </message>
        <message>
            <source>Light blue grey</source>
            <translation>رمادي مزرق فاتح</translation>
        </message>
        <message>
            <source>Black</source>
            <translation>أسود</translation>
        </message>
        <message>
            <source>White</source>
            <translation>أبيض</translation>
        </message>
    </context>
    <context>
        <name>CommandLine</name>
        <message>
            <source>standard input</source>
            <translation>الإدخال القياسي</translation>
        </message>
        <message>
            <source>scene takes one family file</source>
            <translation>يقبل scene ملف عائلة واحدًا</translation>
        </message>
        <message>
            <source>cannot write the scene: %1</source>
            <translation>تتعذر كتابة المشهد: %1</translation>
        </message>
        <message>
            <source>%1 needs a file name</source>
            <translation>يحتاج %1 إلى اسم ملف</translation>
        </message>
        <message>
            <source>--scale needs a number</source>
            <translation>يحتاج --scale إلى رقم</translation>
        </message>
        <message>
            <source>--scale needs a number greater than 0, not "%1"</source>
            <translation>يحتاج --scale إلى رقم أكبر من 0، وليس "%1"</translation>
        </message>
        <message>
            <source>--paper needs a paper size: %1</source>
            <translation>يحتاج --paper إلى حجم ورق: %1</translation>
        </message>
        <message>
            <source>--paper needs one of %1, not "%2"</source>
            <translation>يحتاج --paper إلى أحد %1، وليس "%2"</translation>
        </message>
        <message>
            <source>--poster needs columns x rows, such as 2x2</source>
            <translation>يحتاج --poster إلى أعمدة x صفوف، مثل 2x2</translation>
        </message>
        <message>
            <source>--poster needs columns x rows from 1 to %1 each, such as 2x2, not "%2"</source>
            <translation>يحتاج --poster إلى أعمدة x صفوف من 1 إلى %1 لكل منهما، مثل 2x2، وليس "%2"</translation>
        </message>
        <message>
            <source>unknown option %1</source>
            <translation>خيار غير معروف %1</translation>
        </message>
        <message>
            <source>render takes one family file</source>
            <translation>يقبل render ملف عائلة واحدًا</translation>
        </message>
        <message>
            <source>render needs a family file</source>
            <translation>يحتاج render إلى ملف عائلة</translation>
        </message>
        <message>
            <source>render needs an output file: -o OUT.png, OUT.svg or OUT.pdf</source>
            <translation>يحتاج render إلى ملف مخرج: -o OUT.png أو OUT.svg أو OUT.pdf</translation>
        </message>
        <message>
            <source>cannot tell the format of %1: the name must end in .png, .svg or .pdf</source>
            <translation>يتعذر تحديد تنسيق %1: يجب أن ينتهي الاسم بـ .png أو .svg أو .pdf</translation>
        </message>
        <message>
            <source>--poster needs --paper to say the size of its pages</source>
            <translation>يحتاج --poster إلى --paper لتحديد حجم صفحاته</translation>
        </message>
        <message>
            <source>--paper writes a PDF: the output's name must end in .pdf, not %1</source>
            <translation>يكتب --paper ملف PDF: يجب أن ينتهي اسم المخرج بـ .pdf، وليس %1</translation>
        </message>
        <message>
            <source>--scale does not go with --paper: the chart is fitted to the paper</source>
            <translation>لا يتوافق --scale مع --paper: تُلاءم الشجرة مع الورق</translation>
        </message>
        <message>
            <source>cannot render %1: %2</source>
            <translation>يتعذر رسم %1: %2</translation>
        </message>
        <message>
            <source>warning: %1</source>
            <translation>تحذير: %1</translation>
        </message>
        <message>
            <source>no command given</source>
            <translation>لم يُحدد أي أمر</translation>
        </message>
        <message>
            <source>unknown command %1</source>
            <translation>أمر غير معروف %1</translation>
        </message>
        <message>
            <source>  kinvora-tree --lang CODE COMMAND ...
      Write the messages in the language CODE (%1); without it, in the
      system's language.
</source>
            <translation>  kinvora-tree --lang CODE COMMAND ...
      يكتب الرسائل باللغة CODE (%1)؛ وبدونه بلغة النظام.
</translation>
        </message>
        <message>
            <source>--lang needs one of %1, not "%2"</source>
            <translation>يحتاج --lang إلى أحد %1، وليس "%2"</translation>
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
            <translation>الاستخدام:
  kinvora-tree scene FAMILY.json
      يطبع عروض الشجرة بصيغة JSON.
  kinvora-tree render FAMILY.json -o OUT [--scale N]
      يرسم الشجرة فوق خلفيتها في OUT: بصيغة PNG أو SVG أو PDF حسب امتداد OUT،
      بحجم الشجرة مضروبًا في N (الافتراضي 1).
  kinvora-tree render FAMILY.json -o OUT.pdf --paper SIZE [--poster CxR]
      يضع الشجرة على ورق كملف PDF: بملاءمتها لصفحة واحدة بحجم SIZE (A4 أو A3
      أو Letter؛ أفقيًا إذا كانت الشجرة أعرض من طولها)، أو مع --poster موزعة على
      C x R صفحات (من 1 إلى 10 لكل منهما) تتداخل بمقدار 10 مم، مع علامات قص.
  يقبل render أيضًا إعدادات الشجرة، وتتقدم على ما يحفظه ملف العائلة:
      --full-names        تلتف التسميات إلى سطرين قبل قصها
      --life-years        سنتا الميلاد والوفاة تحت الأسماء
      --no-photo-buttons  مربعات فارغة بسيطة، دون أيقونة إضافة صورة
      --short-names, --no-life-years, --photo-buttons  عكس ما سبق
%1  kinvora-tree --help | --version

يمكن أن يكون FAMILY.json هو - لقراءة العائلة من الإدخال القياسي.

حالة الخروج: 0 تم، 2 ملف عائلة أو أمر غير صالح، 1 تعذرت قراءة ملف أو
كتابته.
</translation>
        </message>
    </context>
    <context>
        <name>CropView</name>
        <message>
            <source>Crop frame</source>
            <translation>إطار القص</translation>
        </message>
        <message>
            <source>Drag to move the square, drag a corner or pinch to resize it</source>
            <translation>اسحب لتحريك المربع، واسحب زاوية أو قرّب بإصبعين لتغيير حجمه</translation>
        </message>
    </context>
    <context>
        <name>CropViewController</name>
        <message>
            <source>Move and Scale</source>
            <translation>تحريك وتحجيم</translation>
        </message>
        <message>
            <source>Loading picture…</source>
            <translation>جارٍ تحميل الصورة…</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>Choose</source>
            <translation>اختيار</translation>
        </message>
    </context>
    <context>
        <name>CustomPhotoAlbum</name>
        <message>
            <source>Kinvora Tree may not add pictures to your photo library. %1</source>
            <translation>لا يُسمح لـ Kinvora Tree بإضافة صور إلى مكتبة الصور. %1</translation>
        </message>
        <message>
            <source>The album "%1" could not be created: %2</source>
            <translation>تعذر إنشاء الألبوم "%1": %2</translation>
        </message>
        <message>
            <source>The album "%1" was created but cannot be found.</source>
            <translation>أُنشئ الألبوم "%1" لكن يتعذر العثور عليه.</translation>
        </message>
        <message>
            <source>The picture could not be added to the album "%1": %2</source>
            <translation>تعذرت إضافة الصورة إلى الألبوم "%1": %2</translation>
        </message>
    </context>
    <context>
        <name>DesktopImagePickerController</name>
        <message>
            <source>Photos and videos (%1)</source>
            <translation>صور ومقاطع فيديو (%1)</translation>
        </message>
        <message>
            <source>Photos (%1)</source>
            <translation>صور (%1)</translation>
        </message>
        <message>
            <source>All files (*)</source>
            <translation>كل الملفات (*)</translation>
        </message>
        <message>
            <source>Choose a Photo</source>
            <translation>اختر صورة</translation>
        </message>
    </context>
    <context>
        <name>DesktopMailComposer</name>
        <message>
            <source>The mail program did not take the message.</source>
            <translation>لم يقبل برنامج البريد الرسالة.</translation>
        </message>
    </context>
    <context>
        <name>DesktopPhotoLibrary</name>
        <message>
            <source>The album folder %1 no longer exists.</source>
            <translation>مجلد الألبوم %1 لم يعد موجودًا.</translation>
        </message>
        <message>
            <source>Could not write the picture: %1</source>
            <translation>تعذرت كتابة الصورة: %1</translation>
        </message>
        <message>
            <source>Make sure the pictures folder %1 exists and you may write to it, then save again.</source>
            <translation>تأكد من وجود مجلد الصور %1 ومن أن لديك إذن الكتابة فيه، ثم احفظ مرة أخرى.</translation>
        </message>
        <message>
            <source>"%1" is not an album title.</source>
            <translation>"%1" ليس عنوان ألبوم.</translation>
        </message>
        <message>
            <source>Could not create the folder "%1" in %2.</source>
            <translation>تعذر إنشاء المجلد "%1" في %2.</translation>
        </message>
    </context>
    <context>
        <name>ExportExecutor</name>
        <message>
            <source>cannot write %1: %2</source>
            <translation>تتعذر كتابة %1: %2</translation>
        </message>
        <message>
            <source>There is no chart to export.</source>
            <translation>لا توجد شجرة لتصديرها.</translation>
        </message>
        <message>
            <source>The export has no file or device to write to.</source>
            <translation>لا يوجد ملف أو جهاز يُكتب إليه التصدير.</translation>
        </message>
        <message>
            <source>Pages are written as PDF only.</source>
            <translation>تُكتب الصفحات بصيغة PDF فقط.</translation>
        </message>
        <message>
            <source>There is no screen to draw the chart on.</source>
            <translation>لا توجد شاشة لرسم المخطط عليها.</translation>
        </message>
        <message>
            <source>There is not enough memory to draw the picture.</source>
            <translation>لا توجد ذاكرة كافية لرسم الصورة.</translation>
        </message>
        <message>
            <source>The export has no pages to draw.</source>
            <translation>لا توجد صفحات لرسمها في التصدير.</translation>
        </message>
        <message>
            <source>The printer could not be started.</source>
            <translation>تعذر تشغيل الطابعة.</translation>
        </message>
        <message>
            <source>The pages could not be printed.</source>
            <translation>تعذرت طباعة الصفحات.</translation>
        </message>
    </context>
    <context>
        <name>FamilyFile</name>
        <message>
            <source>"%1" must be a name or {"name": ..., "photo": ...}</source>
            <translation>يجب أن يكون "%1" اسمًا أو {"name": ..., "photo": ...}</translation>
        </message>
        <message>
            <source>"%1" must be text</source>
            <translation>يجب أن يكون "%1" نصًا</translation>
        </message>
        <message>
            <source>"%1" must be a list of names</source>
            <translation>يجب أن يكون "%1" قائمة أسماء</translation>
        </message>
        <message>
            <source>"%1" must be true or false</source>
            <translation>يجب أن يكون "%1" true أو false</translation>
        </message>
        <message>
            <source>"%1" must be a name or {"name": ..., "married": ..., "spouse": ..., "children": [...]}</source>
            <translation>يجب أن يكون "%1" اسمًا أو {"name": ..., "married": ..., "spouse": ..., "children": [...]}</translation>
        </message>
        <message>
            <source>"%1" must be a list of %2</source>
            <translation>يجب أن يكون "%1" قائمة %2</translation>
        </message>
        <message>
            <source>The family file is not UTF-8 text (it looks like UTF-16); save it as UTF-8.</source>
            <translation>ملف العائلة ليس نصًا بترميز UTF-8 (يبدو أنه UTF-16)؛ احفظه بترميز UTF-8.</translation>
        </message>
        <message>
            <source>The family file is not UTF-8 text (line %1, column %2); save it as UTF-8.</source>
            <translation>ملف العائلة ليس نصًا بترميز UTF-8 (السطر %1، العمود %2)؛ احفظه بترميز UTF-8.</translation>
        </message>
        <message>
            <source>The family file is empty.</source>
            <translation>ملف العائلة فارغ.</translation>
        </message>
        <message>
            <source>The family file is not valid JSON: %1 (line %2, column %3)</source>
            <translation>ملف العائلة ليس JSON صالحًا: %1 (السطر %2، العمود %3)</translation>
        </message>
        <message>
            <source>The family file must be a JSON object: {"self": ..., ...}</source>
            <translation>يجب أن يكون ملف العائلة كائن JSON: {"self": ..., ...}</translation>
        </message>
        <message>
            <source>"self" is missing: the family file must name its person</source>
            <translation>"self" مفقود: يجب أن يسمي ملف العائلة صاحبه</translation>
        </message>
        <message>
            <source>uncles and aunts</source>
            <translation>أعمام وعمات</translation>
        </message>
        <message>
            <source>brothers and sisters</source>
            <translation>إخوة وأخوات</translation>
        </message>
        <message>
            <source>standard input</source>
            <translation>الإدخال القياسي</translation>
        </message>
        <message>
            <source>cannot read %1: %2</source>
            <translation>تتعذر قراءة %1: %2</translation>
        </message>
        <message>
            <source>larger than %1 MB: too large for a family file</source>
            <translation>أكبر من %1 ميغابايت: كبير جدًا لملف عائلة</translation>
        </message>
        <message>
            <source>"%1" must be a year or a date, such as 1901 or "12 MAR 1901"</source>
            <translation>يجب أن يكون "%1" سنة أو تاريخًا، مثل 1901 أو "12 MAR 1901"</translation>
        </message>
        <message>
            <source>"settings" must be {"full_names": ..., "life_years": ..., "photo_buttons_in_pictures": ...}</source>
            <translation>يجب أن يكون "settings" بالشكل {"full_names": ..., "life_years": ..., "photo_buttons_in_pictures": ...}</translation>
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
            <translation>هل تريد المتابعة مع عائلة %1؟</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>متابعة</translation>
        </message>
        <message>
            <source>Start new</source>
            <translation>بدء جديد</translation>
        </message>
        <message>
            <source>This family could not be opened: %1</source>
            <translation>تعذر فتح هذه العائلة: %1</translation>
        </message>
        <message>
            <source>Alert</source>
            <translation>تنبيه</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>حسنًا</translation>
        </message>
        <message>
            <source>Family</source>
            <translation>عائلة</translation>
        </message>
        <message>
            <source>New family</source>
            <translation>عائلة جديدة</translation>
        </message>
        <message>
            <source>Start a new family? %1's family stays under Recent families.</source>
            <translation>هل تريد بدء عائلة جديدة؟ ستبقى عائلة %1 ضمن العائلات الأخيرة.</translation>
        </message>
        <message>
            <source>Clear the forms and start a new family?</source>
            <translation>هل تريد مسح النماذج وبدء عائلة جديدة؟</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>Open family</source>
            <translation>فتح عائلة</translation>
        </message>
        <message>
            <source>Family files (*.json)</source>
            <translation>ملفات العائلة (*.json)</translation>
        </message>
        <message>
            <source>Save family</source>
            <translation>حفظ العائلة</translation>
        </message>
        <message>
            <source>Export GEDCOM</source>
            <translation>تصدير GEDCOM</translation>
        </message>
        <message>
            <source>GEDCOM files (*.ged *.GED *.gedcom)</source>
            <translation>ملفات GEDCOM (*.ged *.GED *.gedcom)</translation>
        </message>
        <message>
            <source>Saved to %1</source>
            <translation>حُفظت في %1</translation>
        </message>
        <message>
            <source>Import GEDCOM</source>
            <translation>استيراد GEDCOM</translation>
        </message>
        <message>
            <source>Imported</source>
            <translation>تم الاستيراد</translation>
        </message>
    </context>
    <context>
        <name>FamilyMenu</name>
        <message>
            <source>Family menu</source>
            <translation>قائمة العائلة</translation>
        </message>
        <message>
            <source>Recent families</source>
            <translation>العائلات الأخيرة</translation>
        </message>
        <message>
            <source>New family</source>
            <translation>عائلة جديدة</translation>
        </message>
        <message>
            <source>Open family…</source>
            <translation>فتح عائلة…</translation>
        </message>
        <message>
            <source>Save family…</source>
            <translation>حفظ العائلة…</translation>
        </message>
        <message>
            <source>Import GEDCOM…</source>
            <translation>استيراد GEDCOM…</translation>
        </message>
        <message>
            <source>Export GEDCOM…</source>
            <translation>تصدير GEDCOM…</translation>
        </message>
        <message>
            <source>No recent families</source>
            <translation>لا توجد عائلات حديثة</translation>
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
            <translation>اللغة</translation>
        </message>
        <message>
            <source>System language</source>
            <translation>لغة النظام</translation>
        </message>
    </context>
    <context>
        <name>FamilyStore</name>
        <message>
            <source>Could not make the photo folder %1</source>
            <translation>تعذر إنشاء مجلد الصور %1</translation>
        </message>
        <message>
            <source>Could not save the photo %1</source>
            <translation>تعذر حفظ الصورة %1</translation>
        </message>
        <message>
            <source> photos</source>
            <translation> صور</translation>
        </message>
    </context>
    <context>
        <name>FatherSiblingForm</name>
        <message>
            <source>Add uncle or aunt</source>
            <translation>إضافة عم/ة أو خال/ة</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>إزالة</translation>
        </message>
        <message>
            <source>Add cousin</source>
            <translation>إضافة ابن عم/خال</translation>
        </message>
        <message>
            <source>ADD UNCLE/AUNT Name</source>
            <translation>إضافة اسم العم/ة أو الخال/ة</translation>
        </message>
        <message>
            <source>UNCLE/AUNT Name</source>
            <translation>اسم العم/ة أو الخال/ة</translation>
        </message>
        <message>
            <source>Your Cousin Name</source>
            <translation>اسم ابن عمك/خالك</translation>
        </message>
        <message>
            <source>Cousin  Name</source>
            <translation>اسم ابن العم/الخال</translation>
        </message>
    </context>
    <context>
        <name>FatherSiblingViewController</name>
        <message>
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>تم</translation>
        </message>
        <message>
            <source>Father's Siblings</source>
            <translation>إخوة الأب وأخواته</translation>
        </message>
        <message>
            <source>Uncle/Aunt %1</source>
            <translation>عم/ة أو خال/ة %1</translation>
        </message>
        <message>
            <source>Add uncle or aunt</source>
            <translation>إضافة عم/ة أو خال/ة</translation>
        </message>
        <message>
            <source>Add cousin</source>
            <translation>إضافة ابن عم/خال</translation>
        </message>
        <message>
            <source>Remove uncle or aunt</source>
            <translation>إزالة العم/ة أو الخال/ة</translation>
        </message>
        <message>
            <source>Remove cousin</source>
            <translation>إزالة ابن العم/الخال</translation>
        </message>
        <message>
            <source>Alert</source>
            <extracomment>The title of the forms' alerts</extracomment>
            <translation>تنبيه</translation>
        </message>
        <message>
            <source>OK</source>
            <extracomment>An alert's button that closes it</extracomment>
            <translation>حسنًا</translation>
        </message>
        <message>
            <source>ok</source>
            <extracomment>An alert's button that closes it</extracomment>
            <translation>حسنًا</translation>
        </message>
    </context>
    <context>
        <name>FirstViewController</name>
        <message>
            <source>Father's brothers and sisters</source>
            <translation>إخوة الأب وأخواته</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>إضافة</translation>
        </message>
        <message>
            <source>Alert</source>
            <extracomment>The title of the forms' alerts</extracomment>
            <translation>تنبيه</translation>
        </message>
        <message>
            <source>ok</source>
            <extracomment>An alert's button that closes it</extracomment>
            <translation>حسنًا</translation>
        </message>
    </context>
    <context>
        <name>GedcomCommands</name>
        <message>
            <source>%1 needs a file name</source>
            <translation>يحتاج %1 إلى اسم ملف</translation>
        </message>
        <message>
            <source>--person needs an ID (@I1@ or I1) or a name</source>
            <translation>يحتاج --person إلى معرّف (@I1@ أو I1) أو اسم</translation>
        </message>
        <message>
            <source>unknown option %1</source>
            <translation>خيار غير معروف %1</translation>
        </message>
        <message>
            <source>one input file only, not also %1</source>
            <translation>ملف إدخال واحد فقط، وليس %1 أيضًا</translation>
        </message>
        <message>
            <source>an input file is needed</source>
            <translation>يلزم ملف إدخال</translation>
        </message>
        <message>
            <source>cannot write to standard output: %1</source>
            <translation>تتعذر الكتابة إلى المخرج القياسي: %1</translation>
        </message>
        <message>
            <source>cannot write %1: %2</source>
            <translation>تتعذر كتابة %1: %2</translation>
        </message>
        <message>
            <source>import: %1</source>
            <translation>import: %1</translation>
        </message>
        <message>
            <source>standard input</source>
            <translation>الإدخال القياسي</translation>
        </message>
        <message>
            <source>cannot read %1: %2</source>
            <translation>تتعذر قراءة %1: %2</translation>
        </message>
        <message>
            <source>%1 is larger than %2 MB: too large to import.</source>
            <translation>حجم %1 أكبر من %2 ميغابايت: كبير جدًا للاستيراد.</translation>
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
      يكتب ملف العائلة لشخص واحد من ملف GEDCOM (إلى المخرج القياسي
      بدون -o)؛ الشخص معرّف (@I1@ أو I1) أو اسم مطابق، وافتراضيًا الشخص
      الرئيسي في الملف أو أول شخص فيه. ويكتب --life-years أيضًا سنتي
      الميلاد والوفاة لكل شخص ("born", "died").
  kinvora-tree export-gedcom FAMILY.json [-o FILE.ged]
      يكتب ملف عائلة بصيغة GEDCOM 5.5.1 بترميز UTF-8.
</translation>
        </message>
    </context>
    <context>
        <name>GedcomDecoder</name>
        <message>
            <source>The file says its character set is %1 but is written in UTF-8; it was read as UTF-8.</source>
            <translation>يذكر الملف أن مجموعة محارفه %1 لكنه مكتوب بترميز UTF-8؛ قُرئ بترميز UTF-8.</translation>
        </message>
        <message>
            <source>The file is not valid %1; it was read as Windows-1252 (ANSI).</source>
            <translation>الملف ليس %1 صالحًا؛ قُرئ بترميز Windows-1252 (ANSI).</translation>
        </message>
    </context>
    <context>
        <name>GedcomFamilyMapper</name>
        <message>
            <source> and %1 more</source>
            <translation> و%1 آخرون</translation>
        </message>
        <message>
            <source>the chosen person</source>
            <translation>الشخص المختار</translation>
        </message>
        <message>
            <source>the spouse of %1</source>
            <translation>زوج/زوجة %1</translation>
        </message>
        <message>
            <source>the father of %1</source>
            <translation>والد %1</translation>
        </message>
        <message>
            <source>a brother or sister of the father</source>
            <translation>أخ أو أخت للأب</translation>
        </message>
        <message>
            <source>…</source>
            <translation>…</translation>
        </message>
        <message numerus="yes">
            <source>%n pointer(s) to records that are not in the file were skipped: %1.</source>
            <translation>
                <numerusform>تم تجاوز %n مرجع إلى سجلات غير موجودة في الملف: %1.</numerusform>
                <numerusform>تم تجاوز مرجع واحد إلى سجلات غير موجودة في الملف: %1.</numerusform>
                <numerusform>تم تجاوز مرجعين إلى سجلات غير موجودة في الملف: %1.</numerusform>
                <numerusform>تم تجاوز %n مراجع إلى سجلات غير موجودة في الملف: %1.</numerusform>
                <numerusform>تم تجاوز %n مرجعًا إلى سجلات غير موجودة في الملف: %1.</numerusform>
                <numerusform>تم تجاوز %n مرجع إلى سجلات غير موجودة في الملف: %1.</numerusform>
            </translation>
        </message>
        <message>
            <source>a brother or sister of the mother</source>
            <translation>أخ أو أخت للأم</translation>
        </message>
        <message>
            <source>the mother of %1</source>
            <translation>والدة %1</translation>
        </message>
        <message>
            <source>%1 (from %2)</source>
            <translation>%1 (from %2)</translation>
        </message>
        <message>
            <source>%1 is a child in %2 families; the chart shows the %3 family %4.</source>
            <translation>%1 ابن في %2 عائلات؛ تعرض الشجرة العائلة %3 %4.</translation>
        </message>
        <message>
            <source>birth</source>
            <translation>البيولوجية</translation>
        </message>
        <message>
            <source>first</source>
            <translation>الأولى</translation>
        </message>
        <message>
            <source>%1 has %2 families; the chart shows the first, %3%4.</source>
            <translation>لدى %1 عدد %2 من العائلات؛ تعرض الشجرة الأولى، %3%4.</translation>
        </message>
        <message>
            <source> with %1</source>
            <translation> مع %1</translation>
        </message>
        <message>
            <source>The file's families form a cycle: %1 is their own ancestor; that link was left out.</source>
            <translation>تشكل عائلات الملف حلقة: %1 سلف لنفسه؛ تم حذف هذا الرابط.</translation>
        </message>
        <message>
            <source>The file's families form a cycle: %1 is their own ancestor.</source>
            <translation>تشكل عائلات الملف حلقة: %1 سلف لنفسه.</translation>
        </message>
        <message>
            <source>The file gives no name for %1; "%2" was written instead.</source>
            <translation>لا يذكر الملف اسمًا لـ %1؛ كُتب "%2" بدلًا منه.</translation>
        </message>
        <message>
            <source>The file gives no name for %1, %2; "%3" was written instead.</source>
            <translation>لا يذكر الملف اسمًا لـ %1، %2؛ كُتب "%3" بدلًا منه.</translation>
        </message>
        <message>
            <source>The file gives no name for the spouse of %1; "%2" was written instead.</source>
            <translation>لا يذكر الملف اسمًا لزوج/زوجة %1؛ كُتب "%2" بدلًا منه.</translation>
        </message>
        <message>
            <source>The chart draws %1 of the father's %2 brothers and sisters; left out: %3.</source>
            <translation>تعرض الشجرة %1 من إخوة الأب وأخواته البالغ عددهم %2؛ المحذوفون: %3.</translation>
        </message>
        <message>
            <source>The chart draws %1 of the mother's %2 brothers and sisters; left out: %3.</source>
            <translation>تعرض الشجرة %1 من إخوة الأم وأخواتها البالغ عددهم %2؛ المحذوفون: %3.</translation>
        </message>
        <message>
            <source>The chart draws %1 of the %2 children of %3; left out: %4.</source>
            <translation>تعرض الشجرة %1 من أبناء %3 البالغ عددهم %2؛ المحذوفون: %4.</translation>
        </message>
    </context>
    <context>
        <name>GedcomPeople</name>
        <message>
            <source>No person with the ID or name "%1" is in the file.</source>
            <translation>لا يوجد في الملف شخص بالمعرّف أو الاسم "%1".</translation>
        </message>
        <message numerus="yes">
            <source>%n people are named "%1"; choose one by its ID with --person:</source>
            <translation>
                <numerusform>%n شخص اسمهم "%1"؛ اختر واحدًا بمعرّفه مع --person:</numerusform>
                <numerusform>شخص واحد اسمه "%1"؛ اختره بمعرّفه مع --person:</numerusform>
                <numerusform>شخصان اسمهما "%1"؛ اختر واحدًا بمعرّفه مع --person:</numerusform>
                <numerusform>%n أشخاص اسمهم "%1"؛ اختر واحدًا بمعرّفه مع --person:</numerusform>
                <numerusform>%n شخصًا اسمهم "%1"؛ اختر واحدًا بمعرّفه مع --person:</numerusform>
                <numerusform>%n شخص اسمهم "%1"؛ اختر واحدًا بمعرّفه مع --person:</numerusform>
            </translation>
        </message>
        <message>
            <source>(no name)</source>
            <translation>(بلا اسم)</translation>
        </message>
        <message>
            <source>(born %1)</source>
            <translation>(مواليد %1)</translation>
        </message>
        <message>
            <source>(birth year unknown)</source>
            <translation>(سنة الميلاد غير معروفة)</translation>
        </message>
    </context>
    <context>
        <name>GedcomPeopleViewController</name>
        <message>
            <source>Choose a person</source>
            <translation>اختر شخصًا</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>Search people</source>
            <translation>البحث عن أشخاص</translation>
        </message>
        <message>
            <source>People</source>
            <translation>الأشخاص</translation>
        </message>
        <message>
            <source>Reading %1…</source>
            <translation>جارٍ قراءة %1…</translation>
        </message>
        <message>
            <source>Reading the file</source>
            <translation>جارٍ قراءة الملف</translation>
        </message>
        <message>
            <source>(no name)</source>
            <translation>(بلا اسم)</translation>
        </message>
    </context>
    <context>
        <name>GedcomPhotos</name>
        <message numerus="yes">
            <source>%n photo(s) the file links to are not on this computer and were left out (the first: %1).</source>
            <translation>
                <numerusform>%n صورة يشير إليها الملف غير موجودة على هذا الحاسوب وتم تجاهلها (الأولى: %1).</numerusform>
                <numerusform>صورة واحدة يشير إليها الملف غير موجودة على هذا الحاسوب وتم تجاهلها (%1).</numerusform>
                <numerusform>صورتان يشير إليهما الملف غير موجودتين على هذا الحاسوب وتم تجاهلهما (الأولى: %1).</numerusform>
                <numerusform>%n صور يشير إليها الملف غير موجودة على هذا الحاسوب وتم تجاهلها (الأولى: %1).</numerusform>
                <numerusform>%n صورة يشير إليها الملف غير موجودة على هذا الحاسوب وتم تجاهلها (الأولى: %1).</numerusform>
                <numerusform>%n صورة يشير إليها الملف غير موجودة على هذا الحاسوب وتم تجاهلها (الأولى: %1).</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>GedcomReader</name>
        <message>
            <source>The file ends without its closing TRLR line: it may have been cut short, and people or links after the cut are missing.</source>
            <translation>ينتهي الملف بدون سطر TRLR الختامي: ربما اقتُطع، والأشخاص أو الروابط بعد موضع القطع مفقودة.</translation>
        </message>
        <message numerus="yes">
            <source>%n line(s) that are not GEDCOM lines were skipped (the first is line %1).</source>
            <translation>
                <numerusform>تم تجاوز %n سطر ليست من أسطر GEDCOM (أولها السطر %1).</numerusform>
                <numerusform>تم تجاوز سطر واحد ليس من أسطر GEDCOM (السطر %1).</numerusform>
                <numerusform>تم تجاوز سطرين ليسا من أسطر GEDCOM (أولهما السطر %1).</numerusform>
                <numerusform>تم تجاوز %n أسطر ليست من أسطر GEDCOM (أولها السطر %1).</numerusform>
                <numerusform>تم تجاوز %n سطرًا ليست من أسطر GEDCOM (أولها السطر %1).</numerusform>
                <numerusform>تم تجاوز %n سطر ليست من أسطر GEDCOM (أولها السطر %1).</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n line(s) longer than %1 characters were skipped (the first is line %2).</source>
            <translation>
                <numerusform>تم تجاوز %n سطر أطول من %1 حرفًا (أولها السطر %2).</numerusform>
                <numerusform>تم تجاوز سطر واحد أطول من %1 حرفًا (السطر %2).</numerusform>
                <numerusform>تم تجاوز سطرين أطول من %1 حرفًا (أولهما السطر %2).</numerusform>
                <numerusform>تم تجاوز %n أسطر أطول من %1 حرفًا (أولها السطر %2).</numerusform>
                <numerusform>تم تجاوز %n سطرًا أطول من %1 حرفًا (أولها السطر %2).</numerusform>
                <numerusform>تم تجاوز %n سطر أطول من %1 حرفًا (أولها السطر %2).</numerusform>
            </translation>
        </message>
        <message>
            <source>This is not a GEDCOM file: a GEDCOM file begins with a "0 HEAD" line.</source>
            <translation>هذا ليس ملف GEDCOM: يبدأ ملف GEDCOM بسطر "0 HEAD".</translation>
        </message>
        <message>
            <source>The file is empty.</source>
            <translation>الملف فارغ.</translation>
        </message>
        <message>
            <source>The file has no people in it (no INDI records).</source>
            <translation>لا يحتوي الملف على أشخاص (لا توجد سجلات INDI).</translation>
        </message>
        <message>
            <source>cannot read %1: %2</source>
            <translation>تتعذر قراءة %1: %2</translation>
        </message>
        <message numerus="yes">
            <source>%n value(s) continued by CONC or CONT lines ran past %1 characters and were cut there (the first is on line %2).</source>
            <translation>
                <numerusform>تجاوزت %n قيمة ممتدة بأسطر CONC أو CONT حد %1 حرفًا وقُطعت عنده (الأولى في السطر %2).</numerusform>
                <numerusform>تجاوزت قيمة واحدة ممتدة بأسطر CONC أو CONT حد %1 حرفًا وقُطعت عنده (في السطر %2).</numerusform>
                <numerusform>تجاوزت قيمتان ممتدتان بأسطر CONC أو CONT حد %1 حرفًا وقُطعتا عنده (الأولى في السطر %2).</numerusform>
                <numerusform>تجاوزت %n قيم ممتدة بأسطر CONC أو CONT حد %1 حرفًا وقُطعت عنده (الأولى في السطر %2).</numerusform>
                <numerusform>تجاوزت %n قيمةً ممتدة بأسطر CONC أو CONT حد %1 حرفًا وقُطعت عنده (الأولى في السطر %2).</numerusform>
                <numerusform>تجاوزت %n قيمة ممتدة بأسطر CONC أو CONT حد %1 حرفًا وقُطعت عنده (الأولى في السطر %2).</numerusform>
            </translation>
        </message>
        <message>
            <source>is larger than %1 MB: too large to import.</source>
            <translation>أكبر من %1 ميغابايت: كبير جدًا للاستيراد.</translation>
        </message>
        <message>
            <source>The import was stopped.</source>
            <translation>تم إيقاف الاستيراد.</translation>
        </message>
    </context>
    <context>
        <name>ImageFileWriter</name>
        <message>
            <source>Could not write %1: %2</source>
            <translation>تعذرت كتابة %1: %2</translation>
        </message>
    </context>
    <context>
        <name>KeptFamily</name>
        <message>
            <source>No family is kept.</source>
            <translation>لا توجد عائلة محفوظة.</translation>
        </message>
        <message>
            <source>The kept family is damaged.</source>
            <translation>العائلة المحفوظة تالفة.</translation>
        </message>
        <message>
            <source>Could not make %1</source>
            <translation>تعذر إنشاء %1</translation>
        </message>
        <message>
            <source>Could not keep a photo: it could not be encoded</source>
            <translation>تعذر حفظ صورة: تعذر ترميزها</translation>
        </message>
        <message>
            <source>a photo</source>
            <translation>صورة</translation>
        </message>
    </context>
    <context>
        <name>LifeYears</name>
        <message>
            <source>Born: enter a year such as 1901, or a date such as 12 MAR 1901</source>
            <translation>الميلاد: أدخل سنة مثل 1901 أو تاريخًا مثل 12 MAR 1901</translation>
        </message>
        <message>
            <source>Died: enter a year such as 1975, or a date such as 3 JUN 1975</source>
            <translation>الوفاة: أدخل سنة مثل 1975 أو تاريخًا مثل 3 JUN 1975</translation>
        </message>
        <message>
            <source>Died cannot be before Born</source>
            <translation>لا يمكن أن تكون الوفاة قبل الميلاد</translation>
        </message>
    </context>
    <context>
        <name>LifeYearsSheet</name>
        <message>
            <source>Life years</source>
            <translation>سنتا الميلاد والوفاة</translation>
        </message>
        <message>
            <source>Life years of %1</source>
            <translation>سنتا الميلاد والوفاة لـ %1</translation>
        </message>
        <message>
            <source>Born</source>
            <translation>الميلاد</translation>
        </message>
        <message>
            <source>Died</source>
            <translation>الوفاة</translation>
        </message>
        <message>
            <source>A year such as 1901, or a date such as 12 MAR 1901</source>
            <translation>سنة مثل 1901 أو تاريخ مثل 12 MAR 1901</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>حفظ</translation>
        </message>
    </context>
    <context>
        <name>MainFormRows</name>
        <message>
            <source>Add brother or sister</source>
            <translation>إضافة أخ أو أخت</translation>
        </message>
        <message>
            <source>Add child</source>
            <translation>إضافة ابن/ابنة</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>إزالة</translation>
        </message>
        <message>
            <source>Father's brothers and sisters</source>
            <translation>إخوة الأب وأخواته</translation>
        </message>
    </context>
    <context>
        <name>MainFormText</name>
        <message>
            <source>Name</source>
            <translation>الاسم</translation>
        </message>
        <message>
            <source>Father Name</source>
            <translation>اسم الأب</translation>
        </message>
        <message>
            <source>Mother Name</source>
            <translation>اسم الأم</translation>
        </message>
        <message>
            <source>Grand Father Name</source>
            <translation>اسم الجد</translation>
        </message>
        <message>
            <source>Grand Mother Name</source>
            <translation>اسم الجدة</translation>
        </message>
        <message>
            <source>Your Brother/Sister Name</source>
            <translation>اسم أخيك/أختك</translation>
        </message>
        <message>
            <source>Wife/Husband Name</source>
            <translation>اسم الزوجة/الزوج</translation>
        </message>
        <message>
            <source>Child Name</source>
            <translation>اسم الابن/الابنة</translation>
        </message>
        <message>
            <source>ADD Father's Sibling</source>
            <translation>إضافة إخوة الأب</translation>
        </message>
        <message>
            <source>Married ?</source>
            <translation>متزوج؟</translation>
        </message>
        <message>
            <source>Create Family Tree</source>
            <translation>إنشاء شجرة العائلة</translation>
        </message>
        <message numerus="yes">
            <source>%n Father's Sibling Added</source>
            <translation>
                <numerusform>أُضيف %n من إخوة الأب</numerusform>
                <numerusform>أُضيف أخ/أخت واحد للأب</numerusform>
                <numerusform>أُضيف اثنان من إخوة الأب</numerusform>
                <numerusform>أُضيف %n من إخوة الأب</numerusform>
                <numerusform>أُضيف %n من إخوة الأب</numerusform>
                <numerusform>أُضيف %n من إخوة الأب</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>MotherSideForm</name>
        <message>
            <source>Her Father Name</source>
            <translation>اسم والدها</translation>
        </message>
        <message>
            <source>Her Mother Name</source>
            <translation>اسم والدتها</translation>
        </message>
        <message>
            <source>her parents</source>
            <translation>والداها</translation>
        </message>
        <message>
            <source>her father</source>
            <translation>والدها</translation>
        </message>
        <message>
            <source>her mother</source>
            <translation>والدتها</translation>
        </message>
        <message>
            <source>1 brother/sister</source>
            <translation>أخ/أخت واحد</translation>
        </message>
        <message>
            <source>%1 brothers/sisters</source>
            <translation>%1 إخوة/أخوات</translation>
        </message>
        <message>
            <source>Add mother's family</source>
            <translation>إضافة عائلة الأم</translation>
        </message>
        <message>
            <source>Mother's family: %1 added</source>
            <translation>عائلة الأم: أُضيف %1</translation>
        </message>
        <message>
            <source>Added: %1</source>
            <translation>أُضيف: %1</translation>
        </message>
    </context>
    <context>
        <name>MotherSideViewController</name>
        <message>
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>تم</translation>
        </message>
        <message>
            <source>Mother's family</source>
            <translation>عائلة الأم</translation>
        </message>
        <message>
            <source>Her parents</source>
            <translation>والداها</translation>
        </message>
        <message>
            <source>Uncle/Aunt %1</source>
            <translation>عم/ة أو خال/ة %1</translation>
        </message>
        <message>
            <source>Add uncle or aunt</source>
            <translation>إضافة عم/ة أو خال/ة</translation>
        </message>
        <message>
            <source>Add cousin</source>
            <translation>إضافة ابن عم/خال</translation>
        </message>
        <message>
            <source>Remove uncle or aunt</source>
            <translation>إزالة العم/ة أو الخال/ة</translation>
        </message>
        <message>
            <source>Remove cousin</source>
            <translation>إزالة ابن العم/الخال</translation>
        </message>
        <message>
            <source>Alert</source>
            <extracomment>The title of the forms' alerts</extracomment>
            <translation>تنبيه</translation>
        </message>
        <message>
            <source>OK</source>
            <extracomment>An alert's button that closes it</extracomment>
            <translation>حسنًا</translation>
        </message>
        <message>
            <source>ok</source>
            <extracomment>An alert's button that closes it</extracomment>
            <translation>حسنًا</translation>
        </message>
    </context>
    <context>
        <name>Notice</name>
        <message>
            <source>Notice</source>
            <translation>إشعار</translation>
        </message>
    </context>
    <context>
        <name>PagedPdf</name>
        <message>
            <source>The output is not open for writing.</source>
            <translation>المخرج غير مفتوح للكتابة.</translation>
        </message>
        <message>
            <source>A poster is 1 to %1 pages across and down.</source>
            <translation>يتكون الملصق من 1 إلى %1 صفحات عرضًا وطولًا.</translation>
        </message>
        <message>
            <source>Family chart</source>
            <translation>شجرة العائلة</translation>
        </message>
        <message>
            <source>Could not set up the PDF's pages.</source>
            <translation>تعذر إعداد صفحات ملف PDF.</translation>
        </message>
        <message>
            <source>Could not start the PDF.</source>
            <translation>تعذر بدء ملف PDF.</translation>
        </message>
        <message>
            <source>Could not add a page to the PDF.</source>
            <translation>تعذرت إضافة صفحة إلى ملف PDF.</translation>
        </message>
        <message>
            <source>Could not write the PDF.</source>
            <translation>تعذرت كتابة ملف PDF.</translation>
        </message>
        <message>
            <source>Could not write the PDF: %1</source>
            <translation>تعذرت كتابة ملف PDF: %1</translation>
        </message>
    </context>
    <context>
        <name>PhotoBudget</name>
        <message>
            <source>the photos of this chart together have more than %1 megapixels to decode, the limit for one chart</source>
            <translation>صور هذه الشجرة معًا تتجاوز %1 ميغابكسل للفك، وهو الحد لشجرة واحدة</translation>
        </message>
        <message>
            <source>the photos of this chart together would take more than %1 MB of memory, the limit for one chart</source>
            <translation>صور هذه الشجرة معًا ستشغل أكثر من %1 ميغابايت من الذاكرة، وهو الحد لشجرة واحدة</translation>
        </message>
    </context>
    <context>
        <name>PhotoImport</name>
        <message>
            <source>Choose Media Type</source>
            <translation>اختر نوع الوسائط</translation>
        </message>
        <message>
            <source>Import Picture</source>
            <translation>استيراد صورة</translation>
        </message>
        <message>
            <source>Gallery</source>
            <translation>المعرض</translation>
        </message>
        <message>
            <source>Camera</source>
            <translation>الكاميرا</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>No Camera</source>
            <translation>لا توجد كاميرا</translation>
        </message>
        <message>
            <source>No camera is available on this device</source>
            <translation>لا تتوفر كاميرا على هذا الجهاز</translation>
        </message>
        <message>
            <source>Choose photos Only</source>
            <translation>اختر صورًا فقط</translation>
        </message>
        <message>
            <source>This photo would take the chart's photos past %1 MB of memory. Remove a photo or choose a smaller picture.</source>
            <translation>بهذه الصورة ستتجاوز صور الشجرة %1 ميغابايت من الذاكرة. أزل صورة أو اختر صورة أصغر.</translation>
        </message>
        <message>
            <source>Alert</source>
            <translation>تنبيه</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>حسنًا</translation>
        </message>
    </context>
    <context>
        <name>PhotoReader</name>
        <message>
            <source>no such file</source>
            <translation>الملف غير موجود</translation>
        </message>
        <message>
            <source>photo %1: the picture is %2 x %3 pixels, more than the limit of %4 megapixels</source>
            <translation>الصورة %1: أبعادها %2 × %3 بكسل، وهذا يتجاوز حد %4 ميغابكسل</translation>
        </message>
        <message>
            <source>photo %1: the picture is %2 x %3 pixels at %4 bits a pixel; decoding it would take %5 MB, more than the limit of %6 MB (save it with 8 bits a channel, or smaller)</source>
            <translation>الصورة %1: أبعادها %2 × %3 بكسل بعمق %4 بت للبكسل؛ يحتاج فكها إلى %5 ميغابايت، وهذا يتجاوز حد %6 ميغابايت (احفظها بـ 8 بت لكل قناة أو بحجم أصغر)</translation>
        </message>
        <message>
            <source>photo %1: %2</source>
            <translation>الصورة %1: %2</translation>
        </message>
        <message>
            <source>photo %1: not a file</source>
            <translation>الصورة %1: ليست ملفًا</translation>
        </message>
        <message>
            <source>photo %1: the file is empty</source>
            <translation>الصورة %1: الملف فارغ</translation>
        </message>
        <message>
            <source>photo %1: cannot read it: %2</source>
            <translation>الصورة %1: تتعذر قراءتها: %2</translation>
        </message>
        <message>
            <source>photo %1: not an image (or of a format that cannot be read)</source>
            <translation>الصورة %1: ليست صورة (أو بتنسيق لا يمكن قراءته)</translation>
        </message>
        <message>
            <source>photo %1: cannot decode it: %2</source>
            <translation>الصورة %1: يتعذر فكها: %2</translation>
        </message>
        <message>
            <source>photo %1: the picture is incomplete (the file ends early); its missing part shows grey</source>
            <translation>الصورة %1: الصورة غير مكتملة (ينتهي الملف مبكرًا)؛ يظهر الجزء المفقود باللون الرمادي</translation>
        </message>
    </context>
    <context>
        <name>PngPhoto</name>
        <message>
            <source>the picture data is damaged</source>
            <translation>بيانات الصورة تالفة</translation>
        </message>
        <message>
            <source>cannot read it: %1</source>
            <translation>تتعذر قراءتها: %1</translation>
        </message>
        <message>
            <source>cannot decode it: %1</source>
            <translation>يتعذر فكها: %1</translation>
        </message>
        <message>
            <source>cannot decode it: the picture was already read</source>
            <translation>يتعذر فكها: قُرئت الصورة من قبل</translation>
        </message>
        <message>
            <source>cannot decode it: not enough memory for %1 x %2 pixels</source>
            <translation>يتعذر فكها: لا توجد ذاكرة كافية لـ %1 × %2 بكسل</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Save Image</source>
            <translation>حفظ الصورة</translation>
        </message>
        <message>
            <source>PNG image (*.png)</source>
            <translation>صورة PNG (*.png)</translation>
        </message>
        <message>
            <source>Kinvora Tree</source>
            <translation>Kinvora Tree</translation>
        </message>
        <message>
            <source>Enter your family, then create the tree</source>
            <translation>أدخل عائلتك ثم أنشئ الشجرة</translation>
        </message>
    </context>
    <context>
        <name>RemovableTableCell</name>
        <message>
            <source>Remove</source>
            <translation>إزالة</translation>
        </message>
    </context>
    <context>
        <name>SceneExporter</name>
        <message>
            <source>The scale must be a number greater than 0.</source>
            <translation>يجب أن يكون المقياس رقمًا أكبر من 0.</translation>
        </message>
        <message>
            <source>The chart is too small to draw at scale %1.</source>
            <translation>الشجرة صغيرة جدًا لرسمها بالمقياس %1.</translation>
        </message>
        <message>
            <source>The chart would be %1 x %2 pixels at scale %3; pictures are limited to %4 megapixels and %5 pixels a side.</source>
            <translation>ستكون الشجرة %1 × %2 بكسل بالمقياس %3؛ الحد الأقصى للصور %4 ميغابكسل و%5 بكسل للضلع.</translation>
        </message>
        <message>
            <source>Use a scale of %1 or less.</source>
            <translation>استخدم مقياسًا قدره %1 أو أقل.</translation>
        </message>
        <message>
            <source>The family is too large to draw as one picture.</source>
            <translation>العائلة أكبر من أن تُرسم في صورة واحدة.</translation>
        </message>
        <message>
            <source>Not enough memory for a %1 x %2 picture.</source>
            <translation>لا توجد ذاكرة كافية لصورة بحجم %1 × %2.</translation>
        </message>
        <message>
            <source>Could not compress the picture.</source>
            <translation>تعذر ضغط الصورة.</translation>
        </message>
        <message>
            <source>Could not write the PNG: %1</source>
            <translation>تعذرت كتابة ملف PNG: %1</translation>
        </message>
        <message>
            <source>Could not write the SVG: %1</source>
            <translation>تعذرت كتابة ملف SVG: %1</translation>
        </message>
        <message>
            <source>Family chart</source>
            <translation>شجرة العائلة</translation>
        </message>
        <message>
            <source>Could not start the PDF.</source>
            <translation>تعذر بدء ملف PDF.</translation>
        </message>
        <message>
            <source>Could not write the PDF.</source>
            <translation>تعذرت كتابة ملف PDF.</translation>
        </message>
        <message>
            <source>The output is not open for writing.</source>
            <translation>المخرج غير مفتوح للكتابة.</translation>
        </message>
        <message>
            <source>An image is kept in memory, not written to a device.</source>
            <translation>الصورة محفوظة في الذاكرة ولم تُكتب إلى جهاز.</translation>
        </message>
        <message>
            <source>Could not write the PDF: %1</source>
            <translation>تعذرت كتابة ملف PDF: %1</translation>
        </message>
    </context>
    <context>
        <name>ShareSheetView</name>
        <message>
            <source>Share</source>
            <translation>مشاركة</translation>
        </message>
        <message>
            <source>Copy Image</source>
            <translation>نسخ الصورة</translation>
        </message>
        <message>
            <source>Copy Text</source>
            <translation>نسخ النص</translation>
        </message>
        <message>
            <source>Save Image As…</source>
            <translation>حفظ الصورة باسم…</translation>
        </message>
        <message>
            <source>Open in Image Viewer</source>
            <translation>فتح في عارض الصور</translation>
        </message>
        <message>
            <source>Email</source>
            <translation>البريد الإلكتروني</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>Image copied</source>
            <translation>نُسخت الصورة</translation>
        </message>
        <message>
            <source>Text copied</source>
            <translation>نُسخ النص</translation>
        </message>
        <message>
            <source>Kinvora Tree.png</source>
            <translation>Kinvora Tree.png</translation>
        </message>
        <message>
            <source>Saved to %1</source>
            <translation>حُفظت في %1</translation>
        </message>
        <message>
            <source>Image Not Saved</source>
            <translation>لم تُحفظ الصورة</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>حسنًا</translation>
        </message>
        <message>
            <source>Could Not Open Image</source>
            <translation>يتعذر فتح الصورة</translation>
        </message>
        <message>
            <source>No application is set up to show pictures. The picture is at %1</source>
            <translation>لا يوجد تطبيق مُعد لعرض الصور. الصورة موجودة في %1</translation>
        </message>
        <message>
            <source>Kinvora Tree</source>
            <translation>Kinvora Tree</translation>
        </message>
        <message>
            <source>Could Not Send Email</source>
            <translation>يتعذر إرسال البريد الإلكتروني</translation>
        </message>
    </context>
    <context>
        <name>SvgSceneWriter</name>
        <message>
            <source>Family chart</source>
            <translation>شجرة العائلة</translation>
        </message>
    </context>
    <context>
        <name>TableMarriedCell</name>
        <message>
            <source>Married ?</source>
            <translation>متزوج؟</translation>
        </message>
        <message>
            <source>Married</source>
            <translation>متزوج</translation>
        </message>
    </context>
    <context>
        <name>TreeFrameViewController</name>
        <message>
            <source>Back</source>
            <translation>رجوع</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>الخيارات</translation>
        </message>
        <message>
            <source>Family Tree</source>
            <translation>شجرة العائلة</translation>
        </message>
        <message>
            <source>Options menu</source>
            <translation>قائمة الخيارات</translation>
        </message>
        <message>
            <source>Zoom In</source>
            <translation>تكبير</translation>
        </message>
        <message>
            <source>Zoom Out</source>
            <translation>تصغير</translation>
        </message>
        <message>
            <source>Actual Size</source>
            <translation>الحجم الفعلي</translation>
        </message>
        <message>
            <source>Fit</source>
            <translation>ملاءمة</translation>
        </message>
        <message>
            <source>Colours</source>
            <translation>الألوان</translation>
        </message>
        <message>
            <source>Backgrounds</source>
            <translation>الخلفيات</translation>
        </message>
        <message>
            <source>Chart settings</source>
            <translation>إعدادات الشجرة</translation>
        </message>
        <message>
            <source>Print…</source>
            <translation>طباعة…</translation>
        </message>
        <message>
            <source>Life years…</source>
            <translation>سنتا الميلاد والوفاة…</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>Background</source>
            <translation>الخلفية</translation>
        </message>
        <message>
            <source>BG Color</source>
            <translation>لون الخلفية</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>معاينة</translation>
        </message>
        <message>
            <source>Cannot Preview</source>
            <translation>تتعذّر المعاينة</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>حسنًا</translation>
        </message>
    </context>
    <context>
        <name>ValidationMessage</name>
        <message>
            <source>Name is Required</source>
            <translation>الاسم مطلوب</translation>
        </message>
        <message>
            <source>Father is required,if grand father is filled</source>
            <translation>الأب مطلوب إذا أُدخل الجد</translation>
        </message>
        <message>
            <source>Father is required,if Grand Mother is filled</source>
            <translation>الأب مطلوب إذا أُدخلت الجدة</translation>
        </message>
        <message>
            <source>wife Name is required,if Married</source>
            <translation>اسم الزوج/الزوجة مطلوب إذا كنت متزوجًا</translation>
        </message>
        <message>
            <source>Father Name is Required</source>
            <translation>اسم الأب مطلوب</translation>
        </message>
        <message>
            <source>The maximum limit of father sibling 4</source>
            <translation>الحد الأقصى 4 من إخوة الأب</translation>
        </message>
        <message>
            <source>Maximum child limit 4</source>
            <translation>الحد الأقصى 4 أبناء</translation>
        </message>
        <message>
            <source>Wife Name is Required</source>
            <translation>اسم الزوج/الزوجة مطلوب</translation>
        </message>
        <message>
            <source>Mother Name is Required</source>
            <translation>اسم الأم مطلوب</translation>
        </message>
        <message>
            <source>Mother is required, if her father is filled</source>
            <translation>الأم مطلوبة إذا أُدخل والدها</translation>
        </message>
        <message>
            <source>Mother is required, if her mother is filled</source>
            <translation>الأم مطلوبة إذا أُدخلت والدتها</translation>
        </message>
    </context>
    <context>
        <name>WholeFile</name>
        <message>
            <source>Could not write %1: %2</source>
            <translation>تعذرت كتابة %1: %2</translation>
        </message>
        <message>
            <source>only %1 of %2 bytes were stored</source>
            <translation>خُزّن %1 فقط من %2 بايت</translation>
        </message>
        <message>
            <source>it is not a regular file</source>
            <translation>ليس ملفًا عاديًا</translation>
        </message>
        <message>
            <source>no free file name was found</source>
            <translation>لم يُعثر على اسم ملف متاح</translation>
        </message>
    </context>
    <context>
        <name>collectionviewCell</name>
        <message>
            <source>Selected</source>
            <translation>محدد</translation>
        </message>
    </context>
    <context>
        <name>tableViewCell</name>
        <message>
            <source>Add</source>
            <translation>إضافة</translation>
        </message>
    </context>
</TS>
