/*
 * Runs the service inside the test process and signs accounts in against it over real HTTP. The
 * constructor turns the limits into a configuration whose two callbacks lead back into the
 * fixture: one supplies the shifted clock, the other stores each code by target under the mutex.
 * signIn then closes the loop: it posts a code request, takes the code from that map and posts it
 * back for a token.
 */
#include "LocalServiceFixture.h"

#include "LocalService.h"

#include <httplib.h>

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>

LocalServiceFixture::LocalServiceFixture(Limits limits, const std::function<void(LocalService&)>& extraRoutes,
                                         std::string dataDir)
    : m_dataDir(std::move(dataDir))
{
    // The service gets a subfolder of the temporary one, so whatever it writes there goes when
    // m_dir is destroyed.
    if (m_dataDir.empty()) {
        m_dir = std::make_unique<QTemporaryDir>();
        m_dataDir = m_dir->filePath(QStringLiteral("service")).toStdString();
    }
    ServiceConfig config;
    config.dataDir = m_dataDir;
    config.logFile = config.dataDir + "/service.log";
    config.console = false;
    config.maxBodyBytes = limits.maxBodyBytes;
    config.bodyBudgetBytes = limits.bodyBudgetBytes;
    config.bodyDeadlineMs = limits.bodyDeadlineMs;
    config.maxUploadBytes = limits.maxUploadBytes;
    config.quotaBytes = limits.quotaBytes;
    config.pageSize = limits.pageSize;
    config.connectionShare = limits.connectionShare;
    config.headDeadlineMs = limits.headDeadlineMs;
    config.rateGraceMs = limits.rateGraceMs;
    config.logMaxBytes = limits.logMaxBytes;
    // The offset is read at each call, so advances take effect on a running service and add up:
    // two of 60000 put it 120000 ms ahead.
    config.nowMs = [this] {
        using namespace std::chrono;
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() + m_offsetMs.load();
    };
    config.onCode = [this](const std::string& target, const std::string& code) {
        std::function<void(const std::string&, const std::string&)> hook;
        {
            std::lock_guard lock(m_mutex);
            m_codes[target] = code;
            // The hook is copied under the lock but called after it, since the mutex is not
            // recursive: a hook that calls lastCode would otherwise deadlock. It finds the new
            // code already stored.
            hook = m_hook;
        }
        if (hook) hook(target, code);
    };
    m_service = std::make_unique<LocalService>(config);
    if (extraRoutes) extraRoutes(*m_service);
    std::string error;
    if (!m_service->start(&error)) throw std::runtime_error("local service did not start: " + error);
}

LocalServiceFixture::~LocalServiceFixture()
{
    // The callbacks use the mutex, the codes and the hook, which are declared after m_service and
    // so would be destroyed before it; the service must go first.
    m_service.reset();
}

void LocalServiceFixture::setReceiptVerifier(std::shared_ptr<ReceiptVerifier> verifier)
{
    m_service->setReceiptVerifier(std::move(verifier));
}

int LocalServiceFixture::port() const
{
    return m_service->port();
}

int LocalServiceFixture::connectionsWithoutToken() const
{
    return m_service->connectionsWithoutToken();
}

QString LocalServiceFixture::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1/").arg(port());
}

std::string LocalServiceFixture::dataDir() const
{
    return m_dataDir;
}

std::string LocalServiceFixture::logPath() const
{
    return dataDir() + "/service.log";
}

std::string LocalServiceFixture::lastCode(const std::string& target) const
{
    std::lock_guard lock(m_mutex);
    const auto it = m_codes.find(target);
    return it == m_codes.end() ? std::string() : it->second;
}

void LocalServiceFixture::onCode(std::function<void(const std::string&, const std::string&)> hook)
{
    std::lock_guard lock(m_mutex);
    m_hook = std::move(hook);
}

LocalServiceFixture::SignedIn LocalServiceFixture::signIn(const std::string& target)
{
    const bool phone = target.find('@') == std::string::npos;
    httplib::Client client("127.0.0.1", port());
    client.set_read_timeout(30, 0);
    Json ask = Json::object();
    ask[phone ? "mobile" : "email"] = target;
    const auto sent =
        client.Post(phone ? "/api/user/sendSms" : "/api/user/sendVerificationCode", ask.dump(), "application/json");
    SignedIn out;
    if (!sent || Json::parse(sent->body, nullptr, false).value("result_code", 0) != 1) {
        // This failure does not end the test: the caller goes on with an empty token and user id
        // 0.
        ADD_FAILURE() << "code request refused for " << target << ": "
                      << (sent ? sent->body : "no reply: " + httplib::to_string(sent.error()));
        return out;
    }
    Json login = ask;
    login["captcha"] = lastCode(target);
    const auto reply =
        client.Post(phone ? "/api/user/smsLogin" : "/api/user/emailLogin", login.dump(), "application/json");
    const Json body = reply ? Json::parse(reply->body, nullptr, false) : Json();
    // Without a reply the body is a null Json, and unparsable text gives a discarded one;
    // is_object stops both before value(), which throws on a non-object.
    if (!body.is_object() || body.value("result_code", 0) != 1) {
        ADD_FAILURE() << "sign-in refused for " << target << ": " << (reply ? reply->body : "no reply");
        return out;
    }
    out.token = body["data"]["token"].get<std::string>();
    out.userId = body["data"]["user_id"].get<int64_t>();
    return out;
}
