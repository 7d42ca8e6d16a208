<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
    <context>
        <name>AppDelegate</name>
        <message>
            <source>%1's family — %2</source>
            <translation>%1 的家庭 — %2</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>退出</translation>
        </message>
        <message>
            <source>New Family</source>
            <translation>新建家庭</translation>
        </message>
        <message>
            <source>Open Family</source>
            <translation>打开家庭</translation>
        </message>
        <message>
            <source>Save Family</source>
            <translation>保存家庭</translation>
        </message>
        <message>
            <source>Sorry about that</source>
            <translation>很抱歉</translation>
        </message>
        <message>
            <source>Kinvora Tree stopped unexpectedly last time. A report was kept on this device.</source>
            <translation>Kinvora Tree 上次意外退出。已在此设备上保留一份报告。</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>好</translation>
        </message>
        <message>
            <source>Language Not Available</source>
            <translation>语言不可用</translation>
        </message>
        <message>
            <source>The translation could not be loaded; the app stays in English.</source>
            <translation>无法加载翻译；应用将保持英文。</translation>
        </message>
    </context>
    <context>
        <name>AppFlow</name>
        <message>
            <source>Your family could not be kept (%1). It is tried again at your next change.</source>
            <translation>无法保存您的家庭（%1）。将在您下次更改时重试。</translation>
        </message>
    </context>
    <context>
        <name>BackgroundCatalog</name>
        <message>
            <source>Kraft paper</source>
            <translation>牛皮纸</translation>
        </message>
        <message>
            <source>Wood planks</source>
            <translation>木板</translation>
        </message>
        <message>
            <source>Sky</source>
            <translation>天空</translation>
        </message>
        <message>
            <source>Sunset</source>
            <translation>日落</translation>
        </message>
        <message>
            <source>Chalkboard</source>
            <translation>黑板</translation>
        </message>
        <message>
            <source>Denim</source>
            <translation>牛仔布</translation>
        </message>
        <message>
            <source>Waves</source>
            <translation>波浪</translation>
        </message>
        <message>
            <source>Night</source>
            <translation>夜晚</translation>
        </message>
        <message>
            <source>Forest</source>
            <translation>森林</translation>
        </message>
        <message>
            <source>Low poly</source>
            <translation>低多边形</translation>
        </message>
        <message>
            <source>Polka dots</source>
            <translation>波点</translation>
        </message>
        <message>
            <source>Chevron</source>
            <translation>人字纹</translation>
        </message>
        <message>
            <source>Marble</source>
            <translation>大理石</translation>
        </message>
        <message>
            <source>Mountains</source>
            <translation>群山</translation>
        </message>
        <message>
            <source>Honeycomb</source>
            <translation>蜂巢</translation>
        </message>
    </context>
    <context>
        <name>BoundedFile</name>
        <message>
            <source>a device, not a file</source>
            <translation>是设备，不是文件</translation>
        </message>
        <message>
            <source>a socket, not a file</source>
            <translation>是套接字，不是文件</translation>
        </message>
    </context>
    <context>
        <name>ButtonTableViewCell</name>
        <message>
            <source>Create Family Tree</source>
            <translation>创建家谱</translation>
        </message>
    </context>
    <context>
        <name>Camera</name>
        <message>
            <source>The camera's part of the app could not be loaded: %1</source>
            <translation>无法加载应用的相机部分：%1</translation>
        </message>
    </context>
    <context>
        <name>CameraViewController</name>
        <message>
            <source>Viewfinder</source>
            <translation>取景器</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Take photo</source>
            <translation>拍照</translation>
        </message>
        <message>
            <source>No camera is available on this device</source>
            <translation>此设备上没有可用的相机</translation>
        </message>
        <message>
            <source>The camera could not take the photo: %1</source>
            <translation>相机无法拍照：%1</translation>
        </message>
        <message>
            <source>The camera could not be started: %1</source>
            <translation>无法启动相机：%1</translation>
        </message>
    </context>
    <context>
        <name>CaptureViewController</name>
        <message>
            <source>Family tree</source>
            <translation>家谱</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>返回</translation>
        </message>
        <message>
            <source>Actions</source>
            <translation>操作</translation>
        </message>
        <message>
            <source>Print…</source>
            <translation>打印…</translation>
        </message>
        <message>
            <source>Image Not Saved</source>
            <translation>图片未保存</translation>
        </message>
        <message>
            <source>There is not enough memory to draw the picture.</source>
            <translation>内存不足，无法绘制图片。</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>好</translation>
        </message>
        <message>
            <source>Cannot Share</source>
            <translation>无法分享</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>好</translation>
        </message>
        <message>
            <source>Cannot Open Link</source>
            <translation>无法打开链接</translation>
        </message>
        <message>
            <source>Nothing on this computer opens this link. You can copy it from here:
%1</source>
            <translation>此电脑上没有程序能打开此链接。您可以从这里复制：
%1</translation>
        </message>
        <message>
            <source>I just love  KinvoraTree App and hope you will love it too. 
 </source>
            <translation>我超爱 KinvoraTree 应用，希望你也会喜欢。 
 </translation>
        </message>
        <message>
            <source>Thank you for taking the time to fill feedback form. By providing us your feedback, you are helping us understand what we do well and what improvements we need to implement.</source>
            <translation>感谢您抽出时间填写反馈。您的反馈能帮助我们了解哪些做得好、哪些需要改进。</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>保存</translation>
        </message>
        <message>
            <source>Share</source>
            <translation>分享</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>首页</translation>
        </message>
        <message>
            <source>Rate Us</source>
            <translation>评分</translation>
        </message>
        <message>
            <source>More App</source>
            <translation>更多应用</translation>
        </message>
        <message>
            <source>Feedback</source>
            <translation>反馈</translation>
        </message>
        <message>
            <source>Image saved successfully</source>
            <translation>图片保存成功</translation>
        </message>
        <message>
            <source>Could Not Send Email</source>
            <translation>无法发送电子邮件</translation>
        </message>
        <message>
            <source>Your device could not send e-mail.  Please check e-mail configuration and try again.</source>
            <translation>您的设备无法发送电子邮件。请检查邮件设置后重试。</translation>
        </message>
    </context>
    <context>
        <name>ChartPrinter</name>
        <message>
            <source>Family chart</source>
            <translation>家谱</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>打印</translation>
        </message>
        <message>
            <source>Print preview</source>
            <translation>打印预览</translation>
        </message>
        <message>
            <source>1 page</source>
            <translation>1 页</translation>
        </message>
        <message>
            <source>2 × 2 pages</source>
            <translation>2 × 2 页</translation>
        </message>
        <message>
            <source>3 × 3 pages</source>
            <translation>3 × 3 页</translation>
        </message>
        <message>
            <source>Not Printed</source>
            <translation>未打印</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>好</translation>
        </message>
        <message>
            <source>Pages</source>
            <translation>页数</translation>
        </message>
        <message>
            <source>The chart on one page, or as a poster over several pages with cut marks</source>
            <translation>家谱打印在一页上，或作为带裁切标记的多页海报</translation>
        </message>
        <message>
            <source>Printing could not be loaded: %1</source>
            <translation>无法加载打印功能：%1</translation>
        </message>
    </context>
    <context>
        <name>ChartSettingsSheet</name>
        <message>
            <source>Chart settings</source>
            <translation>家谱设置</translation>
        </message>
        <message>
            <source>Full names</source>
            <translation>完整姓名</translation>
        </message>
        <message>
            <source>Captions wrap to two lines before they are cut</source>
            <translation>名字先折为两行，仍放不下时才截断</translation>
        </message>
        <message>
            <source>Life years</source>
            <translation>生卒年</translation>
        </message>
        <message>
            <source>Birth and death years under the names, where known</source>
            <translation>在姓名下方显示已知的出生和去世年份</translation>
        </message>
        <message>
            <source>Photo buttons in pictures</source>
            <translation>图片中的照片按钮</translation>
        </message>
        <message>
            <source>Empty boxes show the add-photo icon in the preview, saved and shared pictures</source>
            <translation>空方框在预览以及保存和分享的图片中显示添加照片图标</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>完成</translation>
        </message>
    </context>
    <context>
        <name>ChartView</name>
        <message>
            <source>Has a photo</source>
            <translation>已有照片</translation>
        </message>
        <message>
            <source>No photo yet</source>
            <translation>尚无照片</translation>
        </message>
        <message>
            <source>Family chart</source>
            <translation>家谱</translation>
        </message>
        <message>
            <source>Photo of %1</source>
            <translation>%1 的照片</translation>
        </message>
    </context>
    <context>
        <name>ColorNames</name>
        <message>
            <source>Red</source>
            <translation>红色</translation>
        </message>
        <message>
            <source>Light red</source>
            <translation>浅红色</translation>
        </message>
        <message>
            <source>Pink</source>
            <translation>粉色</translation>
        </message>
        <message>
            <source>Light pink</source>
            <translation>浅粉色</translation>
        </message>
        <message>
            <source>Purple</source>
            <translation>紫色</translation>
        </message>
        <message>
            <source>Light purple</source>
            <translation>浅紫色</translation>
        </message>
        <message>
            <source>Deep purple</source>
            <translation>深紫色</translation>
        </message>
        <message>
            <source>Light deep purple</source>
            <translation>浅深紫色</translation>
        </message>
        <message>
            <source>Indigo</source>
            <translation>靛蓝色</translation>
        </message>
        <message>
            <source>Light indigo</source>
            <translation>浅靛蓝色</translation>
        </message>
        <message>
            <source>Blue</source>
            <translation>蓝色</translation>
        </message>
        <message>
            <source>Light blue</source>
            <translation>浅蓝色</translation>
        </message>
        <message>
            <source>Sky blue</source>
            <translation>天蓝色</translation>
        </message>
        <message>
            <source>Light sky blue</source>
            <translation>浅天蓝色</translation>
        </message>
        <message>
            <source>Cyan</source>
            <translation>青色</translation>
        </message>
        <message>
            <source>Light cyan</source>
            <translation>浅青色</translation>
        </message>
        <message>
            <source>Teal</source>
            <translation>蓝绿色</translation>
        </message>
        <message>
            <source>Light teal</source>
            <translation>浅蓝绿色</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>绿色</translation>
        </message>
        <message>
            <source>Light green</source>
            <translation>浅绿色</translation>
        </message>
        <message>
            <source>Leaf green</source>
            <translation>叶绿色</translation>
        </message>
        <message>
            <source>Light leaf green</source>
            <translation>浅叶绿色</translation>
        </message>
        <message>
            <source>Lime</source>
            <translation>青柠色</translation>
        </message>
        <message>
            <source>Light lime</source>
            <translation>浅青柠色</translation>
        </message>
        <message>
            <source>Yellow</source>
            <translation>黄色</translation>
        </message>
        <message>
            <source>Light yellow</source>
            <translation>浅黄色</translation>
        </message>
        <message>
            <source>Amber</source>
            <translation>琥珀色</translation>
        </message>
        <message>
            <source>Light amber</source>
            <translation>浅琥珀色</translation>
        </message>
        <message>
            <source>Orange</source>
            <translation>橙色</translation>
        </message>
        <message>
            <source>Light orange</source>
            <translation>浅橙色</translation>
        </message>
        <message>
            <source>Deep orange</source>
            <translation>深橙色</translation>
        </message>
        <message>
            <source>Light deep orange</source>
            <translation>浅深橙色</translation>
        </message>
        <message>
            <source>Brown</source>
            <translation>棕色</translation>
        </message>
        <message>
            <source>Light brown</source>
            <translation>浅棕色</translation>
        </message>
        <message>
            <source>Grey</source>
            <translation>灰色</translation>
        </message>
        <message>
            <source>Light grey</source>
            <translation>浅灰色</translation>
        </message>
        <message>
            <source>Blue grey</source>
            <translation>蓝灰色</translation>
        </message>
        <message>
            <source>Light blue grey</source>
            <translation>浅蓝灰色</translation>
        </message>
        <message>
            <source>Black</source>
            <translation>黑色</translation>
        </message>
        <message>
            <source>White</source>
            <translation>白色</translation>
        </message>
    </context>
    <context>
        <name>CommandLine</name>
        <message>
            <source>standard input</source>
            <translation>标准输入</translation>
        </message>
        <message>
            <source>scene takes one family file</source>
            <translation>scene 只接受一个家庭文件</translation>
        </message>
        <message>
            <source>cannot write the scene: %1</source>
            <translation>无法写入场景：%1</translation>
        </message>
        <message>
            <source>%1 needs a file name</source>
            <translation>%1 需要文件名</translation>
        </message>
        <message>
            <source>--scale needs a number</source>
            <translation>--scale 需要一个数字</translation>
        </message>
        <message>
            <source>--scale needs a number greater than 0, not "%1"</source>
            <translation>--scale 需要大于 0 的数字，而不是“%1”</translation>
        </message>
        <message>
            <source>--paper needs a paper size: %1</source>
            <translation>--paper 需要纸张尺寸：%1</translation>
        </message>
        <message>
            <source>--paper needs one of %1, not "%2"</source>
            <translation>--paper 需要 %1 之一，而不是“%2”</translation>
        </message>
        <message>
            <source>--poster needs columns x rows, such as 2x2</source>
            <translation>--poster 需要 列x行，例如 2x2</translation>
        </message>
        <message>
            <source>--poster needs columns x rows from 1 to %1 each, such as 2x2, not "%2"</source>
            <translation>--poster 需要 列x行，各为 1 到 %1，例如 2x2，而不是“%2”</translation>
        </message>
        <message>
            <source>unknown option %1</source>
            <translation>未知选项 %1</translation>
        </message>
        <message>
            <source>render takes one family file</source>
            <translation>render 只接受一个家庭文件</translation>
        </message>
        <message>
            <source>render needs a family file</source>
            <translation>render 需要一个家庭文件</translation>
        </message>
        <message>
            <source>render needs an output file: -o OUT.png, OUT.svg or OUT.pdf</source>
            <translation>render 需要输出文件：-o OUT.png、OUT.svg 或 OUT.pdf</translation>
        </message>
        <message>
            <source>cannot tell the format of %1: the name must end in .png, .svg or .pdf</source>
            <translation>无法判断 %1 的格式：文件名必须以 .png、.svg 或 .pdf 结尾</translation>
        </message>
        <message>
            <source>--poster needs --paper to say the size of its pages</source>
            <translation>--poster 需要 --paper 来指定页面尺寸</translation>
        </message>
        <message>
            <source>--paper writes a PDF: the output's name must end in .pdf, not %1</source>
            <translation>--paper 输出 PDF：输出文件名必须以 .pdf 结尾，而不是 %1</translation>
        </message>
        <message>
            <source>--scale does not go with --paper: the chart is fitted to the paper</source>
            <translation>--scale 不能与 --paper 同用：家谱会适应纸张</translation>
        </message>
        <message>
            <source>cannot render %1: %2</source>
            <translation>无法绘制 %1：%2</translation>
        </message>
        <message>
            <source>warning: %1</source>
            <translation>警告：%1</translation>
        </message>
        <message>
            <source>no command given</source>
            <translation>未指定命令</translation>
        </message>
        <message>
            <source>unknown command %1</source>
            <translation>未知命令 %1</translation>
        </message>
        <message>
            <source>  kinvora-tree --lang CODE COMMAND ...
      Write the messages in the language CODE (%1); without it, in the
      system's language.
</source>
            <translation>  kinvora-tree --lang CODE COMMAND ...
      以语言 CODE（%1）输出消息；不指定时使用系统语言。
</translation>
        </message>
        <message>
            <source>--lang needs one of %1, not "%2"</source>
            <translation>--lang 需要 %1 之一，而不是“%2”</translation>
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
            <translation>用法：
  kinvora-tree scene FAMILY.json
      以 JSON 输出家谱的视图。
  kinvora-tree render FAMILY.json -o OUT [--scale N]
      将家谱连同背景绘制到 OUT：按 OUT 的扩展名输出 PNG、SVG 或 PDF，
      尺寸为家谱大小乘以 N（默认 1）。
  kinvora-tree render FAMILY.json -o OUT.pdf --paper SIZE [--poster CxR]
      将家谱排版到纸张上输出为 PDF：适应一页 SIZE 纸（A4、A3 或 Letter；
      家谱宽大于高时横向），或用 --poster 分布到 C x R 页（各 1 到 10），
      页间重叠 10 mm，并带裁切标记。
  render 还接受家谱设置，优先于家庭文件中保存的设置：
      --full-names        名字先折为两行，仍放不下时才截断
      --life-years        在姓名下方显示出生和去世年份
      --no-photo-buttons  空方框不带添加照片图标，直接绘制
      --short-names, --no-life-years, --photo-buttons  与上述相反
%1  kinvora-tree --help | --version

FAMILY.json 可为 -，表示从标准输入读取家庭。

退出状态：0 完成，2 家庭文件或命令无效，1 无法读取或写入文件。
</translation>
        </message>
    </context>
    <context>
        <name>CropView</name>
        <message>
            <source>Crop frame</source>
            <translation>裁剪框</translation>
        </message>
        <message>
            <source>Drag to move the square, drag a corner or pinch to resize it</source>
            <translation>拖动可移动方框，拖动角或双指缩放可调整大小</translation>
        </message>
    </context>
    <context>
        <name>CropViewController</name>
        <message>
            <source>Move and Scale</source>
            <translation>移动和缩放</translation>
        </message>
        <message>
            <source>Loading picture…</source>
            <translation>正在加载图片…</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Choose</source>
            <translation>选取</translation>
        </message>
    </context>
    <context>
        <name>CustomPhotoAlbum</name>
        <message>
            <source>Kinvora Tree may not add pictures to your photo library. %1</source>
            <translation>Kinvora Tree 无权向您的照片图库添加图片。%1</translation>
        </message>
        <message>
            <source>The album "%1" could not be created: %2</source>
            <translation>无法创建相册“%1”：%2</translation>
        </message>
        <message>
            <source>The album "%1" was created but cannot be found.</source>
            <translation>相册“%1”已创建，但找不到。</translation>
        </message>
        <message>
            <source>The picture could not be added to the album "%1": %2</source>
            <translation>无法将图片添加到相册“%1”：%2</translation>
        </message>
    </context>
    <context>
        <name>DesktopImagePickerController</name>
        <message>
            <source>Photos and videos (%1)</source>
            <translation>照片和视频 (%1)</translation>
        </message>
        <message>
            <source>Photos (%1)</source>
            <translation>照片 (%1)</translation>
        </message>
        <message>
            <source>All files (*)</source>
            <translation>所有文件 (*)</translation>
        </message>
        <message>
            <source>Choose a Photo</source>
            <translation>选择照片</translation>
        </message>
    </context>
    <context>
        <name>DesktopMailComposer</name>
        <message>
            <source>The mail program did not take the message.</source>
            <translation>邮件程序未接收该邮件。</translation>
        </message>
    </context>
    <context>
        <name>DesktopPhotoLibrary</name>
        <message>
            <source>The album folder %1 no longer exists.</source>
            <translation>相册文件夹 %1 已不存在。</translation>
        </message>
        <message>
            <source>Could not write the picture: %1</source>
            <translation>无法写入图片：%1</translation>
        </message>
        <message>
            <source>Make sure the pictures folder %1 exists and you may write to it, then save again.</source>
            <translation>请确认图片文件夹 %1 存在且您有写入权限，然后重新保存。</translation>
        </message>
        <message>
            <source>"%1" is not an album title.</source>
            <translation>“%1”不是相册标题。</translation>
        </message>
        <message>
            <source>Could not create the folder "%1" in %2.</source>
            <translation>无法在 %2 中创建文件夹“%1”。</translation>
        </message>
    </context>
    <context>
        <name>ExportExecutor</name>
        <message>
            <source>cannot write %1: %2</source>
            <translation>无法写入 %1：%2</translation>
        </message>
        <message>
            <source>There is no chart to export.</source>
            <translation>没有可导出的家谱。</translation>
        </message>
        <message>
            <source>The export has no file or device to write to.</source>
            <translation>导出没有可写入的文件或设备。</translation>
        </message>
        <message>
            <source>Pages are written as PDF only.</source>
            <translation>分页只能写为 PDF。</translation>
        </message>
        <message>
            <source>There is no screen to draw the chart on.</source>
            <translation>没有可绘制图表的屏幕。</translation>
        </message>
        <message>
            <source>There is not enough memory to draw the picture.</source>
            <translation>内存不足，无法绘制图片。</translation>
        </message>
        <message>
            <source>The export has no pages to draw.</source>
            <translation>导出没有要绘制的页面。</translation>
        </message>
        <message>
            <source>The printer could not be started.</source>
            <translation>无法启动打印机。</translation>
        </message>
        <message>
            <source>The pages could not be printed.</source>
            <translation>无法打印页面。</translation>
        </message>
    </context>
    <context>
        <name>FamilyFile</name>
        <message>
            <source>"%1" must be a name or {"name": ..., "photo": ...}</source>
            <translation>“%1”必须是姓名或 {"name": ..., "photo": ...}</translation>
        </message>
        <message>
            <source>"%1" must be text</source>
            <translation>“%1”必须是文本</translation>
        </message>
        <message>
            <source>"%1" must be a list of names</source>
            <translation>“%1”必须是姓名列表</translation>
        </message>
        <message>
            <source>"%1" must be true or false</source>
            <translation>“%1”必须是 true 或 false</translation>
        </message>
        <message>
            <source>"%1" must be a name or {"name": ..., "married": ..., "spouse": ..., "children": [...]}</source>
            <translation>“%1”必须是姓名或 {"name": ..., "married": ..., "spouse": ..., "children": [...]}</translation>
        </message>
        <message>
            <source>"%1" must be a list of %2</source>
            <translation>“%1”必须是%2列表</translation>
        </message>
        <message>
            <source>The family file is not UTF-8 text (it looks like UTF-16); save it as UTF-8.</source>
            <translation>家庭文件不是 UTF-8 文本（似乎是 UTF-16）；请另存为 UTF-8。</translation>
        </message>
        <message>
            <source>The family file is not UTF-8 text (line %1, column %2); save it as UTF-8.</source>
            <translation>家庭文件不是 UTF-8 文本（第 %1 行，第 %2 列）；请另存为 UTF-8。</translation>
        </message>
        <message>
            <source>The family file is empty.</source>
            <translation>家庭文件为空。</translation>
        </message>
        <message>
            <source>The family file is not valid JSON: %1 (line %2, column %3)</source>
            <translation>家庭文件不是有效的 JSON：%1（第 %2 行，第 %3 列）</translation>
        </message>
        <message>
            <source>The family file must be a JSON object: {"self": ..., ...}</source>
            <translation>家庭文件必须是 JSON 对象：{"self": ..., ...}</translation>
        </message>
        <message>
            <source>"self" is missing: the family file must name its person</source>
            <translation>缺少“self”：家庭文件必须指明其本人</translation>
        </message>
        <message>
            <source>uncles and aunts</source>
            <translation>叔伯和姑姑</translation>
        </message>
        <message>
            <source>brothers and sisters</source>
            <translation>兄弟姐妹</translation>
        </message>
        <message>
            <source>standard input</source>
            <translation>标准输入</translation>
        </message>
        <message>
            <source>cannot read %1: %2</source>
            <translation>无法读取 %1：%2</translation>
        </message>
        <message>
            <source>larger than %1 MB: too large for a family file</source>
            <translation>大于 %1 MB：作为家庭文件过大</translation>
        </message>
        <message>
            <source>"%1" must be a year or a date, such as 1901 or "12 MAR 1901"</source>
            <translation>“%1”必须是年份或日期，例如 1901 或 "12 MAR 1901"</translation>
        </message>
        <message>
            <source>"settings" must be {"full_names": ..., "life_years": ..., "photo_buttons_in_pictures": ...}</source>
            <translation>“settings”必须是 {"full_names": ..., "life_years": ..., "photo_buttons_in_pictures": ...}</translation>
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
            <translation>继续编辑 %1 的家庭？</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>继续</translation>
        </message>
        <message>
            <source>Start new</source>
            <translation>重新开始</translation>
        </message>
        <message>
            <source>This family could not be opened: %1</source>
            <translation>无法打开此家庭：%1</translation>
        </message>
        <message>
            <source>Alert</source>
            <translation>提示</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>好</translation>
        </message>
        <message>
            <source>Family</source>
            <translation>家庭</translation>
        </message>
        <message>
            <source>New family</source>
            <translation>新建家庭</translation>
        </message>
        <message>
            <source>Start a new family? %1's family stays under Recent families.</source>
            <translation>新建家庭？%1 的家庭会保留在“最近的家庭”中。</translation>
        </message>
        <message>
            <source>Clear the forms and start a new family?</source>
            <translation>清空表单并新建家庭？</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Open family</source>
            <translation>打开家庭</translation>
        </message>
        <message>
            <source>Family files (*.json)</source>
            <translation>家庭文件 (*.json)</translation>
        </message>
        <message>
            <source>Save family</source>
            <translation>保存家庭</translation>
        </message>
        <message>
            <source>Export GEDCOM</source>
            <translation>导出 GEDCOM</translation>
        </message>
        <message>
            <source>GEDCOM files (*.ged *.GED *.gedcom)</source>
            <translation>GEDCOM 文件 (*.ged *.GED *.gedcom)</translation>
        </message>
        <message>
            <source>Saved to %1</source>
            <translation>已保存到 %1</translation>
        </message>
        <message>
            <source>Import GEDCOM</source>
            <translation>导入 GEDCOM</translation>
        </message>
        <message>
            <source>Imported</source>
            <translation>已导入</translation>
        </message>
    </context>
    <context>
        <name>FamilyMenu</name>
        <message>
            <source>Family menu</source>
            <translation>家庭菜单</translation>
        </message>
        <message>
            <source>Recent families</source>
            <translation>最近的家庭</translation>
        </message>
        <message>
            <source>New family</source>
            <translation>新建家庭</translation>
        </message>
        <message>
            <source>Open family…</source>
            <translation>打开家庭…</translation>
        </message>
        <message>
            <source>Save family…</source>
            <translation>保存家庭…</translation>
        </message>
        <message>
            <source>Import GEDCOM…</source>
            <translation>导入 GEDCOM…</translation>
        </message>
        <message>
            <source>Export GEDCOM…</source>
            <translation>导出 GEDCOM…</translation>
        </message>
        <message>
            <source>No recent families</source>
            <translation>没有最近的家庭</translation>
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
            <translation>语言</translation>
        </message>
        <message>
            <source>System language</source>
            <translation>系统语言</translation>
        </message>
    </context>
    <context>
        <name>FamilyStore</name>
        <message>
            <source>Could not make the photo folder %1</source>
            <translation>无法创建照片文件夹 %1</translation>
        </message>
        <message>
            <source>Could not save the photo %1</source>
            <translation>无法保存照片 %1</translation>
        </message>
        <message>
            <source> photos</source>
            <translation> 照片</translation>
        </message>
    </context>
    <context>
        <name>FatherSiblingForm</name>
        <message>
            <source>Add uncle or aunt</source>
            <translation>添加叔叔或阿姨</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>移除</translation>
        </message>
        <message>
            <source>Add cousin</source>
            <translation>添加堂表亲</translation>
        </message>
        <message>
            <source>ADD UNCLE/AUNT Name</source>
            <translation>添加叔叔/阿姨姓名</translation>
        </message>
        <message>
            <source>UNCLE/AUNT Name</source>
            <translation>叔叔/阿姨姓名</translation>
        </message>
        <message>
            <source>Your Cousin Name</source>
            <translation>您的堂表亲姓名</translation>
        </message>
        <message>
            <source>Cousin  Name</source>
            <translation>堂表亲姓名</translation>
        </message>
    </context>
    <context>
        <name>FatherSiblingViewController</name>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>完成</translation>
        </message>
        <message>
            <source>Father's Siblings</source>
            <translation>父亲的兄弟姐妹</translation>
        </message>
        <message>
            <source>Uncle/Aunt %1</source>
            <translation>叔叔/阿姨 %1</translation>
        </message>
        <message>
            <source>Add uncle or aunt</source>
            <translation>添加叔叔或阿姨</translation>
        </message>
        <message>
            <source>Add cousin</source>
            <translation>添加堂表亲</translation>
        </message>
        <message>
            <source>Remove uncle or aunt</source>
            <translation>移除叔叔或阿姨</translation>
        </message>
        <message>
            <source>Remove cousin</source>
            <translation>移除堂表亲</translation>
        </message>
        <message>
            <source>Alert</source>
            <extracomment>The title of the forms' alerts</extracomment>
            <translation>提示</translation>
        </message>
        <message>
            <source>OK</source>
            <extracomment>An alert's button that closes it</extracomment>
            <translation>好</translation>
        </message>
        <message>
            <source>ok</source>
            <extracomment>An alert's button that closes it</extracomment>
            <translation>好</translation>
        </message>
    </context>
    <context>
        <name>FirstViewController</name>
        <message>
            <source>Father's brothers and sisters</source>
            <translation>父亲的兄弟姐妹</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>添加</translation>
        </message>
        <message>
            <source>Alert</source>
            <extracomment>The title of the forms' alerts</extracomment>
            <translation>提示</translation>
        </message>
        <message>
            <source>ok</source>
            <extracomment>An alert's button that closes it</extracomment>
            <translation>好</translation>
        </message>
    </context>
    <context>
        <name>GedcomCommands</name>
        <message>
            <source>%1 needs a file name</source>
            <translation>%1 需要文件名</translation>
        </message>
        <message>
            <source>--person needs an ID (@I1@ or I1) or a name</source>
            <translation>--person 需要 ID（@I1@ 或 I1）或姓名</translation>
        </message>
        <message>
            <source>unknown option %1</source>
            <translation>未知选项 %1</translation>
        </message>
        <message>
            <source>one input file only, not also %1</source>
            <translation>只能有一个输入文件，不能再加 %1</translation>
        </message>
        <message>
            <source>an input file is needed</source>
            <translation>需要一个输入文件</translation>
        </message>
        <message>
            <source>cannot write to standard output: %1</source>
            <translation>无法写入标准输出：%1</translation>
        </message>
        <message>
            <source>cannot write %1: %2</source>
            <translation>无法写入 %1：%2</translation>
        </message>
        <message>
            <source>import: %1</source>
            <translation>import：%1</translation>
        </message>
        <message>
            <source>standard input</source>
            <translation>标准输入</translation>
        </message>
        <message>
            <source>cannot read %1: %2</source>
            <translation>无法读取 %1：%2</translation>
        </message>
        <message>
            <source>%1 is larger than %2 MB: too large to import.</source>
            <translation>%1 大于 %2 MB：过大，无法导入。</translation>
        </message>
        <message>
            <source>export-gedcom: %1</source>
            <translation>export-gedcom：%1</translation>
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
      输出 GEDCOM 文件中某个人的家庭文件（无 -o 时输出到标准输出）；
      该人为 ID（@I1@ 或 I1）或准确姓名，默认为文件的主人物或第一个人。
      --life-years 还会写入每个人的出生和去世年份（"born"、"died"）。
  kinvora-tree export-gedcom FAMILY.json [-o FILE.ged]
      将家庭文件写为 UTF-8 编码的 GEDCOM 5.5.1。
</translation>
        </message>
    </context>
    <context>
        <name>GedcomDecoder</name>
        <message>
            <source>The file says its character set is %1 but is written in UTF-8; it was read as UTF-8.</source>
            <translation>文件声明字符集为 %1，但实际以 UTF-8 编写；已按 UTF-8 读取。</translation>
        </message>
        <message>
            <source>The file is not valid %1; it was read as Windows-1252 (ANSI).</source>
            <translation>文件不是有效的 %1；已按 Windows-1252 (ANSI) 读取。</translation>
        </message>
    </context>
    <context>
        <name>GedcomFamilyMapper</name>
        <message>
            <source> and %1 more</source>
            <translation> 等另外 %1 人</translation>
        </message>
        <message>
            <source>the chosen person</source>
            <translation>所选人员</translation>
        </message>
        <message>
            <source>the spouse of %1</source>
            <translation>%1 的配偶</translation>
        </message>
        <message>
            <source>the father of %1</source>
            <translation>%1 的父亲</translation>
        </message>
        <message>
            <source>a brother or sister of the father</source>
            <translation>父亲的一位兄弟姐妹</translation>
        </message>
        <message>
            <source>…</source>
            <translation>…</translation>
        </message>
        <message numerus="yes">
            <source>%n pointer(s) to records that are not in the file were skipped: %1.</source>
            <translation>
                <numerusform>已跳过 %n 个指向文件中不存在记录的引用：%1。</numerusform>
            </translation>
        </message>
        <message>
            <source>a brother or sister of the mother</source>
            <translation>母亲的一位兄弟姐妹</translation>
        </message>
        <message>
            <source>the mother of %1</source>
            <translation>%1 的母亲</translation>
        </message>
        <message>
            <source>%1 (from %2)</source>
            <translation>%1 (from %2)</translation>
        </message>
        <message>
            <source>%1 is a child in %2 families; the chart shows the %3 family %4.</source>
            <translation>%1 是 %2 个家庭中的子女；家谱显示%3家庭 %4。</translation>
        </message>
        <message>
            <source>birth</source>
            <translation>亲生</translation>
        </message>
        <message>
            <source>first</source>
            <translation>第一个</translation>
        </message>
        <message>
            <source>%1 has %2 families; the chart shows the first, %3%4.</source>
            <translation>%1 有 %2 个家庭；家谱显示第一个，%3%4。</translation>
        </message>
        <message>
            <source> with %1</source>
            <translation> 与 %1</translation>
        </message>
        <message>
            <source>The file's families form a cycle: %1 is their own ancestor; that link was left out.</source>
            <translation>文件中的家庭构成循环：%1 成了自己的祖先；该关系已略去。</translation>
        </message>
        <message>
            <source>The file's families form a cycle: %1 is their own ancestor.</source>
            <translation>文件中的家庭构成循环：%1 成了自己的祖先。</translation>
        </message>
        <message>
            <source>The file gives no name for %1; "%2" was written instead.</source>
            <translation>文件未给出%1的姓名；已改写为“%2”。</translation>
        </message>
        <message>
            <source>The file gives no name for %1, %2; "%3" was written instead.</source>
            <translation>文件未给出%1（%2）的姓名；已改写为“%3”。</translation>
        </message>
        <message>
            <source>The file gives no name for the spouse of %1; "%2" was written instead.</source>
            <translation>文件未给出%1配偶的姓名；已改写为“%2”。</translation>
        </message>
        <message>
            <source>The chart draws %1 of the father's %2 brothers and sisters; left out: %3.</source>
            <translation>家谱显示了父亲 %2 位兄弟姐妹中的 %1 位；略去：%3。</translation>
        </message>
        <message>
            <source>The chart draws %1 of the mother's %2 brothers and sisters; left out: %3.</source>
            <translation>家谱显示了母亲 %2 位兄弟姐妹中的 %1 位；略去：%3。</translation>
        </message>
        <message>
            <source>The chart draws %1 of the %2 children of %3; left out: %4.</source>
            <translation>家谱显示了%3的 %2 个子女中的 %1 个；略去：%4。</translation>
        </message>
    </context>
    <context>
        <name>GedcomPeople</name>
        <message>
            <source>No person with the ID or name "%1" is in the file.</source>
            <translation>文件中没有 ID 或姓名为“%1”的人。</translation>
        </message>
        <message numerus="yes">
            <source>%n people are named "%1"; choose one by its ID with --person:</source>
            <translation>
                <numerusform>有 %n 人名为“%1”；请用 --person 按 ID 选择其一：</numerusform>
            </translation>
        </message>
        <message>
            <source>(no name)</source>
            <translation>（无姓名）</translation>
        </message>
        <message>
            <source>(born %1)</source>
            <translation>（生于 %1 年）</translation>
        </message>
        <message>
            <source>(birth year unknown)</source>
            <translation>（出生年份不详）</translation>
        </message>
    </context>
    <context>
        <name>GedcomPeopleViewController</name>
        <message>
            <source>Choose a person</source>
            <translation>选择一个人</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Search people</source>
            <translation>搜索人员</translation>
        </message>
        <message>
            <source>People</source>
            <translation>人员</translation>
        </message>
        <message>
            <source>Reading %1…</source>
            <translation>正在读取 %1…</translation>
        </message>
        <message>
            <source>Reading the file</source>
            <translation>正在读取文件</translation>
        </message>
        <message>
            <source>(no name)</source>
            <translation>（无姓名）</translation>
        </message>
    </context>
    <context>
        <name>GedcomPhotos</name>
        <message numerus="yes">
            <source>%n photo(s) the file links to are not on this computer and were left out (the first: %1).</source>
            <translation>
                <numerusform>文件链接的 %n 张照片不在此电脑上，已略过（第一张：%1）。</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>GedcomReader</name>
        <message>
            <source>The file ends without its closing TRLR line: it may have been cut short, and people or links after the cut are missing.</source>
            <translation>文件缺少结尾的 TRLR 行：可能被截断，截断处之后的人员或关系已缺失。</translation>
        </message>
        <message numerus="yes">
            <source>%n line(s) that are not GEDCOM lines were skipped (the first is line %1).</source>
            <translation>
                <numerusform>已跳过 %n 行非 GEDCOM 行（第一处为第 %1 行）。</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n line(s) longer than %1 characters were skipped (the first is line %2).</source>
            <translation>
                <numerusform>已跳过 %n 行超过 %1 个字符的行（第一处为第 %2 行）。</numerusform>
            </translation>
        </message>
        <message>
            <source>This is not a GEDCOM file: a GEDCOM file begins with a "0 HEAD" line.</source>
            <translation>这不是 GEDCOM 文件：GEDCOM 文件以“0 HEAD”行开头。</translation>
        </message>
        <message>
            <source>The file is empty.</source>
            <translation>文件为空。</translation>
        </message>
        <message>
            <source>The file has no people in it (no INDI records).</source>
            <translation>文件中没有人员（没有 INDI 记录）。</translation>
        </message>
        <message>
            <source>cannot read %1: %2</source>
            <translation>无法读取 %1：%2</translation>
        </message>
        <message numerus="yes">
            <source>%n value(s) continued by CONC or CONT lines ran past %1 characters and were cut there (the first is on line %2).</source>
            <translation>
                <numerusform>有 %n 个由 CONC 或 CONT 行续接的值超过 %1 个字符，已在该处截断（第一个在第 %2 行）。</numerusform>
            </translation>
        </message>
        <message>
            <source>is larger than %1 MB: too large to import.</source>
            <translation>大于 %1 MB：过大，无法导入。</translation>
        </message>
        <message>
            <source>The import was stopped.</source>
            <translation>导入已停止。</translation>
        </message>
    </context>
    <context>
        <name>ImageFileWriter</name>
        <message>
            <source>Could not write %1: %2</source>
            <translation>无法写入 %1：%2</translation>
        </message>
    </context>
    <context>
        <name>KeptFamily</name>
        <message>
            <source>No family is kept.</source>
            <translation>没有保存的家庭。</translation>
        </message>
        <message>
            <source>The kept family is damaged.</source>
            <translation>保存的家庭已损坏。</translation>
        </message>
        <message>
            <source>Could not make %1</source>
            <translation>无法创建 %1</translation>
        </message>
        <message>
            <source>Could not keep a photo: it could not be encoded</source>
            <translation>无法保存照片：无法编码</translation>
        </message>
        <message>
            <source>a photo</source>
            <translation>一张照片</translation>
        </message>
    </context>
    <context>
        <name>LifeYears</name>
        <message>
            <source>Born: enter a year such as 1901, or a date such as 12 MAR 1901</source>
            <translation>出生：请输入年份（如 1901）或日期（如 12 MAR 1901）</translation>
        </message>
        <message>
            <source>Died: enter a year such as 1975, or a date such as 3 JUN 1975</source>
            <translation>去世：请输入年份（如 1975）或日期（如 3 JUN 1975）</translation>
        </message>
        <message>
            <source>Died cannot be before Born</source>
            <translation>去世时间不能早于出生时间</translation>
        </message>
    </context>
    <context>
        <name>LifeYearsSheet</name>
        <message>
            <source>Life years</source>
            <translation>生卒年</translation>
        </message>
        <message>
            <source>Life years of %1</source>
            <translation>%1 的生卒年</translation>
        </message>
        <message>
            <source>Born</source>
            <translation>出生</translation>
        </message>
        <message>
            <source>Died</source>
            <translation>去世</translation>
        </message>
        <message>
            <source>A year such as 1901, or a date such as 12 MAR 1901</source>
            <translation>年份（如 1901）或日期（如 12 MAR 1901）</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>保存</translation>
        </message>
    </context>
    <context>
        <name>MainFormRows</name>
        <message>
            <source>Add brother or sister</source>
            <translation>添加兄弟姐妹</translation>
        </message>
        <message>
            <source>Add child</source>
            <translation>添加子女</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>移除</translation>
        </message>
        <message>
            <source>Father's brothers and sisters</source>
            <translation>父亲的兄弟姐妹</translation>
        </message>
    </context>
    <context>
        <name>MainFormText</name>
        <message>
            <source>Name</source>
            <translation>姓名</translation>
        </message>
        <message>
            <source>Father Name</source>
            <translation>父亲姓名</translation>
        </message>
        <message>
            <source>Mother Name</source>
            <translation>母亲姓名</translation>
        </message>
        <message>
            <source>Grand Father Name</source>
            <translation>祖父姓名</translation>
        </message>
        <message>
            <source>Grand Mother Name</source>
            <translation>祖母姓名</translation>
        </message>
        <message>
            <source>Your Brother/Sister Name</source>
            <translation>您的兄弟姐妹姓名</translation>
        </message>
        <message>
            <source>Wife/Husband Name</source>
            <translation>妻子/丈夫姓名</translation>
        </message>
        <message>
            <source>Child Name</source>
            <translation>子女姓名</translation>
        </message>
        <message>
            <source>ADD Father's Sibling</source>
            <translation>添加父亲的兄弟姐妹</translation>
        </message>
        <message>
            <source>Married ?</source>
            <translation>已婚？</translation>
        </message>
        <message>
            <source>Create Family Tree</source>
            <translation>创建家谱</translation>
        </message>
        <message numerus="yes">
            <source>%n Father's Sibling Added</source>
            <translation>
                <numerusform>已添加 %n 位父亲的兄弟姐妹</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>MotherSideForm</name>
        <message>
            <source>Her Father Name</source>
            <translation>外公姓名</translation>
        </message>
        <message>
            <source>Her Mother Name</source>
            <translation>外婆姓名</translation>
        </message>
        <message>
            <source>her parents</source>
            <translation>外公外婆</translation>
        </message>
        <message>
            <source>her father</source>
            <translation>外公</translation>
        </message>
        <message>
            <source>her mother</source>
            <translation>外婆</translation>
        </message>
        <message>
            <source>1 brother/sister</source>
            <translation>1 位兄弟姐妹</translation>
        </message>
        <message>
            <source>%1 brothers/sisters</source>
            <translation>%1 位兄弟姐妹</translation>
        </message>
        <message>
            <source>Add mother's family</source>
            <translation>添加母亲的家人</translation>
        </message>
        <message>
            <source>Mother's family: %1 added</source>
            <translation>母亲的家人：已添加%1</translation>
        </message>
        <message>
            <source>Added: %1</source>
            <translation>已添加：%1</translation>
        </message>
    </context>
    <context>
        <name>MotherSideViewController</name>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>完成</translation>
        </message>
        <message>
            <source>Mother's family</source>
            <translation>母亲的家人</translation>
        </message>
        <message>
            <source>Her parents</source>
            <translation>外公外婆</translation>
        </message>
        <message>
            <source>Uncle/Aunt %1</source>
            <translation>叔叔/阿姨 %1</translation>
        </message>
        <message>
            <source>Add uncle or aunt</source>
            <translation>添加叔叔或阿姨</translation>
        </message>
        <message>
            <source>Add cousin</source>
            <translation>添加堂表亲</translation>
        </message>
        <message>
            <source>Remove uncle or aunt</source>
            <translation>移除叔叔或阿姨</translation>
        </message>
        <message>
            <source>Remove cousin</source>
            <translation>移除堂表亲</translation>
        </message>
        <message>
            <source>Alert</source>
            <extracomment>The title of the forms' alerts</extracomment>
            <translation>提示</translation>
        </message>
        <message>
            <source>OK</source>
            <extracomment>An alert's button that closes it</extracomment>
            <translation>好</translation>
        </message>
        <message>
            <source>ok</source>
            <extracomment>An alert's button that closes it</extracomment>
            <translation>好</translation>
        </message>
    </context>
    <context>
        <name>Notice</name>
        <message>
            <source>Notice</source>
            <translation>通知</translation>
        </message>
    </context>
    <context>
        <name>PagedPdf</name>
        <message>
            <source>The output is not open for writing.</source>
            <translation>输出未以写入方式打开。</translation>
        </message>
        <message>
            <source>A poster is 1 to %1 pages across and down.</source>
            <translation>海报的横向和纵向各为 1 到 %1 页。</translation>
        </message>
        <message>
            <source>Family chart</source>
            <translation>家谱</translation>
        </message>
        <message>
            <source>Could not set up the PDF's pages.</source>
            <translation>无法设置 PDF 的页面。</translation>
        </message>
        <message>
            <source>Could not start the PDF.</source>
            <translation>无法开始 PDF。</translation>
        </message>
        <message>
            <source>Could not add a page to the PDF.</source>
            <translation>无法向 PDF 添加页面。</translation>
        </message>
        <message>
            <source>Could not write the PDF.</source>
            <translation>无法写入 PDF。</translation>
        </message>
        <message>
            <source>Could not write the PDF: %1</source>
            <translation>无法写入 PDF：%1</translation>
        </message>
    </context>
    <context>
        <name>PhotoBudget</name>
        <message>
            <source>the photos of this chart together have more than %1 megapixels to decode, the limit for one chart</source>
            <translation>此家谱的照片合计需解码超过 %1 百万像素，这是单个家谱的上限</translation>
        </message>
        <message>
            <source>the photos of this chart together would take more than %1 MB of memory, the limit for one chart</source>
            <translation>此家谱的照片合计将占用超过 %1 MB 内存，这是单个家谱的上限</translation>
        </message>
    </context>
    <context>
        <name>PhotoImport</name>
        <message>
            <source>Choose Media Type</source>
            <translation>选择媒体类型</translation>
        </message>
        <message>
            <source>Import Picture</source>
            <translation>导入图片</translation>
        </message>
        <message>
            <source>Gallery</source>
            <translation>相册</translation>
        </message>
        <message>
            <source>Camera</source>
            <translation>相机</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>No Camera</source>
            <translation>无相机</translation>
        </message>
        <message>
            <source>No camera is available on this device</source>
            <translation>此设备上没有可用的相机</translation>
        </message>
        <message>
            <source>Choose photos Only</source>
            <translation>请只选择照片</translation>
        </message>
        <message>
            <source>This photo would take the chart's photos past %1 MB of memory. Remove a photo or choose a smaller picture.</source>
            <translation>添加此照片后，家谱的照片将占用超过 %1 MB 内存。请移除一张照片或选择更小的图片。</translation>
        </message>
        <message>
            <source>Alert</source>
            <translation>提示</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>好</translation>
        </message>
    </context>
    <context>
        <name>PhotoReader</name>
        <message>
            <source>no such file</source>
            <translation>文件不存在</translation>
        </message>
        <message>
            <source>photo %1: the picture is %2 x %3 pixels, more than the limit of %4 megapixels</source>
            <translation>照片 %1：图片为 %2 × %3 像素，超过 %4 百万像素的上限</translation>
        </message>
        <message>
            <source>photo %1: the picture is %2 x %3 pixels at %4 bits a pixel; decoding it would take %5 MB, more than the limit of %6 MB (save it with 8 bits a channel, or smaller)</source>
            <translation>照片 %1：图片为 %2 × %3 像素，每像素 %4 位；解码需 %5 MB，超过 %6 MB 的上限（请以每通道 8 位或更小尺寸保存）</translation>
        </message>
        <message>
            <source>photo %1: %2</source>
            <translation>照片 %1：%2</translation>
        </message>
        <message>
            <source>photo %1: not a file</source>
            <translation>照片 %1：不是文件</translation>
        </message>
        <message>
            <source>photo %1: the file is empty</source>
            <translation>照片 %1：文件为空</translation>
        </message>
        <message>
            <source>photo %1: cannot read it: %2</source>
            <translation>照片 %1：无法读取：%2</translation>
        </message>
        <message>
            <source>photo %1: not an image (or of a format that cannot be read)</source>
            <translation>照片 %1：不是图片（或格式无法读取）</translation>
        </message>
        <message>
            <source>photo %1: cannot decode it: %2</source>
            <translation>照片 %1：无法解码：%2</translation>
        </message>
        <message>
            <source>photo %1: the picture is incomplete (the file ends early); its missing part shows grey</source>
            <translation>照片 %1：图片不完整（文件提前结束）；缺失部分显示为灰色</translation>
        </message>
    </context>
    <context>
        <name>PngPhoto</name>
        <message>
            <source>the picture data is damaged</source>
            <translation>图片数据已损坏</translation>
        </message>
        <message>
            <source>cannot read it: %1</source>
            <translation>无法读取：%1</translation>
        </message>
        <message>
            <source>cannot decode it: %1</source>
            <translation>无法解码：%1</translation>
        </message>
        <message>
            <source>cannot decode it: the picture was already read</source>
            <translation>无法解码：图片已被读取</translation>
        </message>
        <message>
            <source>cannot decode it: not enough memory for %1 x %2 pixels</source>
            <translation>无法解码：内存不足，无法处理 %1 × %2 像素</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Save Image</source>
            <translation>保存图片</translation>
        </message>
        <message>
            <source>PNG image (*.png)</source>
            <translation>PNG 图片 (*.png)</translation>
        </message>
        <message>
            <source>Kinvora Tree</source>
            <translation>Kinvora Tree</translation>
        </message>
        <message>
            <source>Enter your family, then create the tree</source>
            <translation>输入您的家人，然后创建家谱</translation>
        </message>
    </context>
    <context>
        <name>RemovableTableCell</name>
        <message>
            <source>Remove</source>
            <translation>移除</translation>
        </message>
    </context>
    <context>
        <name>SceneExporter</name>
        <message>
            <source>The scale must be a number greater than 0.</source>
            <translation>缩放比例必须是大于 0 的数字。</translation>
        </message>
        <message>
            <source>The chart is too small to draw at scale %1.</source>
            <translation>家谱太小，无法按比例 %1 绘制。</translation>
        </message>
        <message>
            <source>The chart would be %1 x %2 pixels at scale %3; pictures are limited to %4 megapixels and %5 pixels a side.</source>
            <translation>按比例 %3，家谱将为 %1 × %2 像素；图片上限为 %4 百万像素、每边 %5 像素。</translation>
        </message>
        <message>
            <source>Use a scale of %1 or less.</source>
            <translation>请使用不大于 %1 的比例。</translation>
        </message>
        <message>
            <source>The family is too large to draw as one picture.</source>
            <translation>家庭太大，无法绘制为一张图片。</translation>
        </message>
        <message>
            <source>Not enough memory for a %1 x %2 picture.</source>
            <translation>内存不足，无法生成 %1 × %2 的图片。</translation>
        </message>
        <message>
            <source>Could not compress the picture.</source>
            <translation>无法压缩图片。</translation>
        </message>
        <message>
            <source>Could not write the PNG: %1</source>
            <translation>无法写入 PNG：%1</translation>
        </message>
        <message>
            <source>Could not write the SVG: %1</source>
            <translation>无法写入 SVG：%1</translation>
        </message>
        <message>
            <source>Family chart</source>
            <translation>家谱</translation>
        </message>
        <message>
            <source>Could not start the PDF.</source>
            <translation>无法开始 PDF。</translation>
        </message>
        <message>
            <source>Could not write the PDF.</source>
            <translation>无法写入 PDF。</translation>
        </message>
        <message>
            <source>The output is not open for writing.</source>
            <translation>输出未以写入方式打开。</translation>
        </message>
        <message>
            <source>An image is kept in memory, not written to a device.</source>
            <translation>图片保存在内存中，未写入设备。</translation>
        </message>
        <message>
            <source>Could not write the PDF: %1</source>
            <translation>无法写入 PDF：%1</translation>
        </message>
    </context>
    <context>
        <name>ShareSheetView</name>
        <message>
            <source>Share</source>
            <translation>分享</translation>
        </message>
        <message>
            <source>Copy Image</source>
            <translation>复制图片</translation>
        </message>
        <message>
            <source>Copy Text</source>
            <translation>复制文字</translation>
        </message>
        <message>
            <source>Save Image As…</source>
            <translation>图片另存为…</translation>
        </message>
        <message>
            <source>Open in Image Viewer</source>
            <translation>在图片查看器中打开</translation>
        </message>
        <message>
            <source>Email</source>
            <translation>电子邮件</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Image copied</source>
            <translation>图片已复制</translation>
        </message>
        <message>
            <source>Text copied</source>
            <translation>文字已复制</translation>
        </message>
        <message>
            <source>Kinvora Tree.png</source>
            <translation>Kinvora Tree.png</translation>
        </message>
        <message>
            <source>Saved to %1</source>
            <translation>已保存到 %1</translation>
        </message>
        <message>
            <source>Image Not Saved</source>
            <translation>图片未保存</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>好</translation>
        </message>
        <message>
            <source>Could Not Open Image</source>
            <translation>无法打开图片</translation>
        </message>
        <message>
            <source>No application is set up to show pictures. The picture is at %1</source>
            <translation>没有设置用于显示图片的应用。图片位于 %1</translation>
        </message>
        <message>
            <source>Kinvora Tree</source>
            <translation>Kinvora Tree</translation>
        </message>
        <message>
            <source>Could Not Send Email</source>
            <translation>无法发送电子邮件</translation>
        </message>
    </context>
    <context>
        <name>SvgSceneWriter</name>
        <message>
            <source>Family chart</source>
            <translation>家谱</translation>
        </message>
    </context>
    <context>
        <name>TableMarriedCell</name>
        <message>
            <source>Married ?</source>
            <translation>已婚？</translation>
        </message>
        <message>
            <source>Married</source>
            <translation>已婚</translation>
        </message>
    </context>
    <context>
        <name>TreeFrameViewController</name>
        <message>
            <source>Back</source>
            <translation>返回</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>选项</translation>
        </message>
        <message>
            <source>Family Tree</source>
            <translation>家谱</translation>
        </message>
        <message>
            <source>Options menu</source>
            <translation>选项菜单</translation>
        </message>
        <message>
            <source>Zoom In</source>
            <translation>放大</translation>
        </message>
        <message>
            <source>Zoom Out</source>
            <translation>缩小</translation>
        </message>
        <message>
            <source>Actual Size</source>
            <translation>实际大小</translation>
        </message>
        <message>
            <source>Fit</source>
            <translation>适应屏幕</translation>
        </message>
        <message>
            <source>Colours</source>
            <translation>颜色</translation>
        </message>
        <message>
            <source>Backgrounds</source>
            <translation>背景</translation>
        </message>
        <message>
            <source>Chart settings</source>
            <translation>家谱设置</translation>
        </message>
        <message>
            <source>Print…</source>
            <translation>打印…</translation>
        </message>
        <message>
            <source>Life years…</source>
            <translation>生卒年…</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Background</source>
            <translation>背景</translation>
        </message>
        <message>
            <source>BG Color</source>
            <translation>背景颜色</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>预览</translation>
        </message>
        <message>
            <source>Cannot Preview</source>
            <translation>无法预览</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>好</translation>
        </message>
    </context>
    <context>
        <name>ValidationMessage</name>
        <message>
            <source>Name is Required</source>
            <translation>姓名为必填项</translation>
        </message>
        <message>
            <source>Father is required,if grand father is filled</source>
            <translation>填写了祖父时，父亲为必填项</translation>
        </message>
        <message>
            <source>Father is required,if Grand Mother is filled</source>
            <translation>填写了祖母时，父亲为必填项</translation>
        </message>
        <message>
            <source>wife Name is required,if Married</source>
            <translation>已婚时，配偶姓名为必填项</translation>
        </message>
        <message>
            <source>Father Name is Required</source>
            <translation>父亲姓名为必填项</translation>
        </message>
        <message>
            <source>The maximum limit of father sibling 4</source>
            <translation>父亲的兄弟姐妹最多 4 位</translation>
        </message>
        <message>
            <source>Maximum child limit 4</source>
            <translation>子女最多 4 位</translation>
        </message>
        <message>
            <source>Wife Name is Required</source>
            <translation>配偶姓名为必填项</translation>
        </message>
        <message>
            <source>Mother Name is Required</source>
            <translation>母亲姓名为必填项</translation>
        </message>
        <message>
            <source>Mother is required, if her father is filled</source>
            <translation>填写了外公时，母亲为必填项</translation>
        </message>
        <message>
            <source>Mother is required, if her mother is filled</source>
            <translation>填写了外婆时，母亲为必填项</translation>
        </message>
    </context>
    <context>
        <name>WholeFile</name>
        <message>
            <source>Could not write %1: %2</source>
            <translation>无法写入 %1：%2</translation>
        </message>
        <message>
            <source>only %1 of %2 bytes were stored</source>
            <translation>仅存储了 %2 字节中的 %1 字节</translation>
        </message>
        <message>
            <source>it is not a regular file</source>
            <translation>不是普通文件</translation>
        </message>
        <message>
            <source>no free file name was found</source>
            <translation>找不到可用的文件名</translation>
        </message>
    </context>
    <context>
        <name>collectionviewCell</name>
        <message>
            <source>Selected</source>
            <translation>已选中</translation>
        </message>
    </context>
    <context>
        <name>tableViewCell</name>
        <message>
            <source>Add</source>
            <translation>添加</translation>
        </message>
    </context>
</TS>
