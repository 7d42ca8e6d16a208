/*
 * Checks that a chart printed through a QPrinter to PDF comes out as vector pages of the expected
 * count and size. sceneOf builds a small chart scene, and Printing::pagesOf turns it into pages.
 * ChartPrinter then sets up the printer and prints, and mediaBoxes reads each page's size back out
 * of the PDF text. The parameterised test covers single pages and posters on A4 and Letter,
 * printing twice on one prepared printer. The preview test steps the dialog's Pages combo box
 * through its choices and prints from the preview widget after each one.
 */
#include "export/ui/Printing.h"
#include "modules/print/ChartPrinter.h"
#include "support/CaseName.h"

#include <QComboBox>
#include <QFile>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <gtest/gtest.h>

namespace {

ChartScene sceneOf(const QSizeF& size)
{
    ChartScene scene;
    // The frame's top-left corner is at (-40, 300), not at the origin, and contentSize equals the
    // frame size.
    scene.frame = QRectF(QPointF(-40, 300), size);
    scene.contentSize = size;
    scene.background = QStringLiteral("#FFFFFF");
    SceneView view;
    // A single 100 by 100 box view at the frame's centre, so each printed page has something drawn
    // on it.
    view.kind = ViewKind::Box;
    view.center = scene.frame.center();
    view.size = QSizeF(100, 100);
    scene.views.push_back(view);
    return scene;
}

// Reads the file as Latin-1 text and collects the width and height of every "/MediaBox [0 0 w h]",
// in file order. It finds only boxes written uncompressed in exactly this form. A file that cannot
// be opened gives an empty list, which then fails the page-count assertions.
QList<QSizeF> mediaBoxes(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Static, so the pattern is compiled once and shared by every call.
    static const QRegularExpression mediaBox(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"));
    QList<QSizeF> sizes;
    for (const QRegularExpressionMatch& match : mediaBox.globalMatch(QString::fromLatin1(file.readAll())))
        sizes << QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble());
    return sizes;
}

// page is the expected media box in points after the printer has turned it. For example, a wide
// chart on A4 expects 842 by 595, not 595 by 842. A default layout, {}, is compared against its
// own pageCount like the poster layouts.
struct PrintCase {
    const char* name;
    QSizeF chart;
    PagedPdf::Layout layout;
    QSizeF page; // points, as turned
};

class ChartPrinterPages : public ::testing::TestWithParam<PrintCase> { };

// Through Qt's own PDF printer output, as a print to file is made.
TEST_P(ChartPrinterPages, PrintsVectorPagesTurnedByTheChartsShape)
{
    const PrintCase& c = GetParam();
    QTemporaryDir dir;
    const auto pages = Printing::pagesOf(sceneOf(c.chart));
    // Twice on the same printer: the second print is the same as the first.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // prepare is called once, before both runs, so the second run shows whether printing leaves
    // the printer in a state that changes the next print.
    ChartPrinter::prepare(printer, *pages, c.layout);
    for (int run = 1; run <= 2; ++run) {
        const QString fileName = dir.filePath(QStringLiteral("print.%1.pdf").arg(run));
        printer.setOutputFileName(fileName);
        ASSERT_TRUE(ChartPrinter::print(printer, *pages, c.layout).ok());
        const QList<QSizeF> pages = mediaBoxes(fileName);
        // Each run writes its own numbered file, so the counts and sizes here come from that run
        // alone.
        ASSERT_EQ(pages.size(), c.layout.pageCount()) << "run " << run;
        for (const QSizeF& page : pages) {
            // A tolerance of one point absorbs rounding in the sizes the PDF writer emits.
            EXPECT_NEAR(page.width(), c.page.width(), 1) << "run " << run;
            EXPECT_NEAR(page.height(), c.page.height(), 1) << "run " << run;
        }
        QFile file(fileName);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // "/Subtype /Image" marks an embedded raster image in a PDF; its absence means the chart
        // was drawn as vector paths.
        EXPECT_FALSE(file.readAll().contains("/Subtype /Image")) << "vectors, not a picture";
    }
}

// The 250 by 500 tall chart stays portrait (595 by 842). The 2140 by 900 wide chart turns
// landscape (842 by 595). The same wide chart as a 2 by 2 Letter poster gives landscape Letter
// (792 by 612), and a tall 900 by 2140 chart as a 3 by 3 A4 poster stays portrait.
INSTANTIATE_TEST_SUITE_P(Layouts, ChartPrinterPages,
    ::testing::Values(PrintCase { "tall chart on a4", QSizeF(250, 500), {}, QSizeF(595, 842) },
        PrintCase { "wide chart on a4", QSizeF(2140, 900), {}, QSizeF(842, 595) },
        PrintCase { "poster on letter", QSizeF(2140, 900), { QPageSize::Letter, 2, 2 }, QSizeF(792, 612) },
        PrintCase { "three by three poster of a tall chart on a4", QSizeF(900, 2140), { QPageSize::A4, 3, 3 },
            QSizeF(595, 842) }),
    RowName());

// The dialog's "Pages" choice: the preview shows the pages of the choice, and what it
// prints, through Qt's PDF printer output, has them, page by page.
TEST(ChartPrinterPreview, ThePagesChoiceLaysOutOnePageOrAPosterAndPrintsIt)
{
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // The dialog is created without a parent, so the unique_ptr is what deletes it at the end of
    // the test.
    std::unique_ptr<QPrintPreviewDialog> dialog(
        ChartPrinter::createPrintPreview(nullptr, &printer, Printing::pagesOf(sceneOf(QSizeF(2140, 900)))));
    auto* pages = dialog->findChild<QComboBox*>(QStringLiteral("PosterChoice"));
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->accessibleName(), QStringLiteral("Pages"));
    // Three choices: one page, then two poster layouts that the rows below expect to give 4 and 9
    // pages.
    ASSERT_EQ(pages->count(), 3);
    EXPECT_EQ(pages->currentIndex(), 0) << "one page first";
    auto* preview = dialog->findChild<QPrintPreviewWidget*>();
    ASSERT_NE(preview, nullptr);
    dialog->show();

    struct Row {
        int choice;
        int pageCount;
    };
    // Each choice twice, back and forth, so a layout left over from the last one shows.
    const Row rows[] = { { 1, 4 }, { 2, 9 }, { 0, 1 }, { 2, 9 }, { 1, 4 } };
    int printed = 0;
    for (const Row& row : rows) {
        pages->setCurrentIndex(row.choice);
        // qWaitFor keeps processing events until the condition holds or its default timeout
        // passes, so the preview has time to lay out the new choice.
        ASSERT_TRUE(QTest::qWaitFor([&] { return preview->pageCount() == row.pageCount; }))
            << pages->currentText().toStdString() << ": " << preview->pageCount() << " pages in the preview";
        const QString fileName = dir.filePath(QStringLiteral("chart.%1.pdf").arg(++printed));
        printer.setOutputFileName(fileName);
        // print() sends the pages to the printer given to the dialog, so they land in the file
        // name set just before.
        preview->print();
        const QList<QSizeF> sizes = mediaBoxes(fileName);
        ASSERT_EQ(sizes.size(), row.pageCount) << pages->currentText().toStdString();
        // The wide chart: one page turned to landscape; posters turned whichever way draws it larger.
        if (row.pageCount == 1)
            EXPECT_GT(sizes.first().width(), sizes.first().height());
        // The area check passes for portrait and landscape alike: 595 × 842 is within 842 square
        // points of every page's area, however the poster page was turned.
        for (const QSizeF& size : sizes)
            EXPECT_NEAR(size.width() * size.height(), 595.0 * 842, 842) << "A4 every page";
    }
}

} // namespace
