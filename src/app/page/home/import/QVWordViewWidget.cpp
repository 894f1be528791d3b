/*
 * Builds the Word importer's page: a bar with the batch button, a deck row and a centred hint in
 * place of a document view. The chosen deck is copied from the row into the state, and a change in
 * the state flows back to the button and the row. On closing, the completion callback goes to a
 * run still going on or is called at once.
 */
#include "QVWordViewWidget.h"

#include "ImporterPageBar.h"
#include "QVImporterTargetRows.h"
#include "ShownText.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

QVWordViewWidget::QVWordViewWidget(std::function<void()> onDone, QWidget* parent, WordViewOptions options)
    : QWidget(parent), m_state(new QVWordViewWidgetState(std::move(options), this)), m_onDone(std::move(onDone))
{
    setObjectName(QStringLiteral("wordView"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#wordView { background: #F5F6FA; }"));

    m_batch = ImporterPageBar::action(this, t(this, "批量生成"), "batchCreate");
    connect(m_batch, &QPushButton::clicked, m_state, &QVWordViewWidgetState::creatCards);

    m_deckRow = new QVImporterTargetRows(m_state->targets, this);
    // The shared rows widget also brings a note type row; this page offers only the deck.
    m_deckRow->templateRow()->hide();
    connect(m_deckRow, &QVImporterTargetRows::changed, this, [this] { m_state->targets = m_deckRow->targets(); });

    // The page has no document view on the desktop.
    auto* hint = new QLabel(t(this, "请在APP端尝试"), this);
    hint->setObjectName(QStringLiteral("wordHint"));
    hint->setAlignment(Qt::AlignCenter);
    hint->setStyleSheet(QStringLiteral("color: #888888; font-size: 15px; background: white; border-radius: 10px;"));

    auto* body = new QVBoxLayout;
    body->setContentsMargins(16, 8, 16, 16);
    body->setSpacing(12);
    body->addWidget(m_deckRow);
    body->addWidget(hint, 1);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addLayout(ImporterPageBar::make(this, t(this, "Word文档制卡"), m_batch));
    page->addLayout(body, 1);

    // The deck is compared first, so a change that leaves it alone does not set the rows again.
    connect(m_state, &QVWordViewWidgetState::changed, this, [this] {
        m_batch->setEnabled(!m_state->isRunning());
        // A run may have put the first deck in place.
        if (m_state->targets.deck() != m_deckRow->targets().deck()) m_deckRow->setTargets(m_state->targets);
    });
}

void QVWordViewWidget::routeClosed(const QVariant&)
{
    // Taking the callback out of the member makes a second close do nothing.
    auto onDone = std::exchange(m_onDone, nullptr);
    if (!onDone) return;
    if (!m_state->handOverRun(onDone)) onDone();
}
