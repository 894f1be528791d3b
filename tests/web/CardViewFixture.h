#pragma once

#include "CollectionFixture.h"
#include "FakeAudioPlayer.h"
#include "RecordingNotices.h"
#include "component/CardView.h"
#include "service/WebBaseService.h"

#include <QVariant>
#include <QWidget>

#include <memory>

class CardViewController;

// A card view in a shown window, with what it reported to its host.
struct ShownCard
{
    std::unique_ptr<QWidget> window;
    CardView* view = nullptr;
    QList<std::pair<QString, QVariant>> options;

    // Sides shown so far ("refreshContent" reports).
    int fills() const;
};

// Card views over a fresh collection, with the viewer bundle installed in the temporary home, fake
// audio players and recorded notices.
class CardViewFixture : public CollectionFixture
{
protected:
    static constexpr int kTimeoutMs = 10000;

    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<ShownCard> show(CardViewController& controller);
    // Waits until `fills` sides were shown and the card lies flat.
    bool waitForFills(const ShownCard& card, int fills);
    // Runs `script` in the page (beside the page's own scripts) and waits for its result.
    QVariant js(const ShownCard& card, const QString& script);
    QString userFolder() const;

    // A card of the built-in question-and-answer type.
    qint64 addQuestion(const QString& question, const QString& answer);
    // A card of a note type of our own, with one template (`qfmt`, `afmt`) over `fields`.
    qint64 addOwnTypeCard(const QStringList& fields, const QString& qfmt, const QString& afmt,
                          const QStringList& values);

    FakeAudioPlayers players;
    RecordingNotices notices;
    std::unique_ptr<WebBaseService> viewer;
};
