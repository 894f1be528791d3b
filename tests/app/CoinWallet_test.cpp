// The coin wallet and the purchase behind it: prices, sign-in, the desktop without a purchase host, and
// receipts that arrive while the wallet is open, after it closed and after a restart.

#include "AppTranslator.h"
#include "CoinPurchase.h"
#include "FakePurchaseHost.h"
#include "MinePagesFixture.h"
#include "MorvaneStartState.h"
#include "QtPrinters.h"
#include "common/MethodChannel.h"
#include "page/Login/QVLoginWidget.h"
#include "page/Mine/QVChatgeCenterwidget.h"
#include "page/Mine/QVChatgeCenterwidgetState.h"
#include "service/Preferences.h"

#include <QLabel>
#include <QPushButton>

#include <memory>

namespace {

const std::string kWallet = "/api/currency/myVirtualCurrencyContent";
const std::string kCreateOrder = "/api/pay/createOrder";
const std::string kApplePay = "/api/pay/applePay";

// A purchase starts at the wallet's confirm button, gets its order from kCreateOrder and reaches
// the purchase host on App::channel(). The receipt comes back through `start` and is verified at
// kApplePay. `purchase` is the receiver for a run of the program, and restart() swaps it in the
// middle of a test.
class CoinWallet : public MinePagesFixture
{
protected:
    void SetUp() override
    {
        MinePagesFixture::SetUp();
        Json products = Json::array();
        // The products are named p0 to p5 after their position, so an order's product_id tells
        // which tile was chosen.
        for (int i = 0; i < 6; ++i)
            products.push_back(Json{{"product", "p" + std::to_string(i)}});
        fake.reply("GET", kWallet,
                   FakeReply::envelope(1, "ok", Json{{"morvane_currency", "12.00"}, {"currencyContent", products}}));
        fake.reply("POST", kCreateOrder, FakeReply::envelope(1, "ok", Json{{"orderId", "order-1"}}));
        fake.reply("POST", kApplePay, FakeReply::envelope(1, "ok"));
        // The start screen's channel handler, which hands "apple_pay_back" to the purchase-result slot.
        App::channel().setMethodCallHandler(
            [this](const QString& method, const QVariant& argument) { start.onMethodCall(method, argument); });
        restart();
    }

    void TearDown() override
    {
        // The receiver goes first, while what the base fixture set up is still there.
        purchase.reset();
        MinePagesFixture::TearDown();
    }

    // A new run's receiver, as main() installs it.
    void restart()
    {
        // Without this reset the assignment below would build the new receiver while the old one
        // still existed. Stored preferences are left alone, so a pending order survives as it
        // would a real restart.
        purchase.reset();
        purchase = std::make_unique<CoinPurchase>();
        purchase->install();
    }

    // Waits for all six products, because the tiles and the confirm button work on the loaded
    // list. A timeout is recorded as a failure, but the wallet is still returned.
    QVChatgeCenterwidget* openWallet()
    {
        auto* wallet = open(new QVChatgeCenterwidget);
        EXPECT_TRUE(waitFor([&] { return wallet->state()->productEntries().size() == 6; }));
        return wallet;
    }

    Json bodyOf(const std::string& path, size_t index = 0) const
    {
        // An index past the last request gives a null Json, so a comparison fails instead of
        // reading outside the list.
        const auto sent = requestsTo(path);
        return index < sent.size() ? Json::parse(sent[index].body) : Json();
    }

    std::optional<QString> pending() const
    {
        // Reads the stored preference and not the receiver, so the answer holds across restart().
        // No value means that no order is waiting.
        return app->sp()->getString(QString::fromLatin1(CoinPurchase::kPendingKey));
    }

    MorvaneStartState start;
    std::unique_ptr<CoinPurchase> purchase;
};

TEST(CoinWalletPrices, TilesShowYuanInChineseAndDollarsAtSevenYuanElsewhere)
{
    // The dollar text is the amount divided by seven and rounded to one decimal: 6 / 7 = 0.857
    // gives 0.9, where cutting would give 0.8, and 388 / 7 = 55.43 gives 55.4.
    const struct
    {
        int amount;
        const char* zh;
        const char* en;
    } tiles[] = {{6, "¥ 6", "$ 0.9"},    {18, "¥ 18", "$ 2.6"},    {68, "¥ 68", "$ 9.7"},
                 {88, "¥ 88", "$ 12.6"}, {208, "¥ 208", "$ 29.7"}, {388, "¥ 388", "$ 55.4"}};
    for (const auto& tile : tiles) {
        SCOPED_TRACE(tile.amount);
        EXPECT_EQ(QVChatgeCenterwidgetState::priceText(tile.amount, QStringLiteral("zh")), QString::fromUtf8(tile.zh));
        EXPECT_EQ(QVChatgeCenterwidgetState::priceText(tile.amount, QStringLiteral("en")), QString::fromUtf8(tile.en));
    }
}

TEST_F(CoinWallet, TheWalletShowsTheBalanceAndTheLanguagesPrices)
{
    // Language and translator are in place before the wallet is built, so its first texts are
    // already English.
    AppState::instance().languageCode = QStringLiteral("en");
    AppTranslator english(QStringLiteral("en"));
    QCoreApplication::installTranslator(&english);
    QVChatgeCenterwidget* wallet = openWallet();
    EXPECT_EQ(wallet->findChild<QLabel*>(QStringLiteral("walletBalance"))->text(), QStringLiteral("12.00"));
    // Tiles count from zero, so coinPrice3 is the fourth one: 88 yuan, 88 / 7 = 12.57, shown as
    // 12.6.
    EXPECT_EQ(wallet->findChild<QLabel*>(QStringLiteral("coinPrice3"))->text(), QStringLiteral("$ 12.6"));
    EXPECT_TRUE(
        wallet->findChild<QLabel*>(QStringLiteral("walletNotice"))->text().startsWith(QStringLiteral("1. Morvane")));
}

TEST_F(CoinWallet, SignedOutTheConfirmButtonOpensTheSignInPageAndTheWalletReadsAgainOnceSignedIn)
{
    FakePurchaseHost host(App::channel());
    QVChatgeCenterwidget* wallet = openWallet();
    // The token is cleared only after openWallet() has its products, since a signed-out wallet has
    // nothing to read.
    AppState::instance().tokenString.clear();
    // The signed-out pass has to come first: the other one leaves a token behind, and the confirm
    // button would then no longer lead to the sign-in page.
    for (const bool signedIn : {false, true}) {
        SCOPED_TRACE(signedIn ? "signed in there" : "left without signing in");
        wallet->findChild<QPushButton*>(QStringLiteral("walletConfirm"))->click();
        settle();
        auto* signIn = top<QVLoginWidget>();
        ASSERT_NE(signIn, nullptr);
        EXPECT_FALSE(signIn->isRoot());
        // Counted while the sign-in page is on top, so an additional request can only come from
        // returning to the wallet.
        const size_t loads = requestsTo(kWallet).size();
        // Setting the token stands for a completed sign-in. The wallet reacts to it when the page
        // above closes.
        if (signedIn) AppState::instance().tokenString = QStringLiteral("tok");
        routes().top()->close();
        settle();
        EXPECT_EQ(top<QVChatgeCenterwidget>(), wallet);
        if (signedIn)
            EXPECT_TRUE(waitFor([&] { return requestsTo(kWallet).size() == loads + 1; }));
        else
            EXPECT_EQ(requestsTo(kWallet).size(), loads) << "still signed out: nothing to read";
    }
    // Coming back signed in only reloads the wallet. The purchase is not resumed by itself, so no
    // order exists after either pass.
    EXPECT_TRUE(requestsTo(kCreateOrder).empty());
}

TEST_F(CoinWallet, WithoutAPurchaseHostTheDesktopSaysSoAndOrdersNothing)
{
    // A host on the channel would let the purchase go ahead, so its absence is checked first.
    ASSERT_FALSE(App::channel().hasHost());
    QVChatgeCenterwidget* wallet = openWallet();
    wallet->findChild<QPushButton*>(QStringLiteral("walletConfirm"))->click();
    settle();
    EXPECT_EQ(notices->toasts, QStringList{QStringLiteral("此桌面版不支持应用内购买")});
    EXPECT_TRUE(requestsTo(kCreateOrder).empty());
    // The purchase stops before an order is made, so nothing is stored to wait for a receipt.
    EXPECT_FALSE(pending());
}

TEST_F(CoinWallet, TheFifthTileOrdersTheFifthProductAndAFifteenCharacterReceiptIsVerified)
{
    FakePurchaseHost host(App::channel());
    QVChatgeCenterwidget* wallet = openWallet();
    wallet->findChild<QPushButton*>(QStringLiteral("coinTile4"))->click();
    wallet->findChild<QPushButton*>(QStringLiteral("walletConfirm"))->click();
    ASSERT_TRUE(waitFor([&] { return host.products.size() == 1; }));
    EXPECT_EQ(host.products, QStringList{QStringLiteral("p4")});
    EXPECT_EQ(bodyOf(kCreateOrder), (Json{{"user_id", "31"}, {"product_id", "p4"}, {"payment_method", "apple_pay"}}));
    EXPECT_EQ(notices->statuses, QStringList{QStringLiteral("正在获取订单信息")});

    // Fourteen characters are one short of the least that counts as a receipt. The order stays
    // pending, which lets the fifteen-character answer below still find it.
    host.answer(QString(14, QLatin1Char('r')));
    settle();
    EXPECT_TRUE(requestsTo(kApplePay).empty()) << "fourteen characters are no receipt";
    // Taken after the short receipt was ignored, so the one additional load belongs to the
    // verified purchase.
    const size_t walletLoads = requestsTo(kWallet).size();
    host.answer(QString(15, QLatin1Char('r')));
    ASSERT_TRUE(waitFor([&] { return !notices->successes.isEmpty(); }));
    // The order id is the one kCreateOrder replied with, and the product is the tile's. The host's
    // answer supplies only the receipt text.
    EXPECT_EQ(bodyOf(kApplePay), (Json{{"user_id", "31"},
                                       {"sandbox", 0},
                                       {"receipt_data", std::string(15, 'r')},
                                       {"product_id", "p4"},
                                       {"orderId", "order-1"},
                                       {"is_restore_purchase", 0}}));
    EXPECT_EQ(notices->successes, QStringList{QStringLiteral("购买成功")});
    EXPECT_TRUE(waitFor([&] { return requestsTo(kWallet).size() == walletLoads + 1; })) << "the wallet reloads";
    EXPECT_FALSE(pending());
}

TEST_F(CoinWallet, AReceiptAfterTheWalletClosedOrAfterARestartIsVerifiedWithTheStoredOrderOnce)
{
    for (const bool restarted : {false, true}) {
        SCOPED_TRACE(restarted ? "after a restart" : "after the wallet closed");
        FakePurchaseHost host(App::channel());
        QVChatgeCenterwidget* wallet = openWallet();
        wallet->findChild<QPushButton*>(QStringLiteral("coinTile2"))->click();
        wallet->findChild<QPushButton*>(QStringLiteral("walletConfirm"))->click();
        // The page may close only once the order is stored. From then on a receipt can be matched
        // without the wallet.
        ASSERT_TRUE(waitFor([&] { return pending().has_value(); }));
        routes().top()->close();
        settle();
        // The new receiver starts with nothing in memory, so the order can only come from the
        // preferences.
        if (restarted) restart();
        // Requests add up over both passes: this is 0 in the first and 1 in the second, and it is
        // also the index of the request about to be sent.
        const size_t verified = requestsTo(kApplePay).size();

        host.answer(QStringLiteral("receipt-after-the-page"));
        ASSERT_TRUE(waitFor([&] { return requestsTo(kApplePay).size() == verified + 1; }));
        EXPECT_EQ(bodyOf(kApplePay, verified)["orderId"], "order-1");
        EXPECT_EQ(bodyOf(kApplePay, verified)["product_id"], "p2");
        // The repeated receipt must wait until the stored order is gone, because its absence is
        // what keeps the second answer from being sent.
        EXPECT_TRUE(waitFor([&] { return !pending(); }));
        host.answer(QStringLiteral("receipt-after-the-page"));
        settle();
        EXPECT_EQ(requestsTo(kApplePay).size(), verified + 1) << "a verified order is not sent again";
    }
}

TEST_F(CoinWallet, ARefusedVerificationKeepsThePendingOrder)
{
    // Replaces the accepting reply from SetUp() for this test.
    fake.reply("POST", kApplePay, FakeReply::envelope(400, "本地服务不能验证应用内购买凭据，未入账"));
    FakePurchaseHost host(App::channel());
    // With the receipt set beforehand the host answers by itself, so answer() is not called here.
    // At twenty characters it is long enough to be sent for verification.
    host.receipt = QStringLiteral("receipt-refused-here");
    QVChatgeCenterwidget* wallet = openWallet();
    wallet->findChild<QPushButton*>(QStringLiteral("walletConfirm"))->click();
    ASSERT_TRUE(waitFor([&] { return !notices->errors.isEmpty(); }));
    EXPECT_EQ(notices->errors, QStringList{QStringLiteral("本地服务不能验证应用内购买凭据，未入账")});
    EXPECT_TRUE(notices->successes.isEmpty());
    // Only a successful verification removes the order. After a refusal it stays stored, so a
    // later receipt can still be matched to it.
    ASSERT_TRUE(pending());
    EXPECT_TRUE(pending()->contains(QStringLiteral("order-1")));
}

} // namespace
