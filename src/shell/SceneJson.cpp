/*
 * Writes a ChartScene as JSON text built by hand, so the key order, the line breaks and the number
 * forms stay fixed. The order is geometry, frame, constraints, background, then each view on its
 * own line and each connector on its own line. Every number goes through number(), and each string
 * is escaped byte by byte on its UTF-8 form.
 */
#include "shell/SceneJson.h"

#include "core/BackgroundCatalog.h"
#include "core/HexColor.h"

#include <charconv>
#include <cmath>

namespace {

void appendString(QByteArray& out, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    out.reserve(out.size() + utf8.size() + 2);
    out += '"';
    for (char ch : utf8) {
        const auto byte = static_cast<unsigned char>(ch);
        switch (ch) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (byte < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
                out += escaped;
            } else {
                out += ch;
            }
        }
    }
    out += '"';
}

void appendPair(QByteArray& out, double a, double b)
{
    out += '[';
    out += SceneJson::number(a);
    out += ", ";
    out += SceneJson::number(b);
    out += ']';
}

void appendRect(QByteArray& out, const QRectF& rect)
{
    out += '[';
    out += SceneJson::number(rect.x());
    out += ", ";
    out += SceneJson::number(rect.y());
    out += ", ";
    out += SceneJson::number(rect.width());
    out += ", ";
    out += SceneJson::number(rect.height());
    out += ']';
}

const char* kindName(ViewKind kind)
{
    switch (kind) {
    case ViewKind::Box:
        return "box";
    case ViewKind::Button:
        return "button";
    case ViewKind::Label:
        return "label";
    }
    // Reached only for a value outside the three enumerators.
    return "box";
}

} // namespace

namespace SceneJson {

QByteArray number(double value)
{
    // NaN and the infinities have no JSON number, so they print as null.
    if (!std::isfinite(value))
        return "null";
    // A whole value under 9e15 in magnitude is below 2^53, so the cast to qint64 is exact: 312.0
    // prints "312" and -0.0 prints "0". Larger whole values such as 1e20 go to to_chars and print
    // "1e+20".
    if (value == std::floor(value) && std::fabs(value) < 9.0e15)
        return QByteArray::number(static_cast<qint64>(value));
    char buffer[32];
    // to_chars with no format gives the shortest text that reads back to the same double, such as
    // -0.5; 32 bytes hold any such form.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QByteArray(buffer, result.ptr - buffer);
}

QByteArray toJson(const ChartScene& scene)
{
    QByteArray out;
    // An estimate per view and per connector; the array grows past it when needed.
    out.reserve(256 + qsizetype(scene.views.size()) * 96 + qsizetype(scene.connectors.size()) * 40);
    out += "{\n  \"geometry\": {\"root\": ";
    appendPair(out, scene.rootSize.width(), scene.rootSize.height());
    out += ", \"content\": ";
    appendPair(out, scene.contentSize.width(), scene.contentSize.height());
    out += "},\n  \"frame\": ";
    appendRect(out, scene.frame);
    out += ",\n  \"constraints\": {\"scrollviewHeight\": ";
    out += number(scene.scrollviewHeight);
    out += ", \"scrollviewwidth\": ";
    out += number(scene.scrollviewWidth);
    out += "},\n  \"background\": ";
    // A picture background is written by name with a null color. Any other value is parsed as a
    // hex color and written back in toHexString's form, with a null image.
    if (BackgroundCatalog::isPicture(scene.background)) {
        out += "{\"image\": ";
        appendString(out, scene.background);
        out += ", \"color\": null}";
    } else {
        out += "{\"image\": null, \"color\": ";
        appendString(out, toHexString(colorWithHexString(scene.background)));
        out += '}';
    }
    out += ",\n  \"views\": [";
    bool first = true;
    for (const SceneView& view : scene.views) {
        out += first ? "\n    " : ",\n    ";
        first = false;
        out += "{\"kind\": \"";
        out += kindName(view.kind);
        out += "\", \"tag\": ";
        out += QByteArray::number(view.tag);
        out += ", \"center\": ";
        appendPair(out, view.center.x(), view.center.y());
        out += ", \"size\": ";
        appendPair(out, view.size.width(), view.size.height());
        if (view.kind == ViewKind::Label) {
            out += ", \"text\": ";
            appendString(out, view.text);
        }
        out += '}';
    }
    // An empty list closes on the same line as its "[" and prints as [], while a filled one closes
    // on a line of its own.
    out += first ? "],\n  \"connectors\": [" : "\n  ],\n  \"connectors\": [";
    first = true;
    for (const QRectF& connector : scene.connectors) {
        out += first ? "\n    " : ",\n    ";
        first = false;
        appendRect(out, connector);
    }
    out += first ? "]\n}\n" : "\n  ]\n}\n";
    return out;
}

} // namespace SceneJson
