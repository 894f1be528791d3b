// Renders a few cards of the built-in note types into PNG files, for looking at the card pages:
//   morvane_card_screenshots OUTPUT_FOLDER
// It works in a temporary home (MORVANE_HOME), never in the user's folders.

#include "AppRoutes.h"
#include "CardRows.h"
#include "CardUrlScheme.h"
#include "SilentMp3.h"
#include "Wait.h"
#include "common/Json.h"
#include "component/CardView.h"
#include "component/CardViewController.h"
#include "service/ColRowOwner.h"
#include "service/DbService.h"
#include "service/FileService.h"
#include "service/Preferences.h"
#include "service/WebBaseService.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWebEngineView>

#include <memory>

namespace {

// Adds a note with one new card in deck 1 and returns the card's id, which is the note's id plus
// one: note 1000 gets card 1001. The fields are joined by 0x1f in the order of the note type, and
// the first one doubles as the sort field. With ord 0 the card uses the first template, or c1 of a
// cloze note.
qint64 addNote(DbService& db, qint64 id, qint64 mid, const QStringList& fields, const QString& tags = QString())
{
    const QString flds = fields.join(QChar(0x1f));
    auto note = db.insert(QStringLiteral("notes"), Row{{"id", id},
                                                       {"guid", QStringLiteral("g%1").arg(id)},
                                                       {"mid", mid},
                                                       {"mod", 0},
                                                       {"usn", 0},
                                                       {"tags", tags},
                                                       {"flds", flds},
                                                       {"sfld", fields.value(0)},
                                                       {"csum", 0},
                                                       {"flags", 0},
                                                       {"data", ""}});
    auto card = db.insert(QStringLiteral("cards"), Row{{"id", id + 1},
                                                       {"nid", id},
                                                       {"did", 1},
                                                       {"ord", 0},
                                                       {"mod", 0},
                                                       {"usn", 0},
                                                       {"type", 0},
                                                       {"queue", 0},
                                                       {"due", 0},
                                                       {"ivl", 0},
                                                       {"factor", 2500},
                                                       {"reps", 0},
                                                       {"lapses", 0},
                                                       {"left", 0},
                                                       {"odue", 0},
                                                       {"odid", 0},
                                                       {"flags", 0},
                                                       {"data", ""}});
    // Ends the program when either insert failed, so callers can use the returned id unchecked.
    if (!note || !card) qFatal("cannot add the note");
    return id + 1;
}

// A picture of our own for the image card: a small landscape.
void writePicture(const QString& path)
{
    // Painted from back to front: sky, sun, left hill, right hill. The hills overlap between x 220
    // and 360, where the later one covers the earlier.
    QImage image(640, 360, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, 360);
    sky.setColorAt(0, QColor(0x8e, 0xc5, 0xfc));
    sky.setColorAt(1, QColor(0xe0, 0xf0, 0xff));
    painter.fillRect(image.rect(), sky);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0xff, 0xd1, 0x66));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(480, 90), 44, 44);
    painter.setBrush(QColor(0x4c, 0x9a, 0x6a));
    painter.drawPolygon(QPolygonF({QPointF(0, 360), QPointF(180, 170), QPointF(360, 360)}));
    painter.setBrush(QColor(0x2f, 0x7a, 0x55));
    painter.drawPolygon(QPolygonF({QPointF(220, 360), QPointF(430, 140), QPointF(640, 360)}));
    // The painter has to let go of the image before it is saved.
    painter.end();
    image.save(path);
}

} // namespace

int main(int argc, char** argv)
{
    // Set before any web process starts, as it is read from the environment then; a value given by
    // the caller is kept.
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // As in the application: both before the application object.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    CardUrlScheme::registerScheme();
    QApplication app(argc, argv);
    AppRoutes::define();
    // Checked after the application object was made, because QApplication removes its own options,
    // such as -platform, from argc and argv.
    if (argc < 2) {
        qWarning("usage: morvane_card_screenshots OUTPUT_FOLDER");
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(output);
    // Declared before the preferences and the database, so the folder is deleted after both have
    // been closed.
    QTemporaryDir home;
    // Has to come before the first path is asked of FileService, or the rows and media below would
    // land in the user's own home.
    qputenv(FileService::kHomeVariable, home.path().toUtf8());

    // The order of these locals matters: the database uses the preferences, and the owner uses the
    // database, so they are destroyed the other way round.
    auto preferences = std::move(Preferences::open(*FileService::getPreferencesFilePath()).value());
    auto db = std::move(DbService::open(*DbService::getUserDatabasePath(), {.preferences = preferences.get()}).value());
    ColRowOwner owner(*db);
    WebBaseService viewer(preferences.get());
    const QString media = *FileService::getUserFilePath();
    // The file names must match the img and sound tags in the fields of the word note below.
    writePicture(QDir(media).filePath(QStringLiteral("valley.png")));
    QFile sound(QDir(media).filePath(QStringLiteral("valley.mp3")));
    if (sound.open(QIODevice::WriteOnly)) sound.write(silentMp3(8));
    sound.close();

    // name becomes the PNG's file name, back asks for the card to be turned before the picture is
    // taken, and a null background stands for the default one.
    struct Shot
    {
        const char* name;
        qint64 card;
        bool back;
        const char* background;
    };
    // The number of fields follows the note type: two for the basic and the cloze note, four for
    // the word.
    const qint64 basic = addNote(*db, 1000, 1000000000000LL,
                                 {QStringLiteral("光合作用发生在植物细胞的哪个结构中？"),
                                  QStringLiteral("叶绿体。它利用光能把二氧化碳和水合成有机物，并释放<b>氧气</b>。")});
    const qint64 cloze = addNote(*db, 2000, 1000000000002LL,
                                 {QStringLiteral("中国的首都是{{c1::北京}}，它位于华北平原的北部，"
                                                 "已有三千多年的建城史。"),
                                  QStringLiteral("北京自元代起成为全国的政治中心。")});
    const qint64 word = addNote(*db, 3000, 1000000000006LL,
                                {QStringLiteral("valley [sound:valley.mp3]"),
                                 QStringLiteral("<img src=\"valley.png\"><br>a low area of land between hills or "
                                                "mountains, often with a river flowing through it"),
                                 QStringLiteral("/ˈvæli/"), QStringLiteral("山谷；溪谷")});
    // A card may appear in several shots, as showing and turning it here records no answer.
    const QList<Shot> shots = {{"basic-front", basic, false, nullptr},         {"basic-back", basic, true, nullptr},
                               {"cloze-front", cloze, false, nullptr},         {"cloze-back", cloze, true, nullptr},
                               {"image-audio-back", word, true, nullptr},      {"inverted-back", word, true, "#000000"},
                               {"inverted-cloze-back", cloze, true, "#000000"}};

    for (const Shot& shot : shots) {
        // The preferences live across the loop, so a shot without a colour has to remove the one
        // that an earlier shot may have stored. This happens before the view is made, so the view
        // starts with the right value.
        if (shot.background)
            (void)preferences->setString(QStringLiteral("settingBackColorStr"), QString::fromLatin1(shot.background));
        else
            (void)preferences->remove(QStringLiteral("settingBackColorStr"));
        QWidget window;
        window.setAutoFillBackground(true);
        QPalette ground = window.palette();
        ground.setColor(QPalette::Window, QColor(0xF3, 0xF6, 0xFB));
        window.setPalette(ground);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(16, 6, 16, 16);
        CardViewController controller(shot.card);
        // Counts the view's refreshContent calls: the first means that the front was filled in,
        // the second the back.
        int fills = 0;
        auto* view = new CardView(&controller, {.colRow = &owner, .preferences = preferences.get(), .viewer = &viewer},
                                  [&](const QString& name, const QVariant&) {
                                      if (name == QLatin1String("refreshContent")) ++fills;
                                  });
        layout->addWidget(view);
        window.resize(440, 620);
        window.show();
        // A timeout ends the whole run, so the shots after it are not made.
        if (!waitFor([&] { return fills >= 1; }, 15000)) qFatal("the front did not show");
        if (shot.back) {
            controller.flipBack();
            // The back's content can arrive while the card is still turning, so both conditions
            // are needed to avoid a half turned picture.
            if (!waitFor([&] { return fills >= 2 && !view->isFlipping(); }, 15000)) qFatal("the back did not show");
        }
        // The calls counted above tell that the content was handed over, not that it has been
        // painted, so some more time passes before the grab.
        spin(600);
        const QString file = QDir(output).filePath(QString::fromLatin1(shot.name) + QStringLiteral(".png"));
        // Takes the whole window, including the margins and the ground colour around the card.
        window.grab().save(file);
        qInfo("%s", qPrintable(file));
    }
    return 0;
}
