/*
 * Checks the command-line front end: scene writes the chart's views as JSON, and render draws PNG,
 * SVG or PDF at a scale, or on paper sizes and as posters. Refused arguments and refused families
 * exit with status 2, and files that cannot be read or written mostly exit with 1, each with a
 * message on standard error. Most tests call runCommand in-process with files written into the
 * fixture's temporary folder. When KINVORA_TREE_BINARY is defined, further tests start the built
 * program as a separate process to check its output bytes, its environment and its exit codes.
 */
#include "chart/ChartBuilder.h"
#include "shell/CommandLine.h"
#include "shell/FamilyFile.h"
#include "support/CaseName.h"
#include "support/CommandRuns.h"
#include "support/ImageFiles.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>

#include <gtest/gtest.h>

namespace {

// Every test gets its own temporary folder, so output files and family files never meet across
// tests.
class CommandLine : public ::testing::Test {
protected:
    QTemporaryDir dir;

    QString path(const QString& name) const { return dir.filePath(name); }

    // Writes the JSON under the given name, family.json by default, and returns its path. A failed
    // open is recorded, but the path is still returned.
    QString family(const QByteArray& json, const QString& name = QStringLiteral("family.json")) const
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(json);
        return file.fileName();
    }

    // A family with one person in each of the main places and a pink background, which the render
    // checks look for in the image.
    QString example() const
    {
        return family(R"({"self": "Asha Rao", "father": "Vikram Rao", "mother": "Meera Rao",
            "siblings": ["Kiran"], "spouse": "Nikhil", "children": ["Ira", "Om"],
            "uncles": [{"name": "Anil", "spouse": "Anita", "children": ["Ravi"]}], "background": "#E91E63"})");
    }

    // The chart the example family gives, to know the image's size.
    QRectF exampleFrame() const
    {
        // Rewrites the example file, then builds its chart. An empty rectangle on a failed read
        // makes every size comparison fail instead of crashing.
        const FamilyFileResult result = FamilyFileReader::read(example());
        EXPECT_TRUE(result.ok()) << "the example family reads";
        return result.ok() ? buildChart(result->chartInput()).frame : QRectF();
    }
};

TEST_F(CommandLine, SceneWritesTheChartsViewsAsJson)
{
    const CommandRun r = runCommand({ "scene", example() });
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.isEmpty());
    QJsonParseError error;
    const QJsonObject json = QJsonDocument::fromJson(r.out, &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError);
    // The colour comes out in lower case, though the file gives it in upper case.
    EXPECT_EQ(json["background"].toObject()["color"], "#e91e63");
    bool userShown = false;
    for (const QJsonValue& view : json["views"].toArray())
        userShown |= view.toObject()["text"] == "Asha Rao";
    EXPECT_TRUE(userShown);
    EXPECT_FALSE(json["connectors"].toArray().isEmpty());
}

// A null scale means no --scale option is passed, and factor is the size multiplier the image must
// show.
struct RenderCase {
    const char* name;
    const char* fileName;
    const char* scale;
    double factor;
};

class CommandLineRender : public CommandLine, public ::testing::WithParamInterface<RenderCase> { };

TEST_P(CommandLineRender, DrawsTheChartAtItsSizeTimesTheScale)
{
    const RenderCase& c = GetParam();
    QStringList args = { "render", example(), "-o", path(c.fileName) };
    if (c.scale)
        args << "--scale" << c.scale;
    const CommandRun r = runCommand(args);
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty());
    QFile file(path(c.fileName));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    // The expected pixel size is the chart frame times the factor, rounded by toSize. For example,
    // scale 0.5 halves each side.
    const QSize expected = (exampleFrame().size() * c.factor).toSize();
    // The last four characters, lower-cased, so CHART.PNG is checked as .png. Anything that is
    // neither PNG nor SVG is checked as a PDF.
    const QByteArray extension = QByteArray(c.fileName).toLower().right(4);
    if (extension == ".png") {
        const QImage image = QImage::fromData(data, "PNG");
        EXPECT_EQ(image.size(), expected);
        // Pixel (1, 1) lies in the margin, where only the background colour is drawn.
        EXPECT_EQ(image.pixelColor(1, 1), QColor(0xE9, 0x1E, 0x63)) << "the background colour";
    } else if (extension == ".svg") {
        EXPECT_TRUE(data.contains("<svg"));
        EXPECT_TRUE(data.contains("Asha Rao"));
    } else {
        EXPECT_TRUE(data.startsWith("%PDF"));
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, CommandLineRender,
    ::testing::Values(RenderCase { "png at scale 1", "chart.png", nullptr, 1 },
        RenderCase { "png at scale 2", "chart.png", "2", 2 },
        RenderCase { "png with an upper case extension", "CHART.PNG", "0.5", 0.5 },
        RenderCase { "svg", "chart.svg", nullptr, 1 }, RenderCase { "pdf", "chart.pdf", "3", 3 }),
    RowName());

TEST_F(CommandLine, PhotosNamedInTheFileAreDrawnInTheirBoxes)
{
    ASSERT_TRUE(writeThirdsPhoto(path("me.png"), QSize(900, 300), Qt::green, Qt::red, Qt::blue));
    const QString json = family(R"({"self": {"name": "Me", "photo": "me.png"}})");
    const CommandRun r = runCommand({ "render", json, "-o", path("me-chart.png") });
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QImage image(path("me-chart.png"));
    ASSERT_FALSE(image.isNull());
    const FamilyFileResult parsed = FamilyFileReader::read(json);
    ASSERT_TRUE(parsed.ok());
    const ChartScene scene = buildChart(parsed->chartInput());
    const SceneView* user = scene.find(ViewKind::Box, 1);
    ASSERT_NE(user, nullptr);
    // The user's box centre in image pixels. The centre and two points 45 pixels away must all be
    // red, the second colour given to writeThirdsPhoto.
    const QPointF box = user->center - scene.frame.topLeft();
    for (QPointF offset : { QPointF(0, 0), QPointF(-45, 0), QPointF(45, -45) })
        EXPECT_EQ(image.pixelColor((box + offset).toPoint()), QColor(Qt::red))
            << offset.x() << "," << offset.y();
}

struct FailureCase {
    const char* name;
    // Arguments and expected messages share the {dir} placeholder, which the test replaces with
    // the temporary folder's path.
    QStringList arguments; // "{dir}" stands for the test's folder
    QByteArray familyJson; // written to {dir}/family.json when not empty
    int status;
    QString errorContains;
};

class CommandLineFailure : public CommandLine, public ::testing::WithParamInterface<FailureCase> { };

TEST_P(CommandLineFailure, ExitsWithItsStatusAndSaysWhat)
{
    const FailureCase& c = GetParam();
    if (!c.familyJson.isEmpty())
        family(c.familyJson);
    // The extra photo files are chosen by the words in the expected message, so a case asking for
    // one must say "bomb" or "not an image".
    if (c.errorContains.contains("bomb")) {
        ASSERT_TRUE(writeHugeDeclaredPng(path("bomb.png"), QSize(30000, 30000)));
    }
    if (c.errorContains.contains("not an image")) {
        ASSERT_TRUE(writeNotAnImage(path("text.png")));
    }
    QStringList args;
    // arg is taken by value, so replacing inside it leaves the case's own list untouched.
    for (QString arg : c.arguments)
        args << arg.replace("{dir}", dir.path());
    QString expected = c.errorContains;
    expected.replace("{dir}", dir.path());
    const CommandRun r = runCommand(args);
    EXPECT_EQ(r.status, c.status) << c.name << ": " << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(expected)) << c.name << ": " << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty()) << c.name;
    // No case may leave out.png behind, whatever stage it fails at.
    EXPECT_FALSE(QFile::exists(path("out.png"))) << c.name << ": nothing written";
}

// A family that passes the form rules, so the failures below come from the arguments alone.
const QByteArray validFamily = R"({"self": "Me", "father": "Dad"})";

// Every usage error exits with status 2 before any family is read or any file is written.
INSTANTIATE_TEST_SUITE_P(Usage, CommandLineFailure,
    ::testing::Values(FailureCase { "no command", {}, {}, 2, "no command given" },
        FailureCase { "an unknown command", { "draw", "x.json" }, {}, 2, "unknown command draw" },
        FailureCase { "scene without a file", { "scene" }, {}, 2, "scene takes one family file" },
        FailureCase {
            "scene with two files", { "scene", "a.json", "b.json" }, {}, 2, "scene takes one family file" },
        FailureCase { "render without an output", { "render", "{dir}/family.json" }, validFamily, 2,
            "render needs an output file" },
        FailureCase { "render without a family", { "render", "-o", "{dir}/out.png" }, {}, 2,
            "render needs a family file" },
        FailureCase { "render to an unknown format", { "render", "{dir}/family.json", "-o", "{dir}/out.gif" },
            validFamily, 2, "cannot tell the format of {dir}/out.gif" },
        FailureCase { "a scale that is not a number",
            { "render", "{dir}/family.json", "-o", "{dir}/out.png", "--scale", "big" }, validFamily, 2,
            "--scale needs a number greater than 0, not \"big\"" },
        FailureCase { "a scale of zero",
            { "render", "{dir}/family.json", "-o", "{dir}/out.png", "--scale", "0" }, validFamily, 2,
            "--scale needs a number greater than 0" },
        FailureCase { "an unknown option",
            { "render", "{dir}/family.json", "-o", "{dir}/out.png", "--dpi", "3" }, validFamily, 2,
            "unknown option --dpi" }),
    RowName());

// --paper needs the output name to end in .pdf, so tree.pdf.png is refused. It cannot be combined
// with --scale. --poster needs --paper and takes columns x rows, each from 1 to 10.
INSTANTIATE_TEST_SUITE_P(Paper, CommandLineFailure,
    ::testing::Values(FailureCase { "a paper size we do not know",
                          { "render", "{dir}/family.json", "-o", "{dir}/out.pdf", "--paper", "B5" },
                          validFamily, 2, "--paper needs one of A4, A3, Letter, not \"B5\"" },
        FailureCase { "paper without a size",
            { "render", "{dir}/family.json", "-o", "{dir}/out.pdf", "--paper" }, validFamily, 2,
            "--paper needs a paper size: A4, A3, Letter" },
        FailureCase { "paper for a png",
            { "render", "{dir}/family.json", "-o", "{dir}/out.png", "--paper", "A4" }, validFamily, 2,
            "--paper writes a PDF: the output's name must end in .pdf, not {dir}/out.png" },
        FailureCase { "paper for a name that only has pdf inside",
            { "render", "{dir}/family.json", "-o", "{dir}/tree.pdf.png", "--paper", "A4" }, validFamily, 2,
            "the output's name must end in .pdf, not {dir}/tree.pdf.png" },
        FailureCase { "paper with a scale",
            { "render", "{dir}/family.json", "-o", "{dir}/out.pdf", "--paper", "A4", "--scale", "2" },
            validFamily, 2, "--scale does not go with --paper" },
        FailureCase { "a poster without paper",
            { "render", "{dir}/family.json", "-o", "{dir}/out.pdf", "--poster", "2x2" }, validFamily, 2,
            "--poster needs --paper" },
        FailureCase { "a poster of no columns",
            { "render", "{dir}/family.json", "-o", "{dir}/out.pdf", "--paper", "A4", "--poster", "0x2" },
            validFamily, 2, "--poster needs columns x rows from 1 to 10 each, such as 2x2, not \"0x2\"" },
        FailureCase { "a poster too wide",
            { "render", "{dir}/family.json", "-o", "{dir}/out.pdf", "--paper", "A4", "--poster", "11x1" },
            validFamily, 2, "not \"11x1\"" },
        FailureCase { "a poster without rows",
            { "render", "{dir}/family.json", "-o", "{dir}/out.pdf", "--paper", "A4", "--poster", "2x" },
            validFamily, 2, "not \"2x\"" },
        FailureCase { "a poster in words",
            { "render", "{dir}/family.json", "-o", "{dir}/out.pdf", "--paper", "A4", "--poster",
                "two by two" },
            validFamily, 2, "not \"two by two\"" }),
    RowName());

// A family refused by the form rules, or one that is not valid JSON, exits with 2 and its message
// names the file. A family file that cannot be read exits with 1.
INSTANTIATE_TEST_SUITE_P(Family, CommandLineFailure,
    ::testing::Values(
        FailureCase { "a family refused by the forms' rules",
            { "render", "{dir}/family.json", "-o", "{dir}/out.png" }, R"({"self": "Me", "grandfather": "G"})",
            2, "{dir}/family.json: Father is required,if grand father is filled" },
        FailureCase { "scene refuses the same family", { "scene", "{dir}/family.json" },
            R"({"self": "Me", "uncles": ["A", "B", "C", "D", "E"]})", 2, "Father Name is Required" },
        FailureCase { "a family file that is not JSON", { "scene", "{dir}/family.json" }, "{\"self\": ", 2,
            "is not valid JSON" },
        FailureCase { "a field of the wrong type", { "scene", "{dir}/family.json" },
            R"({"self": "Me", "siblings": [1]})", 2, "\"siblings[0]\"" },
        FailureCase { "a missing family file", { "scene", "{dir}/absent.json" }, {}, 1,
            "cannot read {dir}/absent.json" }),
    RowName());

// Photo and output files that fail exit with 1. The bomb's declared 30000 by 30000 size is refused
// by its header. Scale 100 pushes the picture past the stated pixel budget.
INSTANTIATE_TEST_SUITE_P(Files, CommandLineFailure,
    ::testing::Values(
        FailureCase { "a missing photo", { "render", "{dir}/family.json", "-o", "{dir}/out.png" },
            R"({"self": {"name": "Me", "photo": "gone.jpg"}})", 1, "photo {dir}/gone.jpg: no such file" },
        FailureCase { "a photo that is not an image",
            { "render", "{dir}/family.json", "-o", "{dir}/out.png" },
            R"({"self": {"name": "Me", "photo": "text.png"}})", 1, "photo {dir}/text.png: not an image" },
        FailureCase { "a photo that is a decompression bomb",
            { "render", "{dir}/family.json", "-o", "{dir}/out.png" },
            R"({"self": {"name": "Me", "photo": "bomb.png"}})", 1,
            "photo {dir}/bomb.png: the picture is 30000 x 30000 pixels" },
        FailureCase { "an output folder that does not exist",
            { "render", "{dir}/family.json", "-o", "{dir}/no/such/folder/out.png" }, validFamily, 1,
            "cannot write {dir}/no/such/folder/out.png" },
        FailureCase { "an output over the pixel budget",
            { "render", "{dir}/family.json", "-o", "{dir}/out.png", "--scale", "100" }, validFamily, 1,
            "pictures are limited to 64 megapixels and 32767 pixels a side" }),
    RowName());

// What a PDF says of its pages: each page's /MediaBox, in points.
QList<QSizeF> pdfPageSizes(const QByteArray& pdf)
{
    // The bytes are read as Latin-1, so every byte maps to one character. Only boxes that start at
    // 0 0 are matched, in the order they appear.
    static const QRegularExpression mediaBox(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"));
    QList<QSizeF> sizes;
    for (const QRegularExpressionMatch& match : mediaBox.globalMatch(QString::fromLatin1(pdf)))
        sizes << QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble());
    return sizes;
}

qsizetype pdfPageCount(const QByteArray& pdf)
{
    // The lookahead keeps the /Pages tree node out of the count.
    static const QRegularExpression page(QStringLiteral("/Type /Page(?!s)"));
    return QString::fromLatin1(pdf).count(page);
}

QByteArray readAll(const QString& fileName)
{
    QFile file(fileName);
    // An unreadable file gives an empty array, which then fails the %PDF check instead of
    // throwing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// 850 x 900 points: a little taller than wide.
const QByteArray tallFamily = R"({"self": "Asha Rao", "father": "Vikram Rao", "mother": "Meera Rao",
    "siblings": ["Kiran"], "spouse": "Nikhil", "children": ["Ira", "Om"],
    "uncles": [{"name": "Anil", "spouse": "Anita", "children": ["Ravi"]}], "background": "#E91E63"})";
// 2140 x 900 points: four uncles with four children each.
const QByteArray wideFamily = R"({"self": "Me", "father": "Dad", "mother": "Mum", "background": "#FFFFFF",
    "uncles": [{"name": "A", "spouse": "As", "children": ["a1", "a2", "a3", "a4"]},
               {"name": "B", "spouse": "Bs", "children": ["b1", "b2", "b3", "b4"]},
               {"name": "C", "spouse": "Cs", "children": ["c1", "c2", "c3", "c4"]},
               {"name": "D", "spouse": "Ds", "children": ["d1", "d2", "d3", "d4"]}]})";

struct PaperCase {
    const char* name;
    QByteArray familyJson;
    const char* fileName;
    QStringList options;
    int pages;
    // Width and height as the page is turned: a wide chart turns A4 to 842 by 595.
    QSizeF pageSize; // points, as the paper is turned
};

class CommandLinePaper : public CommandLine, public ::testing::WithParamInterface<PaperCase> { };

TEST_P(CommandLinePaper, WritesVectorPagesOfThePaperSize)
{
    const PaperCase& c = GetParam();
    const QString output = path(QString::fromLatin1(c.fileName));
    // The family is written once, and both runs write to the same output path.
    const QStringList args = QStringList { "render", family(c.familyJson), "-o", output } + c.options;
    // Twice: the second run replaces the first file whole.
    for (int run = 1; run <= 2; ++run) {
        const CommandRun r = runCommand(args);
        ASSERT_EQ(r.status, 0) << "run " << run << ": " << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
        const QByteArray pdf = readAll(output);
        ASSERT_TRUE(pdf.startsWith("%PDF")) << "run " << run;
        EXPECT_EQ(pdfPageCount(pdf), c.pages) << "run " << run;
        const QList<QSizeF> sizes = pdfPageSizes(pdf);
        ASSERT_EQ(sizes.size(), c.pages) << "run " << run;
        for (const QSizeF& size : sizes) {
            EXPECT_NEAR(size.width(), c.pageSize.width(), 1) << "run " << run;
            EXPECT_NEAR(size.height(), c.pageSize.height(), 1) << "run " << run;
        }
        // Drawn as paths and text, not as a picture of the chart.
        EXPECT_FALSE(pdf.contains("/Subtype /Image")) << "run " << run;
    }
    // Exactly two files remain, the family and the PDF, so no temporary or partial file is left
    // behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2) << "the family and the PDF, nothing else";
}

// A4 is 595 by 842 points, Letter 612 by 792, and A3 842 by 1191, and pages turn to suit the
// chart. Paper names are taken in any case, the poster's x may be upper case, and options come in
// any order. A poster of C by R writes C times R pages.
INSTANTIATE_TEST_SUITE_P(Pages, CommandLinePaper,
    ::testing::Values(PaperCase { "a4 upright for a tall chart", tallFamily, "tree.pdf", { "--paper", "A4" },
                          1, QSizeF(595, 842) },
        PaperCase {
            "a4 turned for a wide chart", wideFamily, "tree.pdf", { "--paper", "a4" }, 1, QSizeF(842, 595) },
        PaperCase { "letter in a file name of several dots", tallFamily, "my.family.tree.v2.PDF",
            { "--paper", "Letter" }, 1, QSizeF(612, 792) },
        PaperCase {
            "a3 for a wide chart", wideFamily, "tree.pdf", { "--paper", "A3" }, 1, QSizeF(1191, 842) },
        PaperCase { "a poster of two by two", wideFamily, "poster.pdf",
            { "--paper", "A4", "--poster", "2x2" }, 4, QSizeF(842, 595) },
        // Two columns of three rows draw this chart larger on pages turned sideways.
        PaperCase { "a poster of two by three", tallFamily, "poster.pdf",
            { "--poster", "2X3", "--paper", "A3" }, 6, QSizeF(1191, 842) },
        PaperCase { "a poster of one page", tallFamily, "poster.pdf", { "--paper", "A4", "--poster", "1x1" },
            1, QSizeF(595, 842) }),
    RowName());

TEST_F(CommandLine, PaperOutputAfterAFailureAndWithoutPaperAgain)
{
    const QString fam = family(tallFamily);
    const QString output = path("tree.pdf");
    // A5 is not among the sizes offered, so it is refused with status 2 before anything is
    // written.
    EXPECT_EQ(runCommand({ "render", fam, "-o", output, "--paper", "A5" }).status, 2);
    EXPECT_FALSE(QFile::exists(output)) << "a refused paper writes nothing";
    ASSERT_EQ(runCommand({ "render", fam, "-o", output, "--paper", "A4", "--poster", "3x1" }).status, 0);
    // Three columns by one row gives three pages.
    EXPECT_EQ(pdfPageCount(readAll(output)), 3);
    // Without --paper the PDF is again one page the chart's size.
    ASSERT_EQ(runCommand({ "render", fam, "-o", output }).status, 0);
    const QList<QSizeF> sizes = pdfPageSizes(readAll(output));
    ASSERT_EQ(sizes.size(), 1);
    // 850 by 900 points is the tall family's own chart size.
    EXPECT_NEAR(sizes[0].width(), 850, 1);
    EXPECT_NEAR(sizes[0].height(), 900, 1);
    // A failure afterwards (a missing photo) leaves that file as it was.
    const QByteArray before = readAll(output);
    const QString broken = family(R"({"self": {"name": "Me", "photo": "gone.jpg"}})", "broken.json");
    EXPECT_EQ(runCommand({ "render", broken, "-o", output, "--paper", "A4" }).status, 1);
    EXPECT_EQ(readAll(output), before);
}

TEST_F(CommandLine, HelpAndVersion)
{
    const CommandRun help = runCommand({ "--help" });
    EXPECT_EQ(help.status, 0);
    // Help goes to standard output with status 0 and shows each form of the usage.
    EXPECT_TRUE(help.out.contains("kinvora-tree render FAMILY.json -o OUT [--scale N]"));
    EXPECT_TRUE(help.out.contains("kinvora-tree scene FAMILY.json"));
    EXPECT_TRUE(help.out.contains("kinvora-tree render FAMILY.json -o OUT.pdf --paper SIZE [--poster CxR]"));
    const CommandRun version = runCommand({ "--version" });
    EXPECT_EQ(version.status, 0);
    EXPECT_TRUE(version.out.startsWith("kinvora-tree ")) << version.out.toStdString();
}

TEST_F(CommandLine, AFailedRenderLeavesAnEarlierOutputAlone)
{
    // A file left by an earlier success, which the failing render below must leave unchanged.
    QFile earlier(path("out.png"));
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier");
    earlier.close();
    family(R"({"self": {"name": "Me", "photo": "gone.jpg"}})");
    EXPECT_EQ(runCommand({ "render", path("family.json"), "-o", path("out.png") }).status, 1);
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), "earlier");
}

struct InvocationCase {
    const char* name;
    std::vector<const char*> argv;
    // Whether isCommandLineInvocation must choose the command line for this argv, whose first
    // entry is the program name.
    bool commandLine;
};

class Invocation : public ::testing::TestWithParam<InvocationCase> { };

TEST_P(Invocation, ChoosesTheCommandLineOnlyForItsCommands)
{
    // The function takes char **, so the literals are gathered into a mutable array of pointers.
    std::vector<char*> argv;
    for (const char* arg : GetParam().argv)
        argv.push_back(const_cast<char*>(arg));
    EXPECT_EQ(isCommandLineInvocation(int(argv.size()), argv.data()), GetParam().commandLine);
}

// No arguments and Qt's own options open the window. A first word that is a command, an option the
// front end handles, or an unknown word goes to the command line.
INSTANTIATE_TEST_SUITE_P(Arguments, Invocation,
    ::testing::Values(InvocationCase { "no arguments opens the window", { "kinvora-tree" }, false },
        InvocationCase {
            "Qt's own options open the window", { "kinvora-tree", "-platform", "offscreen" }, false },
        InvocationCase { "scene", { "kinvora-tree", "scene", "f.json" }, true },
        InvocationCase { "render", { "kinvora-tree", "render", "f.json", "-o", "x.png" }, true },
        InvocationCase { "help", { "kinvora-tree", "--help" }, true },
        InvocationCase { "a word that is not a command is answered on the command line",
            { "kinvora-tree", "import", "x.ged" }, true },
        InvocationCase { "version", { "kinvora-tree", "--version" }, true }),
    RowName());

#ifdef KINVORA_TREE_BINARY
// The built program, as a user runs it.
CommandRun runKinvoraTree(const QStringList& args, const QByteArray& input = {})
{
    // Starts the built binary as its own process, with input fed to its standard input.
    return runProgram(QStringLiteral(KINVORA_TREE_BINARY), args, input);
}

// The real program, started as a user would, with no display and no platform chosen.
TEST_F(CommandLine, TheProgramRunsWithoutADisplay)
{
    const CommandRun render = runKinvoraTree({ "render", example(), "-o", path("process.png") });
    EXPECT_EQ(render.status, 0) << render.err.toStdString();
    // Standard error must stay empty even with no display, and the image must have the chart's
    // size at scale 1.
    EXPECT_TRUE(render.err.isEmpty()) << "no noise on standard error: " << render.err.toStdString();
    EXPECT_EQ(QImage(path("process.png")).size(), exampleFrame().size().toSize());

    const CommandRun scene = runKinvoraTree({ "scene", example() });
    EXPECT_EQ(scene.status, 0);
    EXPECT_TRUE(QJsonDocument::fromJson(scene.out).isObject());

    // An empty self name is refused by the form rules, so the program exits with 2.
    const CommandRun refused = runKinvoraTree({ "scene", family(R"({"self": ""})", "bad.json") });
    EXPECT_EQ(refused.status, 2);
    EXPECT_TRUE(refused.err.contains("Name is Required"));
}

// The output's suffix and any extra options for one repeated render.
struct RepeatedRender {
    const char* name;
    const char* output;
    QStringList extra;
};

class TheSameRenderTwice : public CommandLine, public ::testing::WithParamInterface<RepeatedRender> { };

// Four processes, each with its own random hash seed, draw the same family: the
// bytes must match. The names use several scripts so that the PDF carries several
// fonts, whose order once followed the seed (three fonts: one chance in 216 that
// four runs agree by luck). The PDF's creation time comes from SOURCE_DATE_EPOCH.
TEST_P(TheSameRenderTwice, GivesTheSameBytes)
{
    const QString input = family(
        R"({"self": "Asha Rao अशा", "father": "Vikram 王伟", "mother": "Meera Рао",
            "grandfather": "Raghav ராகவ்", "siblings": ["Kiran", "Dev ب"], "spouse": "Nikhil",
            "children": ["Ira", "Om", "Zed สมชาย"], "uncles": ["Suresh", "김민준"]})",
        "scripts.json");
    QList<QByteArray> outputs;
    // The variable is inherited by the child processes. The guard unsets it when the scope ends,
    // even when an ASSERT returns early.
    qputenv("SOURCE_DATE_EPOCH", "1700000000");
    const auto unset = qScopeGuard([] { qunsetenv("SOURCE_DATE_EPOCH"); });
    for (const char* run : { "first", "second", "third", "fourth" }) {
        // Each run writes its own file, for example first.png, so all four outputs can be compared
        // afterwards.
        const QString output = path(QString::fromLatin1(run) + QString::fromLatin1(GetParam().output));
        const CommandRun r = runKinvoraTree(QStringList { "render", input, "-o", output } + GetParam().extra);
        ASSERT_EQ(r.status, 0) << r.err.toStdString();
        QFile file(output);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        outputs.append(file.readAll());
    }
    ASSERT_FALSE(outputs[0].isEmpty());
    if (QByteArray(GetParam().output) == ".pdf")
        EXPECT_TRUE(outputs[0].contains("/CreationDate (D:20231114221320Z)"));
    // Every run is compared with the first one, byte for byte.
    for (qsizetype i = 1; i < outputs.size(); ++i)
        EXPECT_TRUE(outputs[0] == outputs[i]) << GetParam().name << ", run " << i + 1;
}

INSTANTIATE_TEST_SUITE_P(CommandLine, TheSameRenderTwice,
    ::testing::Values(RepeatedRender { "aPngAtScaleTwo", ".png", { "--scale", "2" } },
        RepeatedRender { "anSvg", ".svg", {} }, RepeatedRender { "aPdfOfTheChartsSize", ".pdf", {} },
        RepeatedRender { "aPosterPdfOnA4", ".pdf", { "--paper", "A4", "--poster", "2x1" } }),
    [](const auto& info) { return std::string(info.param.name); });

// The parameter is the output file name, one for each format.
class OutputPastTheFileSizeLimit : public CommandLine, public ::testing::WithParamInterface<const char*> { };

// A full disk seen from the program: every write past a small limit fails (the
// limit's signal ignored, so the writes report the error instead of ending the process).
TEST_P(OutputPastTheFileSizeLimit, FailsClearlyAndLeavesNoFile)
{
    const QString output = path(QString::fromLatin1(GetParam()));
    QProcess process;
    // Runs in the child before the program starts. It limits any file to 1024 bytes, and ignoring
    // SIGXFSZ makes a write past the limit fail with EFBIG instead of killing the process.
    process.setChildProcessModifier([] {
        const rlimit limit { 1024, 1024 };
        setrlimit(RLIMIT_FSIZE, &limit);
        signal(SIGXFSZ, SIG_IGN);
    });
    process.start(QStringLiteral(KINVORA_TREE_BINARY), { "render", example(), "-o", output });
    ASSERT_TRUE(process.waitForFinished(60000));
    const QString err = QString::fromUtf8(process.readAllStandardError());
    // A normal exit with status 1, not death by a signal, shows that the failed write was
    // reported.
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 1) << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("cannot write %1: File too large").arg(output)))
        << err.toStdString();
    // Only the family file remains, so the partly written output was removed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList { "family.json" })
        << "nothing partial left";
}

TEST_F(CommandLine, AnUnknownCommandIsAnsweredWithTheUsageInsteadOfOpeningTheWindow)
{
    const CommandRun r = runKinvoraTree({ "frobnicate", "x.ged" });
    EXPECT_EQ(r.status, 2) << "-1 means it did not end: " << r.err.toStdString();
    // The message is followed at once by the usage on standard error.
    EXPECT_TRUE(r.err.startsWith("kinvora-tree: unknown command frobnicate\nUsage:")) << r.err.toStdString();
}

TEST_F(CommandLine, AFamilyIsReadFromStandardInputForADash)
{
    // A dash reads the family from standard input.
    const CommandRun scene = runKinvoraTree({ "scene", "-" }, R"({"self": "From A Pipe"})");
    ASSERT_EQ(scene.status, 0) << scene.err.toStdString();
    EXPECT_TRUE(scene.out.contains("From A Pipe"));
    const CommandRun refused = runKinvoraTree({ "scene", "-" }, R"({"self": ""})");
    EXPECT_EQ(refused.status, 2);
    // Errors in a family read from standard input name it as standard input, instead of giving a
    // path.
    EXPECT_EQ(refused.err, "kinvora-tree: standard input: Name is Required\n");
}

TEST_F(CommandLine, AFamilyFileOverTheLimitIsNamedOnce)
{
    QFile large(path("large.json"));
    ASSERT_TRUE(large.open(QIODevice::WriteOnly));
    ASSERT_TRUE(large.resize(FamilyFileReader::maxFileBytes + 1)); // sparse: nothing is written
    large.close();
    // The file is one byte over maxFileBytes and nothing in it is ever read. All of standard error
    // must be that single line, and the status 2.
    const CommandRun r = runCommand({ "scene", large.fileName() });
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err.toStdString(),
        (QStringLiteral("kinvora-tree: %1: larger than 64 MB: too large for a family file\n")
                .arg(large.fileName()))
            .toStdString());
}

// Each format must fail the same way under the file size limit.
INSTANTIATE_TEST_SUITE_P(
    Formats, OutputPastTheFileSizeLimit, ::testing::Values("out.png", "out.svg", "out.pdf"));
#endif

} // namespace
