/*
 * Drives the command-line import and export-gedcom commands and checks exit status, standard
 * output and standard error. Most runs go through runCommand; runProgram starts the built binary
 * for standard input and the real streams. GedcomCommands gives each test a temporary folder and
 * helpers that write input files there. GedcomCommandFailure reuses that fixture with a table of
 * bad invocations. A successful import prints a family as JSON whose fields are read back, and
 * round trips are compared through FamilyFileReader.
 */
#include "shell/CommandLine.h"

#include "shell/FamilyFile.h"
#include "support/CaseName.h"
#include "support/CommandRuns.h"
#include "support/ImageFiles.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString dataFile(const char* name)
{
    // Paths are built from the test data folder compiled in as KINVORA_TEST_DATA, so these tests
    // depend on the GEDCOM fixtures kept there.
    return QStringLiteral(KINVORA_TEST_DATA "/gedcom/") + QString::fromUtf8(name);
}

class GedcomCommands : public ::testing::Test {
protected:
    QTemporaryDir dir;

    QString path(const QString& name) const { return dir.filePath(name); }

    // Writes bytes to a file in the temporary folder and returns its full path. A failed open is
    // reported but the test goes on. The QFile closes when it leaves scope, so the bytes are on
    // disk before the returned path is used.
    QString file(const QString& name, const QByteArray& bytes) const
    {
        QFile f(path(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }
};

TEST_F(GedcomCommands, ImportWritesTheFamilyFileToStandardOutput)
{
    // Without -o the family JSON goes to standard output; --person picks the root person by record
    // identifier, here given without @ signs.
    const CommandRun r = runCommand({ "import", dataFile("royal92.ged"), "--person", "I1" });
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QJsonObject json = QJsonDocument::fromJson(r.out).object();
    EXPECT_EQ(json.value("self").toString(), QStringLiteral("Victoria Hanover"));
    EXPECT_EQ(json.value("mother").toString(), QStringLiteral("Victoria Mary Louisa"));
    // Notes about what the chart leaves out go to standard error alongside a successful import.
    EXPECT_TRUE(
        r.err.contains(QLatin1String("note: The chart draws 4 of the father's 14 brothers and sisters")))
        << r.err.toStdString();
}

// Past the old 64 MB limit, from a file and from a pipe; a file past 1 GB is refused
// unread, with the limit in the message. Each twice, the second time after the first.
TEST_F(GedcomCommands, ImportReadsFilesUpToAGigabyte)
{
    QByteArray bytes = "0 HEAD\n0 @I1@ INDI\n1 NAME Big /File/\n1 NOTE ";
    bytes += QByteArray(70 << 20, 'x');
    bytes += "\n0 @I2@ INDI\n1 NAME Ann /Lee/\n0 TRLR\n";
    const QString big = file(QStringLiteral("big.ged"), bytes);
    for (int round = 0; round < 2; ++round) {
        for (const bool piped : { false, true }) {
            // Standard input needs a real process, so the piped run starts the built binary with
            // "-" as the input file.
            const CommandRun r = piped
                ? runProgram(QStringLiteral(KINVORA_TREE_BINARY), { "import", "-", "--person", "I2" }, bytes)
                : runCommand({ "import", big, "--person", "I2" });
            ASSERT_EQ(r.status, 0) << r.err.toStdString();
            EXPECT_EQ(
                QJsonDocument::fromJson(r.out).object().value("self").toString(), QStringLiteral("Ann Lee"));
            EXPECT_TRUE(r.err.contains(
                QLatin1String("1 line(s) longer than 65536 characters were skipped (the first is line 4)")))
                << r.err.toStdString();
        }
    }
    QFile huge(path(QStringLiteral("huge.ged")));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    huge.write("0 HEAD\n");
    // (1 << 30) + 1 is one byte past 1 GB, so only the size check can refuse the file; the program
    // must not read it first.
    ASSERT_TRUE(huge.resize((1LL << 30) + 1)); // sparse: nothing is written
    huge.close();
    for (int round = 0; round < 2; ++round) {
        const CommandRun r = runCommand({ "import", huge.fileName() });
        // Status 2 marks input the program refuses, as against 1 for a file it cannot read.
        EXPECT_EQ(r.status, 2);
        // The whole of standard error is compared, so the size message must be the only thing
        // printed.
        EXPECT_EQ(r.err,
            QStringLiteral("kinvora-tree: %1 is larger than 1024 MB: too large to import.\n")
                .arg(huge.fileName()));
    }
}

TEST_F(GedcomCommands, ImportedFamiliesAreReadByTheOtherCommands)
{
    const QString out = path("family.json");
    // This time the identifier keeps its @ signs, and -o sends the family to a file instead of
    // standard output.
    const CommandRun r = runCommand({ "import", dataFile("bourbon.ged"), "--person", "@I3@", "-o", out });
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty());
    const FamilyFileResult read = FamilyFileReader::read(out);
    ASSERT_TRUE(read) << read.error().message.toStdString();
    // Index 0 of kinvoraVal is the self row.
    EXPECT_EQ(read->family.record.kinvoraVal[0], QStringLiteral("Louis XIV CAPET"));
    // The scene command accepting the written file shows the import output is usable by the other
    // commands.
    EXPECT_EQ(runCommand({ "scene", out }).status, 0);
}

// One row of the failure table. name labels the instantiated test through RowName, status is the
// expected exit code, and messagePart need only appear somewhere in standard error.
struct FailureCase {
    const char* name;
    QStringList arguments; // "%d" is the data folder, "%t" the temporary one
    int status;
    const char* messagePart;
};

class GedcomCommandFailure : public GedcomCommands, public ::testing::WithParamInterface<FailureCase> { };

TEST_P(GedcomCommandFailure, SaysWhatIsWrong)
{
    // Every case gets the same four inputs: JSON under a .ged name, a GEDCOM header with no
    // records, a valid family and a family whose self name is empty.
    file(QStringLiteral("not.ged"), "{\"self\": \"Asha\"}");
    file(QStringLiteral("cut.ged"), "0 HEAD\n1 CHAR UTF-8\n");
    file(QStringLiteral("ok.json"), "{\"self\": \"Asha\"}");
    file(QStringLiteral("unnamed.json"), "{\"self\": \"\"}");
    QStringList args;
    // Each argument is taken by value, because replace() changes the string in place and must
    // leave the shared table untouched.
    for (QString a : GetParam().arguments)
        args << a.replace(QLatin1String("%d"), QStringLiteral(KINVORA_TEST_DATA "/gedcom"))
                    .replace(QLatin1String("%t"), dir.path());
    const CommandRun r = runCommand(args);
    EXPECT_EQ(r.status, GetParam().status) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QString::fromUtf8(GetParam().messagePart))) << r.err.toStdString();
    // No failure may print anything on standard output, so a script piping the output never
    // receives half a family.
    EXPECT_TRUE(r.out.isEmpty());
}

// Exit status 1 goes to cases where the file system refuses: a missing file, a folder given as the
// file, and an output folder that does not exist. Status 2 goes to bad input or bad usage.
INSTANTIATE_TEST_SUITE_P(Cases, GedcomCommandFailure,
    ::testing::Values(FailureCase { "an ambiguous name lists the people",
                          { "import", "%d/john_of_sea_20101009.ged", "--person", "John Seaman" }, 2,
                          "@I0377@ John Seaman (born 1651)" },
        FailureCase {
            "no such person", { "import", "%d/royal92.ged", "--person", "Nobody" }, 2, "No person" },
        FailureCase { "not GEDCOM", { "import", "%t/not.ged" }, 2, "not a GEDCOM file" },
        FailureCase { "no people", { "import", "%t/cut.ged" }, 2, "no people" },
        FailureCase { "a missing file", { "import", "%t/missing.ged" }, 1, "cannot read" },
        FailureCase { "no file", { "import" }, 2, "input file" },
        FailureCase { "a folder", { "import", "%t" }, 1, "cannot read" },
        FailureCase {
            "an unknown option", { "import", "%d/royal92.ged", "--who", "x" }, 2, "unknown option --who" },
        FailureCase {
            "--person without a value", { "import", "%d/royal92.ged", "--person" }, 2, "--person needs" },
        FailureCase { "export of a family the forms refuse",
            { "export-gedcom", "%t/unnamed.json", "-o", "%t/x.ged" }, 2, "Name is Required" },
        FailureCase { "export of a GEDCOM file", { "export-gedcom", "%d/royal92.ged" }, 2, "not valid JSON" },
        FailureCase { "export into a missing folder",
            { "export-gedcom", "%t/ok.json", "-o", "%t/no/such/x.ged" }, 1, "cannot write" }),
    RowName());

TEST_F(GedcomCommands, ExportThenImportGivesTheFamilyBackWithItsPhotos)
{
    // The photo sits in photos/ beside the family JSON, matching the relative photo path the JSON
    // below gives the mother.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("photos")));
    ASSERT_TRUE(writeThirdsPhoto(path("photos/meera.png"), QSize(30, 30), Qt::green, Qt::red, Qt::blue));
    // The mother is an object with a relative photo path, and the siblings hold an empty middle
    // row. One uncle is married with a child, so the round trip covers each shape the family file
    // allows.
    const QString json = file(QStringLiteral("family.json"),
        R"({"self": "Asha Rao", "father": "Vikram Rao", "mother": {"name": "Meera Rao", "photo": "photos/meera.png"},
            "grandfather": "Raghav Rao", "siblings": ["Kiran", "", "Dev"], "spouse": "Nikhil",
            "children": ["Ira", "Om"], "uncles": ["Suresh", {"name": "Anil", "spouse": "Anita", "children": ["Ravi"]}]})");
    QDir(dir.path()).mkpath(QStringLiteral("out"));
    // The export goes one folder down into out/, so the photo link has to be rewritten relative to
    // the new file.
    const CommandRun exported = runCommand({ "export-gedcom", json, "-o", path("out/family.ged") });
    ASSERT_EQ(exported.status, 0) << exported.err.toStdString();
    QFile ged(path("out/family.ged"));
    ASSERT_TRUE(ged.open(QIODevice::ReadOnly));
    // Relative to out/family.ged, the photo is found at ../photos/meera.png.
    EXPECT_TRUE(ged.readAll().contains("2 FILE ../photos/meera.png"));

    const CommandRun imported = runCommand({ "import", path("out/family.ged"), "-o", path("back.json") });
    ASSERT_EQ(imported.status, 0) << imported.err.toStdString();
    // An empty standard error means the import raised no notes for a family this program wrote.
    EXPECT_TRUE(imported.err.isEmpty()) << imported.err.toStdString();
    const FamilyFileResult original = FamilyFileReader::read(json);
    const FamilyFileResult back = FamilyFileReader::read(path("back.json"));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->family.record, original->family.record);
    // back.json lies in the same folder as the original, so equal photo paths mean the re-imported
    // links point at the same photo file.
    EXPECT_EQ(back->photoPaths, original->photoPaths);
}

// The built program, as a user runs it: the exit status and the streams.
TEST_F(GedcomCommands, TheProgramImportsFromTheShell)
{
    const CommandRun r
        = runProgram(QStringLiteral(KINVORA_TREE_BINARY), { "import", dataFile("fixture_gedcom70.ged") });
    // A status of -1 is checked first so that a run which did not end normally is told apart from
    // a wrong exit code.
    ASSERT_NE(r.status, -1) << "the program ended";
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(
        QJsonDocument::fromJson(r.out).object().value("self").toString(), QStringLiteral("Émile Durand"));
    // Without --person the import still succeeds and reports on standard error how many families
    // the file has.
    EXPECT_TRUE(r.err.contains("has 2 families"));
}

TEST_F(GedcomCommands, TheProgramImportsFromStandardInput)
{
    QFile ged(dataFile("fixture_utf16le_nobom.ged"));
    ASSERT_TRUE(ged.open(QIODevice::ReadOnly));
    const CommandRun r
        = runProgram(QStringLiteral(KINVORA_TREE_BINARY), { "import", "-", "--person", "I4" }, ged.readAll());
    ASSERT_NE(r.status, -1) << "the program ended";
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(QJsonDocument::fromJson(r.out).object().value("self").toString(), QStringLiteral("Ana Ωmega"));
}

} // namespace
