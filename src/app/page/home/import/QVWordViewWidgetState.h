#pragma once

#include "common/Expected.h"
#include "common/Json.h"
#include "service/WebBaseService.h"
#include "service/import/BatchImportJob.h"
#include "service/import/ImporterTargets.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// What the Word page reaches outside itself; unset members take the application's.
struct WordViewOptions
{
    // The bundle installed when the page opens (tests: their own archive).
    WebBundle bundle = WebBundle::word();
    int progressIntervalMs = 50;
    // Tests: a failure before the commit fails the run.
    std::function<Expected<void>()> beforeCommit;
};

// The Word page's data and operations: the document bundle it installs, the deck, and the routine that
// turns the marked paragraphs of a content page into notes. The selection and the items are what a
// content page reports; none is shown here, so they stay empty unless a caller fills them.
class QVWordViewWidgetState : public QObject
{
    Q_OBJECT
public:
    explicit QVWordViewWidgetState(WordViewOptions options = {}, QObject* parent = nullptr);
    ~QVWordViewWidgetState() override;

    // The keys of the tapped paragraphs, and each key's item object ("index", "backgroundColor",
    // "imageSrc", "listItems").
    QStringList selectedKeys;
    Json items = Json::object();
    // The deck row's choice (the first deck at the first tap).
    ImporterTargets targets;

    const std::optional<Json>& currentDeck() const { return targets.deck(); }
    // The installed bundle's folder once the install has answered; "" before or after a failure.
    const QString& bundleFolder() const { return m_bundleFolder; }
    bool bundleLoaded() const { return m_bundleLoaded; }

    // "批量生成": the marked paragraphs as notes, one job on a worker; ignored while a run goes on.
    void creatCards();
    bool isRunning() const;
    bool handOverRun(std::function<void()> afterRun);

Q_SIGNALS:
    void changed();
    void runFinished(const BatchImportOutcome& outcome);

private:
    // Installs the bundle (only when its version changed or its entry page is missing), then redraws.
    void loadWordViewer();
    void initWordWebBase(WebBaseService::OnFolder done);

    WordViewOptions m_options;
    WebBaseService* m_bundle;
    QString m_bundleFolder;
    bool m_bundleLoaded = false;
    QPointer<BatchImportJob> m_job;
};
