#pragma once

#include "common/net/AiToken.h"

#include <QString>

class Preferences;

// Addresses and credentials of outside services. They are settings, read at run time from the
// environment (which wins) or the preferences store; never part of the program, never logged.
struct ServiceSettings
{
    QString serviceBaseUrl; // MORVANE_SERVICE_URL, "serviceBaseUrl", then MORVANE_LOCAL_SERVICE_URL
    // The log of the local service that scripts/run.sh started, where its sign-in codes appear.
    QString localServiceLog; // MORVANE_LOCAL_SERVICE_LOG
    QString aiBaseUrl;       // MORVANE_AI_BASE_URL, "aiServiceBaseUrl" (with its scheme)
    QString aiKeyId;         // MORVANE_AI_KEY_ID, "aiApiKeyId"
    QString aiSecret;        // MORVANE_AI_SECRET, "aiSigningSecret"
    // The application's ids at WeChat and in the app markets (not secrets, but not ours to fix).
    QString wechatAppId; // MORVANE_WECHAT_APP_ID, "wechatAppId"
    QString marketAppId; // MORVANE_MARKET_APP_ID, "marketAppId"

    // The HTTP speech service (engine 1 of the speech player).
    QString ttsHost;   // MORVANE_TTS_HOST, "ttsServiceHost" (with its scheme; https when none)
    QString ttsToken;  // MORVANE_TTS_TOKEN, "ttsAccessToken"
    QString ttsAppId;  // MORVANE_TTS_APP_ID, "ttsAppId"
    QString ttsUserId; // MORVANE_TTS_USER_ID, "ttsUserId"
    // No host was set, so the host and token are the local service's (MORVANE_LOCAL_SERVICE_URL,
    // MORVANE_LOCAL_TTS_TOKEN), which speaks with a local synthesizer.
    bool ttsLocal = false;

    // The cloud voice service (engine 2).
    QString cloudSpeechKey;    // MORVANE_CLOUD_SPEECH_KEY, "cloudSpeechKey"
    QString cloudSpeechRegion; // MORVANE_CLOUD_SPEECH_REGION, "cloudSpeechRegion"; "southeastasia" when unset
    QString cloudSpeechHost;   // MORVANE_CLOUD_SPEECH_HOST, "cloudSpeechHost": replaces the region's address

    // The hosts of the word look-up pages (always over HTTPS); the public dictionaries when unset.
    QString youdaoHost; // MORVANE_DICT_YOUDAO_HOST, "dictYoudaoHost"; "dict.youdao.com"
    QString haiciHost;  // MORVANE_DICT_HAICI_HOST, "dictHaiciHost"; "dict.cn"
    QString bingHost;   // MORVANE_DICT_BING_HOST, "dictBingHost"; "cn.bing.com"
    QString baiduHost;  // MORVANE_DICT_BAIDU_HOST, "dictBaiduHost"; "fanyi.baidu.com"

    // The customer-service contacts the Mine tab and the About page show; ours unless another is set.
    static constexpr const char* kDefaultContactWechat = "morvane_help";
    static constexpr const char* kDefaultContactEmail = "help@morvane.app";
    QString contactWechat; // MORVANE_CONTACT_WECHAT, "contactWechat"; kDefaultContactWechat
    QString contactEmail;  // MORVANE_CONTACT_EMAIL, "contactEmail"; kDefaultContactEmail
    // The filing-number text under the personal centre.
    QString filingNumber; // MORVANE_FILING_NUMBER, "filingNumber"

    // The host name of the web site where notes can also be edited (shown by the note editor's tips
    // banner, which stays hidden while it is unset).
    QString webSiteHost; // MORVANE_WEB_HOST, "webSiteHost"

    // The stock-image search service of the note editor: its search address and key.
    QString stockImageUrl; // MORVANE_STOCK_IMAGE_URL, "stockImageUrl"
    QString stockImageKey; // MORVANE_STOCK_IMAGE_KEY, "stockImageKey"

    AiCredentials ai() const { return {aiBaseUrl, aiKeyId, aiSecret}; }
    bool hasAiCredentials() const { return ai().complete(); }
    bool hasTtsCredentials() const { return !ttsHost.isEmpty() && !ttsToken.isEmpty(); }

    static ServiceSettings load(const Preferences* preferences);
    // The log of the local service that scripts/run.sh started (MORVANE_LOCAL_SERVICE_LOG), or "".
    static QString localServiceLogFromEnvironment();
};
