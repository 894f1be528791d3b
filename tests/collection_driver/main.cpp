// morvane_collection_driver: replaces the collection of a home as the backups page (a restore) or the
// personal centre (the local reset) would, without widgets. Tests run it as a child process so that it
// can be killed at any checkpoint. It also exports a deck as the publish page does, without the upload.
//
//   morvane_collection_driver --home DIR (--restore FILE | --reset) [--die-at CHECKPOINT]
//   morvane_collection_driver --home DIR --export DECK_ID OUT.apkg
//   morvane_collection_driver --list
//
// Prints "checkpoint <name> <ms since the start>" as each one passes, "notice <text>" for each notice, and one
// "outcome ..." line; an export prints "status <text>" for its progress and ends with
// "outcome exported <notes> <cards> <decks> <media files>". Exit status: 0 replaced or exported, 1 refused or
// failed, 64 a wrong command line.

#include "common/Notices.h"
#include "common/Timers.h"
#include "service/ColRowOwner.h"
#include "service/CollectionReplacement.h"
#include "service/DbService.h"
#include "service/FileService.h"
#include "service/LocalDataReset.h"
#include "service/PackageExporter.h"
#include "service/Preferences.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <memory>

namespace {

enum Exit { Replaced = 0, Failed = 1, Usage = 64 };

// One line on stdout at once, so that a test reading the output sees whole lines before a kill.
void say(const QString& line)
{
    const QByteArray bytes = (line + QLatin1Char('\n')).toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

class PrintedNotices : public Notices
{
public:
    void toast(const QString& text) override { say(QStringLiteral("notice ") + text); }
    void loadingStatus(const QString&) override {}
    void progress(const QString&, double) override {}
    void success(const QString& text) override { say(QStringLiteral("notice ") + text); }
    void error(const QString& text) override { say(QStringLiteral("notice ") + text); }
    void dismiss() override {}
};

QStringList allCheckpoints()
{
    QStringList names;
    for (const auto kind : {CollectionReplacement::Kind::Restore, CollectionReplacement::Kind::Reset})
        for (const QString& name : CollectionReplacement::checkpointNames(kind))
            if (!names.contains(name)) names << name;
    return names;
}

// The package is built in the exporter's working folder and then moved to `out`, which it replaces
// only once it is whole.
int exportDeck(DbService& db, qint64 deckId, const QString& out)
{
    PackageExporter::Options exportOptions;
    exportOptions.onStatus = [](const QString& status) { say(QStringLiteral("status ") + status); };
    PackageExporter exporter(db, exportOptions);
    auto exported = exporter.exportDeck(deckId);
    if (!exported) {
        say(QStringLiteral("outcome failed ") + exported.error().message);
        return Failed;
    }
    const QString staged = out + QStringLiteral(".part");
    QFile::remove(staged);
    const bool moved = QFile::copy(exported->packagePath, staged) && (!QFileInfo::exists(out) || QFile::remove(out)) &&
                       QFile::rename(staged, out);
    PackageExporter::removeWorkingFolder(exported->folder);
    if (!moved) {
        QFile::remove(staged);
        say(QStringLiteral("outcome failed the package cannot be written to ") + out);
        return Failed;
    }
    say(QStringLiteral("outcome exported %1 %2 %3 %4")
            .arg(exported->noteCount)
            .arg(exported->cardCount)
            .arg(exported->deckCount)
            .arg(exported->mediaCount));
    return Replaced;
}

int run(const QCommandLineParser& options)
{
    // Every folder of the home comes from here, so it is set before anything asks for one.
    qputenv(FileService::kHomeVariable, options.value(QStringLiteral("home")).toUtf8());
    const auto prefsPath = FileService::getPreferencesFilePath();
    const auto documents = FileService::getDocumentsPath();
    const auto backups = FileService::getBackupPath();
    const auto userFiles = FileService::getUserFilePath();
    if (!prefsPath || !documents || !backups || !userFiles) {
        say(QStringLiteral("outcome failed the home's folders cannot be made"));
        return Failed;
    }
    auto preferences = Preferences::open(*prefsPath);
    if (!preferences) {
        say(QStringLiteral("outcome failed the preferences cannot be read: ") + preferences.error().message);
        return Failed;
    }
    const QString language = QStringLiteral("en");
    auto db = DbService::openUserCollection({.preferences = preferences->get(), .languageCode = language});
    if (!db) {
        say(QStringLiteral("outcome failed the collection cannot be opened: ") + db.error().message);
        return Failed;
    }
    if (options.isSet(QStringLiteral("export")))
        return exportDeck(**db, options.value(QStringLiteral("export")).toLongLong(),
                          QDir::current().absoluteFilePath(options.positionalArguments().constFirst()));

    ColRowOwner owner(**db);
    PrintedNotices notices;
    Notices::install(&notices);

    const QString dieAt = options.value(QStringLiteral("die-at"));
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    const auto hook = [dieAt, started](const QString& name) -> Expected<void> {
        say(QStringLiteral("checkpoint %1 %2").arg(name).arg(started->elapsed()));
        if (name == dieAt) std::raise(SIGKILL); // nothing is cleaned up, as when the power goes
        return success();
    };

    std::unique_ptr<QObject> job;
    if (options.isSet(QStringLiteral("reset"))) {
        auto* reset =
            new LocalDataReset(**db, owner, **preferences,
                               {.documentsFolder = *documents, .userFilesFolder = *userFiles, .languageCode = language},
                               [&db] { (void)(*db)->reConnect(); });
        job.reset(reset);
        reset->setCheckpointHook(hook);
        QObject::connect(reset, &LocalDataReset::finished, [](bool succeeded) {
            say(succeeded ? QStringLiteral("outcome replaced") : QStringLiteral("outcome failed"));
            QCoreApplication::exit(succeeded ? Replaced : Failed);
        });
        QTimer::singleShot(0, reset, [reset] { reset->start(); });
    } else {
        auto* replacement = new CollectionReplacement(
            **db, owner, **preferences,
            {.documentsFolder = *documents, .backupFolder = *backups, .languageCode = language});
        job.reset(replacement);
        replacement->setCheckpointHook(hook);
        QObject::connect(replacement, &CollectionReplacement::finished,
                         [](const CollectionReplacement::Outcome& outcome) {
                             say(outcome.replaced ? QStringLiteral("outcome replaced")
                                                  : QStringLiteral("outcome failed ") + outcome.cause);
                             QCoreApplication::exit(outcome.replaced ? Replaced : Failed);
                         });
        const QString candidate = options.value(QStringLiteral("restore"));
        QTimer::singleShot(0, replacement, [replacement, candidate] { replacement->restore(candidate); });
    }
    const int status = QCoreApplication::exec();
    job.reset();
    Notices::install(nullptr);
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("morvane.*.info=true"));

    QCommandLineParser options;
    options.addOptions({
        {QStringLiteral("home"), QStringLiteral("The home folder (as MORVANE_HOME)."), QStringLiteral("dir")},
        {QStringLiteral("restore"), QStringLiteral("Restore this collection file."), QStringLiteral("file")},
        {QStringLiteral("reset"), QStringLiteral("Reset the local data.")},
        {QStringLiteral("die-at"), QStringLiteral("End with SIGKILL at this checkpoint."), QStringLiteral("name")},
        {QStringLiteral("list"), QStringLiteral("Print the checkpoint names and exit.")},
        {QStringLiteral("export"), QStringLiteral("Export this deck and its sub-decks as a package."),
         QStringLiteral("deck id")},
    });
    options.addPositionalArgument(QStringLiteral("out"), QStringLiteral("The package an export writes."));
    options.addHelpOption();
    options.process(app);

    if (options.isSet(QStringLiteral("list"))) {
        for (const QString& name : allCheckpoints())
            say(name);
        return Replaced;
    }
    const int jobs = int(options.isSet(QStringLiteral("reset"))) + int(options.isSet(QStringLiteral("restore"))) +
                     int(options.isSet(QStringLiteral("export")));
    if (options.value(QStringLiteral("home")).isEmpty() || jobs != 1) {
        std::fprintf(stderr, "--home and one of --restore FILE, --reset or --export DECK_ID OUT are required\n");
        return Usage;
    }
    if (options.isSet(QStringLiteral("export"))) {
        bool isNumber = false;
        options.value(QStringLiteral("export")).toLongLong(&isNumber);
        if (!isNumber || options.positionalArguments().size() != 1) {
            std::fprintf(stderr, "--export needs a deck id and one output file\n");
            return Usage;
        }
    } else if (!options.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "unexpected argument %s\n", qPrintable(options.positionalArguments().constFirst()));
        return Usage;
    }
    const QString dieAt = options.value(QStringLiteral("die-at"));
    if (!dieAt.isEmpty() && !allCheckpoints().contains(dieAt)) {
        std::fprintf(stderr, "--die-at: no checkpoint is called %s\n", qPrintable(dieAt));
        return Usage;
    }
    return run(options);
}
