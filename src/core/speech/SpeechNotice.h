#pragma once

namespace SpeechNotice {

inline constexpr const char* kUnconfigured = "语音服务未配置";

// Tells the user, once per run, that a speech service is off because its credentials are not set.
void unconfigured();

} // namespace SpeechNotice
