/*
 * Assembles the frame around a study card as one column and ties its controls to a
 * CardScreenState. buildHead comes first, since it stores the state and creates the input object
 * that later steps use; the other build steps append to the column in the order they are called.
 * From then on redrawFrame copies the state and the AppState switches into the widgets, while
 * clicks go the other way through callbacks. The state is held by plain pointer, so it has to
 * outlive the page's use of it.
 */
#include "CardScreenPage.h"

#include "CardScreenFullScreenBar.h"
#include "CardScreenInput.h"
#include "CardScreenLayout.h"
#include "CardScreenSheets.h"
#include "CardScreenState.h"
#include "CardScreenToolbar.h"
#include "CardScreenTopBar.h"
#include "QVPlayAudioSectionWidget.h"
#include "QVPlayAudioWidget.h"
#include "QVStudyFlashActionWidget.h"
#include "QVStudyFlashActionWidgetState.h"
#include "common/AppState.h"

#include "App.h"
#include "component/CardView.h"

#include <QPushButton>
#include <QVBoxLayout>

CardScreenPage::CardScreenPage(const QString& objectName, QWidget* parent) : QWidget(parent)
{
    // A QWidget subclass paints no style sheet background without this attribute.
    setAttribute(Qt::WA_StyledBackground);
    setObjectName(objectName);
    // The selector names this widget alone, so the background does not cascade to its children.
    setStyleSheet(QStringLiteral("#%1 { background: #F3F6FB; }").arg(objectName));
    setFocusPolicy(Qt::StrongFocus);
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
}

void CardScreenPage::buildHead(CardScreenState& state)
{
    m_screenState = &state;
    m_topBar = new CardScreenTopBar({.back = [this] { CardScreenLayout::closePage(this); },
                                     .ai = [this] { CardScreenSheets::openAi(this, *m_screenState); },
                                     .randomCover = [this] { m_screenState->runAction(15); },
                                     .more = [this] { openMoreSheet(); }},
                                    {.text = [this] { return m_screenState->readText(); },
                                     .voice = [this] { return m_screenState->readVoice(); },
                                     .frontShown = [this] { return !m_screenState->answerShown(); },
                                     .onFinished = [this] { m_screenState->readAloudFinished(); },
                                     .onPlayerBar = [this] { m_screenState->toggleMediaBar(); }},
                                    this);
    m_column->addWidget(m_topBar);
    m_fullScreenBar = new CardScreenFullScreenBar([this] { openMoreSheet(); }, this);
    m_fullScreenBar->hide();
    m_column->addWidget(m_fullScreenBar);
    m_mediaBar = new QVPlayAudioSectionWidget(AppState::instance(),
                                              {.contentString = [this] { return m_screenState->readText(); },
                                               .voiceType = [this] { return m_screenState->readVoice(); },
                                               .isFront = [this] { return !m_screenState->answerShown(); },
                                               .cardList = [this] { return m_screenState->playerCards(); },
                                               .cardIndex = [this] { return m_screenState->playerCardIndex(); },
                                               .onPlayComplete = [this] { m_screenState->playerBarFinished(); }},
                                              this);
    m_mediaBar->hide();
    // The bar is a panel set in from the sides, under the top bar.
    m_mediaHolder = new QWidget(this);
    auto* holderLayout = new QVBoxLayout(m_mediaHolder);
    holderLayout->setContentsMargins(16, 10, 16, 0);
    holderLayout->addWidget(m_mediaBar);
    m_mediaHolder->hide();
    m_column->addWidget(m_mediaHolder);
    m_input = new CardScreenInput(this, state);
    connect(&state, &CardScreenState::aiRequested, this, [this] { CardScreenSheets::openAi(this, *m_screenState); });
    // The id travels with the question, so the card asked about is deleted even if another one is
    // shown when the answer comes.
    connect(&state, &CardScreenState::deleteAsked, this, [this](qint64 cardId) {
        QVStudyMoreSettingWidget::askDeleteCard(this, [this, cardId] { m_screenState->deleteAskedCard(cardId); });
    });
}

// Needs buildHead to have run, because the view is handed to m_input. Of the names the card view
// reports, only refreshContent is passed on to the state. The stretch of 1 gives the card the
// column's spare height.
CardView* CardScreenPage::addSingleCard(CardViewController& controller, bool doubleTapFlips)
{
    auto* frame = new QWidget(this);
    auto* box = new QVBoxLayout(frame);
    box->setContentsMargins(16, 12, 16, 12);
    auto* view = CardScreenLayout::cardView(
        &controller,
        [this](const QString& name, const QVariant&) {
            if (name == QLatin1String("refreshContent")) m_screenState->contentRefreshed();
        },
        false, frame);
    box->addWidget(view);
    m_column->addWidget(frame, 1);
    m_input->watch(view, doubleTapFlips);
    return view;
}

void CardScreenPage::addAnswerSlot(std::function<void()> onShowAnswer)
{
    m_answerBox = new QWidget(this);
    // Fixed at 55 px, the button's own height, so the card above keeps its size whatever the slot
    // holds.
    m_answerBox->setFixedHeight(55);
    m_answerLayout = new QVBoxLayout(m_answerBox);
    m_answerLayout->setContentsMargins(0, 0, 0, 0);
    m_showAnswer =
        CardScreenLayout::showAnswerButton(App::changeLangeString(this, QStringLiteral("查看答案")), m_answerBox);
    connect(m_showAnswer, &QPushButton::clicked, this, std::move(onShowAnswer));
    m_answerLayout->addWidget(m_showAnswer);
    m_column->addWidget(m_answerBox);
}

// Choosing a flag and editing are left to the screen; the note and favourite buttons work on the
// stored state.
void CardScreenPage::buildFoot(std::function<void(int)> flagChosen, std::function<void()> edit)
{
    m_toolbar = new CardScreenToolbar({.flagChosen = std::move(flagChosen),
                                       .note = [this] { CardScreenSheets::openRemark(this, *m_screenState); },
                                       .favourite = [this] { m_screenState->toggleFavourite(); },
                                       .edit = std::move(edit)},
                                      this);
    m_column->addWidget(m_toolbar);
}

void CardScreenPage::redrawFrame(const QString& title, const QString& fullScreenText, int flags, bool hasCard)
{
    const AppState& app = AppState::instance();
    // Read at every redraw: the more sheet's switch redraws at once.
    const bool fullScreen = app.fullScreenStudy;
    m_topBar->setTitle(title);
    m_topBar->setRandomCoverOn(m_screenState->randomCoverMode());
    m_topBar->setVisible(!fullScreen);
    m_fullScreenBar->setText(fullScreenText);
    m_fullScreenBar->setVisible(fullScreen);
    m_topBar->audioButton()->rebuild();
    // Both the setting and the screen's own toggle must be on. Switching from off to on restarts
    // the bar once; at the next redraw isHidden is false, so the bar is just rebuilt.
    const bool mediaBar = app.mediaPlayControlEnabled && m_screenState->mediaBarShown();
    // Each opening of the bar starts afresh, so it reads the text on screen.
    if (mediaBar && m_mediaBar->isHidden()) m_mediaBar->restart();
    // Has to follow the isHidden test above, which looks at how the previous redraw left the bar.
    m_mediaBar->setVisible(mediaBar);
    // Hidden along with the bar, or the holder's top margin of 10 px would stay as a gap.
    m_mediaHolder->setVisible(mediaBar);
    if (mediaBar) m_mediaBar->rebuild();
    m_toolbar->setVisible(!fullScreen && hasCard);
    const auto& remark = m_screenState->remarkMap();
    // No remark and a remark with empty marks count alike: the second argument is false for both.
    m_toolbar->update(flags, remark && !remark->value(QStringLiteral("marks")).toString().isEmpty(),
                      m_screenState->isMarked());
    // Last, because hiding a bar or the toolbar can take the focus from a control inside it;
    // refocus then hands the keys back to the page.
    m_input->refocus();
}

void CardScreenPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A resize can arrive before buildHead has made m_input. layout() recomputes the edge zones
    // and lifts the joystick above widgets added after it.
    if (m_input) m_input->layout();
}

void CardScreenPage::openMoreSheet()
{
    CardScreenState& state = *m_screenState;
    const Row card = state.viewedCard();
    if (card.isEmpty()) return;
    CardScreenState::MoreSheet more = state.moreSheet();
    // The functions move out of more one at a time; playerBarSwitch and height stay in place and
    // are read further down. Capturing state by reference reaches the object itself and not the
    // local name, so the lambdas can run after this method has returned.
    QVStudyMoreSettingWidget::Callbacks callbacks{
        .deleteCard = std::move(more.deleteCard),
        .redraw = [this] { rebuild(); },
        .suspend = std::move(more.suspend),
        .readSettings = [this,
                         &state] { CardScreenSheets::openReadSettings(this, state.decks(), state.topLevelDeck()); },
        .reset = std::move(more.reset),
        .styleSettings = [this, &state] { CardScreenSheets::openStyleSettings(this, state.viewController()); },
        .share = [this, &state,
                  deckName = more.shareDeckName] { CardScreenSheets::openShare(this, state.noteMap(), deckName); },
        .cancelCallBack = std::move(more.undo),
        .bindingSettings =
            [this] {
                auto* sheet = QVStudyFlashActionWidget::open(this);
                connect(sheet->state(), &QVStudyFlashActionWidgetState::changed, m_input,
                        &CardScreenInput::syncJoystick);
            },
    };
    if (more.playerBarSwitch)
        callbacks.showMediaCallBack = [this](bool on) {
            // redrawFrame reads this switch from AppState, so it is stored before the rebuild.
            AppState::instance().mediaPlayControlEnabled = on;
            rebuild();
        };
    CardScreenSheets::openMore(this, card, std::move(callbacks), more.height);
}
