#pragma once

#include "common/Json.h"

#include <QObject>

// The About page's update check: the service's version notice opens the update dialog after a moment,
// or "暂无版本更新" says there is none.
class QVAboutUsWidgetState : public QObject
{
    Q_OBJECT
public:
    static constexpr int kDialogDelayMs = 2000;

    explicit QVAboutUsWidgetState(QObject* parent = nullptr);

    // The address users write to ("" when none is set); the Mine tab shows it too.
    static QString contactEmail();

    // "检查更新": every tap sends its own request.
    void checkUpdate();

private:
    void onHomePage(const Json& data);
};
