/*
 * Gathers the addresses, keys and identifiers of outside services into one object. For most fields
 * a non-empty environment variable wins over the stored preference, and some end in a built-in
 * default. load() lets the local service stand in for the base address and for speech only where
 * the normal lookup left the field empty, so those checks must stay behind the lookups.
 * Preferences changed later show up only after another load().
 */
#include "ServiceSettings.h"

#include "service/Preferences.h"

namespace {

// A variable that is set but empty counts as unset, so it cannot blank out a stored preference.
// With null preferences the environment is the only source. A preference stored as anything but a
// string reads as empty.
QString setting(const char* variable, const char* key, const Preferences* preferences)
{
    const QString fromEnvironment = qEnvironmentVariable(variable);
    if (!fromEnvironment.isEmpty()) return fromEnvironment;
    return preferences ? preferences->getString(QString::fromLatin1(key)).value_or(QString()) : QString();
}

// The fallback also replaces a preference that was stored as an empty text, so the result is empty
// only if the fallback is.
QString settingOr(const char* variable, const char* key, const Preferences* preferences, const char* fallback)
{
    const QString value = setting(variable, key, preferences);
    return value.isEmpty() ? QString::fromLatin1(fallback) : value;
}

} // namespace

ServiceSettings ServiceSettings::load(const Preferences* preferences)
{
    ServiceSettings s;
    s.serviceBaseUrl = setting("MORVANE_SERVICE_URL", "serviceBaseUrl", preferences);
    // The local service started beside the application comes last: a chosen address always wins.
    if (s.serviceBaseUrl.isEmpty()) s.serviceBaseUrl = qEnvironmentVariable("MORVANE_LOCAL_SERVICE_URL");
    s.localServiceLog = qEnvironmentVariable("MORVANE_LOCAL_SERVICE_LOG");
    s.aiBaseUrl = setting("MORVANE_AI_BASE_URL", "aiServiceBaseUrl", preferences);
    s.aiKeyId = setting("MORVANE_AI_KEY_ID", "aiApiKeyId", preferences);
    s.aiSecret = setting("MORVANE_AI_SECRET", "aiSigningSecret", preferences);
    s.ttsHost = setting("MORVANE_TTS_HOST", "ttsServiceHost", preferences);
    s.ttsToken = setting("MORVANE_TTS_TOKEN", "ttsAccessToken", preferences);
    s.ttsAppId = setting("MORVANE_TTS_APP_ID", "ttsAppId", preferences);
    s.ttsUserId = setting("MORVANE_TTS_USER_ID", "ttsUserId", preferences);
    // The local service speaks when no speech host is chosen; its token goes with it, whatever else is set.
    if (s.ttsHost.isEmpty()) {
        const QString localUrl = qEnvironmentVariable("MORVANE_LOCAL_SERVICE_URL");
        const QString localToken = qEnvironmentVariable("MORVANE_LOCAL_TTS_TOKEN");
        // Both are needed: with only one of them set, ttsHost stays empty and a token found by the
        // lookup above is kept.
        if (!localUrl.isEmpty() && !localToken.isEmpty()) {
            s.ttsHost = localUrl;
            s.ttsToken = localToken;
            s.ttsLocal = true;
        }
    }
    s.cloudSpeechKey = setting("MORVANE_CLOUD_SPEECH_KEY", "cloudSpeechKey", preferences);
    s.cloudSpeechRegion = setting("MORVANE_CLOUD_SPEECH_REGION", "cloudSpeechRegion", preferences);
    // The region gets its default after the lookup; cloudSpeechHost below has none and may stay
    // empty.
    if (s.cloudSpeechRegion.isEmpty()) s.cloudSpeechRegion = QStringLiteral("southeastasia");
    s.cloudSpeechHost = setting("MORVANE_CLOUD_SPEECH_HOST", "cloudSpeechHost", preferences);
    s.wechatAppId = setting("MORVANE_WECHAT_APP_ID", "wechatAppId", preferences);
    s.marketAppId = setting("MORVANE_MARKET_APP_ID", "marketAppId", preferences);
    s.youdaoHost = settingOr("MORVANE_DICT_YOUDAO_HOST", "dictYoudaoHost", preferences, "dict.youdao.com");
    s.haiciHost = settingOr("MORVANE_DICT_HAICI_HOST", "dictHaiciHost", preferences, "dict.cn");
    s.bingHost = settingOr("MORVANE_DICT_BING_HOST", "dictBingHost", preferences, "cn.bing.com");
    s.baiduHost = settingOr("MORVANE_DICT_BAIDU_HOST", "dictBaiduHost", preferences, "fanyi.baidu.com");
    s.contactWechat = settingOr("MORVANE_CONTACT_WECHAT", "contactWechat", preferences, kDefaultContactWechat);
    s.contactEmail = settingOr("MORVANE_CONTACT_EMAIL", "contactEmail", preferences, kDefaultContactEmail);
    s.filingNumber = setting("MORVANE_FILING_NUMBER", "filingNumber", preferences);
    s.webSiteHost = setting("MORVANE_WEB_HOST", "webSiteHost", preferences);
    s.stockImageUrl = setting("MORVANE_STOCK_IMAGE_URL", "stockImageUrl", preferences);
    s.stockImageKey = setting("MORVANE_STOCK_IMAGE_KEY", "stockImageKey", preferences);
    return s;
}

// Gives the same value as the localServiceLog field without a full load() or any preferences; the
// variable name must match the one read there.
QString ServiceSettings::localServiceLogFromEnvironment()
{
    return qEnvironmentVariable("MORVANE_LOCAL_SERVICE_LOG");
}
