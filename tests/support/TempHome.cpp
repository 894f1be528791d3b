/*
 * Points the home variable at a temporary folder before a test and restores it afterwards. SetUp
 * has to come first, since the default paths are looked up while the variable is redirected.
 * openCollection() opens the preferences on first use and passes the database a pointer to them;
 * TearDown destroys them.
 */
#include "TempHome.h"

#include "common/AppState.h"
#include "common/UserInfoSingleton.h"
#include "service/FileService.h"

void TempHome::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    // qgetenv returns empty bytes for an unset variable as for an empty one, so this flag decides
    // between restoring and unsetting.
    m_hadHome = qEnvironmentVariableIsSet(FileService::kHomeVariable);
    m_previousHome = qgetenv(FileService::kHomeVariable);
    qputenv(FileService::kHomeVariable, m_dir.path().toUtf8());
    AppState::instance().reset();
    UserInfoSingleton::getInstance().reset();
}

void TempHome::TearDown()
{
    m_preferences.reset();
    if (m_hadHome)
        qputenv(FileService::kHomeVariable, m_previousHome);
    else
        qunsetenv(FileService::kHomeVariable);
    AppState::instance().reset();
}

Preferences& TempHome::preferences()
{
    // Opened on first use; later calls return the same object.
    if (!m_preferences) {
        auto path = FileService::getPreferencesFilePath();
        EXPECT_TRUE(path.ok());
        auto opened = Preferences::open(path.value());
        EXPECT_TRUE(opened.ok()) << opened.error().message.toStdString();
        m_preferences = std::move(opened.value());
    }
    return *m_preferences;
}

std::unique_ptr<DbService> TempHome::openCollection(const QString& languageCode, const Clock* clock, QString path)
{
    if (path.isEmpty()) {
        auto defaultPath = DbService::getUserDatabasePath();
        EXPECT_TRUE(defaultPath.ok());
        path = defaultPath.value();
    }
    auto db = DbService::open(path, {.preferences = &preferences(), .languageCode = languageCode, .clock = clock});
    EXPECT_TRUE(db.ok()) << db.error().message.toStdString();
    return db ? std::move(db.value()) : nullptr;
}
