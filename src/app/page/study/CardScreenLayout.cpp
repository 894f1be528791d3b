/*
 * Supplies static helpers for the card screens: they build styled widgets, connect a card view to
 * the services of the running App, show notices and close a page. No state is kept between calls.
 * The caller passes the parent of each widget and places the widget in a layout itself.
 */
#include "CardScreenLayout.h"

#include "App.h"
#include "CardScreens.h"
#include "common/AppState.h"
#include "common/Notices.h"
#include "component/CardView.h"
#include "component/CardViewServices.h"
#include "component/Route.h"

#include <QLabel>
#include <QPushButton>

CardView* CardScreenLayout::cardView(CardViewController* controller, CardViewState::OnOption onOption, bool delayFront,
                                     QWidget* parent)
{
    App& app = App::app();
    CardViewServices services{
        .colRow = app.colRowOwner(), .preferences = app.sp(), .viewer = app.webBaseService(), .timers = &app.timers()};
    // A function rather than a value, so the switches are read from AppState at the time of each
    // call.
    services.settings = [] {
        CardViewSettings s = CardViewSettings::fromAppState(AppState::instance());
        // Set last, so AppState's random cover wins over whatever fromAppState put there.
        s.randomCoverMode = AppState::instance().randomCoverMode;
        return s;
    };
    services.screens = appCardScreens();
    return new CardView(controller, services, std::move(onOption), delayFront, parent);
}

QPushButton* CardScreenLayout::showAnswerButton(const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setFixedHeight(55);
    button->setCursor(Qt::PointingHandCursor);
    // A click leaves the keyboard focus where it was, so keys keep going to the screen.
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(QStringLiteral(
        "QPushButton { border: 1px solid #333333; border-radius: 27px; font-size: 16px; color: #333333;"
        " background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #CAFF6C, stop:1 #9DFF4A); margin: 0 36px; }"));
    return button;
}

QLabel* CardScreenLayout::keyHint(const char* firstLine, QWidget* parent)
{
    auto* hint = new QLabel(App::changeLangeString(parent, QString::fromUtf8(firstLine)) + QLatin1Char('\n') +
                                App::changeLangeString(parent, QStringLiteral("请确保当前是英文输入法 ")),
                            parent);
    hint->setAlignment(Qt::AlignCenter);
    // Two lines in Chinese; a longer language wraps onto more rather than lose its ends.
    hint->setWordWrap(true);
    hint->setMinimumHeight(38);
    hint->setStyleSheet(QStringLiteral("color: #A3A3A3; font-size: 11px;"));
    return hint;
}

void CardScreenLayout::showMessage(const QObject* context, const QString& text)
{
    // Kept apart from text, because the comparison below needs the untranslated Chinese.
    const QString shown = App::changeLangeString(context, text);
    // The end of the day's lists is the one success notice; it stays on while the screen closes.
    if (text == QLatin1String("今日任务已经完成"))
        Notices::current().success(shown);
    else
        App::app().toast(shown);
}

void CardScreenLayout::closePage(QWidget* page)
{
    // With page as the context, Qt drops the queued call if the page is destroyed first; the route
    // is looked up when the call runs.
    QMetaObject::invokeMethod(
        page,
        [page] {
            if (Route* route = Route::of(page)) route->close();
        },
        Qt::QueuedConnection);
}
