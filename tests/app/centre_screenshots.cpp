// Draws the home screen's side pages against a scripted service into PNG files, for looking at them:
//   morvane_centre_screenshots OUTPUT_FOLDER
// The collection is the one in MORVANE_HOME (a generated one, say); without it a temporary home is used.
// Pictures: the version notice (status 1), the leaderboard drawer with five places, the today list
// under each of its four kind chips.

#include "App.h"
#include "AppRoutes.h"
#include "FakeService.h"
#include "MyApp.h"
#include "Wait.h"
#include "common/AppState.h"
#include "common/net/DioManager.h"
#include "component/RouteStack.h"
#include "page/home/Morvane_HomeWidget.h"
#include "page/home/QVStudyTrendWidget.h"
#include "page/home/QVTodayStudyListWidget.h"
#include "service/FileService.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

namespace {

// Runs the real home window against a scripted local service and grabs it once for each page or
// filter shown. The replies are registered before App starts, and the service address is set
// before the window is built, so the pages find their answers waiting. The notice, the drawer and
// the today list open in turn on one route stack; the first two are popped before the next opens,
// so the top route is the page just asked for. Data arrives asynchronously, hence the waits
// between steps.
std::string centreAvatarPng()
{
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(QColor(0x9CC8FF));
    QPainter painter(&image);
    painter.setBrush(QColor(0xFFCD4D));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPoint(32, 26), 14, 14);
    // Centred below the 64 pixel edge, so only the top of the ellipse shows, as shoulders under
    // the head.
    painter.drawEllipse(QPoint(32, 70), 26, 22);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

// The window must already be shown; the half second lets replies and animations settle before the
// grab.
void centreSave(QWidget& window, const QString& path)
{
    spin(500);
    window.grab().save(path);
    qInfo("%s", qPrintable(path));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication qapp(argc, argv);
    AppRoutes::define();
    if (argc < 2) {
        qWarning("usage: morvane_centre_screenshots OUTPUT_FOLDER");
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(output.path());
    QTemporaryDir temporary;
    // A home given by the caller is kept; the temporary one only fills in for an unset or empty
    // variable.
    if (qEnvironmentVariableIsEmpty(FileService::kHomeVariable))
        qputenv(FileService::kHomeVariable, temporary.path().toUtf8());

    FakeService fake;
    const std::string avatar = (fake.baseUrl() + QStringLiteral("avatar.png")).toStdString();
    fake.reply("GET", "/avatar.png", FakeReply::raw(centreAvatarPng(), 200, "image/png"));
    fake.reply("GET", "/api/user/userCenter", FakeReply::envelope(1, "ok", Json{{"username", "林"}}));
    fake.reply("GET", "/api/home/homePage",
               FakeReply::envelope(
                   1, "ok", Json{{"version_control", Json{{"status", 1}, {"message", "新版本：学习记录与排行榜"}}}}));
    Json list = Json::array();
    const char* names[] = {"学习达人小林同学", "Morgan", "晨读", "Alex Chen", "夜猫子"};
    // Study days fall by 37 a place: 365, 328, 291, 254, 217. The second entry has a null avatar,
    // to show a place without a picture.
    for (int i = 0; i < 5; ++i)
        list.push_back(
            Json{{"username", names[i]}, {"avatar", i == 1 ? Json() : Json(avatar)}, {"study_days", 365 - i * 37}});
    fake.reply("GET", "/api/user/userStudyDayLeaderboards", FakeReply::envelope(1, "ok", Json{{"list", list}}));

    App app;
    app.init();
    AppState::instance().languageCode = QStringLiteral("zh");
    AppState::instance().tokenString = QStringLiteral("screenshot-token");
    AppState::instance().userIdString = QStringLiteral("7");
    DioManager::getInstance().setBaseUrl(fake.baseUrl());

    MyApp window;
    window.resize(420, 860);
    window.show();
    auto* home = new Morvane_HomeWidget;
    window.setHome(home);
    RouteStack& routes = *window.routeStack();

    // A timeout only warns, and the picture is still taken of whatever the window shows.
    if (!waitFor([&] { return routes.top() != nullptr; }, 8000)) qWarning("no version notice");
    centreSave(window, output.filePath(QStringLiteral("version_notice.png")));
    app.pop();
    spin(300);

    home->leaderboardButton()->click();
    // The top route may be absent or hold another page at first, so both are checked again on each
    // try until the board exists.
    waitFor([&] {
        auto* board = routes.top() ? qobject_cast<QVStudyTrendWidget*>(routes.top()->content()) : nullptr;
        return board && board->board();
    });
    centreSave(window, output.filePath(QStringLiteral("leaderboard_drawer.png")));
    app.pop();
    spin(300);

    waitFor([&] { return !home->state().loading(); });
    home->state().openTodayList();
    // Read straight after the call, so openTodayList must have pushed its page before it returns.
    auto* page = qobject_cast<QVTodayStudyListWidget*>(routes.top()->content());
    waitFor([&] { return !page->state().loading(); }, 20000);
    // Must keep the order of kindChips, because the index both picks the chip and names the
    // picture.
    const char* chips[] = {"all", "new", "learning", "review"};
    for (int i = 0; i < 4; ++i) {
        page->kindChips().at(i)->click();
        centreSave(window, output.filePath(QStringLiteral("today_list_%1.png").arg(QLatin1String(chips[i]))));
    }
    return 0;
}
