/*
 * Holds the text importer's data and carries out its two long operations, loading a text file and
 * making cards; neither starts while the other goes on. A run checks the deck and the text, copies
 * the text out of the document in slices, then gives it to a batch job together with the
 * separators and the deck and note type ids. A load fills a separate document, which takes the
 * place of the current one only when it is whole. Both end in the same replacement step when the
 * text changes, which lets the text area switch before the old document is deleted.
 */
#include "QVTextImportWidgetState.h"

#include "App.h"
#include "BatchJobHandOver.h"
#include "CollectionJobOptions.h"
#include "QVImporterTargetRows.h"
#include "ShownText.h"
#include "TextDocumentLoad.h"
#include "common/Log.h"
#include "common/Notices.h"
#include "component/FilePicker.h"
#include "service/import/TextImportEntries.h"

#include <QPlainTextDocumentLayout>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>

namespace {

// The hints of the built-in note types, by id. Each always shows "**" and "//", whatever the boxes hold.
const char* builtInHint(qint64 modelId)
{
    switch (modelId) {
    case 1000000000000LL:
        return "《静夜思》的作者是谁？** 李白\n//\n《春晓》的作者是谁？**孟浩然";
    case 1000000000001LL:
        return "《静夜思》的作者是谁？**A. 李白\nB. 杜甫\nC. 王维\nD. "
               "白居易**1**“床前明月光”出自李白的《静夜思》。\n//\n"
               "《春望》的作者是谁？**A. 李白\nB. 杜甫\nC. 王维\nD. 白居易**2**“国破山河在”出自杜甫的《春望》。";
    case 1000000000002LL:
        return "《静夜思》的作者是{{c1::李白}}。** 李白，字太白，号青莲居士。\n//\n"
               "《春望》的作者是{{c1::杜甫}}。**杜甫，字子美，世称“诗圣”。";
    case 1000000000003LL:
        return "《静夜思》的作者是谁？**A. 李白||B. 杜甫||C. 王维||D. "
               "白居易**1**“床前明月光”出自李白的《静夜思》。\n//\n"
               "《春望》的作者是谁？**A. 李白||B. 杜甫||C. 王维||D. 白居易**2**“国破山河在”出自杜甫的《春望》。";
    case 1000000000004LL:
        return "《静夜思》的作者是谁？** 李白**李白最著名的作品有《将进酒》《蜀道难》。\n//\n"
               "《春望》的作者是谁？**杜甫**杜甫最著名的作品有“三吏”“三别”。";
    default:
        return nullptr;
    }
}

// Qt marks the boundary between two blocks with U+2029, in raw text as in selected text, so the
// lines "a" and "b" arrive as one string with that character between them and leave as "a\nb".
QString asText(QString documentText)
{
    documentText.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return documentText;
}

} // namespace

QVTextImportWidgetState::QVTextImportWidgetState(TextImportOptions options, QObject* parent)
    : QObject(parent), targets(QVImporterTargetRows::targetsOf(App::exists() ? App::app().colRowOwner() : nullptr)),
      m_options(std::move(options))
{
    // A document exists from the start, because contentController() dereferences the pointer
    // without a check.
    replaceContent(new QTextDocument);
}

QVTextImportWidgetState::~QVTextImportWidgetState() = default;

QString QVTextImportWidgetState::hintText() const
{
    const std::optional<Json>& model = currentModel();
    if (!model) return QString();
    const Json id = model->value("id", Json());
    // A missing or non-integer id is no error: the hint then falls back to the field names, as it
    // does for an id without a sample.
    if (id.is_number_integer())
        if (const char* hint = builtInHint(id.get<qint64>())) return t(this, hint);
    QStringList names;
    const Json fields = model->value("flds", Json::array());
    if (fields.is_array())
        for (const Json& field : fields)
            if (field.is_object() && field.value("name", Json()).is_string())
                names.append(QString::fromStdString(field["name"].get<std::string>()));
    // With the fields Front and Back and the starting separators the hint has three lines:
    // "Front**Back", "//" and "Front**Back". Fields without a text name are left out.
    const QString line = names.join(fieldSeparatorController);
    return line + QLatin1Char('\n') + cardSeparatorController + QLatin1Char('\n') + line;
}

QString QVTextImportWidgetState::modelFls() const
{
    return targets.fieldsText(t(this, "字段有"));
}

QString QVTextImportWidgetState::contentText() const
{
    // Raw text keeps no-break spaces as typed, where toPlainText() would turn them into ordinary
    // ones.
    return asText(m_content->toRawText());
}

void QVTextImportWidgetState::setContentFont(const QFont& font)
{
    // Kept as well as applied, so that documents put in place later get the same font.
    m_font = font;
    m_content->setDefaultFont(font);
}

void QVTextImportWidgetState::replaceContent(QTextDocument* document)
{
    document->setParent(this);
    document->setDefaultFont(m_font);
    // The text area shows only documents laid out as plain text.
    document->setDocumentLayout(new QPlainTextDocumentLayout(document));
    // The order matters: the member must point to the new document before the signal, since the
    // receiver reads it through contentController(), and the old one may go only after the text
    // area has let go of it. On the first call the old pointer is null and the delete does
    // nothing.
    QTextDocument* old = std::exchange(m_content, document);
    Q_EMIT contentReplaced();
    delete old;
}

bool QVTextImportWidgetState::isRunning() const
{
    // The optional covers the stage in which the text is copied and no job exists yet; it counts
    // even while its string is still empty.
    return m_taken || (m_job && m_job->isRunning());
}

void QVTextImportWidgetState::creatCards()
{
    // One run at a time: a second would read the same text again.
    if (isRunning() || isLoading()) return;
    if (!currentDeck()) {
        App::app().toast(t(this, "请选择一个记忆库"));
        return;
    }
    if (m_content->isEmpty()) {
        App::app().toast(t(this, "请输入内容"));
        return;
    }
    // The text area holds the only copy of the text; the run takes its own in slices, so that a text of
    // hundreds of megabytes does not hold up the window, while the text area takes no edits.
    m_taken = QString();
    // Reserved in one go, since growing slice by slice could copy an already large text again and
    // again.
    m_taken->reserve(m_content->characterCount());
    m_takenTo = 0;
    Notices::current().progress(QStringLiteral("正在制卡"), 0.0);
    // Sent before the first slice is taken, so that the text area is read-only by the time the
    // event loop turns and the positions counted in m_takenTo stay valid.
    Q_EMIT changed();
    takeTextSlice();
}

void QVTextImportWidgetState::takeTextSlice()
{
    // A timer set before the copying was given up can still fire, and then finds nothing to take.
    if (!m_taken) return;
    // The last block's separator is no part of the text.
    const int end = m_content->characterCount() - 1;
    // With slices of 1048576, a text of 2500000 characters is taken up to 1048576, then 2097152,
    // then 2500000. The lower bound of 1 keeps the copying moving forward if the option is zero or
    // negative.
    const int to = std::min(end, m_takenTo + std::max(1, m_options.takeSliceChars));
    QTextCursor slice(m_content);
    slice.setPosition(m_takenTo);
    slice.setPosition(to, QTextCursor::KeepAnchor);
    m_taken->append(asText(slice.selectedText()));
    m_takenTo = to;
    if (to < end) {
        // A zero timer lets waiting events be handled between two slices, and with this object as
        // receiver it is dropped if the object is destroyed.
        QTimer::singleShot(0, this, &QVTextImportWidgetState::takeTextSlice);
        return;
    }
    // Clears the optional and moves the text out without another copy; from here on the job alone
    // decides whether a run goes on.
    startJob(*std::exchange(m_taken, std::nullopt));
}

void QVTextImportWidgetState::startJob(QString text)
{
    const Json& model = *currentModel();
    BatchImportJob::Options options = collectionJobOptions();
    options.progressIntervalMs = m_options.progressIntervalMs;
    options.itemProbe = m_options.itemProbe;
    auto* job =
        new BatchImportJob(TextImportEntries::input(std::move(text), fieldSeparatorController, cardSeparatorController,
                                                    currentDeck()->value("id", 0LL), model.value("id", 0LL)),
                           std::move(options), this);
    m_job = job;
    connect(job, &BatchImportJob::finished, this, [this, job](const BatchImportOutcome& outcome) {
        // Deletion is deferred because the job is still sending this very signal. Once it is gone,
        // the guarded m_job reads as null.
        job->deleteLater();
        // Written notes are not written twice: the text goes once anything was committed.
        if (outcome.kind == BatchImportOutcome::Kind::Committed) replaceContent(new QTextDocument);
        Q_EMIT changed();
        Q_EMIT runFinished(outcome);
    });
    job->start();
    Q_EMIT changed();
}

bool QVTextImportWidgetState::handOverRun(std::function<void()> afterRun)
{
    if (m_taken) {
        // Nothing is written before the text has been taken whole.
        m_taken.reset();
        Notices::current().dismissLoading();
        // False tells the caller that afterRun was dropped, so the caller has to run its own
        // callback.
        return false;
    }
    return handOverBatchJob(m_job, this, std::move(afterRun));
}

void QVTextImportWidgetState::importTextFile()
{
    // The choice can arrive after this object is gone; the guarded pointer is then null and the
    // path is ignored.
    QPointer<QVTextImportWidgetState> self(this);
    FilePicker::openFile(this, QString(), [self](const QString& path) {
        if (self) self->loadFile(path);
    });
}

bool QVTextImportWidgetState::isLoading() const
{
    return m_load && m_load->isRunning();
}

void QVTextImportWidgetState::loadFile(const QString& path)
{
    // Checked here and not before the dialog, because a run may have begun while the user was
    // choosing.
    if (isLoading() || isRunning()) return;
    TextDocumentLoad::Options options;
    options.maxBytes = m_options.maxFileBytes;
    options.pieceBytes = m_options.loadPieceBytes;
    options.font = m_font;
    options.pieceProbe = m_options.loadProbe;
    auto* load = new TextDocumentLoad(path, std::move(options), this);
    m_load = load;
    connect(load, &TextDocumentLoad::progressChanged, this, &QVTextImportWidgetState::loadProgressChanged);
    connect(load, &TextDocumentLoad::loaded, this, [this, load](QTextDocument* document) {
        load->deleteLater();
        // This makes the document a child of this object at once, ahead of the load's deferred
        // deletion.
        replaceContent(document);
        Q_EMIT changed();
    });
    connect(load, &TextDocumentLoad::refused, this, [this, load](const Error& error) {
        load->deleteLater();
        // The log keeps the untranslated reason, while the toast shows it in the current language.
        // The document is not touched.
        qCInfo(lcApp).noquote() << "text file not loaded:" << error.message;
        App::app().toast(App::changeLangeString(this, error.message));
        Q_EMIT changed();
    });
    load->start();
    Q_EMIT changed();
}

void QVTextImportWidgetState::cancelLoad()
{
    // With no load going on this does nothing, so the closing page can call it without asking
    // first.
    if (!isLoading()) return;
    m_load->cancel();
    m_load->deleteLater();
    Q_EMIT changed();
}
