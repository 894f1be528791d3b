// The photo and video chooser over a scripted photo source, and the crop step's own dialog.

#include "AppFixture.h"
#include "PhonePhoto.h"
#include "QtPrinters.h"
#include "RecordingNotices.h"
#include "Utf8.h"
#include "component/PhotoCropDialog.h"
#include "component/PhotoSource.h"
#include "component/SelectPhotoDialog.h"
#include "component/SelectPhotoDialogState.h"

#include <QDir>
#include <QImage>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Answers each step as the test set it, and records what was asked.
class ScriptedPhotoSource : public PhotoSource
{
public:
    // Installing in the constructor and withdrawing in the destructor ties the source to the
    // fixture that holds it, so PhotoSource is not left pointing at a destroyed object after a
    // test.
    ScriptedPhotoSource() { PhotoSource::install(this); }
    ~ScriptedPhotoSource() override { PhotoSource::install(nullptr); }

    Permission storagePermission() override { return permission; }
    void requestStoragePermission(std::function<void(Permission)> done) override
    {
        asked.append(u("request"));
        // The answer is given before this method returns, as in the pick and crop steps below, so
        // a whole chain of steps can run inside a single click.
        done(answer);
    }
    void pickPhoto(QObject*, OnPath done) override
    {
        asked.append(u("photo"));
        done(picked);
    }
    void pickMedia(QObject*, OnPath done) override
    {
        asked.append(u("media"));
        done(picked);
    }
    bool hasCamera() override { return camera; }
    void takePhoto(QObject*, OnPath done) override
    {
        asked.append(u("camera"));
        done(picked);
    }
    void crop(const QString& path, OnPath done) override
    {
        asked.append(u("crop ") + path);
        done(cropped);
    }

    // What the chooser finds before asking, while answer is what a request then yields. They are
    // separate so that a test can start from Denied and have the request granted.
    Permission permission = Permission::Granted;
    Permission answer = Permission::Granted;
    // An empty path stands for a cancelled pick; an empty cropped path likewise stands for a
    // cancelled crop.
    QString picked;
    QString cropped;
    bool camera = true;
    QStringList asked;
};

// Opens the chooser over a source whose answers the test sets beforehand, then compares two logs:
// source.asked for the steps taken and events for what the dialog reported to its caller.
class PhotoChooser : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        app->init();
        // After the application, which installs its own notices.
        Notices::install(&notices);
        root = plainRoot();
    }

    // The three callbacks write to one list, so a comparison checks their order as well as their
    // arguments. The route is kept apart from the dialog because dialogOpen must still work after
    // both are gone.
    SelectPhotoDialog* open()
    {
        auto* dialog =
            new SelectPhotoDialog([this](const QString& path) { events.append(u("picked ") + path); },
                                  [this] { events.append(u("cropStart")); }, [this] { events.append(u("other")); });
        route = app->dialog(root, dialog, true);
        return dialog;
    }
    bool dialogOpen() const { return route && route->isOpen(); }

    ScriptedPhotoSource source;
    RecordingNotices notices;
    QWidget* root = nullptr;
    QPointer<Route> route;
    QStringList events;
};

// Row 0 as an example: the pick gives /p/a.jpg, cropStart is reported, the crop is asked for with
// that path, and its result /t/c.jpg is what the caller gets. Row 1 hands its pick straight on,
// photo or video.
TEST_F(PhotoChooser, EachOptionRunsItsStepsAndClosesBeforeReporting)
{
    const struct
    {
        const char* name;
        int row;
        const char* picked;
        const char* cropped;
        QStringList asked;
        QStringList events;
    } cases[] = {
        {"galleryIsCropped", 0, "/p/a.jpg", "/t/c.jpg", {"photo", "crop /p/a.jpg"}, {"cropStart", "picked /t/c.jpg"}},
        {"videoSkipsTheCrop", 1, "/p/v.mp4", "", {"media"}, {"picked /p/v.mp4"}},
        {"aPhotoFromTheLibraryIsNotCropped", 1, "/p/a.png", "", {"media"}, {"picked /p/a.png"}},
        {"cameraIsCropped",
         2,
         "/p/shot.jpg",
         "/t/c.jpg",
         {"camera", "crop /p/shot.jpg"},
         {"cropStart", "picked /t/c.jpg"}},
        {"aCancelledCropReportsNothing", 0, "/p/a.jpg", "", {"photo", "crop /p/a.jpg"}, {"cropStart"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        source.asked.clear();
        events.clear();
        source.picked = u(c.picked);
        // Left empty for the library rows, where asked shows that no crop happens; in the last
        // case it makes the crop count as cancelled, after cropStart has already gone out.
        source.cropped = u(c.cropped);
        SelectPhotoDialog* dialog = open();
        dialog->option(c.row)->click();
        settle();
        EXPECT_EQ(source.asked, c.asked);
        EXPECT_EQ(events, c.events);
        EXPECT_FALSE(dialogOpen()) << "the dialog closed";
    }
}

// The same dialog takes four clicks in a row, which works because a choice that comes to nothing
// leaves it open.
TEST_F(PhotoChooser, ACancelledPickOrMissingCameraKeepsTheDialogOpen)
{
    SelectPhotoDialog* dialog = open();
    source.picked.clear();
    for (int row : {0, 1, 2}) {
        dialog->option(row)->click();
        settle();
        EXPECT_TRUE(dialogOpen()) << "row " << row;
    }
    // No crop entry appears: an empty path ends rows 0 and 2 before that step.
    EXPECT_EQ(source.asked, (QStringList{u("photo"), u("media"), u("camera")}));
    EXPECT_TRUE(events.isEmpty());

    source.camera = false;
    // Cleared so that the empty list below speaks for the last click alone.
    source.asked.clear();
    dialog->option(2)->click();
    settle();
    EXPECT_EQ(notices.toasts, QStringList{u("未找到摄像头")});
    EXPECT_TRUE(source.asked.isEmpty()) << "no camera is asked for";
    EXPECT_TRUE(dialogOpen());
}

TEST_F(PhotoChooser, ARefusedPermissionSaysSoAndKeepsTheDialog)
{
    source.picked = u("/p/v.mp4");
    SelectPhotoDialog* dialog = open();
    // Denied leads to a request, and here the request is refused too. The log then holds "request"
    // but no "media", so the picker was not reached.
    source.permission = PhotoSource::Permission::Denied;
    source.answer = PhotoSource::Permission::Denied;
    dialog->option(1)->click();
    settle();
    EXPECT_EQ(notices.toasts, QStringList{u("请打开相册权限")});
    EXPECT_EQ(source.asked, QStringList{u("request")});
    EXPECT_TRUE(dialogOpen());

    // This state has its own message. The toast of the first refusal is still in the list, hence
    // last().
    source.permission = PhotoSource::Permission::Other;
    dialog->option(0)->click();
    settle();
    EXPECT_EQ(notices.toasts.last(), u("无相册访问权限"));
    EXPECT_TRUE(dialogOpen());

    source.permission = PhotoSource::Permission::Denied;
    // The granted answer resumes the row that was clicked, so its path is reported without a
    // second click.
    source.answer = PhotoSource::Permission::Granted;
    dialog->option(1)->click();
    settle();
    EXPECT_EQ(events, QStringList{u("picked /p/v.mp4")}) << "a granted answer goes on with the choice";
    EXPECT_FALSE(dialogOpen());
}

TEST_F(PhotoChooser, TheCropWritesTheFramedPartAtMost1800WideUnderTheScratchFolder)
{
    // Twice the 1800 limit, so the crop step should show it at half size: 3600 x 1200 becomes 1800
    // x 600.
    QImage picture(3600, 1200, QImage::Format_RGB32);
    picture.fill(Qt::white);
    const QString folder = PhotoSource::scratchFolder();
    ASSERT_FALSE(folder.isEmpty());
    const QString path = QDir(folder).filePath(u("source.png"));
    ASSERT_TRUE(picture.save(path));

    QStringList reported;
    // The callback holds the list by reference, so the list has to outlive the dialog.
    auto* crop = new PhotoCropDialog(path, [&](const QString& out) { reported.append(out); });
    QPointer<Route> cropRoute = app->dialog(root, crop, false);
    EXPECT_EQ(crop->frame(), QRect(0, 0, 1800, 600)) << "the whole picture at first, at the picker's width";
    // The frame counts in pixels of the reduced picture: 1500 x 500 is written as 1500 x 500, not
    // as the 3000 x 1000 it covers in the source.
    crop->setFrame(QRect(50, 50, 1500, 500));
    crop->confirmButton()->click();
    settle();
    ASSERT_EQ(reported.size(), 1);
    EXPECT_TRUE(reported[0].startsWith(folder));
    const QImage written(reported[0]);
    EXPECT_EQ(written.size(), QSize(1500, 500));
    EXPECT_FALSE(cropRoute && cropRoute->isOpen());

    // Writes to the same list, so a size that stays at 1 shows the cancelled dialog added nothing.
    auto* cancelled = new PhotoCropDialog(path, [&](const QString& out) { reported.append(out); });
    cropRoute = app->dialog(root, cancelled, false);
    cancelled->cancelButton()->click();
    settle();
    EXPECT_EQ(reported.size(), 1) << "a cancelled crop reports nothing";
    EXPECT_FALSE(cropRoute && cropRoute->isOpen());
}

struct PhoneSize
{
    const char* name;
    int width;
    int height;
};

// googletest finds this by argument type and prints the case's name in failures instead of the raw
// bytes of the struct.
void PrintTo(const PhoneSize& c, std::ostream* os)
{
    *os << c.name;
}

class PhoneSizedPhoto : public PhotoChooser, public testing::WithParamInterface<PhoneSize>
{
};

// Qt refuses to decode such photos whole (past 128 MB); the crop step reads them at the picker's width.
TEST_P(PhoneSizedPhoto, TheCropShowsItAndOkWritesIt)
{
    const PhoneSize size = GetParam();
    const QString path = QDir(PhotoSource::scratchFolder()).filePath(u("phone.jpg"));
    ASSERT_TRUE(writePhoneSizedPhoto(path, size.width, size.height));

    QStringList reported;
    auto* crop = new PhotoCropDialog(path, [&](const QString& out) { reported.append(out); });
    QPointer<Route> cropRoute = app->dialog(root, crop, false);
    ASSERT_FALSE(crop->image().isNull());
    EXPECT_EQ(crop->image().width(), PhotoSource::kMaxPhotoWidth);
    // Multiplying first matters with integers: 6000 / 8000 alone would be 0. Both sizes are 4:3,
    // so the height comes to three quarters of the width.
    EXPECT_EQ(crop->image().height(), PhotoSource::kMaxPhotoWidth * size.height / size.width);
    EXPECT_GT(middleRowGrey(crop->image()), 100) << "the photo itself, not a black sheet";
    ASSERT_TRUE(crop->confirmButton()->isEnabled());
    crop->confirmButton()->click();
    settle();
    ASSERT_EQ(reported.size(), 1);
    const QImage written(reported[0]);
    EXPECT_EQ(written.width(), PhotoSource::kMaxPhotoWidth);
    EXPECT_GT(middleRowGrey(written), 100);
}

// At 4 bytes a pixel, 8000 x 6000 needs 192 million bytes and 12000 x 9000 needs 432 million, both
// past the limit named above. The names become part of the test names, so they must be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(Megapixels, PhoneSizedPhoto,
                         testing::Values(PhoneSize{"fortyEight", 8000, 6000},
                                         PhoneSize{"hundredAndEight", 12000, 9000}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
