// Any bytes read as a family file; a family that is accepted is built into a chart.
#include "chart/ChartBuilder.h"
#include "shell/FamilyFile.h"

#include <QDir>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const FamilyFileResult family = FamilyFileReader::parse(bytes, QDir(QStringLiteral("/nonexistent")));
    if (family)
        (void)buildChart(family->chartInput());
    return 0;
}
