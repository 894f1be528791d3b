#include "QVLoginWidget.h"

#include "App.h"
#include "common/AppState.h"
#include "common/EventBus.h"
#include "common/QVConst.h"
#include "service/Preferences.h"

QVLoginWidget::QVLoginWidget(bool isRoot, QWidget* parent)
    : QVPlaceholderPage(QStringLiteral("登录"), parent), m_isRoot(isRoot)
{
}

void QVLoginWidget::completeSignIn(const QString& token, int userId)
{
    AppState& state = AppState::instance();
    state.tokenString = token;
    state.userIdString = QString::number(userId);
    if (Preferences* prefs = App::app().sp()) {
        (void)prefs->setInt(QStringLiteral("userId"), userId);
        (void)prefs->setString(QStringLiteral("authToken"), token);
    }
    QVConst::getDevicePackageInfo(state, App::app().device());
    if (m_isRoot)
        EventBusUtils::getInstance().fire(QStringLiteral("loginBack"));
    else
        App::app().pop();
}
