#pragma once

#include "CardViewServices.h"
#include "common/Row.h"
#include "service/CardService.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

class AudioPlayer;
class CardPageHost;
class CardViewState;

// What drives a card view (a screen's CardViewController): the card it shows, and the view it reaches.
class CardViewDriver
{
public:
    // The card to show; none yet: nothing shows.
    virtual std::optional<qint64> cardId() const = 0;
    // `view` shows the driver's card from now on.
    virtual void attach(CardViewState* view) = 0;
    // The object behind the driver, watched so that a view that outlives it drops it.
    virtual QObject* driverObject() = 0;

protected:
    ~CardViewDriver() = default;
};

// The data and operations of one card view, without any widget: it renders the controller's card,
// fills the front or the back into the page, flips after the pause, compares typed answers, plays the
// side's first medium, and reports each filled side to the host. The view (or a test) gives it the
// page through CardPageHost.
class CardViewState : public QObject
{
    Q_OBJECT
public:
    // The host's callback: "audioSrcList" with the page's audio sources, then "refreshContent" with
    // "getContent", after every side shown.
    using OnOption = std::function<void(const QString& name, const QVariant& data)>;

    static constexpr int kFlipPauseMs = 120;
    static constexpr int kDelayFrontMs = 1100;
    static constexpr int kFlipDurationMs = 300;

    CardViewState(CardViewDriver* controller, CardViewServices services, CardPageHost* page, OnOption onOption,
                  bool delayFront, QObject* parent = nullptr);
    ~CardViewState() override;

    // Attaches to the controller and installs the viewer bundle; the controller's card shows once the
    // viewer folder is known.
    void start();

    // Whether the view plays the side's first medium itself (when the preference allows it); a host
    // that plays the page's audio on its own turns it off.
    void setAutoPlayEnabled(bool enabled) { m_autoPlay = enabled; }

    // The controller's operations.
    void changeToCard();
    void showFront();
    void flipFront();
    void flipBack();
    void refresh();
    void randomCover();
    void scroll(bool down);
    void pageText(QObject* context, std::function<void(const std::optional<QString>&)> done);

    // The tag row: the shown note's tags in order (none without a note).
    QStringList tags() const;
    // Puts `tag` in front of the note's tags; a tag the note has already is refused with a toast.
    void addTag(const QString& tag);
    // Reads the shown note again (its tags changed elsewhere); the page keeps what it shows.
    void reloadNote();
    // The cards of the notes that carry `tag` (whole tags), at most 10000.
    RowList tagCards(const QString& tag) const;
    // The cards whose notes link to the controller's card.
    RowList backLinkCards() const;

    const std::optional<QString>& viewerFolder() const { return m_viewerFolder; }
    const std::optional<QVariantMap>& viewData() const { return m_viewData; }
    // The link lists of the bottom row: taken on a change of card and a random cover only. The
    // back-links arrive after the card is shown (linksChanged); until then the list is empty.
    const QStringList& atCardsList() const { return m_atCardsList; }
    const QVariantList& bAtCardsList() const { return m_bAtCardsList; }
    bool backLinksPending() const { return m_backLinksPending; }
    // True when the front was filled last.
    bool showsFront() const { return m_sideFront; }
    // The body of the side shown last or being shown (empty before the first card).
    QString shownText() const;
    AudioPlayer* audioPlayer() const { return m_player; }

Q_SIGNALS:
    void viewerReady(const QString& folder);
    void viewDataChanged();
    // The note in the view data was read again (its tags).
    void noteChanged();
    // The back-links of the shown card arrived.
    void linksChanged();

private:
    bool ready() const { return m_viewerFolder.has_value(); }
    CardViewSettings settings() const;
    std::optional<qint64> noteId() const;
    bool fetchCard(bool takeLinks);
    // Empties the link lists for the card now shown and asks for its back-links, if it has a note.
    void takeLinks(bool readBackLinks);
    void onBackLinks(quint64 generation, qint64 cardId, const Expected<RowList>& rows);
    void fillFront();
    void fillBack();
    void fillSide(bool front);
    std::optional<QString> buildPage(bool front, const QString& content) const;
    void show(bool front, const QString& html);
    void afterFill();
    void playFirstMedium(bool front);
    void later(int ms, std::function<void()> fn);
    // Fills a side after a pause unless another side or card was asked for meanwhile.
    void sideAfter(int ms, std::function<void()> fill);

    // The driver, while the object behind it lives.
    CardViewDriver* driver() const { return m_driverObject ? m_driver : nullptr; }
    CardViewDriver* m_driver;
    QPointer<QObject> m_driverObject;
    CardViewServices m_services;
    CardPageHost* m_page;
    OnOption m_onOption;
    bool m_delayFront;
    std::unique_ptr<CardService> m_cardService;
    AudioPlayer* m_player;
    bool m_autoPlay = true;

    std::optional<QString> m_viewerFolder;
    std::optional<QVariantMap> m_viewData;
    QStringList m_atCardsList;
    QVariantList m_bAtCardsList;
    bool m_backLinksPending = false;
    // Back-link answers for a card no longer shown are dropped: only the latest request may fill.
    quint64 m_links = 0;
    bool m_sideFront = false;
    QString m_shownBody;
    // Fillings are not queued: only the one asked for last finishes its steps.
    quint64 m_fill = 0;
    // Side requests: a paused flip or a delayed front fills only while it is still the latest, so a
    // flip towards the back still waiting never shows the back of the card that came after it.
    quint64 m_turn = 0;
};
