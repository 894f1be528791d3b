// The coins end to end on the local service, through the application's own pages: a reader tops up in the
// wallet with a scripted purchase host, buys a creator's priced deck, finds it in the orders and downloads
// it; the creator sees the sale in the earnings centre and asks for a withdrawal that stays held.

#include "../server/LedgerTestUtil.h"
#include "../server/StoreTestUtil.h"
#include "CoinPurchase.h"
#include "FakePurchaseHost.h"
#include "LocalServiceAppFixture.h"
#include "MorvaneStartState.h"
#include "QtPrinters.h"
#include "TestReceiptVerifier.h"
#include "common/MethodChannel.h"
#include "component/ConfirmRoute.h"
#include "component/Route.h"
#include "page/Mine/QVChatgeCenterwidget.h"
#include "page/Mine/QVChatgeCenterwidgetState.h"
#include "page/Mine/QVMineEarningCneterWidget.h"
#include "page/Mine/QVMineEarningCneterWidgetState.h"
#include "page/Mine/QVWithDrawCenterWidget.h"
#include "page/Mine/QVWithDrawListWidget.h"
#include "page/resource/QVMineResourceListPage.h"
#include "page/resource/QVMineResourceListState.h"
#include "page/resource/QVResourceDeckDetailWidget.h"
#include "page/resource/QVResourceDeckDetailWidgetState.h"
#include "page/resource/ResourceListView.h"
#include "service/DbService.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace {

// Upper limit given to every waitFor() in these tests, in milliseconds.
constexpr int kWorkMs = 60000;
// Cards of the published package (StoreTest::langCollection).
constexpr int kPackageCards = 12;

// Runs the application's pages and the local service in one process. The service holds the coins,
// orders and earnings of both users, and actAs() decides whose account the pages work with.
class LedgerEndToEnd : public LocalServiceAppFixture
{
protected:
    void SetUp() override
    {
        LocalServiceAppFixture::SetUp();
        // The fixture keeps its own reference to the verifier, so a test can take it away from the
        // service, put it back later and still read its call count.
        service.setReceiptVerifier(verifier);
        // As a run wires it: the start screen's channel handler and the one purchase receiver.
        App::channel().setMethodCallHandler(
            [this](const QString& method, const QVariant& argument) { start.onMethodCall(method, argument); });
        purchase = std::make_unique<CoinPurchase>();
        purchase->install();
        host = std::make_unique<FakePurchaseHost>(App::channel());
    }

    // Undoes SetUp() in reverse: the host goes first, then the receiver, and the base fixture
    // last, while the channel they were set up with is still there.
    void TearDown() override
    {
        host.reset();
        purchase.reset();
        LocalServiceAppFixture::TearDown();
    }

    // Returns the pushed page so that a test can open it and keep the pointer in one step.
    template <class Page> Page* open(Page* page)
    {
        app->routerPush(root, page);
        return page;
    }

    // The last route in the list is the top one. The result is null when the stack is empty or
    // when the top page is of another type, so callers assert on it.
    template <class Page> Page* top() const
    {
        const QList<Route*> stack = routes().routes();
        return stack.isEmpty() ? nullptr : qobject_cast<Page*>(stack.last()->content());
    }

    // A missing label reads as "(none)", which no expected text equals, so it cannot pass for an
    // empty label.
    static QString text(QWidget* page, const char* name)
    {
        auto* label = page->findChild<QLabel*>(QString::fromLatin1(name));
        return label ? label->text() : QStringLiteral("(none)");
    }

    // Collects every label of that name, one for each row of a list; an empty result means that no
    // row has arrived yet.
    static QStringList texts(QWidget* page, const char* name)
    {
        QStringList out;
        for (QLabel* label : page->findChildren<QLabel*>(QString::fromLatin1(name)))
            out.append(label->text());
        return out;
    }

    // Waits until the six products are listed, because the tiles are clicked right after this
    // returns. The expectation is not fatal: on a timeout the page is still returned.
    QVChatgeCenterwidget* openWallet()
    {
        auto* wallet = open(new QVChatgeCenterwidget);
        EXPECT_TRUE(waitFor([&] { return wallet->state()->productEntries().size() == 6; }, kWorkMs));
        return wallet;
    }

    QVMineEarningCneterWidget* openEarnings()
    {
        auto* centre = open(new QVMineEarningCneterWidget);
        EXPECT_TRUE(waitFor(
            [&] {
                // The amounts are read as soon as this returns, so it waits for a reply that
                // really holds withdraw_amount and not just for any object.
                return centre->state()->revenueData().is_object() &&
                       centre->state()->revenueData().contains("withdraw_amount");
            },
            kWorkMs));
        return centre;
    }

    // The author's priced deck, with the store's first cover.
    int64_t publishPriced(const SignedIn& author, const std::string& title, const std::string& price)
    {
        // Kept in the fixture because the reader's order is later compared with this same cover.
        cover = StoreTest::coverAt(service.port(), 0);
        return StoreTest::publishLang(service, author.token, title, Json{{"price", price}, {"cover_img", cover}});
    }

    // An empty string means the service's books add up; otherwise the text itself shows up in the
    // failure.
    std::string ledgerFaults() const { return LedgerTest::ledgerFaults(service.inspect()); }

    std::shared_ptr<TestReceiptVerifier> verifier = std::make_shared<TestReceiptVerifier>();
    MorvaneStartState start;
    std::unique_ptr<CoinPurchase> purchase;
    std::unique_ptr<FakePurchaseHost> host;
    std::string cover;
};

// Follows one amount through both accounts. The reader goes from 0.00 to 68.00 and, after the deck
// at 12.50, to 55.50; the author gains 12.50 and has 2.50 left to withdraw after asking for 10.
TEST_F(LedgerEndToEnd, ATopUpADeckBoughtWithCoinsItsSaleAndAHeldWithdrawal)
{
    const SignedIn author = StoreTest::creator(service, "13900000003");
    ASSERT_GT(author.userId, 0);
    const int64_t deck = publishPriced(author, "Grammar drills", "12.50");
    ASSERT_GT(deck, 0);
    const SignedIn reader = service.signIn("reader@example.org");
    ASSERT_GT(reader.userId, 0);
    // Pages opened from here on belong to the reader, until the author takes over in part 3.
    actAs(reader);

    // 1. The tile of 68 coins, paid by the host's receipt and verified by the service once.
    host->receipt = QStringLiteral("receipt-sixty-eight-coins");
    QVChatgeCenterwidget* wallet = openWallet();
    EXPECT_EQ(text(wallet, "walletBalance"), QStringLiteral("0.00"));
    // Tile indexes start at zero, so this is the third product.
    wallet->findChild<QPushButton*>(QStringLiteral("coinTile2"))->click();
    wallet->findChild<QPushButton*>(QStringLiteral("walletConfirm"))->click();
    ASSERT_TRUE(waitFor([&] { return text(wallet, "walletBalance") == QStringLiteral("68.00"); }, kWorkMs))
        << notices->errors.join(',').toStdString();
    EXPECT_EQ(host->products.size(), 1);
    EXPECT_EQ(notices->successes, QStringList{QStringLiteral("购买成功")});
    EXPECT_FALSE(CoinPurchase::pendingOrder()) << "the credited order is no longer pending";
    EXPECT_EQ(verifier->calls, 1);
    // The same receipt again, as a host may repeat it: nothing more is credited.
    host->answer(QStringLiteral("receipt-sixty-eight-coins"));
    settle();
    // Asked of the service directly, so the result does not depend on whether the wallet page has
    // refreshed.
    EXPECT_EQ(LedgerTest::balance(service.port(), reader.token), "68.00");

    // 2. The priced deck, bought through the service's own call, as the web site would.
    auto* detail = open(new QVResourceDeckDetailWidget(int(deck)));
    ASSERT_TRUE(waitFor([&] { return detail->state()->deckInfo().is_object(); }, kWorkMs));
    EXPECT_EQ(detail->bottomButton()->text(), QStringLiteral("¥ 12.50购买"));
    // The purchase is made outside this page, so it is closed and a new one opened afterwards. The
    // button then has to change from the price to the download.
    routes().top()->close();
    settle();
    const ServiceAnswer bought = LedgerTest::buy(service.port(), reader.token, deck, "web-order-1");
    ASSERT_EQ(bought.code(), 1) << bought.body.dump();

    detail = open(new QVResourceDeckDetailWidget(int(deck)));
    ASSERT_TRUE(waitFor([&] { return detail->state()->deckInfo().is_object(); }, kWorkMs));
    EXPECT_EQ(detail->bottomButton()->text(), QStringLiteral("下载"));
    // Counted just before the download, so that the check after it measures only the cards this
    // package adds.
    const qint64 cardsBefore = app->db()->count(QStringLiteral("cards")).value();
    detail->bottomButton()->click();
    ASSERT_TRUE(waitFor(
        [&] {
            // The predicate also fires the fixture's timers of 1000 and 2000 each time it is
            // polled, so that work waiting on them goes on while the test waits for the import
            // notice.
            timers.fire(1000);
            timers.fire(2000);
            return notices->successes.contains(QStringLiteral("导入成功，请到首页刷新查看"));
        },
        kWorkMs))
        << "the bought package downloads: " << notices->errors.join(',').toStdString();
    EXPECT_EQ(app->db()->count(QStringLiteral("cards")).value(), cardsBefore + kPackageCards);

    auto* orders = open(new QVMineResourceOrderListWidget);
    ASSERT_TRUE(waitFor([&] { return orders->list()->rows().size() == 1; }, kWorkMs));
    EXPECT_EQ(texts(orders, "orderTitle"), QStringList{QStringLiteral("Grammar drills")});
    EXPECT_EQ(texts(orders, "orderAmount"), QStringList{QStringLiteral("支付金额¥：12.50")});
    // Read from the entry's data, since the labels checked above show only the title and the
    // amount.
    EXPECT_EQ(orders->state()->pager().entries()[0].value("cover_img", std::string()), cover)
        << "the order keeps the cover it was bought with";

    wallet = openWallet();
    // 68.00 less the deck's 12.50. The wait is needed because openWallet() returns once the
    // products are there, which says nothing about the balance.
    ASSERT_TRUE(waitFor([&] { return text(wallet, "walletBalance") == QStringLiteral("55.50"); }, kWorkMs));

    // 3. The author's earnings centre: the whole price, as income and as withdrawable.
    actAs(author);
    // Opened after the switch to the author, so the amounts are those of the sale's other side.
    QVMineEarningCneterWidget* centre = openEarnings();
    EXPECT_EQ(text(centre, "earningsWithdrawable"), QStringLiteral("¥ 12.50"));
    EXPECT_EQ(text(centre, "earningsRevenue"), QStringLiteral("¥ 12.50"));
    EXPECT_EQ(text(centre, "earningsWithdrawn"), QStringLiteral("¥ 0.00"));
    // openEarnings() waits only for the totals, so the list of records needs a wait of its own.
    ASSERT_TRUE(waitFor([&] { return !texts(centre, "recordAmount").isEmpty(); }, kWorkMs));
    EXPECT_EQ(texts(centre, "recordAmount"), QStringList{QStringLiteral("+12.50")});
    EXPECT_EQ(centre->findChild<QLabel*>(QStringLiteral("recordTitle"))->toolTip(), QStringLiteral("Grammar drills"));

    // 4. A payout account bound through the dialog, then a withdrawal of "10" as typed.
    centre->findChild<QPushButton*>(QStringLiteral("earningsWithdraw"))->click();
    settle();
    // Null if the click opened nothing or some other page, which the assertion below catches
    // before any label is read.
    auto* withdraw = top<QVWithDrawCenterWidget>();
    ASSERT_NE(withdraw, nullptr);
    EXPECT_EQ(text(withdraw, "withdrawAvailable"), QStringLiteral("可提现金额：¥12.50"));
    EXPECT_EQ(text(withdraw, "withdrawAccount"), QStringLiteral(" (未绑定)"));
    withdraw->findChild<QPushButton*>(QStringLiteral("withdrawAccountRow"))->click();
    settle();
    // The dialog is a route itself and not the content of one, so top() would not find it and the
    // last route is cast instead.
    auto* dialog = qobject_cast<ConfirmRoute*>(routes().routes().last());
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QLineEdit*>(QStringLiteral("bindName"))->setText(QStringLiteral("Ada"));
    dialog->findChild<QLineEdit*>(QStringLiteral("bindAccount"))->setText(QStringLiteral("ada@example.org"));
    dialog->confirmButton()->click();
    ASSERT_TRUE(waitFor([&] { return notices->toasts.contains(QStringLiteral("绑定成功！")); }, kWorkMs))
        << notices->toasts.join(',').toStdString();
    // The withdrawal page already open must show the new account without being opened again.
    EXPECT_EQ(text(withdraw, "withdrawAccount"), QStringLiteral("ada@example.org"));
    withdraw->findChild<QLineEdit*>(QStringLiteral("withdrawAmount"))->setText(QStringLiteral("10"));
    withdraw->findChild<QPushButton*>(QStringLiteral("withdrawSubmit"))->click();
    ASSERT_TRUE(waitFor([&] { return notices->toasts.contains(QStringLiteral("提现请求已经发送")); }, kWorkMs))
        << notices->toasts.join(',').toStdString();

    auto* records = open(new QVWithDrawListWidget);
    ASSERT_TRUE(waitFor([&] { return !texts(records, "recordDetail").isEmpty(); }, kWorkMs));
    const QStringList details = texts(records, "recordDetail");
    ASSERT_EQ(details.size(), 1);
    // Only a part of the line is compared, since the text around it is not what this check is
    // about.
    EXPECT_TRUE(details[0].contains(QStringLiteral(" 审核中 本地服务不办理付款"))) << details[0].toStdString();
    // The typed "10" comes back as a negative amount with two decimals.
    EXPECT_EQ(texts(records, "recordAmount"), QStringList{QStringLiteral("-10.00")});
    EXPECT_EQ(texts(records, "recordTitle"), QStringList{QStringLiteral("支付宝提现")});

    centre = openEarnings();
    // 12.50 less the 10.00 on hold: the amount leaves the withdrawable sum as soon as it is asked
    // for, before any payout.
    EXPECT_EQ(text(centre, "earningsWithdrawable"), QStringLiteral("¥ 2.50"));
    EXPECT_EQ(text(centre, "earningsRevenue"), QStringLiteral("¥ 12.50")) << "a held request is still income";
    // Checked last, so it covers the top-up, the sale and the held withdrawal together.
    EXPECT_EQ(ledgerFaults(), "");
}

// The first half leaves a paid order without credit; the second replaces the receiver and sends
// the same receipt twice, of which only the first may count.
TEST_F(LedgerEndToEnd, AReceiptTheServiceCannotVerifyStaysPendingAndIsCreditedOnceAfterARestart)
{
    // Without a verifier the service has to refuse the receipt, so the order stays pending and the
    // balance at zero.
    service.setReceiptVerifier(nullptr);
    const SignedIn reader = service.signIn("reader@example.org");
    actAs(reader);
    host->receipt = QStringLiteral("receipt-six-coins-paid");
    QVChatgeCenterwidget* wallet = openWallet();
    // No tile is clicked first, so this buys the one selected by default; the check on the pending
    // order below shows that it is product 0.
    wallet->findChild<QPushButton*>(QStringLiteral("walletConfirm"))->click();
    ASSERT_TRUE(waitFor([&] { return !notices->errors.isEmpty(); }, kWorkMs));
    EXPECT_EQ(notices->errors, QStringList{QStringLiteral("本地服务不能验证应用内购买凭据，未入账")});
    EXPECT_TRUE(notices->successes.isEmpty());
    EXPECT_EQ(text(wallet, "walletBalance"), QStringLiteral("0.00"));
    // A static call, so the pending order can be read without the receiver object, which is
    // replaced further down.
    const std::optional<CoinPurchase::PendingOrder> pending = CoinPurchase::pendingOrder();
    ASSERT_TRUE(pending);
    EXPECT_EQ(pending->productId.toStdString(), LedgerTest::productAt(service.port(), reader.token, 0));
    routes().top()->close();
    settle();

    // The next run, on a service that can verify: the store hands the unfinished receipt over again.
    service.setReceiptVerifier(verifier);
    // Stands in for a restart. The assignment destroys the old receiver before install() runs, so
    // the new one is set up last and takes the receipts that follow.
    purchase = std::make_unique<CoinPurchase>();
    purchase->install();
    // Sent by the host without any click in the wallet, so the credit must come from the receiver
    // and the remembered order alone.
    host->answer(QStringLiteral("receipt-six-coins-paid"));
    ASSERT_TRUE(waitFor([&] { return !notices->successes.isEmpty(); }, kWorkMs))
        << notices->errors.join(',').toStdString();
    EXPECT_FALSE(CoinPurchase::pendingOrder());
    host->answer(QStringLiteral("receipt-six-coins-paid"));
    settle();
    // The refused attempt is not in this count, because the service had no verifier then. The one
    // call is the first receipt after the restart; the repeat adds none.
    EXPECT_EQ(verifier->calls, 1) << "a credited order is not sent again";
    EXPECT_EQ(LedgerTest::balance(service.port(), reader.token), "6.00");
    // A freshly opened wallet must agree with the balance the service has just reported.
    EXPECT_EQ(text(openWallet(), "walletBalance"), QStringLiteral("6.00"));
    EXPECT_EQ(ledgerFaults(), "");
}

} // namespace
