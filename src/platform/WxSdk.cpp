/*
 * Logs that WeChat is unavailable unless the state is already marked registered, and reports it as
 * not installed.
 */
#include "WxSdk.h"

#include "common/AppState.h"
#include "common/Log.h"

namespace WxSdk {

void initWxSdk(AppState& state)
{
    if (state.wxSdkInited) return;
    qCInfo(lcApp) << "WeChat is not available on this desktop; its sign-in and payment stay off";
}

} // namespace WxSdk

bool WxSdk::wxIsInstalled()
{
    return false;
}
