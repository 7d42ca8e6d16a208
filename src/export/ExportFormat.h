#pragma once

#include <QString>

#include <optional>

// What an export produces: a file format, or a picture kept in memory.
enum class ExportFormat { Png, Svg, Pdf, Image };

// "png", "svg" or "pdf" by the file name's extension, in any case.
std::optional<ExportFormat> exportFormatForFileName(const QString& fileName);

// Raster outputs are held to the pixel budget; vector ones are written at any size.
constexpr bool isRaster(ExportFormat format)
{
    return format == ExportFormat::Png || format == ExportFormat::Image;
}
