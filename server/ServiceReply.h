#pragma once

#include "common/Json.h"

#include <istream>
#include <memory>
#include <string>

// Texts of the replies that several handlers give.
namespace ServiceText {
inline constexpr const char* kOk = "成功";
inline constexpr const char* kBadRequest = "请求格式错误";
inline constexpr const char* kSignedOut = "登录已失效，请重新登录";
inline constexpr const char* kOtherAccount = "无权操作此账号";
inline constexpr const char* kNotServed = "本地服务不提供此功能";
inline constexpr const char* kTooLarge = "请求内容过大";
inline constexpr const char* kInternal = "服务内部错误";
} // namespace ServiceText

// One API reply: the envelope, and the HTTP status it travels with (200 but for a body over a limit).
struct Reply
{
    int code = 1;
    std::string info = ServiceText::kOk;
    Json data = Json::object();
    int httpStatus = 200;
    // A stream of JSON text sent as `data` in place of `data` (a large reply written once to disk).
    std::shared_ptr<std::istream> dataStream;

    static Reply ok(Json data = Json::object()) { return Reply{1, ServiceText::kOk, std::move(data), 200, nullptr}; }
    static Reply refused(int code, std::string info, Json data = nullptr)
    {
        return Reply{code, std::move(info), std::move(data), 200, nullptr};
    }
    Json envelope() const
    {
        Json body = Json::object();
        body["result_code"] = code;
        body["result_info"] = info;
        body["data"] = data;
        return body;
    }
    // The envelope's text up to where `data`'s value goes (for a streamed `dataStream`).
    std::string envelopeHead() const
    {
        Json head = envelope();
        head["data"] = nullptr;
        std::string text = head.dump();
        text.resize(text.size() - 5); // "null}"
        return text;
    }
};

// Thrown by a handler to refuse: its writes are rolled back and `reply` is sent.
struct Refusal
{
    Reply reply;
};

[[noreturn]] inline void refuse(int code, const std::string& info, Json data = nullptr)
{
    throw Refusal{Reply::refused(code, info, std::move(data))};
}
