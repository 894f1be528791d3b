#pragma once

struct AppState;

// The WeChat SDK's registration. WeChat offers no SDK for this desktop, so registration never
// completes: `wxSdkInited` stays false and WeChat sign-in and payment stay unavailable.
namespace WxSdk {

void initWxSdk(AppState& state);
// Whether WeChat is installed: never on this desktop, so binding it is refused with a notice.
bool wxIsInstalled();

} // namespace WxSdk
