/*
 * Drives a sync as a chain of callbacks: a key is requested, local data goes up as a whole file or
 * in pages unless the direction is a download, the service's data is pulled into scratch files and
 * applied off thread, then commit, local record and verification follow. After a reply routeCode
 * lets the chain go on, ends it, or stops it for a choice of direction, which starts again at
 * getSyncKey. Callbacks remember the m_generation they were made under and drop their result once
 * it has moved or m_finished is set.
 */
#include "SyncSession.h"

#include "OffThread.h"
#include "PullApplier.h"
#include "SyncPullPage.h"
#include "SyncReply.h"
#include "SyncRows.h"
#include "SyncStateStore.h"
#include "SyncTerminalDecks.h"
#include "SyncTracker.h"
#include "WholeFileSnapshot.h"
#include "common/EventBus.h"
#include "common/Log.h"
#include "common/Notices.h"
#include "common/Translate.h"
#include "common/net/request.h"
#include "service/ColRowOwner.h"
#include "service/DbService.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>

#include <mutex>

namespace {

const char* const kSyncFailed = "同步失败";
const char* const kUploadFailed = "文件上传出错～";
const char* const kSynced = "数据库同步成功！";
// The sync is committed, but whether the service holds what this device holds was not confirmed.
const char* const kSyncedUnverified = "数据已同步，但未能与服务器完成校验～";

QString syncText(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace

// Shared by the session and the progress callback of an apply, so it outlives whichever goes
// first. The lock covers both the test of the pointer and the use of it.
struct SyncSession::WorkerMarks
{
    std::mutex mutex;
    SyncSession* session = nullptr;
};

// The store reads m_config.documentsFolder, not the moved-from parameter; this relies on m_config
// being declared before m_store.
SyncSession::SyncSession(DbService& db, ColRowOwner& owner, Preferences& preferences, SyncHost& host, Config config,
                         QObject* parent)
    : QObject(parent), m_db(db), m_owner(owner), m_preferences(preferences), m_host(host), m_config(std::move(config)),
      m_store(std::make_unique<SyncStateStore>(db, preferences, m_config.documentsFolder)),
      m_workerMarks(std::make_shared<WorkerMarks>()), m_status(translated("云同步中..."))
{
    if (!m_config.clock) m_config.clock = &Clock::system();
    m_workerMarks->session = this;
}

SyncSession::~SyncSession()
{
    {
        // Waits while the worker is inside its checkpoint; from then on the worker finds null and
        // skips it. A slot that runs directly on "applyHalf" must therefore not delete the
        // session, as the lock is already held there.
        const std::lock_guard<std::mutex> lock(m_workerMarks->mutex);
        m_workerMarks->session = nullptr;
    }
    // A finished session has emptied the folder already. The path depends only on tempFolder, so
    // emptying it again could take files from a newer session.
    if (!m_finished) clearScratch();
}

const QStringList& SyncSession::checkpointNames()
{
    static const QStringList names = {
        QStringLiteral("open"),         QStringLiteral("choice"),      QStringLiteral("key"),
        QStringLiteral("upload"),       QStringLiteral("changeSet"),   QStringLiteral("notePage"),
        QStringLiteral("pull"),         QStringLiteral("fetched"),     QStringLiteral("apply"),
        QStringLiteral("applyHalf"),    QStringLiteral("applied"),     QStringLiteral("commit"),
        QStringLiteral("committed"),    QStringLiteral("recordsHalf"), QStringLiteral("recorded"),
        QStringLiteral("verification"), QStringLiteral("end"),         QStringLiteral("abandoned")};
    return names;
}

QList<SyncDirectionOption> SyncSession::directionOptions(const SyncDirectionFlags& flags)
{
    return SyncHost::directionOptions(flags);
}

QString SyncSession::scratchFolder() const
{
    return QDir(m_config.tempFolder).filePath(QStringLiteral("Morvane/sync"));
}

// A folder that can't be removed is only logged, and the sync goes on.
void SyncSession::clearScratch()
{
    QDir folder(scratchFolder());
    if (folder.exists() && !folder.removeRecursively())
        qCWarning(lcNet) << "the sync scratch folder could not be emptied";
}

// Leftovers of an earlier run go first; as that removes the folder itself, it is made anew. A
// session serves one sync, since m_finished is never set back to false and later replies would be
// dropped.
void SyncSession::start()
{
    clearScratch();
    QDir().mkpath(scratchFolder());
    setStatus(translated("云同步中..."));
    getSyncKey();
}

// Emits the "abandoned" checkpoint but none of the result signals. Raising the generation turns
// callbacks still on their way into no-ops.
void SyncSession::abandon()
{
    if (m_finished) return;
    m_finished = true;
    ++m_generation;
    clearScratch();
    mark("abandoned");
}

void SyncSession::setStatus(const QString& status)
{
    m_status = status;
    Q_EMIT statusChanged(status);
}

// Also runs on the apply's thread for "applyHalf", so it must not touch members that the session's
// own thread changes.
void SyncSession::mark(const char* name)
{
    qCInfo(lcNet) << "sync checkpoint" << name;
    Q_EMIT checkpoint(QString::fromLatin1(name));
}

// The flag is set before the checkpoint, so a slot on "end" already sees finished() as true. The
// result signal comes after it, from the caller.
void SyncSession::finish()
{
    m_finished = true;
    ++m_generation;
    clearScratch();
    mark("end");
}

// The guard keeps a second failure in the same chain from showing another toast or signal.
void SyncSession::errrorCall(const QString& message)
{
    if (m_finished) return;
    qCWarning(lcNet).noquote() << "sync failed:" << message;
    Notices::current().toast(message);
    finish();
    Q_EMIT failed(message);
}

void SyncSession::cloudFullHandling()
{
    if (m_finished) return;
    Notices::current().toast(syncText("云空间不足～"));
    finish();
    Q_EMIT cloudFull();
}

void SyncSession::succeed(const char* notice)
{
    if (m_finished) return;
    m_action.clear();
    Notices::current().toast(syncText(notice));
    finish();
    Q_EMIT succeeded();
}

// The order of the tests matters. Code 1501 on a pull opens the direction choice, while on a
// commit it falls through to a plain failure. In each case but code 1 the outcome has been dealt
// with here, and the caller only has to stop.
bool SyncSession::routeCode(Step step, const Json& reply, const QString& otherCodeMessage)
{
    const std::optional<qint64> code = SyncReply::code(reply);
    if (code == 1) return true;
    if (code == 10001) {
        cloudFullHandling();
        return false;
    }
    const bool choiceStep = step == Step::Open || step == Step::Upload || step == Step::Pull ||
                            step == Step::NotePull || step == Step::Verification;
    if (code == 1501 && choiceStep) {
        modelPageSelection(SyncReply::info(reply), SyncReply::data(reply));
        return false;
    }
    // Stands before the test for a missing code, so that a verification reply without one also
    // ends as a committed sync.
    if (step == Step::Verification) {
        // The sync is committed by now; the media stage still has to run. A check the service refused did not
        // confirm it, so it is not reported as one that did.
        qCWarning(lcNet) << "verification answered" << (code ? *code : -9999) << "; the sync stands";
        succeed(kSyncedUnverified);
        return false;
    }
    if (code == 401 || !code) {
        errrorCall(syncText(kSyncFailed));
        return false;
    }
    // With code -1 the service's own text wins even if the caller gave another message, as the
    // whole-file upload does.
    errrorCall(code == -1 ? SyncReply::info(reply) : otherCodeMessage);
    return false;
}

void SyncSession::post(Step step, const QString& path, Json body, std::function<void(const Json&)> onOk)
{
    const int generation = m_generation;
    // Repeated only where a second call changes nothing: a new key leaves an unused one to expire, the
    // service answers a repeated commit as it did the first, and the verification only reads. Any other
    // step (the change set's pages) is sent once.
    const bool changesNothing = step == Step::Open || step == Step::Commit || step == Step::Verification;
    const auto repeat = changesNothing ? request::Repeat::Safe : request::Repeat::Never;
    // A verification that cannot reach the service ends in one notice of the session's own.
    const auto notice =
        step == Step::Verification ? request::FailureNotice::LeftToCaller : request::FailureNotice::Shown;
    request::postRequestResponse(
        this, path, body,
        [this, generation, step, onOk](const Json& reply) {
            // If a direction choice has raised the generation from 1 to 2, a late reply to a
            // request sent under 1 fails this comparison and can't move the new chain.
            if (generation != m_generation || m_finished) return;
            if (routeCode(step, reply, SyncReply::info(reply))) onOk(reply);
        },
        [this, generation, step] {
            if (generation != m_generation || m_finished) return;
            if (step == Step::Verification) {
                qCWarning(lcNet) << "verification failed in transport; the sync stands";
                succeed(kSyncedUnverified);
                return;
            }
            errrorCall(syncText(kSyncFailed));
        },
        repeat, m_deadline, notice);
}

// Every chain begins here, the first and the one after a direction choice, each with its own
// generation and a full deadline. The col row is reloaded first because the request needs its
// current "crt".
void SyncSession::getSyncKey()
{
    ++m_generation;
    m_deadline = QDeadlineTimer(m_config.deadlineMs);
    setStatus(translated("检查数据中"));
    mark("open");
    auto row = m_owner.reload();
    if (!row) {
        errrorCall(syncText(kSyncFailed));
        return;
    }
    Json body = Json::object();
    body["user_id"] = m_config.userId.toStdString();
    body["last_session_key"] = m_store->lastSessionKey(m_config.userId).toStdString();
    // Milliseconds cut down to whole seconds: 1700000000123 is sent as 1700000000.
    body["terminal_time"] = m_config.clock->nowMilliseconds() / 1000;
    body["terminal_crt"] = row->value(QStringLiteral("crt")).toLongLong();
    body["terminal_decks"] = SyncRows::dump(SyncTerminalDecks::build(m_db, m_owner, false));
    // Empty on the first open, so the field appears only once a direction has been chosen.
    if (!m_action.isEmpty()) body["action"] = m_action.toStdString();
    post(Step::Open, QStringLiteral("api/sync/getKey"), std::move(body), [this](const Json& reply) { onKey(reply); });
}

void SyncSession::onKey(const Json& reply)
{
    const Json& data = SyncReply::data(reply);
    if (!data.is_object()) {
        errrorCall(SyncReply::info(reply));
        return;
    }
    const auto pageSize = data.find("page_size");
    // The bounds keep the value within an int and above zero; with zero the paging test in
    // onNotesPosted would stay true as long as there are notes. A value such as 0, 1000001 or "50"
    // leaves the size as it was, 100 at first.
    if (pageSize != data.end() && pageSize->is_number_integer() && pageSize->get<qint64>() >= 1 &&
        pageSize->get<qint64>() <= 1000000) {
        m_pageSize = int(pageSize->get<qint64>());
    } else {
        qCWarning(lcNet) << "page_size is not a whole number of at least 1; keeping" << m_pageSize;
    }
    const auto key = data.find("session_key");
    if (key == data.end() || !(key->is_string() || key->is_number_integer())) {
        errrorCall(syncText(kSyncFailed));
        return;
    }
    // An integer key becomes its digits, 42 giving "42". A string is taken with get because dump
    // would put quotes around it.
    m_sessionKey = QString::fromStdString(key->is_string() ? key->get<std::string>() : key->dump());
    mark("key");
    checkDBFirstSyncData();
}

// Both manifests are emptied so that nothing from a chain cut short by a direction choice gets
// recorded. An explicit download wins even when a first sync is due, and then m_sent stays empty.
void SyncSession::checkDBFirstSyncData()
{
    m_sent = SyncManifest{};
    m_pulled = SyncManifest{};
    if (m_action == QLatin1String("download")) {
        pullDataFromServer();
    } else if (m_store->needsFirstSync(m_config.userId) || m_action == QLatin1String("upload") ||
               m_action == QLatin1String("merge")) {
        uploadWholeFile();
    } else {
        uploadChangeSet();
    }
}

void SyncSession::uploadWholeFile()
{
    mark("upload");
    QDir().mkpath(scratchFolder());
    const int generation = m_generation;
    const QString scratch = scratchFolder();
    // The worker gets the database pointer and a copy of the path instead of the session, which
    // may be gone while it runs. The DbService has to outlive that work.
    DbService* db = &m_db;
    runOffThread<Expected<WholeFileSnapshot::Prepared>>(
        this, [db, scratch] { return WholeFileSnapshot::prepare(*db, scratch); },
        [this, generation](Expected<WholeFileSnapshot::Prepared> prepared) {
            if (generation != m_generation || m_finished) return;
            const std::optional<QUrl> url = request::serviceUrl(QStringLiteral("api/sync/postData"));
            if (!prepared || !url) {
                qCWarning(lcNet).noquote()
                    << "whole-file upload not made:"
                    << (prepared ? QStringLiteral("no service address") : prepared.error().message);
                errrorCall(syncText(kUploadFailed));
                return;
            }
            m_sent = std::move(prepared->manifest);
            setStatus(translated("上传数据中"));
            const SyncTransfer::Fields fields = {{"user_id", m_config.userId.toUtf8()},
                                                 {"session_key", m_sessionKey.toUtf8()}};
            SyncTransfer::postFile(
                this, *url, prepared->zipPath, fields,
                [this, generation](qint64 sent, qint64 total) {
                    if (generation != m_generation || m_finished) return;
                    // 512 of 2048 bytes shows as 25%.
                    setStatus(translated("上传") + QString::number(qRound(double(sent) / double(total) * 100.0)) +
                              QLatin1Char('%'));
                },
                [this, generation, zip = prepared->zipPath](const std::optional<Json>& reply) {
                    // Removed before the test for a stale chain, so a late reply still cleans up
                    // its own archive.
                    QFile::remove(zip);
                    if (generation != m_generation || m_finished) return;
                    onUploaded(reply);
                });
        });
}

void SyncSession::onUploaded(const std::optional<Json>& reply)
{
    if (!reply) {
        errrorCall(syncText(kUploadFailed));
        return;
    }
    // This client is not the request layer, so a dead token signs out here.
    if (SyncReply::code(*reply) == -1) EventBusUtils::getInstance().fire(QStringLiteral("loginOut"));
    if (routeCode(Step::Upload, *reply, syncText(kUploadFailed))) pullDataFromServer();
}

void SyncSession::uploadChangeSet()
{
    mark("changeSet");
    // Kept as a member because the later note pages and the final manifest come from this same
    // tracker. The change set built here already holds the first page, so follow-up pages start at
    // 1.
    m_tracker = std::make_unique<SyncTracker>(*m_store);
    auto built = m_tracker->buildChangeSet(m_pageSize);
    if (!built) {
        qCWarning(lcNet).noquote() << "change set not built:" << built.error().message;
        errrorCall(syncText(kSyncFailed));
        return;
    }
    m_postedNotePages = 0;
    setStatus(translated("上传数据中"));
    postNotes(built->body);
}

// The data travels as JSON text inside a string field, not as a nested object. The first post
// counts as the change set, later ones as note pages; the step decides whether a 1501 answer may
// open a direction choice.
void SyncSession::postNotes(const Json& data)
{
    Json body = Json::object();
    body["user_id"] = m_config.userId.toStdString();
    body["session_key"] = m_sessionKey.toStdString();
    body["data"] = SyncRows::dump(data);
    post(m_postedNotePages == 0 ? Step::ChangeSet : Step::NotePage, QStringLiteral("api/sync/postData"),
         std::move(body), [this](const Json& reply) { onNotesPosted(reply); });
}

void SyncSession::onNotesPosted(const Json&)
{
    ++m_postedNotePages;
    setStatus(translated("上传数据中") + QLatin1Char(' ') + QString::number(m_postedNotePages));
    // With 250 notes and a page size of 100, pages 1 and 2 follow the first post, since 100 and
    // 200 are below 250; at 300 the pull begins. The product is taken in 64 bits because a large
    // page size times the page count can pass the range of an int.
    if (qint64(m_pageSize) * m_postedNotePages < m_tracker->noteIdsToUpload().size()) {
        auto page = m_tracker->notePage(m_postedNotePages, m_pageSize);
        if (!page) {
            errrorCall(syncText(kSyncFailed));
            return;
        }
        mark("notePage");
        postNotes(*page);
        return;
    }
    // Taken over only when the last page has been accepted.
    m_sent = m_tracker->sent();
    pullDataFromServer();
}

// Resets the state of an earlier pull, as a direction choice can lead here a second time in one
// session.
void SyncSession::pullDataFromServer()
{
    mark("pull");
    QDir().mkpath(scratchFolder());
    m_pulledNotePages = 0;
    m_pullPages.clear();
    m_firstPullFile.clear();
    m_seenLastIds.clear();
    m_pulledBytes = 0;
    setStatus(translated("下载数据中"));
    fetchPullPage(Json("0"));
}

void SyncSession::fetchPullPage(const Json& lastId)
{
    // The type tells the first request apart, not the value: it carries the text "0", while later
    // ones carry the integer the service returned.
    const bool first = lastId.is_string();
    if (!first) setStatus(translated("下载数据中") + QString::number(m_pulledNotePages + 1));
    const std::optional<QUrl> url = request::serviceUrl(QStringLiteral("api/sync/pullData"));
    if (!url) {
        errrorCall(syncText(kSyncFailed));
        return;
    }
    // The first reply goes to pull-0.json. With two note pages stored, the next is written to
    // pull-3.json.
    const QString file =
        QDir(scratchFolder()).filePath(QStringLiteral("pull-%1.json").arg(first ? 0 : m_pullPages.size() + 1));
    Json body = Json::object();
    body["user_id"] = m_config.userId.toStdString();
    body["session_key"] = m_sessionKey.toStdString();
    body["last_id"] = lastId;
    qCInfo(lcNet).noquote() << "POST api/sync/pullData last_id" << QString::fromStdString(lastId.dump());
    const int generation = m_generation;
    SyncTransfer::postToFile(this, *url, body, file,
                             std::min(SyncTransfer::kMaxReplyBytes, SyncTransfer::kMaxPullBytes - m_pulledBytes),
                             m_deadline, [this, generation, first, file](const SyncTransfer::Fetched& fetched) {
                                 if (generation != m_generation || m_finished) return;
                                 onPullPage(first, file, fetched);
                             });
}

void SyncSession::onPullPage(bool first, const QString& file, const SyncTransfer::Fetched& fetched)
{
    const SyncPullPage page = SyncPullPage::read(first, file, fetched);
    switch (page.kind) {
    case SyncPullPage::Kind::Unreadable:
        qCWarning(lcNet).noquote() << "pull failed:" << page.why;
        Notices::current().toast(QString::fromUtf8(request::kPostFailure));
        errrorCall(syncText(kSyncFailed));
        return;
    case SyncPullPage::Kind::Refused:
        // The envelope rules of the request layer: its text first, and a dead token signs out.
        Notices::current().toast(SyncReply::info(page.reply));
        if (SyncReply::code(page.reply) == -1) EventBusUtils::getInstance().fire(QStringLiteral("loginOut"));
        // Called for its effect, ending the sync or opening the direction choice; a refused page
        // is not continued whatever it returns.
        routeCode(first ? Step::Pull : Step::NotePull, page.reply, SyncReply::info(page.reply));
        return;
    case SyncPullPage::Kind::Malformed:
        errrorCall(syncText(kSyncFailed));
        return;
    case SyncPullPage::Kind::Page:
        break;
    }
    // Counted once the page has been accepted, and taken off the allowance of the next request.
    m_pulledBytes += fetched.bytes;
    if (first) {
        m_firstPullFile = file;
    } else {
        m_pullPages.append(file);
        ++m_pulledNotePages;
    }
    const Json& lastId = page.lastId;
    // A null last_id marks the final page, and only then does the collection get touched.
    if (lastId.is_null()) {
        mark("fetched");
        applyPull();
        return;
    }
    // Makes the paging end: after 500 and 900, a second 500 would ask for the same pages over and
    // over. The opening "0" is not in the list, so an integer 0 is still accepted once.
    if (!lastId.is_number_integer() || m_seenLastIds.contains(lastId.get<qint64>())) {
        qCWarning(lcNet) << "the pull's last_id is not a new whole number";
        errrorCall(syncText(kSyncFailed));
        return;
    }
    m_seenLastIds.append(lastId.get<qint64>());
    fetchPullPage(lastId);
}

void SyncSession::applyPull()
{
    mark("apply");
    // Everything the worker needs is copied into the input here, so it reads no session members
    // while the session goes on.
    PullApplier::Input input;
    input.action = m_action;
    input.firstReply = m_firstPullFile;
    input.notePages = m_pullPages;
    input.backupFolder = m_config.backupFolder;
    input.confBase = m_store->confBase(m_config.userId);
    const int generation = m_generation;
    DbService* db = &m_db;
    const Clock* clock = m_config.clock;
    // Fires once, on the first fraction of at least 0.5: after 0.3, 0.5 and 0.8 only 0.5 marks.
    // The flag lives inside the callback, so each apply starts with a fresh one.
    PullApplier::Progress progress = [marks = m_workerMarks, half = false](double fraction) mutable {
        if (half || fraction < 0.5) return;
        half = true;
        const std::lock_guard<std::mutex> lock(marks->mutex);
        if (marks->session) marks->session->mark("applyHalf");
    };
    runOffThread<Expected<SyncManifest>>(
        this, [db, clock, input, progress] { return PullApplier(*db, *clock).apply(input, progress); },
        [this, generation](Expected<SyncManifest> applied) {
            // Written or not, the application's cached col row must follow the file.
            (void)m_owner.reload();
            // Tested after the reload, so that the cached row is refreshed for an abandoned
            // session too.
            if (generation != m_generation || m_finished) return;
            if (!applied) {
                qCWarning(lcNet).noquote() << "pull not applied:" << applied.error().message;
                errrorCall(syncText(kSyncFailed));
                return;
            }
            m_pulled = std::move(*applied);
            mark("applied");
            commitSync();
        });
}

// The local record is written only after the service has accepted the commit; a refused or failed
// one leaves the stored sync state for the next attempt.
void SyncSession::commitSync()
{
    mark("commit");
    setStatus(translated("提交数据中～"));
    Json body = Json::object();
    body["user_id"] = m_config.userId.toStdString();
    body["session_key"] = m_sessionKey.toStdString();
    post(Step::Commit, QStringLiteral("api/sync/commit"), std::move(body), [this](const Json&) {
        mark("committed");
        auto recorded =
            m_store->recordCommitted(m_sent, m_pulled, m_sessionKey, m_config.userId, [this] { mark("recordsHalf"); });
        // Does not end the sync as failed, because the service has already committed. The
        // "recorded" checkpoint and the verification follow in either case.
        if (!recorded)
            qCWarning(lcNet).noquote() << "the committed sync could not be recorded:" << recorded.error().message;
        mark("recorded");
        verification();
    });
}

// Nothing here may fail the sync any more, so a col row or count that can't be read is sent as 0
// and the check goes ahead.
void SyncSession::verification()
{
    mark("verification");
    auto row = m_owner.reload();
    Json body = Json::object();
    body["user_id"] = m_config.userId.toStdString();
    body["terminal_crt"] = row ? row->value(QStringLiteral("crt")).toLongLong() : 0;
    body["terminal_decks"] = SyncRows::dump(SyncTerminalDecks::build(m_db, m_owner, true));
    body["terminal_note_count"] = m_db.count(QStringLiteral("notes")).valueOr(0);
    body["terminal_remarks_count"] = m_db.count(QStringLiteral("remarks")).valueOr(0);
    post(Step::Verification, QStringLiteral("api/sync/verification"), std::move(body),
         [this](const Json&) { succeed(kSynced); });
}

// Can be reached from the open, the upload, the pull or the verification. Whatever the stage, the
// answer restarts the whole chain with a new key instead of resuming it.
void SyncSession::modelPageSelection(const QString& info, const Json& data)
{
    m_action.clear();
    mark("choice");
    const SyncDirectionFlags flags{SyncReply::flag(data, "upload"), SyncReply::flag(data, "download"),
                                   SyncReply::flag(data, "merge")};
    const QList<SyncDirectionOption> options = directionOptions(flags);
    // Numbers the question, so that when a second one has been asked, a late answer to the first
    // is ignored.
    const int choice = ++m_choice;
    // The host may answer after the session has been destroyed, and this pointer is null by then.
    QPointer<SyncSession> self(this);
    m_host.chooseDirection(info, flags, options, [self, options, choice](std::optional<int> index) {
        if (!self || self->m_finished || choice != self->m_choice) return;
        // A dismissed choice sends nothing and emits no result signal. The session stays
        // unfinished until it is abandoned or destroyed, which also clears its scratch folder.
        if (!index || *index < 0 || *index >= options.size()) {
            qCInfo(lcNet) << "direction choice dismissed";
            return;
        }
        self->m_action = options.at(*index).direction;
        self->getSyncKey();
    });
}
