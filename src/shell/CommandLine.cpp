/*
 * Runs the program's non-window commands. It decides from the raw arguments whether a command was
 * asked for, sets up the Qt application object and the message language, then finds the command in
 * a name table and hands it the remaining words with standard output and error. scene prints the
 * built chart as JSON. render parses its options, loads the family, applies the setting flags,
 * checks the picture size, decodes photos at the size they will be drawn, and runs one export job.
 * Each command returns an exit status and writes its failures to standard error through
 * CommandOutput.
 */
#include "shell/CommandLine.h"
#include "shell/CommandOutput.h"

#include "chart/ChartBuilder.h"
#include "chart/ChartGeometry.h"
#include "export/ExportExecutor.h"
#include "export/PagedPdf.h"
#include "export/SceneExporter.h"
#include "platform/services/AppLanguage.h"
#include "shell/BoundedFile.h"
#include "shell/FamilyFile.h"
#include "shell/GedcomCommands.h"
#include "shell/SceneJson.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <memory>

namespace {

// The project's version; the program's build passes it in, the library falls back.
#ifdef PROJECT_VERSION
const char* const version = PROJECT_VERSION;
#else
const char* const version = "0.1.0";
#endif

QString tr(const char* text)
{
    return QCoreApplication::translate("CommandLine", text);
}

// The inner arg fills in the language line's codes before that line is joined to the import and
// export usage, so the outer arg only places the joined text; markers inside it are not
// substituted again.
QString usage()
{
    return tr("Usage:\n"
              "  kinvora-tree scene FAMILY.json\n"
              "      Print the chart's views as JSON.\n"
              "  kinvora-tree render FAMILY.json -o OUT [--scale N]\n"
              "      Draw the chart over its background into OUT: PNG, SVG or PDF by OUT's\n"
              "      extension, at the chart's size times N (default 1).\n"
              "  kinvora-tree render FAMILY.json -o OUT.pdf --paper SIZE [--poster CxR]\n"
              "      Lay the chart out on paper as a PDF: fitted to one SIZE page (A4, A3 or\n"
              "      Letter; landscape for a chart wider than tall), or with --poster spread\n"
              "      over C x R pages (each 1 to 10) that overlap by 10 mm, with cut marks.\n"
              "  render also takes the chart's settings, over those the family file keeps:\n"
              "      --full-names        captions wrap to two lines before they are cut\n"
              "      --life-years        birth and death years under the names\n"
              "      --no-photo-buttons  empty boxes drawn plain, without the add-photo icon\n"
              "      --short-names, --no-life-years, --photo-buttons  the opposites\n"
              "%1"
              "  kinvora-tree --help | --version\n"
              "\n"
              "FAMILY.json may be - to read the family from standard input.\n"
              "\n"
              "Exit status: 0 done, 2 invalid family file or command, 1 a file could not be\n"
              "read or written.\n")
        .arg(GedcomCommands::usage()
            + tr("  kinvora-tree --lang CODE COMMAND ...\n"
                 "      Write the messages in the language CODE (%1); without it, in the\n"
                 "      system's language.\n")
                  .arg(AppLanguage::knownCodes()));
}

using CommandOutput::fail;
using CommandOutput::write;

int usageError(QIODevice& err, const QString& message)
{
    return CommandOutput::usageError(err, message, usage());
}

// An absent family means loading failed and its message was already written; status then holds the
// exit code to return.
struct Loaded {
    std::optional<FamilyFile> family;
    int status = CommandLineExit::ok;
};

Loaded loadFamily(const QString& path, QIODevice& err)
{
    FamilyFileResult result = FamilyFileReader::read(path);
    if (result)
        return { std::move(result).value(), CommandLineExit::ok };
    const FamilyFileError& error = result.error();
    // An unreadable source is an I/O failure and its message is used as it stands; anything else
    // is an invalid family, reported after the file's name or "standard input".
    const bool unreadable = error.kind == FamilyFileError::Kind::Unreadable;
    // The forms' messages are shown as they stand, after the file's name.
    const QString name = BoundedFile::isStandardInput(path) ? tr("standard input") : path;
    const QString message = unreadable ? error.message : name + QStringLiteral(": ") + error.message;
    return { std::nullopt,
        fail(err, unreadable ? CommandLineExit::ioError : CommandLineExit::invalid, message) };
}

int runScene(const QStringList& args, QIODevice& out, QIODevice& err)
{
    // Exactly one argument; anything starting with a dash other than "-" itself is refused, so an
    // option is not read as a file name.
    if (args.size() != 1 || (args[0].startsWith(u'-') && !BoundedFile::isStandardInput(args[0])))
        return usageError(err, tr("scene takes one family file"));
    Loaded loaded = loadFamily(args[0], err);
    if (!loaded.family)
        return loaded.status;
    // Only the chart built from the family: unlike render, no life years, photos or setting flags
    // are put in.
    const ChartScene scene = buildChart(loaded.family->chartInput());
    const QByteArray json = SceneJson::toJson(scene);
    // A write of fewer bytes than the JSON ends with an I/O failure.
    if (out.write(json) != json.size())
        return fail(err, CommandLineExit::ioError, tr("cannot write the scene: %1").arg(out.errorString()));
    return CommandLineExit::ok;
}

// Photos on paper are decoded for a good printer's resolution.
constexpr double printDpi = 300;
constexpr double maxPrintPhotoScale = 8;

int runRender(const QStringList& args, QIODevice&, QIODevice& err)
{
    // Options may come in any order around the family file; they are checked against each other
    // only once all of them are read.
    QString familyPath, outPath;
    double scale = 1.0;
    bool scaleGiven = false;
    std::optional<QPageSize::PageSizeId> paper;
    std::optional<QSize> poster;
    // The settings flags, in the order given; each overrides the family file's setting.
    struct SettingFlag {
        const char* name;
        bool ChartSettings::*setting;
        bool value;
    };
    // Flags later on the line win, so "--full-names --short-names" leaves fullNames off.
    static constexpr SettingFlag settingFlags[] = {
        { "--full-names", &ChartSettings::fullNames, true },
        { "--short-names", &ChartSettings::fullNames, false },
        { "--life-years", &ChartSettings::lifeYears, true },
        { "--no-life-years", &ChartSettings::lifeYears, false },
        { "--photo-buttons", &ChartSettings::photoButtonsInPictures, true },
        { "--no-photo-buttons", &ChartSettings::photoButtonsInPictures, false },
    };
    std::vector<const SettingFlag*> givenSettings;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        // Tells whether a value follows; an option that needs one but ends the line is a usage
        // error.
        const bool hasValue = i + 1 < args.size();
        const auto flag = std::find_if(std::begin(settingFlags), std::end(settingFlags),
            [&arg](const SettingFlag& f) { return arg == QLatin1String(f.name); });
        if (flag != std::end(settingFlags)) {
            givenSettings.push_back(flag);
        } else if (arg == QLatin1String("-o") || arg == QLatin1String("--output")) {
            if (!hasValue)
                return usageError(err, tr("%1 needs a file name").arg(arg));
            outPath = args[++i];
        } else if (arg == QLatin1String("--scale")) {
            if (!hasValue)
                return usageError(err, tr("--scale needs a number"));
            bool ok = false;
            scale = args[++i].toDouble(&ok);
            // "0", "-1" and text that is not a number are refused, as are infinities and NaN, so
            // the scale is always a positive finite number.
            if (!ok || !std::isfinite(scale) || scale <= 0)
                return usageError(err, tr("--scale needs a number greater than 0, not \"%1\"").arg(args[i]));
            scaleGiven = true;
        } else if (arg == QLatin1String("--paper")) {
            const QString sizes = PagedPdf::paperNames().join(QStringLiteral(", "));
            if (!hasValue)
                return usageError(err, tr("--paper needs a paper size: %1").arg(sizes));
            paper = PagedPdf::paperForName(args[++i]);
            if (!paper)
                return usageError(err, tr("--paper needs one of %1, not \"%2\"").arg(sizes, args[i]));
        } else if (arg == QLatin1String("--poster")) {
            if (!hasValue)
                return usageError(err, tr("--poster needs columns x rows, such as 2x2"));
            poster = PagedPdf::posterForText(args[++i]);
            if (!poster)
                return usageError(err,
                    tr("--poster needs columns x rows from 1 to %1 each, such as 2x2, not \"%2\"")
                        .arg(PagedPdf::maxPosterSide)
                        .arg(args[i]));
        } else if (arg.startsWith(u'-') && arg.size() > 1) {
            return usageError(err, tr("unknown option %1").arg(arg));
        } else if (familyPath.isEmpty()) {
            // A lone "-" reaches here as a file name, which means standard input.
            familyPath = arg;
        } else {
            return usageError(err, tr("render takes one family file"));
        }
    }
    if (familyPath.isEmpty())
        return usageError(err, tr("render needs a family file"));
    if (outPath.isEmpty())
        return usageError(err, tr("render needs an output file: -o OUT.png, OUT.svg or OUT.pdf"));
    const auto format = SceneExporter::formatForFileName(outPath);
    if (!format)
        return usageError(
            err, tr("cannot tell the format of %1: the name must end in .png, .svg or .pdf").arg(outPath));
    // The combination rules: a poster needs a page size, paper output is always a PDF, and a scale
    // has no meaning when the chart is fitted to paper.
    if (poster && !paper)
        return usageError(err, tr("--poster needs --paper to say the size of its pages"));
    if (paper && *format != ExportFormat::Pdf)
        return usageError(
            err, tr("--paper writes a PDF: the output's name must end in .pdf, not %1").arg(outPath));
    if (paper && scaleGiven)
        return usageError(err, tr("--scale does not go with --paper: the chart is fitted to the paper"));

    Loaded loaded = loadFamily(familyPath, err);
    if (!loaded.family)
        return loaded.status;
    ChartScene scene = buildChart(loaded.family->chartInput());
    loaded.family->family.putLifeYearsInto(scene);
    // Applied before the size check and the export, so both see the chart as the flags leave it.
    for (const SettingFlag* flag : givenSettings)
        scene.settings.*(flag->setting) = flag->value;

    // Refuse an oversized picture before reading any photo.
    if (auto allowed = SceneExporter::canExport(scene, scale, *format); !allowed)
        return fail(err, CommandLineExit::ioError, tr("cannot render %1: %2").arg(outPath, allowed.error()));
    // Filled only for --paper; without --poster, the layout keeps its own default page grid.
    PagedPdf::Layout layout;
    if (paper) {
        layout.paper = *paper;
        if (poster) {
            layout.columns = poster->width();
            layout.rows = poster->height();
        }
    }
    // Photos are decoded no larger than their boxes will be drawn (on paper, at 300 dpi,
    // held to the largest scale a picture may be asked for so a big poster stays in memory).
    const double photoScale
        = paper ? std::min(PagedPdf::chartScale(scene, layout) * printDpi / 72, maxPrintPhotoScale) : scale;
    // Example: a paper chart at chartScale 0.5 gives 0.5 × 300 / 72 ≈ 2.08, which is under the cap
    // of 8, so photos are decoded at ceil(boxSide × 2.08) pixels; without paper, the side follows
    // --scale directly.
    const int photoSide = int(std::ceil(ChartGeometry::boxSide * photoScale));
    // A failure to load photos stops the render, while the smaller problems gathered in
    // photoWarnings are only reported and rendering goes on.
    if (const Result<void> photos = loaded.family->loadPhotos(photoSide); !photos)
        return fail(err, CommandLineExit::ioError, photos.error());
    for (const QString& warning : std::as_const(loaded.family->photoWarnings))
        write(err, QStringLiteral("kinvora-tree: ") + tr("warning: %1").arg(warning) + u'\n');
    loaded.family->family.putPhotosInto(scene);

    ExportJob job
        = ExportJob::toFile(std::make_shared<const ChartScene>(std::move(scene)), outPath, *format, scale);
    // Only a paper render carries the page layout; the other renders leave pages unset.
    if (paper)
        job.pages = layout;
    const Result<QImage> written = ExportExecutor::run(job);
    if (!written)
        return fail(err, CommandLineExit::ioError, written.error());
    return CommandLineExit::ok;
}

int runHelp(const QStringList&, QIODevice& out, QIODevice&)
{
    // Help goes to standard output and succeeds, whereas a usage error hands the usage to the
    // error stream.
    write(out, usage());
    return CommandLineExit::ok;
}

int runVersion(const QStringList&, QIODevice& out, QIODevice&)
{
    write(out, QStringLiteral("kinvora-tree %1\n").arg(QLatin1String(version)));
    return CommandLineExit::ok;
}

// Every command, under each of its names. A new command is one row here.
struct Command {
    std::initializer_list<const char*> names;
    int (*run)(const QStringList& arguments, QIODevice& out, QIODevice& err);
    bool draws = false; // needs fonts, so a GUI application object (never a display)
};

const Command commands[] = {
    { { "scene" }, runScene },
    { { "render" }, runRender, true },
    { { "import" }, GedcomCommands::runImport },
    { { "export-gedcom" }, GedcomCommands::runExport },
    { { "help", "--help", "-h" }, runHelp },
    { { "--version", "-v" }, runVersion },
};

// A linear search over every alias of every row; a name matches only when it is equal character
// for character, so "Render" or "--HELP" is unknown, and the first row listing a name wins.
const Command* findCommand(const QString& name)
{
    for (const Command& command : commands) {
        for (const char* alias : command.names) {
            if (name == QLatin1String(alias))
                return &command;
        }
    }
    return nullptr;
}

// The handler that was in place before quietMessages, kept so that critical and fatal messages
// still reach it.
QtMessageHandler defaultMessageHandler = nullptr;

// Qt's own notes (a missing runtime folder, font fallbacks) and the build's
// diagnostic lines are not for the command line's user; real errors still show.
void quietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if ((type == QtCriticalMsg || type == QtFatalMsg) && defaultMessageHandler)
        defaultMessageHandler(type, context, message);
}

} // namespace

// "scene f.json", an unknown word such as "frobnicate", "--help" and "-v" all count as commands.
// "-style fusion" is left to the window, and so is "--lang de" alone, since nothing remains once
// the option is taken.
bool isCommandLineInvocation(int argc, char** argv)
{
    if (argc < 2 || !argv || !argv[1])
        return false;
    // A word is a command (an unknown one is answered with the usage); options
    // other than ours are Qt's own, for the window.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // `--lang CODE` goes with a command or with the window alike.
    AppLanguage::takeLanguageOption(arguments);
    if (arguments.isEmpty())
        return false;
    const QString& first = arguments.first();
    return !first.startsWith(u'-') || findCommand(first) != nullptr;
}

int runCommandLine(const QStringList& arguments, QIODevice& out, QIODevice& err)
{
    if (arguments.isEmpty())
        return usageError(err, tr("no command given"));
    const Command* command = findCommand(arguments.first());
    if (!command)
        return usageError(err, tr("unknown command %1").arg(arguments.first()));
    return command->run(arguments.mid(1), out, err);
}

int runCommandLine(int argc, char** argv)
{
#ifdef SIGXFSZ
    // Past a file-size limit a write should fail and be reported, with the partial
    // output removed, rather than end the program on the spot.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    // An application object is created here only when none exists yet, and it is destroyed when
    // this function returns.
    std::unique_ptr<QCoreApplication> app;
    if (!QCoreApplication::instance()) {
        // Installed before the application object is built, so Qt's notes during start-up are
        // quieted too.
        defaultMessageHandler = qInstallMessageHandler(quietMessages);
        // Static because Qt keeps using the argc and argv it was given for as long as the
        // application object lives; only the program's name is passed, so no command word is read
        // as a Qt option.
        static int appArgc = 1;
        static char* appArgv[] = { argv && argv[0] ? argv[0] : const_cast<char*>("kinvora-tree"), nullptr };
        // Only drawing needs a GUI application object (for fonts), and never a
        // display: the window-less platform always works, with or without one.
        QStringList words;
        for (int i = 1; i < argc; ++i)
            words << QString::fromLocal8Bit(argv[i]);
        // The language option is dropped first, so that "--lang de render ..." still finds render
        // and gets the GUI object.
        AppLanguage::takeLanguageOption(words);
        const Command* command = words.isEmpty() ? nullptr : findCommand(words.first());
        if (command && command->draws) {
            // Set before the GUI application is built, since the platform plugin is chosen during
            // construction.
            qputenv("QT_QPA_PLATFORM", "offscreen");
            app = std::make_unique<QGuiApplication>(appArgc, appArgv);
        } else {
            app = std::make_unique<QCoreApplication>(appArgc, appArgv);
        }
    }
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    QFile out, err;
    out.open(stdout, QIODevice::WriteOnly);
    err.open(stderr, QIODevice::WriteOnly);
    // Taken out of the list the commands see, so no command is handed the --lang option.
    const AppLanguage::LanguageOption language = AppLanguage::takeLanguageOption(arguments);
    const auto known = AppLanguage::available();
    const bool speaks = language.code == AppLanguage::pseudoCode
        || std::any_of(known.cbegin(), known.cend(),
            [&](const AppLanguage::Language& l) { return l.code == language.code; });
    // The system's language unless one is asked for; the window's choice is its own.
    AppLanguage::use(
        AppLanguage::resolve(speaks ? language.code : QString(), AppLanguage::systemLanguages()));
    // The language was applied just above, with an unknown code replaced by the system's choice,
    // so this error is itself written in the system's language.
    if (language.given && !speaks)
        return usageError(
            err, tr("--lang needs one of %1, not \"%2\"").arg(AppLanguage::knownCodes(), language.code));
    const int status = runCommandLine(arguments, out, err);
    // Standard output is buffered in out; a flush that fails, as on a full disk, turns success
    // into an I/O error, while an earlier failure keeps its own status.
    if (!out.flush() && status == CommandLineExit::ok) {
        err.write("kinvora-tree: cannot write to standard output\n");
        return CommandLineExit::ioError;
    }
    err.flush();
    return status;
}
