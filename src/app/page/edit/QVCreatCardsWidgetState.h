#pragma once

#include "EditorPageHost.h"
#include "EditorServices.h"
#include "common/Clock.h"
#include "common/Expected.h"
#include "common/Json.h"
#include "common/Row.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <optional>

// The note editor's data and operations: the deck and note type it writes to, the edited note, the
// tags, the page modes, the script bridge to the editor page and saving. No widget code: tests drive
// it over a scripted page.
class QVCreatCardsWidgetState : public QObject
{
    Q_OBJECT
public:
    static constexpr qint64 kMaxPastedImageBytes = 20LL * 1024 * 1024;
    static constexpr const char* kNoModels = "models:null";
    static constexpr const char* kNoDeck = "请选择一个记忆库";

    QVCreatCardsWidgetState(std::optional<Json> deckMap, std::optional<Row> cardMap, std::function<void()> onSaved,
                            EditorServices services, QObject* parent = nullptr);

    // Chooses the deck and note type, reads the edited note and installs the editor bundle; the page
    // can be shown once editorReady() has been emitted.
    void loadWebViewContent();
    // The title: the last "::" part of the deck's name ("" without a deck).
    QString showDeckName() const;
    QString modelName() const;
    // The note type's name as the screen shows it: the built-in types by their English names outside Chinese.
    QString shownModelName() const;
    // Why nothing can be saved, once loaded ("" when the page has a deck and a note type).
    QString problem() const;
    // "网页端编辑请访问 " and the web site's host, or "" when the banner is not shown.
    QString tipsText() const;
    void closeTips();

    // Registers the page's handlers (in their fixed order) on `page`, which must outlive this state or
    // be detached with attachPage(nullptr).
    void attachPage(EditorPageHost* page);
    static const QStringList& handlerNames();
    // One call of the page, as the registered handler answers it.
    Expected<QVariant> handle(const QString& name, const QVariantList& arguments);

    // Fills the page with the user parameters and the note type's fields (re-reading an edited note).
    void setEditorInfo();
    // Asks the page for its fields and writes the note; a save while one runs is ignored.
    void saveBtnDidClicked();
    bool isSaving() const { return m_saving; }

    // The picker's choices.
    void chooseModel(const Json& model);
    void chooseDeck(const Json& deck);

    // Unfocuses the page's field before a dialog, sheet or picker covers it; `then` follows the answer.
    void blurEditor(std::function<void()> then = {});
    // Covers the selected text: the cover style without waiting for it, then the blur.
    void coverText();
    // Hands a style map to the page; its text reply is logged.
    void setStyle(const Json& style);
    // The open-file dialog: the chosen image, audio or video goes into the user files folder and the page.
    void selectImage();
    void insertChosenFile(const QString& path);
    // Pasted and stock images: stored as "<md5 of the time>.jpg" and inserted.
    void insertImageBytes(const QByteArray& bytes);
    // Recordings and speech clips: copied as "<time>.<their extension>" and inserted; the source stays.
    void insertAudioFile(const QString& path);
    // Before the stock image sheet: the cursor to the page's first position and the blur, then `then`.
    void prepareStockSheet(std::function<void()> then);
    // The card picker: blurs the page, then asks the page to open the picker.
    void handleAtCards();

    // The payloads, as sent.
    QString userParamScript() const;
    QString noteParamScript(const QStringList& stored) const;

    const Json& currentDeck() const { return m_deck; }
    const Json& currentModel() const { return m_model; }
    const std::optional<Row>& noteRow() const { return m_noteRow; }
    const std::optional<Row>& cardMap() const { return m_card; }
    const QStringList& tagList() const { return m_tags; }
    void setTagList(const QStringList& tags);
    // The tags row: a tag already listed is refused with a toast; a removal changes only the list, the
    // stored note follows at the save.
    void addTag(const QString& tag);
    void removeTag(const QString& tag);
    // The cards of the notes that carry the whole tag, at most 10000.
    RowList tagCards(const QString& tag) const;
    // Links the picked card at the page's caret: "@" and its note's title.
    void linkCard(const Row& card);
    // "@" and the sort text before its first "@", without markup.
    static QString cardLinkContent(const QString& sfld);
    const Json& commandStatus() const { return m_commandStatus; }
    bool imageCoverMode() const { return m_imageCoverMode; }
    bool tipsClosed() const { return m_tipsClosed; }
    const QString& editorPagePath() const { return m_editorPagePath; }
    const QString& userFolder() const { return m_userFolder; }
    ColRowOwner* colRow() const { return m_services.colRow; }

Q_SIGNALS:
    void changed();
    // The bundle is installed: the page can load (`userFolder` holds the "editor" folder).
    void editorReady(const QString& userFolder);
    // An edit was saved: the page closes.
    void closeRequested();
    // Escape inside the editor's page: the page goes back as its back arrow does.
    void backRequested();
    // A card link was started: the page opens the card picker, whose pick goes to linkCard.
    void cardPickerRequested();

private:
    Expected<Json> cachedDocument(const QString& column) const;
    QStringList readNote();
    void finishSave(const QVariant& reply);
    void runScript(const QString& script, std::function<void(const QVariant&)> done = {});
    Expected<QVariant> pastedFiles(const QVariant& argument);
    qint64 nowMilliseconds() const;

    std::optional<Row> m_card;
    std::function<void()> m_onSaved;
    EditorServices m_services;
    EditorPageHost* m_page = nullptr;

    Json m_deck;
    Json m_model;
    std::optional<Row> m_noteRow;
    QStringList m_tags;
    Json m_commandStatus = Json::object();
    bool m_imageCoverMode = false;
    bool m_tipsClosed = false;
    QString m_editorPagePath;
    QString m_userFolder;
    bool m_loaded = false;
    bool m_saving = false;
    quint64 m_infoRun = 0;
};
