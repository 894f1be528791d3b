// Draws the coins' pages against the local service, run in-process with a receipt verifier, into PNG files,
// for looking at them:
//   morvane_ledger_screenshots OUTPUT_FOLDER [zh|en]
// A reader tops up 68 coins in the wallet through a scripted purchase host and buys two of a creator's
// priced decks; the creator binds a payout account and asks for a withdrawal of 10. Pictures, named with
// the language: the wallet after the top-up, the orders, the earnings centre, the withdraw page and the
// withdrawal records.

#include "../server/LedgerTestUtil.h"
#include "../server/StoreTestUtil.h"
#include "App.h"
#include "AppRoutes.h"
#include "AppTranslator.h"
#include "CoinPurchase.h"
#include "FakePurchaseHost.h"
#include "LocalServiceFixture.h"
#include "MorvaneStartState.h"
#include "MyApp.h"
#include "TestReceiptVerifier.h"
#include "Wait.h"
#include "common/AppState.h"
#include "common/MethodChannel.h"
#include "common/net/DioManager.h"
#include "component/ConfirmRoute.h"
#include "component/QVNoticeOverlay.h"
#include "component/RouteStack.h"
#include "page/Mine/QVChatgeCenterwidget.h"
#include "page/Mine/QVChatgeCenterwidgetState.h"
#include "page/Mine/QVMineEarningCneterWidget.h"
#include "page/Mine/QVWithDrawCenterWidget.h"
#include "page/Mine/QVWithDrawListWidget.h"
#include "page/resource/QVMineResourceListPage.h"
#include "page/resource/ResourceListView.h"
#include "service/FileService.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

using SignedIn = LocalServiceFixture::SignedIn;

struct LedgerShots
{
    MyApp& window;
    QDir output;
    QString language;

    void save(const char* name)
    {
        spin(600);
        const QString path = output.filePath(QStringLiteral("%1_%2.png").arg(QLatin1String(name), language));
        window.grab().save(path);
        qInfo("%s", qPrintable(path));
    }

    template <class Page> Page* push(Page* page)
    {
        App::app().routerPush(window.routeStack()->root(), page);
        return page;
    }

    // Back to the root, with no notice left over for the next picture.
    void closeAll()
    {
        App::app().popToRoot();
        QVNoticeOverlay* overlay = window.noticeOverlay();
        waitFor([overlay] { return overlay->statusText().isEmpty() && !overlay->isToastShown(); }, 10000);
        spin(300);
    }
};

void actAs(const SignedIn& who)
{
    AppState::instance().tokenString = QString::fromStdString(who.token);
    AppState::instance().userIdString = QString::number(who.userId);
}

// A priced deck of the creator's, with the store's cover at `coverIndex`.
int64_t publishPricedDeck(LocalServiceFixture& service, const SignedIn& author, const std::string& title,
                          const std::string& price, size_t coverIndex)
{
    return StoreTest::publishLang(
        service, author.token, title,
        Json{{"price", price}, {"cover_img", StoreTest::coverAt(service.port(), coverIndex)}});
}

QString labelText(QWidget* page, const char* name)
{
    auto* label = page->findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QString();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication qapp(argc, argv);
    AppRoutes::define();
    if (argc < 2) {
        qWarning("usage: morvane_ledger_screenshots OUTPUT_FOLDER [zh|en]");
        return 2;
    }
    const QString language = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("zh");
    QDir output(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(output.path());
    QTemporaryDir home;
    qputenv(FileService::kHomeVariable, home.path().toUtf8());

    LocalServiceFixture service;
    auto verifier = std::make_shared<TestReceiptVerifier>();
    service.setReceiptVerifier(verifier);
    const SignedIn author = StoreTest::creator(service, "13900000004");
    const int64_t grammar = publishPricedDeck(service, author, "Grammar drills", "12.50", 0);
    const int64_t listening = publishPricedDeck(service, author, "Listening: 300 everyday phrases", "20.00", 1);
    const SignedIn reader = service.signIn("reader@example.org");
    if (grammar == 0 || listening == 0 || reader.userId == 0) {
        qWarning("the store could not be set up");
        return 1;
    }

    App app;
    app.init();
    AppTranslator::installFor(language);
    AppState::instance().languageCode = language;
    DioManager::getInstance().setBaseUrl(service.baseUrl());
    MorvaneStartState start;
    App::channel().setMethodCallHandler(
        [&start](const QString& method, const QVariant& argument) { start.onMethodCall(method, argument); });
    CoinPurchase purchase;
    purchase.install();
    FakePurchaseHost host(App::channel());
    host.receipt = QStringLiteral("receipt-sixty-eight-coins");

    MyApp window;
    window.resize(420, 860);
    window.show();
    window.setHome(new QWidget);
    LedgerShots shots{window, output, language};

    // The reader: a top-up of 68, then two decks bought as the web site would buy them.
    actAs(reader);
    auto* wallet = shots.push(new QVChatgeCenterwidget);
    if (!waitFor([&] { return wallet->state()->productEntries().size() == 6; }, 20000)) qWarning("no wallet");
    wallet->findChild<QPushButton*>(QStringLiteral("coinTile2"))->click();
    wallet->findChild<QPushButton*>(QStringLiteral("walletConfirm"))->click();
    if (!waitFor([&] { return labelText(wallet, "walletBalance") == QStringLiteral("68.00"); }, 20000))
        qWarning("the top-up was not credited");
    shots.save("wallet_after_topup");
    shots.closeAll();
    LedgerTest::buy(service.port(), reader.token, grammar, "web-order-1");
    LedgerTest::buy(service.port(), reader.token, listening, "web-order-2");

    auto* orders = shots.push(new QVMineResourceOrderListWidget);
    if (!waitFor([&] { return orders->list()->rows().size() == 2; }, 20000)) qWarning("no orders");
    shots.save("orders");
    shots.closeAll();

    // The creator: the earnings, a bound account and a withdrawal of "10", and the records.
    actAs(author);
    auto* centre = shots.push(new QVMineEarningCneterWidget);
    spin(1500);
    centre->findChild<QPushButton*>(QStringLiteral("earningsWithdraw"))->click();
    spin(400);
    auto* withdraw = qobject_cast<QVWithDrawCenterWidget*>(window.routeStack()->top()->content());
    withdraw->findChild<QPushButton*>(QStringLiteral("withdrawAccountRow"))->click();
    spin(400);
    auto* dialog = qobject_cast<ConfirmRoute*>(window.routeStack()->routes().last());
    dialog->findChild<QLineEdit*>(QStringLiteral("bindName"))->setText(QStringLiteral("Ada Lin"));
    dialog->findChild<QLineEdit*>(QStringLiteral("bindAccount"))->setText(QStringLiteral("ada@example.org"));
    dialog->confirmButton()->click();
    if (!waitFor([&] { return labelText(withdraw, "withdrawAccount") == QStringLiteral("ada@example.org"); }, 20000))
        qWarning("the account was not bound");
    withdraw->findChild<QLineEdit*>(QStringLiteral("withdrawAmount"))->setText(QStringLiteral("10"));
    withdraw->findChild<QPushButton*>(QStringLiteral("withdrawSubmit"))->click();
    shots.save("withdraw");
    shots.closeAll();

    centre = shots.push(new QVMineEarningCneterWidget);
    spin(1500);
    shots.save("earnings_centre");
    centre->findChild<QPushButton*>(QStringLiteral("earningsRecords"))->click();
    spin(1500);
    shots.save("withdraw_records");
    shots.closeAll();
    if (!LedgerTest::ledgerFaults(service.inspect()).empty()) qWarning("the ledger does not add up");
    return 0;
}
