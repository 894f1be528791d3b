/*
 * Builds styled controls for the search pages and leaves their signals for the caller to connect.
 * The practice button is positioned by coordinates: practiceButton fixes its size, and
 * placePractice works out a position from that size and the parent's, so it has to run again
 * whenever the parent is resized.
 */
#include "SearchPageParts.h"

#include "App.h"
#include "component/ImageAssets.h"
#include "service/CardSearchService.h"

#include <QLineEdit>
#include <QPushButton>

namespace SearchPageParts {

QLineEdit* keywordField(QWidget* parent, const QString& hint)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QStringLiteral("keywordField"));
    field->setFixedHeight(40);
    field->setMaxLength(CardSearchService::kMaxSearchText);
    field->setPlaceholderText(hint);
    field->addAction(QIcon(ImageAssets::pixmap(QStringLiteral("assets/images/home_top_search.png"), QSize(16, 16))),
                     QLineEdit::LeadingPosition);
    // The radius is half the fixed height of 40, which rounds the ends fully; change the two
    // together.
    field->setStyleSheet(QStringLiteral("QLineEdit { background: #F3F6FF; border: 1px solid #333333;"
                                        " border-radius: 20px; padding: 0 10px; font-size: 15px; color: #333333; }"));
    return field;
}

QPushButton* practiceButton(QWidget* parent)
{
    auto* button = new QPushButton(App::changeLangeString(parent, QStringLiteral("筛选练习")), parent);
    button->setObjectName(QStringLiteral("practiceButton"));
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("QPushButton { border: 1px solid #333333; border-radius: 27px;"
                                         " font-size: 16px; font-weight: 500; color: #333333; padding: 0 20px;"
                                         " background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #CAFF6C,"
                                         " stop:1 #9DFF4A); }"));
    // Placed by hand, so its width is set here: the pill's, or more for a longer translation.
    button->ensurePolished();
    button->setFixedSize(qMax(140, button->sizeHint().width()), 55);
    return button;
}

void placePractice(QPushButton* button)
{
    const QWidget* page = button->parentWidget();
    if (!page) return;
    // In a page of 400 by 800, a button of 140 by 55 lands at x 130, y 725.
    button->move((page->width() - button->width()) / 2, page->height() - button->height() - 20);
    // Siblings created after the button would otherwise cover it.
    button->raise();
}

} // namespace SearchPageParts
