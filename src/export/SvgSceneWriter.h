#pragma once

#include "core/ChartScene.h"

#include <QRectF>
#include <QSize>
#include <QString>

class QIODevice;

// Writes a chart as SVG, streaming: every picture that repeats (the add-photo icon,
// a photo button of one size, a photo shared by several people) is written once as
// a <symbol> and placed with <use>, so a family of ten thousand stays a few
// megabytes and is written in well under a second.
class SvgSceneWriter {
public:
    // `area` is the part of the chart shown (in chart points), `size` the picture's
    // size in pixels.
    bool write(
        QIODevice* device, const ChartScene& scene, const QRectF& area, QSize size, bool withBackground);
    QString errorString() const { return m_errorString; }

private:
    QString m_errorString;
};
