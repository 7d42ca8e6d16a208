/*
 * Maps the text after a file name's last dot, lowercased, to Png, Svg or Pdf. For example,
 * "chart.PNG" gives Png; Image is never returned, and any other extension gives nothing.
 */
#include "export/ExportFormat.h"

#include <QFileInfo>

std::optional<ExportFormat> exportFormatForFileName(const QString& fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return ExportFormat::Png;
    if (suffix == QLatin1String("svg"))
        return ExportFormat::Svg;
    if (suffix == QLatin1String("pdf"))
        return ExportFormat::Pdf;
    return std::nullopt;
}
