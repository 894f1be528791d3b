/*
 * Builds the card menu's rows, fits the panel into the layer, and turns presses into the result of
 * the enclosing Route. The constructor does the whole layout once: the rows settle the width
 * first, because the panel can be kept inside the window only when its final size is known. A
 * click on a row goes through choose(), which closes the route with the row's number, while a
 * press beside the panel closes the same route without one. placeFor() works out beforehand the
 * point that the constructor takes as `at`.
 */
#include "DeckCardMenu.h"

#include "App.h"
#include "ShownText.h"
#include "component/ImageAssets.h"
#include "component/QVStudyFlagMenuWidget.h"

#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

DeckCardMenu::DeckCardMenu(bool selecting, QSize windowSize, QPoint at, QWidget* parent, bool orderRow)
    : QWidget(parent), m_panel(new QFrame(this))
{
    setFixedSize(windowSize);
    setAttribute(Qt::WA_TranslucentBackground);
    // The #deckCardMenu selector in the style sheet matches this name, which keeps the white
    // rounded background off the child widgets.
    m_panel->setObjectName(QStringLiteral("deckCardMenu"));
    m_panel->setStyleSheet(QStringLiteral("#deckCardMenu { background: white; border-radius: 10px; }"
                                          "QPushButton { border: none; text-align: left; padding: 0 14px;"
                                          " min-height: 44px; font-size: 15px; color: #333333; }"
                                          "QPushButton:hover { background: #F3F6FB; }"));
    auto* shadow = new QGraphicsDropShadowEffect(m_panel);
    shadow->setBlurRadius(16);
    shadow->setOffset(0, 2);
    shadow->setColor(QColor(0, 0, 0, 60));
    m_panel->setGraphicsEffect(shadow);
    auto* column = new QVBoxLayout(m_panel);
    column->setContentsMargins(0, 6, 0, 6);
    column->setSpacing(0);
    // Only the delete row goes through the table.
    struct MenuRowText
    {
        Row row;
        QString text;
        QPixmap icon;
    };
    QList<MenuRowText> rows = {
        {EditRow, t(this, "编辑卡片"), ImageAssets::pixmap(QStringLiteral("assets/images/pop_edit_card.png"))},
        {FlagRow, t(this, "标记颜色"), QVStudyFlagMenuWidget::iconOf(0).pixmap(QSize(20, 20))},
        {SelectRow, selecting ? t(this, "退出选择") : t(this, "批量选中"),
         ImageAssets::pixmap(QStringLiteral("assets/images/group_selected.png"))},
        {InfoRow, t(this, "卡片信息"), ImageAssets::pixmap(QStringLiteral("assets/images/card_info2.png"))},
        {DeleteRow, App::changeLangeString(this, QStringLiteral("删除卡片")),
         ImageAssets::pixmap(QStringLiteral("assets/images/card_pop_delete.png"))},
    };
    // Inserting at size - 1 puts the row at index 4 and moves delete to 5, so delete stays last.
    // OrderRow is still number 6: a row's number is its enum value, not its position.
    if (orderRow)
        rows.insert(rows.size() - 1, {OrderRow, t(this, "卡片排序"),
                                      ImageAssets::pixmap(QStringLiteral("assets/images/card_menu_paixu.png"))});
    int width = kPanelWidth;
    for (const auto& r : rows) {
        auto* button = new QPushButton(m_panel);
        button->setObjectName(QStringLiteral("menuRow%1").arg(int(r.row)));
        button->setCursor(Qt::PointingHandCursor);
        auto* line = new QHBoxLayout(button);
        line->setContentsMargins(14, 0, 14, 0);
        auto* label = new QLabel(r.text, button);
        auto* icon = new QLabel(button);
        icon->setPixmap(r.icon);
        const QString color = r.row == DeleteRow ? QStringLiteral("#DF5454") : QStringLiteral("#333333");
        label->setStyleSheet(QStringLiteral("color: %1; font-size: 15px;").arg(color));
        // The labels lie on top of the button, so they must let the mouse through for the button
        // to get the click.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        icon->setAttribute(Qt::WA_TransparentForMouseEvents);
        line->addWidget(label, 1);
        line->addWidget(icon);
        // Applies the style sheet's font before measuring; otherwise the size hint could be taken
        // with another font.
        label->ensurePolished();
        width = std::max(width, line->sizeHint().width());
        connect(button, &QPushButton::clicked, this, [this, row = r.row] { choose(row); });
        column->addWidget(button);
    }
    // Wider only where a language's words need it, so that no row is cut.
    m_panel->setFixedWidth(width);
    // The size has to be final here, since the clamping below reads it.
    m_panel->adjustSize();
    const QSize size = m_panel->size();
    // In a window 400 wide, a panel of 150 asked for at x = 300 moves to 250. The inner max keeps
    // the upper bound from going below 0, so a panel larger than the window starts at 0.
    m_panel->move(qBound(0, at.x(), std::max(0, windowSize.width() - size.width())),
                  qBound(0, at.y(), std::max(0, windowSize.height() - size.height())));
}

void DeckCardMenu::choose(Row row)
{
    if (Route* route = Route::of(this)) route->close(int(row));
}

// On a page 800 high a press at 399 stays at 399, and one at 400 gives 136. On a page 500 high a
// press at 250 gives -14, which the constructor moves back to 0.
int DeckCardMenu::listMenuTop(int pressY, int pageHeight)
{
    return pressY >= pageHeight / 2.0 ? pressY - kLowerHalfLift : pressY;
}

QPoint DeckCardMenu::placeFor(const QWidget* page, const QWidget* window, QPoint global, bool listLayout)
{
    if (!listLayout) return window->mapFromGlobal(global);
    const int top = listMenuTop(page->mapFromGlobal(global).y(), page->height());
    return page->mapTo(window, QPoint((page->width() - kPanelWidth) / 2, top));
}

void DeckCardMenu::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    if (!m_panel->geometry().contains(event->position().toPoint())) {
        if (Route* route = Route::of(this)) route->close();
    }
}
