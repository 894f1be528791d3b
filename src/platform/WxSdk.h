#pragma once

struct AppState;

// The WeChat SDK's registration. WeChat offers no SDK for this desktop, so registration never
// completes: `wxSdkInited` stays false and WeChat sign-in and payment stay unavailable.
namespace WxSdk {

void initWxSdk(AppState& state);

} // namespace WxSdk
