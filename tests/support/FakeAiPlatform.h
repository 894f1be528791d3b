#pragma once

#include "FakeService.h"

#include <QString>

#include <functional>
#include <string>
#include <vector>

// The AI platform's five paths scripted on a FakeService. Every request whose Authorization header is
// not a token signed with the script's secret gets 401.
struct FakeAiPlatform
{
    static constexpr const char* kFiles = "/api/paas/v4/files";
    static constexpr const char* kChat = "/api/paas/v4/chat/completions";
    static constexpr const char* kKeyId = "0123456789abcdef0123456789abcdef";
    static constexpr const char* kSecret = "Secret0123456789";

    std::string fileId = "f1";
    std::string content = "第一段";
    // The chat's answer to each request; by default one pair.
    std::function<FakeReply(const LoggedRequest&)> chat;
    // The ids the file list answers; each is also served for deletion.
    Json listed = Json::array({"f1", 123});

    void serveOn(FakeService& fake) const;

    // {"choices": [{"message": {"content": text}}, …]}
    static FakeReply chatReply(const std::vector<std::string>& contents);
    // The token's claims when it carries a valid HS256 signature by `kSecret`; a discarded value else.
    static Json verifiedClaims(const LoggedRequest& request);
    static std::string base64UrlDecode(const std::string& text);
};
