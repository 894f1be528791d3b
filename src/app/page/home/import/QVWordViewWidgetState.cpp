/*
 * Installs the document bundle as soon as the state is built, and turns the marked paragraphs into
 * notes through one background job at a time. creatCards() checks the selection first, then the
 * deck, and starts a job once both are there; the job's end comes back as changed() followed by
 * runFinished(). m_job ties the parts together: isRunning() reads it to refuse a second run, and
 * handOverRun() passes it on with the callback.
 */
#include "QVWordViewWidgetState.h"

#include "App.h"
#include "BatchJobHandOver.h"
#include "CollectionJobOptions.h"
#include "QVImporterTargetRows.h"
#include "ShownText.h"
#include "common/Log.h"
#include "service/DeckEntries.h"
#include "service/import/WordCards.h"

QVWordViewWidgetState::QVWordViewWidgetState(WordViewOptions options, QObject* parent)
    : QObject(parent), targets(QVImporterTargetRows::targetsOf(App::exists() ? App::app().colRowOwner() : nullptr)),
      m_options(std::move(options)),
      m_bundle(new WebBaseService(App::exists() ? App::app().sp() : nullptr, m_options.bundle, this))
{
    loadWordViewer();
}

QVWordViewWidgetState::~QVWordViewWidgetState() = default;

void QVWordViewWidgetState::loadWordViewer()
{
    initWordWebBase([this](const Expected<QString>& folder) {
        // The screen does not depend on the bundle: a failed install only goes to the log.
        if (folder)
            m_bundleFolder = *folder;
        else
            qCWarning(lcApp).noquote() << "Word bundle not installed:" << folder.error().message;
        m_bundleLoaded = true;
        Q_EMIT changed();
    });
}

void QVWordViewWidgetState::initWordWebBase(WebBaseService::OnFolder done)
{
    m_bundle->install(this, std::move(done));
}

bool QVWordViewWidgetState::isRunning() const
{
    return m_job && m_job->isRunning();
}

void QVWordViewWidgetState::creatCards()
{
    if (isRunning()) return;
    std::vector<WordCards::Pair> pairs = WordCards::pairs(selectedKeys, items);
    // Nothing marked as a question or an answer: nothing to write, not an empty note.
    if (pairs.empty()) {
        App::app().toast(t(this, WordCards::kNothingSelectedText));
        return;
    }
    // The tap may choose a deck, so the deck is read again afterwards: if there is still none, the
    // notes have nowhere to go and no job is made.
    if (!currentDeck()) targets.deckRowTapped();
    if (!currentDeck()) {
        App::app().toast(t(this, "请选择一个记忆库"));
        return;
    }
    BatchImportJob::Options options = collectionJobOptions();
    options.progressIntervalMs = m_options.progressIntervalMs;
    options.beforeCommit = m_options.beforeCommit;
    auto* job = new BatchImportJob(WordCards::input(std::move(pairs), DeckEntries::idOf(*currentDeck())),
                                   std::move(options), this);
    m_job = job;
    connect(job, &BatchImportJob::finished, this, [this, job](const BatchImportOutcome& outcome) {
        // The slot can run inside the job's own signal, so the job is deleted later rather than at
        // once; m_job, a QPointer, then turns null by itself.
        job->deleteLater();
        Q_EMIT changed();
        Q_EMIT runFinished(outcome);
    });
    job->start();
    Q_EMIT changed();
}

bool QVWordViewWidgetState::handOverRun(std::function<void()> afterRun)
{
    return handOverBatchJob(m_job, this, std::move(afterRun));
}
