// make-collection: writes a large collection for measurements and trials.

#include "CollectionGenerator.h"

#include "service/FileService.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <cstdio>
#include <limits>

namespace {

constexpr int kBadArguments = 2;
constexpr int kFailed = 1;

struct Invocation
{
    QString outPath;
    GeneratorOptions options;
};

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

Expected<Invocation> parse(const QStringList& arguments, QCommandLineParser& parser)
{
    const GeneratorOptions defaults;
    const QCommandLineOption cards(QStringLiteral("cards"), QStringLiteral("Generated cards, one note each."),
                                   QStringLiteral("N"), QString::number(defaults.cards));
    const QCommandLineOption decks(QStringLiteral("decks"), QStringLiteral("Subject decks, parents included."),
                                   QStringLiteral("D"), QString::number(defaults.decks));
    const QCommandLineOption revlog(QStringLiteral("revlog"), QStringLiteral("Review-log rows."), QStringLiteral("R"),
                                    QString::number(defaults.revlog));
    const QCommandLineOption days(QStringLiteral("days"), QStringLiteral("Days of review history."),
                                  QStringLiteral("M"), QString::number(defaults.days));
    const QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("Seed of the generated rows."),
                                  QStringLiteral("S"), QString::number(defaults.seed));
    parser.setApplicationDescription(
        QStringLiteral("Writes a new collection file with many decks, cards in every state and a long review log."));
    parser.addHelpOption();
    parser.addOptions({cards, decks, revlog, days, seed});
    parser.addPositionalArgument(QStringLiteral("OUT.anki2"), QStringLiteral("The file to write; it must not exist."));

    if (!parser.parse(arguments)) return Error{1, parser.errorText()};
    if (parser.isSet(QStringLiteral("help"))) return Invocation{};
    if (parser.positionalArguments().size() != 1) return Error{1, QStringLiteral("Give exactly one output file")};

    Invocation invocation{parser.positionalArguments().constFirst(), defaults};
    const auto read = [&](const QCommandLineOption& option, auto& target, qint64 max) -> Expected<void> {
        auto value = count(parser, option, target, max);
        if (!value) return value.error();
        target = static_cast<std::remove_reference_t<decltype(target)>>(*value);
        return success();
    };
    for (auto outcome : {read(cards, invocation.options.cards, std::numeric_limits<int>::max()),
                         read(decks, invocation.options.decks, std::numeric_limits<int>::max()),
                         read(revlog, invocation.options.revlog, std::numeric_limits<qint64>::max()),
                         read(days, invocation.options.days, std::numeric_limits<int>::max()),
                         read(seed, invocation.options.seed, std::numeric_limits<quint32>::max())})
        if (!outcome) return outcome.error();
    return invocation;
}

void printReport(const QString& path, const GeneratorReport& report, qint64 elapsedMs)
{
    const StateCounts& s = report.states;
    std::printf("Wrote %s in %.2f s\n", qPrintable(path), double(elapsedMs) / 1000.0);
    std::printf("  %lld notes, %lld cards (%d guide cards among them), %lld review-log rows, %d decks\n",
                qlonglong(report.notes), qlonglong(report.cards), kGuideCards, qlonglong(report.revlog), report.decks);
    std::printf("  generated cards: new %lld, learning %lld, review %lld, relearning %lld, suspended %lld;"
                " flagged %lld, in custom order %lld; marked notes %lld\n",
                qlonglong(s.fresh), qlonglong(s.learning), qlonglong(s.review), qlonglong(s.relearning),
                qlonglong(s.suspended), qlonglong(s.flagged), qlonglong(s.customOrder), qlonglong(s.marked));
    std::printf("  %s (id %lld): %d review cards due today, collection day %d\n", kBigDeckName,
                qlonglong(report.bigDeckId), report.bigDeckCards, report.today);
}

} // namespace

int main(int argc, char** argv)
{
    // Before anything reads a folder: the user's own files and preferences are never touched.
    QTemporaryDir home;
    if (!home.isValid()) {
        std::fprintf(stderr, "make-collection: cannot create a temporary folder: %s\n", qPrintable(home.errorString()));
        return kFailed;
    }
    qputenv(FileService::kHomeVariable, home.path().toUtf8());

    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("make-collection"));
    QLoggingCategory::setFilterRules(QStringLiteral("morvane.*.info=false"));

    QCommandLineParser parser;
    auto invocation = parse(QCoreApplication::arguments(), parser);
    if (!invocation) {
        std::fprintf(stderr, "make-collection: %s\n\n%s", qPrintable(invocation.error().message),
                     qPrintable(parser.helpText()));
        return kBadArguments;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        std::printf("%s", qPrintable(parser.helpText()));
        return 0;
    }

    QElapsedTimer timer;
    timer.start();
    auto report = generateCollection(invocation->outPath, invocation->options);
    if (!report) {
        std::fprintf(stderr, "make-collection: %s\n", qPrintable(report.error().message));
        return kFailed;
    }
    printReport(invocation->outPath, *report, timer.elapsed());
    return 0;
}
