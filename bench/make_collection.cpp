// make-collection: writes a large collection for measurements and trials.

#include "CollectionGenerator.h"
#include "PackageWriter.h"

#include "service/FileService.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <optional>

namespace {

// Runs a command-line tool that writes either a generated collection or a sample package to a new
// file. main first points the program's home at a temporary folder, then has parse turn the
// arguments into an Invocation, and the presence of a package generation in it decides which
// writer runs. Number options pass through one range check, and the first bad one ends the run
// before anything is written. The exit code is 0 on success or help, 1 when writing fails and 2
// when the arguments are refused.
constexpr int kBadArguments = 2;
constexpr int kFailed = 1;

// For a help request parse returns one with nothing filled in, so outPath is empty. main has to
// deal with help before it uses the paths.
struct Invocation
{
    QString outPath;
    GeneratorOptions options;
    // Set: write a package of this generation instead of a collection.
    std::optional<PackageWriter::Generation> package;
    int media = 0;
};

// An option that was not given yields the fallback unchecked. Otherwise the text must be a whole
// number from 0 to max: "-5", "ten" and a number too large for 64 bits all end in the same error,
// which names the option.
Expected<qint64> count(const QCommandLineParser& parser, const QCommandLineOption& option, qint64 fallback,
                       qint64 max = std::numeric_limits<int>::max())
{
    const QString name = option.names().constFirst();
    if (!parser.isSet(option)) return fallback;
    bool ok = false;
    const qint64 value = parser.value(option).toLongLong(&ok);
    if (!ok || value < 0 || value > max)
        return Error{1, QStringLiteral("--%1 takes a whole number from 0 to %2, not \"%3\"")
                            .arg(name)
                            .arg(max)
                            .arg(parser.value(option))};
    return value;
}

// The parser comes from the caller because main needs it afterwards, for the help flag and the
// help text.
Expected<Invocation> parse(const QStringList& arguments, QCommandLineParser& parser)
{
    const GeneratorOptions defaults;
    const QCommandLineOption cards(QStringLiteral("cards"), QStringLiteral("Generated cards, one note each."),
                                   QStringLiteral("N"), QString::number(defaults.cards));
    const QCommandLineOption decks(QStringLiteral("decks"), QStringLiteral("Subject decks, parents included."),
                                   QStringLiteral("D"), QString::number(defaults.decks));
    const QCommandLineOption flatDecks(QStringLiteral("flat-decks"),
                                       QStringLiteral("Subject decks all at the top level, not in a tree."));
    const QCommandLineOption sharedGroups(
        QStringLiteral("shared-groups"),
        QStringLiteral("Every deck on the default options group, not one of its own."));
    const QCommandLineOption revlog(QStringLiteral("revlog"), QStringLiteral("Review-log rows."), QStringLiteral("R"),
                                    QString::number(defaults.revlog));
    const QCommandLineOption days(QStringLiteral("days"), QStringLiteral("Days of review history."),
                                  QStringLiteral("M"), QString::number(defaults.days));
    const QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("Seed of the generated rows."),
                                  QStringLiteral("S"), QString::number(defaults.seed));
    const QCommandLineOption mediaRefs(QStringLiteral("media-refs"),
                                       QStringLiteral("Pictures named in the notes (media_00000.jpg, …); no files."),
                                       QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption package(QStringLiteral("package"),
                                     QStringLiteral("Write a package instead: legacy1 (collection.anki2) or legacy2 "
                                                    "(collection.anki21 with the dummy and meta 2)."),
                                     QStringLiteral("GENERATION"));
    const QCommandLineOption media(QStringLiteral("media"), QStringLiteral("Media files of a package."),
                                   QStringLiteral("M"), QStringLiteral("0"));
    parser.setApplicationDescription(
        QStringLiteral("Writes a new collection file with many decks, cards in every state and a long review log."));
    parser.addHelpOption();
    parser.addOptions({cards, decks, flatDecks, sharedGroups, revlog, days, seed, mediaRefs, package, media});
    parser.addPositionalArgument(QStringLiteral("OUT.anki2"), QStringLiteral("The file to write; it must not exist."));

    // Unlike process(), parse() does not end the program on a bad option, so main can print the
    // message and choose the exit code.
    if (!parser.parse(arguments)) return Error{1, parser.errorText()};
    // Comes before the count of output files, so help works without naming one.
    if (parser.isSet(QStringLiteral("help"))) return Invocation{};
    if (parser.positionalArguments().size() != 1) return Error{1, QStringLiteral("Give exactly one output file")};

    Invocation invocation{parser.positionalArguments().constFirst(), defaults, std::nullopt, 0};
    // The target's current value is the fallback, so an option left out keeps its default. The
    // range check runs before the cast, so the max passed here must fit the type of the target. On
    // an error the target stays as it was.
    const auto read = [&](const QCommandLineOption& option, auto& target, qint64 max) -> Expected<void> {
        auto value = count(parser, option, target, max);
        if (!value) return value.error();
        target = static_cast<std::remove_reference_t<decltype(target)>>(*value);
        return success();
    };
    // The list is built in full, from left to right, before the loop looks at it. With two bad
    // options, the one listed first is reported.
    for (auto outcome : {read(cards, invocation.options.cards, std::numeric_limits<int>::max()),
                         read(decks, invocation.options.decks, std::numeric_limits<int>::max()),
                         read(revlog, invocation.options.revlog, std::numeric_limits<qint64>::max()),
                         read(days, invocation.options.days, std::numeric_limits<int>::max()),
                         read(seed, invocation.options.seed, std::numeric_limits<quint32>::max()),
                         read(mediaRefs, invocation.options.mediaRefs, 100000000)})
        if (!outcome) return outcome.error();
    invocation.options.flatDecks = parser.isSet(flatDecks);
    invocation.options.sharedGroups = parser.isSet(sharedGroups);
    // The names are matched exactly, so "Legacy1" is refused.
    if (parser.isSet(package)) {
        const QString generation = parser.value(package);
        if (generation == QStringLiteral("legacy1"))
            invocation.package = PackageWriter::Generation::Legacy1;
        else if (generation == QStringLiteral("legacy2"))
            invocation.package = PackageWriter::Generation::Legacy2;
        else
            return Error{1, QStringLiteral("--package takes legacy1 or legacy2, not \"%1\"").arg(generation)};
        auto files = count(parser, media, 0, 100000);
        if (!files) return files.error();
        invocation.media = int(*files);
    } else if (parser.isSet(media)) {
        // Only a package is written with media files, so the option is refused here and not
        // silently ignored.
        return Error{1, QStringLiteral("--media belongs to --package")};
    }
    return invocation;
}

// Goes to standard output, while errors go to standard error, so the two can be redirected apart.
// The casts give printf the exact type that %lld expects. 1234 ms is shown as 1.23 s.
void printReport(const QString& path, const GeneratorReport& report, qint64 elapsedMs)
{
    const StateCounts& s = report.states;
    std::printf("Wrote %s in %.2f s\n", qPrintable(path), double(elapsedMs) / 1000.0);
    std::printf("  %lld notes, %lld cards (%d guide cards among them), %lld review-log rows, %d decks\n",
                qlonglong(report.notes), qlonglong(report.cards), kGuideCards, qlonglong(report.revlog), report.decks);
    std::printf("  generated cards: new %lld, learning %lld, review %lld, relearning %lld, suspended %lld;"
                " flagged %lld, in custom order %lld; marked notes %lld; notes with card links %lld (%lld links)\n",
                qlonglong(s.fresh), qlonglong(s.learning), qlonglong(s.review), qlonglong(s.relearning),
                qlonglong(s.suspended), qlonglong(s.flagged), qlonglong(s.customOrder), qlonglong(s.marked),
                qlonglong(s.linkingNotes), qlonglong(s.links));
    std::printf("  %s (id %lld): %d review cards due today, collection day %d\n", kBigDeckName,
                qlonglong(report.bigDeckId), report.bigDeckCards, report.today);
}

// A package of the sample layout: two cards per note, so `--cards N` makes N/2 notes (at least one).
int writePackage(const Invocation& invocation)
{
    // An existing file is left alone: the run fails before the writer is called.
    if (QFileInfo::exists(invocation.outPath)) {
        std::fprintf(stderr, "make-collection: %s exists already\n", qPrintable(invocation.outPath));
        return kFailed;
    }
    PackageWriter::SampleOptions sample;
    // Whole-number division: 5 cards make 2 notes and so 4 cards, while 0 or 1 still makes one
    // note with 2 cards. The printed totals come from the notes, not from the number asked for.
    sample.notes = std::max(1, invocation.options.cards / 2);
    sample.media = invocation.media;
    sample.mediaBytes = 4096;
    QElapsedTimer timer;
    timer.start();
    // The generation is read without a check, so this function may be called only when package is
    // set, as main does.
    auto written = PackageWriter::writeSamplePackage(invocation.outPath, *invocation.package, sample);
    if (!written) {
        std::fprintf(stderr, "make-collection: %s\n", qPrintable(written.error().message));
        return kFailed;
    }
    std::printf("Wrote %s in %.2f s\n  %d notes, %d cards, %d media files\n", qPrintable(invocation.outPath),
                double(timer.elapsed()) / 1000.0, sample.notes, sample.notes * 2, sample.media);
    return 0;
}

} // namespace

// The order of the first steps matters: temporary folder, environment variable, application
// object, arguments. The folder lasts until main returns and is then deleted with whatever was put
// in it.
int main(int argc, char** argv)
{
    // Before anything reads a folder: the user's own files and preferences are never touched.
    QTemporaryDir home;
    // Without a usable folder the variable would point nowhere useful, so the run stops here.
    if (!home.isValid()) {
        std::fprintf(stderr, "make-collection: cannot create a temporary folder: %s\n", qPrintable(home.errorString()));
        return kFailed;
    }
    qputenv(FileService::kHomeVariable, home.path().toUtf8());

    // Must exist before QCoreApplication::arguments() is called below, which returns the arguments
    // given to it.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("make-collection"));
    // Silences only the info level of these categories, so warnings can still appear beside the
    // report.
    QLoggingCategory::setFilterRules(QStringLiteral("morvane.*.info=false"));

    QCommandLineParser parser;
    auto invocation = parse(QCoreApplication::arguments(), parser);
    if (!invocation) {
        std::fprintf(stderr, "make-collection: %s\n\n%s", qPrintable(invocation.error().message),
                     qPrintable(parser.helpText()));
        return kBadArguments;
    }
    // Asked-for help is a success and goes to standard output. The same text after an error goes
    // to standard error with code 2.
    if (parser.isSet(QStringLiteral("help"))) {
        std::printf("%s", qPrintable(parser.helpText()));
        return 0;
    }

    // A package run uses only the card count and the media count. The other options are still
    // checked by parse but have no effect on it.
    if (invocation->package) return writePackage(*invocation);

    QElapsedTimer timer;
    timer.start();
    auto report = generateCollection(invocation->outPath, invocation->options);
    if (!report) {
        std::fprintf(stderr, "make-collection: %s\n", qPrintable(report.error().message));
        return kFailed;
    }
    // The time is read only now, so it covers the whole generation but not the parsing of the
    // arguments.
    printReport(invocation->outPath, *report, timer.elapsed());
    return 0;
}
