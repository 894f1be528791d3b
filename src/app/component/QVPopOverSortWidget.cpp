/*
 * Builds a flat button whose label is fixed at construction, and a list of orders that is rebuilt
 * each time it opens. Two indexes are kept apart: m_selectedIndex feeds the label and stays as
 * constructed, while m_marked places the tick and follows choose(). The label, the rows and the
 * pop-over's size all derive from labels(), so a caller's list and the built-in one take the same
 * path. A row click runs choose(), which moves the tick in the open body, calls the callback and
 * then closes the route.
 */
#include "QVPopOverSortWidget.h"

#include "App.h"
#include "component/ImageAssets.h"
#include "component/Route.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

QVPopOverSortWidget::QVPopOverSortWidget(int selectedIndex, std::optional<QStringList> labels,
                                         std::function<void(int)> onSelect, QWidget* parent)
    : QPushButton(parent), m_selectedIndex(selectedIndex), m_marked(selectedIndex), m_labels(std::move(labels)),
      m_onSelect(std::move(onSelect))
{
    setObjectName(QStringLiteral("popOverSort"));
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setFixedHeight(32);
    setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(0);
    line->addStretch(1);
    m_text = new QLabel(anchorText(), this);
    m_text->setObjectName(QStringLiteral("sortLabel"));
    m_text->setStyleSheet(QStringLiteral("color: #333333; font-size: 12px;"));
    // Mouse events pass through to the button beneath, so a tap on the text counts as a tap on the
    // control.
    m_text->setAttribute(Qt::WA_TransparentForMouseEvents);
    line->addWidget(m_text);
    auto* arrow = new QLabel(this);
    arrow->setFixedSize(24, 24);
    arrow->setPixmap(ImageAssets::pixmap(QStringLiteral("assets/images/deck_menu_arrordown.png"), QSize(24, 24)));
    arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
    line->addWidget(arrow);
    connect(this, &QPushButton::clicked, this, &QVPopOverSortWidget::open);
}

QStringList QVPopOverSortWidget::labels() const
{
    if (m_labels) return *m_labels;
    // Translated on every call, so a language switch shows at the next build.
    return {App::changeLangeString(this, QStringLiteral("按创建时间排序")),
            App::changeLangeString(this, QStringLiteral("字段编号排序")),
            App::changeLangeString(this, QStringLiteral("按卡片修改时间排序")),
            App::changeLangeString(this, QStringLiteral("按笔记修改时间排序")),
            App::changeLangeString(this, QStringLiteral("按到期时间排序")),
            App::changeLangeString(this, QStringLiteral("按学习次数排序")),
            App::changeLangeString(this, QStringLiteral("按复习间隔排序"))};
}

QString QVPopOverSortWidget::anchorText() const
{
    // value() gives an empty string for an index outside the list, negative ones included, where
    // operator[] would be out of bounds.
    return labels().value(m_selectedIndex);
}

int QVPopOverSortWidget::popOverHeight() const
{
    // The 24 is the column's top and bottom margins, 12 each: seven orders need 7 * 32 + 24 = 248.
    return kRowHeight * int(labels().size()) + 24;
}

// The extras come to 48, so texts up to 116 px keep the standard 164 and a 130 px text gives 178.
int QVPopOverSortWidget::popOverWidth() const
{
    QFont font = this->font();
    // Must match the 12 px in the row labels' style sheet, which this font knows nothing of.
    font.setPixelSize(12);
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString& label : labels())
        widest = qMax(widest, metrics.horizontalAdvance(label));
    // The row's margins, the gap and the tick beside the text.
    return qMax(kWidth, widest + 12 + 6 + 16 + 12 + 2);
}

Route* QVPopOverSortWidget::open()
{
    const QStringList shown = labels();
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("popOverSortBody"));
    const int width = popOverWidth();
    body->setFixedSize(width, popOverHeight());
    body->setAttribute(Qt::WA_StyledBackground);
    body->setStyleSheet(QStringLiteral("#popOverSortBody { background: white; border-radius: 8px; }"));
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 12, 0, 12);
    column->setSpacing(0);
    for (int i = 0; i < shown.size(); ++i) {
        auto* row = new QPushButton(body);
        row->setObjectName(QStringLiteral("sortRow%1").arg(i));
        row->setFixedHeight(kRowHeight);
        row->setCursor(Qt::PointingHandCursor);
        row->setFocusPolicy(Qt::NoFocus);
        row->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(12, 0, 12, 0);
        auto* text = new QLabel(shown[i], row);
        text->setStyleSheet(QStringLiteral("color: #333333; font-size: 12px;"));
        text->setAttribute(Qt::WA_TransparentForMouseEvents);
        line->addWidget(text, 1);
        // Every row gets this label, even when blank: it keeps the texts equally wide and gives
        // choose() something to find by name.
        auto* check = new QLabel(row);
        check->setObjectName(QStringLiteral("sortCheck"));
        check->setFixedSize(16, 16);
        check->setAttribute(Qt::WA_TransparentForMouseEvents);
        if (i == m_marked)
            check->setPixmap(
                ImageAssets::pixmap(QStringLiteral("assets/images/choice_menu_selected.png"), QSize(16, 16)));
        line->addWidget(check);
        // With this as context, the connection ends when either the row or the control is
        // destroyed.
        connect(row, &QPushButton::clicked, this, [this, i] { choose(i); });
        column->addWidget(row);
    }
    column->addStretch(1);
    m_body = body;
    m_route = App::app().popOver(this, body, this, QSize(width, popOverHeight()), QColor(Qt::white), {},
                                 PopoverRoute::Placement::Below);
    return m_route;
}

QList<QPushButton*> QVPopOverSortWidget::rows() const
{
    if (!m_route || !m_route->isOpen() || !m_body) return {};
    // Direct children come in creation order, so position i here is order i in the list.
    return m_body->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly);
}

void QVPopOverSortWidget::choose(int index)
{
    // With the pop-over closed a valid index still works: rows() is empty, so the mark moves and
    // the callback runs without any redrawing.
    if (index < 0 || index >= labels().size()) return;
    m_marked = index;
    const QList<QPushButton*> shown = rows();
    for (int i = 0; i < shown.size(); ++i) {
        auto* check = shown[i]->findChild<QLabel*>(QStringLiteral("sortCheck"));
        if (check)
            check->setPixmap(i == index ? ImageAssets::pixmap(QStringLiteral("assets/images/choice_menu_selected.png"),
                                                              QSize(16, 16))
                                        : QPixmap());
    }
    // Copied to locals because the callback may rebuild the page and destroy this control; no
    // member is touched after it runs, and the QPointer copy turns null if the route is destroyed
    // as well.
    const std::function<void(int)> onSelect = m_onSelect;
    const QPointer<Route> route = m_route;
    if (onSelect) onSelect(index);
    if (route && route->isOpen()) route->close();
}
