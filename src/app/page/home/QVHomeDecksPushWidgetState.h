#pragma once

#include "DeckPublishRun.h"
#include "common/Json.h"
#include "service/DecksModel.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

class DbService;

// The data and operations of the publish page: the store's default cover, its stages and the labels of
// the chosen stage, the form's texts, and publishing, which exports the deck as a package, uploads it and
// registers it with the store. A publish goes on when the page closes; the page hears of it only while
// it lives.
class QVHomeDecksPushWidgetState : public QObject
{
    Q_OBJECT
public:
    static constexpr int kIntroductionLimit = 50;
    // The stage the service makes the default, and the one sent when none is chosen.
    static constexpr qint64 kDefaultStage = 1;
    // The store's default cover, used when the deck shows no cover the store holds.
    static constexpr qint64 kDefaultCover = 1;

    explicit QVHomeDecksPushWidgetState(DecksModel decksModel, QObject* parent = nullptr);

    const DecksModel& decksModel() const { return m_model; }

    // Sends the cover and the stage requests.
    void initState();
    void getCoverList();
    void getStageList();
    void getTagList();

    const Json& coverEntries() const { return m_coverEntries; }
    const QString& coverUrl() const { return m_coverUrl; }
    const Json& stageEntries() const { return m_stageEntries; }
    const std::optional<Json>& chosenStage() const { return m_chosenStage; }
    const Json& labelEntries() const { return m_labelEntries; }
    const std::optional<Json>& chosenLabel() const { return m_chosenLabel; }
    // The stage tile's text: the chosen stage's, or "大学" when none is chosen.
    QString stageText() const;
    QString labelText() const;

    // The stage picker's choice: the stage in force changes nothing; another one drops the label and asks
    // for the new stage's labels.
    void chooseStage(const Json& entry);
    void chooseLabel(const Json& entry);

    const QString& name() const { return m_name; }
    void setName(const QString& text);
    const QString& introduction() const { return m_introduction; }
    // Cut to 50 characters.
    void setIntroduction(const QString& text);
    const QString& price() const { return m_price; }
    void setPrice(const QString& text);

    // The publish button: exports, uploads and publishes; a tap while that runs starts nothing.
    void exportDeck();
    bool isPublishing() const { return m_publishing; }
    // The store took the deck: the form sends nothing more.
    bool isPublished() const { return m_published; }
    qint64 cardCount() const { return m_cardCount; }
    const QString& fileSizeText() const { return m_fileSizeText; }

    // The database the export reads (the application's collection unless a test sets one).
    void setDatabase(DbService* db) { m_db = db; }

Q_SIGNALS:
    void changed();
    // The progress dialog opens; its status texts follow through exportStatus.
    void showExporting();
    void exportStatus(const QString& status);
    // The publish ended: the progress dialog closes, and with `topRoute` the route on top (the dialog,
    // else the page itself while it is on top).
    void closeRequested(bool topRoute);
    // The store took the deck (after closeRequested): the page has done its work.
    void published();

private:
    Json publishForm() const;

    DecksModel m_model;
    DbService* m_db = nullptr;
    Json m_coverEntries = Json::array();
    QString m_coverUrl;
    Json m_stageEntries = Json::array();
    std::optional<Json> m_chosenStage;
    Json m_labelEntries = Json::array();
    std::optional<Json> m_chosenLabel;
    QString m_name;
    QString m_introduction;
    QString m_price;
    bool m_publishing = false;
    bool m_published = false;
    // The deck's own cover: an uploaded picture's address, or the number of a built-in cover.
    QString m_deckCoverUrl;
    qint64 m_coverId = kDefaultCover;
    qint64 m_cardCount = 0;
    QString m_fileSizeText;
    // Label replies for a stage no longer chosen change nothing.
    quint64 m_labelRequest = 0;
};
