/*
 * Checks how a file name picks an export format and which formats count as raster.
 * exportFormatForFileName is given names with extra dots, folders and mixed case.
 */
#include "export/ExportFormat.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

namespace {

struct NameCase {
    const char* name;
    const char* fileName;
    std::optional<ExportFormat> format;
};

void PrintTo(const NameCase& row, std::ostream* out)
{
    *out << row.name;
}

class ExportFormatByName : public ::testing::TestWithParam<NameCase> { };

TEST_P(ExportFormatByName, IsTheLastExtensionOfTheFileItself)
{
    // Only the text after the file name's last dot counts, in any case. A name ending in a dot or
    // having no dot gets no format, and dots in folder names are ignored.
    EXPECT_EQ(exportFormatForFileName(QString::fromUtf8(GetParam().fileName)), GetParam().format);
}

INSTANTIATE_TEST_SUITE_P(ExportFormat, ExportFormatByName,
    ::testing::Values(
        NameCase { "several dots before a png extension", "Asha.and.Kiran.v2.png", ExportFormat::Png },
        NameCase { "another format's extension earlier in the name", "chart.png.svg", ExportFormat::Svg },
        NameCase { "a known extension followed by an unknown one", "chart.pdf.txt", std::nullopt },
        NameCase { "two extensions neither of them ours", "archive.tar.gz", std::nullopt },
        NameCase { "mixed case", "Chart.Pdf", ExportFormat::Pdf },
        NameCase { "a name ending in a dot", "chart.png.", std::nullopt },
        NameCase { "a dotted folder and a pdf", "my.charts/family.tree.pdf", ExportFormat::Pdf },
        NameCase { "the word alone without a dot", "png", std::nullopt },
        NameCase { "a name that starts with a dot", ".family.svg", ExportFormat::Svg }),
    RowName());

TEST(ExportFormat, OnlyPngAndTheInMemoryImageAreHeldToThePixelBudget)
{
    EXPECT_TRUE(isRaster(ExportFormat::Png));
    EXPECT_TRUE(isRaster(ExportFormat::Image));
    EXPECT_FALSE(isRaster(ExportFormat::Svg));
    EXPECT_FALSE(isRaster(ExportFormat::Pdf));
}

} // namespace
