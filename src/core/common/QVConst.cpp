/*
 * Holds the fixed lists of bundled file names and copies version and device details into the
 * application state.
 */
#include "QVConst.h"

#include "AppState.h"
#include "Log.h"

namespace QVConst {

const QStringList appMedialList = {
    QStringLiteral("_kt.ttf"),
    QStringLiteral("anki-extend.css"),
    QStringLiteral("anki-extend.js"),
    QStringLiteral("card_template.html"),
    QStringLiteral("changelog.html"),
    QStringLiteral("chess.css"),
    QStringLiteral("flashcard.css"),
    QStringLiteral("index.html"),
    QStringLiteral("inline_play_button.png"),
    QStringLiteral("jquery.min.js"),
    QStringLiteral("layout.css"),
    QStringLiteral("README.md"),
    QStringLiteral("viewer.html"),
};

// Built from appMedialList, so it must stay below it: within one source file globals are
// initialised in the order of their definition.
const QStringList appCacheMedialList = appMedialList + QStringList{QStringLiteral("libCachedImageData.db")};

bool getDevicePackageInfo(AppState& state, const DeviceInfoSource& device)
{
    state.appVersion = QStringLiteral(MORVANE_VERSION);
    const auto model = device.machineName();
    const auto version = device.osVersion();
    // A detail the source cannot tell becomes a null string, replacing whatever the state held
    // before.
    state.deviceModel = model.value_or(QString());
    state.deviceVersion = version.value_or(QString());
    qCInfo(lcApp) << "deviceModel:" << state.deviceModel << "deviceVersion:" << state.deviceVersion;
    return true;
}

} // namespace QVConst
