/*
 * Builds the top bar of an importer page and its action button. The widgets made here are children
 * of the page, which owns them, but make returns its layout without a parent, so the caller has to
 * add it to the page's own layout.
 */
#include "ImporterPageBar.h"

#include "component/NavBackButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace ImporterPageBar {

QHBoxLayout* make(QWidget* page, const QString& title, QPushButton* action)
{
    auto* heading = new QLabel(title, page);
    heading->setAlignment(Qt::AlignCenter);
    heading->setStyleSheet(QStringLiteral("color: #333333; font-size: 18px; font-weight: 600;"));
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(8, 4, 8, 4);
    bar->addWidget(new NavBackButton(page));
    // The stretch of 1 gives the title all spare width and pushes the action to the right edge.
    bar->addWidget(heading, 1);
    bar->addWidget(action);
    return bar;
}

QPushButton* action(QWidget* page, const QString& text, const char* objectName)
{
    auto* button = new QPushButton(text, page);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral(
        "QPushButton { color: #1DB954; font-size: 15px; font-weight: 600; border: none; padding: 0 12px; }"
        "QPushButton:disabled { color: #A8DDB9; }"));
    return button;
}

} // namespace ImporterPageBar
