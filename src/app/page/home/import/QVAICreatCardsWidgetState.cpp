/*
 * Turns a picked document into question and answer pairs and saves them as cards. The path goes
 * from uploadPicked through uploadFinished to getFileContent, which splits the text into sections;
 * askNext then sends one at a time, and each usable reply adds to cardPairs. m_generation ties
 * callbacks to their run: stopRun raises it, and a callback with an older number does nothing.
 * save stops further questions and gives a copy of the pairs to a batch job, which can outlive the
 * page through handOverRun.
 */
#include "QVAICreatCardsWidgetState.h"

#include "App.h"
#include "BatchJobHandOver.h"
#include "CollectionJobOptions.h"
#include "QVImporterTargetRows.h"
#include "common/AppState.h"
#include "common/Log.h"
#include "common/Notices.h"
#include "common/Timers.h"
#include "component/FilePicker.h"
#include "component/ShownDeckName.h"
#include "service/CardMarkup.h"
#include "service/import/ImporterRows.h"

#include <QDateTime>
#include <QFileInfo>

namespace {

constexpr qint64 kBasicModelId = 1000000000000LL;

const Clock& appClock()
{
    // Falls back to the system clock so that the state also works without an App.
    return App::exists() ? App::app().clock() : Clock::system();
}

} // namespace

// One analysis run: its sections, how many were answered, and the token it asks with.
struct QVAICreatCardsWidgetState::Run
{
    // The value of m_generation when the run began; the run is outdated as soon as the two differ.
    quint64 generation = 0;
    QStringList sections;
    // Index of the section to send next. It moves on when a section is sent, not when it is
    // answered.
    int next = 0;
    // Counts only replies that had choices, so it can end below the number of sections.
    int answered = 0;
    QString token;
    bool chinese = true;
};

QVAICreatCardsWidgetState::QVAICreatCardsWidgetState(AiCreateCardsOptions options, QObject* parent)
    : QObject(parent), m_options(std::move(options)),
      m_timers(m_options.timers ? *m_options.timers : (App::exists() ? App::app().timers() : Timers::system()))
{
    Preferences* preferences = App::exists() ? App::app().sp() : nullptr;
    m_client = new AiPlatformClient(m_options.platform ? *m_options.platform : AiPlatformConfig::load(preferences),
                                    preferences, appClock(), this);
}

QVAICreatCardsWidgetState::~QVAICreatCardsWidgetState() = default;

bool QVAICreatCardsWidgetState::isCreating() const
{
    // m_job becomes null when the job is deleted or handed over, hence the first test.
    return m_job && m_job->isRunning();
}

QString QVAICreatCardsWidgetState::deckRowText() const
{
    // A chosen deck takes the place of the file name and the upload progress.
    if (currentDeck) return shownDeckName(QString::fromStdString(currentDeck->value("name", std::string())));
    const QString upload = QStringLiteral("上传");
    if (!uploadProgressText.startsWith(upload)) return fileName + uploadProgressText;
    // Both values go in with one arg call, so a "%2" inside a file name is not taken for a
    // placeholder. For "notes" and "上传40%" the parts are "notes" and "40%".
    return App::changeLangeString(this, QStringLiteral("%1上传%2"))
        .arg(fileName, uploadProgressText.mid(upload.size()));
}

QString QVAICreatCardsWidgetState::countText() const
{
    if (fileName.isEmpty()) return QString();
    return App::changeLangeString(this, QStringLiteral("已经创建卡片数量：")) + QString::number(cardPairs.size());
}

QString QVAICreatCardsWidgetState::fileNameOf(const QString& path)
{
    QString name = QFileInfo(path).fileName();
    const QStringList parts = name.split(QLatin1Char('.'));
    if (parts.size() > 1) name.remove(QLatin1Char('.') + parts.last());
    return name;
}

QStringList QVAICreatCardsWidgetState::splitTextIntoSections(const QString& text)
{
    QStringList sections;
    QString current;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        // Sections break only between lines. A line longer than kSectionUnits is not cut but
        // becomes a section of its own, and the line break added here is not counted in the sum.
        if (current.size() + line.size() <= kSectionUnits) {
            current += QLatin1Char('\n') + line;
        } else {
            // Empty when the very first line is already too long; without the test an empty
            // section would be sent.
            if (!current.isEmpty()) sections.append(current);
            current = line;
        }
    }
    if (!current.isEmpty()) sections.append(current);
    return sections;
}

void QVAICreatCardsWidgetState::pickFile()
{
    isStopped = false;
    Q_EMIT changed();
    QPointer<QVAICreatCardsWidgetState> self(this);
    FilePicker::openFile(this, QString(), [self](const QString& path) {
        if (self && !self->m_closed) self->uploadPicked(path);
    });
}

void QVAICreatCardsWidgetState::stopRun()
{
    // Replies of the earlier run still in flight are dropped, and its pending pauses find it outdated.
    ++m_generation;
    // Raising the number alone would leave the old requests running, so they are cancelled as
    // well.
    m_client->cancelAll();
}

void QVAICreatCardsWidgetState::uploadPicked(const QString& path)
{
    if (m_closed) return;
    stopRun();
    isStopped = false;
    fileName = fileNameOf(path);
    uploadProgressText.clear();
    statusText.clear();
    Q_EMIT changed();
    // Read after stopRun has raised it, so the callbacks below carry the new number and those of
    // an earlier upload no longer match.
    const quint64 generation = m_generation;
    m_client->uploadFile(
        path, {{QByteArray("purpose"), QByteArray("file-extract")}},
        [this, generation](qint64 sent, qint64 total) {
            // A total of zero or less gives no percentage and would spoil the division below.
            // Otherwise 512 of 2048 bytes shows as 25%.
            if (generation != m_generation || total <= 0) return;
            uploadProgressText =
                QStringLiteral("上传") + QStringLiteral("%1%").arg(qRound(double(sent) / double(total) * 100));
            Q_EMIT changed();
        },
        [this, generation](std::optional<Json> reply, AiPlatformClient::UploadFailure failure) {
            uploadFinished(generation, std::move(reply), failure);
        });
}

void QVAICreatCardsWidgetState::uploadFinished(quint64 generation, std::optional<Json> reply,
                                               AiPlatformClient::UploadFailure failure)
{
    if (generation != m_generation || m_closed) return;
    using enum AiPlatformClient::UploadFailure;
    if (failure == NotConfigured || failure == TooLarge || failure == Unreadable) return;
    // A missing reply, one that is no object, and one without an id all end as a null value here,
    // which fails both type tests and leads to the clean-up.
    const Json id = reply && reply->is_object() ? reply->value("id", Json()) : Json();
    // The id may be text or a whole number; 42 becomes "42", so fileId is a string either way.
    if (id.is_string() || id.is_number_integer()) {
        fileId = id.is_string() ? QString::fromStdString(id.get<std::string>()) : QString::number(id.get<qint64>());
        getFileContent();
        return;
    }
    // A failed upload may have left a file on the platform: ours go, nobody else's.
    Notices::current().loadingStatus(App::changeLangeString(this, QStringLiteral("清理缓存中～")));
    QPointer<QVAICreatCardsWidgetState> self(this);
    m_client->cleanUpOwnFiles([self](bool) {
        // The notice belongs to the application, so it is taken down even if the page has closed
        // meanwhile; only the toast needs the state.
        Notices::current().dismissLoading();
        if (self) Notices::current().toast(App::changeLangeString(self, QStringLiteral("请重新尝试～")));
    });
}

bool QVAICreatCardsWidgetState::current(const std::shared_ptr<Run>& run) const
{
    return !m_closed && run->generation == m_generation;
}

void QVAICreatCardsWidgetState::setStatus(const QString& text)
{
    if (m_closed) return;
    statusText = text;
    Q_EMIT changed();
}

void QVAICreatCardsWidgetState::getFileContent()
{
    // Shared between the reply callbacks and the pause timer, so the run lives as long as one of
    // them still holds it.
    auto run = std::make_shared<Run>();
    run->generation = m_generation;
    run->chinese = AiCardText::isChinesePrompt(AppState::instance().languageCode);
    // One token serves the content request and the chats after it, until a failed chat replaces
    // it.
    run->token = m_client->signToken(AiPlatformClient::kRunTokenMs);
    setStatus(QStringLiteral("文件分析中"));
    m_client->readContent(fileId, run->token, [this, run](std::optional<QString> content) {
        if (!current(run)) return;
        // No value means the request failed; an empty text is a successful read and is handled
        // separately below.
        if (!content) {
            setStatus(QString());
            Notices::current().toast(App::changeLangeString(this, QStringLiteral("请重新尝试～")));
            return;
        }
        fileContent = *content;
        if (fileContent.isEmpty()) {
            Notices::current().toast(App::changeLangeString(this, QStringLiteral("文本内容为空")));
            return;
        }
        setStatus(QStringLiteral("内容分析中"));
        run->sections = splitTextIntoSections(fileContent);
        // For 7 sections this ends in " 0/7". The space matters: the page translates only the
        // words before it.
        setStatus(QStringLiteral("卡片制作中") + QStringLiteral(" 0/%1").arg(run->sections.size()));
        askNext(run);
    });
}

void QVAICreatCardsWidgetState::askNext(const std::shared_ptr<Run>& run)
{
    // The chain ends here when the run is outdated, stopped by a save, or out of sections. Since
    // isStopped is tested only before sending, a reply already under way still adds its pairs.
    if (!current(run) || isStopped || run->next >= run->sections.size()) return;
    const QString prompt =
        AiCardText::promptPrefix(run->chinese ? QStringLiteral("zh") : QStringLiteral("en")) + run->sections[run->next];
    // Advanced before the reply comes, so a failed section is skipped and not sent again.
    ++run->next;
    m_client->chat(prompt, run->token, [this, run](AiPlatformClient::ChatReply reply) {
        if (!current(run)) return;
        if (reply.failed) {
            qCWarning(lcApp).noquote() << QDateTime::currentDateTime().toString(Qt::ISODate)
                                       << "AI section not answered; the run goes on with a new token";
            run->token = m_client->signToken(AiPlatformClient::kRunTokenMs);
            afterSection(run, kPauseMs);
            return;
        }
        // A reply without choices is not counted in the status, but the run goes on after a pause.
        if (!reply.body.is_object() || !reply.body.contains("choices")) {
            afterSection(run, kPauseMs);
            return;
        }
        creatCardsWithString(AiCardText::replyText(reply.body));
        ++run->answered;
        setStatus(QStringLiteral("卡片制作中") + QStringLiteral(" %1/%2").arg(run->answered).arg(run->sections.size()));
        // Runs without a pause except after each kPauseEvery-th answered section.
        afterSection(run, run->answered % kPauseEvery == 0 ? kPauseMs : 0);
    });
}

void QVAICreatCardsWidgetState::afterSection(const std::shared_ptr<Run>& run, int pauseMs)
{
    if (pauseMs == 0) {
        askNext(run);
        return;
    }
    // The run may have become outdated or been stopped during the pause; askNext checks that again
    // when the timer fires.
    m_timers.singleShot(pauseMs, this, [this, run] { askNext(run); });
}

void QVAICreatCardsWidgetState::creatCardsWithString(const QString& replyText)
{
    cardPairs.append(AiCardText::parsePairs(replyText, AiCardText::isChinesePrompt(AppState::instance().languageCode)));
    Q_EMIT changed();
    // changed comes first, so a page listening to it already has the new pairs when it is told to
    // glide to the last one.
    m_timers.singleShot(kScrollDelayMs, this, [this] {
        if (!m_closed) Q_EMIT showLastPair();
    });
}

QList<Json> QVAICreatCardsWidgetState::deckList() const
{
    QList<Json> decks;
    // Without an App the rows get a null owner.
    const Json list = QVImporterTargetRows::targetsOf(App::exists() ? App::app().colRowOwner() : nullptr).deckList();
    for (const Json& deck : list)
        decks.append(deck);
    return decks;
}

void QVAICreatCardsWidgetState::chooseDeck(const Json& deck)
{
    currentDeck = deck;
    Q_EMIT changed();
}

void QVAICreatCardsWidgetState::save()
{
    // Set before the checks below, so even a press that finds nothing to save stops the questions.
    // Picking a file clears it again.
    isStopped = true;
    // Checked before a deck is made: a second press makes none.
    if (isCreating()) {
        Notices::current().toast(App::changeLangeString(this, QStringLiteral("正在制作卡片")));
        return;
    }
    // Pairs that arrive during the save wait for the next one.
    const QList<AiCardText::Pair> pairs = cardPairs;
    if (pairs.isEmpty()) {
        Notices::current().toast(App::changeLangeString(this, QStringLiteral("暂无可保存的卡片")));
        return;
    }
    BatchImportInput input;
    // An id of 0 means that no deck was chosen.
    input.deckId = currentDeck ? currentDeck->value("id", 0LL) : 0;
    // Without a file the name is the clock's time in whole seconds: 1700000000123 milliseconds
    // give "1700000000".
    input.deckName = fileName.isEmpty() ? QString::number(appClock().nowMilliseconds() / 1000) : fileName;
    input.modelId = kBasicModelId;
    input.successText = QStringLiteral("批量制卡成功");
    input.emptyText = QStringLiteral("暂无可保存的卡片");
    // The pairs are captured by value, so the job can build its items without this state, which
    // may be gone after a hand-over.
    input.items = [pairs] {
        std::vector<BatchImportItem> items;
        items.reserve(size_t(pairs.size()));
        for (const AiCardText::Pair& pair : pairs) {
            BatchImportItem item;
            item.fields = [pair](const QStringList&, qint64 written) {
                // A pair missing either half makes no card and uses no number.
                if (pair.question.isEmpty() || pair.answer.isEmpty()) return ImporterRows::Fields{};
                // The platform's text is plain text: "a<b" is no tag.
                const ImporterRows::Fields joined =
                    ImporterRows::join({CardMarkup::escapeHtml(pair.question), CardMarkup::escapeHtml(pair.answer)});
                // Numbers follow the cards written, not the place in the list: with 4 written, the
                // next one starts with "5 ". Both fields get the same prefix so that they stay in
                // step.
                const QString number = QString::number(written + 1) + QLatin1Char(' ');
                return ImporterRows::Fields{number + joined.flds, number + joined.sfld};
            };
            items.push_back(std::move(item));
        }
        return items;
    };
    BatchImportJob::Options options = collectionJobOptions();
    options.itemProbe = m_options.itemProbe;
    auto* job = new BatchImportJob(std::move(input), std::move(options), this);
    // Stored before the start, so isCreating already sees this job when the changed signal below
    // is handled.
    m_job = job;
    // Bound to this object, so handOverBatchJob can cut the connection; it then sets up its own
    // deletion of the job. deleteLater is used because the job is still emitting its signal here.
    connect(job, &BatchImportJob::finished, this, [this, job](const BatchImportOutcome& outcome) {
        job->deleteLater();
        if (outcome.failed > 0) Notices::current().toast(App::changeLangeString(this, QStringLiteral("制卡出错")));
        Q_EMIT changed();
        Q_EMIT saveFinished(outcome);
    });
    // Started only after finished is connected, so that even an immediate end is noticed.
    job->start();
    Q_EMIT changed();
}

void QVAICreatCardsWidgetState::close()
{
    // A second call does nothing. The save job is left alone here, which is what lets handOverRun
    // still find it running after the close.
    if (m_closed) return;
    isStopped = true;
    stopRun();
    m_closed = true;
}

bool QVAICreatCardsWidgetState::handOverRun(std::function<void()> afterRun)
{
    // False means that no save was running and afterRun will not be called, so the caller has to
    // run it. On success m_job is null and this object gets no more signals from the job.
    return handOverBatchJob(m_job, this, std::move(afterRun));
}
