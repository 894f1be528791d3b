#pragma once

#include "common/Json.h"
#include "common/Row.h"
#include "component/Route.h"

#include <QWidget>

#include <functional>
#include <optional>

class EditorPageHost;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QStackedLayout;
class QVCreatCardsWidgetState;

// The note editor page, pushed as a page. It takes the deck to add to (the first deck when absent), the
// card whose note it edits (absent for a new note), an on-saved and an on-close callback; the on-close
// callback runs once the page has closed, however it closed. The fields are edited in the editor's web
// page; the page around it shows the deck and note type, saving, the "more" menu, the tips banner, the
// tags row and the tool bar.
class QVCreatCardsWidget : public QWidget, public RouteAware
{
    Q_OBJECT
public:
    // Makes the widget that shows the editor page for `userFolder` and the host the state talks to
    // (tests hand in a scripted one).
    struct EditorPage
    {
        QWidget* widget = nullptr;
        EditorPageHost* host = nullptr;
    };
    using PageFactory = std::function<EditorPage(QWidget* parent, const QString& userFolder)>;
    // Replaces how editor pages are made (nullptr restores the web view).
    static void setPageFactory(PageFactory factory);

    QVCreatCardsWidget(std::optional<Json> deck, std::optional<Row> card, std::function<void()> onSaved,
                       std::function<void()> onClose, QWidget* parent = nullptr);
    ~QVCreatCardsWidget() override;

    void routeClosed(const QVariant& result) override;

    QVCreatCardsWidgetState* state() const { return m_state; }
    QWidget* appBar() const { return m_appBar; }
    QWidget* bottomArea() const { return m_bottom; }
    QWidget* tipsBanner() const { return m_tips; }
    QPushButton* saveButton() const { return m_save; }
    QPushButton* moreButton() const { return m_more; }
    QWidget* editorWidget() const { return m_editor; }

    // Opens the note type / deck picker (the "more" menu's two items).
    void changeModel();
    void changeDeck();
    // The tool bar's sheets; each hands its file or bytes to the state, which places and inserts them.
    void openStockImages();
    void openRecorder();
    void openSpeechClips();

    // The tags row: a chip per tag with its delete icon, then the add button.
    const QList<QPushButton*>& tagChips() const { return m_tagChips; }
    const QList<QPushButton*>& tagDeleteIcons() const { return m_tagDeletes; }
    QPushButton* addTagButton() const { return m_addTag; }
    void openTagCards(const QString& tag);
    void askRemoveTag(const QString& tag);
    void openTagList();
    void openCardPicker();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildAppBar();
    void buildBottom();
    void refresh();
    void showEditor(const QString& userFolder);
    void openMoreMenu(const QPoint& globalPos);
    void closePage();
    QWidget* tagChip(const QString& tag);
    double windowHeight() const;

    QVCreatCardsWidgetState* m_state;
    std::function<void()> m_onClose;
    QWidget* m_appBar = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_modelName = nullptr;
    QPushButton* m_back = nullptr;
    QPushButton* m_more = nullptr;
    QPushButton* m_save = nullptr;
    QStackedLayout* m_body = nullptr;
    QLabel* m_message = nullptr;
    QWidget* m_editor = nullptr;
    EditorPageHost* m_host = nullptr;
    QWidget* m_bottom = nullptr;
    QWidget* m_tips = nullptr;
    QLabel* m_tipsText = nullptr;
    QWidget* m_tagRow = nullptr;
    QHBoxLayout* m_tagLayout = nullptr;
    QList<QPushButton*> m_tagChips;
    QList<QPushButton*> m_tagDeletes;
    QPushButton* m_addTag = nullptr;
};
