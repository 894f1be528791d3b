// With MORVANE_HOME set, the application writes only under it: its web profile (a card page), the file
// dialog's history and its preferences. Libraries' own caches may stay where the system puts them.

#include "CollectionFixture.h"
#include "ToolkitSettings.h"
#include "Utf8.h"
#include "Wait.h"
#include "component/FilePicker.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QPointer>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <csignal>

namespace {

// Everything below `folder`, relative to it, leaving out the caches of libraries (shaders, fonts, the
// media registry and the sound server), which stay where the system puts them.
QStringList writtenBelow(const QString& folder)
{
    static const QStringList libraryCaches{u(".cache/mesa_shader_cache"), u(".cache/fontconfig"),
                                           u(".cache/gstreamer-1.0"), u(".config/pulse")};
    QStringList written;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = QDir(folder).relativeFilePath(it.next());
        const bool library = std::any_of(libraryCaches.cbegin(), libraryCaches.cend(), [&](const QString& cache) {
            return path == cache || path.startsWith(cache + u("/")) || cache.startsWith(path + u("/"));
        });
        if (!library) written.append(path);
    }
    written.sort();
    return written;
}

using OwnHome = CollectionFixture;

TEST_F(OwnHome, AStartThatShowsACardWritesNothingOutsideTheHome)
{
    const qint64 deck = addDeck(u("Words"));
    addCard({.did = deck});
    decks.reset();
    owner.reset();
    db.reset();
    QTemporaryDir userHome;
    ASSERT_TRUE(userHome.isValid());

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u("HOME"), userHome.path());
    // The system's folders follow HOME, as on a desktop that sets none of them.
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(u("QT_QPA_PLATFORM"), u("offscreen"));
    environment.insert(u("QTWEBENGINE_DISABLE_SANDBOX"), u("1"));
    environment.insert(u("MORVANE_LOCAL_SERVICE"), u("0"));
    QProcess app;
    app.setProcessEnvironment(environment);
    app.setProcessChannelMode(QProcess::MergedChannels);
    app.start(QStringLiteral(MORVANE_APP_BIN), {u("--study-deck"), QString::number(deck)});
    ASSERT_TRUE(app.waitForStarted(10000));
    QByteArray output;
    const QDeadlineTimer deadline(90000);
    while (!output.contains("first card shown") && !deadline.hasExpired() && app.state() == QProcess::Running)
        if (app.waitForReadyRead(100)) output += app.readAll();
    ASSERT_TRUE(output.contains("first card shown")) << output.right(3000).toStdString();

    ASSERT_EQ(::kill(pid_t(app.processId()), SIGTERM), 0);
    ASSERT_TRUE(app.waitForFinished(60000));
    EXPECT_EQ(app.exitCode(), 0) << app.readAll().right(2000).toStdString();
    EXPECT_EQ(writtenBelow(userHome.path()), QStringList());
    EXPECT_FALSE(writtenBelow(homePath()).filter(u("QtWebEngine")).isEmpty()) << "the web profile is in the home";
    // Every connection closed at the end: only the collection stays beside itself.
    for (const char* left : {"documents/collection.anki2-wal", "documents/collection.anki2-shm"})
        EXPECT_FALSE(QFile::exists(pathIn(u(left)))) << left;
}

class OwnHomeFileDialog : public CollectionFixture
{
protected:
    void TearDown() override
    {
        // Later tests keep the toolkit's own place for its settings.
        const QString system = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, system);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, system);
        CollectionFixture::TearDown();
    }
};

TEST_F(OwnHomeFileDialog, APickKeepsTheDialogsHistoryBesideThePreferences)
{
    ToolkitSettings::keepBesidePreferences();
    const QString folder = pathIn(u("picks"));
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile file(QDir(folder).filePath(u("deck.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    QString chosen;
    FilePicker::openFile(nullptr, QString(), [&](const QString& path) { chosen = path; });
    QPointer<QFileDialog> dialog;
    ASSERT_TRUE(waitFor([&] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<QFileDialog*>(widget); found && found->isVisible()) dialog = found;
        return !dialog.isNull();
    }));
    dialog->setDirectory(folder);
    dialog->selectFile(file.fileName());
    static_cast<QDialog*>(dialog.data())->accept();
    ASSERT_TRUE(waitFor([&] { return dialog.isNull(); })) << "the dialog goes when it closes, writing its history";

    EXPECT_EQ(chosen, file.fileName());
    QFile history(pathIn(u("config/QtProject.conf")));
    ASSERT_TRUE(history.open(QIODevice::ReadOnly));
    EXPECT_TRUE(history.readAll().contains(folder.toUtf8()));
}

} // namespace
