#include "export/ui/ChartPrinter.h"
#include "support/CaseName.h"

#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

ChartScene sceneOf(const QSizeF& size)
{
    ChartScene scene;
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

QList<QSizeF> mediaBoxes(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression mediaBox(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"));
    QList<QSizeF> sizes;
    for (const QRegularExpressionMatch& match : mediaBox.globalMatch(QString::fromLatin1(file.readAll())))
        sizes << QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble());
    return sizes;
}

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
    const ChartScene scene = sceneOf(c.chart);
    // Twice on the same printer: the second print is the same as the first.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    ChartPrinter::prepare(printer, scene, c.layout);
    for (int run = 1; run <= 2; ++run) {
        const QString fileName = dir.filePath(QStringLiteral("print.%1.pdf").arg(run));
        printer.setOutputFileName(fileName);
        ASSERT_TRUE(ChartPrinter::print(printer, scene, c.layout).ok());
        const QList<QSizeF> pages = mediaBoxes(fileName);
        ASSERT_EQ(pages.size(), c.layout.pageCount()) << "run " << run;
        for (const QSizeF& page : pages) {
            EXPECT_NEAR(page.width(), c.page.width(), 1) << "run " << run;
            EXPECT_NEAR(page.height(), c.page.height(), 1) << "run " << run;
        }
        QFile file(fileName);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_FALSE(file.readAll().contains("/Subtype /Image")) << "vectors, not a picture";
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, ChartPrinterPages,
    ::testing::Values(PrintCase { "tall chart on a4", QSizeF(250, 500), {}, QSizeF(595, 842) },
        PrintCase { "wide chart on a4", QSizeF(2140, 900), {}, QSizeF(842, 595) },
        PrintCase { "poster on letter", QSizeF(2140, 900), { QPageSize::Letter, 2, 2 }, QSizeF(792, 612) }),
    RowName());

} // namespace
