/*
 * Shows the AI card page and passes its taps to QVAICreatCardsWidgetState, which holds the data
 * and does the work. The state answers with changed, upon which redraw copies its texts and pairs
 * into the widgets, and with showLastPair, which glides the pager to the newest card. When the
 * route closes, the state is stopped first, and the page's callback then runs at once or is left
 * to a save that still goes on.
 */
#include "QVAICreatCardsWidget.h"

#include "AiPairPager.h"
#include "App.h"
#include "ShownText.h"
#include "component/NavBackButton.h"
#include "route/Routes.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace {

constexpr int kGlideMs = 1000;

// The status line's fixed words are translated; its counts stay as they are.
QString shownStatus(const QObject* context, const QString& status)
{
    // The words end at the first space: "卡片制作中 3/10" is looked up as "卡片制作中" and gets " 3/10" back
    // unchanged. A status without a space is translated whole.
    const qsizetype space = status.indexOf(QLatin1Char(' '));
    if (space < 0) return status.isEmpty() ? status : App::changeLangeString(context, status);
    return App::changeLangeString(context, status.left(space)) + status.mid(space);
}

// One line cut with an ellipsis at whatever width the layout gives it.
class AiRowText : public QLabel
{
public:
    using QLabel::QLabel;
    void setFullText(const QString& text)
    {
        // The full text is kept apart from the label's own, which may be cut; eliding the cut text
        // again could not bring back words when the row grows wider.
        m_full = text;
        setToolTip(text);
        elide();
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QLabel::resizeEvent(event);
        elide();
    }

private:
    // Cuts for at least 40 pixels, the minimum width rowButton sets, even while the label is still
    // narrower than that.
    void elide() { setText(fontMetrics().elidedText(m_full, Qt::ElideRight, qMax(40, width()))); }

    QString m_full;
};

// A white rounded bar with one line of text that is cut with an ellipsis.
QPushButton* rowButton(QWidget* page, const QString& name, int height, QLabel** text)
{
    auto* row = new QPushButton(page);
    row->setObjectName(name);
    row->setCursor(Qt::PointingHandCursor);
    row->setMinimumHeight(height);
    row->setStyleSheet(QStringLiteral("QPushButton { background: white; border: none; border-radius: 10px; }"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(16, 0, 12, 0);
    *text = new AiRowText(row);
    (*text)->setObjectName(name + QStringLiteral("Text"));
    (*text)->setStyleSheet(QStringLiteral("font-size: 15px; color: #222;"));
    (*text)->setAttribute(Qt::WA_TransparentForMouseEvents);
    (*text)->setMinimumWidth(40);
    (*text)->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The label lets the mouse through so that a click on the text reaches the button, and its
    // ignored size hint keeps a long file name from widening the page.
    layout->addWidget(*text, 1);
    return row;
}

} // namespace

QVAICreatCardsWidget::QVAICreatCardsWidget(std::function<void()> onDone, QWidget* parent, AiCreateCardsOptions options)
    : QWidget(parent), m_state(new QVAICreatCardsWidgetState(std::move(options), this)), m_onDone(std::move(onDone))
{
    setObjectName(QStringLiteral("aiCreateCards"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#aiCreateCards { background: #F5F6FA; }"));

    QHBoxLayout* bar = NavBackButton::titledBar(this, t(this, "全自动制卡"));
    // The save action takes the place of the spacer that balances the back control.
    delete bar->takeAt(bar->count() - 1);
    m_save = new QPushButton(t(this, "保存"), this);
    m_save->setObjectName(QStringLiteral("saveAiCards"));
    m_save->setFlat(true);
    m_save->setCursor(Qt::PointingHandCursor);
    m_save->setStyleSheet(QStringLiteral(
        "QPushButton { color: #1DB954; font-size: 15px; font-weight: 600; border: none; padding: 0 12px; }"));
    connect(m_save, &QPushButton::clicked, m_state, &QVAICreatCardsWidgetState::save);
    bar->setContentsMargins(8, 4, 8, 4);
    bar->addWidget(m_save);

    m_upload = rowButton(this, QStringLiteral("uploadAiFile"), 48, &m_uploadText);
    m_upload->setToolTip(t(this, "上传文件(支持word,pdf,图片等)"));
    connect(m_upload, &QPushButton::clicked, m_state, &QVAICreatCardsWidgetState::pickFile);

    m_deckRow = rowButton(this, QStringLiteral("aiDeckRow"), 44, &m_deckText);
    m_deckArrow = new QLabel(QStringLiteral("›"), m_deckRow);
    m_deckArrow->setStyleSheet(QStringLiteral("font-size: 22px; color: #999;"));
    m_deckArrow->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_deckRow->layout()->addWidget(m_deckArrow);
    connect(m_deckRow, &QPushButton::clicked, this, &QVAICreatCardsWidget::tapDeckRow);

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("aiStatus"));
    m_status->setStyleSheet(QStringLiteral("color: #1DB954; font-size: 14px;"));
    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("aiCount"));
    m_count->setStyleSheet(QStringLiteral("color: #333333; font-size: 14px;"));
    m_pager = new AiPairPager(this);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(16, 8, 16, 16);
    body->setSpacing(12);
    body->addWidget(m_upload);
    body->addWidget(m_deckRow);
    body->addWidget(m_status);
    body->addWidget(m_count);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addLayout(bar);
    page->addLayout(body);
    page->addWidget(m_pager, 1);

    connect(m_state, &QVAICreatCardsWidgetState::changed, this, &QVAICreatCardsWidget::redraw);
    // The state emits changed before this signal, so redraw has already given the pager the new
    // pairs. With no pairs the target of -1 is clamped to 0 by animateTo.
    connect(m_state, &QVAICreatCardsWidgetState::showLastPair, this,
            [this] { m_pager->animateTo(m_pager->count() - 1, kGlideMs); });
    // The state's signals were not connected while it was being built, so the first texts are set
    // by hand.
    redraw();
}

QVAICreatCardsWidget::~QVAICreatCardsWidget() = default;

void QVAICreatCardsWidget::redraw()
{
    // The casts to AiRowText hold because both labels come from rowButton, which creates that
    // class; a label made elsewhere would break them.
    static_cast<AiRowText*>(m_uploadText)->setFullText(t(this, "上传文件(支持word,pdf,图片等)"));
    const QString deckText = m_state->deckRowText();
    static_cast<AiRowText*>(m_deckText)->setFullText(deckText);
    // The arrow appears once the row has a deck or a file name to show.
    m_deckArrow->setVisible(m_state->currentDeck.has_value() || !m_state->fileName.isEmpty());
    m_status->setText(shownStatus(this, m_state->statusText));
    m_count->setText(m_state->countText());
    // Comparing counts is enough because the state only appends to its pairs. It spares the pager
    // a new list on each changed signal, which upload progress also emits. Code that edits a pair
    // in place would need another test.
    if (m_pager->count() != m_state->cardPairs.size()) m_pager->setPairs(m_state->cardPairs);
}

void QVAICreatCardsWidget::tapDeckRow()
{
    const QList<Json> decks = m_state->deckList();
    // With no decks the list is empty and 0 is passed as the mark.
    const qint64 marked = decks.isEmpty() ? 0 : decks.first().value("id", 0LL);
    // The callback may run after this page and its state are gone; the QPointer is null then and
    // the choice is dropped.
    QPointer<QVAICreatCardsWidgetState> state(m_state);
    App::app().routerPush(this, routes::deckPicker.open(decks, marked, std::nullopt, [state](const Json& deck) {
        if (state) state->chooseDeck(deck);
    }));
}

void QVAICreatCardsWidget::routeClosed(const QVariant&)
{
    // Stopped before the callback runs, so no late AI reply changes the state afterwards. A
    // running save is not affected.
    m_state->close();
    // Taking the callback out of the member makes a second call return at the next line, which is
    // how it runs only once.
    auto onDone = std::exchange(m_onDone, nullptr);
    if (!onDone) return;
    // The run gets a copy, because the callback is still needed here when there is no save to hand
    // over.
    if (!m_state->handOverRun(onDone)) onDone();
}
