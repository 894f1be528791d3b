#include "QVReviewCardsWidget.h"
#include "AppCallbacks.h"

#include "App.h"
#include "CardScreenFullScreenBar.h"
#include "CardScreenInput.h"
#include "CardScreenLayout.h"
#include "CardScreenSheets.h"
#include "CardScreenToolbar.h"
#include "CardScreenTopBar.h"
#include "QVPlayAudioWidget.h"
#include "component/CardView.h"
#include "service/DecksService.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {

const char* const kHint = QT_TRANSLATE_NOOP("Morvane", "空格键 切换正反面，← → 切换上下一张，L 朗读内容 E 编辑 D删除");

} // namespace

QVReviewCardsWidget::QVReviewCardsWidget(std::function<void()> onBack, CardRowList& cards, int startIndex,
                                         QWidget* parent)
    : CardScreenPage(QStringLiteral("reviewPage"), parent)
{
    App& app = App::app();
    m_decks = std::make_unique<DecksService>(*app.colRowOwner());
    m_state = std::make_unique<QVReviewCardsWidgetState>(
        cards, startIndex,
        CardScreenState::Services{*app.db(), *app.colRowOwner(), *m_decks, AppState::instance(),
                                  AppCallbacks::instance(), app.timers(), app.sp(), &app.clock()},
        std::move(onBack));

    buildHead(*m_state);
    QVBoxLayout* column = this->column();

    // One page at a time holds a card view; the others exist as their controllers only.
    m_pager = new QWidget(this);
    m_pager->installEventFilter(this);
    column->addWidget(m_pager, 1);

    m_showAnswer = CardScreenLayout::showAnswerButton(QString(), this);
    connect(m_showAnswer, &QPushButton::clicked, this, [this] { m_state->session().onTapShowAnswer(); });
    column->addWidget(m_showAnswer);
    m_bottomGap = new QWidget(this);
    m_bottomGap->setFixedHeight(12);
    column->addWidget(m_bottomGap);

    buildFoot([this](int flag) { m_state->session().setFlag(flag); }, [this] { m_state->runAction(8); });

    m_state->onEdit = [this](const Json& deck) {
        CardScreenSheets::openEditor(this, deck, m_state->viewedCard(), m_state->viewController());
    };
    connect(m_state.get(), &QVReviewCardsWidgetState::pageRequested, this, &QVReviewCardsWidget::showPage);
    connect(m_state.get(), &QVReviewCardsWidgetState::pageRemoved, this, [this](int index) {
        if (index == m_state->currentIndex() && m_page) {
            delete m_page;
            m_cardView = nullptr;
        }
    });
    connect(m_state.get(), &CardScreenState::changed, this, &QVReviewCardsWidget::rebuild);
    connect(m_state.get(), &CardScreenState::message, this,
            [this](const QString& m) { CardScreenLayout::showMessage(this, m); });
    connect(m_state.get(), &CardScreenState::finished, this, [this] { CardScreenLayout::closePage(this); });
    m_state->open();
    if (m_state->session().hasCard()) showPage(m_state->currentIndex(), false);
    rebuild();
}

void QVReviewCardsWidget::routeClosed(const QVariant&)
{
    m_state->close();
}

QVReviewCardsWidget::~QVReviewCardsWidget()
{
    // The views go before the controllers they are attached to.
    delete m_page;
    m_state->close();
}

QWidget* QVReviewCardsWidget::makePage(int index)
{
    auto* page = new QWidget(m_pager);
    auto* box = new QVBoxLayout(page);
    box->setContentsMargins(16, 12, 16, 0);
    box->setSpacing(0);
    auto* view = CardScreenLayout::cardView(
        m_state->controllerAt(index),
        [this](const QString& name, const QVariant&) {
            if (name == QLatin1String("refreshContent")) m_state->contentRefreshed();
        },
        true, page);
    box->addWidget(view, 1);
    // The front waits before it is filled, so nothing has set the page up yet; a page first set up
    // while its window is being torn down takes the window's focus chain with it.
    view->webView()->page()->triggerAction(QWebEnginePage::Stop);
    box->addWidget(CardScreenLayout::keyHint(kHint, page));
    box->addSpacing(12);
    input()->watch(view);
    m_cardView = view;
    return page;
}

void QVReviewCardsWidget::showPage(int index, bool animate)
{
    if (!m_state->controllerAt(index)) return;
    QPointer<QWidget> old = m_page;
    const int from = old ? old->property("index").toInt() : index;
    m_page = makePage(index);
    m_page->setProperty("index", index);
    const QRect home = m_pager->rect();
    if (!animate || !old || from == index) {
        delete old;
        m_page->setGeometry(home);
        m_page->show();
        input()->refocus();
        return;
    }
    // Slides the new page in from the side it lies on, the old one out the other way.
    const int direction = index > from ? 1 : -1;
    m_page->setGeometry(home.translated(direction * home.width(), 0));
    m_page->show();
    auto* slide = new QVariantAnimation(this);
    slide->setDuration(300);
    slide->setEasingCurve(QEasingCurve::OutCubic);
    slide->setStartValue(0.0);
    slide->setEndValue(1.0);
    QPointer<QWidget> incoming = m_page;
    connect(slide, &QVariantAnimation::valueChanged, this, [old, incoming, home, direction](const QVariant& v) {
        const int shift = int(v.toDouble() * home.width()) * direction;
        if (old) old->setGeometry(home.translated(-shift, 0));
        if (incoming) incoming->setGeometry(home.translated(direction * home.width() - shift, 0));
    });
    connect(slide, &QVariantAnimation::finished, this, [this, old, incoming, home] {
        delete old;
        if (incoming) incoming->setGeometry(home);
        // The focused page may have gone with the old page: keys must keep reaching the browser.
        input()->refocus();
    });
    slide->start(QAbstractAnimation::DeleteWhenStopped);
}

void QVReviewCardsWidget::rebuild()
{
    const ReviewBrowserSession& session = m_state->session();
    const bool hasCard = session.hasCard();
    // An empty list shows the top bar alone.
    m_pager->setVisible(hasCard);
    m_showAnswer->setVisible(hasCard);
    m_bottomGap->setVisible(hasCard);
    m_showAnswer->setText(
        App::changeLangeString(this, session.showAnswer() ? QStringLiteral("显示问题") : QStringLiteral("查看答案")));
    redrawFrame(session.positionText(), session.positionText(), m_state->currentFlags(), hasCard);
}

bool QVReviewCardsWidget::eventFilter(QObject* watched, QEvent* event)
{
    // The page fills the pager whenever the bars around it come or go.
    if (watched == m_pager && event->type() == QEvent::Resize && m_page) m_page->setGeometry(m_pager->rect());
    return QWidget::eventFilter(watched, event);
}
