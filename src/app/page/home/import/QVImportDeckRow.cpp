/*
 * Shows the chosen deck in a single row and opens the deck picker on a tap. The row keeps no deck
 * of its own: it reads and changes the targets passed in by pointer, which must stay valid while
 * the row is in use. Both tap() and the picker's callback update the targets first, then the
 * label, and emit changed last, so listeners find the new deck.
 */
#include "QVImportDeckRow.h"

#include "App.h"
#include "component/ImageAssets.h"
#include "component/ShownDeckName.h"
#include "route/Routes.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>

QVImportDeckRow::QVImportDeckRow(ImporterTargets* targets, const QString& prompt, QWidget* parent)
    : QWidget(parent), m_targets(targets), m_prompt(prompt), m_text(new QLabel(this))
{
    setObjectName(QStringLiteral("importDeckRow"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#importDeckRow { background: #F5F6FA; border-radius: 10px; }"));
    setCursor(Qt::PointingHandCursor);
    setMinimumHeight(52);
    m_text->setObjectName(QStringLiteral("deckText"));
    m_text->setStyleSheet(QStringLiteral("font-size: 15px; color: #222;"));
    // Without it the minimum width would follow the text, and a long deck name would keep the row
    // from shrinking.
    m_text->setMinimumWidth(40);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 8, 12, 8);
    layout->addWidget(m_text, 1);
    auto* arrow = new QLabel(this);
    arrow->setPixmap(ImageAssets::pixmap(QStringLiteral("assets/images/deck_menu_arrorright.png"), QSize(16, 16)));
    layout->addWidget(arrow);
    refresh();
}

QString QVImportDeckRow::shownText() const
{
    const std::optional<Json>& deck = m_targets->deck();
    if (!deck) return m_prompt;
    const Json name = deck->value("name", Json());
    // A deck whose name isn't a string shows as empty text; the prompt is for no deck at all.
    return name.is_string() ? shownDeckName(QString::fromStdString(name.get<std::string>())) : QString();
}

void QVImportDeckRow::refresh()
{
    const QString text = shownText();
    m_text->setToolTip(text);
    m_text->setText(m_text->fontMetrics().elidedText(text, Qt::ElideRight, std::max(40, m_text->width())));
}

void QVImportDeckRow::tap()
{
    const qint64 selected = m_targets->deckRowTapped();
    refresh();
    Q_EMIT changed();
    QList<Json> decks;
    for (const Json& deck : m_targets->deckList())
        decks.append(deck);
    QPointer<QVImportDeckRow> self(this);
    App::app().routerPush(this, routes::deckPicker.open(decks, selected, std::nullopt, [self](const Json& deck) {
        if (!self) return;
        self->m_targets->chooseDeck(deck);
        self->refresh();
        Q_EMIT self->changed();
    }));
}

void QVImportDeckRow::mouseReleaseEvent(QMouseEvent* event)
{
    // Letting go outside the row doesn't count as a tap.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) tap();
}

void QVImportDeckRow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The text was cut for the old width, so it is cut again from the full name.
    refresh();
}
