/*
 * Lays out a title bar over a scrolling list of voice rows and rebuilds the whole list whenever
 * the state reports a change. A tap goes to the state, which marks the voice and starts its
 * sample; its changed signal leads back to build(), which gives the marked row the check button.
 * Only the confirm button calls onChoose. Rows are found by their object name, which is the voice
 * id, and m_rows holds just the current ones.
 */
#include "QVStudyChoiceReadPersonWidget.h"

#include "QVStudyChoiceReadPersonWidgetState.h"
#include "component/NavBackButton.h"

#include "App.h"
#include "component/ImageAssets.h"
#include "component/Route.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Set by build() and searched for by checkButton(), so both must use the same name.
const char* const kVoiceCheckName = "voiceCheck";

// One voice: its name in one line, cut with an ellipsis, over a thin rule; a tap anywhere but on the
// check image chooses it.
class VoiceChooserRow : public QWidget
{
public:
    VoiceChooserRow(const QString& name, std::function<void()> onTap, QWidget* parent)
        : QWidget(parent), m_name(name), m_onTap(std::move(onTap))
    {
        setFixedHeight(QVStudyChoiceReadPersonWidget::kRowHeight);
        setCursor(Qt::PointingHandCursor);
        setToolTip(name);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        // The rule takes the bottom pixel line, which the text rectangle and the check button both
        // leave free.
        painter.fillRect(QRect(16, height() - 1, width() - 16, 1), QColor(0xEE, 0xEE, 0xEE));
        QFont font = this->font();
        font.setPixelSize(15);
        painter.setFont(font);
        painter.setPen(QColor(0x33, 0x33, 0x33));
        // The check image keeps its place at the right end.
        const QRect text = rect().adjusted(16, 0, -52, -1);
        // In a row 400 wide the name gets 400 - 16 - 52 = 332 pixels. The check button and its
        // margin take 36 + 12 = 48 at the right, so at least 4 pixels stay between them.
        painter.drawText(text, Qt::AlignVCenter | Qt::AlignLeft,
                         QFontMetrics(font).elidedText(m_name, Qt::ElideRight, text.width()));
    }
    // Accepting the left press makes the row receive the matching release; other buttons are
    // passed on to the parent.
    void mousePressEvent(QMouseEvent* event) override { event->setAccepted(event->button() == Qt::LeftButton); }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // Letting go outside the row takes the tap back.
        if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) return;
        // Runs from a local copy because the tap leads to build(), which retires this very row
        // while the function is still running.
        if (auto onTap = m_onTap) onTap(); // the page redraws meanwhile
    }

private:
    QString m_name;
    std::function<void()> m_onTap;
};

} // namespace

QVStudyChoiceReadPersonWidget::QVStudyChoiceReadPersonWidget(const QString& personValue,
                                                             std::function<void(const QString&)> onChoose,
                                                             std::optional<SpeechServices> services, QWidget* parent)
    : QWidget(parent),
      m_state(new QVStudyChoiceReadPersonWidgetState(personValue, services.value_or(SpeechServices::shared()), this)),
      m_onChoose(std::move(onChoose))
{
    setObjectName(QStringLiteral("voiceChooser"));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("#voiceChooser { background: white; }"));

    auto* title = new QLabel(App::changeLangeString(this, QStringLiteral("选择朗读人物")), this);
    // The title spans the whole bar, under both ends: it must never take their clicks.
    title->setAttribute(Qt::WA_TransparentForMouseEvents);
    title->setAlignment(Qt::AlignCenter);
    m_back = new NavBackButton(this);
    title->setStyleSheet(QStringLiteral("color: #333333; font-size: 17px; font-weight: 500;"));
    m_confirm = new QPushButton(App::changeLangeString(this, QStringLiteral("确定")), this);
    m_confirm->setObjectName(QStringLiteral("confirm"));
    m_confirm->setFlat(true);
    m_confirm->setCursor(Qt::PointingHandCursor);
    m_confirm->setMinimumWidth(44);
    m_confirm->setStyleSheet(QStringLiteral("border: none; color: #333333; font-size: 15px; padding: 0 16px;"));
    auto* bar = new QGridLayout;
    bar->setContentsMargins(0, 0, 0, 0);
    // The title stays in the middle whatever width the two ends take.
    bar->addWidget(title, 0, 0, 1, 3);
    bar->addWidget(m_back, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
    bar->addWidget(m_confirm, 0, 2, Qt::AlignRight | Qt::AlignVCenter);
    bar->setColumnStretch(1, 1);

    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("voiceList"));
    body->setStyleSheet(QStringLiteral("#voiceList { background: white; }"));
    m_column = new QVBoxLayout(body);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    // This stretch stays the last item and holds the rows at the top when they do not fill the
    // page.
    m_column->addStretch(1);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(body);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addLayout(bar);
    page->addWidget(scroll, 1);

    connect(m_confirm, &QPushButton::clicked, this, [this] {
        // The id and the function are copied before the call, so neither depends on the page while
        // onChoose runs. If no row was tapped, this is the id the page was opened with.
        const QString chosen = m_state->selectedValue();
        if (auto onChoose = m_onChoose) onChoose(chosen);
        close();
    });
    connect(m_state, &QVStudyChoiceReadPersonWidgetState::changed, this, &QVStudyChoiceReadPersonWidget::build);
    // The first build shows the voices known without loading; the request after it brings the
    // others through the changed signal connected above.
    build();
    m_state->getMicsoftPerson();
}

void QVStudyChoiceReadPersonWidget::build()
{
    // A rebuild can start inside a row's own mouse release, so the old rows are hidden at once but
    // deleted only when control is back in the event loop.
    for (QWidget* old : std::as_const(m_rows)) {
        old->hide();
        old->deleteLater();
    }
    m_rows.clear();
    QWidget* body = m_column->parentWidget();
    const QString& selected = m_state->selectedValue();
    for (const QVStudyChoiceReadPersonWidgetState::ReadPerson& person : m_state->readPersonWidgetList()) {
        // The person is captured by value, because the list being walked is a temporary that ends
        // with this loop while the row lives on.
        auto* row = new VoiceChooserRow(
            person.name, [this, person] { m_state->choose(person); }, body);
        row->setObjectName(person.value);
        if (person.value == selected) {
            auto* check = new QPushButton(row);
            check->setObjectName(QString::fromLatin1(kVoiceCheckName));
            check->setFlat(true);
            check->setCursor(Qt::PointingHandCursor);
            check->setStyleSheet(QStringLiteral("border: none;"));
            check->setIcon(
                ImageAssets::pixmap(QStringLiteral("assets/images/choice_menu_selected.png"), QSize(16, 16)));
            check->setIconSize(QSize(16, 16));
            // One pixel lower than the row, 39 of 40, which together with the bottom margin of 1
            // leaves the rule visible.
            check->setFixedSize(36, kRowHeight - 1);
            auto* line = new QHBoxLayout(row);
            line->setContentsMargins(0, 0, 12, 1);
            line->addStretch(1);
            line->addWidget(check);
            // The button takes the click itself, so the row is not chosen again and no sample
            // starts.
            connect(check, &QPushButton::clicked, this, &QVStudyChoiceReadPersonWidget::close);
        }
        // Inserts just before the stretch. Old rows may still be in the layout: with three of them
        // and the stretch the count is 4, so the first new row goes to index 3, after the hidden
        // ones.
        m_column->insertWidget(m_column->count() - 1, row);
        m_rows.append(row);
    }
}

QWidget* QVStudyChoiceReadPersonWidget::row(const QString& value) const
{
    // Searching m_rows rather than the body's children skips retired rows that still wait for
    // deletion under the same names.
    for (QWidget* r : m_rows)
        if (r->objectName() == value) return r;
    return nullptr;
}

QPushButton* QVStudyChoiceReadPersonWidget::checkButton() const
{
    for (QWidget* r : m_rows)
        if (auto* check = r->findChild<QPushButton*>(QString::fromLatin1(kVoiceCheckName))) return check;
    return nullptr;
}

void QVStudyChoiceReadPersonWidget::tapRow(const QString& value)
{
    // The loop holds its own list, so `person` stays valid while choose() makes the page rebuild.
    // An unknown id does nothing.
    for (const QVStudyChoiceReadPersonWidgetState::ReadPerson& person : m_state->readPersonWidgetList())
        if (person.value == value) {
            m_state->choose(person);
            return;
        }
}

// Hides QWidget::close(), which is not virtual: a call through a QWidget pointer does not come
// here.
void QVStudyChoiceReadPersonWidget::close()
{
    if (Route* route = Route::of(this))
        route->close();
    else
        App::app().pop();
}
