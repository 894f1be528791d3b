/*
 * Builds the whole page once in the constructor and afterwards changes only texts, icons and heat
 * map data. redraw() fills everything from the state's figures and ends in redrawYear(), which
 * also runs alone when just the year changes. The arrows and day taps go straight to the state,
 * whose signals bring the result back here. Tiles and overview lines are matched to their values
 * by position, so the order in which the constructor appends labels must stay that of the arrays
 * in redraw().
 */
#include "QVDataStudyInfoWidget.h"

#include "ShownText.h"
#include "StatsPageParts.h"
#include "component/ImageAssets.h"
#include "page/home/QVHeatMapWidget.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// An average with the interface language's decimal sign ("2,5" in German), its unit in the number's form: a
// whole figure takes the count's singular or plural (`counted`, with %n), one with decimals the form that a
// fraction takes ("2,5 раза").
QString averageText(const QObject* context, const QString& language, const QString& figure, const char* counted,
                    const char* unit)
{
    // "3" goes through toInt() and takes the form for 3, while "2.5" takes the branch below. Text
    // that is no number, an empty one included, would read as a count of 0.
    if (!figure.contains(QLatin1Char('.'))) return tn(context, counted, figure.toInt());
    return StatsPageParts::shownFigure(figure, language) + t(context, unit, "unit after a number with decimals");
}

// The fixed look of one tile. Its position in kStatsTiles is also its grid column, the number in
// its object name and the index of its value in redraw(), so reordering the tiles means reordering
// the values too.
struct StatsTile
{
    const char* background;
    // Used for the language code "zh" alone; other languages show `title`, which is the key for
    // the translation.
    const char* titlePicture;
    const char* title;
};
constexpr std::array<StatsTile, 4> kStatsTiles{{
    {"assets/images/study_time_bg01.png", "assets/images/data_studytime_day.png", "学习时长"},
    {"assets/images/data_study_days.png", "assets/images/study_data_studydays.png", "学习天数"},
    {"assets/images/data_study_count.png", "assets/images/study_data_card_datas.png", "学习数量"},
    {"assets/images/data_study_times_en.png", "assets/images/study_data_studytimes.png", "学习次数"},
}};

// A tile: its background picture scaled to the tile, the title at the upper left and the value below.
class StatsTileFrame : public QWidget
{
public:
    StatsTileFrame(const QString& background, QWidget* parent) : QWidget(parent), m_background(background)
    {
        // Only the height is fixed; the width comes from the grid, which shares the row among the
        // four tiles.
        setFixedHeight(94);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // The picture is asked for at the current size on each paint, so it follows a resize. It
        // is stretched over the whole rectangle, whatever its own proportions.
        painter.drawPixmap(rect(), ImageAssets::pixmap(m_background, size()));
    }

private:
    QString m_background;
};

// A tile's count split around its number ("5", "min"), so that the number shows large; a form that spells
// its number out is all words.
struct TileCount
{
    // Words that a language puts in front of the number; empty for a form such as "5分钟".
    QString before;
    QString number;
    QString after;

    TileCount(const QString& counted, qint64 value) : number(QString::number(value))
    {
        // The first occurrence of the digits splits the text: "5分钟" with 5 gives an empty
        // `before`, "5" and "分钟". A form without the digits, say "one day" for 1, goes whole into
        // `after`, and the emptied `number` tells plain() and html() to leave it out.
        const qsizetype at = counted.indexOf(number);
        if (at < 0) {
            after = counted;
            number.clear();
            return;
        }
        // Blanks around the number are dropped here because plain() and html() put in their own
        // single space, also where the language writes none.
        before = counted.left(at).trimmed();
        after = counted.mid(at + number.size()).trimmed();
    }
    QString plain() const
    {
        // Empty parts are skipped so that no stray space appears: "5分钟" becomes "5 分钟", and a
        // spelled-out form stays as it is.
        QStringList parts;
        for (const QString& part : {before, number, after})
            if (!part.isEmpty()) parts.append(part);
        return parts.join(QLatin1Char(' '));
    }
    QString html() const
    {
        const QString big = QStringLiteral("<span style=\"color:#76E00E; font-size:20px; font-weight:500;\">%1</span>");
        const QString small = QStringLiteral("<span style=\"color:#333333; font-size:14px;\">%1</span>");
        QString out;
        // The words come from translations and are escaped, since a "<" or "&" in them would
        // otherwise be read as markup. The number consists of digits and needs no escaping.
        if (!before.isEmpty()) out += small.arg(before.toHtmlEscaped() + QLatin1Char(' '));
        if (!number.isEmpty()) out += big.arg(number);
        if (!after.isEmpty())
            out += small.arg((number.isEmpty() ? QString() : QStringLiteral(" ")) + after.toHtmlEscaped());
        return out;
    }
};

} // namespace

QVDataStudyInfoWidget::QVDataStudyInfoWidget(QVDataStudyInfoWidgetState& state, QString languageCode, QWidget* parent)
    : QWidget(parent), m_state(state), m_language(languageCode)
{
    setObjectName(QStringLiteral("studyInfoPage"));
    // Made without a parent; the scroll area takes ownership in setWidget() further down.
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("studyInfoContent"));
    // The selector by object name keeps the background from spreading to the child widgets.
    content->setStyleSheet(QStringLiteral("#studyInfoContent { background: #F3F6FB; }"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(12, 8, 12, 16);
    column->setSpacing(12);

    column->addWidget(StatsPageParts::heading(t(this, "今日"), content));
    auto* tiles = new QGridLayout;
    tiles->setSpacing(8);
    for (int i = 0; i < int(kStatsTiles.size()); ++i) {
        const StatsTile& tile = kStatsTiles[size_t(i)];
        auto* frame = new StatsTileFrame(QString::fromLatin1(tile.background), content);
        frame->setObjectName(QStringLiteral("statsTile%1").arg(i));
        auto* inside = new QVBoxLayout(frame);
        inside->setContentsMargins(12, 10, 8, 10);
        auto* title = new QLabel(frame);
        title->setObjectName(QStringLiteral("tileTitle"));
        if (languageCode == QLatin1String("zh")) {
            title->setPixmap(ImageAssets::pixmap(QString::fromLatin1(tile.titlePicture), QSize(72, 20)));
        } else {
            title->setText(t(this, tile.title));
            title->setStyleSheet(QStringLiteral("color: #333333; font-size: 18px; font-weight: 500;"));
        }
        auto* value = new QLabel(frame);
        value->setObjectName(QStringLiteral("tileValue"));
        // redraw() sets markup from TileCount::html(), so the format is fixed rather than guessed
        // from the text.
        value->setTextFormat(Qt::RichText);
        inside->addWidget(title, 0, Qt::AlignLeft | Qt::AlignTop);
        inside->addStretch(1);
        inside->addWidget(value, 0, Qt::AlignLeft | Qt::AlignBottom);
        tiles->addWidget(frame, 0, i);
        // Both lists grow in tile order, as tileTitle(), tileText() and redraw() pick labels by
        // index.
        m_tileTitles.append(title);
        m_tileValues.append(value);
    }
    column->addLayout(tiles);

    auto* heatLine = new QHBoxLayout;
    heatLine->setSpacing(0);
    heatLine->addWidget(StatsPageParts::heading(t(this, "学习热力图"), content));
    heatLine->addStretch(1);
    auto* previous = QVHeatMapWidget::yearArrowButton(QStringLiteral("previousYear"), content);
    previous->setIcon(QVHeatMapWidget::yearArrow("assets/images/dateYearPickLeft.png", QColor(0x333333)));
    m_year = new QLabel(content);
    m_year->setObjectName(QStringLiteral("shownYear"));
    m_year->setStyleSheet(QStringLiteral("color: #333333; font-size: 16px;"));
    // Gets no icon here: its colour depends on the shown year, so redrawYear() sets it. The arrow
    // back is never disabled and keeps the icon it was given above.
    auto* next = QVHeatMapWidget::yearArrowButton(QStringLiteral("nextYear"), content);
    heatLine->addWidget(previous);
    heatLine->addWidget(m_year);
    heatLine->addWidget(next);
    m_previousYear = previous;
    m_nextYear = next;
    column->addLayout(heatLine);
    connect(previous, &QToolButton::clicked, &m_state, &QVDataStudyInfoWidgetState::previousYear);
    connect(next, &QToolButton::clicked, &m_state, &QVDataStudyInfoWidgetState::nextYear);

    m_heatMap = new QVHeatMapWidget(content);
    m_heatMap->setStyleSheet(QStringLiteral("background: white; border-radius: 12px;"));
    column->addWidget(m_heatMap);
    connect(m_heatMap, &QVHeatMapWidget::dayTapped, &m_state, &QVDataStudyInfoWidgetState::tapDay);

    column->addWidget(StatsPageParts::heading(t(this, "总体情况"), content));
    for (const char* title : {"学习行为分布", "卡片掌握情况", "每日学习卡片数", "每日学习时间"}) {
        auto* card = new QWidget(content);
        card->setObjectName(QStringLiteral("overviewCard"));
        card->setAttribute(Qt::WA_StyledBackground);
        card->setStyleSheet(QStringLiteral("#overviewCard { background: white; border-radius: 12px; }"));
        auto* lines = new QVBoxLayout(card);
        lines->setContentsMargins(16, 12, 16, 12);
        lines->setSpacing(8);
        auto* heading = new QLabel(t(this, title), card);
        heading->setStyleSheet(QStringLiteral("color: #333333; font-size: 16px; font-weight: 500;"));
        lines->addWidget(heading);
        // Compared as QByteArray because == on two char pointers would compare addresses. The last
        // card has three lines and the others two, 2 + 2 + 2 + 3 = 9, which is the number of
        // strings redraw() supplies.
        const int count = QByteArray(title) == QByteArray("每日学习时间") ? 3 : 2;
        for (int i = 0; i < count; ++i) {
            auto* line = new QLabel(card);
            line->setObjectName(QStringLiteral("overviewLine"));
            line->setStyleSheet(QStringLiteral("color: #666666; font-size: 14px;"));
            lines->addWidget(line);
            m_lines.append(line);
        }
        column->addWidget(card);
    }
    column->addStretch(1);

    auto* scroll = new QScrollArea(this);
    scroll->setWidget(content);
    // The content follows the width of the viewport; with the horizontal bar switched off,
    // anything wider could not be reached by a scroll bar.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(scroll);

    connect(&m_state, &StatsPageState::changed, this, &QVDataStudyInfoWidget::redraw);
    connect(&m_state, &QVDataStudyInfoWidgetState::yearChanged, this, &QVDataStudyInfoWidget::redrawYear);
    // The state starts loading before its view is told of it, so figures may already be there.
    // Without this call they would stay unseen until the next signal; if nothing has loaded, the
    // initial figures show.
    redraw();
}

QString QVDataStudyInfoWidget::tileText(int index) const
{
    const QLabel* value = m_tileValues.value(index);
    // The label's text() would return the HTML, so redraw() keeps the plain form in a property. An
    // index out of range yields a null label and thus an empty string.
    return value ? value->property("plain").toString() : QString();
}

QStringList QVDataStudyInfoWidget::overviewLines() const
{
    QStringList out;
    for (const QLabel* line : m_lines)
        out.append(line->text());
    return out;
}

void QVDataStudyInfoWidget::redraw()
{
    const auto& f = m_state.figures();
    // In the order of kStatsTiles; `counted` below must follow the same order, since TileCount
    // looks for the digits of values[i] in counted[i].
    const std::array<qint64, 4> values{f.todayMinutes, f.studyDays, f.cardsStudied, f.reviews};
    // Each count takes its language's form for that number ("1 карточка", "5 карточек").
    const std::array<QString, 4> counted{tn(this, "%n分钟", int(values[0])),
                                         tn(this, "%n天", int(values[1]), "a count on its own"),
                                         tn(this, "%n卡片", int(values[2])), tn(this, "%n次", int(values[3]))};
    for (int i = 0; i < m_tileValues.size(); ++i) {
        QLabel* label = m_tileValues[i];
        const TileCount count(counted[size_t(i)], values[size_t(i)]);
        label->setProperty("plain", count.plain());
        label->setText(count.html());
    }
    // In the order of the labels in m_lines: two lines for each of the first three cards, then
    // three for study time. A line added here needs a label from the constructor, and the other
    // way round.
    const QStringList lines{
        t(this, "总学习次数：") + tn(this, "%n次", int(f.reviews)),
        t(this, "平均每天学习次数：") + averageText(this, m_language, f.reviewsPerDay, "%n次", "次"),
        t(this, "已掌握卡片数量：") + tn(this, "%n张", int(f.masteredCards)),
        t(this, "掌握卡片数量占比") + f.masteredShare + QLatin1Char('%'),
        t(this, "总学习卡片数量：") + tn(this, "%n张", int(f.cardsStudied)),
        t(this, "平均每天学习卡片：") + averageText(this, m_language, f.cardsPerDay, "%n张", "张"),
        t(this, "总学习时间：") + tn(this, "%n分钟", int(f.totalMinutes)),
        t(this, "平均每天学习时间：") + averageText(this, m_language, f.minutesPerDay, "%n分钟", "分钟"),
        t(this, "平均每张卡片学习时间：") + averageText(this, m_language, f.minutesPerCard, "%n分钟", "分钟"),
    };
    for (int i = 0; i < m_lines.size(); ++i)
        m_lines[i]->setText(lines.value(i));
    // New figures bring new heat data as well, so the map is refreshed along with the texts.
    redrawYear();
}

void QVDataStudyInfoWidget::redrawYear()
{
    m_year->setText(QString::number(m_state.shownYear()));
    const bool inert = m_state.isCurrentYear();
    // At the current year the arrow forward is greyed and disabled; the state's nextYear() refuses
    // the step on its own too.
    m_nextYear->setEnabled(!inert);
    m_nextYear->setIcon(
        QVHeatMapWidget::yearArrow("assets/images/dateYearPickRight.png", QColor(inert ? 0xC5C5C5 : 0x333333)));
    // The range is set only when it differs, so a reload within the same year passes on nothing
    // but data. With today at 2024-05-06, stepping from 2023 to 2024 changes it from the full year
    // to 2024-01-01 through 2024-05-06.
    if (m_heatMap->firstDay() != m_state.firstDay() || m_heatMap->lastDay() != m_state.lastDay())
        m_heatMap->setRange(m_state.firstDay(), m_state.lastDay());
    m_heatMap->setData(m_state.figures().heat);
}
