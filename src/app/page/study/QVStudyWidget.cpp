/*
 * Puts the study page together and connects it to QVStudyWidgetState, which holds the session. The
 * state's signals drive the page: changed leads to rebuild(), answerLabelChanged to placeBadge(),
 * and finished leaves the page. A drag on the card goes from onCardMouse() to the state's pan
 * methods, while the tilt overlay shows a picture of the card in motion. On release
 * animateCardTo() runs that picture to the target and only then calls dragSettled(). The state is
 * opened after the connections are made and closed in the destructor.
 */
#include "QVStudyWidget.h"
#include "AppCallbacks.h"

#include "App.h"
#include "CardScreenFullScreenBar.h"
#include "CardScreenInput.h"
#include "CardScreenLayout.h"
#include "CardScreenSheets.h"
#include "CardScreenToolbar.h"
#include "CardScreenTopBar.h"
#include "CardTiltOverlay.h"
#include "QVPlayAudioWidget.h"
#include "component/CardView.h"
#include "component/CardViewState.h"
#include "service/DecksService.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRandomGenerator>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace {

// QT_TRANSLATE_NOOP only marks the text for translation; the literal itself stays untranslated.
const char* const kHint1 = QT_TRANSLATE_NOOP(
    "Morvane", "空格键 切换正反面，1 2 3 4 回答忘记 困难 良好 简单，← → 切换上下一张，L 朗读内容 E 编辑 D删除");

// Compares untranslated labels, so it must get the state's own label and not the text shown in the
// badge. Labels without a case here share the last colour.
QString badgeColor(const QString& label)
{
    if (label == QStringLiteral("忘记")) return QStringLiteral("#DF5454");
    if (label == QStringLiteral("困难")) return QStringLiteral("#FF9B40");
    if (label == QStringLiteral("一般")) return QStringLiteral("#51C026");
    return QStringLiteral("#4875E7");
}

} // namespace

QVStudyWidget::QVStudyWidget(DecksModel model, std::function<void()> onPop, QWidget* parent)
    : CardScreenPage(QStringLiteral("studyPage"), parent)
{
    App& app = App::app();
    // Must come before m_state, whose dependencies dereference it. The App's database and row
    // owner are dereferenced too, so both have to exist before this page is built.
    m_decks = std::make_unique<DecksService>(*app.colRowOwner());
    m_state = std::make_unique<QVStudyWidgetState>(
        std::move(model),
        QVStudyWidgetState::Dependencies{*app.db(), *app.colRowOwner(), *m_decks, AppState::instance(),
                                         AppCallbacks::instance(), app.timers(), app.sp(), &app.clock(),
                                         [](int bound) { return int(QRandomGenerator::global()->bounded(bound)); },
                                         AppState::instance().todayDateString},
        std::move(onPop));

    buildHead(*m_state);
    QVBoxLayout* column = this->column();

    // The card.
    m_cardView = addSingleCard(m_state->cardViewController(), true);

    // The key hint, as written.
    column->addWidget(CardScreenLayout::keyHint(kHint1, this));
    column->addSpacing(10);

    // Show-answer bar or the answer bar.
    addAnswerSlot([this] { m_state->session().onTapShowAnswer(); });
    column->addSpacing(12);

    buildFoot([this](int flag) { m_state->setFlag(flag); }, [this] { m_state->session().flashActionsAction(8); });
    input()->setMouseHook([this](QObject* watched, QEvent* event) { onCardMouse(watched, event); });

    m_tilt = new CardTiltOverlay(this);
    // The answer badge floats over the page.
    m_badge = new QLabel(this);
    // The badge is in no layout, so its size is fixed here and placeBadge() sets its position.
    m_badge->setFixedSize(44, 32);
    m_badge->setAlignment(Qt::AlignCenter);
    m_badge->hide();

    m_state->onEdit = [this](qint64, const Json& deckEntry) {
        CardScreenSheets::openEditor(this, deckEntry, m_state->session().currentCard(), &m_state->cardViewController());
    };
    connect(m_state.get(), &QVStudyWidgetState::changed, this, &QVStudyWidget::rebuild);
    connect(m_state.get(), &QVStudyWidgetState::answerLabelChanged, this, &QVStudyWidget::placeBadge);
    connect(m_state.get(), &QVStudyWidgetState::message, this,
            [this](const QString& m) { CardScreenLayout::showMessage(this, m); });
    connect(m_state.get(), &QVStudyWidgetState::finished, this, [] { App::app().pop(); });
    // Comes after the connections, so that signals sent while opening reach the page; the
    // rebuild() that follows draws the first frame even if none was sent.
    m_state->open();
    rebuild();
}

QVStudyWidget::~QVStudyWidget()
{
    // Runs while the state, its service and the widgets are still alive; the members are destroyed
    // after this body.
    m_state->close();
}

void QVStudyWidget::rebuild()
{
    const DecksModel& model = m_state->session().model();
    // With 5 new, 2 learning and 13 review cards the untranslated text reads "新 5 学 2 复 13".
    const QString counter =
        App::changeLangeString(this, QStringLiteral("新 ")) + QString::number(model.todayNwCardList.size()) +
        QStringLiteral(" ") + App::changeLangeString(this, QStringLiteral("学 ")) +
        QString::number(model.todayLearningList.size()) + QStringLiteral(" ") +
        App::changeLangeString(this, QStringLiteral("复 ")) + QString::number(model.todayRevCardList.size());
    // Both are required: without a card there is nothing to answer, even if the answer is marked
    // as shown.
    const bool answer = m_state->session().showAnswer() && m_state->session().hasCard();
    // The bar is made when the answer appears and kept through further rebuilds until the answer
    // is hidden, so the next reveal gets a fresh one.
    if (answer && !m_answerBar) {
        m_answerBar = new QVStudySelectAnswerWidget(
            m_state->session().answerBar(),
            [this](qint64 seconds, const QString& label, qint64 rightmost) {
                m_state->answer(seconds, label, rightmost);
            },
            answerBox());
        answerLayout()->addWidget(m_answerBar);
    } else if (!answer && m_answerBar) {
        delete m_answerBar;
    }
    // Exactly one of the button and the answer bar is offered at a time.
    showAnswerButton()->setVisible(!answer);
    redrawFrame(counter, counter, m_state->currentFlags(), m_state->session().hasCard());
    topBar()->setSubtitle(m_state->cardDeckName());
}

void QVStudyWidget::animateCardTo(QPointF target)
{
    auto* animation = new QVariantAnimation(this);
    m_cardAnimation = animation;
    animation->setDuration(300);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    // Starts where the drag left the card, so the picture does not jump on release.
    animation->setStartValue(m_state->dragOffset());
    animation->setEndValue(target);
    connect(animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        const QPointF offset = v.toPointF();
        // Only the overlay moves; the state's drag offset is not written in these steps. The angle
        // follows the distance: 150 pixels sideways gives 0.5.
        m_tilt->setDrag(offset, offset.x() / 300);
    });
    connect(animation, &QVariantAnimation::finished, this, [this] {
        // The overlay goes first, so the real card is visible again when the state acts on the
        // finished drag.
        m_tilt->hide();
        m_state->dragSettled();
    });
    // The animation deletes itself when it stops, and as a child of the page it goes with the page
    // if that closes earlier.
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void QVStudyWidget::placeBadge()
{
    const auto& label = m_state->answerLabel();
    if (!label) {
        m_badge->hide();
        return;
    }
    m_badge->setText(App::changeLangeString(this, *label));
    m_badge->setStyleSheet(
        QStringLiteral("background: %1; color: white; border-radius: 8px; font-size: 13px;").arg(badgeColor(*label)));
    // Centred by hand: on a page 800 wide the 44 wide badge starts at 378.
    m_badge->move((width() - m_badge->width()) / 2, 56);
    // Keeps the badge above the tilt overlay, which is a child of the same page.
    m_badge->raise();
    m_badge->show();
}

void QVStudyWidget::resizeEvent(QResizeEvent* event)
{
    CardScreenPage::resizeEvent(event);
    placeBadge();
}

void QVStudyWidget::onCardMouse(QObject*, QEvent* event)
{
    // The cast is only used under the three mouse event types below; other events fall through to
    // the default unread.
    auto* mouse = static_cast<QMouseEvent*>(event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        m_pressed = true;
        m_dragStart = mouse->globalPosition();
        break;
    case QEvent::MouseMove:
        if (m_pressed) {
            const QPointF delta = mouse->globalPosition() - m_dragStart;
            // The start moves along with each event, so delta is the step since the last one: a
            // press at 100 and moves to 110 and 125 give 10 and 15. Global positions keep the
            // steps independent of the widget under the pointer.
            m_dragStart = mouse->globalPosition();
            if (m_state->panUpdate(delta)) {
                // The card is grabbed once, at the first accepted move; while the overlay is
                // visible only its offset and angle change. The rectangle is mapped to the page so
                // the picture starts exactly over the real card.
                if (m_tilt->isHidden()) {
                    QWidget* card = m_cardView->content();
                    m_tilt->start(card->grab(), QRect(card->mapTo(this, QPoint(0, 0)), card->size()),
                                  QColor(0xF3, 0xF6, 0xFB));
                    m_badge->raise();
                }
                m_tilt->setDrag(m_state->dragOffset(), m_state->dragAngle());
            }
        }
        break;
    case QEvent::MouseButtonRelease:
        if (m_pressed) {
            m_pressed = false;
            // A press and release without a drag has a zero offset and starts no animation.
            // Otherwise panEnd() picks the target from the page width.
            if (!m_state->dragOffset().isNull()) animateCardTo(m_state->panEnd(width()));
        }
        break;
    default:
        break;
    }
}
