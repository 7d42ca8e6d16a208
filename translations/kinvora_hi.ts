<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
    <context>
        <name>AppDelegate</name>
        <message>
            <source>%1's family — %2</source>
            <translation>%1 का परिवार — %2</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>बंद करें</translation>
        </message>
        <message>
            <source>New Family</source>
            <translation>नया परिवार</translation>
        </message>
        <message>
            <source>Open Family</source>
            <translation>परिवार खोलें</translation>
        </message>
        <message>
            <source>Save Family</source>
            <translation>परिवार सहेजें</translation>
        </message>
        <message>
            <source>Sorry about that</source>
            <translation>क्षमा करें</translation>
        </message>
        <message>
            <source>Kinvora Tree stopped unexpectedly last time. A report was kept on this device.</source>
            <translation>Kinvora Tree पिछली बार अचानक बंद हो गया था। इस डिवाइस पर एक रिपोर्ट रखी गई है।</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>ठीक है</translation>
        </message>
        <message>
            <source>Language Not Available</source>
            <translation>भाषा उपलब्ध नहीं</translation>
        </message>
        <message>
            <source>The translation could not be loaded; the app stays in English.</source>
            <translation>अनुवाद लोड नहीं हो सका; ऐप अंग्रेज़ी में ही रहेगा।</translation>
        </message>
    </context>
    <context>
        <name>AppFlow</name>
        <message>
            <source>Your family could not be kept (%1). It is tried again at your next change.</source>
            <translation>आपका परिवार सहेजा नहीं जा सका (%1)। आपके अगले बदलाव पर फिर कोशिश की जाएगी।</translation>
        </message>
    </context>
    <context>
        <name>BackgroundCatalog</name>
        <message>
            <source>Kraft paper</source>
            <translation>क्राफ़्ट पेपर</translation>
        </message>
        <message>
            <source>Wood planks</source>
            <translation>लकड़ी के तख़्ते</translation>
        </message>
        <message>
            <source>Sky</source>
            <translation>आसमान</translation>
        </message>
        <message>
            <source>Sunset</source>
            <translation>सूर्यास्त</translation>
        </message>
        <message>
            <source>Chalkboard</source>
            <translation>ब्लैकबोर्ड</translation>
        </message>
        <message>
            <source>Denim</source>
            <translation>डेनिम</translation>
        </message>
        <message>
            <source>Waves</source>
            <translation>लहरें</translation>
        </message>
        <message>
            <source>Night</source>
            <translation>रात</translation>
        </message>
        <message>
            <source>Forest</source>
            <translation>जंगल</translation>
        </message>
        <message>
            <source>Low poly</source>
            <translation>लो पॉली</translation>
        </message>
        <message>
            <source>Polka dots</source>
            <translation>पोल्का डॉट्स</translation>
        </message>
        <message>
            <source>Chevron</source>
            <translation>शेवरॉन</translation>
        </message>
        <message>
            <source>Marble</source>
            <translation>संगमरमर</translation>
        </message>
        <message>
            <source>Mountains</source>
            <translation>पहाड़</translation>
        </message>
        <message>
            <source>Honeycomb</source>
            <translation>मधुकोश</translation>
        </message>
    </context>
    <context>
        <name>BoundedFile</name>
        <message>
            <source>a device, not a file</source>
            <translation>एक डिवाइस, फ़ाइल नहीं</translation>
        </message>
        <message>
            <source>a socket, not a file</source>
            <translation>एक सॉकेट, फ़ाइल नहीं</translation>
        </message>
    </context>
    <context>
        <name>ButtonTableViewCell</name>
        <message>
            <source>Create Family Tree</source>
            <translation>वंश वृक्ष बनाएँ</translation>
        </message>
    </context>
    <context>
        <name>Camera</name>
        <message>
            <source>The camera's part of the app could not be loaded: %1</source>
            <translation>ऐप का कैमरा वाला हिस्सा लोड नहीं हो सका: %1</translation>
        </message>
    </context>
    <context>
        <name>CameraViewController</name>
        <message>
            <source>Viewfinder</source>
            <translation>व्यूफ़ाइंडर</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>रद्द करें</translation>
        </message>
        <message>
            <source>Take photo</source>
            <translation>फ़ोटो लें</translation>
        </message>
        <message>
            <source>No camera is available on this device</source>
            <translation>इस डिवाइस पर कोई कैमरा उपलब्ध नहीं है</translation>
        </message>
        <message>
            <source>The camera could not take the photo: %1</source>
            <translation>कैमरा फ़ोटो नहीं ले सका: %1</translation>
        </message>
        <message>
            <source>The camera could not be started: %1</source>
            <translation>कैमरा शुरू नहीं हो सका: %1</translation>
        </message>
    </context>
    <context>
        <name>CaptureViewController</name>
        <message>
            <source>Family tree</source>
            <translation>वंश वृक्ष</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>वापस</translation>
        </message>
        <message>
            <source>Actions</source>
            <translation>कार्रवाइयाँ</translation>
        </message>
        <message>
            <source>Print…</source>
            <translation>प्रिंट करें…</translation>
        </message>
        <message>
            <source>Image Not Saved</source>
            <translation>चित्र सहेजा नहीं गया</translation>
        </message>
        <message>
            <source>There is not enough memory to draw the picture.</source>
            <translation>चित्र बनाने के लिए पर्याप्त मेमोरी नहीं है।</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>ठीक है</translation>
        </message>
        <message>
            <source>Cannot Share</source>
            <translation>शेयर नहीं हो सकता</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>ठीक है</translation>
        </message>
        <message>
            <source>Cannot Open Link</source>
            <translation>लिंक नहीं खुल सकता</translation>
        </message>
        <message>
            <source>Nothing on this computer opens this link. You can copy it from here:
%1</source>
            <translation>इस कंप्यूटर पर कोई प्रोग्राम यह लिंक नहीं खोलता। आप इसे यहाँ से कॉपी कर सकते हैं:
%1</translation>
        </message>
        <message>
            <source>I just love  KinvoraTree App and hope you will love it too. 
 </source>
            <translation>मुझे KinvoraTree ऐप बहुत पसंद है और उम्मीद है आपको भी पसंद आएगा। 
 </translation>
        </message>
        <message>
            <source>Thank you for taking the time to fill feedback form. By providing us your feedback, you are helping us understand what we do well and what improvements we need to implement.</source>
            <translation>फ़ीडबैक फ़ॉर्म भरने के लिए समय निकालने का धन्यवाद। आपके फ़ीडबैक से हमें समझने में मदद मिलती है कि हम क्या अच्छा करते हैं और हमें क्या सुधारना है।</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>सहेजें</translation>
        </message>
        <message>
            <source>Share</source>
            <translation>शेयर करें</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>होम</translation>
        </message>
        <message>
            <source>Rate Us</source>
            <translation>रेटिंग दें</translation>
        </message>
        <message>
            <source>More App</source>
            <translation>और ऐप</translation>
        </message>
        <message>
            <source>Feedback</source>
            <translation>फ़ीडबैक</translation>
        </message>
        <message>
            <source>Image saved successfully</source>
            <translation>चित्र सहेज लिया गया</translation>
        </message>
        <message>
            <source>Could Not Send Email</source>
            <translation>ईमेल नहीं भेजा जा सका</translation>
        </message>
        <message>
            <source>Your device could not send e-mail.  Please check e-mail configuration and try again.</source>
            <translation>आपका डिवाइस ईमेल नहीं भेज सका। कृपया ईमेल सेटिंग जाँचें और फिर से कोशिश करें।</translation>
        </message>
    </context>
    <context>
        <name>ChartPrinter</name>
        <message>
            <source>Family chart</source>
            <translation>वंश वृक्ष</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>प्रिंट करें</translation>
        </message>
        <message>
            <source>Print preview</source>
            <translation>प्रिंट पूर्वावलोकन</translation>
        </message>
        <message>
            <source>1 page</source>
            <translation>1 पेज</translation>
        </message>
        <message>
            <source>2 × 2 pages</source>
            <translation>2 × 2 पेज</translation>
        </message>
        <message>
            <source>3 × 3 pages</source>
            <translation>3 × 3 पेज</translation>
        </message>
        <message>
            <source>Not Printed</source>
            <translation>प्रिंट नहीं हुआ</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>ठीक है</translation>
        </message>
        <message>
            <source>Pages</source>
            <translation>पेज</translation>
        </message>
        <message>
            <source>The chart on one page, or as a poster over several pages with cut marks</source>
            <translation>वंश वृक्ष एक पेज पर, या कट मार्क के साथ कई पेजों पर पोस्टर के रूप में</translation>
        </message>
        <message>
            <source>Printing could not be loaded: %1</source>
            <translation>प्रिंटिंग लोड नहीं हो सकी: %1</translation>
        </message>
    </context>
    <context>
        <name>ChartSettingsSheet</name>
        <message>
            <source>Chart settings</source>
            <translation>वंश वृक्ष सेटिंग्स</translation>
        </message>
        <message>
            <source>Full names</source>
            <translation>पूरे नाम</translation>
        </message>
        <message>
            <source>Captions wrap to two lines before they are cut</source>
            <translation>कैप्शन कटने से पहले दो पंक्तियों तक फैलते हैं</translation>
        </message>
        <message>
            <source>Life years</source>
            <translation>जन्म–मृत्यु वर्ष</translation>
        </message>
        <message>
            <source>Birth and death years under the names, where known</source>
            <translation>नामों के नीचे जन्म और मृत्यु वर्ष, जहाँ ज्ञात हों</translation>
        </message>
        <message>
            <source>Photo buttons in pictures</source>
            <translation>चित्रों में फ़ोटो बटन</translation>
        </message>
        <message>
            <source>Empty boxes show the add-photo icon in the preview, saved and shared pictures</source>
            <translation>खाली बॉक्स पूर्वावलोकन और सहेजे व शेयर किए गए चित्रों में फ़ोटो जोड़ने का आइकन दिखाते हैं</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>हो गया</translation>
        </message>
    </context>
    <context>
        <name>ChartView</name>
        <message>
            <source>Has a photo</source>
            <translation>फ़ोटो है</translation>
        </message>
        <message>
            <source>No photo yet</source>
            <translation>अभी कोई फ़ोटो नहीं</translation>
        </message>
        <message>
            <source>Family chart</source>
            <translation>वंश वृक्ष</translation>
        </message>
        <message>
            <source>Photo of %1</source>
            <translation>%1 की फ़ोटो</translation>
        </message>
    </context>
    <context>
        <name>ColorNames</name>
        <message>
            <source>Red</source>
            <translation>लाल</translation>
        </message>
        <message>
            <source>Light red</source>
            <translation>हल्का लाल</translation>
        </message>
        <message>
            <source>Pink</source>
            <translation>गुलाबी</translation>
        </message>
        <message>
            <source>Light pink</source>
            <translation>हल्का गुलाबी</translation>
        </message>
        <message>
            <source>Purple</source>
            <translation>बैंगनी</translation>
        </message>
        <message>
            <source>Light purple</source>
            <translation>हल्का बैंगनी</translation>
        </message>
        <message>
            <source>Deep purple</source>
            <translation>गहरा बैंगनी</translation>
        </message>
        <message>
            <source>Light deep purple</source>
            <translation>हल्का गहरा बैंगनी</translation>
        </message>
        <message>
            <source>Indigo</source>
            <translation>जामुनी</translation>
        </message>
        <message>
            <source>Light indigo</source>
            <translation>हल्का जामुनी</translation>
        </message>
        <message>
            <source>Blue</source>
            <translation>नीला</translation>
        </message>
        <message>
            <source>Light blue</source>
            <translation>हल्का नीला</translation>
        </message>
        <message>
            <source>Sky blue</source>
            <translation>आसमानी</translation>
        </message>
        <message>
            <source>Light sky blue</source>
            <translation>हल्का आसमानी</translation>
        </message>
        <message>
            <source>Cyan</source>
            <translation>सियान</translation>
        </message>
        <message>
            <source>Light cyan</source>
            <translation>हल्का सियान</translation>
        </message>
        <message>
            <source>Teal</source>
            <translation>टील</translation>
        </message>
        <message>
            <source>Light teal</source>
            <translation>हल्का टील</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>हरा</translation>
        </message>
        <message>
            <source>Light green</source>
            <translation>हल्का हरा</translation>
        </message>
        <message>
            <source>Leaf green</source>
            <translation>पत्ती हरा</translation>
        </message>
        <message>
            <source>Light leaf green</source>
            <translation>हल्का पत्ती हरा</translation>
        </message>
        <message>
            <source>Lime</source>
            <translation>लाइम</translation>
        </message>
        <message>
            <source>Light lime</source>
            <translation>हल्का लाइम</translation>
        </message>
        <message>
            <source>Yellow</source>
            <translation>पीला</translation>
        </message>
        <message>
            <source>Light yellow</source>
            <translation>हल्का पीला</translation>
        </message>
        <message>
            <source>Amber</source>
            <translation>एम्बर</translation>
        </message>
        <message>
            <source>Light amber</source>
            <translation>हल्का एम्बर</translation>
        </message>
        <message>
            <source>Orange</source>
            <translation>नारंगी</translation>
        </message>
        <message>
            <source>Light orange</source>
            <translation>हल्का नारंगी</translation>
        </message>
        <message>
            <source>Deep orange</source>
            <translation>गहरा नारंगी</translation>
        </message>
        <message>
            <source>Light deep orange</source>
            <translation>हल्का गहरा नारंगी</translation>
        </message>
        <message>
            <source>Brown</source>
            <translation>भूरा</translation>
        </message>
        <message>
            <source>Light brown</source>
            <translation>हल्का भूरा</translation>
        </message>
        <message>
            <source>Grey</source>
            <translation>स्लेटी</translation>
        </message>
        <message>
            <source>Light grey</source>
            <translation>हल्का स्लेटी</translation>
        </message>
        <message>
            <source>Blue grey</source>
            <translation>नीला-स्लेटी</translation>
        </message>
        <message>
            <source>Light blue grey</source>
            <translation>हल्का नीला-स्लेटी</translation>
        </message>
        <message>
            <source>Black</source>
            <translation>काला</translation>
        </message>
        <message>
            <source>White</source>
            <translation>सफ़ेद</translation>
        </message>
    </context>
    <context>
        <name>CommandLine</name>
        <message>
            <source>standard input</source>
            <translation>मानक इनपुट</translation>
        </message>
        <message>
            <source>scene takes one family file</source>
            <translation>scene एक ही परिवार फ़ाइल लेता है</translation>
        </message>
        <message>
            <source>cannot write the scene: %1</source>
            <translation>सीन नहीं लिखा जा सकता: %1</translation>
        </message>
        <message>
            <source>%1 needs a file name</source>
            <translation>%1 को फ़ाइल नाम चाहिए</translation>
        </message>
        <message>
            <source>--scale needs a number</source>
            <translation>--scale को एक संख्या चाहिए</translation>
        </message>
        <message>
            <source>--scale needs a number greater than 0, not "%1"</source>
            <translation>--scale को 0 से बड़ी संख्या चाहिए, "%1" नहीं</translation>
        </message>
        <message>
            <source>--paper needs a paper size: %1</source>
            <translation>--paper को कागज़ का आकार चाहिए: %1</translation>
        </message>
        <message>
            <source>--paper needs one of %1, not "%2"</source>
            <translation>--paper को %1 में से एक चाहिए, "%2" नहीं</translation>
        </message>
        <message>
            <source>--poster needs columns x rows, such as 2x2</source>
            <translation>--poster को कॉलम x पंक्तियाँ चाहिए, जैसे 2x2</translation>
        </message>
        <message>
            <source>--poster needs columns x rows from 1 to %1 each, such as 2x2, not "%2"</source>
            <translation>--poster को 1 से %1 तक कॉलम x पंक्तियाँ चाहिए, जैसे 2x2, "%2" नहीं</translation>
        </message>
        <message>
            <source>unknown option %1</source>
            <translation>अज्ञात विकल्प %1</translation>
        </message>
        <message>
            <source>render takes one family file</source>
            <translation>render एक ही परिवार फ़ाइल लेता है</translation>
        </message>
        <message>
            <source>render needs a family file</source>
            <translation>render को एक परिवार फ़ाइल चाहिए</translation>
        </message>
        <message>
            <source>render needs an output file: -o OUT.png, OUT.svg or OUT.pdf</source>
            <translation>render को आउटपुट फ़ाइल चाहिए: -o OUT.png, OUT.svg या OUT.pdf</translation>
        </message>
        <message>
            <source>cannot tell the format of %1: the name must end in .png, .svg or .pdf</source>
            <translation>%1 का फ़ॉर्मैट पता नहीं चल सका: नाम .png, .svg या .pdf पर ख़त्म होना चाहिए</translation>
        </message>
        <message>
            <source>--poster needs --paper to say the size of its pages</source>
            <translation>--poster को पेजों का आकार बताने के लिए --paper चाहिए</translation>
        </message>
        <message>
            <source>--paper writes a PDF: the output's name must end in .pdf, not %1</source>
            <translation>--paper PDF लिखता है: आउटपुट का नाम .pdf पर ख़त्म होना चाहिए, %1 नहीं</translation>
        </message>
        <message>
            <source>--scale does not go with --paper: the chart is fitted to the paper</source>
            <translation>--scale, --paper के साथ नहीं चलता: वंश वृक्ष कागज़ में फ़िट किया जाता है</translation>
        </message>
        <message>
            <source>cannot render %1: %2</source>
            <translation>%1 नहीं बनाया जा सकता: %2</translation>
        </message>
        <message>
            <source>warning: %1</source>
            <translation>चेतावनी: %1</translation>
        </message>
        <message>
            <source>no command given</source>
            <translation>कोई कमांड नहीं दी गई</translation>
        </message>
        <message>
            <source>unknown command %1</source>
            <translation>अज्ञात कमांड %1</translation>
        </message>
        <message>
            <source>  kinvora-tree --lang CODE COMMAND ...
      Write the messages in the language CODE (%1); without it, in the
      system's language.
</source>
            <translation>  kinvora-tree --lang CODE COMMAND ...
      संदेश CODE भाषा (%1) में लिखें; इसके बिना, सिस्टम की भाषा में।
</translation>
        </message>
        <message>
            <source>--lang needs one of %1, not "%2"</source>
            <translation>--lang को %1 में से एक चाहिए, "%2" नहीं</translation>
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
            <translation>उपयोग:
  kinvora-tree scene FAMILY.json
      वंश वृक्ष के व्यू JSON के रूप में दिखाएँ।
  kinvora-tree render FAMILY.json -o OUT [--scale N]
      वंश वृक्ष को उसकी पृष्ठभूमि पर OUT में बनाएँ: OUT के एक्सटेंशन के अनुसार
      PNG, SVG या PDF, वंश वृक्ष के आकार का N गुना (डिफ़ॉल्ट 1)।
  kinvora-tree render FAMILY.json -o OUT.pdf --paper SIZE [--poster CxR]
      वंश वृक्ष को कागज़ पर PDF के रूप में रखें: एक SIZE पेज में फ़िट (A4, A3 या
      Letter; ऊँचाई से चौड़े वंश वृक्ष के लिए लैंडस्केप), या --poster से C x R
      पेजों पर फैला हुआ (हर एक 1 से 10), 10 mm ओवरलैप और कट मार्क के साथ।
  render वंश वृक्ष की सेटिंग्स भी लेता है, जो परिवार फ़ाइल की सेटिंग्स से ऊपर हैं:
      --full-names        कैप्शन कटने से पहले दो पंक्तियों तक फैलते हैं
      --life-years        नामों के नीचे जन्म और मृत्यु वर्ष
      --no-photo-buttons  खाली बॉक्स सादे, फ़ोटो जोड़ने के आइकन के बिना
      --short-names, --no-life-years, --photo-buttons  इनके उलट
%1  kinvora-tree --help | --version

मानक इनपुट से परिवार पढ़ने के लिए FAMILY.json की जगह - दिया जा सकता है।

एग्ज़िट स्थिति: 0 पूरा, 2 अमान्य परिवार फ़ाइल या कमांड, 1 कोई फ़ाइल पढ़ी या
लिखी नहीं जा सकी।
</translation>
        </message>
    </context>
    <context>
        <name>CropView</name>
        <message>
            <source>Crop frame</source>
            <translation>क्रॉप फ़्रेम</translation>
        </message>
        <message>
            <source>Drag to move the square, drag a corner or pinch to resize it</source>
            <translation>वर्ग खिसकाने के लिए खींचें; आकार बदलने के लिए कोना खींचें या पिंच करें</translation>
        </message>
    </context>
    <context>
        <name>CropViewController</name>
        <message>
            <source>Move and Scale</source>
            <translation>खिसकाएँ और आकार बदलें</translation>
        </message>
        <message>
            <source>Loading picture…</source>
            <translation>चित्र लोड हो रहा है…</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>रद्द करें</translation>
        </message>
        <message>
            <source>Choose</source>
            <translation>चुनें</translation>
        </message>
    </context>
    <context>
        <name>CustomPhotoAlbum</name>
        <message>
            <source>Kinvora Tree may not add pictures to your photo library. %1</source>
            <translation>Kinvora Tree आपकी फ़ोटो लाइब्रेरी में चित्र नहीं जोड़ सकता। %1</translation>
        </message>
        <message>
            <source>The album "%1" could not be created: %2</source>
            <translation>एल्बम "%1" नहीं बन सका: %2</translation>
        </message>
        <message>
            <source>The album "%1" was created but cannot be found.</source>
            <translation>एल्बम "%1" बन गया, लेकिन मिल नहीं रहा।</translation>
        </message>
        <message>
            <source>The picture could not be added to the album "%1": %2</source>
            <translation>चित्र एल्बम "%1" में नहीं जोड़ा जा सका: %2</translation>
        </message>
    </context>
    <context>
        <name>DesktopImagePickerController</name>
        <message>
            <source>Photos and videos (%1)</source>
            <translation>फ़ोटो और वीडियो (%1)</translation>
        </message>
        <message>
            <source>Photos (%1)</source>
            <translation>फ़ोटो (%1)</translation>
        </message>
        <message>
            <source>All files (*)</source>
            <translation>सभी फ़ाइलें (*)</translation>
        </message>
        <message>
            <source>Choose a Photo</source>
            <translation>फ़ोटो चुनें</translation>
        </message>
    </context>
    <context>
        <name>DesktopMailComposer</name>
        <message>
            <source>The mail program did not take the message.</source>
            <translation>मेल प्रोग्राम ने संदेश स्वीकार नहीं किया।</translation>
        </message>
    </context>
    <context>
        <name>DesktopPhotoLibrary</name>
        <message>
            <source>The album folder %1 no longer exists.</source>
            <translation>एल्बम फ़ोल्डर %1 अब मौजूद नहीं है।</translation>
        </message>
        <message>
            <source>Could not write the picture: %1</source>
            <translation>चित्र नहीं लिखा जा सका: %1</translation>
        </message>
        <message>
            <source>Make sure the pictures folder %1 exists and you may write to it, then save again.</source>
            <translation>पक्का करें कि चित्र फ़ोल्डर %1 मौजूद है और आप उसमें लिख सकते हैं, फिर दोबारा सहेजें।</translation>
        </message>
        <message>
            <source>"%1" is not an album title.</source>
            <translation>"%1" एल्बम का शीर्षक नहीं है।</translation>
        </message>
        <message>
            <source>Could not create the folder "%1" in %2.</source>
            <translation>%2 में फ़ोल्डर "%1" नहीं बन सका।</translation>
        </message>
    </context>
    <context>
        <name>ExportExecutor</name>
        <message>
            <source>cannot write %1: %2</source>
            <translation>%1 नहीं लिखा जा सकता: %2</translation>
        </message>
        <message>
            <source>There is no chart to export.</source>
            <translation>निर्यात करने के लिए कोई वंश वृक्ष नहीं है।</translation>
        </message>
        <message>
            <source>The export has no file or device to write to.</source>
            <translation>निर्यात के लिए लिखने को कोई फ़ाइल या डिवाइस नहीं है।</translation>
        </message>
        <message>
            <source>Pages are written as PDF only.</source>
            <translation>पेज केवल PDF के रूप में लिखे जाते हैं।</translation>
        </message>
        <message>
            <source>There is no screen to draw the chart on.</source>
            <translation>चार्ट बनाने के लिए कोई स्क्रीन नहीं है।</translation>
        </message>
        <message>
            <source>There is not enough memory to draw the picture.</source>
            <translation>चित्र बनाने के लिए पर्याप्त मेमोरी नहीं है।</translation>
        </message>
        <message>
            <source>The export has no pages to draw.</source>
            <translation>निर्यात में बनाने के लिए कोई पेज नहीं है।</translation>
        </message>
        <message>
            <source>The printer could not be started.</source>
            <translation>प्रिंटर शुरू नहीं हो सका।</translation>
        </message>
        <message>
            <source>The pages could not be printed.</source>
            <translation>पेज प्रिंट नहीं हो सके।</translation>
        </message>
    </context>
    <context>
        <name>FamilyFile</name>
        <message>
            <source>"%1" must be a name or {"name": ..., "photo": ...}</source>
            <translation>"%1" एक नाम या {"name": ..., "photo": ...} होना चाहिए</translation>
        </message>
        <message>
            <source>"%1" must be text</source>
            <translation>"%1" टेक्स्ट होना चाहिए</translation>
        </message>
        <message>
            <source>"%1" must be a list of names</source>
            <translation>"%1" नामों की सूची होना चाहिए</translation>
        </message>
        <message>
            <source>"%1" must be true or false</source>
            <translation>"%1" true या false होना चाहिए</translation>
        </message>
        <message>
            <source>"%1" must be a name or {"name": ..., "married": ..., "spouse": ..., "children": [...]}</source>
            <translation>"%1" एक नाम या {"name": ..., "married": ..., "spouse": ..., "children": [...]} होना चाहिए</translation>
        </message>
        <message>
            <source>"%1" must be a list of %2</source>
            <translation>"%1" %2 की सूची होना चाहिए</translation>
        </message>
        <message>
            <source>The family file is not UTF-8 text (it looks like UTF-16); save it as UTF-8.</source>
            <translation>परिवार फ़ाइल UTF-8 टेक्स्ट नहीं है (यह UTF-16 लगती है); इसे UTF-8 में सहेजें।</translation>
        </message>
        <message>
            <source>The family file is not UTF-8 text (line %1, column %2); save it as UTF-8.</source>
            <translation>परिवार फ़ाइल UTF-8 टेक्स्ट नहीं है (पंक्ति %1, कॉलम %2); इसे UTF-8 में सहेजें।</translation>
        </message>
        <message>
            <source>The family file is empty.</source>
            <translation>परिवार फ़ाइल खाली है।</translation>
        </message>
        <message>
            <source>The family file is not valid JSON: %1 (line %2, column %3)</source>
            <translation>परिवार फ़ाइल मान्य JSON नहीं है: %1 (पंक्ति %2, कॉलम %3)</translation>
        </message>
        <message>
            <source>The family file must be a JSON object: {"self": ..., ...}</source>
            <translation>परिवार फ़ाइल एक JSON ऑब्जेक्ट होनी चाहिए: {"self": ..., ...}</translation>
        </message>
        <message>
            <source>"self" is missing: the family file must name its person</source>
            <translation>"self" नहीं है: परिवार फ़ाइल में उसके व्यक्ति का नाम होना चाहिए</translation>
        </message>
        <message>
            <source>uncles and aunts</source>
            <translation>चाचा-बुआ</translation>
        </message>
        <message>
            <source>brothers and sisters</source>
            <translation>भाई-बहनों</translation>
        </message>
        <message>
            <source>standard input</source>
            <translation>मानक इनपुट</translation>
        </message>
        <message>
            <source>cannot read %1: %2</source>
            <translation>%1 पढ़ा नहीं जा सकता: %2</translation>
        </message>
        <message>
            <source>larger than %1 MB: too large for a family file</source>
            <translation>%1 MB से बड़ी: परिवार फ़ाइल के लिए बहुत बड़ी</translation>
        </message>
        <message>
            <source>"%1" must be a year or a date, such as 1901 or "12 MAR 1901"</source>
            <translation>"%1" एक वर्ष या तारीख होना चाहिए, जैसे 1901 या "12 MAR 1901"</translation>
        </message>
        <message>
            <source>"settings" must be {"full_names": ..., "life_years": ..., "photo_buttons_in_pictures": ...}</source>
            <translation>"settings" {"full_names": ..., "life_years": ..., "photo_buttons_in_pictures": ...} होना चाहिए</translation>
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
            <translation>%1 के परिवार के साथ जारी रखें?</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>जारी रखें</translation>
        </message>
        <message>
            <source>Start new</source>
            <translation>नया शुरू करें</translation>
        </message>
        <message>
            <source>This family could not be opened: %1</source>
            <translation>यह परिवार नहीं खुल सका: %1</translation>
        </message>
        <message>
            <source>Alert</source>
            <translation>सूचना</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>ठीक है</translation>
        </message>
        <message>
            <source>Family</source>
            <translation>परिवार</translation>
        </message>
        <message>
            <source>New family</source>
            <translation>नया परिवार</translation>
        </message>
        <message>
            <source>Start a new family? %1's family stays under Recent families.</source>
            <translation>नया परिवार शुरू करें? %1 का परिवार "हाल के परिवार" में रहेगा।</translation>
        </message>
        <message>
            <source>Clear the forms and start a new family?</source>
            <translation>फ़ॉर्म खाली करके नया परिवार शुरू करें?</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>रद्द करें</translation>
        </message>
        <message>
            <source>Open family</source>
            <translation>परिवार खोलें</translation>
        </message>
        <message>
            <source>Family files (*.json)</source>
            <translation>परिवार फ़ाइलें (*.json)</translation>
        </message>
        <message>
            <source>Save family</source>
            <translation>परिवार सहेजें</translation>
        </message>
        <message>
            <source>Export GEDCOM</source>
            <translation>GEDCOM निर्यात करें</translation>
        </message>
        <message>
            <source>GEDCOM files (*.ged *.GED *.gedcom)</source>
            <translation>GEDCOM फ़ाइलें (*.ged *.GED *.gedcom)</translation>
        </message>
        <message>
            <source>Saved to %1</source>
            <translation>%1 में सहेजा गया</translation>
        </message>
        <message>
            <source>Import GEDCOM</source>
            <translation>GEDCOM आयात करें</translation>
        </message>
        <message>
            <source>Imported</source>
            <translation>आयात हुआ</translation>
        </message>
    </context>
    <context>
        <name>FamilyMenu</name>
        <message>
            <source>Family menu</source>
            <translation>परिवार मेनू</translation>
        </message>
        <message>
            <source>Recent families</source>
            <translation>हाल के परिवार</translation>
        </message>
        <message>
            <source>New family</source>
            <translation>नया परिवार</translation>
        </message>
        <message>
            <source>Open family…</source>
            <translation>परिवार खोलें…</translation>
        </message>
        <message>
            <source>Save family…</source>
            <translation>परिवार सहेजें…</translation>
        </message>
        <message>
            <source>Import GEDCOM…</source>
            <translation>GEDCOM आयात करें…</translation>
        </message>
        <message>
            <source>Export GEDCOM…</source>
            <translation>GEDCOM निर्यात करें…</translation>
        </message>
        <message>
            <source>No recent families</source>
            <translation>कोई हाल का परिवार नहीं</translation>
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
            <translation>भाषा</translation>
        </message>
        <message>
            <source>System language</source>
            <translation>सिस्टम की भाषा</translation>
        </message>
    </context>
    <context>
        <name>FamilyStore</name>
        <message>
            <source>Could not make the photo folder %1</source>
            <translation>फ़ोटो फ़ोल्डर %1 नहीं बन सका</translation>
        </message>
        <message>
            <source>Could not save the photo %1</source>
            <translation>फ़ोटो %1 सहेजी नहीं जा सकी</translation>
        </message>
        <message>
            <source> photos</source>
            <translation> फ़ोटो</translation>
        </message>
    </context>
    <context>
        <name>FatherSiblingForm</name>
        <message>
            <source>Add uncle or aunt</source>
            <translation>अंकल या आंटी जोड़ें</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>हटाएँ</translation>
        </message>
        <message>
            <source>Add cousin</source>
            <translation>कज़िन जोड़ें</translation>
        </message>
        <message>
            <source>ADD UNCLE/AUNT Name</source>
            <translation>अंकल/आंटी का नाम जोड़ें</translation>
        </message>
        <message>
            <source>UNCLE/AUNT Name</source>
            <translation>अंकल/आंटी का नाम</translation>
        </message>
        <message>
            <source>Your Cousin Name</source>
            <translation>आपके कज़िन का नाम</translation>
        </message>
        <message>
            <source>Cousin  Name</source>
            <translation>कज़िन का नाम</translation>
        </message>
    </context>
    <context>
        <name>FatherSiblingViewController</name>
        <message>
            <source>Cancel</source>
            <translation>रद्द करें</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>हो गया</translation>
        </message>
        <message>
            <source>Father's Siblings</source>
            <translation>पिता के भाई-बहन</translation>
        </message>
        <message>
            <source>Uncle/Aunt %1</source>
            <translation>अंकल/आंटी %1</translation>
        </message>
        <message>
            <source>Add uncle or aunt</source>
            <translation>अंकल या आंटी जोड़ें</translation>
        </message>
        <message>
            <source>Add cousin</source>
            <translation>कज़िन जोड़ें</translation>
        </message>
        <message>
            <source>Remove uncle or aunt</source>
            <translation>अंकल या आंटी हटाएँ</translation>
        </message>
        <message>
            <source>Remove cousin</source>
            <translation>कज़िन हटाएँ</translation>
        </message>
        <message>
            <source>Alert</source>
            <extracomment>The title of the forms' alerts</extracomment>
            <translation>सूचना</translation>
        </message>
        <message>
            <source>OK</source>
            <extracomment>An alert's button that closes it</extracomment>
            <translation>ठीक है</translation>
        </message>
        <message>
            <source>ok</source>
            <extracomment>An alert's button that closes it</extracomment>
            <translation>ठीक है</translation>
        </message>
    </context>
    <context>
        <name>FirstViewController</name>
        <message>
            <source>Father's brothers and sisters</source>
            <translation>पिता के भाई-बहन</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>जोड़ें</translation>
        </message>
        <message>
            <source>Alert</source>
            <extracomment>The title of the forms' alerts</extracomment>
            <translation>सूचना</translation>
        </message>
        <message>
            <source>ok</source>
            <extracomment>An alert's button that closes it</extracomment>
            <translation>ठीक है</translation>
        </message>
    </context>
    <context>
        <name>GedcomCommands</name>
        <message>
            <source>%1 needs a file name</source>
            <translation>%1 को फ़ाइल नाम चाहिए</translation>
        </message>
        <message>
            <source>--person needs an ID (@I1@ or I1) or a name</source>
            <translation>--person को एक ID (@I1@ या I1) या नाम चाहिए</translation>
        </message>
        <message>
            <source>unknown option %1</source>
            <translation>अज्ञात विकल्प %1</translation>
        </message>
        <message>
            <source>one input file only, not also %1</source>
            <translation>केवल एक इनपुट फ़ाइल, %1 भी नहीं</translation>
        </message>
        <message>
            <source>an input file is needed</source>
            <translation>एक इनपुट फ़ाइल चाहिए</translation>
        </message>
        <message>
            <source>cannot write to standard output: %1</source>
            <translation>मानक आउटपुट पर नहीं लिखा जा सकता: %1</translation>
        </message>
        <message>
            <source>cannot write %1: %2</source>
            <translation>%1 नहीं लिखा जा सकता: %2</translation>
        </message>
        <message>
            <source>import: %1</source>
            <translation>import: %1</translation>
        </message>
        <message>
            <source>standard input</source>
            <translation>मानक इनपुट</translation>
        </message>
        <message>
            <source>cannot read %1: %2</source>
            <translation>%1 पढ़ा नहीं जा सकता: %2</translation>
        </message>
        <message>
            <source>%1 is larger than %2 MB: too large to import.</source>
            <translation>%1, %2 MB से बड़ी है: आयात के लिए बहुत बड़ी।</translation>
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
      GEDCOM फ़ाइल के एक व्यक्ति की परिवार फ़ाइल लिखें (-o के बिना मानक
      आउटपुट पर); व्यक्ति एक ID (@I1@ या I1) या सटीक नाम है, डिफ़ॉल्ट रूप से
      फ़ाइल का मुख्य व्यक्ति या पहला व्यक्ति। --life-years हर व्यक्ति के जन्म
      और मृत्यु वर्ष ("born", "died") भी लिखता है।
  kinvora-tree export-gedcom FAMILY.json [-o FILE.ged]
      परिवार फ़ाइल को UTF-8 में GEDCOM 5.5.1 के रूप में लिखें।
</translation>
        </message>
    </context>
    <context>
        <name>GedcomDecoder</name>
        <message>
            <source>The file says its character set is %1 but is written in UTF-8; it was read as UTF-8.</source>
            <translation>फ़ाइल अपना कैरेक्टर सेट %1 बताती है, लेकिन UTF-8 में लिखी है; इसे UTF-8 के रूप में पढ़ा गया।</translation>
        </message>
        <message>
            <source>The file is not valid %1; it was read as Windows-1252 (ANSI).</source>
            <translation>फ़ाइल मान्य %1 नहीं है; इसे Windows-1252 (ANSI) के रूप में पढ़ा गया।</translation>
        </message>
    </context>
    <context>
        <name>GedcomFamilyMapper</name>
        <message>
            <source> and %1 more</source>
            <translation> और %1 अन्य</translation>
        </message>
        <message>
            <source>the chosen person</source>
            <translation>चुना गया व्यक्ति</translation>
        </message>
        <message>
            <source>the spouse of %1</source>
            <translation>%1 का जीवनसाथी</translation>
        </message>
        <message>
            <source>the father of %1</source>
            <translation>%1 के पिता</translation>
        </message>
        <message>
            <source>a brother or sister of the father</source>
            <translation>पिता का एक भाई या बहन</translation>
        </message>
        <message>
            <source>…</source>
            <translation>…</translation>
        </message>
        <message numerus="yes">
            <source>%n pointer(s) to records that are not in the file were skipped: %1.</source>
            <translation>
                <numerusform>फ़ाइल में न मौजूद रिकॉर्ड का %n संदर्भ छोड़ दिया गया: %1।</numerusform>
                <numerusform>फ़ाइल में न मौजूद रिकॉर्ड के %n संदर्भ छोड़ दिए गए: %1।</numerusform>
            </translation>
        </message>
        <message>
            <source>a brother or sister of the mother</source>
            <translation>माँ का एक भाई या बहन</translation>
        </message>
        <message>
            <source>the mother of %1</source>
            <translation>%1 की माँ</translation>
        </message>
        <message>
            <source>%1 (from %2)</source>
            <translation>%1 (from %2)</translation>
        </message>
        <message>
            <source>%1 is a child in %2 families; the chart shows the %3 family %4.</source>
            <translation>%1, %2 परिवारों में संतान है; वंश वृक्ष %3 परिवार %4 दिखाता है।</translation>
        </message>
        <message>
            <source>birth</source>
            <translation>जन्म वाला</translation>
        </message>
        <message>
            <source>first</source>
            <translation>पहला</translation>
        </message>
        <message>
            <source>%1 has %2 families; the chart shows the first, %3%4.</source>
            <translation>%1 के %2 परिवार हैं; वंश वृक्ष पहला दिखाता है, %3%4।</translation>
        </message>
        <message>
            <source> with %1</source>
            <translation> %1 के साथ</translation>
        </message>
        <message>
            <source>The file's families form a cycle: %1 is their own ancestor; that link was left out.</source>
            <translation>फ़ाइल के परिवार एक चक्र बनाते हैं: %1 अपना ही पूर्वज है; वह संबंध छोड़ दिया गया।</translation>
        </message>
        <message>
            <source>The file's families form a cycle: %1 is their own ancestor.</source>
            <translation>फ़ाइल के परिवार एक चक्र बनाते हैं: %1 अपना ही पूर्वज है।</translation>
        </message>
        <message>
            <source>The file gives no name for %1; "%2" was written instead.</source>
            <translation>फ़ाइल में %1 का नाम नहीं है; उसकी जगह "%2" लिखा गया।</translation>
        </message>
        <message>
            <source>The file gives no name for %1, %2; "%3" was written instead.</source>
            <translation>फ़ाइल में %1, %2 का नाम नहीं है; उसकी जगह "%3" लिखा गया।</translation>
        </message>
        <message>
            <source>The file gives no name for the spouse of %1; "%2" was written instead.</source>
            <translation>फ़ाइल में %1 के जीवनसाथी का नाम नहीं है; उसकी जगह "%2" लिखा गया।</translation>
        </message>
        <message>
            <source>The chart draws %1 of the father's %2 brothers and sisters; left out: %3.</source>
            <translation>वंश वृक्ष पिता के %2 भाई-बहनों में से %1 दिखाता है; छोड़े गए: %3।</translation>
        </message>
        <message>
            <source>The chart draws %1 of the mother's %2 brothers and sisters; left out: %3.</source>
            <translation>वंश वृक्ष माँ के %2 भाई-बहनों में से %1 दिखाता है; छोड़े गए: %3।</translation>
        </message>
        <message>
            <source>The chart draws %1 of the %2 children of %3; left out: %4.</source>
            <translation>वंश वृक्ष %3 की %2 संतानों में से %1 दिखाता है; छोड़ी गईं: %4।</translation>
        </message>
    </context>
    <context>
        <name>GedcomPeople</name>
        <message>
            <source>No person with the ID or name "%1" is in the file.</source>
            <translation>फ़ाइल में ID या नाम "%1" वाला कोई व्यक्ति नहीं है।</translation>
        </message>
        <message numerus="yes">
            <source>%n people are named "%1"; choose one by its ID with --person:</source>
            <translation>
                <numerusform>"%1" नाम का %n व्यक्ति है; --person के साथ उसकी ID से एक चुनें:</numerusform>
                <numerusform>"%1" नाम के %n लोग हैं; --person के साथ उनकी ID से एक चुनें:</numerusform>
            </translation>
        </message>
        <message>
            <source>(no name)</source>
            <translation>(कोई नाम नहीं)</translation>
        </message>
        <message>
            <source>(born %1)</source>
            <translation>(जन्म %1)</translation>
        </message>
        <message>
            <source>(birth year unknown)</source>
            <translation>(जन्म वर्ष अज्ञात)</translation>
        </message>
    </context>
    <context>
        <name>GedcomPeopleViewController</name>
        <message>
            <source>Choose a person</source>
            <translation>एक व्यक्ति चुनें</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>रद्द करें</translation>
        </message>
        <message>
            <source>Search people</source>
            <translation>लोग खोजें</translation>
        </message>
        <message>
            <source>People</source>
            <translation>लोग</translation>
        </message>
        <message>
            <source>Reading %1…</source>
            <translation>%1 पढ़ा जा रहा है…</translation>
        </message>
        <message>
            <source>Reading the file</source>
            <translation>फ़ाइल पढ़ी जा रही है</translation>
        </message>
        <message>
            <source>(no name)</source>
            <translation>(कोई नाम नहीं)</translation>
        </message>
    </context>
    <context>
        <name>GedcomPhotos</name>
        <message numerus="yes">
            <source>%n photo(s) the file links to are not on this computer and were left out (the first: %1).</source>
            <translation>
                <numerusform>फ़ाइल से जुड़ी %n फ़ोटो इस कंप्यूटर पर नहीं है और छोड़ दी गई (पहली: %1)।</numerusform>
                <numerusform>फ़ाइल से जुड़ी %n फ़ोटो इस कंप्यूटर पर नहीं हैं और छोड़ दी गईं (पहली: %1)।</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>GedcomReader</name>
        <message>
            <source>The file ends without its closing TRLR line: it may have been cut short, and people or links after the cut are missing.</source>
            <translation>फ़ाइल अपनी अंतिम TRLR पंक्ति के बिना ख़त्म होती है: शायद यह कट गई है, और कटने के बाद के लोग या संबंध नहीं हैं।</translation>
        </message>
        <message numerus="yes">
            <source>%n line(s) that are not GEDCOM lines were skipped (the first is line %1).</source>
            <translation>
                <numerusform>%n पंक्ति जो GEDCOM पंक्ति नहीं है, छोड़ दी गई (पहली पंक्ति %1 है)।</numerusform>
                <numerusform>%n पंक्तियाँ जो GEDCOM पंक्तियाँ नहीं हैं, छोड़ दी गईं (पहली पंक्ति %1 है)।</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n line(s) longer than %1 characters were skipped (the first is line %2).</source>
            <translation>
                <numerusform>%1 अक्षरों से लंबी %n पंक्ति छोड़ दी गई (पहली पंक्ति %2 है)।</numerusform>
                <numerusform>%1 अक्षरों से लंबी %n पंक्तियाँ छोड़ दी गईं (पहली पंक्ति %2 है)।</numerusform>
            </translation>
        </message>
        <message>
            <source>This is not a GEDCOM file: a GEDCOM file begins with a "0 HEAD" line.</source>
            <translation>यह GEDCOM फ़ाइल नहीं है: GEDCOM फ़ाइल "0 HEAD" पंक्ति से शुरू होती है।</translation>
        </message>
        <message>
            <source>The file is empty.</source>
            <translation>फ़ाइल खाली है।</translation>
        </message>
        <message>
            <source>The file has no people in it (no INDI records).</source>
            <translation>फ़ाइल में कोई व्यक्ति नहीं है (कोई INDI रिकॉर्ड नहीं)।</translation>
        </message>
        <message>
            <source>cannot read %1: %2</source>
            <translation>%1 पढ़ा नहीं जा सकता: %2</translation>
        </message>
        <message numerus="yes">
            <source>%n value(s) continued by CONC or CONT lines ran past %1 characters and were cut there (the first is on line %2).</source>
            <translation>
                <numerusform>CONC या CONT पंक्तियों से आगे बढ़ाया गया %n मान %1 अक्षरों से लंबा था और वहीं काट दिया गया (पंक्ति %2 पर)।</numerusform>
                <numerusform>CONC या CONT पंक्तियों से आगे बढ़ाए गए %n मान %1 अक्षरों से लंबे थे और वहीं काट दिए गए (पहला पंक्ति %2 पर है)।</numerusform>
            </translation>
        </message>
        <message>
            <source>is larger than %1 MB: too large to import.</source>
            <translation>%1 MB से बड़ी है: आयात के लिए बहुत बड़ी।</translation>
        </message>
        <message>
            <source>The import was stopped.</source>
            <translation>आयात रोक दिया गया।</translation>
        </message>
    </context>
    <context>
        <name>ImageFileWriter</name>
        <message>
            <source>Could not write %1: %2</source>
            <translation>%1 नहीं लिखा जा सका: %2</translation>
        </message>
    </context>
    <context>
        <name>KeptFamily</name>
        <message>
            <source>No family is kept.</source>
            <translation>कोई परिवार सहेजा नहीं गया है।</translation>
        </message>
        <message>
            <source>The kept family is damaged.</source>
            <translation>सहेजा गया परिवार ख़राब है।</translation>
        </message>
        <message>
            <source>Could not make %1</source>
            <translation>%1 नहीं बन सका</translation>
        </message>
        <message>
            <source>Could not keep a photo: it could not be encoded</source>
            <translation>फ़ोटो सहेजी नहीं जा सकी: उसे एन्कोड नहीं किया जा सका</translation>
        </message>
        <message>
            <source>a photo</source>
            <translation>एक फ़ोटो</translation>
        </message>
    </context>
    <context>
        <name>LifeYears</name>
        <message>
            <source>Born: enter a year such as 1901, or a date such as 12 MAR 1901</source>
            <translation>जन्म: 1901 जैसा वर्ष या 12 MAR 1901 जैसी तारीख दर्ज करें</translation>
        </message>
        <message>
            <source>Died: enter a year such as 1975, or a date such as 3 JUN 1975</source>
            <translation>मृत्यु: 1975 जैसा वर्ष या 3 JUN 1975 जैसी तारीख दर्ज करें</translation>
        </message>
        <message>
            <source>Died cannot be before Born</source>
            <translation>मृत्यु जन्म से पहले नहीं हो सकती</translation>
        </message>
    </context>
    <context>
        <name>LifeYearsSheet</name>
        <message>
            <source>Life years</source>
            <translation>जन्म–मृत्यु वर्ष</translation>
        </message>
        <message>
            <source>Life years of %1</source>
            <translation>%1 के जन्म–मृत्यु वर्ष</translation>
        </message>
        <message>
            <source>Born</source>
            <translation>जन्म</translation>
        </message>
        <message>
            <source>Died</source>
            <translation>मृत्यु</translation>
        </message>
        <message>
            <source>A year such as 1901, or a date such as 12 MAR 1901</source>
            <translation>जैसे 1901 या 12 MAR 1901</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>रद्द करें</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>सहेजें</translation>
        </message>
    </context>
    <context>
        <name>MainFormRows</name>
        <message>
            <source>Add brother or sister</source>
            <translation>भाई या बहन जोड़ें</translation>
        </message>
        <message>
            <source>Add child</source>
            <translation>संतान जोड़ें</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>हटाएँ</translation>
        </message>
        <message>
            <source>Father's brothers and sisters</source>
            <translation>पिता के भाई-बहन</translation>
        </message>
    </context>
    <context>
        <name>MainFormText</name>
        <message>
            <source>Name</source>
            <translation>नाम</translation>
        </message>
        <message>
            <source>Father Name</source>
            <translation>पिता का नाम</translation>
        </message>
        <message>
            <source>Mother Name</source>
            <translation>माँ का नाम</translation>
        </message>
        <message>
            <source>Grand Father Name</source>
            <translation>दादा का नाम</translation>
        </message>
        <message>
            <source>Grand Mother Name</source>
            <translation>दादी का नाम</translation>
        </message>
        <message>
            <source>Your Brother/Sister Name</source>
            <translation>आपके भाई/बहन का नाम</translation>
        </message>
        <message>
            <source>Wife/Husband Name</source>
            <translation>पत्नी/पति का नाम</translation>
        </message>
        <message>
            <source>Child Name</source>
            <translation>संतान का नाम</translation>
        </message>
        <message>
            <source>ADD Father's Sibling</source>
            <translation>पिता के भाई-बहन जोड़ें</translation>
        </message>
        <message>
            <source>Married ?</source>
            <translation>विवाहित?</translation>
        </message>
        <message>
            <source>Create Family Tree</source>
            <translation>वंश वृक्ष बनाएँ</translation>
        </message>
        <message numerus="yes">
            <source>%n Father's Sibling Added</source>
            <translation>
                <numerusform>पिता का %n भाई/बहन जोड़ा गया</numerusform>
                <numerusform>पिता के %n भाई-बहन जोड़े गए</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>MotherSideForm</name>
        <message>
            <source>Her Father Name</source>
            <translation>नाना का नाम</translation>
        </message>
        <message>
            <source>Her Mother Name</source>
            <translation>नानी का नाम</translation>
        </message>
        <message>
            <source>her parents</source>
            <translation>नाना-नानी</translation>
        </message>
        <message>
            <source>her father</source>
            <translation>नाना</translation>
        </message>
        <message>
            <source>her mother</source>
            <translation>नानी</translation>
        </message>
        <message>
            <source>1 brother/sister</source>
            <translation>1 भाई/बहन</translation>
        </message>
        <message>
            <source>%1 brothers/sisters</source>
            <translation>%1 भाई/बहन</translation>
        </message>
        <message>
            <source>Add mother's family</source>
            <translation>माँ का परिवार जोड़ें</translation>
        </message>
        <message>
            <source>Mother's family: %1 added</source>
            <translation>माँ का परिवार: %1 जोड़े गए</translation>
        </message>
        <message>
            <source>Added: %1</source>
            <translation>जोड़े गए: %1</translation>
        </message>
    </context>
    <context>
        <name>MotherSideViewController</name>
        <message>
            <source>Cancel</source>
            <translation>रद्द करें</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>हो गया</translation>
        </message>
        <message>
            <source>Mother's family</source>
            <translation>माँ का परिवार</translation>
        </message>
        <message>
            <source>Her parents</source>
            <translation>नाना-नानी</translation>
        </message>
        <message>
            <source>Uncle/Aunt %1</source>
            <translation>अंकल/आंटी %1</translation>
        </message>
        <message>
            <source>Add uncle or aunt</source>
            <translation>अंकल या आंटी जोड़ें</translation>
        </message>
        <message>
            <source>Add cousin</source>
            <translation>कज़िन जोड़ें</translation>
        </message>
        <message>
            <source>Remove uncle or aunt</source>
            <translation>अंकल या आंटी हटाएँ</translation>
        </message>
        <message>
            <source>Remove cousin</source>
            <translation>कज़िन हटाएँ</translation>
        </message>
        <message>
            <source>Alert</source>
            <extracomment>The title of the forms' alerts</extracomment>
            <translation>सूचना</translation>
        </message>
        <message>
            <source>OK</source>
            <extracomment>An alert's button that closes it</extracomment>
            <translation>ठीक है</translation>
        </message>
        <message>
            <source>ok</source>
            <extracomment>An alert's button that closes it</extracomment>
            <translation>ठीक है</translation>
        </message>
    </context>
    <context>
        <name>Notice</name>
        <message>
            <source>Notice</source>
            <translation>सूचना</translation>
        </message>
    </context>
    <context>
        <name>PagedPdf</name>
        <message>
            <source>The output is not open for writing.</source>
            <translation>आउटपुट लिखने के लिए खुला नहीं है।</translation>
        </message>
        <message>
            <source>A poster is 1 to %1 pages across and down.</source>
            <translation>पोस्टर चौड़ाई और ऊँचाई में 1 से %1 पेज का होता है।</translation>
        </message>
        <message>
            <source>Family chart</source>
            <translation>वंश वृक्ष</translation>
        </message>
        <message>
            <source>Could not set up the PDF's pages.</source>
            <translation>PDF के पेज सेट नहीं हो सके।</translation>
        </message>
        <message>
            <source>Could not start the PDF.</source>
            <translation>PDF शुरू नहीं हो सका।</translation>
        </message>
        <message>
            <source>Could not add a page to the PDF.</source>
            <translation>PDF में पेज नहीं जोड़ा जा सका।</translation>
        </message>
        <message>
            <source>Could not write the PDF.</source>
            <translation>PDF नहीं लिखा जा सका।</translation>
        </message>
        <message>
            <source>Could not write the PDF: %1</source>
            <translation>PDF नहीं लिखा जा सका: %1</translation>
        </message>
    </context>
    <context>
        <name>PhotoBudget</name>
        <message>
            <source>the photos of this chart together have more than %1 megapixels to decode, the limit for one chart</source>
            <translation>इस वंश वृक्ष की फ़ोटो मिलाकर %1 मेगापिक्सेल से अधिक हैं, जो एक वंश वृक्ष की सीमा है</translation>
        </message>
        <message>
            <source>the photos of this chart together would take more than %1 MB of memory, the limit for one chart</source>
            <translation>इस वंश वृक्ष की फ़ोटो मिलाकर %1 MB से अधिक मेमोरी लेंगी, जो एक वंश वृक्ष की सीमा है</translation>
        </message>
    </context>
    <context>
        <name>PhotoImport</name>
        <message>
            <source>Choose Media Type</source>
            <translation>मीडिया प्रकार चुनें</translation>
        </message>
        <message>
            <source>Import Picture</source>
            <translation>चित्र आयात करें</translation>
        </message>
        <message>
            <source>Gallery</source>
            <translation>गैलरी</translation>
        </message>
        <message>
            <source>Camera</source>
            <translation>कैमरा</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>रद्द करें</translation>
        </message>
        <message>
            <source>No Camera</source>
            <translation>कैमरा नहीं है</translation>
        </message>
        <message>
            <source>No camera is available on this device</source>
            <translation>इस डिवाइस पर कोई कैमरा उपलब्ध नहीं है</translation>
        </message>
        <message>
            <source>Choose photos Only</source>
            <translation>केवल फ़ोटो चुनें</translation>
        </message>
        <message>
            <source>This photo would take the chart's photos past %1 MB of memory. Remove a photo or choose a smaller picture.</source>
            <translation>इस फ़ोटो से वंश वृक्ष की फ़ोटो %1 MB मेमोरी से अधिक हो जाएँगी। कोई फ़ोटो हटाएँ या छोटा चित्र चुनें।</translation>
        </message>
        <message>
            <source>Alert</source>
            <translation>सूचना</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>ठीक है</translation>
        </message>
    </context>
    <context>
        <name>PhotoReader</name>
        <message>
            <source>no such file</source>
            <translation>ऐसी कोई फ़ाइल नहीं</translation>
        </message>
        <message>
            <source>photo %1: the picture is %2 x %3 pixels, more than the limit of %4 megapixels</source>
            <translation>फ़ोटो %1: चित्र %2 x %3 पिक्सेल का है, जो %4 मेगापिक्सेल की सीमा से अधिक है</translation>
        </message>
        <message>
            <source>photo %1: the picture is %2 x %3 pixels at %4 bits a pixel; decoding it would take %5 MB, more than the limit of %6 MB (save it with 8 bits a channel, or smaller)</source>
            <translation>फ़ोटो %1: चित्र %2 x %3 पिक्सेल का है, %4 बिट प्रति पिक्सेल; डिकोड करने में %5 MB लगेंगे, जो %6 MB की सीमा से अधिक है (इसे 8 बिट प्रति चैनल या छोटे आकार में सहेजें)</translation>
        </message>
        <message>
            <source>photo %1: %2</source>
            <translation>फ़ोटो %1: %2</translation>
        </message>
        <message>
            <source>photo %1: not a file</source>
            <translation>फ़ोटो %1: फ़ाइल नहीं है</translation>
        </message>
        <message>
            <source>photo %1: the file is empty</source>
            <translation>फ़ोटो %1: फ़ाइल खाली है</translation>
        </message>
        <message>
            <source>photo %1: cannot read it: %2</source>
            <translation>फ़ोटो %1: पढ़ी नहीं जा सकती: %2</translation>
        </message>
        <message>
            <source>photo %1: not an image (or of a format that cannot be read)</source>
            <translation>फ़ोटो %1: चित्र नहीं है (या उसका फ़ॉर्मैट पढ़ा नहीं जा सकता)</translation>
        </message>
        <message>
            <source>photo %1: cannot decode it: %2</source>
            <translation>फ़ोटो %1: डिकोड नहीं हो सकती: %2</translation>
        </message>
        <message>
            <source>photo %1: the picture is incomplete (the file ends early); its missing part shows grey</source>
            <translation>फ़ोटो %1: चित्र अधूरा है (फ़ाइल जल्दी ख़त्म हो जाती है); छूटा हिस्सा स्लेटी दिखेगा</translation>
        </message>
    </context>
    <context>
        <name>PngPhoto</name>
        <message>
            <source>the picture data is damaged</source>
            <translation>चित्र का डेटा ख़राब है</translation>
        </message>
        <message>
            <source>cannot read it: %1</source>
            <translation>पढ़ा नहीं जा सकता: %1</translation>
        </message>
        <message>
            <source>cannot decode it: %1</source>
            <translation>डिकोड नहीं हो सकता: %1</translation>
        </message>
        <message>
            <source>cannot decode it: the picture was already read</source>
            <translation>डिकोड नहीं हो सकता: चित्र पहले ही पढ़ा जा चुका है</translation>
        </message>
        <message>
            <source>cannot decode it: not enough memory for %1 x %2 pixels</source>
            <translation>डिकोड नहीं हो सकता: %1 x %2 पिक्सेल के लिए पर्याप्त मेमोरी नहीं</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Save Image</source>
            <translation>चित्र सहेजें</translation>
        </message>
        <message>
            <source>PNG image (*.png)</source>
            <translation>PNG चित्र (*.png)</translation>
        </message>
        <message>
            <source>Kinvora Tree</source>
            <translation>Kinvora Tree</translation>
        </message>
        <message>
            <source>Enter your family, then create the tree</source>
            <translation>अपना परिवार भरें, फिर वंश वृक्ष बनाएँ</translation>
        </message>
    </context>
    <context>
        <name>RemovableTableCell</name>
        <message>
            <source>Remove</source>
            <translation>हटाएँ</translation>
        </message>
    </context>
    <context>
        <name>SceneExporter</name>
        <message>
            <source>The scale must be a number greater than 0.</source>
            <translation>स्केल 0 से बड़ी संख्या होना चाहिए।</translation>
        </message>
        <message>
            <source>The chart is too small to draw at scale %1.</source>
            <translation>वंश वृक्ष स्केल %1 पर बनाने के लिए बहुत छोटा है।</translation>
        </message>
        <message>
            <source>The chart would be %1 x %2 pixels at scale %3; pictures are limited to %4 megapixels and %5 pixels a side.</source>
            <translation>स्केल %3 पर वंश वृक्ष %1 x %2 पिक्सेल का होगा; चित्रों की सीमा %4 मेगापिक्सेल और हर भुजा %5 पिक्सेल है।</translation>
        </message>
        <message>
            <source>Use a scale of %1 or less.</source>
            <translation>%1 या उससे कम स्केल इस्तेमाल करें।</translation>
        </message>
        <message>
            <source>The family is too large to draw as one picture.</source>
            <translation>परिवार एक चित्र में बनाने के लिए बहुत बड़ा है।</translation>
        </message>
        <message>
            <source>Not enough memory for a %1 x %2 picture.</source>
            <translation>%1 x %2 के चित्र के लिए पर्याप्त मेमोरी नहीं है।</translation>
        </message>
        <message>
            <source>Could not compress the picture.</source>
            <translation>चित्र कंप्रेस नहीं हो सका।</translation>
        </message>
        <message>
            <source>Could not write the PNG: %1</source>
            <translation>PNG नहीं लिखा जा सका: %1</translation>
        </message>
        <message>
            <source>Could not write the SVG: %1</source>
            <translation>SVG नहीं लिखा जा सका: %1</translation>
        </message>
        <message>
            <source>Family chart</source>
            <translation>वंश वृक्ष</translation>
        </message>
        <message>
            <source>Could not start the PDF.</source>
            <translation>PDF शुरू नहीं हो सका।</translation>
        </message>
        <message>
            <source>Could not write the PDF.</source>
            <translation>PDF नहीं लिखा जा सका।</translation>
        </message>
        <message>
            <source>The output is not open for writing.</source>
            <translation>आउटपुट लिखने के लिए खुला नहीं है।</translation>
        </message>
        <message>
            <source>An image is kept in memory, not written to a device.</source>
            <translation>चित्र मेमोरी में रखा गया है, किसी डिवाइस पर नहीं लिखा गया।</translation>
        </message>
        <message>
            <source>Could not write the PDF: %1</source>
            <translation>PDF नहीं लिखा जा सका: %1</translation>
        </message>
    </context>
    <context>
        <name>ShareSheetView</name>
        <message>
            <source>Share</source>
            <translation>शेयर करें</translation>
        </message>
        <message>
            <source>Copy Image</source>
            <translation>चित्र कॉपी करें</translation>
        </message>
        <message>
            <source>Copy Text</source>
            <translation>टेक्स्ट कॉपी करें</translation>
        </message>
        <message>
            <source>Save Image As…</source>
            <translation>चित्र इस रूप में सहेजें…</translation>
        </message>
        <message>
            <source>Open in Image Viewer</source>
            <translation>इमेज व्यूअर में खोलें</translation>
        </message>
        <message>
            <source>Email</source>
            <translation>ईमेल</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>रद्द करें</translation>
        </message>
        <message>
            <source>Image copied</source>
            <translation>चित्र कॉपी हुआ</translation>
        </message>
        <message>
            <source>Text copied</source>
            <translation>टेक्स्ट कॉपी हुआ</translation>
        </message>
        <message>
            <source>Kinvora Tree.png</source>
            <translation>Kinvora Tree.png</translation>
        </message>
        <message>
            <source>Saved to %1</source>
            <translation>%1 में सहेजा गया</translation>
        </message>
        <message>
            <source>Image Not Saved</source>
            <translation>चित्र सहेजा नहीं गया</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>ठीक है</translation>
        </message>
        <message>
            <source>Could Not Open Image</source>
            <translation>चित्र नहीं खुल सका</translation>
        </message>
        <message>
            <source>No application is set up to show pictures. The picture is at %1</source>
            <translation>चित्र दिखाने के लिए कोई ऐप सेट नहीं है। चित्र यहाँ है: %1</translation>
        </message>
        <message>
            <source>Kinvora Tree</source>
            <translation>Kinvora Tree</translation>
        </message>
        <message>
            <source>Could Not Send Email</source>
            <translation>ईमेल नहीं भेजा जा सका</translation>
        </message>
    </context>
    <context>
        <name>SvgSceneWriter</name>
        <message>
            <source>Family chart</source>
            <translation>वंश वृक्ष</translation>
        </message>
    </context>
    <context>
        <name>TableMarriedCell</name>
        <message>
            <source>Married ?</source>
            <translation>विवाहित?</translation>
        </message>
        <message>
            <source>Married</source>
            <translation>विवाहित</translation>
        </message>
    </context>
    <context>
        <name>TreeFrameViewController</name>
        <message>
            <source>Back</source>
            <translation>वापस</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>विकल्प</translation>
        </message>
        <message>
            <source>Family Tree</source>
            <translation>वंश वृक्ष</translation>
        </message>
        <message>
            <source>Options menu</source>
            <translation>विकल्प मेनू</translation>
        </message>
        <message>
            <source>Zoom In</source>
            <translation>ज़ूम इन</translation>
        </message>
        <message>
            <source>Zoom Out</source>
            <translation>ज़ूम आउट</translation>
        </message>
        <message>
            <source>Actual Size</source>
            <translation>वास्तविक आकार</translation>
        </message>
        <message>
            <source>Fit</source>
            <translation>फ़िट करें</translation>
        </message>
        <message>
            <source>Colours</source>
            <translation>रंग</translation>
        </message>
        <message>
            <source>Backgrounds</source>
            <translation>पृष्ठभूमियाँ</translation>
        </message>
        <message>
            <source>Chart settings</source>
            <translation>वंश वृक्ष सेटिंग्स</translation>
        </message>
        <message>
            <source>Print…</source>
            <translation>प्रिंट करें…</translation>
        </message>
        <message>
            <source>Life years…</source>
            <translation>जन्म–मृत्यु वर्ष…</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>रद्द करें</translation>
        </message>
        <message>
            <source>Background</source>
            <translation>पृष्ठभूमि</translation>
        </message>
        <message>
            <source>BG Color</source>
            <translation>पृष्ठभूमि रंग</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>पूर्वावलोकन</translation>
        </message>
        <message>
            <source>Cannot Preview</source>
            <translation>पूर्वावलोकन नहीं हो सकता</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>ठीक है</translation>
        </message>
    </context>
    <context>
        <name>ValidationMessage</name>
        <message>
            <source>Name is Required</source>
            <translation>नाम आवश्यक है</translation>
        </message>
        <message>
            <source>Father is required,if grand father is filled</source>
            <translation>दादा का नाम भरा हो तो पिता आवश्यक है</translation>
        </message>
        <message>
            <source>Father is required,if Grand Mother is filled</source>
            <translation>दादी का नाम भरा हो तो पिता आवश्यक है</translation>
        </message>
        <message>
            <source>wife Name is required,if Married</source>
            <translation>विवाहित हों तो जीवनसाथी का नाम आवश्यक है</translation>
        </message>
        <message>
            <source>Father Name is Required</source>
            <translation>पिता का नाम आवश्यक है</translation>
        </message>
        <message>
            <source>The maximum limit of father sibling 4</source>
            <translation>पिता के अधिकतम 4 भाई-बहन</translation>
        </message>
        <message>
            <source>Maximum child limit 4</source>
            <translation>अधिकतम 4 संतानें</translation>
        </message>
        <message>
            <source>Wife Name is Required</source>
            <translation>जीवनसाथी का नाम आवश्यक है</translation>
        </message>
        <message>
            <source>Mother Name is Required</source>
            <translation>माँ का नाम आवश्यक है</translation>
        </message>
        <message>
            <source>Mother is required, if her father is filled</source>
            <translation>नाना का नाम भरा हो तो माँ आवश्यक है</translation>
        </message>
        <message>
            <source>Mother is required, if her mother is filled</source>
            <translation>नानी का नाम भरा हो तो माँ आवश्यक है</translation>
        </message>
    </context>
    <context>
        <name>WholeFile</name>
        <message>
            <source>Could not write %1: %2</source>
            <translation>%1 नहीं लिखा जा सका: %2</translation>
        </message>
        <message>
            <source>only %1 of %2 bytes were stored</source>
            <translation>%2 में से केवल %1 बाइट सहेजे गए</translation>
        </message>
        <message>
            <source>it is not a regular file</source>
            <translation>यह सामान्य फ़ाइल नहीं है</translation>
        </message>
        <message>
            <source>no free file name was found</source>
            <translation>कोई खाली फ़ाइल नाम नहीं मिला</translation>
        </message>
    </context>
    <context>
        <name>collectionviewCell</name>
        <message>
            <source>Selected</source>
            <translation>चुना गया</translation>
        </message>
    </context>
    <context>
        <name>tableViewCell</name>
        <message>
            <source>Add</source>
            <translation>जोड़ें</translation>
        </message>
    </context>
</TS>
