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
inline constexpr const char* kBusy = "服务繁忙，请稍后再试";
inline constexpr const char* kInflatesAbnormally = "压缩包解压后体积异常";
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
    // JSON text sent as `data` in place of `data` when not empty (a list written straight from its rows).
    std::string dataJson;

    static Reply ok(Json data = Json::object())
    {
        return Reply{1, ServiceText::kOk, std::move(data), 200, nullptr, {}};
    }
    // `json`: the text of `data`, already written.
    static Reply okText(std::string json) { return Reply{1, ServiceText::kOk, nullptr, 200, nullptr, std::move(json)}; }
    static Reply refused(int code, std::string info, Json data = nullptr)
    {
        return Reply{code, std::move(info), std::move(data), 200, nullptr, {}};
    }
    // The envelope's text up to where `data`'s value goes (for a streamed `dataStream`).
    std::string envelopeHead() const
    {
        Json head = Json::object();
        head["result_code"] = code;
        head["result_info"] = info;
        head["data"] = nullptr;
        std::string text = head.dump();
        text.resize(text.size() - 5); // "null}"
        return text;
    }
    // The envelope's text, `dataJson` in place of `data` when there is one; `data` is dumped, not copied.
    std::string envelopeText() const
    {
        std::string text = envelopeHead();
        if (dataJson.empty()) {
            text += data.dump();
        } else {
            text += dataJson;
        }
        text += '}';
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
