// Draws the note editor's media sheets against the fake service into PNG files, for looking at them:
//   morvane_media_screenshots OUTPUT_FOLDER
// Pictures: the stock image sheet with its results, the speech clip sheet after a conversion, the photo
// and video chooser, and the crop step.

#include "App.h"
#include "AppRoutes.h"
#include "AzureSpeechClient.h"
#include "FakeAudioPlayer.h"
#include "FakeService.h"
#include "MyApp.h"
#include "SilentMp3.h"
#include "Wait.h"
#include "common/AppState.h"
#include "component/PhotoCropDialog.h"
#include "component/PhotoSource.h"
#include "component/SelectPhotoDialog.h"
#include "component/SheetRoute.h"
#include "page/edit/QVCreatTTSWidget.h"
#include "page/edit/QVCreatTTSWidgetState.h"
#include "page/edit/QVSelectImageResourceWidget.h"
#include "service/FileService.h"
#include "service/Preferences.h"
#include "speech/VoiceListStore.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// One run sets up a fake HTTP service, an App and a 420 by 860 window, then opens one sheet or
// dialog after another over the same home widget and grabs the window after each. Replies and
// stored settings are in place before the sheet that uses them is created, and popToRoot with a
// short spin clears each sheet before the next opens. This helper lets the event loop run first,
// because grab takes whatever the window shows at that moment, half-finished animations included.
void mediaSave(QWidget& window, const QString& path)
{
    spin(400);
    window.grab().save(path);
    qInfo("%s", qPrintable(path));
}

// A fresh QImage has undefined pixels, so the gradient fill has to cover the whole rectangle
// before the ring is drawn. The radius comes from the width alone: 272 by 310 gives a ring of
// radius 54 around (136, 155).
QImage mediaPicture(int width, int height, QColor from, QColor to)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, width, height);
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    painter.fillRect(image.rect(), gradient);
    painter.setPen(QPen(Qt::white, 6));
    painter.drawEllipse(QPoint(width / 2, height / 2), width / 5, width / 5);
    return image;
}

// Encodes in memory, so the format has to be named: a buffer has no file suffix to take it from.
// The string carries the bytes with their length, so zero bytes inside the PNG survive.
std::string mediaPng(const QImage& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png.toStdString();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication qapp(argc, argv);
    AppRoutes::define();
    if (argc < 2) {
        qWarning("usage: morvane_media_screenshots OUTPUT_FOLDER");
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(output.path());
    // Declared before the App, so it is destroyed after it and the folder outlasts everything that
    // works in it.
    QTemporaryDir temporary;
    qputenv(FileService::kHomeVariable, temporary.path().toUtf8());
    // Cleared so that values from the calling shell cannot stand in for the two settings stored
    // below.
    qunsetenv("MORVANE_STOCK_IMAGE_URL");
    qunsetenv("MORVANE_STOCK_IMAGE_KEY");

    FakeService fake;
    const QColor colours[][2] = {{"#FF9A8B", "#FF6A88"}, {"#A1C4FD", "#C2E9FB"}, {"#84FAB0", "#8FD3F4"},
                                 {"#FCCB90", "#D57EEB"}, {"#E0C3FC", "#8EC5FC"}, {"#F6D365", "#FDA085"}};
    Json hits = Json::array();
    // The count of 6 has to agree with the rows of colours, the totals in the list reply and the
    // cell count awaited below.
    for (int i = 0; i < 6; ++i) {
        const std::string path = "/img/p" + std::to_string(i);
        fake.reply("GET", path,
                   FakeReply::raw(mediaPng(mediaPicture(272, 310, colours[i][0], colours[i][1])), 200, "image/png"));
        // The base URL already ends in a slash, so the leading one of the path is dropped:
        // "/img/p0" is appended as "img/p0".
        hits.push_back({{"webformatURL", fake.baseUrl().toStdString() + path.substr(1)},
                        {"largeImageURL", fake.baseUrl().toStdString() + path.substr(1)}});
    }
    fake.reply("GET", "/api/", FakeReply::json({{"total", 6}, {"totalHits", 6}, {"hits", hits}}));
    fake.reply("GET", FakeSpeechPaths::kVoiceList,
               FakeReply::voiceList(Json::array({fakeCloudVoice("de-DE-KatjaNeural", "de-DE")})));
    // The cloud client and the token-based host both point at the fake service, so both synthesis
    // paths get a silent clip.
    fake.reply("POST", FakeSpeechPaths::kSynthesis, FakeReply::audio(silentMp3().toStdString()));
    fake.reply("POST", FakeSpeechPaths::kHttpSpeech, FakeReply::speechAudio(silentMp3().toStdString()));

    App app;
    app.init();
    AppState::instance().languageCode = QStringLiteral("zh");
    // The settings need the initialised App. If the first write fails, the second is skipped and
    // the run goes on with a warning.
    if (!app.sp()->setString(QStringLiteral("stockImageUrl"), fake.baseUrl() + QStringLiteral("api/")).ok() ||
        !app.sp()->setString(QStringLiteral("stockImageKey"), QStringLiteral("screenshot-key")).ok())
        qWarning("cannot set the stock image settings");

    MyApp window;
    window.resize(420, 860);
    window.show();
    auto* home = new QWidget;
    home->setStyleSheet(QStringLiteral("background: #DDE3EA;"));
    window.setHome(home);

    // The stock image sheet on its default list.
    auto* stock = new QVSelectImageResourceWidget([](const QByteArray&) {});
    stock->setFixedHeight(window.height() - 66);
    app.modalPage(home, stock,
                  SheetOptions{.backgroundColor = QColor(Qt::transparent),
                               .defaultKeyBoard = true,
                               .drawAble = true,
                               .height = double(window.height() - 66)});
    // The list and the pictures come from separate requests, so six cells alone are not enough.
    // The size test comes first because last() must not be called on an empty list.
    waitFor([&] { return stock->cells().size() == 6 && !stock->cells().last()->pixmap().isNull(); });
    mediaSave(window, output.filePath(QStringLiteral("stock_images.png")));
    app.popToRoot();
    spin(300);

    // The speech clip sheet after a conversion, playing.
    FakeAudioPlayers players;
    // The voice store and the services below hold this client's address, so it has to outlive the
    // sheet that uses them.
    AzureSpeechClient azure(CloudSpeechConfig{.key = "screenshot-key", .host = fake.baseUrl()});
    VoiceListStore voices(&azure);
    SpeechClipServices services;
    services.speech.settings.ttsHost = fake.baseUrl();
    services.speech.settings.ttsToken = QStringLiteral("screenshot-token");
    services.speech.cloud = &azure;
    services.speech.voices = &voices;
    services.voices = &voices;
    services.preferences = app.sp();
    auto* tts = new QVCreatTTSWidget([](const QString&) {}, services);
    app.modalPage(home, tts, SheetOptions{.height = QVCreatTTSWidget::kSheetHeight});
    tts->chip(1)->click();
    tts->textBox()->setPlainText(QStringLiteral("今天天气很好，我们去公园散步吧。"));
    tts->convertButton()->click();
    // Conversion finishes after the click has returned; a clip path that is no longer empty marks
    // its end.
    waitFor([&] { return !tts->state()->clipPath().isEmpty(); });
    mediaSave(window, output.filePath(QStringLiteral("speech_clip.png")));
    app.popToRoot();
    spin(300);

    // The photo and video chooser, then the crop step on a picture.
    app.dialog(home, new SelectPhotoDialog([](const QString&) {}), true);
    mediaSave(window, output.filePath(QStringLiteral("photo_chooser.png")));
    app.popToRoot();
    spin(300);
    const QString picture = QDir(PhotoSource::scratchFolder()).filePath(QStringLiteral("screenshot.png"));
    // The crop dialog is given a path and no image, so the file is written before the dialog is
    // created.
    mediaPicture(1200, 900, QColor("#A1C4FD"), QColor("#76E00E")).save(picture);
    auto* crop = new PhotoCropDialog(picture, [](const QString&) {});
    app.dialog(home, crop, false);
    // Measured in the 1200 by 900 picture, this frame runs to x 900 and y 710, which leaves a
    // margin on all four sides.
    crop->setFrame(QRect(200, 150, 700, 560));
    mediaSave(window, output.filePath(QStringLiteral("photo_crop.png")));
    app.popToRoot();
    spin(300);
    return 0;
}
