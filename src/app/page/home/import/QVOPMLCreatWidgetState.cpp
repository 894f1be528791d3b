/*
 * Reads an outline file into a tree and turns that tree into decks and cards with a background
 * job. A load leaves behind either a new tree or a notice, and a standing notice blocks the run
 * until another file is picked. Starting a run first plans the cards from the tree, the chosen
 * deck and the start level, and a job is made only from a plan that succeeded. Listeners learn of
 * each step through the changed signal, and of the result through runFinished.
 */
#include "QVOPMLCreatWidgetState.h"

#include "App.h"
#include "BatchJobHandOver.h"
#include "CollectionJobOptions.h"
#include "QVImporterTargetRows.h"
#include "ShownText.h"
#include "common/Log.h"
#include "component/FilePicker.h"
#include "service/DeckEntries.h"

#include <QFileInfo>

QVOPMLCreatWidgetState::QVOPMLCreatWidgetState(OpmlImportOptions options, QObject* parent)
    : QObject(parent), targets(QVImporterTargetRows::targetsOf(App::exists() ? App::app().colRowOwner() : nullptr)),
      m_options(std::move(options))
{
}

QVOPMLCreatWidgetState::~QVOPMLCreatWidgetState() = default;

Expected<OpmlOutline::Nodes> QVOPMLCreatWidgetState::parseOpml(const QString& text)
{
    return OpmlOutline::parseOpml(text);
}

void QVOPMLCreatWidgetState::readOpmlFile()
{
    // The dialog may answer after the page has gone, so the state is reached through a guarded
    // pointer.
    QPointer<QVOPMLCreatWidgetState> self(this);
    FilePicker::openFile(this, QString(), [self](const QString& path) {
        if (self) self->loadOpmlFile(path);
    });
}

void QVOPMLCreatWidgetState::loadOpmlFile(const QString& path)
{
    // "notes.opml" shows as "notes". A mixed-case ending such as "notes.Opml" is left in the name,
    // and the check below refuses that file.
    fileName = QFileInfo(path).fileName().remove(QStringLiteral(".opml")).remove(QStringLiteral(".OPML"));
    // A refused file's reason stands until another is picked (the outline picked before it stays).
    m_refusal.clear();
    Q_EMIT changed();
    if (!path.endsWith(QLatin1String("opml")) && !path.endsWith(QLatin1String("OPML"))) {
        m_refusal = QStringLiteral("请选择opml文件");
        App::app().toast(App::changeLangeString(this, m_refusal));
        return;
    }
    auto read = OpmlOutline::readFile(path, m_options.maxFileBytes);
    if (!read) {
        qCInfo(lcApp).noquote() << "outline not read:" << read.error().message;
        m_refusal = OpmlOutline::noticeFor(read.error());
        App::app().toast(App::changeLangeString(this, m_refusal));
        return;
    }
    // The plan gets one root where it can: top outlines A and B in "notes.opml" become "notes"
    // with A and B below it, while a single top outline stays the root itself.
    hasAddDeck = read->size() > 1;
    if (hasAddDeck)
        contentMap = {OpmlOutline::Node{fileName, std::move(*read)}};
    else
        contentMap = std::move(*read);
}

QStringList QVOPMLCreatWidgetState::levelTitles() const
{
    QStringList titles;
    for (int level = kFirstLevel; level <= kLastLevel; ++level)
        titles.append(t(this, "第 %1 层").arg(level));
    return titles;
}

void QVOPMLCreatWidgetState::chooseLevel(int level)
{
    // An index outside the sheet's rows would give a level that levelTitles does not offer, so it
    // is ignored.
    if (level < kFirstLevel || level > kLastLevel) return;
    startLevel = level;
    Q_EMIT changed();
}

QString QVOPMLCreatWidgetState::levelText() const
{
    // One arg() call fills both %1 markers, so level 3 appears in both halves of the sentence.
    return t(this, "从第%1层级开始制卡，(%1以上层级都作为目录)").arg(startLevel);
}

bool QVOPMLCreatWidgetState::isRunning() const
{
    // The pointer turns null once the finished job is deleted, which also counts as not running.
    return m_job && m_job->isRunning();
}

void QVOPMLCreatWidgetState::creatDecksTwo()
{
    // One run at a time: a second would find every deck of the first already made.
    if (isRunning()) return;
    if (fileName.isEmpty()) {
        App::app().toast(t(this, "请选择一个opml文件"));
        return;
    }
    if (!m_refusal.isEmpty()) {
        App::app().toast(App::changeLangeString(this, m_refusal));
        return;
    }
    // The file's name is an extra top level when it wraps several top outlines.
    const int level = startLevel + (hasAddDeck ? 1 : 0);
    const QString chosen = currentDeck() ? DeckEntries::nameOf(*currentDeck()) : QString();
    // The level counts from the root of contentMap. With startLevel 3 a wrapped file is planned
    // from level 4, so cards begin at the same outlines as without the wrapping.
    auto plan = OutlineImportPlan::plan(contentMap, chosen, level);
    if (!plan) {
        qCInfo(lcApp).noquote() << "outline run refused:" << plan.error().message;
        App::app().toast(t(this, OutlineImportPlan::kRefusedText));
        return;
    }
    creatCards(*plan);
}

void QVOPMLCreatWidgetState::creatCards(const OutlineImportPlan::Plan& plan)
{
    cardInfoList = plan;
    BatchImportJob::Options options = collectionJobOptions();
    options.progressIntervalMs = m_options.progressIntervalMs;
    options.progressText = QString::fromUtf8(OutlineImportPlan::kProgressText);
    options.itemProbe = m_options.itemProbe;
    options.beforeCommit = m_options.beforeCommit;
    auto* job = new BatchImportJob(OutlineImportPlan::input(plan), std::move(options), this);
    m_job = job;
    // Connected before start() so that the end of the run cannot be missed. The job is still
    // emitting here, hence deleteLater rather than delete.
    connect(job, &BatchImportJob::finished, this, [this, job](const BatchImportOutcome& outcome) {
        job->deleteLater();
        Q_EMIT changed();
        Q_EMIT runFinished(outcome);
    });
    job->start();
    Q_EMIT changed();
}

bool QVOPMLCreatWidgetState::handOverRun(std::function<void()> afterRun)
{
    // False tells the page that no run took the callback, and that it has to call it itself.
    return handOverBatchJob(m_job, this, std::move(afterRun));
}
