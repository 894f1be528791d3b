/*
 * Words the outcome of handing this start over to a running instance, and turns it into an exit
 * code. report() settles the success case itself and takes the text of the others from message(),
 * so terminal and message box say the same.
 */
#include "LaterStart.h"

#include "ShownText.h"
#include "component/MirrorUtil.h"

#include <QGuiApplication>
#include <QMessageBox>

#include <cstdio>

namespace {

// Qt's "offscreen" and "minimal" platforms show nothing to a user, so a modal box there would wait
// for a click that cannot come.
bool hasScreen()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

} // namespace

QString LaterStart::message(SingleInstance::Handover handover, const QString& home)
{
    switch (handover) {
    case SingleInstance::Handover::NoneRunning:
    case SingleInstance::Handover::Shown:
        return QString();
    case SingleInstance::Handover::NotShown:
        return t(nullptr, "Morvane 已在使用数据文件夹 %1，但它的窗口无法在这里显示。")
            .arg(MirrorUtil::isolatedLeftToRight(home));
    case SingleInstance::Handover::NoAnswer:
        return t(nullptr, "Morvane 已在使用数据文件夹 %1，但没有应答。请关闭它后再启动。")
            .arg(MirrorUtil::isolatedLeftToRight(home));
    }
    // The switch has no default, so a compiler can warn about a new enumerator; only a value
    // outside the enumeration gets here.
    return QString();
}

int LaterStart::report(SingleInstance::Handover handover, const QString& home)
{
    if (handover == SingleInstance::Handover::Shown) {
        std::fprintf(stderr, "morvane: already running for %s; its window is in front\n", qPrintable(home));
        return 0;
    }
    const QString why = message(handover, home);
    std::fprintf(stderr, "morvane: %s\n", qPrintable(why));
    if (hasScreen()) QMessageBox::warning(nullptr, QStringLiteral("Morvane"), why);
    return 1;
}
