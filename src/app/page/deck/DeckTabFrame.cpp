/*
 * Builds the shell a deck tab fills: an outer layout on the tab stacks the optional bar over the
 * scroll area, and the caller adds its widgets through the column handed back by reference.
 */
#include "DeckTabFrame.h"

#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QVBoxLayout>

namespace DeckTabFrame {

QWidget* build(QWidget* tab, QScrollArea* scroll, QProgressBar* pull, const QString& contentName, QVBoxLayout*& column)
{
    auto* outer = new QVBoxLayout(tab);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    if (pull) {
        // An empty range puts QProgressBar in its busy state, without a percentage. It stays
        // hidden until the caller shows it.
        pull->setRange(0, 0);
        pull->setTextVisible(false);
        pull->setFixedHeight(3);
        pull->setStyleSheet(QStringLiteral("QProgressBar { border: none; background: #EEF7E3; }"
                                           " QProgressBar::chunk { background: #76E00E; }"));
        pull->hide();
        outer->addWidget(pull);
    }
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(scroll);

    auto* content = new QWidget;
    content->setObjectName(contentName);
    // The #name selector limits the grey to the content widget, so its children do not pick up the
    // rule.
    content->setStyleSheet(QStringLiteral("#%1 { background: #F5F6F8; }").arg(contentName));
    column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The column is already installed here, as QScrollArea requires, and the scroll area takes
    // ownership of the content.
    scroll->setWidget(content);
    return content;
}

QLabel* countHeader(QWidget* parent, const QString& objectName)
{
    auto* header = new QLabel(parent);
    header->setObjectName(objectName);
    header->setFixedHeight(36);
    header->setContentsMargins(16, 0, 0, 0);
    header->setStyleSheet(QStringLiteral("color: #686868; font-size: 14px;"));
    return header;
}

} // namespace DeckTabFrame
