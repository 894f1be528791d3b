/*
 * Lays out a scrolling column of option rows and delivers one choice after a short delay. The rows
 * paint themselves and compare their index with the menu's m_marked, which they hold by reference.
 * A click goes to choose(), which changes that number, repaints the rows and starts a timer; the
 * timer calls the caller's function and then closes the route. Once a choice is made, m_chosen
 * turns further taps away.
 */
#include "QVChoiceMenuWidget.h"

#include "App.h"
#include "common/Timers.h"
#include "component/ImageAssets.h"
#include "component/MirrorUtil.h"
#include "component/Route.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int kRowHeight = 78;
constexpr int kInset = 16;
constexpr int kCheckSize = 16;

QFont pixelFont(const QFont& base, int pixels, QFont::Weight weight)
{
    // Sizes are set in pixels, like the row's fixed height, so the text keeps its proportion to
    // the box.
    QFont font = base;
    font.setPixelSize(pixels);
    font.setWeight(weight);
    return font;
}

// One option: a rounded box with the title over its description, and the check mark on the marked row.
class ChoiceRow : public QAbstractButton
{
public:
    // `marked` is kept as a reference and must refer to an int that lives as long as the row can
    // paint, here the menu's m_marked. Passing a temporary would leave it dangling.
    ChoiceRow(QString title, QString description, const int& marked, int index, QWidget* parent)
        : QAbstractButton(parent), m_title(std::move(title)), m_description(std::move(description)), m_marked(marked),
          m_index(index)
    {
        setFixedHeight(kRowHeight);
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(m_title);
        setAccessibleDescription(m_description);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath box;
        box.addRoundedRect(QRectF(rect()), 12, 12);
        p.fillPath(box, isDown() ? QColor(0xEC, 0xED, 0xF0) : QColor(0xF5, 0xF6, 0xF8));

        // Laid out for a left-to-right screen, then turned over for one read from the right: the mark at the
        // end of the reading, the texts from its start.
        const bool mirrored = MirrorUtil::rightToLeft(this);
        const auto at = [&](const QRect& logical) { return MirrorUtil::place(mirrored, rect(), logical); };
        // In a row 328 wide the mark lies at x = 296 and y = 31, which is (78 - 16) / 2.
        const QRect logicalCheck(width() - kInset - kCheckSize, (height() - kCheckSize) / 2, kCheckSize, kCheckSize);
        const QRect check = at(logicalCheck);
        if (m_marked == m_index)
            p.drawPixmap(check, ImageAssets::pixmap(QStringLiteral("assets/images/choice_menu_selected.png"),
                                                    QSize(kCheckSize, kCheckSize)));

        const QFont titleFont = pixelFont(font(), 16, QFont::Medium);
        const QFont descriptionFont = pixelFont(font(), 14, QFont::Normal);
        const int titleHeight = QFontMetrics(titleFont).height();
        const int descriptionHeight = QFontMetrics(descriptionFont).height();
        // The text ends 12 pixels before the mark, whether or not the mark is drawn, so choosing a
        // row does not change where its text is cut. With the mark at 296 the width is 296 - 16 -
        // 12 = 268.
        const int textWidth = logicalCheck.left() - kInset - 12;
        // Centres the two lines and their gap of 4 as one block. With heights of 20 and 16 the
        // title starts at (78 - 20 - 4 - 16) / 2 = 19 and the description at 43, which leaves 19
        // below.
        int y = (height() - titleHeight - 4 - descriptionHeight) / 2;
        p.setFont(titleFont);
        p.setPen(QColor(0x33, 0x33, 0x33));
        p.drawText(at(QRect(kInset, y, textWidth, titleHeight)), Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetrics(titleFont).elidedText(m_title, Qt::ElideRight, textWidth));
        y += titleHeight + 4;
        p.setFont(descriptionFont);
        p.setPen(QColor(0x99, 0x99, 0x99));
        p.drawText(at(QRect(kInset, y, textWidth, descriptionHeight)), Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetrics(descriptionFont).elidedText(m_description, Qt::ElideRight, textWidth));
    }

private:
    QString m_title;
    QString m_description;
    const int& m_marked;
    int m_index;
};

} // namespace

QVChoiceMenuWidget::QVChoiceMenuWidget(QStringList titles, QStringList descriptions, std::optional<QString> noticeText,
                                       int selectedIndex, std::function<void(int)> onSelect, QWidget* parent)
    : QWidget(parent), m_titles(std::move(titles)), m_descriptions(std::move(descriptions)),
      m_onSelect(std::move(onSelect)), m_marked(selectedIndex)
{
    setObjectName(QStringLiteral("choiceMenu"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setAttribute(Qt::WA_TranslucentBackground);
    scroll->viewport()->setAutoFillBackground(false);
    outer->addWidget(scroll);

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(kInset, kInset, kInset, kInset);
    column->setSpacing(kInset);
    // Only a missing value leaves the label out; an empty string still adds one, with its spacing.
    if (noticeText) {
        auto* notice = new QLabel(*noticeText, content);
        notice->setObjectName(QStringLiteral("choiceNotice"));
        notice->setWordWrap(true);
        notice->setStyleSheet(QStringLiteral("color: #F24848; font-size: 14px; font-weight: 500;"));
        column->addWidget(notice);
    }
    for (qsizetype i = 0; i < m_titles.size(); ++i) {
        // value(i) yields an empty string where the descriptions are fewer than the titles, so a
        // short list is allowed.
        auto* row = new ChoiceRow(m_titles[i], m_descriptions.value(i), m_marked, int(i), content);
        row->setObjectName(QStringLiteral("choiceRow%1").arg(i));
        connect(row, &QAbstractButton::clicked, this, [this, i] { choose(int(i)); });
        m_rows.append(row);
        column->addWidget(row);
    }
    // Takes the height left over when the rows are shorter than the sheet, so that they stay
    // together at the top.
    column->addStretch(1);
    // setWidget switches the content's automatic background fill on, so the call that switches it
    // off has to follow.
    scroll->setWidget(content);
    // The sheet paints the panel; the scroll area would fill it with the window's colour.
    content->setAutoFillBackground(false);
}

QSize QVChoiceMenuWidget::sizeHint() const
{
    // The height is fixed whatever the number of rows; the scroll area takes up the difference.
    return {QWidget::sizeHint().width(), kPanelHeight};
}

void QVChoiceMenuWidget::choose(int index)
{
    // An index outside the list is turned away before m_chosen is set, so it does not use up the
    // single choice.
    if (m_chosen || index < 0 || index >= m_titles.size()) return;
    m_chosen = true;
    m_marked = index;
    // The rows see the new number through their reference, but nothing repaints them unless asked.
    // All are updated because the old mark must vanish as well.
    for (QAbstractButton* row : m_rows)
        row->update();
    // Not tied to this sheet: a dismissal during the delay still delivers the choice.
    QPointer<Route> route(Route::of(this));
    // Captures copies and a QPointer instead of `this`, since the sheet may be gone when the timer
    // fires. onSelect runs first and may itself close or destroy the route, hence the check of
    // both the pointer and isOpen() afterwards.
    App::app().timers().singleShot(kSelectDelayMs, nullptr, [onSelect = m_onSelect, route, index] {
        if (onSelect) onSelect(index);
        if (route && route->isOpen()) route->close();
    });
}
