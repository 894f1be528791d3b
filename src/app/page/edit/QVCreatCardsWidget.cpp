/*
 * Builds the note editor's page: an app bar, a body that shows either a message or the web editor,
 * and a bottom area with tips, tags and tools. Note, deck and note type live in
 * QVCreatCardsWidgetState; its changed signal makes refresh redraw the bars from it. When the
 * state emits editorReady, showEditor creates the editor and attaches it to the state. Sheets and
 * pickers opened here report to the state through a QPointer, so a result that comes after the
 * state is gone is dropped.
 */
#include "QVCreatCardsWidget.h"

#include "App.h"
#include "EditorWebView.h"
#include "QVCreatCardsWidgetState.h"
#include "QVCreatTTSWidget.h"
#include "QVSelectDecksWidget.h"
#include "QVSelectImageResourceWidget.h"
#include "QVSelectModelWidget.h"
#include "QVTagCardsWidget.h"
#include "QVTagListWidget.h"
#include "ShownText.h"
#include "common/Log.h"
#include "component/ImageAssets.h"
#include "component/MirrorUtil.h"
#include "component/RouteStack.h"
#include "route/Routes.h"
#include "service/ColRowOwner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The title block's width: deck name above the note type's name. It holds a built-in note type's name whole in
// every offered language ("Einfache Frage & Antwort").
constexpr int kTitleWidth = 200;

// One factory for the whole process, empty until setPageFactory fills it. While it is empty,
// showEditor uses webPage.
QVCreatCardsWidget::PageFactory& pageFactory()
{
    static QVCreatCardsWidget::PageFactory factory;
    return factory;
}

// One object fills both fields: EditorWebView is the widget to show and also the host that runs
// scripts. Its load has already begun when it is returned, before showEditor attaches it to the
// state.
QVCreatCardsWidget::EditorPage webPage(QWidget* parent, const QString& userFolder)
{
    auto* view = new EditorWebView(parent);
    view->load(userFolder);
    return {view, view};
}

// `box` is the area that takes the click and `icon` the picture inside it: the back button is 44
// by 44 with an icon of 24 by 24.
QPushButton* iconButton(QWidget* parent, const QString& image, QSize box, QSize icon)
{
    auto* button = new QPushButton(parent);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedSize(box);
    button->setIcon(ImageAssets::pixmap(image, icon));
    button->setIconSize(icon);
    button->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    return button;
}

QToolButton* toolButton(QWidget* parent, const QString& image, const QString& label)
{
    auto* button = new QToolButton(parent);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setIcon(ImageAssets::pixmap(image, QSize(22, 22)));
    button->setIconSize(QSize(22, 22));
    button->setText(label);
    // The tile's width at least, wider for a longer translation, which would otherwise lose its middle.
    button->setFixedHeight(50);
    button->setMinimumWidth(50);
    button->setAutoRaise(true);
    button->setStyleSheet(QStringLiteral("QToolButton { color: #333333; font-size: 11px; border: none; }"
                                         "QToolButton:disabled { color: #C5C5C5; }"));
    return button;
}

} // namespace

// Changes how editors are made from the next showEditor on; those already shown stay as they are.
// Passing an empty function brings the web view back.
void QVCreatCardsWidget::setPageFactory(PageFactory factory)
{
    pageFactory() = std::move(factory);
}

QVCreatCardsWidget::QVCreatCardsWidget(std::optional<Json> deck, std::optional<Row> card, std::function<void()> onSaved,
                                       std::function<void()> onClose, QWidget* parent)
    : QWidget(parent), m_onClose(std::move(onClose))
{
    setObjectName(QStringLiteral("creatCards"));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("#creatCards { background: #F3F6FB; }"));
    // Created before the bars, because buildAppBar and buildBottom connect their buttons to it. As
    // a child of this widget it is deleted along with it.
    m_state = new QVCreatCardsWidgetState(std::move(deck), std::move(card), std::move(onSaved),
                                          EditorServices::fromApp(), this);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    buildAppBar();
    column->addWidget(m_appBar);
    auto* body = new QWidget(this);
    m_body = new QStackedLayout(body);
    m_message = new QLabel(body);
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    m_message->setStyleSheet(QStringLiteral("color: #999999; font-size: 15px;"));
    // The first widget added to a stacked layout becomes the current one, so the message label
    // holds the body until showEditor adds the editor.
    m_body->addWidget(m_message);
    column->addWidget(body, 1);
    buildBottom();
    column->addWidget(m_bottom);

    // Shortcuts while the page or its editor has the focus; the page's own Ctrl+S arrives through the
    // bridge instead, and a save that is running ignores the second.
    const auto shortcut = [this](const QKeySequence& keys, auto action) {
        auto* s = new QShortcut(keys, this);
        s->setContext(Qt::WidgetWithChildrenShortcut);
        connect(s, &QShortcut::activated, m_state, action);
    };
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_S), &QVCreatCardsWidgetState::saveBtnDidClicked);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_T), &QVCreatCardsWidgetState::selectImage);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_W), &QVCreatCardsWidgetState::coverText);

    connect(m_state, &QVCreatCardsWidgetState::changed, this, &QVCreatCardsWidget::refresh);
    connect(m_state, &QVCreatCardsWidgetState::editorReady, this, &QVCreatCardsWidget::showEditor);
    connect(m_state, &QVCreatCardsWidgetState::closeRequested, this, &QVCreatCardsWidget::closePage);
    connect(m_state, &QVCreatCardsWidgetState::backRequested, this, &QVCreatCardsWidget::closePage);
    connect(m_state, &QVCreatCardsWidgetState::cardPickerRequested, this, &QVCreatCardsWidget::openCardPicker);
    setFocusPolicy(Qt::StrongFocus);
    // Filled once by hand, without waiting for a changed signal. The load comes last, so that
    // signals it emits straight away find the widgets built and the connections made.
    refresh();
    m_state->loadWebViewContent();
}

// This body runs before QWidget deletes its children, so the state and the editor are both still
// alive here.
QVCreatCardsWidget::~QVCreatCardsWidget()
{
    // The page's calls reach the state; the state forgets the page first.
    m_state->attachPage(nullptr);
}

void QVCreatCardsWidget::buildAppBar()
{
    m_appBar = new QWidget(this);
    m_appBar->setFixedHeight(44);
    m_appBar->setObjectName(QStringLiteral("editorAppBar"));
    m_appBar->setAttribute(Qt::WA_StyledBackground, true);
    m_appBar->setStyleSheet(QStringLiteral("#editorAppBar { background: white; }"));
    m_back = iconButton(m_appBar, QStringLiteral("assets/images/qv_nav_back.png"), QSize(44, 44), QSize(24, 24));
    m_back->setObjectName(QStringLiteral("back"));
    auto* titles = new QWidget(m_appBar);
    titles->setMaximumWidth(kTitleWidth);
    m_title = new QLabel(titles);
    m_title->setStyleSheet(QStringLiteral("color: #333333; font-size: 16px; font-weight: 500;"));
    m_modelName = new QLabel(titles);
    m_modelName->setStyleSheet(QStringLiteral("color: #999999; font-size: 12px;"));
    auto* titleColumn = new QVBoxLayout(titles);
    titleColumn->setContentsMargins(0, 2, 0, 2);
    titleColumn->setSpacing(0);
    titleColumn->addWidget(m_title);
    titleColumn->addWidget(m_modelName);
    m_more = iconButton(m_appBar, QStringLiteral("assets/images/deck_detail_more.png"), QSize(48, 44), QSize(24, 24));
    // The menu opens at the place of the press, which clicked() does not carry, so eventFilter
    // handles this button and it has no clicked connection.
    m_more->installEventFilter(this);
    m_save = new QPushButton(App::changeLangeString(this, QStringLiteral("保存")), m_appBar);
    m_save->setFixedHeight(24);
    m_save->setMinimumWidth(56);
    m_save->setCursor(Qt::PointingHandCursor);
    m_save->setStyleSheet(QStringLiteral("QPushButton { background: #76E00E; color: white; border: none; "
                                         "border-radius: 12px; font-size: 13px; padding: 0 10px; }"));
    auto* row = new QHBoxLayout(m_appBar);
    // The back arrow hugs the start, the save button keeps its room at the end, whichever side that is.
    row->setContentsMargins(MirrorUtil::readingMargins(4, 0, 12, 0));
    row->setSpacing(0);
    row->addWidget(m_back);
    row->addWidget(titles);
    row->addStretch(1);
    row->addWidget(m_more);
    row->addWidget(m_save);
    connect(m_back, &QPushButton::clicked, this, &QVCreatCardsWidget::closePage);
    connect(m_save, &QPushButton::clicked, m_state, &QVCreatCardsWidgetState::saveBtnDidClicked);
}

void QVCreatCardsWidget::buildBottom()
{
    m_bottom = new QWidget(this);
    m_bottom->setObjectName(QStringLiteral("editorBottom"));
    m_bottom->setAttribute(Qt::WA_StyledBackground, true);
    m_bottom->setStyleSheet(QStringLiteral("#editorBottom { background: white; }"));
    auto* column = new QVBoxLayout(m_bottom);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_tips = new QWidget(m_bottom);
    m_tips->setObjectName(QStringLiteral("editorTips"));
    m_tips->setAttribute(Qt::WA_StyledBackground, true);
    m_tips->setStyleSheet(QStringLiteral("#editorTips { background: #FFF7E6; }"));
    m_tipsText = new QLabel(m_tips);
    m_tipsText->setStyleSheet(QStringLiteral("color: #FA8C16; font-size: 12px;"));
    auto* closeTips = iconButton(m_tips, QStringLiteral("assets/images/tag_delete.png"), QSize(28, 28), QSize(14, 14));
    closeTips->setObjectName(QStringLiteral("closeTips"));
    auto* tipsRow = new QHBoxLayout(m_tips);
    tipsRow->setContentsMargins(12, 4, 8, 4);
    tipsRow->addWidget(m_tipsText, 1);
    tipsRow->addWidget(closeTips);
    connect(closeTips, &QPushButton::clicked, m_state, &QVCreatCardsWidgetState::closeTips);
    column->addWidget(m_tips);

    auto* tagScroll = new QScrollArea(m_bottom);
    tagScroll->setFixedHeight(44);
    tagScroll->setFrameShape(QFrame::NoFrame);
    tagScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    tagScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tagScroll->setWidgetResizable(true);
    // The row lies on the white bottom area, not on a grey viewport.
    tagScroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    tagScroll->viewport()->setAutoFillBackground(false);
    m_tagRow = new QWidget(tagScroll);
    m_tagLayout = new QHBoxLayout(m_tagRow);
    m_tagLayout->setContentsMargins(12, 0, 12, 0);
    m_tagLayout->setSpacing(8);
    // The stretch stays the last item for good: refresh inserts the chips in front of it and, when
    // clearing, stops at it. It also keeps the chips together at the start of the row.
    m_tagLayout->addStretch(1);
    tagScroll->setWidget(m_tagRow);
    m_tagRow->setAutoFillBackground(false); // setWidget turned it on
    column->addWidget(tagScroll);

    auto* tools = new QWidget(m_bottom);
    tools->setFixedHeight(54);
    auto* shortcuts = new QLabel(t(this, "快捷键: Ctrl+S 保存 Ctrl+T 插入图片 Ctrl+W 文字挖空  Ctrl + B 加粗"), tools);
    shortcuts->setStyleSheet(QStringLiteral("color: #999999; font-size: 11px;"));
    shortcuts->setWordWrap(true);
    auto* toolRow = new QHBoxLayout(tools);
    toolRow->setContentsMargins(12, 2, 8, 2);
    toolRow->addWidget(shortcuts, 1);
    // Runs parallel to `actions` below: entry i of one belongs to entry i of the other, so a tool
    // has to be added or moved in both at the same place.
    const struct
    {
        const char* image;
        const char* label;
    } buttons[] = {{"assets/images/resource_image2.png", "图库"},
                   {"assets/images/edit_tools_record_voice.png", " 录音 "},
                   {"assets/images/creat_card_tts2.png", "TTS"},
                   {"assets/images/creatcard_aiat.png", "双链"}};
    const std::function<void()> actions[] = {[this] { openStockImages(); }, [this] { openRecorder(); },
                                             [this] { openSpeechClips(); }, [this] { m_state->handleAtCards(); }};
    int index = 0;
    for (const auto& spec : buttons) {
        auto* button = toolButton(tools, QString::fromLatin1(spec.image),
                                  App::changeLangeString(this, QString::fromUtf8(spec.label)));
        const std::function<void()>& action = actions[index++];
        // `index` has already moved on, hence the minus one: the second tool takes actions[1], the
        // recorder, and is named "editorTool1".
        button->setObjectName(QStringLiteral("editorTool%1").arg(index - 1));
        // The connection keeps its own copy of the function, since the array is gone once
        // buildBottom returns.
        connect(button, &QToolButton::clicked, this, action);
        toolRow->addWidget(button);
    }
    column->addWidget(tools);
}

// Brings titles, bars, tag chips and message in line with the state. It rebuilds the chips from
// nothing, so it can run any number of times, but pointers to chips taken earlier are no longer
// valid afterwards.
void QVCreatCardsWidget::refresh()
{
    // One line within the title block: a long deck name ends in an ellipsis instead of a cut letter.
    const QString deckName = m_state->showDeckName();
    m_title->setText(m_title->fontMetrics().elidedText(deckName, Qt::ElideRight, kTitleWidth));
    // Keeps the whole name within reach when the label shows a shortened one.
    m_title->setToolTip(deckName);
    const QString model = m_state->shownModelName();
    m_modelName->setText(m_modelName->fontMetrics().elidedText(model, Qt::ElideRight, kTitleWidth));
    // While an image is being covered, both bars are hidden and the body gets the whole page.
    const bool cover = m_state->imageCoverMode();
    m_appBar->setVisible(!cover);
    m_bottom->setVisible(!cover);
    const QString tips = m_state->tipsText();
    m_tipsText->setText(tips);
    m_tips->setVisible(!tips.isEmpty());

    // Empties the row down to the stretch: two tags, the add chip and the stretch make four items,
    // so it goes round three times. takeAt hands over the item without deleting it or its widget,
    // so both are deleted here.
    while (m_tagLayout->count() > 1) {
        QLayoutItem* item = m_tagLayout->takeAt(0);
        delete item->widget();
        delete item;
    }
    // These lists hold plain pointers to buttons just deleted. m_addTag needs no reset, because
    // the add chip made below overwrites it.
    m_tagChips.clear();
    m_tagDeletes.clear();
    for (const QString& tag : m_state->tagList())
        m_tagLayout->insertWidget(m_tagLayout->count() - 1, tagChip(tag));
    // The null string asks tagChip for the add button, which thus comes after the last tag.
    m_tagLayout->insertWidget(m_tagLayout->count() - 1, tagChip(QString()));

    const QString problem = m_state->problem();
    // A problem takes over the body even from an editor already on show. Without one, the blank
    // message holds the place while there is no editor; once there is, neither branch runs and the
    // current widget stays.
    if (!problem.isEmpty()) {
        m_message->setText(problem);
        m_body->setCurrentWidget(m_message);
    } else if (!m_editor) {
        m_message->setText(QString());
        m_body->setCurrentWidget(m_message);
    }
}

// Makes the editor at most once: a further editorReady finds m_editor set and returns. A reported
// problem also stops it, so the message from refresh stays in view.
void QVCreatCardsWidget::showEditor(const QString& userFolder)
{
    if (m_editor || !m_state->problem().isEmpty()) return;
    const PageFactory& factory = pageFactory();
    const EditorPage page = factory ? factory(this, userFolder) : webPage(this, userFolder);
    // A factory may return no widget; m_editor then stays null, the state gets no page, and a
    // later editorReady can try again.
    if (!page.widget) return;
    m_editor = page.widget;
    m_host = page.host;
    m_body->addWidget(m_editor);
    m_body->setCurrentWidget(m_editor);
    // From here on the state holds the host pointer and can use the page, until the destructor
    // passes nullptr.
    m_state->attachPage(m_host);
    m_editor->setFocus();
}

// Opens the menu on the press itself, whichever mouse button it was. Returning true keeps the
// event from the button, so m_more does not go into its pressed state.
bool QVCreatCardsWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_more && event->type() == QEvent::MouseButtonPress) {
        openMoreMenu(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void QVCreatCardsWidget::openMoreMenu(const QPoint& globalPos)
{
    // The menu's position is measured in the navigator, or in the window when there is no
    // navigator. It opens 22 pixels below the press: y = 30 gives 52.
    QWidget* frame = App::app().navigator() ? static_cast<QWidget*>(App::app().navigator()) : window();
    const QPoint at = frame->mapFromGlobal(globalPos);
    const QList<PopupMenuItem> items{{App::changeLangeString(this, QStringLiteral("更换模板")), 0},
                                     {App::changeLangeString(this, QStringLiteral("更换保存位置")), 1}};
    App::app().popupMenu(this, items, at.x(), at.y() + 22, [this](const QVariant& chosen) {
        // An invalid value means nothing was chosen. Its toInt() would be 0, the number of the
        // first item, so without this line dismissing the menu would open the note type picker.
        if (!chosen.isValid()) return;
        if (chosen.toInt() == 0)
            changeModel();
        else
            changeDeck();
    });
}

// Opens the note type picker with the current type selected. It needs a cached col row whose
// "models" text is not empty; otherwise a toast appears and nothing opens.
void QVCreatCardsWidget::changeModel()
{
    ColRowOwner* owner = m_state->colRow();
    const auto row = owner ? owner->colRowCache() : std::nullopt;
    if (!row || row->value(QStringLiteral("models")).toString().isEmpty()) {
        App::app().toast(QStringLiteral("models:null"));
        return;
    }
    // Json::value throws on anything but an object, so this has to come before the id is read.
    if (!m_state->currentModel().is_object()) return;
    m_state->blurEditor();
    const Json id = m_state->currentModel().value("id", Json());
    // A missing id, or one held as text such as "12", gives 0.
    const qint64 selected = id.is_number_integer() ? id.get<qint64>() : 0;
    QPointer<QVCreatCardsWidgetState> state(m_state);
    App::app().routerPush(this, new QVSelectModelWidget(selected, [state](const Json& model) {
                              if (state) state->chooseModel(model);
                          }));
}

// Opens the deck picker with the current deck selected. Unlike changeModel it does not stop when
// the cache has nothing: the picker then opens with an empty list.
void QVCreatCardsWidget::changeDeck()
{
    QList<Json> decks;
    if (ColRowOwner* owner = m_state->colRow()) {
        // The document is an object whose values are the decks; its keys are not passed on.
        if (auto doc = owner->cachedDocument(QStringLiteral("decks")); doc && (*doc)->is_object()) {
            for (const auto& [key, entry] : (*doc)->items())
                decks.append(entry);
        }
    }
    m_state->blurEditor();
    // There is no early return for a missing deck here, so the type is tested before value() is
    // called; a deck that is not an object ends as 0.
    const Json id = m_state->currentDeck().is_object() ? m_state->currentDeck().value("id", Json()) : Json();
    const qint64 selected = id.is_number_integer() ? id.get<qint64>() : 0;
    QPointer<QVCreatCardsWidgetState> state(m_state);
    App::app().routerPush(this, new QVSelectDecksWidget(decks, selected, std::nullopt, [state](const Json& deck) {
                              if (state) state->chooseDeck(deck);
                          }));
}

void QVCreatCardsWidget::openStockImages()
{
    QPointer<QVCreatCardsWidgetState> state(m_state);
    m_state->prepareStockSheet([this, state] {
        // The sheet opens only once the state calls back, which may be after this page is gone.
        // The state is this widget's child, so while it lives, `this` is valid too, and one check
        // covers both.
        if (!state) return;
        // The navigator's height less 66, so 800 gives 734; without a navigator it is 600.
        const int height = App::app().navigator() ? App::app().navigator()->height() - 66 : 600;
        auto* sheet = new QVSelectImageResourceWidget([state](const QByteArray& bytes) {
            if (state) state->insertImageBytes(bytes);
        });
        // The sheet keeps its child's own height: the grid gets the window less the top strip.
        sheet->setFixedHeight(height);
        App::app().modalPage(this, sheet,
                             SheetOptions{.backgroundColor = QColor(Qt::transparent),
                                          .defaultKeyBoard = true,
                                          .drawAble = true,
                                          .height = double(height)});
    });
}

// Opens the recorder by its route and passes the path it reports to insertAudioFile, the same
// entry that openSpeechClips uses.
void QVCreatCardsWidget::openRecorder()
{
    m_state->blurEditor();
    QPointer<QVCreatCardsWidgetState> state(m_state);
    routes::recorder.open(this, std::nullopt,
                          [state](const QString& path) {
                              if (state) state->insertAudioFile(path);
                          },
                          {});
}

// Differs from openRecorder in building its sheet directly, with the fixed height that the sheet's
// own class names.
void QVCreatCardsWidget::openSpeechClips()
{
    m_state->blurEditor();
    QPointer<QVCreatCardsWidgetState> state(m_state);
    App::app().modalPage(this, new QVCreatTTSWidget([state](const QString& path) {
                             if (state) state->insertAudioFile(path);
                         }),
                         SheetOptions{.height = QVCreatTTSWidget::kSheetHeight});
}

// The one way out for the back button and for the state's closeRequested and backRequested. It
// closes the route around this page even if another lies on top; App::pop is used only when no
// parent is a Route.
void QVCreatCardsWidget::closePage()
{
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (auto* route = qobject_cast<Route*>(w)) {
            route->close();
            return;
        }
    }
    App::app().pop();
}

// The caller's onClose runs here and not in closePage, which only asks the route to close. The
// route's result is not used, and an empty callback is skipped.
void QVCreatCardsWidget::routeClosed(const QVariant&)
{
    if (m_onClose) m_onClose();
}

// Makes one chip in a box of its own, with the parts placed by hand because the delete button
// overlaps the chip's corner. The test is for a null string: an empty but non-null tag would get
// an ordinary chip.
QWidget* QVCreatCardsWidget::tagChip(const QString& tag)
{
    // An empty tag stands for the add button.
    const bool add = tag.isNull();
    auto* box = new QWidget(m_tagRow);
    box->setFixedHeight(36);
    auto* chip = new QPushButton(ImageAssets::pixmap(QStringLiteral("assets/images/study_addtag.png"), QSize(14, 14)),
                                 add ? App::changeLangeString(this, QStringLiteral("添加标签")) : tag, box);
    chip->setCursor(Qt::PointingHandCursor);
    chip->setFixedHeight(28);
    chip->setStyleSheet(QStringLiteral("QPushButton { background: #F3F6FB; color: #333333; border: none; "
                                       "border-radius: 14px; padding: 0 12px; font-size: 12px; }"));
    // The box has no layout to size the chip, so it has to take its size here, before its width is
    // read.
    chip->adjustSize();
    chip->move(0, 6);
    int width = chip->width();
    if (add) {
        m_addTag = chip;
        connect(chip, &QPushButton::clicked, this, &QVCreatCardsWidget::openTagList);
    } else {
        m_tagChips.append(chip);
        // The tag is captured by value, because the click comes long after the reference passed in
        // has ended.
        connect(chip, &QPushButton::clicked, this, [this, tag] { openTagCards(tag); });
        auto* remove = iconButton(box, QStringLiteral("assets/images/tag_delete.png"), QSize(14, 14), QSize(12, 12));
        // The button is 14 wide and starts 8 before the chip's end, so it sticks out by 6, which
        // the box gains below. A chip of 80 has it from 72 to 86, in a box of 86.
        remove->move(width - 8, 0);
        width += 6;
        m_tagDeletes.append(remove);
        connect(remove, &QPushButton::clicked, this, [this, tag] { askRemoveTag(tag); });
    }
    box->setFixedWidth(width);
    return box;
}

// The height that the sheets below are measured from: the navigator's, or the window's when there
// is no navigator.
double QVCreatCardsWidget::windowHeight() const
{
    const QWidget* frame = App::app().navigator() ? static_cast<QWidget*>(App::app().navigator()) : window();
    return frame->height();
}

// The cards are looked up at the moment of the click, and the sheet is given that list. It leaves
// 44 pixels of the window free.
void QVCreatCardsWidget::openTagCards(const QString& tag)
{
    App::app().modalPage(this, new QVTagCardsWidget(m_state->tagCards(tag)),
                         SheetOptions{.height = windowHeight() - 44});
}

// Clicking a chip's delete button changes nothing by itself; the tag is removed from the callback
// given to confirm. The tag is copied into it, as refresh may have replaced the chip by then.
void QVCreatCardsWidget::askRemoveTag(const QString& tag)
{
    QPointer<QVCreatCardsWidgetState> state(m_state);
    App::app().confirm(
        this,
        [state, tag] {
            if (state) state->removeTag(tag);
        },
        t(this, "删除此标签，此卡片将不再包含此标签"), t(this, "确定要删除此标签吗？"));
}

void QVCreatCardsWidget::openTagList()
{
    QPointer<QVCreatCardsWidgetState> state(m_state);
    const double height = windowHeight() - 64;
    // A chosen tag goes to the state. The second callback, for changes to the tags themselves, is
    // deliberately empty, so this page does nothing on them.
    auto* sheet = new QVTagListWidget(
        [state](const QString& tag) {
            if (state) state->addTag(tag);
        },
        [] {});
    // A window of 800 gives 736. One lower than 64 would give a negative height, which a widget
    // cannot have, so it stops at 0.
    sheet->setFixedHeight(qMax(0, int(height)));
    App::app().modalPage(
        this, sheet,
        SheetOptions{
            .backgroundColor = QColor(Qt::transparent), .defaultKeyBoard = true, .drawAble = true, .height = height});
}

// Runs on the state's cardPickerRequested and not straight from a tool button, so the state
// decides when the picker appears. The picker gets the current deck, and the chosen card goes back
// to linkCard.
void QVCreatCardsWidget::openCardPicker()
{
    QPointer<QVCreatCardsWidgetState> state(m_state);
    App::app().modalPage(this,
                         routes::cardPicker.open(
                             m_state->currentDeck(),
                             [state](const Row& card) {
                                 if (state) state->linkCard(card);
                             },
                             false),
                         SheetOptions{.height = windowHeight() - 66});
}
