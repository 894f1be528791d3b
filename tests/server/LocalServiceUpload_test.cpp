/*
 * Uploads a picture from disk through the application's request layer and fetches it back from the
 * address in the reply. The fixture signs in directly, and its token and user id are put into
 * `AppState` before the upload.
 */
#include "LocalServiceFixture.h"
#include "ServerTestUtil.h"
#include "TempHome.h"
#include "Wait.h"
#include "common/AppState.h"
#include "common/net/DioManager.h"
#include "common/net/request.h"

#include <QFile>

namespace {

class LocalServiceUpload : public TempHome
{
protected:
    LocalServiceFixture service;
    QObject context;
};

TEST_F(LocalServiceUpload, APictureComesBackByteEqualFromItsAddress)
{
    DioManager::getInstance().setBaseUrl(service.baseUrl());
    const auto me = service.signIn("13800138000");
    AppState::instance().tokenString = QString::fromStdString(me.token);
    AppState::instance().userIdString = QString::number(me.userId);

    const std::string picture = pngBytes(3000);
    QFile file(pathIn(QStringLiteral("cover.png")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(picture.data(), qint64(picture.size()));
    // Closing flushes the buffered bytes, so the upload reads the complete file.
    file.close();

    Json reply;
    bool failed = false;
    request::upload(
        &context, QStringLiteral("image"), file.fileName(), [&](const Json& body) { reply = body; },
        [&] { failed = true; });
    // A null `reply` means that no answer has come yet; the failure flag ends the wait early.
    ASSERT_TRUE(waitFor([&] { return !reply.is_null() || failed; }, 10000));
    ASSERT_FALSE(failed);
    ASSERT_EQ(reply["result_code"], 1) << reply.dump();
    EXPECT_EQ(reply["data"]["fileSize"], picture.size());
    EXPECT_EQ(fetch(reply["data"]["filePath"].get<std::string>()), std::make_pair(200, picture));
}

} // namespace
