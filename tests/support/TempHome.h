#pragma once

#include "common/Clock.h"
#include "service/DbService.h"
#include "service/Preferences.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// A fresh home for one test: MORVANE_HOME points into a temporary folder (so no test touches the
// user's folders), the application state is reset, and a collection can be opened there.
class TempHome : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    QString homePath() const { return m_dir.path(); }
    QString pathIn(const QString& name) const { return m_dir.filePath(name); }
    Preferences& preferences();
    // Opens (creating) the collection at `path` (default: the home's documents collection).
    std::unique_ptr<DbService> openCollection(const QString& languageCode = QStringLiteral("en"),
                                              const Clock* clock = nullptr, QString path = QString());

private:
    QTemporaryDir m_dir;
    QByteArray m_previousHome;
    bool m_hadHome = false;
    std::unique_ptr<Preferences> m_preferences;
};
