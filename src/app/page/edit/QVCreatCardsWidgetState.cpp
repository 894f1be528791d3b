/*
 * Holds the data behind a note editor whose fields live in a web page, and carries every exchange
 * with that page. loadWebViewContent picks the deck, note type and tags and has the page bundle
 * installed; attachPage then registers the calls the page may make, which handle sorts out by
 * name. In the other direction everything goes through runScript, so nothing reaches the page
 * before attachPage. A save is a round trip: the page is asked for its field values, and
 * finishSave checks them against the note type and writes the note. Changes to the shared deck,
 * note type and tag members are announced with changed().
 */
#include "QVCreatCardsWidgetState.h"
#include "ShownText.h"

#include "App.h"
#include "EditorMedia.h"
#include "EditorPageScripts.h"
#include "QVSelectModelWidgetState.h"
#include "common/AppState.h"
#include "common/CryptoUtil.h"
#include "common/Log.h"
#include "common/Notices.h"
#include "common/StringUtil.h"
#include "common/TimeUtil.h"
#include "component/FilePicker.h"
#include "service/ColRowOwner.h"
#include "service/DbService.h"
#include "service/DeckEntries.h"
#include "service/FileService.h"
#include "service/NoteEditorService.h"
#include "service/Preferences.h"
#include "service/TagService.h"
#include "service/WebBaseService.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Splits the single text of a note's "flds" column into fields, so "front", 0x1F, "back" gives two
// values.
const QChar kFieldSeparator(0x1F);
const QString kTipsKey = QStringLiteral("hasShowEditorTips");
const QString kBlur = QStringLiteral("document.activeElement.blur();");

std::string utf8(const QString& text)
{
    return text.toStdString();
}

// Gives JSON strings without their quotes and null as empty text; other values come back as their
// JSON spelling, so the number 17 becomes "17".
QString textOf(const Json& value)
{
    if (value.is_string()) return QString::fromStdString(value.get<std::string>());
    if (value.is_null()) return {};
    return QString::fromStdString(value.dump());
}

// Takes the first entry in the object's own iteration order. An empty or non-object document gives
// null, which callers take as "none found".
Json firstEntry(const Json& document)
{
    if (!document.is_object() || document.empty()) return Json();
    return document.begin().value();
}

QVariant firstArgument(const QVariantList& arguments)
{
    return arguments.isEmpty() ? QVariant() : arguments.first();
}

// Accepts only text that parses to a JSON object. Arrays, plain values and unparsable text come
// back as an error, so callers can read keys without a further type check.
Expected<Json> parseObject(const QVariant& argument)
{
    if (argument.typeId() != QMetaType::QString) return Error{1, QStringLiteral("not a JSON text")};
    Json parsed = parseJson(argument.toString().toStdString());
    if (parsed.is_discarded() || !parsed.is_object()) return Error{1, QStringLiteral("not a JSON object")};
    return parsed;
}

} // namespace

QVCreatCardsWidgetState::QVCreatCardsWidgetState(std::optional<Json> deckMap, std::optional<Row> cardMap,
                                                 std::function<void()> onSaved, EditorServices services,
                                                 QObject* parent)
    : QObject(parent), m_card(std::move(cardMap)), m_onSaved(std::move(onSaved)), m_services(std::move(services))
{
    // A deck that is not an object is dropped and m_deck stays null, which makes
    // loadWebViewContent fall back to the first deck.
    if (deckMap && deckMap->is_object()) m_deck = std::move(*deckMap);
}

// Reads one JSON column of the collection row, loading the row first if it is not cached yet. A
// missing collection and a failed load both come back as errors.
Expected<Json> QVCreatCardsWidgetState::cachedDocument(const QString& column) const
{
    if (!m_services.colRow) return Error{1, QStringLiteral("no collection")};
    if (!m_services.colRow->colRowCache()) {
        if (auto row = m_services.colRow->reload(); !row) return row.error();
    }
    auto doc = m_services.colRow->cachedDocument(column);
    if (!doc) return doc.error();
    // The document is returned as a copy, so callers may keep or change it without touching the
    // cache.
    return **doc;
}

void QVCreatCardsWidgetState::loadWebViewContent()
{
    // Set before the lookups, because problem() stays silent until then; if they find nothing, the
    // user gets the message.
    m_loaded = true;
    const Expected<Json> models = cachedDocument(QStringLiteral("models"));
    if (models) m_model = firstEntry(*models);
    // Only a deck that was not handed in is replaced by the first one.
    if (m_deck.is_null()) {
        if (const Expected<Json> decks = cachedDocument(QStringLiteral("decks")); decks) m_deck = firstEntry(*decks);
    }
    if (m_services.preferences) {
        if (const auto closed = m_services.preferences->getBool(kTipsKey)) m_tipsClosed = *closed;
    }
    if (m_card) {
        // Must run before the note type is chosen: it fills m_noteRow, whose "mid" names the type.
        readNote();
        if (m_noteRow && models) {
            // The id is turned into text because JSON object keys are strings. If the type is not
            // in the collection, the first one picked above stays.
            const std::string mid = utf8(m_noteRow->value(QStringLiteral("mid")).toString());
            if (models->contains(mid)) m_model = (*models)[mid];
        }
    }
    // Sent before the bundle is requested, so deck, note type and tags can be shown without
    // waiting for the editor page.
    Q_EMIT changed();
    if (!m_services.bundle) return;
    m_services.bundle->install(this, [this](const Expected<QString>& folder) {
        if (!folder) {
            qCWarning(lcApp).noquote() << "editor bundle not available:" << folder.error().message;
            return;
        }
        QString path = App::normalizePath(*folder) + QStringLiteral("/index.html");
        if (!QFileInfo(path).isFile()) qCWarning(lcApp).noquote() << "editor page missing:" << path;
        m_editorPagePath = path;
        // The user folder is the parent of the bundle folder: for /u/editor the page is
        // /u/editor/index.html and the user folder is /u.
        QDir user(*folder);
        user.cdUp();
        m_userFolder = user.path();
        Q_EMIT changed();
        Q_EMIT editorReady(m_userFolder);
    });
}

// Reads the edited card's note from the database, refreshes m_noteRow and m_tags from it, and
// returns the stored field values in order. The list is empty when there is no card, no collection
// or no such note.
QStringList QVCreatCardsWidgetState::readNote()
{
    if (!m_card || !m_services.colRow) return {};
    auto note =
        m_services.colRow->db().queryOne(QStringLiteral("notes"), QStringLiteral("id = ?"),
                                         {.distinct = true, .whereArgs = {m_card->value(QStringLiteral("nid"))}});
    if (!note) {
        qCWarning(lcApp).noquote() << "editor note not read:" << note.error().message;
        return {};
    }
    m_noteRow = *note;
    // The query can succeed without finding a row, which is a different case from the error above.
    if (!m_noteRow) return {};
    const QString tags = m_noteRow->value(QStringLiteral("tags")).toString();
    // Tags are stored as one text, so "verb::irregular" becomes two tags. An empty column leaves
    // m_tags as it was.
    if (!tags.isEmpty()) m_tags = tags.split(QStringLiteral("::"));
    return m_noteRow->value(QStringLiteral("flds")).toString().split(kFieldSeparator);
}

// Shows only the last level of a nested deck name: "Languages::French::Verbs" gives "Verbs".
QString QVCreatCardsWidgetState::showDeckName() const
{
    if (!m_deck.is_object()) return {};
    const QString stored = textOf(m_deck.value("name", Json()));
    const QString name = m_services.colRow ? DeckEntries::shownName(*m_services.colRow, stored) : stored;
    return name.section(QStringLiteral("::"), -1);
}

QString QVCreatCardsWidgetState::modelName() const
{
    return m_model.is_object() ? textOf(m_model.value("name", Json())) : QString();
}

QString QVCreatCardsWidgetState::shownModelName() const
{
    return m_model.is_object() ? QVSelectModelWidgetState::shownName(m_model) : QString();
}

// Returns the reason why nothing can be edited or saved, or empty text if there is none. A missing
// note type is reported ahead of a missing deck. saveBtnDidClicked relies on this check before it
// asks the page for values.
QString QVCreatCardsWidgetState::problem() const
{
    if (!m_loaded) return {};
    if (!m_model.is_object()) return QString::fromLatin1(kNoModels);
    if (!m_deck.is_object()) return App::changeLangeString(this, QString::fromUtf8(kNoDeck));
    return {};
}

QString QVCreatCardsWidgetState::tipsText() const
{
    if (m_tipsClosed || m_services.webSiteHost.isEmpty()) return {};
    return App::changeLangeString(this, QStringLiteral("网页端编辑请访问 ")) + m_services.webSiteHost;
}

void QVCreatCardsWidgetState::closeTips()
{
    if (m_services.preferences) {
        if (auto stored = m_services.preferences->setBool(kTipsKey, true); !stored)
            qCWarning(lcApp).noquote() << "tips choice not stored:" << stored.error().message;
    }
    // Set even if storing failed, so the tips stay closed for as long as this object lives.
    m_tipsClosed = true;
    Q_EMIT changed();
}

// Replaces the whole list as given; unlike addTag it does not look for duplicates.
void QVCreatCardsWidgetState::setTagList(const QStringList& tags)
{
    m_tags = tags;
    Q_EMIT changed();
}

// Each name needs a matching branch in handle(); a name registered without one is answered with
// "unknown call".
const QStringList& QVCreatCardsWidgetState::handlerNames()
{
    static const QStringList names{
        QStringLiteral("loadNotification"),       QStringLiteral("handleKeyDownEvent"),
        QStringLiteral("handlePastedFiles"),      QStringLiteral("handleImageUploadNotification"),
        QStringLiteral("handleAtCards"),          QStringLiteral("handleImageCoverNotification"),
        QStringLiteral("ckeditor5CommandStatus"), QStringLiteral("returnHtmlValue")};
    return names;
}

void QVCreatCardsWidgetState::attachPage(EditorPageHost* page)
{
    // A null page detaches the current one: nothing is registered, and runScript then does
    // nothing.
    m_page = page;
    if (!m_page) return;
    // The page keeps these handlers and may call them after this object is gone; the guard turns
    // such a call into an error instead of a use of a dead pointer.
    QPointer<QVCreatCardsWidgetState> guard(this);
    for (const QString& name : handlerNames()) {
        m_page->registerHandler(name, [guard, name](const QVariantList& arguments) -> Expected<QVariant> {
            if (!guard) return Error{1, QStringLiteral("the editor is closed")};
            return guard->handle(name, arguments);
        });
    }
}

// Runs one call from the page. The result is the page's answer: an empty value for plain
// notifications, a map for returnHtmlValue, and an error for bad arguments or unknown names.
Expected<QVariant> QVCreatCardsWidgetState::handle(const QString& name, const QVariantList& arguments)
{
    const QVariant argument = firstArgument(arguments);
    if (name == QLatin1String("loadNotification")) {
        qCInfo(lcApp).noquote() << "loadNotification:" << argument.toString().left(64);
        setEditorInfo();
    } else if (name == QLatin1String("handleKeyDownEvent")) {
        // Only text arguments count as keys: "s" saves and "Escape" asks to go back. Other keys
        // are ignored without an error.
        if (argument.typeId() == QMetaType::QString && argument.toString() == QLatin1String("s")) saveBtnDidClicked();
        if (argument.typeId() == QMetaType::QString && argument.toString() == QLatin1String("Escape"))
            Q_EMIT backRequested();
    } else if (name == QLatin1String("handlePastedFiles")) {
        return pastedFiles(argument);
    } else if (name == QLatin1String("handleImageUploadNotification")) {
        selectImage();
    } else if (name == QLatin1String("handleAtCards")) {
        handleAtCards();
    } else if (name == QLatin1String("handleImageCoverNotification")) {
        const QString flag = argument.typeId() == QMetaType::Bool
                                 ? (argument.toBool() ? QStringLiteral("true") : QStringLiteral("false"))
                                 : argument.toString();
        m_imageCoverMode = flag == QLatin1String("1") || flag == QLatin1String("1.0") || flag == QLatin1String("1.00");
        Q_EMIT changed();
    } else if (name == QLatin1String("ckeditor5CommandStatus")) {
        auto status = parseObject(argument);
        if (!status) return status.error();
        // Replaced only once the text has parsed, so a malformed message leaves the last status in
        // place.
        m_commandStatus = std::move(*status);
        Q_EMIT changed();
    } else if (name == QLatin1String("returnHtmlValue")) {
        // The value is only checked to be a JSON object and is not kept; the page just gets a
        // confirmation.
        if (auto value = parseObject(argument); !value) return value.error();
        return QVariant(QVariantMap{{QStringLiteral("status"), QStringLiteral("success")},
                                    {QStringLiteral("message"), QStringLiteral("已收到")}});
    } else {
        return Error{1, QStringLiteral("unknown call")};
    }
    return QVariant();
}

// Takes a JSON text whose "base64" entry holds an image, checks it in steps from cheap to costly,
// and passes the decoded bytes to insertImageBytes. Every refusal starts with the same "saving
// failed" words so the page can show it as it is.
Expected<QVariant> QVCreatCardsWidgetState::pastedFiles(const QVariant& argument)
{
    const QString failed = App::changeLangeString(this, QStringLiteral("保存图片失败: "));
    // A data URL of the largest image allowed, in Base64, with room for its header.
    constexpr qint64 kMaxText = kMaxPastedImageBytes / 3 * 4 + 4 + 256;
    // Tested before parsing, so an oversized paste is not parsed and decoded first. Base64 turns 3
    // bytes into 4 characters, and the extra 4 cover the group lost to the integer division.
    if (argument.typeId() == QMetaType::QString && argument.toString().size() > kMaxText)
        return Error{1, failed + App::changeLangeString(this, QStringLiteral("图片超过20MB"))};
    auto payload = parseObject(argument);
    if (!payload) return Error{1, failed + payload.error().message};
    const Json data = payload->value("base64", Json());
    if (!data.is_string()) return Error{1, failed + QStringLiteral("no image data")};
    const QByteArray url = QByteArray::fromStdString(data.get<std::string>());
    // Cuts off the data URL header: "data:image/png;base64,AAAA" leaves "AAAA". Without a comma
    // lastIndexOf gives -1, so the cut starts at 0 and the whole text is used.
    const QByteArray base64 = url.mid(url.lastIndexOf(',') + 1);
    // By default Qt skips invalid characters while decoding; the flag makes it fail, so damaged
    // data is refused rather than stored as a broken image.
    const auto decoded = QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) return Error{1, failed + QStringLiteral("invalid Base64")};
    // The exact limit. The earlier test works on the text length with spare room, so slightly too
    // large images can still get this far.
    if (decoded.decoded.size() > kMaxPastedImageBytes)
        return Error{1, failed + App::changeLangeString(this, QStringLiteral("图片超过20MB"))};
    insertImageBytes(decoded.decoded);
    return QVariant();
}

// Runs a script in the page and hands its result to `done`, unless this object has been destroyed
// by then. That guard is what lets callers capture `this` in `done`. Without a page `done` is
// never called, so a caller that must go on regardless has to handle that case itself, as
// blurEditor does.
void QVCreatCardsWidgetState::runScript(const QString& script, std::function<void(const QVariant&)> done)
{
    if (!m_page) return;
    QPointer<QVCreatCardsWidgetState> guard(this);
    m_page->runScript(script, [guard, done = std::move(done)](const QVariant& value) {
        if (guard && done) done(value);
    });
}

QString QVCreatCardsWidgetState::userParamScript() const
{
    return EditorPageScripts::userParams(this, m_services.userId);
}

QString QVCreatCardsWidgetState::noteParamScript(const QStringList& stored) const
{
    return EditorPageScripts::noteParams(this, m_model, modelName(), stored);
}

// Sends the page its parameters in three chained scripts: text selection, user parameters, then
// note parameters. Each waits for the one before, so the note never arrives ahead of the user
// parameters. It runs when the page reports it has loaded, after a note type change and after
// saving a new note.
void QVCreatCardsWidgetState::setEditorInfo()
{
    if (!m_page) return;
    // Numbers the runs. If run 2 starts while run 1 still waits, run 1 finds m_infoRun at 2 and
    // stops before sending its note.
    const quint64 run = ++m_infoRun;
    runScript(QStringLiteral("document.body.style.userSelect = \"text\";"), [this, run](const QVariant&) {
        // Read again on every run, so the page gets what the database holds now. A new note has no
        // stored values and gets an empty list.
        const QStringList stored = m_card ? readNote() : QStringList();
        runScript(userParamScript(), [this, run, stored](const QVariant&) {
            // A later run sends newer parameters; this one's would only overwrite them.
            if (run != m_infoRun) return;
            // A second chance to find a note type, for when the collection could not supply one
            // during loadWebViewContent.
            if (!m_model.is_object()) {
                if (const Expected<Json> models = cachedDocument(QStringLiteral("models")); models)
                    m_model = firstEntry(*models);
            }
            Q_EMIT changed();
            runScript(noteParamScript(stored));
        });
    });
}

void QVCreatCardsWidgetState::saveBtnDidClicked()
{
    // m_saving stays set until finishSave ends, so pressing save again while the page is still
    // answering cannot write the note twice.
    if (!m_page || m_saving) return;
    if (const QString why = problem(); !why.isEmpty()) {
        Notices::current().toast(why);
        return;
    }
    m_saving = true;
    runScript(QStringLiteral("onSavedH5()"), [this](const QVariant& reply) { finishSave(reply); });
}

// Turns the page's answer into a draft and saves it. The expected shape is
// {"message":{"data":[{"value":"..."}]}}, with one entry per field of the note type; nothing is
// written unless the whole answer fits.
void QVCreatCardsWidgetState::finishSave(const QVariant& reply)
{
    // Clears m_saving on every way out, including the early returns; otherwise one failed save
    // would block all later ones.
    struct Done
    {
        bool& saving;
        ~Done() { saving = false; }
    } done{m_saving};
    auto markChanged = [this] {
        if (m_services.preferences) (void)m_services.preferences->setBool(QStringLiteral("syncStates"), true);
    };
    if (reply.typeId() != QMetaType::QString) {
        qCInfo(lcApp) << "editor save: the page sent no text";
        return markChanged();
    }
    // Each level is checked before the next is read, since value() on something that is not an
    // object would throw. A wrong shape ends up as null data and is refused below.
    const Json parsed = parseJson(reply.toString().toStdString());
    const Json message = parsed.is_object() ? parsed.value("message", Json()) : Json();
    const Json data = message.is_object() ? message.value("data", Json()) : Json();
    const Json fields = m_model.value("flds", Json::array());
    // Too few values are refused, while surplus ones are ignored: with 2 fields, 1 value stops the
    // save and 3 values use the first 2.
    if (!data.is_array() || !fields.is_array() || data.size() < fields.size()) {
        qCWarning(lcApp) << "editor save: the page's field values do not match the note type";
        return;
    }
    NoteEditorService::Draft draft{.model = m_model, .deckId = 0, .values = {}, .tags = m_tags, .card = m_card};
    const Json deckId = m_deck.value("id", Json());
    // The id may be a JSON number or text, so 17 and "17" give the same deck id. Text that is not
    // a number gives 0.
    draft.deckId = deckId.is_number_integer() ? deckId.get<qint64>() : textOf(deckId).toLongLong();
    for (size_t i = 0; i < fields.size(); ++i) {
        // Values are matched to fields by position, not by name. A single one that is not text
        // abandons the save, as skipping it would shift all later fields.
        const Json value = data[i].is_object() ? data[i].value("value", Json()) : Json();
        if (!value.is_string()) {
            qCWarning(lcApp) << "editor save: a field value is not text";
            return;
        }
        draft.values.append(QString::fromStdString(value.get<std::string>()));
    }
    if (!m_services.colRow) return;
    NoteEditorService service(*m_services.colRow, m_services.clock);
    const auto saved = service.save(draft);
    if (!saved) {
        // Having nothing to save is not a failure, so it gets a plain hint instead of the error
        // message.
        if (saved.error().code == NoteEditorService::kNothingToSave) {
            Notices::current().toast(App::changeLangeString(this, QStringLiteral("没有可以保存的内容")));
            return;
        }
        qCWarning(lcApp).noquote() << "editor save failed:" << saved.error().message;
        Notices::current().error(App::changeLangeString(this, QStringLiteral("保存失败")));
        return;
    }
    // Whole seconds, so 1700000000123 ms becomes 1700000000. This line changes only the deck held
    // here.
    m_deck["mod"] = m_services.colRow->clock().nowMilliseconds() / 1000;
    Notices::current().toast(App::changeLangeString(this, QStringLiteral("保存成功～")));
    // The draft has its own copy of the tags, so they can be cleared here; the next new note then
    // starts without any.
    m_tags.clear();
    markChanged();
    // Editing an existing card ends here by asking for the page to close. For a new note the
    // editor stays open, and setEditorInfo below sends empty parameters for the next one.
    if (m_card) {
        if (m_onSaved) m_onSaved();
        Q_EMIT closeRequested();
        return;
    }
    Q_EMIT changed();
    setEditorInfo();
}

void QVCreatCardsWidgetState::chooseModel(const Json& model)
{
    if (!model.is_object()) return;
    // Must be set before setEditorInfo, whose scripts read m_model when they are built.
    m_model = model;
    setEditorInfo();
    Q_EMIT changed();
}

void QVCreatCardsWidgetState::chooseDeck(const Json& deck)
{
    if (!deck.is_object()) return;
    m_deck = deck;
    Q_EMIT changed();
}

// Takes the focus out of the page and then runs `then`, with or without a page, so callers can
// rely on it to open their dialogs.
void QVCreatCardsWidgetState::blurEditor(std::function<void()> then)
{
    if (!m_page) {
        if (then) then();
        return;
    }
    // The try block keeps a page error, such as no active element, from escaping; its text becomes
    // the script's result and is logged, and `then` still runs.
    runScript(QStringLiteral("try { ") + kBlur + QStringLiteral(" } catch (e) { String(e); }"),
              [then = std::move(then)](const QVariant& value) {
                  if (value.typeId() == QMetaType::QString) qCInfo(lcApp).noquote() << "blur:" << value.toString();
                  if (then) then();
              });
}

void QVCreatCardsWidgetState::coverText()
{
    Json style = Json::object();
    style["style"] = "cover";
    style["value"] = "cover";
    setStyle(style);
    Q_EMIT changed();
    blurEditor();
}

void QVCreatCardsWidgetState::setStyle(const Json& style)
{
    runScript(EditorPageScripts::call("onStyleSet", style),
              [](const QVariant& value) { qCInfo(lcApp).noquote() << "onStyleSet:" << value.toString().left(64); });
}

// Opens the file picker only after the page has given up focus. The guard is tested in both
// callbacks because the editor can be closed while the blur or the picker is still pending.
void QVCreatCardsWidgetState::selectImage()
{
    QPointer<QVCreatCardsWidgetState> guard(this);
    blurEditor([guard] {
        if (!guard) return;
        FilePicker::openFile(guard, QString(), [guard](const QString& path) {
            if (guard) guard->insertChosenFile(path);
        });
    });
}

void QVCreatCardsWidgetState::insertChosenFile(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    // Tested before copying: a refused file leaves nothing behind in the folder that the media sync uploads.
    const EditorMedia::Kind kind = EditorMedia::kindOf(name);
    if (kind == EditorMedia::Kind::None) {
        Notices::current().toast(t(this, "不支持的文件格式"));
        return;
    }
    const auto folder = FileService::getUserFilePath();
    // A missing user folder is passed on as the placing error, so the one check below covers both
    // failures.
    const auto placed = folder ? EditorMedia::placeFile(*folder, name, path) : Expected<QString>(folder.error());
    if (!placed) {
        qCWarning(lcApp).noquote() << "chosen file not placed:" << placed.error().message;
        Notices::current().toast(App::changeLangeString(this, QStringLiteral("插入失败～")));
        return;
    }
    runScript(EditorMedia::insertScript(kind, *placed));
}

// Stores a recording or other audio under a name made from the current time and its own extension,
// so "a.b.mp3" becomes something like "1700000000123.mp3". A file without an extension gets the
// bare number.
void QVCreatCardsWidgetState::insertAudioFile(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix();
    const QString name =
        QString::number(nowMilliseconds()) + (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
    const auto folder = FileService::getUserFilePath();
    const auto placed = folder ? EditorMedia::placeFile(*folder, name, path) : Expected<QString>(folder.error());
    if (!placed) {
        qCWarning(lcApp).noquote() << "audio not placed:" << placed.error().message;
        return;
    }
    runScript(EditorMedia::insertScript(EditorMedia::Kind::Audio, *placed));
}

// The position script has to be sent before the blur, while the editor still has its focus. `then`
// runs through blurEditor, so the sheet opens even without a page.
void QVCreatCardsWidgetState::prepareStockSheet(std::function<void()> then)
{
    runScript(QStringLiteral("setCkeditorFirstPosition()"));
    blurEditor(std::move(then));
}

// A clock handed in with the services wins, then the collection's clock, then the system time.
// File names are built from this, so a fixed clock makes them predictable.
qint64 QVCreatCardsWidgetState::nowMilliseconds() const
{
    if (m_services.clock) return m_services.clock->nowMilliseconds();
    if (m_services.colRow) return m_services.colRow->clock().nowMilliseconds();
    return TimeUtil::nowMilliseconds();
}

void QVCreatCardsWidgetState::handleAtCards()
{
    blurEditor();
    Q_EMIT cardPickerRequested();
}

// Keeps the text before the first '@', strips its HTML tags and puts one '@' in front:
// "<b>Paris</b>@France" gives "@Paris". Text without '@' is used whole.
QString QVCreatCardsWidgetState::cardLinkContent(const QString& sfld)
{
    return QStringLiteral("@") + StringUtil::removeHtmlTags(sfld.section(QLatin1Char('@'), 0, 0));
}

// Inserts a link to the card, labelled with text from its note, which is looked up through the
// card's "nid".
void QVCreatCardsWidgetState::linkCard(const Row& card)
{
    if (!m_services.colRow) return;
    auto note = m_services.colRow->db().queryOne(QStringLiteral("notes"), QStringLiteral("id = ?"),
                                                 {.whereArgs = {card.value(QStringLiteral("nid"))}});
    // A failed query and a missing note show the user the same message, but only the failure is
    // logged.
    if (!note || !note->has_value()) {
        if (!note) qCWarning(lcApp).noquote() << "linked note not read:" << note.error().message;
        Notices::current().toast(App::changeLangeString(this, QStringLiteral("没找到对应的笔记")));
        return;
    }
    Json link = Json::object();
    link["card_id"] = utf8(QString::number(card.value(QStringLiteral("id")).toLongLong()));
    link["content"] = utf8(cardLinkContent((*note)->value(QStringLiteral("sfld")).toString()));
    runScript(EditorPageScripts::call("insertHtmlContentView", link));
}

void QVCreatCardsWidgetState::addTag(const QString& tag)
{
    // The comparison is exact and case-sensitive, so "Verb" and "verb" count as two tags.
    if (m_tags.contains(tag)) {
        Notices::current().toast(App::changeLangeString(this, QStringLiteral("已添加相同标签")));
        return;
    }
    m_tags.append(tag);
    Q_EMIT changed();
}

void QVCreatCardsWidgetState::removeTag(const QString& tag)
{
    // An unknown tag is ignored without a message or a changed() signal.
    if (!m_tags.removeOne(tag)) return;
    Notices::current().toast(App::changeLangeString(this, QStringLiteral("标签已移除～")));
    Q_EMIT changed();
}

// Gives an empty list both when no card has the tag and when reading fails; only the log tells the
// two apart.
RowList QVCreatCardsWidgetState::tagCards(const QString& tag) const
{
    if (!m_services.colRow) return {};
    auto rows = TagService(m_services.colRow->db(), m_services.clock).tagCards(tag);
    if (!rows) qCWarning(lcApp).noquote() << "tag cards not read:" << rows.error().message;
    return rows.valueOr(RowList());
}

void QVCreatCardsWidgetState::insertImageBytes(const QByteArray& bytes)
{
    // The name comes from the time and not from the content, so the same image pasted twice gets
    // two names. The extension is .jpg whatever the image format is.
    const QString name = CryptoUtil::generateMd5(QString::number(nowMilliseconds())) + QStringLiteral(".jpg");
    const auto folder = FileService::getUserFilePath();
    const auto placed = folder ? EditorMedia::placeBytes(*folder, name, bytes) : Expected<QString>(folder.error());
    if (!placed) {
        qCWarning(lcApp).noquote() << "image not placed:" << placed.error().message;
        return;
    }
    // Uses the value placeBytes returned, not the name asked for above.
    runScript(EditorMedia::insertScript(EditorMedia::Kind::Image, *placed));
}
