#include "SpeechNotice.h"

#include "common/AppState.h"
#include "common/Notices.h"

#include <QString>

namespace SpeechNotice {

void unconfigured()
{
    bool& shown = AppState::instance().speechOffNoticeShown;
    if (shown) return;
    shown = true;
    Notices::current().toast(QString::fromUtf8(kUnconfigured));
}

} // namespace SpeechNotice
