// The collection's card storage lives in a folder of its own under the home and goes with the local data.

#include "QtPrinters.h"
#include "TempHome.h"
#include "TestFiles.h"
#include "component/CardStorage.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using CardLocalStorageFile = TempHome;

TEST_F(CardLocalStorageFile, IsWrittenInItsOwnFolderReadBackAndRemovedWithTheLocalData)
{
    CardLocalStorage& local = CardLocalStorage::instance();
    ASSERT_TRUE(local.area().set(QStringLiteral("count"), QStringLiteral("7")));
    local.changed();
    local.release();
    const QString file = QDir(homePath()).filePath(QStringLiteral("support/card_storage/local.json"));
    EXPECT_EQ(readFile(file), QByteArray(R"([["count","7"]])"));
    EXPECT_EQ(local.area().items().value(QStringLiteral("count")), QStringLiteral("7"));
    EXPECT_EQ(local.json(), QByteArray(R"([["count","7"]])"));

    local.forget();
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(local.area().items().isEmpty());
    local.release();
}

} // namespace
