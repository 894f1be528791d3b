/*
 * Tests the application's helpers on a plain root: pushed pages, sheets, dialogs, confirmations,
 * alerts, menus, file dialogs, notices and the market launcher. Most cases open a route, close it
 * through a real click, key or pull, and check which callbacks ran and what is left on top. The
 * callbacks of a close run within the call that closes, so they are checked without waiting;
 * settle() is called where layout or posted events matter.
 */
#include "AppFixture.h"
#include "LogCapture.h"
#include "QtPrinters.h"
#include "component/ConfirmRoute.h"
#include "component/FilePicker.h"
#include "component/ImportDialog.h"
#include "component/ScrollBarLook.h"
#include "component/SheetRoute.h"
#include "notifier/ThemeStateNotifier.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Each case starts with a plain widget as the window's home, so the route stack is empty and a
// null top() means that everything opened has closed.
class AppHelpers : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        root = plainRoot();
    }

    // A tap where nothing of the route's content is.
    static void tapBarrier(Route* route) { QTest::mouseClick(route, Qt::LeftButton, {}, QPoint(4, 4)); }

    // A press on the sheet, a pull of `dy` and the release, as the pointer moves over the window.
    static void drag(QWidget* panel, int dy)
    {
        // The panel can move under the pointer while it is pulled. Each point is therefore kept in
        // the coordinates of the panel's parent and turned into the panel's own just before it is
        // sent, or the pull would come out shorter than `dy`.
        QWidget* sheet = panel->parentWidget();
        const QPointF start = panel->mapTo(sheet, QPointF(panel->width() / 2.0, 8));
        const auto send = [&](QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons) {
            const QPointF local = panel->mapFrom(sheet, at);
            QMouseEvent event(type, local, panel->mapToGlobal(local), button, buttons, {});
            // Sent straight to the panel and handled before the call returns, so a case can check
            // the result on the next line.
            QApplication::sendEvent(panel, &event);
        };
        send(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
        // A move has no button of its own; the held one is in the button state. Half the way is
        // covered here and the rest by the release.
        send(QEvent::MouseMove, start + QPointF(0, dy / 2.0), Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, start + QPointF(0, dy), Qt::LeftButton, Qt::NoButton);
    }

    QWidget* root = nullptr;
};

// A file dialog never starts in the program's folder: in the documents or home folder, then where the
// user last chose a file.
TEST_F(AppHelpers, AFileDialogStartsInTheUsersFoldersThenWhereAFileWasLastChosen)
{
    // Takes away a scripted answer, so that the calls below open a real dialog which can be looked
    // at.
    FilePicker::answerWith(nullptr);
    const auto openDialog = [] {
        FilePicker::openFile(nullptr, QString(), [](const QString&) {});
        QFileDialog* dialog = nullptr;
        // Looks for a visible dialog, because the first one may still exist after it was closed
        // when the second is searched for.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<QFileDialog*>(top); found && found->isVisible()) dialog = found;
        return dialog;
    };
    const QString first = FilePicker::startFolder();
    // Folders are compared by canonical path throughout, since the same folder may be reached
    // through a link.
    EXPECT_NE(QDir(first).canonicalPath(), QDir(QCoreApplication::applicationDirPath()).canonicalPath());
    QFileDialog* dialog = openDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->directory().canonicalPath(), QDir(first).canonicalPath());

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("deck.apkg"));
    // Creates an empty file, so that the choice names one that exists.
    QFile(file).open(QIODevice::WriteOnly);
    // Stands in for the user's choice. The folder of the chosen file, not the one the dialog
    // opened in, becomes the next start folder.
    Q_EMIT dialog->fileSelected(file);
    dialog->close();
    EXPECT_EQ(QDir(FilePicker::startFolder()).canonicalPath(), QDir(folder.path()).canonicalPath());
    QFileDialog* again = openDialog();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->directory().canonicalPath(), QDir(folder.path()).canonicalPath());
    again->close();
}

TEST_F(AppHelpers, RouterPushHandsBackWhatThePagePops)
{
    QVariant popped;
    int calls = 0;
    Route* route = app->routerPush(root, new QLabel(QStringLiteral("page")), [&](const QVariant& result) {
        popped = result;
        ++calls;
    });
    ASSERT_TRUE(route);
    EXPECT_EQ(routes().top(), route);
    EXPECT_TRUE(app->pop(QVariantMap{{QStringLiteral("id"), 7}}));
    // The callback has already run when pop() returns, and it got the popped value unchanged.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(popped.toMap().value(QStringLiteral("id")), 7);
    EXPECT_EQ(routes().top(), nullptr);
    EXPECT_FALSE(app->pop()) << "the root is never popped";
}

TEST_F(AppHelpers, AnOpenerThatIsGoneIsNotCalledBack)
{
    auto* opener = new QWidget(root);
    bool called = false;
    app->routerPush(opener, new QLabel(QStringLiteral("page")), [&](const QVariant&) { called = true; });
    // The callback belongs to the opener's lifetime and not to the route's: the page stays open
    // and still pops, but nobody is told.
    delete opener;
    EXPECT_TRUE(app->pop());
    EXPECT_FALSE(called);
}

TEST_F(AppHelpers, PopClosesTheTopRouteWhateverItIs)
{
    QStringList closed;
    // Makes a callback that notes its name. The name is copied into it, since it is called long
    // after this function has returned.
    const auto note = [&](const char* name) { return [&closed, name](const QVariant&) { closed.append(name); }; };
    app->routerPush(root, new QLabel, note("page"));
    app->modalPage(root, new QLabel, {}, note("sheet"));
    app->dialog(root, new QLabel, false, note("dialog"));
    app->confirm(root, nullptr, QStringLiteral("text"), QStringLiteral("title"), {}, [&] { closed.append("confirm"); });
    app->alert(root, [&] { closed.append("alert"); });
    app->popupMenu(root, {{QStringLiteral("a"), 1}}, 10, 10, note("menu"));
    // The six kinds share one stack, so the loop below closes them from the last opened to the
    // first, whatever their kind.
    ASSERT_EQ(routes().routes().size(), 6);
    // Ends because pop() returns false once nothing but the root is left.
    while (app->pop()) {
    }
    EXPECT_EQ(closed, (QStringList{QStringLiteral("menu"), QStringLiteral("alert"), QStringLiteral("confirm"),
                                   QStringLiteral("dialog"), QStringLiteral("sheet"), QStringLiteral("page")}));
}

struct SheetCloseCase
{
    const char* name;
    const char* how; // "drag", "barrier", "back", "pop"
    // Without a value the sheet keeps its default, and the first rows of the table show that the
    // defaults let a pull and a tap outside close it.
    std::optional<bool> drawAble;
    std::optional<bool> dissmissAble;
    bool closes;
};

void PrintTo(const SheetCloseCase& c, std::ostream* os)
{
    *os << c.name;
}

// Takes its rows through the parameter interface, so it can keep the fixture's root and gesture
// helpers.
class SheetClosing : public AppHelpers, public testing::WithParamInterface<SheetCloseCase>
{
};

TEST_P(SheetClosing, RunsOnTapCloseBeforeOncePerClose)
{
    const SheetCloseCase& c = GetParam();
    int before = 0;
    int results = 0;
    auto* child = new QLabel(QStringLiteral("sheet"));
    SheetOptions options{.dissmissAble = c.dissmissAble, .drawAble = c.drawAble, .onTapCloseBefore = [&] { ++before; }};
    auto* route = static_cast<SheetRoute*>(app->modalPage(root, child, options, [&](const QVariant&) { ++results; }));
    ASSERT_TRUE(route);
    QPointer<Route> alive(route);
    const QString how = QString::fromLatin1(c.how);
    if (how == QStringLiteral("drag"))
        drag(route->panel(), route->panel()->height());
    else if (how == QStringLiteral("barrier"))
        tapBarrier(route);
    else if (how == QStringLiteral("back"))
        QTest::keyClick(window.get(), Qt::Key_Escape);
    else
        app->pop();

    // The callback before the close and the result of the route go together: both run when the
    // gesture closes the sheet, and neither runs when it does not.
    EXPECT_EQ(before, c.closes ? 1 : 0);
    EXPECT_EQ(results, c.closes ? 1 : 0);
    EXPECT_EQ(routes().top() == nullptr, c.closes);
    // Whatever closes it later, the callback still runs once per close.
    app->pop();
    // One pop closes a sheet that the gesture left open, the other finds nothing to close. Either
    // way both counts end at 1, so neither a refused gesture nor an extra pop adds a call.
    app->pop();
    EXPECT_EQ(before, 1);
    EXPECT_EQ(results, 1);
}

// The two options hold back the user's gestures and not the program: with both false, a pop from
// inside still closes the sheet.
INSTANTIATE_TEST_SUITE_P(Table, SheetClosing,
                         testing::Values(SheetCloseCase{"dragDown", "drag", std::nullopt, std::nullopt, true},
                                         SheetCloseCase{"tapOutside", "barrier", std::nullopt, std::nullopt, true},
                                         SheetCloseCase{"backKey", "back", std::nullopt, std::nullopt, true},
                                         SheetCloseCase{"closedFromInside", "pop", false, false, true},
                                         SheetCloseCase{"dragWhenNotDrawable", "drag", false, std::nullopt, false},
                                         SheetCloseCase{"tapWhenNotDismissable", "barrier", std::nullopt, false,
                                                        false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AppHelpers, ASheetSpringsBackFromAShortPull)
{
    int before = 0;
    auto* route =
        static_cast<SheetRoute*>(app->modalPage(root, new QLabel, SheetOptions{.onTapCloseBefore = [&] { ++before; }}));
    // A pull of 20 pixels is a small part of the sheet's height, unlike the full height that
    // closes it in the table above.
    drag(route->panel(), 20);
    EXPECT_EQ(routes().top(), route);
    EXPECT_EQ(before, 0);
}

TEST_F(AppHelpers, ASheetOfItsOwnHeightScrollsWhenTallerThanTheWindow)
{
    auto* tall = new QWidget;
    // Far taller than the window of 860 pixels, so the sheet has to stop at the window's height
    // and scroll the rest.
    tall->setMinimumHeight(3000);
    // A height of 0 asks for the content's own height. Without the option, as for the second sheet
    // below, the panel is 330 high and has no scroll area.
    auto* route = static_cast<SheetRoute*>(app->modalPage(root, tall, {.height = 0}));
    settle();
    auto* scroll = route->panel()->findChild<QScrollArea*>();
    ASSERT_TRUE(scroll);
    EXPECT_LE(route->panel()->height(), window->height());
    // A maximum above 0 means that part of the content is out of view and can be scrolled to.
    EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);

    auto* fixed = static_cast<SheetRoute*>(app->modalPage(root, new QLabel, {}));
    EXPECT_EQ(fixed->panel()->findChild<QScrollArea*>(), nullptr);
    EXPECT_EQ(fixed->panel()->height(), 330);
}

// The window's own scrollbars take the theme's look and follow a change of theme; a page that styles its
// bars keeps its own, whether it sets its style before or after its bars first show; a bar outside the
// window (a window of the toolkit's own) is left as the platform draws it.
TEST_F(AppHelpers, ScrollBarsOfTheWindowTakeTheThemesLookUnlessTheirPageStylesThem)
{
    // Content of 3000 pixels in an area of 300 makes sure that the vertical bar is shown. The area
    // takes ownership of the content.
    const auto listIn = [](QWidget* parent) {
        auto* area = new QScrollArea(parent);
        auto* tall = new QWidget;
        tall->setMinimumHeight(3000);
        area->setWidget(tall);
        area->resize(200, 300);
        area->show();
        return area;
    };
    QScrollArea* plain = listIn(root);
    settle();
    const ThemeState light = ThemeStateNotifier::themeProvider().state();
    EXPECT_EQ(plain->verticalScrollBar()->styleSheet(), ScrollBarLook::styleSheet(light));

    ThemeState dark = light;
    dark.textColor = QColor(0xD2, 0xD2, 0xD2);
    dark.cardColor = Qt::black;
    ThemeStateNotifier::themeProvider().setState(dark);
    // The dark sheet is read and the light theme put back before anything is compared, because the
    // provider is shared and would carry the change into later tests.
    const QString darkSheet = plain->verticalScrollBar()->styleSheet();
    ThemeStateNotifier::themeProvider().setState(light);
    EXPECT_EQ(darkSheet, ScrollBarLook::styleSheet(dark));
    // Without this the comparison above would also hold for a look that ignores the theme.
    EXPECT_NE(darkSheet, ScrollBarLook::styleSheet(light)) << "the handle takes the theme's colours";
    EXPECT_EQ(plain->verticalScrollBar()->styleSheet(), ScrollBarLook::styleSheet(light));

    const QString ownBars = QStringLiteral("QScrollBar:vertical { width: 4px; background: #123456; }");
    // The order matters: in the second round the bar may already carry the theme's sheet when the
    // page sets its style, and that sheet has to be taken off again.
    for (const bool styledFirst : {true, false}) {
        SCOPED_TRACE(styledFirst ? "styled before its bars show" : "styled after its bars show");
        auto* page = new QWidget(root);
        if (styledFirst) page->setStyleSheet(ownBars);
        QScrollArea* list = listIn(page);
        page->show();
        settle();
        if (!styledFirst) page->setStyleSheet(ownBars);
        settle();
        EXPECT_EQ(list->verticalScrollBar()->styleSheet(), QString()) << "the page's own style is the one drawn";
        // The width of 4 comes from the page's rule, which shows that its style reaches the bar
        // and is not just left unset.
        EXPECT_EQ(list->verticalScrollBar()->width(), 4);
        delete page;
    }

    // Without a parent the area is a window of its own, not part of the application's.
    QScrollArea outside;
    auto* tall = new QWidget;
    tall->setMinimumHeight(3000);
    outside.setWidget(tall);
    outside.resize(200, 300);
    outside.show();
    settle();
    EXPECT_EQ(outside.verticalScrollBar()->styleSheet(), QString());
}

TEST_F(AppHelpers, ADialogClosesByTheBarrierOnlyWhenAskedTo)
{
    Route* fixed = app->dialog(root, new QLabel(QStringLiteral("stays")));
    // Neither a tap outside nor the back key closes a dialog opened with the default, so the case
    // has to pop it.
    tapBarrier(fixed);
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_EQ(routes().top(), fixed);
    app->pop();

    Route* dismissable = app->dialog(root, new QLabel(QStringLiteral("goes")), true);
    tapBarrier(dismissable);
    EXPECT_EQ(routes().top(), nullptr);
}

TEST_F(AppHelpers, AConfirmationAnswersThroughItsButtons)
{
    QStringList calls;
    // Notes the order of the calls and whether the dialog was still on top when the confirmation
    // ran.
    auto open = [&](ConfirmOptions options) {
        return app->confirm(
            root,
            [&] { calls.append(routes().top() ? QStringLiteral("confirm while open") : QStringLiteral("confirm")); },
            QStringLiteral("删除这张卡片这张卡片相关的笔记均会被删除"), QStringLiteral("删除这张卡片?"), options,
            [&] { calls.append(QStringLiteral("closed")); });
    };

    ConfirmRoute* route = open({});
    EXPECT_EQ(route->cancelButton()->text(), QStringLiteral("取消"));
    EXPECT_EQ(route->confirmButton()->text(), QStringLiteral("确定"));
    EXPECT_EQ(route->card()->size(), QSize(311, 230));
    route->confirmButton()->click();
    // The dialog closes first and the confirmation runs after it, with the stack already empty. So
    // a confirm action can open a route of its own without the dialog under it or popped in its
    // place.
    EXPECT_EQ(calls, (QStringList{QStringLiteral("closed"), QStringLiteral("confirm")}));

    calls.clear();
    route = open({.cancelText = QStringLiteral("算了"), .confirmText = QStringLiteral("删除")});
    EXPECT_EQ(route->cancelButton()->text(), QStringLiteral("算了"));
    route->cancelButton()->click();
    // Cancelling closes the dialog and does not confirm.
    EXPECT_EQ(calls, QStringList{QStringLiteral("closed")});

    calls.clear();
    // A `cancelPressed` takes the place of the usual close, so the caller has to close the dialog
    // itself.
    route = open({.cancelPressed = [&] { calls.append(QStringLiteral("cancelPressed")); }});
    route->cancelButton()->click();
    EXPECT_EQ(calls, QStringList{QStringLiteral("cancelPressed")});
    EXPECT_EQ(routes().top(), route) << "cancelPressed leaves the dialog open";
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_EQ(routes().top(), route) << "the back key is ignored";
    tapBarrier(route);
    // The tap outside closes it without calling `cancelPressed` a second time.
    EXPECT_EQ(calls, (QStringList{QStringLiteral("cancelPressed"), QStringLiteral("closed")}));
}

TEST_F(AppHelpers, ATapOnTheCardKeepsTheConfirmationAndATapOutsideClosesWithoutAnswer)
{
    auto* field = new QLineEdit;
    bool confirmed = false;
    bool closed = false;
    // A widget takes the place of the message here, and `ctxHeight` replaces the default card
    // height of 230.
    ConfirmRoute* route = app->confirm(
        root, [&] { confirmed = true; }, field, QStringLiteral("重命名"), {.ctxHeight = 260}, [&] { closed = true; });
    settle();
    EXPECT_EQ(route->card()->height(), 260);
    // The click has to reach the field and give it the focus, and not be taken for a tap on the
    // barrier.
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(routes().top(), route);
    EXPECT_TRUE(field->hasFocus());

    // The title's strip, the corners, the gap between the buttons: all the card's own.
    const QWidget* card = route->card();
    // With a card 260 high the last point is at 230, level with the buttons and halfway between
    // them. None of these spots has a control of its own, so a click there could fall through to
    // the barrier.
    for (const QPoint at : {QPoint(card->width() / 2, 8), QPoint(4, 4), QPoint(card->width() - 4, card->height() - 4),
                            QPoint(card->width() / 2, card->height() - 30)}) {
        QTest::mouseClick(route->card(), Qt::LeftButton, {}, at);
        EXPECT_FALSE(closed) << "a click at " << at.x() << "," << at.y() << " of the card closed it";
    }
    EXPECT_EQ(routes().top(), route);

    tapBarrier(route);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(confirmed);
}

TEST_F(AppHelpers, AnAlertHasNoWayOutButTheCallersPop)
{
    bool closed = false;
    Route* alert = app->alert(root, [&] { closed = true; });
    ASSERT_TRUE(alert);
    EXPECT_EQ(qobject_cast<QLabel*>(alert->content())->text(), QStringLiteral("好的"));
    // An alert takes neither the barrier nor the back key, and its closed callback waits for the
    // pop.
    tapBarrier(alert);
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(closed);
    app->pop();
    EXPECT_TRUE(closed);
}

TEST_F(AppHelpers, APopupMenuGivesTheChosenValueOrNothing)
{
    QList<QVariant> chosen;
    const QList<PopupMenuItem> items{{QStringLiteral("按名称"), QStringLiteral("name")},
                                     {QStringLiteral("按时间"), QStringLiteral("time")}};
    // Opened at 390 in a window 420 wide, the menu has to move left to fit.
    auto* menu = static_cast<MenuRoute*>(app->popupMenu(root, items, 390, 20, [&](const QVariant& v) { chosen << v; }));
    // The menu's place is final once its layout has run, so the geometry is read after this.
    settle();
    EXPECT_LE(menu->content()->geometry().right(), window->width()) << "kept inside the window";
    menu->choose(1);
    // Closing without a choice still calls back, with an invalid value, so a caller can tell it
    // from a chosen one.
    tapBarrier(app->popupMenu(root, items, 10, 10, [&](const QVariant& v) { chosen << v; }));
    EXPECT_EQ(chosen, (QList<QVariant>{QStringLiteral("time"), QVariant()}));
}

TEST_F(AppHelpers, AToastIsLoggedShownAndReadable)
{
    // Capturing has to start before the toast, whose line is written when it is shown.
    LogCapture log("morvane.app");
    app->toast(QStringLiteral("保存成功～"));
    EXPECT_EQ(overlay().lastToast(), QStringLiteral("保存成功～"));
    EXPECT_TRUE(overlay().isToastShown());
    EXPECT_TRUE(log.lines().contains(QStringLiteral("errrorText:保存成功～")));
}

// A "please wait" toast from before a refusal never stays over it: neither over an error notice nor
// over the refusal's own dialog.
TEST_F(AppHelpers, ARefusalTakesAPassingToastAwayAtOnce)
{
    overlay().toast(QStringLiteral("解压资源中请稍等"));
    ASSERT_TRUE(overlay().isToastShown());
    Notices::current().error(QStringLiteral("文件太大，无法导入"));
    EXPECT_FALSE(overlay().isToastShown());
    EXPECT_EQ(overlay().statusText(), QStringLiteral("文件太大，无法导入"));
    // Clears the error, so that the second half starts with an empty overlay.
    Notices::current().dismiss();

    overlay().toast(QStringLiteral("解压资源中请稍等"));
    // A toast and a blocking loading status are both up when the refusal opens, and it has to
    // clear both. A status left blocking would catch the tap meant for the dialog's button.
    Notices::current().loadingStatus(QStringLiteral("读取文件"));
    Route* reason = ImportDialog::openReasonNotice(root, QStringLiteral("文件不存在"));
    ASSERT_TRUE(reason);
    EXPECT_FALSE(overlay().isToastShown());
    EXPECT_TRUE(overlay().statusText().isEmpty());
    EXPECT_FALSE(overlay().isBlocking()) << "the refusal's button takes the tap";
    app->pop();

    // A toast after the refusal is a new message and shows.
    overlay().toast(QStringLiteral("保存成功～"));
    EXPECT_TRUE(overlay().isToastShown());
}

TEST_F(AppHelpers, AShortToastKeepsOneLineAndALongOneWrapsWithinTheWindow)
{
    auto* label = overlay().findChild<QLabel*>();
    ASSERT_TRUE(label);
    // The short text is measured first and gives the height of one line, against which the long
    // one is compared.
    overlay().toast(QStringLiteral("语音服务未配置"));
    const int line = label->fontMetrics().lineSpacing();
    const int oneLine = label->height();
    EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(QStringLiteral("语音服务未配置")))
        << "the whole text fits across";

    // Sixty wide characters cannot fit across a window of 420, so the label has to grow by at
    // least one line.
    overlay().toast(QString(60, QChar(u'长')));
    EXPECT_GE(label->height(), oneLine + line) << "a long text wraps; the short one did not";
    // Leaves 48 pixels of the window free, so the label is at most 372 wide in a window of 420.
    EXPECT_LE(label->width(), window->width() - 48);
    EXPECT_GE(label->x(), 0);
}

TEST_F(AppHelpers, TheOverlayIsTheApplicationsNotices)
{
    Notices& notices = Notices::current();
    notices.loadingStatus(QStringLiteral("删除记忆库"));
    EXPECT_TRUE(overlay().isBlocking());
    // Progress takes over the text of the loading status already shown.
    notices.progress(QStringLiteral("检查媒体文件"), 0.1);
    EXPECT_EQ(overlay().statusText(), QStringLiteral("检查媒体文件"));
    notices.dismiss();
    // A second dismissal with nothing left to end changes nothing, so callers need not keep count.
    notices.dismiss();
    EXPECT_FALSE(overlay().isBlocking());
    EXPECT_TRUE(overlay().statusText().isEmpty());
    notices.error(QStringLiteral("数据出错"));
    EXPECT_EQ(overlay().statusText(), QStringLiteral("数据出错"));
    // An error is shown without blocking, unlike a loading status, so the screen under it can
    // still be used.
    EXPECT_FALSE(overlay().isBlocking());
    // A screen reloading after another's failure ends only its own loading status.
    notices.dismissLoading();
    EXPECT_EQ(overlay().statusText(), QStringLiteral("数据出错"));
    // A notice of several lines shows all of them.
    const QString longText = QString(90, QChar(u'长'));
    notices.error(longText);
    auto* box = overlay().findChild<QWidget*>(QStringLiteral("noticeBox"));
    ASSERT_NE(box, nullptr);
    QLabel* text = nullptr;
    // The label is found by its text, so the case does not depend on what else the box holds or in
    // what order.
    for (QLabel* label : box->findChildren<QLabel*>())
        if (label->text() == longText) text = label;
    ASSERT_NE(text, nullptr);
    // Lays the box out at once; otherwise the heights below could still be those of the short
    // notice before it.
    box->layout()->activate();
    // heightForWidth is what the wrapped text needs at this width, and a smaller height would hide
    // its last lines.
    EXPECT_GE(text->height(), text->heightForWidth(text->width())) << "no line is cut";
    EXPECT_GE(text->height(), 3 * text->fontMetrics().height());
    notices.loadingStatus(QStringLiteral("加载中"));
    // The same call that left the error alone above does end a loading status.
    notices.dismissLoading();
    EXPECT_TRUE(overlay().statusText().isEmpty());
}

// The handler is called by the name of its slot, so the class needs the meta-object, which is why
// the .moc file is included at the end.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public Q_SLOTS:
    void open(const QUrl& url) { opened.append(url); }
};

TEST_F(AppHelpers, TheMarketLauncherOpensTheAppsPageOrSaysItCouldNot)
{
    // The settings have to be open before the market id can be written to them.
    app->init();
    ASSERT_TRUE(app->sp()->setString(QStringLiteral("marketAppId"), QStringLiteral("com.example.morvane")).ok());
    UrlCatcher catcher;
    // While this is set, addresses of the `market` scheme go to the catcher and not to the
    // desktop.
    QDesktopServices::setUrlHandler(QStringLiteral("market"), &catcher, "open");
    EXPECT_TRUE(App::launchXiaomiMarket().ok());
    // The handler has to go before the catcher does. With it gone nothing takes the scheme, which
    // sets up the failing launch below.
    QDesktopServices::unsetUrlHandler(QStringLiteral("market"));
    EXPECT_EQ(catcher.opened, QList<QUrl>{QUrl(QStringLiteral("market://details?id=com.example.morvane"))});

    auto failed = App::launchXiaomiMarket();
    ASSERT_FALSE(failed.ok());
    // The id is still in the settings, so the error names the same address that was opened before.
    EXPECT_EQ(failed.error().message, QStringLiteral("Could not launch market://details?id=com.example.morvane"));
}

} // namespace

#include "AppHelpers_test.moc"
