// The creator's earnings centre, withdraw page and withdrawal records against the scripted service.

#include "AppTranslator.h"
#include "MinePagesFixture.h"
#include "QtPrinters.h"
#include "component/ConfirmRoute.h"
#include "page/Mine/QVMineEarningCneterWidget.h"
#include "page/Mine/QVMineEarningCneterWidgetState.h"
#include "page/Mine/QVMineSalesDataWidget.h"
#include "page/Mine/QVWithDrawCenterWidget.h"
#include "page/Mine/QVWithDrawCenterWidgetState.h"
#include "page/Mine/QVWithDrawListWidget.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Each test scripts a reply per path, opens a page and compares the label texts, toasts and
// request bodies that result. The Earnings fixture supplies default replies, and openCentre() adds
// the centre's own reply because its data differs from test to test. Withdraw builds on that
// fixture and reaches the withdraw page by tapping the centre's button, so both pages are alive
// together. Replies arrive asynchronously, so a reply must be registered before the page that asks
// for it opens, and a test waits for a visible effect before it reads the result.
const std::string kCentre = "/api/user/revenueCenter";
const std::string kIncome = "/api/user/userRevenuesRecord";
const std::string kBind = "/api/user/bindUserWithdrawAccount";
const std::string kSubmit = "/api/user/userWithdrawSubmit";
const std::string kRecords = "/api/user/userWithdrawalRecord";

class Earnings : public MinePagesFixture
{
protected:
    void SetUp() override
    {
        // The base set-up runs first because the replies below are registered on the inherited
        // fake service.
        MinePagesFixture::SetUp();
        // An empty list is still a successful answer. A test that needs income rows registers this
        // path again before it opens the centre.
        fake.reply("GET", kIncome, FakeReply::envelope(1, "ok", Json{{"list", Json::array()}}));
        fake.reply("POST", kBind, FakeReply::envelope(1, "ok"));
        fake.reply("POST", kSubmit, FakeReply::envelope(1, "ok"));
    }

    // Opens the centre and waits for both of its replies.
    QVMineEarningCneterWidget* openCentre(const Json& data)
    {
        fake.reply("GET", kCentre, FakeReply::envelope(1, "ok", data));
        auto* centre = new QVMineEarningCneterWidget;
        int replies = 0;
        // Connected before the page opens, so neither reply's signal can be missed.
        const auto counting =
            QObject::connect(centre->state(), &QVMineEarningCneterWidgetState::changed, [&replies] { ++replies; });
        open(centre);
        // The centre and the income records each answer once, which makes two signals. This is
        // EXPECT because ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(waitFor([&] { return replies == 2; }));
        // The lambda writes to a local variable by reference, so a later change signal would touch
        // a dead stack slot if the connection outlived this function.
        QObject::disconnect(counting);
        return centre;
    }

    // A missing label gives "(none)", so a wrong name fails the comparison instead of
    // dereferencing null, and it stays distinct from a label that exists but is empty.
    QString text(QWidget* page, const char* name) const
    {
        auto* label = page->findChild<QLabel*>(QString::fromLatin1(name));
        return label ? label->text() : QStringLiteral("(none)");
    }

    // Null both when no route is open and when the top route is something other than a
    // ConfirmRoute, so tests also use it to check that a dialog has gone.
    ConfirmRoute* topConfirm() const
    {
        return routes().routes().isEmpty() ? nullptr : qobject_cast<ConfirmRoute*>(routes().routes().last());
    }
};

TEST_F(Earnings, MissingAmountsShowZeroAndAMissingAccountShowsNotBound)
{
    QVMineEarningCneterWidget* centre = openCentre(Json::object());
    EXPECT_EQ(text(centre, "earningsWithdrawable"), QStringLiteral("¥ 0"));
    EXPECT_EQ(text(centre, "earningsRevenue"), QStringLiteral("¥ 0"));
    EXPECT_EQ(text(centre, "earningsWithdrawn"), QStringLiteral("¥ 0"));
    EXPECT_EQ(text(centre, "earningsRule"), QString());

    centre->findChild<QPushButton*>(QStringLiteral("earningsWithdraw"))->click();
    settle();
    auto* withdraw = top<QVWithDrawCenterWidget>();
    ASSERT_NE(withdraw, nullptr);
    // The leading space is part of the expected text.
    EXPECT_EQ(text(withdraw, "withdrawAccount"), QStringLiteral(" (未绑定)"));
    // This page writes the amount without a space after the sign, unlike the centre's "¥ 0".
    EXPECT_EQ(text(withdraw, "withdrawAvailable"), QStringLiteral("可提现金额：¥0"));
}

TEST_F(Earnings, AmountsAndIncomeRecordsShowAsTheServiceWroteThem)
{
    // Takes the place of the empty list from SetUp. It has to be registered before openCentre(),
    // which triggers the request.
    fake.reply(
        "GET", kIncome,
        FakeReply::envelope(
            1, "ok",
            Json{{"list",
                  Json::array({{{"title", "Deck"}, {"pay_time", "2026-12-01 10:00:00"}, {"total_fee", "12.50"}}})}}));
    // The amounts come in both JSON forms on purpose: the number 7.5 shows as "7.5", while the
    // string "12.50" keeps its trailing zero.
    QVMineEarningCneterWidget* centre = openCentre(Json{{"withdraw_amount", 7.5},
                                                        {"total_revenue_amount", "12.50"},
                                                        {"total_withdrawn_amount", "0.00"},
                                                        {"withdrawal_rule", "rule"}});
    EXPECT_EQ(text(centre, "earningsWithdrawable"), QStringLiteral("¥ 7.5"));
    EXPECT_EQ(text(centre, "earningsRevenue"), QStringLiteral("¥ 12.50"));
    EXPECT_EQ(text(centre, "earningsRule"), QStringLiteral("rule"));
    // openCentre() waits for the state's signals, not for the row's label, so the label is polled
    // for here. The page puts the plus sign before the service's "12.50".
    ASSERT_TRUE(waitFor([&] { return text(centre, "recordAmount") == QStringLiteral("+12.50"); }));
    EXPECT_EQ(text(centre, "recordDetail"), QStringLiteral("2026-12-01 10:00:00"));
    EXPECT_EQ(requestsTo(kIncome).front().queryValue("limit"), "200");
}

TEST_F(Earnings, TheWithdrawButtonOnThePictureHoldsItsWholeTextInEitherLanguage)
{
    for (const char* language : {"zh", "en"}) {
        SCOPED_TRACE(language);
        AppTranslator table{QString::fromLatin1(language)};
        // The translator covers the building of the page and is taken out again before anything is
        // measured.
        QCoreApplication::installTranslator(&table);
        QVMineEarningCneterWidget* centre = openCentre(Json::object());
        QCoreApplication::removeTranslator(&table);
        auto* button = centre->findChild<QPushButton*>(QStringLiteral("earningsWithdraw"));
        const QWidget* picture = button->parentWidget();
        // Leaves at least 8 pixels beyond the text: a caption 60 pixels long needs a button of 68
        // or more.
        EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(button->text()) + 8)
            << button->text().toStdString();
        // A widget's geometry is in its parent's coordinates, so it can be compared with the
        // picture's own rect directly.
        EXPECT_TRUE(picture->rect().contains(button->geometry())) << "the button stays on its picture";
        // Closes this language's centre so that the next pass opens its own.
        routes().top()->close();
        settle();
    }
}

TEST_F(Earnings, TheSalesMenuLeadsToTheCentreAndReviewsStayOnTheMenu)
{
    // The envelope carries no data at all here, and the centre must still open.
    fake.reply("GET", kCentre, FakeReply::envelope(1, "ok"));
    auto* menu = open(new QVMineSalesDataWidget);
    menu->findChild<QPushButton*>(QStringLiteral("salesReviews"))->click();
    settle();
    // Tapping reviews raises one toast and pushes no page.
    EXPECT_EQ(top<QVMineSalesDataWidget>(), menu);
    EXPECT_EQ(notices->toasts, QStringList{QStringLiteral("暂无评价")});
    menu->findChild<QPushButton*>(QStringLiteral("salesEarnings"))->click();
    settle();
    EXPECT_NE(top<QVMineEarningCneterWidget>(), nullptr);
}

// Adds the two steps the withdraw tests share, both done by tapping the pages' own buttons.
class Withdraw : public Earnings
{
protected:
    // The result is null if the tap did not bring the withdraw page to the top, so callers check
    // it before use.
    QVWithDrawCenterWidget* openWithdraw(QVMineEarningCneterWidget* centre)
    {
        centre->findChild<QPushButton*>(QStringLiteral("earningsWithdraw"))->click();
        settle();
        return top<QVWithDrawCenterWidget>();
    }

    // Opens the binding dialog, types into its fields and taps "确定".
    void bind(QVWithDrawCenterWidget* page, const QString& name, const QString& account)
    {
        page->findChild<QPushButton*>(QStringLiteral("withdrawAccountRow"))->click();
        settle();
        ConfirmRoute* dialog = topConfirm();
        // A failed ASSERT leaves this helper but not the calling test, which goes on with its next
        // line.
        ASSERT_NE(dialog, nullptr);
        // An empty argument leaves the field as the dialog opened it; it does not clear the field.
        if (!name.isEmpty()) dialog->findChild<QLineEdit*>(QStringLiteral("bindName"))->setText(name);
        if (!account.isEmpty()) dialog->findChild<QLineEdit*>(QStringLiteral("bindAccount"))->setText(account);
        dialog->confirmButton()->click();
        settle();
    }
};

TEST_F(Withdraw, BindingChecksComeAfterTheDialogClosesAndABindingShowsInBothPages)
{
    QVMineEarningCneterWidget* centre = openCentre(Json::object());
    QVWithDrawCenterWidget* page = openWithdraw(centre);
    ASSERT_NE(page, nullptr);

    // With both fields empty the name is asked for first. Once the name is given, the account is
    // asked for.
    bind(page, QString(), QString());
    EXPECT_EQ(notices->toasts, QStringList{QStringLiteral("请输入用户名")});
    bind(page, QStringLiteral("Ada"), QString());
    EXPECT_EQ(notices->toasts.last(), QStringLiteral("请输入账号"));
    EXPECT_EQ(topConfirm(), nullptr) << "the dialog closed before the checks";
    // Both refusals are made on the client, so the service has seen no binding request.
    EXPECT_TRUE(requestsTo(kBind).empty());

    bind(page, QStringLiteral("Ada"), QStringLiteral("ada@example.org"));
    ASSERT_TRUE(waitFor([&] { return notices->toasts.last() == QStringLiteral("绑定成功！"); }));
    // The request is compared whole, so an extra or a missing field fails too.
    EXPECT_EQ(Json::parse(requestsTo(kBind).front().body),
              (Json{{"user_id", "31"}, {"alipay_account", "ada@example.org"}, {"alipay_real_name", "Ada"}}));
    EXPECT_EQ(text(page, "withdrawAccount"), QStringLiteral("ada@example.org"));
    // The bind reply carries no data, so this entry comes from what was typed, under the names
    // account and real_name instead of the request's alipay_ names. It is read from the centre's
    // state although the binding was made on the withdraw page.
    EXPECT_EQ(*centre->state()->payoutAccounts(),
              (Json::array({{{"account", "ada@example.org"}, {"real_name", "Ada"}}})));

    routes().top()->close();
    settle();
    // A second withdraw page is opened from the same centre, so the account it shows cannot come
    // from the first page's label.
    QVWithDrawCenterWidget* again = openWithdraw(centre);
    EXPECT_EQ(text(again, "withdrawAccount"), QStringLiteral("ada@example.org")) << "one list behind both pages";
}

TEST_F(Withdraw, TheBindingDialogsFieldsSpanTheCardAndShowTheirWholeHints)
{
    QVWithDrawCenterWidget* page = openWithdraw(openCentre(Json::object()));
    ASSERT_NE(page, nullptr);
    for (const char* language : {"zh", "en"}) {
        SCOPED_TRACE(language);
        // Set before the tap, so that the dialog the tap opens is built under this language.
        AppState::instance().languageCode = QString::fromLatin1(language);
        page->findChild<QPushButton*>(QStringLiteral("withdrawAccountRow"))->click();
        settle();
        ConfirmRoute* dialog = topConfirm();
        ASSERT_NE(dialog, nullptr);
        for (const char* name : {"bindName", "bindAccount"}) {
            SCOPED_TRACE(name);
            auto* field = dialog->findChild<QLineEdit*>(QString::fromLatin1(name));
            ASSERT_NE(field, nullptr);
            // The field may fall short of the card by 40 pixels in total: a card 300 wide needs a
            // field of at least 260.
            EXPECT_GE(field->width(), dialog->card()->width() - 40);
            EXPECT_GE(field->height(), 36);
            // The room for the hint is the field less its text margins and 12 pixels on each side:
            // a field 280 wide without text margins leaves 256.
            const QRect inside = field->rect().marginsRemoved(field->textMargins()).adjusted(12, 0, -12, 0);
            EXPECT_LE(field->fontMetrics().horizontalAdvance(field->placeholderText()), inside.width())
                << field->placeholderText().toStdString();
            // Inside the card, over the buttons.
            const QRect inCard(field->mapTo(dialog->card(), QPoint(0, 0)), field->size());
            EXPECT_TRUE(dialog->card()->rect().contains(inCard));
            // QRect::bottom() is top + height - 1, so a field at 50 with height 36 ends at 85 and
            // a button starting at 86 passes. The two may touch but not overlap.
            EXPECT_LT(inCard.bottom(), dialog->confirmButton()->geometry().top());
        }
        // The dialog must go before the next pass, which taps the row again and looks for a new
        // one on top.
        dialog->close();
        settle();
    }
}

TEST_F(Withdraw, AWithdrawalSendsTheFieldsTextAsTyped)
{
    QVWithDrawCenterWidget* page = openWithdraw(openCentre(Json{{"withdraw_amount", "2.50"}}));
    EXPECT_EQ(text(page, "withdrawAvailable"), QStringLiteral("可提现金额：¥2.50"));
    // One at a time: two requests in flight may reach the service in either order.
    for (const char* typed : {"", "1e3"}) {
        // Counted before the tap, so each pass waits for exactly one more request.
        const size_t sent = requestsTo(kSubmit).size();
        page->findChild<QLineEdit*>(QStringLiteral("withdrawAmount"))->setText(QString::fromUtf8(typed));
        page->findChild<QPushButton*>(QStringLiteral("withdrawSubmit"))->click();
        // Both counts have to move: the first pass waits for one request and one toast, the second
        // for two of each.
        ASSERT_TRUE(
            waitFor([&] { return requestsTo(kSubmit).size() == sent + 1 && notices->toasts.size() == int(sent + 1); }));
    }
    // An empty field is sent as an empty string; it is neither dropped nor turned into 0.
    EXPECT_EQ(Json::parse(requestsTo(kSubmit)[0].body), (Json{{"user_id", "31"}, {"withdraw_amount", ""}}));
    // "1e3" arrives unchanged, which shows that the text is not parsed into a number on its way.
    EXPECT_EQ(Json::parse(requestsTo(kSubmit)[1].body)["withdraw_amount"], "1e3");
    EXPECT_EQ(notices->toasts.first(), QStringLiteral("提现请求已经发送"));
}

TEST_F(Withdraw, RecordsShowTheirStatusText)
{
    Json list = Json::array();
    // One record for each status, alike in everything else, so the detail lines can differ in the
    // status word alone.
    for (int status : {0, 1, 2, 3})
        list.push_back(Json{{"type_text", "支付宝提现"},
                            {"created_at", "2026-12-01"},
                            {"status", status},
                            {"remark", "r"},
                            {"withdraw_amount", "10.00"}});
    fake.reply("GET", kRecords, FakeReply::envelope(1, "ok", Json{{"list", list}}));
    auto* records = open(new QVWithDrawListWidget);
    // The rows appear after the reply has been handled, so the test waits until there is one
    // detail label per record.
    ASSERT_TRUE(waitFor([&] { return records->findChildren<QLabel*>(QStringLiteral("recordDetail")).size() == 4; }));
    QStringList details;
    for (QLabel* label : records->findChildren<QLabel*>(QStringLiteral("recordDetail")))
        details.append(label->text());
    // Status 1 reads as under review and 2 as approved, while 0 and 3 share the failed text. The
    // list is compared in order, so the rows must follow the service's order.
    EXPECT_EQ(details, (QStringList{QStringLiteral("2026-12-01 审核失败 r"), QStringLiteral("2026-12-01 审核中 r"),
                                    QStringLiteral("2026-12-01 审核成功 r"), QStringLiteral("2026-12-01 审核失败 r")}));
    // A withdrawal is shown with a minus sign, where an income record has a plus.
    EXPECT_EQ(records->findChildren<QLabel*>(QStringLiteral("recordAmount")).first()->text(), QStringLiteral("-10.00"));
}

} // namespace
