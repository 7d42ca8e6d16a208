/*
 * Writes a chart scene as one SVG document through a QXmlStreamWriter on the caller's device.
 * SvgSceneWriter::write builds a Writer, and its document() emits the svg root, then a defs block
 * of reusable symbols, then a group shifted so the chart area starts at the origin, holding the
 * background, connectors and views. The defs hold the add-photo icon, each distinct photo as
 * embedded PNG, and one symbol per photo-and-size button. Symbol ids are stored in two hashes
 * while definitions() runs and looked up again when buttons are drawn, so defs must be written
 * before any view. Stream errors are checked only once, after the whole document.
 */
#include "export/SvgSceneWriter.h"

#include "core/AssetImages.h"
#include "core/BackgroundCatalog.h"
#include "core/ScenePainter.h"
#include "export/PngEncoder.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QHash>
#include <QIODevice>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>

namespace {

// Looks strings up under the "SvgSceneWriter" translation context, so they are kept apart from
// other files' strings.
QString tr(const char* text)
{
    return QCoreApplication::translate("SvgSceneWriter", text);
}

// Chart coordinates to a thousandth of a point, without exponents or trailing zeros.
QString number(double value)
{
    // Rounds to thousandths first: 12.34567 becomes 12.346, and 40.0004 becomes 40, which prints
    // as "40" through qint64. The 1e15 bound keeps that conversion in range.
    const double rounded = std::round(value * 1000) / 1000;
    if (rounded == std::floor(rounded) && std::abs(rounded) < 1e15)
        return QString::number(qint64(rounded));
    // Fixed notation never uses an exponent; trailing zeros are then cut, so 2.5 goes "2.500" to
    // "2.5".
    QString text = QString::number(rounded, 'f', 3);
    while (text.endsWith(u'0'))
        text.chop(1);
    return text;
}

// Names come from the user's file: characters XML cannot carry are left out.
QString xmlText(const QString& text)
{
    QString out;
    out.reserve(text.size());
    // Keeps a surrogate pair only when both halves are present and in order. Lone surrogates,
    // control characters other than tab, LF and CR, and U+FFFE and U+FFFF are dropped, as XML
    // 1.0's character ranges require.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const char16_t u = c.unicode();
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out.append(c);
            out.append(text.at(++i));
        } else if ((u >= 0x20 && u < 0xD800) || (u >= 0xE000 && u < 0xFFFE) || u == 0x9 || u == 0xA
            || u == 0xD) {
            out.append(c);
        }
    }
    return out;
}

QRectF viewRect(const SceneView& view)
{
    return QRectF(view.center.x() - view.size.width() / 2, view.center.y() - view.size.height() / 2,
        view.size.width(), view.size.height());
}

// Holds the stream writer on the device, a reference to the scene (which must outlive it), the
// shown area, and caption-font metrics used to fit label text.
class Writer {
public:
    Writer(QIODevice* device, const ChartScene& scene, const QRectF& area)
        : m_xml(device)
        , m_scene(scene)
        , m_area(area)
        , m_metrics(ScenePainter::captionFont())
    {
    }

    void document(QSize size, bool withBackground);
    // True once the stream writer has hit an error, including a device that refused bytes.
    bool failed() const { return m_xml.hasError(); }

private:
    void rect(const QRectF& r, const char* fill = nullptr);
    void background();
    void definitions();
    void copyAsset(const QString& path, const QString& idPrefix);
    void button(const SceneView& view, const QRectF& r);
    void label(const SceneView& view, const QRectF& r);
    void tallLabel(const SceneView& view, const QRectF& r);
    QString buttonSymbol(const SceneView& view);

    QXmlStreamWriter m_xml;
    const ChartScene& m_scene;
    QRectF m_area;
    QFontMetricsF m_metrics;
    // Photo (by its image's key) to its symbol id; photo and size to the button's.
    QHash<qint64, QString> m_photoSymbols;
    // Keys read "picture@WxH", with ids "button-0", "button-1" and so on, in order of first use.
    QHash<QString, QString> m_buttonSymbols;
};

// An empty element, so a caller may add attributes right after it, as fill-opacity is added for
// labels. Without a fill it takes its enclosing group's fill.
void Writer::rect(const QRectF& r, const char* fill)
{
    m_xml.writeEmptyElement(QStringLiteral("rect"));
    m_xml.writeAttribute(QStringLiteral("x"), number(r.x()));
    m_xml.writeAttribute(QStringLiteral("y"), number(r.y()));
    m_xml.writeAttribute(QStringLiteral("width"), number(r.width()));
    m_xml.writeAttribute(QStringLiteral("height"), number(r.height()));
    if (fill)
        m_xml.writeAttribute(QStringLiteral("fill"), QLatin1String(fill));
}

void Writer::document(QSize size, bool withBackground)
{
    // No indentation, so no whitespace text is added between elements.
    m_xml.setAutoFormatting(false);
    m_xml.writeStartDocument();
    m_xml.writeStartElement(QStringLiteral("svg"));
    m_xml.writeDefaultNamespace(QStringLiteral("http://www.w3.org/2000/svg"));
    m_xml.writeNamespace(QStringLiteral("http://www.w3.org/1999/xlink"), QStringLiteral("xlink"));
    m_xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.1"));
    // Width and height are output pixels while the viewBox is in chart points, so viewers scale by
    // the export scale: an area 800 points wide at scale 2 gives width 1600 with viewBox "0 0 800
    // …".
    m_xml.writeAttribute(QStringLiteral("width"), QString::number(size.width()));
    m_xml.writeAttribute(QStringLiteral("height"), QString::number(size.height()));
    m_xml.writeAttribute(QStringLiteral("viewBox"),
        QStringLiteral("0 0 %1 %2").arg(number(m_area.width()), number(m_area.height())));
    m_xml.writeTextElement(QStringLiteral("title"), tr("Family chart"));
    // Defs come first so every id the views reference is already known.
    definitions();

    // Everything below is in chart points; the group moves the shown area to the origin.
    m_xml.writeStartElement(QStringLiteral("g"));
    m_xml.writeAttribute(QStringLiteral("transform"),
        QStringLiteral("translate(%1 %2)").arg(number(-m_area.x()), number(-m_area.y())));
    // Without a background the document's ground stays transparent.
    if (withBackground)
        background();

    // Connectors cover half a point more on every side than their rectangles, as drawn.
    m_xml.writeStartElement(QStringLiteral("g"));
    m_xml.writeAttribute(QStringLiteral("fill"), QStringLiteral("#fff"));
    // A zero-width connector at x 10, y 20, 40 high becomes x 9.5, y 19.5, 1 wide and 41 high: a
    // one-point white line.
    for (const QRectF& connector : m_scene.connectors)
        rect(connector.normalized().adjusted(-0.5, -0.5, 0.5, 0.5));
    m_xml.writeEndElement();

    m_xml.writeStartElement(QStringLiteral("g"));
    m_xml.writeAttribute(
        QStringLiteral("font-family"), ScenePainter::captionFont().family() + QStringLiteral(", sans-serif"));
    m_xml.writeAttribute(QStringLiteral("font-size"), number(ScenePainter::captionFont().pixelSize()));
    // Captions put x at half the strip's width, and middle anchoring centres them on it.
    m_xml.writeAttribute(QStringLiteral("text-anchor"), QStringLiteral("middle"));
    for (const SceneView& view : m_scene.views) {
        const QRectF r = viewRect(view);
        switch (view.kind) {
        case ViewKind::Box:
            // A box is a bare rectangle with no fill of its own.
            rect(r);
            break;
        case ViewKind::Button:
            button(view, r);
            break;
        case ViewKind::Label:
            label(view, r);
            break;
        }
    }
    m_xml.writeEndElement();
    m_xml.writeEndElement(); // the translating group
    m_xml.writeEndElement(); // svg
    m_xml.writeEndDocument();
}

void Writer::background()
{
    const QString& choice = m_scene.background;
    if (!BackgroundCatalog::isPicture(choice)) {
        // A plain colour is one filled rectangle. The qPrintable buffer lives to the end of this
        // full expression, so it outlasts the rect call.
        rect(m_area, qPrintable(BackgroundCatalog::colorOf(choice).name()));
        return;
    }
    // White goes under the picture and shows through any transparent parts of it.
    rect(m_area, "#fff");
    // The picture fills the area keeping its aspect ratio, centred and cut to it.
    const QString path = AssetImages::resourcePath(choice);
    // Raster pictures are embedded whole as a base64 data URI. An unreadable file leaves only the
    // white rectangle.
    if (!path.endsWith(QLatin1String(".svg"))) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return;
        m_xml.writeEmptyElement(QStringLiteral("image"));
        m_xml.writeAttribute(QStringLiteral("x"), number(m_area.x()));
        m_xml.writeAttribute(QStringLiteral("y"), number(m_area.y()));
        m_xml.writeAttribute(QStringLiteral("width"), number(m_area.width()));
        m_xml.writeAttribute(QStringLiteral("height"), number(m_area.height()));
        m_xml.writeAttribute(QStringLiteral("preserveAspectRatio"), QStringLiteral("xMidYMid slice"));
        // Any picture that is neither .svg nor .png is labelled JPEG.
        const QString type
            = path.endsWith(QLatin1String(".png")) ? QStringLiteral("png") : QStringLiteral("jpeg");
        m_xml.writeAttribute(QStringLiteral("xlink:href"),
            QStringLiteral("data:image/%1;base64,").arg(type)
                + QString::fromLatin1(file.readAll().toBase64()));
        return;
    }
    // SVG pictures go into a nested viewport that slices them to the area; copyAsset gives it the
    // asset's viewBox and content, with ids under "bg-".
    m_xml.writeStartElement(QStringLiteral("svg"));
    m_xml.writeAttribute(QStringLiteral("x"), number(m_area.x()));
    m_xml.writeAttribute(QStringLiteral("y"), number(m_area.y()));
    m_xml.writeAttribute(QStringLiteral("width"), number(m_area.width()));
    m_xml.writeAttribute(QStringLiteral("height"), number(m_area.height()));
    m_xml.writeAttribute(QStringLiteral("preserveAspectRatio"), QStringLiteral("xMidYMid slice"));
    copyAsset(path, QStringLiteral("bg-"));
    m_xml.writeEndElement();
}

// Copies an SVG asset's drawing into the element open now: the root's viewBox, then
// its children, with ids (and references to them) prefixed so assets cannot clash.
void Writer::copyAsset(const QString& path, const QString& idPrefix)
{
    // An unreadable asset leaves the caller's element open and empty.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QXmlStreamReader reader(&file);
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            const QXmlStreamAttributes attributes = reader.attributes();
            // The asset's root is not copied; only its viewBox goes onto the element the caller
            // just opened. This call must therefore come before that element gets any child, or
            // the attribute cannot be written.
            if (depth++ == 0) {
                if (attributes.hasAttribute(QStringLiteral("viewBox")))
                    m_xml.writeAttribute(
                        QStringLiteral("viewBox"), attributes.value(QStringLiteral("viewBox")).toString());
                break;
            }
            // Only the local name is written, so elements land in the document's default SVG
            // namespace.
            m_xml.writeStartElement(reader.name().toString());
            for (const QXmlStreamAttribute& attribute : attributes) {
                QString value = attribute.value().toString();
                const QString name = attribute.qualifiedName().toString();
                // With the "bg-" prefix, id="a" becomes "bg-a", href="#a" becomes "#bg-a", and
                // fill="url(#g)" becomes "url(#bg-g)". A plain href is written as xlink:href, the
                // prefix the root declares.
                if (name == QLatin1String("id"))
                    value.prepend(idPrefix);
                else if ((name == QLatin1String("href") || name == QLatin1String("xlink:href"))
                    && value.startsWith(u'#'))
                    value.insert(1, idPrefix);
                else
                    value.replace(QStringLiteral("url(#"), QStringLiteral("url(#") + idPrefix);
                m_xml.writeAttribute(
                    name == QLatin1String("href") ? QStringLiteral("xlink:href") : name, value);
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            // The root's end brings depth back to 0 and is not written, so the caller's element
            // stays open for the caller to close.
            if (--depth > 0)
                m_xml.writeEndElement();
            break;
        case QXmlStreamReader::Characters:
            // Text is copied only inside copied elements, and whitespace-only runs are dropped.
            if (depth > 1 && !reader.isWhitespace())
                m_xml.writeCharacters(reader.text().toString());
            break;
        // Comments, processing instructions and DTDs are not copied.
        default:
            break;
        }
    }
}

// The pictures used more than once: the add-photo icon, each photo, and each kind
// of photo button (its picture at its size, on black, inside its white border).
void Writer::definitions()
{
    // Buttons with an empty size are left out. With no buttons at all, no defs element is written.
    QList<const SceneView*> buttons;
    for (const SceneView& view : m_scene.views) {
        if (view.kind == ViewKind::Button && !view.size.isEmpty())
            buttons.append(&view);
    }
    if (buttons.isEmpty())
        return;
    m_xml.writeStartElement(QStringLiteral("defs"));
    bool iconWritten = false;
    for (const SceneView* view : buttons) {
        if (view->photo.isNull()) {
            // The icon symbol is written once, and only when settings put it in pictures.
            if (iconWritten || !m_scene.settings.photoButtonsInPictures)
                continue;
            iconWritten = true;
            m_xml.writeStartElement(QStringLiteral("symbol"));
            m_xml.writeAttribute(QStringLiteral("id"), QStringLiteral("add-photo"));
            m_xml.writeAttribute(QStringLiteral("preserveAspectRatio"), QStringLiteral("none"));
            copyAsset(AssetImages::resourcePath(ScenePainter::addPhotoImageName), QStringLiteral("add-"));
            m_xml.writeEndElement();
            continue;
        }
        // Images sharing data have the same cache key and so share one symbol; ids are numbered in
        // order of first appearance: photo-0, photo-1.
        const qint64 key = view->photo.cacheKey();
        if (m_photoSymbols.contains(key))
            continue;
        const QString id = QStringLiteral("photo-%1").arg(m_photoSymbols.size());
        m_photoSymbols.insert(key, id);
        const QImage& photo = view->photo;
        m_xml.writeStartElement(QStringLiteral("symbol"));
        m_xml.writeAttribute(QStringLiteral("id"), id);
        m_xml.writeAttribute(
            QStringLiteral("viewBox"), QStringLiteral("0 0 %1 %2").arg(photo.width()).arg(photo.height()));
        // Fills the button keeping its aspect ratio, centred and cut, as drawn on screen.
        m_xml.writeAttribute(QStringLiteral("preserveAspectRatio"), QStringLiteral("xMidYMid slice"));
        // The photo is embedded at its pixel size, matching the symbol's viewBox, so the symbol
        // scales to whatever a use gives it.
        m_xml.writeEmptyElement(QStringLiteral("image"));
        m_xml.writeAttribute(QStringLiteral("width"), QString::number(photo.width()));
        m_xml.writeAttribute(QStringLiteral("height"), QString::number(photo.height()));
        m_xml.writeAttribute(QStringLiteral("xlink:href"),
            QStringLiteral("data:image/png;base64,")
                + QString::fromLatin1(PngEncoder::encode(photo).toBase64()));
        m_xml.writeEndElement();
    }
    // A second pass, after every photo id exists, since buttonSymbol looks them up. button() skips
    // the same empty sizes, so its later calls always find their symbol here and never write one
    // outside defs.
    for (const SceneView* view : buttons)
        buttonSymbol(*view);
    m_xml.writeEndElement();
}

QString Writer::buttonSymbol(const SceneView& view)
{
    // An empty button shows the add-photo icon, or nothing when pictures go without it.
    const QString picture = !view.photo.isNull()  ? m_photoSymbols.value(view.photo.cacheKey())
        : m_scene.settings.photoButtonsInPictures ? QStringLiteral("add-photo")
                                                  : QString();
    // A 40 by 50 button on the first photo keys as "photo-0@40x50"; an empty one without the icon
    // keys as "@40x50".
    const QString key = picture + u'@' + number(view.size.width()) + u'x' + number(view.size.height());
    auto it = m_buttonSymbols.constFind(key);
    if (it != m_buttonSymbols.constEnd())
        return *it;
    const QString id = QStringLiteral("button-%1").arg(m_buttonSymbols.size());
    m_buttonSymbols.insert(key, id);
    const QString w = number(view.size.width());
    const QString h = number(view.size.height());
    m_xml.writeStartElement(QStringLiteral("symbol"));
    m_xml.writeAttribute(QStringLiteral("id"), id);
    m_xml.writeAttribute(QStringLiteral("viewBox"), QStringLiteral("0 0 %1 %2").arg(w, h));
    // The unfilled rectangle is the black ground under the picture.
    rect(QRectF(QPointF(0, 0), view.size));
    if (!picture.isEmpty()) {
        m_xml.writeEmptyElement(QStringLiteral("use"));
        m_xml.writeAttribute(QStringLiteral("xlink:href"), u'#' + picture);
        m_xml.writeAttribute(QStringLiteral("width"), w);
        m_xml.writeAttribute(QStringLiteral("height"), h);
    }
    // The border lies inside the button, over its picture.
    const double b = ScenePainter::buttonBorderWidth;
    // Outer and inner rectangles under even-odd fill leave a frame. With w 40, h 50 and b 2 the
    // path is "M0 0H40V50H0ZM2 2V48H38V2Z".
    if (view.size.width() > 2 * b && view.size.height() > 2 * b) {
        m_xml.writeEmptyElement(QStringLiteral("path"));
        m_xml.writeAttribute(QStringLiteral("fill"), QStringLiteral("#fff"));
        m_xml.writeAttribute(QStringLiteral("fill-rule"), QStringLiteral("evenodd"));
        m_xml.writeAttribute(QStringLiteral("d"),
            QStringLiteral("M0 0H%1V%2H0ZM%3 %3V%4H%5V%3Z")
                .arg(w, h, number(b), number(view.size.height() - b), number(view.size.width() - b)));
    } else {
        // Too small for a hole: the button is solid white.
        rect(QRectF(QPointF(0, 0), view.size), "#fff");
    }
    m_xml.writeEndElement();
    return id;
}

void Writer::button(const SceneView& view, const QRectF& r)
{
    if (r.isEmpty())
        return;
    // The use's position and size fit the symbol's viewBox into the view's rectangle.
    m_xml.writeEmptyElement(QStringLiteral("use"));
    m_xml.writeAttribute(QStringLiteral("xlink:href"), u'#' + buttonSymbol(view));
    m_xml.writeAttribute(QStringLiteral("x"), number(r.x()));
    m_xml.writeAttribute(QStringLiteral("y"), number(r.y()));
    m_xml.writeAttribute(QStringLiteral("width"), number(r.width()));
    m_xml.writeAttribute(QStringLiteral("height"), number(r.height()));
}

// A grey strip with its caption centred on it, cut to the strip (a nested viewport
// clips without a clip path per caption).
void Writer::label(const SceneView& view, const QRectF& r)
{
    const ChartSettings& settings = m_scene.settings;
    // Full names, or life years with years to show, need the taller layout.
    if (settings.fullNames || (settings.lifeYears && !view.years.isEmpty())) {
        tallLabel(view, r);
        return;
    }
    const QColor grey = ScenePainter::captionColor;
    const QString shown = ScenePainter::captionText(view.text, m_metrics, r.width());
    // With no text to show, the strip is just a translucent rectangle.
    if (shown.isEmpty()) {
        rect(r, qPrintable(grey.name()));
        m_xml.writeAttribute(QStringLiteral("fill-opacity"), number(grey.alphaF()));
        return;
    }
    m_xml.writeStartElement(QStringLiteral("svg"));
    m_xml.writeAttribute(QStringLiteral("x"), number(r.x()));
    m_xml.writeAttribute(QStringLiteral("y"), number(r.y()));
    m_xml.writeAttribute(QStringLiteral("width"), number(r.width()));
    m_xml.writeAttribute(QStringLiteral("height"), number(r.height()));
    // A colour's name() carries no alpha, so the alpha goes separately as fill-opacity.
    rect(QRectF(QPointF(0, 0), r.size()), qPrintable(grey.name()));
    m_xml.writeAttribute(QStringLiteral("fill-opacity"), number(grey.alphaF()));
    m_xml.writeStartElement(QStringLiteral("text"));
    m_xml.writeAttribute(QStringLiteral("x"), number(r.width() / 2));
    // The baseline that centres the font's ascent and descent in the strip.
    m_xml.writeAttribute(
        QStringLiteral("y"), number(r.height() / 2 + (m_metrics.ascent() - m_metrics.descent()) / 2));
    m_xml.writeAttribute(QStringLiteral("fill"), QStringLiteral("#fff"));
    m_xml.writeCharacters(xmlText(shown));
    m_xml.writeEndElement();
    m_xml.writeEndElement();
}

// A caption under full names or life years, laid out as the painter lays it out: the
// strip grown downwards, the name in one or two lines, the years under it.
void Writer::tallLabel(const SceneView& view, const QRectF& r)
{
    // A copy is placed on r so the painter's layout works from the same geometry the SVG uses.
    SceneView placed = view;
    placed.center = r.center();
    placed.size = r.size();
    const ScenePainter::CaptionLayout layout = ScenePainter::layoutCaption(placed, m_scene.settings, nullptr);
    const QColor grey = ScenePainter::captionColor;
    const QRectF area = layout.area;
    m_xml.writeStartElement(QStringLiteral("svg"));
    m_xml.writeAttribute(QStringLiteral("x"), number(area.x()));
    m_xml.writeAttribute(QStringLiteral("y"), number(area.y()));
    m_xml.writeAttribute(QStringLiteral("width"), number(area.width()));
    m_xml.writeAttribute(QStringLiteral("height"), number(area.height()));
    rect(QRectF(QPointF(0, 0), area.size()), qPrintable(grey.name()));
    m_xml.writeAttribute(QStringLiteral("fill-opacity"), number(grey.alphaF()));
    // One line of text centred in a band of the strip.
    auto line = [this, &area](const QString& text, const QFont& font, double top, double height) {
        const QFontMetricsF metrics(font);
        m_xml.writeStartElement(QStringLiteral("text"));
        m_xml.writeAttribute(QStringLiteral("x"), number(area.width() / 2));
        m_xml.writeAttribute(
            QStringLiteral("y"), number(top + height / 2 + (metrics.ascent() - metrics.descent()) / 2));
        m_xml.writeAttribute(QStringLiteral("fill"), QStringLiteral("#fff"));
        // The size is written only where it differs from the one the caption group already sets.
        if (font.pixelSize() != ScenePainter::captionFont().pixelSize())
            m_xml.writeAttribute(QStringLiteral("font-size"), number(font.pixelSize()));
        m_xml.writeCharacters(xmlText(text));
        m_xml.writeEndElement();
    };
    double top = 0;
    // With no line height, the first name line is centred in all the space above the years band.
    if (layout.nameLineHeight <= 0 && !layout.nameLines.isEmpty()) {
        const double height = area.height() - layout.yearsLineHeight;
        line(layout.nameLines.first(), layout.nameFont, 0, height);
        top = height;
    } else {
        // Otherwise names stack from the top, one band of nameLineHeight each.
        for (const QString& name : layout.nameLines) {
            line(name, layout.nameFont, top, layout.nameLineHeight);
            top += layout.nameLineHeight;
        }
        // With no names, the years sit in the bottom band.
        if (layout.nameLines.isEmpty())
            top = area.height() - layout.yearsLineHeight;
    }
    if (!layout.years.isEmpty())
        line(layout.years, layout.yearsFont, top, layout.yearsLineHeight);
    m_xml.writeEndElement();
}

} // namespace

bool SvgSceneWriter::write(
    QIODevice* device, const ChartScene& scene, const QRectF& area, QSize size, bool withBackground)
{
    // Clears the previous call's error. On failure the device's own error string is taken, since
    // stream errors come from the device.
    m_errorString.clear();
    Writer writer(device, scene, area);
    writer.document(size, withBackground);
    if (writer.failed()) {
        m_errorString = device->errorString();
        return false;
    }
    return true;
}
