#pragma once

#include "common/Json.h"

#include <QObject>
#include <QString>

#include <memory>

class DbService;

// One publish of a deck: the package export on a worker connection, the upload of the package, then the
// store's PublishResource request. It belongs to the application, not to the publish page, so leaving
// the page lets it finish; the page hears of it only while it lives. The export's working folder goes
// once the upload has answered.
class DeckPublishRun : public QObject
{
    Q_OBJECT
public:
    // How the run ended, which tells the page what to close.
    enum class End {
        // Export failed, or the upload or publish request never got a reply: only the dialog closes.
        Failed,
        // The upload was refused, or the publish request was refused: the top route closes.
        Answered,
        // The store took the deck.
        Published,
    };

    // The form's fields as the PublishResource body takes them (all but `link_url`, `card_num` and
    // `file_size`, which the run fills).
    DeckPublishRun(DbService& db, qint64 deckId, Json form, QObject* parent);
    ~DeckPublishRun() override;

    void start();

    qint64 cardCount() const { return m_cardCount; }
    const QString& fileSizeText() const { return m_fileSizeText; }

    static constexpr const char* kPublished = "发布成功，请等待审核";

Q_SIGNALS:
    void statusChanged(const QString& status);
    void exported(qint64 cardCount);
    void uploaded(const QString& fileSizeText);
    void ended(DeckPublishRun::End end);

private:
    struct Relay;

    void onExported(bool ok, const QString& packagePath, const QString& folder, qint64 cardCount, const QString& error);
    void onUploaded(const Json& reply);
    void publish(const QString& linkUrl);
    void finish(End end);

    DbService& m_db;
    qint64 m_deckId;
    Json m_form;
    QString m_folder;
    qint64 m_cardCount = 0;
    QString m_fileSizeText;
    bool m_finished = false;
};
