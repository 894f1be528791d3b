/*
 * Puts card views into real windows and reads their rendered pages back. show() hands each view a
 * callback that appends the host's reports to the card's `options`; waitForFills() polls that
 * list, and js() then questions the page once a side is there. The viewer service is made in
 * SetUp() and lent to the views as a plain pointer, so a ShownCard has to be gone before
 * TearDown() runs.
 */
#include "CardViewFixture.h"

#include <memory>

#include "CardRows.h"
#include "CardScreens.h"
#include "Wait.h"
#include "component/CardViewController.h"
#include "service/FileService.h"

#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineView>

// The count only grows, since other reports such as "audioSrcList" are skipped and nothing is
// removed: front, back and front again make 3.
int ShownCard::fills() const
{
    return int(std::count_if(options.cbegin(), options.cend(),
                             [](const auto& option) { return option.first == QLatin1String("refreshContent"); }));
}

void CardViewFixture::SetUp()
{
    CollectionFixture::SetUp();
    viewer = std::make_unique<WebBaseService>(&preferences());
}

void CardViewFixture::TearDown()
{
    viewer.reset();
    CollectionFixture::TearDown();
}

std::unique_ptr<ShownCard> CardViewFixture::show(CardViewController& controller)
{
    auto card = std::make_unique<ShownCard>();
    card->window = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(card->window.get());
    // The callback keeps the heap object's address, which stays the same when the unique_ptr moves
    // to the caller; a reference to the local `card` would dangle.
    ShownCard* shown = card.get();
    card->view = new CardView(
        &controller,
        {.colRow = owner.get(), .preferences = &preferences(), .viewer = viewer.get(), .screens = appCardScreens()},
        [shown](const QString& name, const QVariant& data) {
            shown->options.append({name, data});
        });
    // Adding the view to the layout makes the window its parent, so the window deletes it and
    // ShownCard::view owns nothing.
    layout->addWidget(card->view);
    card->window->resize(420, 600);
    card->window->show();
    return card;
}

bool CardViewFixture::waitForFills(const ShownCard& card, int fills)
{
    return waitFor([&] { return card.fills() >= fills && !card.view->isFlipping(); }, kTimeoutMs);
}

QVariant CardViewFixture::js(const ShownCard& card, const QString& script)
{
    // Shared, not on this frame: a late answer (after a timeout) must not write into a returned call.
    auto result = std::make_shared<std::optional<QVariant>>();
    card.view->webView()->page()->runJavaScript(script, [result](const QVariant& value) { *result = value; });
    // The optional separates "no answer yet" from an answer of undefined, which arrives as an
    // invalid QVariant.
    EXPECT_TRUE(waitFor([&] { return result->has_value(); }, kTimeoutMs)) << script.toStdString();
    return result->value_or(QVariant());
}

QString CardViewFixture::userFolder() const
{
    return *FileService::getUserFilePath();
}

qint64 CardViewFixture::addQuestion(const QString& question, const QString& answer)
{
    const qint64 nid = addNote();
    EXPECT_TRUE(db->update(QStringLiteral("notes"), Row{{"flds", CardRows::joinFields({question, answer})}},
                           QStringLiteral("id = ?"), {nid})
                    .ok());
    return addCard({.nid = nid});
}

qint64 CardViewFixture::addOwnTypeCard(const QStringList& fields, const QString& qfmt, const QString& afmt,
                                       const QStringList& values)
{
    const Json model = CardRows::noteType(0, fields, {{qfmt, afmt}});
    editDocument(QStringLiteral("models"),
                 [&](Json& models) { models[std::to_string(model["id"].get<qint64>())] = model; });
    const qint64 nid = addNote();
    EXPECT_TRUE(db->update(QStringLiteral("notes"),
                           Row{{"mid", model["id"].get<qint64>()}, {"flds", CardRows::joinFields(values)}},
                           QStringLiteral("id = ?"), {nid})
                    .ok());
    return addCard({.nid = nid});
}
