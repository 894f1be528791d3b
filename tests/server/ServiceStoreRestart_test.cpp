#include "LocalServiceProcess.h"
#include "ServerTestUtil.h"
#include "SignInHandlers.h"
#include "StoreTestUtil.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QTemporaryDir>

#include <chrono>
#include <filesystem>
#include <thread>

using namespace StoreTest;

namespace {

std::string signedInCreator(LocalServiceProcess& service)
{
    EXPECT_EQ(postJson(service.port(), "/api/user/sendSms", {{"mobile", kPhone}}).code(), 1);
    const ServiceAnswer login =
        postJson(service.port(), "/api/user/smsLogin", {{"mobile", kPhone}, {"captcha", service.codeFor(kPhone)}});
    EXPECT_EQ(login.code(), 1) << login.body.dump();
    const std::string token = login.data()["token"].get<std::string>();
    EXPECT_EQ(postJson(service.port(), "/api/user/sendSms", {{"mobile", kPhone}, {"smsType", "smsCreator"}}).code(), 1);
    const std::string code = service.codeFor(SignInHandlers::codeLabel(kPhone, SignInHandlers::CodePurpose::Creator));
    const ServiceAnswer applied = postJson(
        service.port(), "/api/resource/newApplyForResourceCreator",
        {{"name", "Ada"}, {"phone", kPhone}, {"identity_card", "110105194912310021"}, {"captcha", code}}, token);
    EXPECT_EQ(applied.code(), 1) << applied.body.dump();
    return token;
}

// A package of about 50 MB that no compression shrinks.
std::string largePackage()
{
    QByteArray noise(50 << 20, Qt::Uninitialized);
    QRandomGenerator random(74);
    random.fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
    return packageBytes(langCollection(), {{QStringLiteral("noise.bin"), noise}});
}

std::vector<std::string> namesIn(const std::string& folder)
{
    std::vector<std::string> names;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    return names;
}

// The lines the service logs as it starts each step of a publish.
const char* const kPublishSteps[] = {"copying the package", "writing the resource", "removing the upload"};

class ServiceStoreRestart : public testing::TestWithParam<const char*>
{
};

// Killed after the line of one step; a restart then shows the resource listed with its whole package, or
// no resource and no package file.
TEST_P(ServiceStoreRestart, AKillAtAStepOfAPublishLeavesTheWholeResourceOrNothing)
{
    static const std::string bytes = largePackage();
    QTemporaryDir data;
    LocalServiceProcess service(data.path().toStdString());
    ASSERT_EQ(service.start(), std::nullopt) << service.console();
    const std::string token = signedInCreator(service);
    // A starved machine may drop the 50 MB upload (the service gives a sender that stalls 5 s); the upload is not
    // what this test is about, so it is sent again.
    std::string link;
    for (int attempt = 0; attempt < 3 && link.empty(); ++attempt) {
        const ServiceAnswer uploaded = uploadFile(service.port(), token, "Lang.apkg", bytes, "2");
        if (uploaded.code() == 1) link = uploaded.data()["filePath"];
    }
    ASSERT_FALSE(link.empty());

    std::thread publishing([&] { publish(service.port(), token, publishBody(link)); });
    const std::string line = ": " + std::string(GetParam());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(40);
    while (ProcessProbe::readFile(service.logPath()).find(line) == std::string::npos &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const bool reached = ProcessProbe::readFile(service.logPath()).find(line) != std::string::npos;
    service.kill();
    publishing.join();
    ASSERT_TRUE(reached) << ProcessProbe::readFile(service.logPath());

    ASSERT_EQ(service.start(), std::nullopt) << service.console();
    const Json listed = service.inspect().select("SELECT id, package FROM store_resources WHERE withdrawn=0");
    const std::vector<std::string> packages = namesIn(service.dataDir() + "/store/packages");
    if (listed.empty()) {
        EXPECT_TRUE(packages.empty()) << packages.front();
    } else {
        ASSERT_EQ(listed.size(), 1u);
        EXPECT_EQ(packages, std::vector<std::string>{listed[0]["package"].get<std::string>()});
        const auto [status, got] = fetch(packageAddress(service.port(), listed[0]["id"].get<int64_t>()), token);
        EXPECT_EQ(status, 200);
        EXPECT_TRUE(got == bytes) << got.size() << " bytes of " << bytes.size();
    }
    // No uploaded file is left without its row.
    EXPECT_EQ(namesIn(service.dataDir() + "/files").size(), size_t(service.inspect().count("files")));
    service.stop();
}

INSTANTIATE_TEST_SUITE_P(Steps, ServiceStoreRestart, testing::ValuesIn(kPublishSteps), [](const auto& info) {
    std::string name = info.param;
    std::erase(name, ' ');
    return name;
});

} // namespace
