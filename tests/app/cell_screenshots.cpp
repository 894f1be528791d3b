// Draws the card cells and the card information sheet on a generated collection into PNG files, for
// looking at them:
//   morvane_cell_screenshots OUTPUT_FOLDER
// It works in a temporary home (MORVANE_HOME), never in the user's folders.

#include "App.h"
#include "AppRoutes.h"
#include "Wait.h"
#include "common/AppState.h"
#include "common/CardGrid.h"
#include "common/TimeUtil.h"
#include "component/QVDeckCardInfoWidget.h"
#include "component/QVDeckCardWidget.h"
#include "component/QVDeckListCardWidget.h"
#include "notifier/ThemeStateNotifier.h"
#include "service/ColRowOwner.h"
#include "service/DbService.h"
#include "service/FileService.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace {

// Fills a fresh collection with twelve sample cards, then draws the same rows as a grid, as a list
// in two themes and as an information sheet, each grabbed into a PNG. The steps in main depend on
// their order: the home variable is set before App starts, the cards exist before a widget is
// built from them, and the answers are logged before the sheet is made. The day number and the
// clock are read once, so the due dates keep their distance from the moment of the run. The theme
// is shared state, switched before each list is built and put back to light afterwards.
QString pictureDataUrl()
{
    QImage image(300, 200, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient sky(0, 0, 0, 200);
    sky.setColorAt(0, QColor(0x9CC8FF));
    sky.setColorAt(1, QColor(0xE4FFB5));
    p.fillRect(image.rect(), sky);
    p.setBrush(QColor(0x4FD98A));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPoint(80, 230), 160, 90);
    p.setBrush(QColor(0xFFCC23));
    p.drawEllipse(QPoint(230, 50), 26, 26);
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // Carrying the picture inside the note's own HTML means the sample needs no media file in the
    // temporary home.
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(bytes.toBase64());
}

struct Sample
{
    QString front;
    QString back;
    QString tags;
    // Also selects the unit of dueOffset when addCard works out the due value.
    int queue;
    int type;
    qint64 dueOffset; // days from today for review cards, seconds from now for learning cards
    int ivl;
    int lapses;
    int reps;
    int flags;
    // False leaves a card whose nid matches no inserted note, to show how the cells cope with
    // that.
    bool withNote = true;
};

// The note takes id and its card id + 1, so callers must leave a gap between ids; main steps by
// 10. The returned row is the one built here, not one read back from the database.
Row addCard(DbService& db, qint64 id, const Sample& s, qint64 today, qint64 nowSeconds)
{
    // Front and back are joined by the 0x1F separator into flds, while sfld holds the front alone.
    if (s.withNote) {
        (void)db.insert(QStringLiteral("notes"), Row{{"id", id},
                                                     {"guid", QStringLiteral("g%1").arg(id)},
                                                     {"mid", 1000000000000LL},
                                                     {"mod", 0},
                                                     {"usn", 0},
                                                     {"tags", s.tags},
                                                     {"flds", s.front + QChar(0x1f) + s.back},
                                                     {"sfld", s.front},
                                                     {"csum", 0},
                                                     {"flags", 0},
                                                     {"data", ""}});
    }
    // Queues 1 and 3 count in seconds, queue 0 ignores the offset, and the others, -1 included,
    // count in days. So queue 1 with 600 is due ten minutes from now, and queue 2 with -2 was due
    // two days ago.
    const qint64 due = s.queue == 1 || s.queue == 3 ? nowSeconds + s.dueOffset : s.queue == 0 ? 0 : today + s.dueOffset;
    const Row card{{"id", id + 1},   {"nid", id},        {"did", 1},           {"ord", 0},   {"mod", nowSeconds},
                   {"usn", 0},       {"type", s.type},   {"queue", s.queue},   {"due", due}, {"ivl", s.ivl},
                   {"factor", 2500}, {"reps", s.reps},   {"lapses", s.lapses}, {"left", 0},  {"odue", 0},
                   {"odid", 0},      {"flags", s.flags}, {"data", ""}};
    (void)db.insert(QStringLiteral("cards"), card);
    return card;
}

// The condition is never true, so the wait runs its full 150 ms and gives the shown widget time to
// lay out and paint before the grab.
void save(QWidget& widget, const QString& path)
{
    widget.show();
    waitFor([] { return false; }, 150);
    widget.grab().save(path);
    qInfo("%s", qPrintable(path));
}

// Starts from the light theme, so a colour that is not replaced here keeps its light value.
ThemeState darkTheme()
{
    ThemeState dark = ThemeState::lightTheme();
    dark.palette.setColor(QPalette::Window, QColor(0x121212));
    dark.strongColor = Qt::white;
    dark.textColor = QColor(0xD2D2D2);
    dark.cardColor = QColor(0x1E1E1E);
    return dark;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication qapp(argc, argv);
    AppRoutes::define();
    if (argc < 2) {
        qWarning("usage: morvane_cell_screenshots OUTPUT_FOLDER");
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(output);
    // Declared before App, so it is destroyed after it and the folder outlives the open
    // collection.
    QTemporaryDir home;
    qputenv(FileService::kHomeVariable, home.path().toUtf8());

    App app;
    app.init();
    DbService* db = app.db();
    if (!db) {
        qWarning("no collection");
        return 1;
    }
    // If the day cannot be worked out, day 0 is used and the offsets count from there.
    const qint64 today = app.colRowOwner()->ensureDayOfCycle().valueOr(0);
    const qint64 now = TimeUtil::nowSecond();
    const QString picture = QStringLiteral("<img src=\"%1\">").arg(pictureDataUrl());
    // The numbers follow Sample's order: 2, 2, 12, 30, 1, 14, 0 is a queue 2 card due in 12 days
    // with interval 30, one lapse, 14 reps and no flag. Positions matter: indexes 8 and up are
    // drawn in select mode, 9 is selected, and 3 gets the information sheet.
    const QList<Sample> samples = {
        {"光合作用", "叶绿体利用光能把二氧化碳和水合成有机物。", "biology::plants", 0, 0, 0, 0, 0, 0, 0},
        {"ephemeral", "lasting for a very short time", "english::words", 1, 1, 600, 0, 0, 2, 0},
        {"勾股定理", "直角三角形两直角边的平方和等于斜边的平方。", "math", 2, 2, 0, 5, 0, 6, 0},
        {"mitochondria", "the powerhouse of the cell", "", 2, 2, 12, 30, 1, 14, 0},
        {"停学的卡片", "这张卡片已经停学。", "", -1, 2, 3, 4, 0, 5, 0},
        {"often forgotten", "a card forgotten five times", "hard", -1, 2, 0, 3, 5, 11, 0},
        {"红旗", "A card with the red flag.", "", 2, 2, -2, 3, 0, 4, 1},
        {"蓝旗", "A card with the blue flag.", "", 2, 2, 3, 3, 0, 4, 4},
        {"收藏的卡片", "这张卡片被收藏了。", "marked::favourite", 2, 2, 1, 6, 0, 7, 2},
        {"山谷", picture + "一张带图片的卡片", "picture", 1, 1, 7200, 0, 0, 1, 0},
        {"", "", "", 2, 2, 5, 6, 2, 9, 3, false},
        {"Long front text that needs an ellipsis in the title",
         "A longer answer text that runs over several lines so that the cell has to decide how many whole lines fit "
         "into the room left under the title before it cuts the rest with an ellipsis.",
         "one::two::three", 3, 1, 90000, 0, 1, 3, 0},
    };
    RowList cards;
    // The id is raised before use, so the first note ends in 010 and its card in 011.
    qint64 id = 1700000000000LL;
    for (const Sample& s : samples)
        cards.append(addCard(*db, id += 10, s, today, now));

    // The grid: twelve cells laid out by CardGrid on the page colour.
    const int gridWidth = 680;
    const CardGrid grid = CardGrid::forWidth(gridWidth);
    QWidget gridPage;
    gridPage.setStyleSheet(QStringLiteral("background: #F3F3F3;"));
    // The extra 32 pixels are 16 above and 16 below the cells; the move in the loop applies the
    // upper 16.
    gridPage.resize(gridWidth, int(grid.height(int(cards.size())) + 32));
    for (int i = 0; i < cards.size(); ++i) {
        auto* cell =
            new QVDeckCardWidget(cards[i], grid.cellWidth, {.selectMode = i >= 8, .selected = i == 9}, &gridPage);
        cell->move(grid.cellRect(i).topLeft().toPoint() + QPoint(0, 16));
    }
    save(gridPage, QDir(output).filePath(QStringLiteral("cells_grid.png")));

    // The same cards as list cells, in the light and the dark theme.
    for (const auto& [name, theme] : {std::pair{"light", ThemeState::lightTheme()}, std::pair{"dark", darkTheme()}}) {
        ThemeStateNotifier::themeProvider().setState(theme);
        // Made anew in each round, so its cells are built under the theme just set and go away
        // with the page.
        QWidget listPage;
        listPage.setAutoFillBackground(true);
        QPalette palette;
        palette.setColor(QPalette::Window,
                         QString::fromLatin1(name) == QLatin1String("dark") ? QColor(0x121212) : QColor(0xF3F3F3));
        listPage.setPalette(palette);
        auto* column = new QVBoxLayout(&listPage);
        column->setContentsMargins(16, 16, 16, 16);
        column->setSpacing(0);
        for (int i = 0; i < cards.size(); ++i)
            column->addWidget(new QVDeckListCardWidget(cards[i], {.selectMode = i >= 8, .selected = i == 9}));
        // The 32 covers the top and bottom margins; with zero spacing the rest is exactly one
        // kHeight per card.
        listPage.resize(420, 32 + int(cards.size()) * QVDeckListCardWidget::kHeight);
        save(listPage, QDir(output).filePath(QStringLiteral("cells_list_%1.png").arg(QString::fromLatin1(name))));
    }
    ThemeStateNotifier::themeProvider().setState(ThemeState::lightTheme());

    // The information sheet of a card with a few answers, one logged with a seconds id.
    const qint64 cardId = cards[3].value(QStringLiteral("id")).toLongLong();
    int ease = 1;
    // The first three ids lie 1, 3 and 9 days after the card's id in milliseconds. The last is
    // divided down to seconds first: 1700000000041 becomes 1700000000, plus 20 days gives
    // 1701728000. Ease runs from 1 to 4 along the way.
    for (qint64 at :
         {cardId + 86400000LL, cardId + 3 * 86400000LL, cardId + 9 * 86400000LL, (cardId / 1000) + 20 * 86400})
        (void)db->insert(QStringLiteral("revlog"), Row{{"id", at},
                                                       {"cid", cardId},
                                                       {"usn", 0},
                                                       {"ease", ease++},
                                                       {"ivl", 1},
                                                       {"lastIvl", 0},
                                                       {"factor", 2500},
                                                       {"time", 5},
                                                       {"type", 1}});
    QVDeckCardInfoWidget sheet(cards[3]);
    sheet.resize(420, int(QVDeckCardInfoWidget::kSheetHeight));
    sheet.setAutoFillBackground(true);
    save(sheet, QDir(output).filePath(QStringLiteral("card_info_sheet.png")));
    return 0;
}
