#pragma once

#include "common/Row.h"
#include "common/StoredValues.h"

#include <QObject>
#include <QStringList>
#include <QVariant>

#include <optional>

class CardRowList;
class CardViewController;
class ColRowOwner;
class Preferences;
class TTSPlayer;

// What the linked-cards sheet reads: the collection, the voice preferences, the interface language.
struct CardAtServices
{
    ColRowOwner* colRow = nullptr;
    const Preferences* preferences = nullptr;
    QString languageCode;
};

// The linked-cards sheet's data: the linked cards paged one at a time (tab 0, "链接") and the cards
// linking here (tab 1, "被链接"), the current page's card and side, and reading it aloud.
class CardAtWidgetState : public QObject
{
    Q_OBJECT
public:
    struct Speech
    {
        QString voice;
        SpeechEngine engine = SpeechEngine::Http;
    };

    // Ids that are not whole numbers are left out; the back-link rows become the list the review
    // browser shares.
    CardAtWidgetState(const QStringList& allId, const RowList& backLinkCards, int startIndex, CardAtServices services,
                      QObject* parent = nullptr);
    ~CardAtWidgetState() override;

    // Makes the controllers and, for a start index within the list, loads that page's card.
    void initState();

    int tab() const { return m_tab; }
    void setTab(int tab);
    int index() const { return m_index; }
    const QList<qint64>& allId() const { return m_allId; }
    int linkCount() const { return int(m_allId.size()); }
    int backLinkCount() const;
    CardRowList& backLinks() const { return *m_backLinks; }
    CardViewController* controller(int page) const { return m_controllers.value(page); }
    const std::optional<Row>& currentCard() const { return m_currentCard; }
    bool answerShown() const { return m_answerShown; }
    bool playing() const { return m_playing; }
    TTSPlayer* player() const { return m_player; }

    // Reads the card of the current page; a missing card leaves the previous one (false).
    bool loadNoteData();
    // The current page's own card has been read (a linked card may be gone).
    bool pageLoaded() const;
    void changePage(int page);
    void onTapShowAnswer();
    // Reads the current page aloud, or stops the reading.
    void playContentVoice();
    // The card views' option callback: nothing here needs their reports.
    void onCardOptionNotify(const QString&, const QVariant&) {}

    // The voice of the current card's deck for the side shown, and the engine its id belongs to.
    Speech speechChoice() const;

Q_SIGNALS:
    void changed();
    void playingChanged(bool playing);

private:
    void read(const QString& text);
    void setPlaying(bool playing);

    QList<qint64> m_allId;
    CardRowList* m_backLinks;
    int m_startIndex;
    CardAtServices m_services;
    int m_tab = 0;
    int m_index = 0;
    QList<CardViewController*> m_controllers;
    std::optional<Row> m_currentCard;
    bool m_answerShown = false;
    QString m_frontText;
    bool m_playing = false;
    TTSPlayer* m_player;
};
