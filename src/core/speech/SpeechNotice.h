#pragma once

#include <QtGlobal>

namespace SpeechNotice {

inline constexpr const char* kUnconfigured = QT_TRANSLATE_NOOP("Morvane", "语音服务未配置");

// Tells the user, once per run, that a speech service is off because its credentials are not set.
void unconfigured();

} // namespace SpeechNotice
