#pragma once

#include "common/Expected.h"
#include "service/import/BatchImportJob.h"
#include "service/import/ImporterTargets.h"
#include "service/import/OpmlOutline.h"
#include "service/import/OutlineImportPlan.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

// What the outline importer reaches outside itself; unset members take the application's.
struct OpmlImportOptions
{
    qint64 maxFileBytes = OpmlOutline::kMaxFileBytes;
    // Passed to the batch job (tests: a probe on the worker thread, a failure before the commit).
    int progressIntervalMs = 50;
    std::function<void(qint64 done)> itemProbe;
    std::function<Expected<void>()> beforeCommit;
};

// The outline importer's data and operations: the picked file and its tree, the deck to put it under,
// the level where cards begin, and the run that makes the decks and cards.
class QVOPMLCreatWidgetState : public QObject
{
    Q_OBJECT
public:
    static constexpr int kFirstLevel = 2;
    static constexpr int kLastLevel = 6;

    explicit QVOPMLCreatWidgetState(OpmlImportOptions options = {}, QObject* parent = nullptr);
    ~QVOPMLCreatWidgetState() override;

    // The deck row's choice (the first deck at the first tap); no note type is chosen here.
    ImporterTargets targets;
    // The picked file's name without its outline ending; "" until a file is picked.
    QString fileName;
    // The tree of the last file read; with several top outlines, wrapped under `fileName`.
    OpmlOutline::Nodes contentMap;
    bool hasAddDeck = false;
    int startLevel = 3;
    // The cards of the last run, in the order they are written, with the decks they go into.
    OutlineImportPlan::Plan cardInfoList;

    const std::optional<Json>& currentDeck() const { return targets.deck(); }

    // The tree of an outline document, or why it is refused.
    static Expected<OpmlOutline::Nodes> parseOpml(const QString& text);

    // "上传文件": the open-file dialog, then loadOpmlFile.
    void readOpmlFile();
    // The name shows at once; the tree is replaced only when the file is an outline that reads.
    void loadOpmlFile(const QString& path);
    // The level sheet's rows ("第 N 层" for the levels offered, translated) and the marked one.
    QStringList levelTitles() const;
    int levelIndex() const { return startLevel - kFirstLevel; }
    void chooseLevel(int level);
    // The level row, translated as a whole.
    QString levelText() const;

    // "开始制卡": the decks and cards as one job, on a worker; ignored while a run goes on.
    void creatDecksTwo();
    bool isRunning() const;
    // The page closes while a run goes on: the run finishes first, then `afterRun` is called.
    bool handOverRun(std::function<void()> afterRun);

Q_SIGNALS:
    void changed();
    void runFinished(const BatchImportOutcome& outcome);

private:
    void creatCards(const OutlineImportPlan::Plan& plan);

    OpmlImportOptions m_options;
    QPointer<BatchImportJob> m_job;
    // The notice of the last file refused (untranslated), until another is picked.
    QString m_refusal;
};
