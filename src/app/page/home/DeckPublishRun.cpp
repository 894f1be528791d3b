/*
 * Carries one deck from local export to a store entry as a chain of asynchronous steps. start()
 * exports on a pool thread, and the result comes back through Relay to onExported(), which uploads
 * the package; onUploaded() then reads the reply and publish() sends the form. The card count and
 * file size gathered on the way go into that last request, so the steps cannot be reordered.
 * Failures and answers alike end in finish(), which reports the outcome and schedules the object's
 * deletion.
 */
#include "DeckPublishRun.h"

#include "App.h"
#include "common/Log.h"
#include "common/Notices.h"
#include "common/net/request.h"
#include "service/DbService.h"
#include "service/PackageExporter.h"

#include <QPointer>
#include <QThreadPool>

#include <utility>

namespace {

QString shownText(const QObject* context, const char* text)
{
    return App::changeLangeString(context, QString::fromUtf8(text));
}

// Doubles are written without exponent or decimals, so 1234567.0 gives "1234567". Null, booleans,
// arrays and objects give an empty string.
QString textOf(const Json& value)
{
    if (value.is_string()) return QString::fromStdString(value.get<std::string>());
    if (value.is_number_integer()) return QString::number(value.get<qint64>());
    if (value.is_number()) return QString::number(value.get<double>(), 'f', 0);
    return QString();
}

} // namespace

// Lives on the UI thread for as long as the worker, or a call it posted, needs it (each posted call holds
// it, so a deferred delete never drops the export's result); what it passes on reaches the run only while
// the run exists.
struct DeckPublishRun::Relay : QObject
{
    // Cleared by Qt when the run is destroyed. It is tested only inside calls queued to the
    // relay's thread, never on the worker.
    QPointer<DeckPublishRun> run;
};

DeckPublishRun::DeckPublishRun(DbService& db, qint64 deckId, Json form, QObject* parent)
    : QObject(parent), m_db(db), m_deckId(deckId), m_form(std::move(form))
{
}

// m_folder is still set only when the run is destroyed between export and the upload's answer; the
// upload handlers empty it.
DeckPublishRun::~DeckPublishRun()
{
    PackageExporter::removeWorkingFolder(m_folder);
}

// Connect to ended() before calling this: without a worker connection the run ends before start()
// returns.
void DeckPublishRun::start()
{
    auto worker = m_db.openWorkerConnection();
    if (!worker) {
        qCWarning(lcApp).noquote() << "no connection for the export:" << worker.error().message;
        Notices::current().error(App::changeLangeString(this, PackageExporter::kFailedPrefix) + worker.error().message);
        finish(End::Failed);
        return;
    }
    std::shared_ptr<DbService> connection(std::move(*worker));
    // The last reference may be dropped on the worker thread, so the deleter passes the deletion
    // to the relay's own thread instead of deleting in place.
    std::shared_ptr<Relay> relay(new Relay, [](Relay* r) { r->deleteLater(); });
    relay->run = this;
    PackageExporter::Options options;
    options.clock = &App::app().clock();
    options.onStatus = [relay](const QString& text) {
        // The relay is the receiver rather than the run, because the run may be destroyed on its
        // own thread while the worker is posting.
        QMetaObject::invokeMethod(
            relay.get(),
            [relay, text] {
                if (relay->run) Q_EMIT relay->run->statusChanged(text);
            },
            Qt::QueuedConnection);
    };
    // The translation of the failure prefix is made here, where the tables are certain to be loaded.
    const QString failedPrefix = App::changeLangeString(this, PackageExporter::kFailedPrefix);
    // Copied so that the worker's lambda captures no pointer to the run.
    const qint64 deckId = m_deckId;
    QThreadPool::globalInstance()->start([connection, relay, options, deckId, failedPrefix] {
        PackageExporter exporter(*connection, options);
        auto result = exporter.exportDeck(deckId);
        const bool ok = result.ok();
        QString error;
        // The exporter's message is taken to begin with kFailedPrefix; that many characters are
        // cut off and the translated prefix takes their place.
        if (!ok) error = failedPrefix + result.error().message.mid(PackageExporter::kFailedPrefix.size());
        const PackageExporter::Result made = ok ? *result : PackageExporter::Result{};
        QMetaObject::invokeMethod(
            relay.get(),
            [relay, ok, made, error] {
                // Once the run is gone, no destructor is left to remove the folder, so this call
                // does it.
                if (relay->run)
                    relay->run->onExported(ok, made.packagePath, made.folder, made.cardCount, error);
                else
                    PackageExporter::removeWorkingFolder(made.folder);
            },
            Qt::QueuedConnection);
    });
}

void DeckPublishRun::onExported(bool ok, const QString& packagePath, const QString& folder, qint64 cardCount,
                                const QString& error)
{
    if (!ok) {
        Notices::current().error(error);
        finish(End::Failed);
        return;
    }
    // Stored before the upload starts, so that the destructor can remove the folder if the run
    // goes away meanwhile.
    m_folder = folder;
    m_cardCount = cardCount;
    Q_EMIT exported(cardCount);
    request::upload(
        this, QStringLiteral("file"), packagePath, [this](const Json& reply) { onUploaded(reply); },
        [this] {
            // The exchange empties m_folder as it hands the path over, so the destructor does not
            // try to remove the same folder again.
            PackageExporter::removeWorkingFolder(std::exchange(m_folder, QString()));
            // The upload path shows nothing of its own; a silent stop would look like a hang.
            Notices::current().toast(shownText(this, request::kPostFailure));
            finish(End::Failed);
        });
}

void DeckPublishRun::onUploaded(const Json& reply)
{
    // Whether the store took or refused the file, the package has been sent and its folder is no
    // longer needed.
    PackageExporter::removeWorkingFolder(std::exchange(m_folder, QString()));
    const auto code = reply.find("result_code");
    // Only the integer 1 counts as success; a missing code or the text "1" is treated as a
    // refusal.
    if (code == reply.end() || !code->is_number_integer() || code->get<qint64>() != 1) {
        Notices::current().error(textOf(reply.value("result_info", Json())));
        finish(End::Answered);
        return;
    }
    const Json data = reply.value("data", Json::object());
    const QString linkUrl = data.is_object() ? textOf(data.value("filePath", Json())) : QString();
    // A numeric size is accepted as well as text: 2048 becomes "2048".
    m_fileSizeText = data.is_object() ? textOf(data.value("fileSize", Json())) : QString();
    Q_EMIT uploaded(m_fileSizeText);
    publish(linkUrl);
}

void DeckPublishRun::publish(const QString& linkUrl)
{
    Json body = Json::object();
    body["user_id"] = m_form.value("user_id", Json(""));
    body["link_url"] = linkUrl.toStdString();
    // A field missing from the form is sent as an empty string, so the body has the same keys for
    // every deck.
    for (const char* key : {"title", "introduce", "cover_img", "price"})
        body[key] = m_form.value(key, Json(""));
    body["card_num"] = m_cardCount;
    body["stage_id"] = m_form.value("stage_id", Json(1));
    body["label_id"] = m_form.value("label_id", Json::array());
    body["file_size"] = m_fileSizeText.toStdString();
    request::postRequestResponse(
        this, QStringLiteral("api/resource/PublishResource"), body,
        [this](const Json& reply) {
            const auto code = reply.find("result_code");
            // Another code's result_info was shown by the request layer.
            if (code != reply.end() && code->is_number_integer() && code->get<qint64>() == 1) {
                Notices::current().success(shownText(this, kPublished));
                finish(End::Published);
                return;
            }
            finish(End::Answered);
        },
        [this] { finish(End::Failed); });
}

// Only the first call has an effect. The signal goes out before the deletion is scheduled, so
// directly connected listeners can still read cardCount() and fileSizeText().
void DeckPublishRun::finish(End end)
{
    if (m_finished) return;
    m_finished = true;
    Q_EMIT ended(end);
    deleteLater();
}
