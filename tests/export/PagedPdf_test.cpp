/*
 * Checks PagedPdf, which parses poster and paper names, lays a chart over one or more sheets and
 * writes a multipage PDF. It also checks the ExportExecutor paths that use it: runPaged,
 * paintPages, and run on a job with pages set. Pages are counted by the MediaBox entries in the
 * written bytes. The layout rows check that the scaled chart fits a poster made of printable areas
 * less their overlaps, touching it on one side.
 */
#include "export/ExportExecutor.h"
#include "export/PagedPdf.h"
#include "support/CaseName.h"
#include "support/FailingDevice.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A chart of the given extent: the layout only looks at its frame.
ChartScene sceneOf(const QSizeF& size)
{
    ChartScene scene;
    // The frame is placed away from the origin, so a layout that used the frame's position instead
    // of its size would show.
    scene.frame = QRectF(QPointF(-40, 300), size);
    scene.contentSize = size;
    scene.background = QStringLiteral("#FFFFFF");
    SceneView view;
    view.kind = ViewKind::Box;
    view.center = scene.frame.center();
    view.size = QSizeF(100, 100);
    scene.views.push_back(view);
    return scene;
}

QList<QSizeF> mediaBoxes(const QByteArray& pdf)
{
    // Each page's MediaBox holds the sheet size in points. Latin-1 maps every byte to one
    // character, so the whole file can be searched as text.
    static const QRegularExpression mediaBox(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"));
    QList<QSizeF> sizes;
    for (const QRegularExpressionMatch& match : mediaBox.globalMatch(QString::fromLatin1(pdf)))
        sizes << QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble());
    return sizes;
}

struct NameCase {
    const char* name;
    const char* text;
    bool accepted;
    QSize poster; // for the poster rows
};

class PosterText : public ::testing::TestWithParam<NameCase> { };

TEST_P(PosterText, ReadsColumnsByRows)
{
    const NameCase& c = GetParam();
    // The text is columns, then an x in either case, then rows, each from 1 to 10, with nothing
    // around them.
    const std::optional<QSize> poster = PagedPdf::posterForText(QString::fromLatin1(c.text));
    ASSERT_EQ(poster.has_value(), c.accepted) << c.text;
    if (poster)
        EXPECT_EQ(*poster, c.poster);
}

INSTANTIATE_TEST_SUITE_P(Texts, PosterText,
    ::testing::Values(NameCase { "two by two", "2x2", true, QSize(2, 2) },
        NameCase { "columns before rows", "3x1", true, QSize(3, 1) },
        NameCase { "an upper case x", "1X4", true, QSize(1, 4) },
        NameCase { "the largest", "10x10", true, QSize(10, 10) },
        NameCase { "too many rows", "1x11", false, {} }, NameCase { "no columns", "0x3", false, {} },
        NameCase { "a negative count", "-1x2", false, {} }, NameCase { "one number", "4", false, {} },
        NameCase { "spaces", "2 x 2", false, {} }, NameCase { "a star", "2*2", false, {} },
        NameCase { "nothing", "", false, {} }),
    RowName());

TEST(PagedPdf, PaperNamesInAnyCase)
{
    EXPECT_EQ(PagedPdf::paperForName("A4"), QPageSize::A4);
    EXPECT_EQ(PagedPdf::paperForName("a3"), QPageSize::A3);
    EXPECT_EQ(PagedPdf::paperForName("LETTER"), QPageSize::Letter);
    EXPECT_FALSE(PagedPdf::paperForName("A5"));
    EXPECT_FALSE(PagedPdf::paperForName("A4 "));
    // Names match in any case but are not trimmed, and paperNames lists them in this order.
    EXPECT_EQ(PagedPdf::paperNames(), (QStringList { "A4", "A3", "Letter" }));
}

struct LayoutCase {
    const char* name;
    QSizeF chart;
    int columns;
    int rows;
    QPageLayout::Orientation orientation;
};

class PageLayoutFor : public ::testing::TestWithParam<LayoutCase> { };

TEST_P(PageLayoutFor, TurnsThePaperToDrawTheChartLargest)
{
    const LayoutCase& c = GetParam();
    const ChartScene scene = sceneOf(c.chart);
    const PagedPdf::Layout layout { QPageSize::A4, c.columns, c.rows };
    EXPECT_EQ(PagedPdf::pageLayout(scene, layout).orientation(), c.orientation);

    // The chart fills the printable poster one way and fits inside it the other.
    constexpr double mm = 72 / 25.4;
    const QSizeF page = PagedPdf::pageLayout(scene, layout).fullRect(QPageLayout::Point).size();
    // The printable area is the sheet less a margin on each side. mm is points per millimetre, 72
    // to the inch over 25.4.
    const QSizeF printable = page - QSizeF(2, 2) * PagedPdf::marginMm * mm;
    // With c columns there are c - 1 overlaps; for example, three columns span three printable
    // widths less two overlaps.
    const QSizeF poster(c.columns * printable.width() - (c.columns - 1) * PagedPdf::overlapMm * mm,
        c.rows * printable.height() - (c.rows - 1) * PagedPdf::overlapMm * mm);
    const QSizeF drawn = c.chart * PagedPdf::chartScale(scene, layout);
    EXPECT_LE(drawn.width(), poster.width() + 1e-6);
    EXPECT_LE(drawn.height(), poster.height() + 1e-6);
    // The scale is the largest that fits, so one side of the drawn chart meets the poster's side
    // within rounding.
    EXPECT_TRUE(
        std::abs(drawn.width() - poster.width()) < 1e-6 || std::abs(drawn.height() - poster.height()) < 1e-6);
}

// A wide chart on one sheet turns the sheet, but three upright columns already make a wide poster.
// Three rows make a tall poster that suits the tall chart best with the sheets turned.
INSTANTIATE_TEST_SUITE_P(Charts, PageLayoutFor,
    ::testing::Values(LayoutCase { "a tall chart upright", QSizeF(250, 500), 1, 1, QPageLayout::Portrait },
        LayoutCase { "a wide chart turned", QSizeF(2140, 900), 1, 1, QPageLayout::Landscape },
        LayoutCase { "a square chart upright", QSizeF(600, 600), 1, 1, QPageLayout::Portrait },
        LayoutCase {
            "a wide chart over three columns stays upright", QSizeF(2140, 900), 3, 1, QPageLayout::Portrait },
        LayoutCase { "a tall chart over three rows turned", QSizeF(250, 500), 1, 3, QPageLayout::Landscape }),
    RowName());

TEST(PagedPdf, APosterDrawsTheChartLargerByItsPagesLessTheOverlap)
{
    const ChartScene scene = sceneOf(QSizeF(900, 900));
    const double one = PagedPdf::chartScale(scene, { QPageSize::A4, 1, 1 });
    // The square chart is limited by width on one A4 sheet and on 2 by 2 alike, so the scale grows
    // by two printable widths less one overlap, over one width.
    const double four = PagedPdf::chartScale(scene, { QPageSize::A4, 2, 2 });
    constexpr double mm = 72 / 25.4;
    const double printableWidth
        = QPageSize(QPageSize::A4).size(QPageSize::Point).width() - 2 * PagedPdf::marginMm * mm;
    EXPECT_NEAR(four / one, (2 * printableWidth - PagedPdf::overlapMm * mm) / printableWidth, 1e-9);
}

TEST(PagedPdf, WritesOnePagePerPosterSheetAndRefusesWhatItCannot)
{
    const ChartScene scene = sceneOf(QSizeF(850, 900));
    // Repeating 1 by 1 after 3 by 2 shows that nothing of the larger poster carries into the next
    // write.
    for (const auto& [columns, rows] : { std::pair { 1, 1 }, { 3, 2 }, { 1, 1 } }) {
        QBuffer buffer;
        ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
        ASSERT_TRUE(PagedPdf::write(&buffer, scene, { QPageSize::Letter, columns, rows }).ok());
        const QList<QSizeF> pages = mediaBoxes(buffer.data());
        EXPECT_EQ(pages.size(), columns * rows);
        // No embedded image objects, so the chart is written as drawing rather than as a picture.
        EXPECT_FALSE(buffer.data().contains("/Subtype /Image"));
    }
    QBuffer closed;
    // The closed buffer was never opened, and 0 or 11 columns lie outside the accepted range, so
    // each of these writes fails.
    EXPECT_FALSE(PagedPdf::write(&closed, scene, { QPageSize::A4, 1, 1 }).ok());
    QBuffer buffer;
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    EXPECT_FALSE(PagedPdf::write(&buffer, scene, { QPageSize::A4, 0, 2 }).ok());
    EXPECT_FALSE(PagedPdf::write(&buffer, scene, { QPageSize::A4, 11, 1 }).ok());
}

TEST(PagedPdf, TheExecutorWritesPagesWholeOrNotAtAll)
{
    QTemporaryDir dir;
    const auto scene = std::make_shared<const ChartScene>(sceneOf(QSizeF(850, 900)));
    const QString fileName = dir.filePath("a.b.c.pdf");
    ASSERT_TRUE(ExportExecutor::runPaged(
        ExportJob::toFile(scene, fileName, ExportFormat::Pdf), { QPageSize::A3, 2, 2 })
                    .ok());
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(mediaBoxes(file.readAll()).size(), 4);
    file.close();
    // A failure afterwards leaves that file alone and nothing beside it.
    const auto failed = ExportExecutor::runPaged(
        ExportJob::toFile(scene, fileName, ExportFormat::Pdf), { QPageSize::A3, 0, 2 });
    ASSERT_FALSE(failed.ok());
    EXPECT_TRUE(failed.error().contains("cannot write " + fileName)) << failed.error().toStdString();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(mediaBoxes(file.readAll()).size(), 4);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList { "a.b.c.pdf" });
    // Only PDF is paged.
    EXPECT_FALSE(
        ExportExecutor::runPaged(ExportJob::toFile(scene, dir.filePath("x.png"), ExportFormat::Png), {})
            .ok());
    EXPECT_FALSE(QFile::exists(dir.filePath("x.png")));
}

TEST(PagedPdf, APagesJobIsDrawnOnADeviceThatMakesItsOwnPagesAndWrittenLikeAnyOtherJob)
{
    const auto scene = std::make_shared<const ChartScene>(sceneOf(QSizeF(850, 900)));
    const PagedPdf::Layout poster { QPageSize::A4, 3, 2 };
    QBuffer printed;
    ASSERT_TRUE(printed.open(QIODevice::WriteOnly));
    {
        // A printer is a paged device like this writer: the job sets its pages.
        QPdfWriter printer(&printed);
        ASSERT_TRUE(ExportExecutor::paintPages(ExportJob::toPages(scene, poster), printer).ok());
    }
    EXPECT_EQ(mediaBoxes(printed.data()).size(), 6);

    QTemporaryDir dir;
    ExportJob toFile = ExportJob::toFile(scene, dir.filePath("poster.pdf"), ExportFormat::Pdf);
    // Setting pages makes run write the file job as a poster, with the same sheet sizes as the
    // printer path.
    toFile.pages = poster;
    ASSERT_TRUE(ExportExecutor::run(toFile).ok());
    QFile file(toFile.fileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(mediaBoxes(file.readAll()), mediaBoxes(printed.data())) << "the same pages either way";

    QPdfWriter nowhere(dir.filePath("unused.pdf"));
    // A pages job without a scene, and an image job without pages, are both refused.
    EXPECT_FALSE(ExportExecutor::paintPages(ExportJob::toPages(nullptr, poster), nowhere).ok());
    EXPECT_FALSE(ExportExecutor::paintPages(ExportJob::toImage(scene), nowhere).ok()) << "no pages asked for";
}

TEST(PagedPdf, AFullDeviceIsReportedWithItsCause)
{
    const auto scene = std::make_shared<const ChartScene>(sceneOf(QSizeF(850, 900)));
    FailingDevice device(200);
    // Only the device's own message is checked here; the layout is left default.
    const auto written = ExportExecutor::runPaged(ExportJob::toDevice(scene, &device, ExportFormat::Pdf), {});
    ASSERT_FALSE(written.ok());
    EXPECT_TRUE(written.error().contains("No space left on device")) << written.error().toStdString();
}

} // namespace
