// Programs the application starts see the environment it was started with, not the variables it sets for
// its web engine (the data folder it moves into its own home).

#include "LinkLauncher.h"
#include "QtPrinters.h"
#include "TempHome.h"
#include "TestFiles.h"
#include "Wait.h"
#include "WebEnvironment.h"
#include "common/LaunchEnvironment.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Sets a variable for the test and puts back what it was.
class ScopedVariable
{
public:
    ScopedVariable(const char* name, const QByteArray& value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_previous(qgetenv(name))
    {
        qputenv(m_name, value);
    }
    ~ScopedVariable()
    {
        if (m_had)
            qputenv(m_name, m_previous);
        else
            qunsetenv(m_name);
    }

private:
    const char* m_name;
    bool m_had;
    QByteArray m_previous;
};

class LinkLauncherEnvironment : public TempHome
{
protected:
    void TearDown() override
    {
        launcher.reset();
        LaunchEnvironment::forget();
        TempHome::TearDown();
    }
    std::unique_ptr<LinkLauncher> launcher;
};

TEST_F(LinkLauncherEnvironment, ALinkOpensWithTheEnvironmentTheApplicationWasGiven)
{
#if !defined(Q_OS_UNIX) || defined(Q_OS_MACOS)
    GTEST_SKIP() << "the platform opens links itself";
#endif
    // A stand-in for the desktop's opener, first on the path: it writes what it was given, then renames
    // the file into place, so that a half-written one is never read.
    const QString bin = pathIn(QStringLiteral("bin"));
    ASSERT_TRUE(QDir().mkpath(bin));
    const QString seen = pathIn(QStringLiteral("seen.txt"));
    const QString opener = QDir(bin).filePath(QStringLiteral("xdg-open"));
    ASSERT_TRUE(writeFile(opener, QStringLiteral("#!/bin/sh\n{ echo \"url=$1\"; echo \"data=${XDG_DATA_HOME-unset}\"; "
                                                 "echo \"own=${MORVANE_LINK_TEST-unset}\"; } > '%1.part'\n"
                                                 "mv '%1.part' '%1'\n")
                                      .arg(seen)
                                      .toUtf8()));
    ASSERT_TRUE(QFile::setPermissions(opener, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    const ScopedVariable path("PATH", QFile::encodeName(bin) + ':' + qgetenv("PATH"));
    const ScopedVariable given("XDG_DATA_HOME", QByteArrayLiteral("/given/by/the/user"));
    const ScopedVariable own("MORVANE_LINK_TEST", QByteArrayLiteral("from the start"));
    LaunchEnvironment::capture();
    // What a start with a home of its own does next.
    WebEnvironment::placeDataBeforeThreads();
    ASSERT_NE(qgetenv("XDG_DATA_HOME"), QByteArrayLiteral("/given/by/the/user"));
    qputenv("MORVANE_LINK_TEST", "changed later");

    launcher.reset(LinkLauncher::install(nullptr));
    ASSERT_TRUE(launcher);
    ASSERT_TRUE(QDesktopServices::openUrl(QUrl(QStringLiteral("https://example.org/page?x=1"))));
    ASSERT_TRUE(waitFor([&] { return QFileInfo::exists(seen); }, 15000));
    EXPECT_EQ(QString::fromUtf8(readFile(seen)).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
              (QStringList{QStringLiteral("url=https://example.org/page?x=1"),
                           QStringLiteral("data=/given/by/the/user"), QStringLiteral("own=from the start")}));
}

} // namespace
