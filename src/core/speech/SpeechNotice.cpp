/*
 * Shows the toast behind a flag in AppState, which is set first so that later calls return early.
 */
#include "SpeechNotice.h"

#include "common/AppState.h"
#include "common/Notices.h"

#include <QCoreApplication>
#include <QString>

namespace SpeechNotice {

void unconfigured()
{
    bool& shown = AppState::instance().speechOffNoticeShown;
    if (shown) return;
    shown = true;
    Notices::current().toast(QCoreApplication::translate("Morvane", kUnconfigured));
}

} // namespace SpeechNotice
