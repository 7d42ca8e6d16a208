/*
 * Runs the import and export-gedcom commands. Each parses its arguments into Arguments, reads the
 * input, converts it and hands the bytes to writeOutput, which writes to standard output or stores
 * the file whole. The first problem ends the command through fail with a CommandLineExit code:
 * ioError for reading or writing, invalid for bad content or a person that cannot be found, and
 * usageError for bad arguments. Import picks one person, checks the mapped record with the forms'
 * validators, resolves photos against the output's folder and prints notes to err. Export reads a
 * family file and rewrites its photo paths relative to the output.
 */
#include "shell/GedcomCommands.h"
#include "shell/CommandOutput.h"

#include "core/BackgroundCatalog.h"
#include "core/WholeFile.h"
#include "entry/FamilyValidation.h"
#include "gedcom/GedcomFamilyMapper.h"
#include "gedcom/GedcomPeople.h"
#include "gedcom/GedcomReader.h"
#include "gedcom/GedcomWriter.h"
#include "shell/BoundedFile.h"
#include "shell/CommandLine.h"
#include "shell/FamilyFile.h"
#include "shell/FamilyFileWriter.h"
#include "shell/GedcomPhotos.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("GedcomCommands", text);
}

using CommandOutput::fail;
using CommandOutput::write;

int usageError(QIODevice& err, const QString& message)
{
    return CommandOutput::usageError(err, message, GedcomCommands::usage());
}

struct Arguments {
    QString input, output, person;
    bool hasPerson = false;
    bool lifeYears = false; // import: people's birth and death years into the family file
};

// FILE [-o OUT] [--person X]; returns an error message when they do not parse.
std::optional<QString> parseArguments(const QStringList& args, bool allowPerson, Arguments& parsed)
{
    // Options may come before or after the file. A lone "-" is not an option, because its size is
    // 1, so it is taken as the input.
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        // An option that needs a value and comes last is refused rather than reading past the
        // list.
        const bool hasValue = i + 1 < args.size();
        if (arg == QLatin1String("-o") || arg == QLatin1String("--output")) {
            if (!hasValue)
                return tr("%1 needs a file name").arg(arg);
            parsed.output = args[++i];
        } else if (allowPerson && arg == QLatin1String("--person")) {
            if (!hasValue)
                return tr("--person needs an ID (@I1@ or I1) or a name");
            parsed.person = args[++i];
            parsed.hasPerson = true;
        } else if (allowPerson && arg == QLatin1String("--life-years")) {
            parsed.lifeYears = true;
        } else if (arg.startsWith(u'-') && arg.size() > 1) {
            return tr("unknown option %1").arg(arg);
        } else if (parsed.input.isEmpty()) {
            parsed.input = arg;
        } else {
            return tr("one input file only, not also %1").arg(arg);
        }
    }
    if (parsed.input.isEmpty())
        return tr("an input file is needed");
    return std::nullopt;
}

// Written whole or not at all, so a failed write leaves the earlier file as it was.
int writeOutput(const QString& path, const QByteArray& bytes, QIODevice& out, QIODevice& err)
{
    if (path.isEmpty()) {
        // A short write to standard output counts as an I/O failure.
        if (out.write(bytes) != bytes.size())
            return fail(err, CommandLineExit::ioError,
                tr("cannot write to standard output: %1").arg(out.errorString()));
        return CommandLineExit::ok;
    }
    if (const Result<void> stored = WholeFile::store(path, bytes); !stored)
        return fail(err, CommandLineExit::ioError, tr("cannot write %1: %2").arg(path, stored.error()));
    return CommandLineExit::ok;
}

// Photos are written relative to the output's folder; the current folder for standard output.
QDir outputFolder(const QString& output)
{
    return output.isEmpty() ? QDir::current() : QFileInfo(output).absoluteDir();
}

} // namespace

namespace GedcomCommands {

QString usage()
{
    return tr("  kinvora-tree import FILE.ged [--person ID|NAME] [--life-years] [-o FAMILY.json]\n"
              "      Write the family file of one person of a GEDCOM file (standard output\n"
              "      without -o); the person is an ID (@I1@ or I1) or an exact name, by\n"
              "      default the file's home person or its first. --life-years also writes\n"
              "      each person's birth and death years (\"born\", \"died\").\n"
              "  kinvora-tree export-gedcom FAMILY.json [-o FILE.ged]\n"
              "      Write a family file as GEDCOM 5.5.1 in UTF-8.\n");
}

int runImport(const QStringList& arguments, QIODevice& out, QIODevice& err)
{
    Arguments args;
    if (auto error = parseArguments(arguments, true, args))
        return usageError(err, tr("import: %1").arg(*error));
    // The same bounded reading as family files: "-" is standard input, and a
    // device or an endless pipe cannot make the import read without end.
    const bool standardInput = BoundedFile::isStandardInput(args.input);
    const QString shownName = standardInput ? tr("standard input") : args.input;
    // The shift turns bytes into whole megabytes: a limit of 67108864 bytes shows as 64.
    const QString tooLarge = tr("%1 is larger than %2 MB: too large to import.")
                                 .arg(shownName)
                                 .arg(GedcomReader::maxFileBytes >> 20);
    // A regular file is read in pieces, never held whole; anything else is read
    // whole, within the limit.
    const Result<std::unique_ptr<QFile>> regular = BoundedFile::openRegular(args.input);
    if (!regular)
        return fail(err, CommandLineExit::ioError, tr("cannot read %1: %2").arg(shownName, regular.error()));
    // Starts as an empty success so both branches can assign it.
    GedcomReadResult read = GedcomReadResult(GedcomData());
    if (*regular) {
        QFile& file = **regular;
        // The size is checked before reading, so a file already too large is refused without being
        // parsed.
        if (file.size() > GedcomReader::maxFileBytes)
            return fail(err, CommandLineExit::invalid, tooLarge);
        read = GedcomReader::read(file);
        if (!read && read.error().kind == GedcomReadError::Kind::Unreadable)
            return fail(
                err, CommandLineExit::ioError, tr("cannot read %1: %2").arg(shownName, read.error().message));
        // After a failed read the size is checked again, so a file that grew past the limit while
        // being read is reported as too large instead of with the reader's message.
        if (!read && file.size() > GedcomReader::maxFileBytes)
            return fail(err, CommandLineExit::invalid, tooLarge);
    } else {
        const Result<BoundedFile::Contents> contents
            = BoundedFile::read(args.input, GedcomReader::maxFileBytes);
        if (!contents)
            return fail(
                err, CommandLineExit::ioError, tr("cannot read %1: %2").arg(shownName, contents.error()));
        // Input past the limit is treated as invalid content, not as a read error.
        if (contents->overLimit)
            return fail(err, CommandLineExit::invalid, tooLarge);
        read = GedcomReader::parse(contents->bytes);
    }
    if (!read)
        return fail(err, CommandLineExit::invalid, shownName + QStringLiteral(": ") + read.error().message);
    const GedcomData& data = *read;

    // Without --person the default person is used. With it, an index below zero means no match,
    // and choice.error explains why.
    qsizetype person = GedcomPeople::defaultPerson(data);
    if (args.hasPerson) {
        const GedcomPersonChoice choice = GedcomPeople::find(data, args.person);
        if (choice.index < 0)
            return fail(err, CommandLineExit::invalid, shownName + QStringLiteral(": ") + choice.error);
        person = choice.index;
    }
    GedcomImport imported = GedcomFamilyMapper::map(data, person);
    // The mapping fills every name the forms require; this only guards that promise.
    std::optional<QString> refused = validateMainForm(imported.record);
    if (!refused)
        refused = validateUncleEntries(imported.record.finalArraySibling);
    if (!refused)
        refused = validateMotherSide(imported.record, imported.motherSide);
    if (!refused)
        refused = validateUncleEntries(imported.motherSide.siblings);
    if (refused)
        return fail(err, CommandLineExit::invalid, shownName + QStringLiteral(": ") + *refused);

    // For standard input, relative photo links are looked up from the current folder.
    const QDir gedcomFolder = standardInput ? QDir::current() : QFileInfo(args.input).absoluteDir();
    const GedcomPhotos photos
        = GedcomPhotos::resolve(imported.photos, gedcomFolder, outputFolder(args.output));
    // Notes go to err, so JSON sent to standard output stays unmixed. They come in order: the
    // file's, the mapping's, then the photos'.
    for (const QString& note : data.notes + imported.notes + photos.notes)
        write(err, QStringLiteral("kinvora-tree: note: ") + note + u'\n');
    // Life dates are included only with --life-years. The settings stay at their defaults, so no
    // settings field is written, and the background is the catalog's initial choice.
    const QByteArray json
        = FamilyFileWriter::toJson(imported.record, BackgroundCatalog::initialChoice, photos.relativePaths,
            imported.motherSide, { args.lifeYears ? imported.lifeDates : QHash<QString, LifeDates> {}, {} });
    return writeOutput(args.output, json, out, err);
}

int runExport(const QStringList& arguments, QIODevice& out, QIODevice& err)
{
    Arguments args;
    if (auto error = parseArguments(arguments, false, args))
        return usageError(err, tr("export-gedcom: %1").arg(*error));
    FamilyFileResult result = FamilyFileReader::read(args.input);
    if (!result) {
        const bool unreadable = result.error().kind == FamilyFileError::Kind::Unreadable;
        // An unreadable file reports the reader's message alone with ioError; bad content gets the
        // input's name in front and invalid.
        return fail(err, unreadable ? CommandLineExit::ioError : CommandLineExit::invalid,
            unreadable ? result.error().message : args.input + QStringLiteral(": ") + result.error().message);
    }
    GedcomWriter::Options options;
    options.date = QDate::currentDate();
    const QDir folder = outputFolder(args.output);
    // Each photo path is made relative to the output's folder, so the GEDCOM links resolve from
    // where the file is written.
    for (const auto& [key, path] : result->photoPaths)
        options.photos.insert(key, folder.relativeFilePath(path));
    options.motherSide = result->family.motherSide;
    options.lifeDates = result->family.givenLifeDates();
    return writeOutput(args.output, GedcomWriter::write(result->family.record, options), out, err);
}

} // namespace GedcomCommands
