#pragma once

#include "common/Json.h"
#include "service/ai/AiCardText.h"
#include "service/ai/AiPlatformClient.h"
#include "service/import/BatchImportJob.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class Timers;

// What the AI page reaches outside itself; unset members take the application's.
struct AiCreateCardsOptions
{
    // The platform's address, key and limits; the settings when unset.
    std::optional<AiPlatformConfig> platform;
    Timers* timers = nullptr;
    // Passed to the batch job (tests: a probe on the worker thread).
    std::function<void(qint64 done)> itemProbe;
};

// The AI page's data and operations: the upload of a picked file, the analysis run that turns its text
// into question and answer pairs section by section, the deck choice and the save.
class QVAICreatCardsWidgetState : public QObject
{
    Q_OBJECT
public:
    static constexpr int kSectionUnits = 200;
    static constexpr int kPauseMs = 5000;
    static constexpr int kPauseEvery = 30;
    static constexpr int kScrollDelayMs = 500;

    explicit QVAICreatCardsWidgetState(AiCreateCardsOptions options = {}, QObject* parent = nullptr);
    ~QVAICreatCardsWidgetState() override;

    std::optional<Json> currentDeck;
    QString fileName;
    QString fileId;
    QString uploadProgressText;
    QString statusText;
    QString fileContent;
    QList<AiCardText::Pair> cardPairs;
    bool isStopped = false;

    bool isCreating() const;
    // The deck row: the chosen deck's name, else the file's name and the upload's progress.
    QString deckRowText() const;
    // "已经创建卡片数量：" and the count once a file was picked; "" before.
    QString countText() const;

    // The upload row's tap: the open-file dialog, then uploadPicked.
    void pickFile();
    // Stops the running analysis and uploads `path` with the analysis to follow.
    void uploadPicked(const QString& path);
    void getFileContent();
    void creatCardsWithString(const QString& replyText);
    // "保存": stops the analysis and writes the pairs present now.
    void save();
    // The deck row's tap: the decks to offer and the one marked (always the first).
    QList<Json> deckList() const;
    void chooseDeck(const Json& deck);
    // The page closes: no request starts after this and replies in flight are dropped.
    void close();
    // The page closes while a save goes on: it finishes and then calls `afterRun`.
    bool handOverRun(std::function<void()> afterRun);

    static QString fileNameOf(const QString& path);
    static QStringList splitTextIntoSections(const QString& text);

    AiPlatformClient& client() const { return *m_client; }

Q_SIGNALS:
    void changed();
    // The pager goes to the last pair (500 ms after pairs arrived).
    void showLastPair();
    void saveFinished(const BatchImportOutcome& outcome);

private:
    struct Run;
    void stopRun();
    void askNext(const std::shared_ptr<Run>& run);
    void afterSection(const std::shared_ptr<Run>& run, int pauseMs);
    bool current(const std::shared_ptr<Run>& run) const;
    void setStatus(const QString& text);
    void uploadFinished(quint64 generation, std::optional<Json> reply, AiPlatformClient::UploadFailure failure);

    AiCreateCardsOptions m_options;
    Timers& m_timers;
    AiPlatformClient* m_client;
    quint64 m_generation = 0;
    bool m_closed = false;
    QPointer<BatchImportJob> m_job;
};
