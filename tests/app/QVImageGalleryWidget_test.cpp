// The picture gallery: where it opens, its counter, and how its pictures load from the user files
// folder or from the network (the fake service).

#include "FakeService.h"
#include "PhonePhoto.h"
#include "PngBytes.h"
#include "QtPrinters.h"
#include "TempHome.h"
#include "Utf8.h"
#include "Wait.h"
#include "component/QVImageGalleryWidget.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

// One row of the table: `current` is the tapped path, `index` the page expected to open and
// `counter` its expected text, empty when there is just one picture.
struct GalleryCase
{
    const char* name;
    std::vector<const char*> paths;
    const char* current;
    int index;
    const char* counter;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of
// GalleryCase, outside the anonymous one. Without it a failing row is printed as raw bytes.
void PrintTo(const GalleryCase& c, std::ostream* os)
{
    *os << c.name;
}

namespace {

class GalleryStart : public testing::TestWithParam<GalleryCase>
{
};

TEST_P(GalleryStart, OpensAtTheTappedPictureWithACounterForSeveral)
{
    const GalleryCase& param = GetParam();
    QStringList paths;
    for (const char* path : param.paths)
        paths.append(u(path));
    // Paths that do not exist: the pages stay without a picture, the rules hold all the same.
    QVImageGalleryWidget gallery(paths, QVImageGalleryWidget::startIndex(paths, u(param.current)));
    // For `currentNotListed` the tapped path is not among the three, so the start falls back to
    // page 0 and the counter reads 1/3. A repeated path gives the index of its first place.
    EXPECT_EQ(gallery.index(), param.index);
    EXPECT_EQ(gallery.counterText(), u(param.counter));
}

INSTANTIATE_TEST_SUITE_P(
    Table, GalleryStart,
    testing::Values(GalleryCase{"secondOfTwo", {"/m/a.png", "/m/b.png"}, "/m/b.png", 1, "2/2"},
                    GalleryCase{"single", {"/m/a.png"}, "/m/a.png", 0, ""},
                    GalleryCase{"currentNotListed", {"/m/a.png", "/m/b.png", "/m/c.png"}, "/m/x.png", 0, "1/3"},
                    GalleryCase{"repeatedTakesTheFirst", {"/m/a.png", "/m/b.png", "/m/b.png"}, "/m/b.png", 1, "2/3"},
                    GalleryCase{
                        "webAddress", {"/m/a.png", "https://img.test/b.png"}, "https://img.test/b.png", 1, "2/2"}),
    [](const auto& info) { return std::string(info.param.name); });

using Gallery = TempHome;

TEST_F(Gallery, TheFullScreenPreferenceIsOnUnlessStoredFalse)
{
    // Nothing is stored yet here, so a missing key has to count as on.
    EXPECT_TRUE(QVImageGalleryWidget::enabled(&preferences()));
    ASSERT_TRUE(preferences().setBool(u("clickImageFullScreenEnable"), true).ok());
    EXPECT_TRUE(QVImageGalleryWidget::enabled(&preferences()));
    ASSERT_TRUE(preferences().setBool(u("clickImageFullScreenEnable"), false).ok());
    EXPECT_FALSE(QVImageGalleryWidget::enabled(&preferences()));
}

TEST_F(Gallery, LoadsLocalFilesAndWebPicturesAndTurnsPages)
{
    FakeService fake;
    const QByteArray red = pngOf(4, 3, Qt::red);
    fake.reply("GET", "/pic.png", FakeReply::raw(red.toStdString(), 200, "image/png"));
    fake.reply("GET", "/missing.png", FakeReply::raw("gone", 404));
    QFile local(pathIn(u("local.png")));
    ASSERT_TRUE(local.open(QIODevice::WriteOnly));
    local.write(pngOf(4, 3, Qt::blue));
    local.close();
    // This file exists but its bytes do not decode, a different way to fail from the absent file
    // in the last page.
    QFile notAPicture(pathIn(u("text.png")));
    ASSERT_TRUE(notAPicture.open(QIODevice::WriteOnly));
    notAPicture.write("not a picture");
    notAPicture.close();

    const QString web = fake.baseUrl() + u("/pic.png");
    // Starting at page 1 of five loads pages 0 to 2 and leaves 3 and 4 waiting.
    QVImageGalleryWidget gallery({pathIn(u("local.png")), web, fake.baseUrl() + u("/missing.png"),
                                  pathIn(u("text.png")), pathIn(u("absent.png"))},
                                 1);
    using S = QVImageGalleryWidget::PageState;
    // The shown page and its neighbours load.
    EXPECT_EQ(gallery.pageState(0), S::Shown);
    // Page 0 is a local file and is checked without a wait. Pages 1 and 2 come over the network,
    // so their state settles only once the event loop has run.
    ASSERT_TRUE(waitFor([&] { return gallery.pageState(1) != S::Loading && gallery.pageState(2) != S::Loading; }));
    EXPECT_EQ(gallery.pageState(1), S::Shown);
    EXPECT_EQ(gallery.pageState(2), S::Failed);
    EXPECT_EQ(gallery.pageState(3), S::Waiting);

    // Page 4 and its neighbour 3 are both local, so their failures show at once.
    gallery.showPage(4);
    EXPECT_EQ(gallery.counterText(), u("5/5"));
    EXPECT_EQ(gallery.pageState(3), S::Failed);
    EXPECT_EQ(gallery.pageState(4), S::Failed);
    // Index 5 is past the last of five pages, and the gallery stays on 4.
    gallery.showPage(5);
    EXPECT_EQ(gallery.index(), 4);
}

// A phone's photo is decoded at the screen's size: whole, it would pass Qt's decoding limit and show black.
TEST_F(Gallery, ShowsPhoneSizedPhotosAtTheScreensSize)
{
    // At four bytes a pixel these would take 192,000,000 and 432,000,000 bytes if decoded whole.
    for (const QSize size : {QSize(8000, 6000), QSize(12000, 9000)}) {
        SCOPED_TRACE(size.width());
        const QString path = pathIn(u("phone.jpg"));
        ASSERT_TRUE(writePhoneSizedPhoto(path, size.width(), size.height()));
        QVImageGalleryWidget gallery({path}, 0);
        ASSERT_EQ(gallery.pageState(0), QVImageGalleryWidget::PageState::Shown);
        const QImage shown = gallery.pageImage(0);
        const QScreen* screen = QGuiApplication::primaryScreen();
        ASSERT_NE(screen, nullptr);
        // QScreen gives its size in device-independent pixels, so the ratio turns it into real
        // ones: 800x600 at ratio 2 makes room for 1600x1200.
        const QSize room = (QSizeF(screen->size()) * screen->devicePixelRatio()).toSize();
        EXPECT_TRUE(shown.width() <= room.width() && shown.height() <= room.height()) << shown.width();
        // One side has to match exactly: a 4:3 photo in 1920x1080 becomes 1440x1080, where the
        // height matches.
        EXPECT_TRUE(shown.width() == room.width() || shown.height() == room.height()) << "fitted, not shrunk further";
        EXPECT_GT(middleRowGrey(shown), 100);
    }
}

} // namespace
