// The pieces of the home list: the deck cell, the colour filter and the create and edit page.

#include "FakeService.h"
#include "HomeFixture.h"
#include "ScopedLanguage.h"
#include "Wait.h"
#include "common/EventBus.h"
#include "common/net/DioManager.h"
#include "component/PopoverRoute.h"
#include "component/SelectPhotoDialog.h"
#include "component/SelectPhotoDialogState.h"
#include "page/home/Morvane_HomeWidget.h"
#include "page/home/QVCreatDeckWidget.h"
#include "page/home/QVDeckColorMenuWidget.h"
#include "page/home/QVDeckColorsPopWidget.h"
#include "page/home/QVHomeDeckCellWidget.h"
#include "service/DeckEntries.h"
#include "service/FileService.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Builds the model a cell or the edit page needs without running a load. The default figures
// describe a deck with no cards.
DecksModel modelOf(const Json& deck, qint64 learned = 0, qint64 total = 0)
{
    DecksModel model;
    model.deckMap = deck;
    model.totalLearned = learned;
    model.totalCount = total;
    return model;
}

// Writes the same JSON text to the preference and to AppState, the two places where the app keeps
// it. If the write fails, ASSERT_TRUE leaves this helper only, before AppState is touched, and the
// calling test goes on.
void setDeckSet(Preferences& prefs, const Json& set)
{
    const QString text = QString::fromStdString(set.dump());
    ASSERT_TRUE(prefs.setString("deckSet", text).ok());
    AppState::instance().deckSetJson = text;
}

using HomeDeckCell = HomeFixture;

// With a total of 0 the share cannot be divided out and has to be 0; 1 learned of 4 gives 0.25.
TEST_F(HomeDeckCell, ADeckWithoutCardsShowsNoProgress)
{
    QVHomeDeckCellWidget cell(modelOf(deckEntry(1)));
    EXPECT_EQ(cell.progress(), 0.0);
    EXPECT_TRUE(cell.progressText().endsWith(QStringLiteral("0/0")));
    QVHomeDeckCellWidget half(modelOf(deckEntry(1), 1, 4));
    EXPECT_DOUBLE_EQ(half.progress(), 0.25);
    EXPECT_TRUE(half.progressText().endsWith(QStringLiteral("1/4")));
}

// The cases cover the number 0, the value stored when no colour was chosen, and 7 as the top of
// the range. The colour may be a number or a text.
TEST_F(HomeDeckCell, OnlyAColourFromOneToSevenShowsADot)
{
    const qint64 zero = addDeck("Zero");
    const qint64 never = addDeck("Never");
    const qint64 grey = addDeck("Grey");
    Json set = Json::object();
    set[std::to_string(zero)] = Json{{"cover", "3"}, {"colorIndex", 0}};
    set[std::to_string(never)] = Json{{"cover", "10087"}, {"colorIndex", "10086"}};
    set[std::to_string(grey)] = Json{{"cover", "http://127.0.0.1:9/c.png"}, {"colorIndex", "7"}};
    setDeckSet(prefs(), set);
    const std::tuple<qint64, bool, const char*> cases[] = {
        {zero, false, "3"}, {never, false, "10087"}, {grey, true, ""}};
    for (const auto& [id, dot, cover] : cases) {
        SCOPED_TRACE(id);
        QVHomeDeckCellWidget cell(modelOf(deckEntry(id)));
        EXPECT_EQ(cell.showsColorDot(), dot);
        // An empty expectation skips the comparison; it is used for the deck whose cover is a
        // network address.
        if (*cover) {
            EXPECT_EQ(cell.cover(), u8(cover));
        }
    }
}

// Two conditions must both hold: the profile says creator, and the deck's id is in the list of
// decks made here. Each case after the first breaks one of them.
TEST_F(HomeDeckCell, ThePublishLinkNeedsACreatorAndADeckMadeHere)
{
    const qint64 mine = addDeck("Mine");
    const qint64 imported = addDeck("Imported");
    struct Case
    {
        // Empty means that the profile is not known yet, which must give no link, just as 0 does.
        std::optional<int> creator;
        qint64 deck;
        bool link;
    };
    const Case cases[] = {{1, mine, true}, {0, mine, false}, {std::nullopt, mine, false}, {1, imported, false}};
    App::selfCreatList() = QStringList{QString::number(mine)};
    for (const Case& c : cases) {
        // An unknown profile is printed as -1 to tell it from 0.
        SCOPED_TRACE(testing::Message() << c.creator.value_or(-1) << " " << c.deck);
        UserInfoSingleton::getInstance().isResourceCreator = c.creator;
        QVHomeDeckCellWidget cell(modelOf(deckEntry(c.deck)));
        EXPECT_EQ(cell.publishLink() != nullptr, c.link);
    }
}

TEST_F(HomeDeckCell, ANetworkCoverThatFailsIsAGreySquare)
{
    FakeService fake;
    fake.reply("GET", "/covers/missing.png", FakeReply::raw("gone", 404));
    const qint64 id = addDeck("Covered");
    Json set = Json::object();
    // The base address ends in a slash, so the cover is appended without one and still asks for
    // the path set up above.
    set[std::to_string(id)] = Json{{"cover", (fake.baseUrl() + "covers/missing.png").toStdString()}, {"colorIndex", 2}};
    setDeckSet(prefs(), set);
    QVHomeDeckCellWidget cell(modelOf(deckEntry(id)));
    cell.resize(380, QVHomeDeckCellWidget::kHeight);
    // The request runs through the event loop, so the cell is drawn and its picture taken only
    // after the failure has arrived.
    ASSERT_TRUE(waitFor([&] { return cell.coverFailed(); }));
    const QImage shot = cell.grab().toImage();
    // The pixel at 50, 50 lies within the cover square, so its colour shows the filling and not
    // the border or the row behind.
    EXPECT_EQ(QColor(shot.pixel(12 + 38, 12 + 38)), QColor(0xDDDDDD));
}

class DeckColorFilter : public HomeFixture
{
};

TEST_F(DeckColorFilter, AChoiceFiresOneRefreshReloadsAndMarksTheButton)
{
    // A newly built AppState is read here and not the shared instance, so the check is on the
    // starting value itself.
    EXPECT_EQ(AppState().homeDeckColorFilter, 0) << "a new run starts with all colours";
    auto* home = new Morvane_HomeWidget;
    window->setHome(home);
    settle();
    QObject listener;
    int refreshes = 0;
    // Counts only refreshDecks events, as others may pass over the same shared bus.
    EventBusUtils::getInstance().listen(&listener, [&](const EventFn& e) {
        if (e.name() == QLatin1String("refreshDecks")) ++refreshes;
    });

    // The second round picks the colour that is already set, which must behave as the first did
    // instead of being skipped as no change.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const int loads = home->reloadCount();
        QTest::mouseClick(home->colorFilterButton(), Qt::LeftButton);
        auto* popover = qobject_cast<PopoverRoute*>(routes().top());
        ASSERT_TRUE(popover);
        // The button and the panel are both mapped to the window, so their positions can be
        // compared.
        const QRect button(home->colorFilterButton()->mapTo(window.get(), QPoint(0, 0)),
                           home->colorFilterButton()->size());
        EXPECT_GE(popover->mapTo(window.get(), popover->panelGeometry().topLeft()).y(), button.bottom())
            << "the menu opens below the button";
        EXPECT_EQ(popover->panelGeometry().size(), QSize(66, 236));
        auto* menu = popover->content()->findChild<QVDeckColorMenuWidget*>();
        ASSERT_TRUE(menu);
        menu->entry(3)->click();
        settle();
        EXPECT_EQ(refreshes, round + 1);
        EXPECT_EQ(routes().top(), nullptr) << "the pop-over closes";
        // The reload grows by exactly 1: choosing a colour must not reload once by itself and
        // again through the event.
        EXPECT_EQ(home->reloadCount(), loads + 1) << "the same choice again reloads too";
        EXPECT_EQ(home->colorFilterButton()->shownFilter(), 3);
    }
}

// Fixture for the create and edit page. It pushes the page on the router as the app does and reads
// back what a save left in the preferences and in the collection.
class CreateDeckPage : public HomeFixture
{
protected:
    // Without a model the page creates a deck; with one it edits that deck. The callback handed to
    // the page raises done.
    QVCreatDeckWidget* open(std::optional<DecksModel> model = std::nullopt)
    {
        auto* page = new QVCreatDeckWidget(std::move(model), [this] { ++done; });
        app->routerPush(nullptr, page);
        settle();
        return page;
    }
    // A preference that was never written reads as an empty object, so a test can look up an entry
    // without checking first.
    Json storedSet() const { return Json::parse(prefs().getString("deckSet").value_or("{}").toStdString()); }
    // Searches the stored decks and not the page, so a result proves that the deck was written.
    std::optional<qint64> idOfName(const QString& name)
    {
        const Json decks = decksDocument();
        for (const auto& [key, entry] : decks.items())
            if (DeckEntries::nameOf(entry) == name) return DeckEntries::idOf(entry);
        return std::nullopt;
    }
    // The folder under the temp path where the copy for an upload is placed; the upload test
    // checks that it is left empty.
    static QString scratchFolder()
    {
        return FileService::join(FileService::getTempPath().value(), QStringLiteral("Morvane"));
    }
    // Writes a small file to pick. The folder's name has a dot in it, so an extension taken from
    // the first dot of the path would come out wrong.
    QString pictureFile()
    {
        const QString folder = FileService::join(homePath(), QStringLiteral("pics.d"));
        QDir().mkpath(folder);
        const QString path = FileService::join(folder, QStringLiteral("cover"));
        QFile file(path + QStringLiteral(".png"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("png bytes");
        return path + QStringLiteral(".png");
    }
    // How often the page has reported a finished save; a refused one must leave it unchanged.
    int done = 0;
};

TEST_F(CreateDeckPage, ReturnInTheNameFieldCreatesTheDeckAsTheButtonDoes)
{
    QVCreatDeckWidget* page = open();
    QTest::keyClicks(page->nameField(), QStringLiteral("Latin"));
    QTest::keyClick(page->nameField(), Qt::Key_Return);
    settle();
    EXPECT_TRUE(idOfName(QStringLiteral("Latin")));
    // Exactly one report: Return must not save once through the field and again through the
    // button.
    EXPECT_EQ(done, 1);
}

// The blanks around the name are cut before saving. Untouched choices are still stored, with 10087
// as the cover and 10086 as the colour, so that they differ from a colour set to none, which is 0.
TEST_F(CreateDeckPage, CreatingWithoutChoicesStoresNothingChosenUnderTheTrimmedName)
{
    QVCreatDeckWidget* page = open();
    EXPECT_EQ(page->titleLabel()->text(), u8("创建记忆库"));
    QTest::keyClicks(page->nameField(), QStringLiteral("  Spanish  "));
    page->saveButton()->click();
    settle();
    const std::optional<qint64> id = idOfName(QStringLiteral("Spanish"));
    ASSERT_TRUE(id);
    const Json set = storedSet();
    EXPECT_EQ(set[std::to_string(*id)], (Json{{"cover", "10087"}, {"colorIndex", "10086"}}));
    // The new id goes into the preference and into the list in memory, which the publish link is
    // decided by.
    EXPECT_EQ(prefs().getStringList("creatDeckIds"), QStringList{QString::number(*id)});
    EXPECT_EQ(App::selfCreatList(), QStringList{QString::number(*id)});
    EXPECT_EQ(AppState::instance().deckSetJson, prefs().getString("deckSet"));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(routes().top(), nullptr);
}

// A name of blanks has no character left after trimming, and Taken already exists. Both are
// refused before anything is written, so no deckSet appears and done stays 0.
TEST_F(CreateDeckPage, ARefusedNameIsShownAndThePageStays)
{
    addDeck("Taken");
    QVCreatDeckWidget* page = open();
    const std::pair<const char*, const char*> cases[] = {{"   ", "最少1个有效字符"}, {"Taken", "已经存在同名记忆库"}};
    for (const auto& [name, message] : cases) {
        page->nameField()->setText(u8(name));
        page->saveButton()->click();
        EXPECT_EQ(notices->errors.last(), u8(message));
    }
    EXPECT_EQ(done, 0);
    EXPECT_EQ(routes().top()->content(), page);
    EXPECT_FALSE(prefs().contains("deckSet"));
}

// Covers are stored counting from 1 and colours by their own index, so tile 2 becomes "3" and
// colour button 0 becomes "0".
TEST_F(CreateDeckPage, ColourAndCoverChoicesAreStoredAsDecimalTexts)
{
    QVCreatDeckWidget* page = open();
    page->nameField()->setText(QStringLiteral("Chosen"));
    QTest::mouseClick(page->colorButton(5), Qt::LeftButton);
    QTest::mouseClick(page->coverTile(2), Qt::LeftButton);
    EXPECT_TRUE(page->colorButton(5)->isChecked());
    EXPECT_TRUE(page->coverTile(2)->isChecked());
    // Only one colour can be chosen, so picking 0 must release 5; the entry stored below holds the
    // last choice.
    QTest::mouseClick(page->colorButton(0), Qt::LeftButton);
    EXPECT_FALSE(page->colorButton(5)->isChecked());
    page->saveButton()->click();
    const std::optional<qint64> id = idOfName(QStringLiteral("Chosen"));
    ASSERT_TRUE(id);
    EXPECT_EQ(storedSet()[std::to_string(*id)], (Json{{"cover", "3"}, {"colorIndex", "0"}}));
}

TEST_F(CreateDeckPage, EditingStartsFromTheStoredEntryAndAddsNoCreatedId)
{
    const qint64 noColour = addDeck("NoColour");
    const qint64 bare = addDeck("Bare");
    Json set = Json::object();
    set[std::to_string(noColour)] = Json{{"cover", "4"}};
    setDeckSet(prefs(), set);

    // The stored cover "4" selects tile 3, as tiles count from 0 and covers from 1. Saving
    // unchanged writes the same cover back and adds the colour shown at the start.
    QVCreatDeckWidget* page = open(modelOf(deckEntry(noColour)));
    EXPECT_EQ(page->titleLabel()->text(), u8("编辑记忆库"));
    EXPECT_EQ(page->nameField()->text(), u8("NoColour"));
    EXPECT_TRUE(page->colorButton(0)->isChecked()) << "an entry without colour starts at none";
    EXPECT_TRUE(page->coverTile(3)->isChecked());
    page->saveButton()->click();
    settle();
    EXPECT_EQ(storedSet()[std::to_string(noColour)], (Json{{"cover", "4"}, {"colorIndex", "0"}}));

    // A deck with no entry at all starts with no colour checked, not even none, and so it is saved
    // with the same two values as a new deck without choices.
    page = open(modelOf(deckEntry(bare)));
    for (int i = 0; i <= 7; ++i)
        EXPECT_FALSE(page->colorButton(i)->isChecked()) << i;
    page->nameField()->setText(QStringLiteral("Renamed"));
    page->saveButton()->click();
    settle();
    EXPECT_EQ(DeckEntries::nameOf(deckEntry(bare)), u8("Renamed"));
    EXPECT_EQ(storedSet()[std::to_string(bare)], (Json{{"cover", "10087"}, {"colorIndex", "10086"}}));
    // Editing must not list a deck as created here, or an imported deck would gain a publish link
    // by being renamed.
    EXPECT_FALSE(prefs().contains("creatDeckIds"));
    EXPECT_EQ(done, 2);

    // A refused rename is a toast; nothing is written and the page stays.
    page = open(modelOf(deckEntry(bare)));
    page->nameField()->setText(QStringLiteral("NoColour"));
    page->saveButton()->click();
    EXPECT_EQ(notices->toasts.last(), u8("有同名记忆库了"));
    EXPECT_EQ(routes().top()->content(), page);
}

TEST_F(CreateDeckPage, TheUploadTileSelectsFirstAndOpensThePickerOnTheSecondTap)
{
    QVCreatDeckWidget* page = open();
    page->uploadTile()->click();
    EXPECT_EQ(page->state().coverIndex, QVCreatDeckWidgetState::kUploadedCover);
    EXPECT_EQ(routes().top()->content(), page) << "no picker on the first tap";
    page->uploadTile()->click();
    ASSERT_TRUE(routes().top());
    EXPECT_TRUE(qobject_cast<SelectPhotoDialog*>(routes().top()->content()));
    // The picker is closed without a picture, so the upload tile stays selected with no address
    // behind it, and the cover is saved as an empty text.
    app->pop();
    page->nameField()->setText(QStringLiteral("Empty cover"));
    page->saveButton()->click();
    const std::optional<qint64> id = idOfName(QStringLiteral("Empty cover"));
    ASSERT_TRUE(id);
    EXPECT_EQ(storedSet()[std::to_string(*id)]["cover"], Json(""));
}

// One row of the upload table: what the service answers, whether the cover is taken over, and the
// message the user gets.
struct UploadCase
{
    const char* name;
    FakeReply reply;
    bool accepted;
    // Empty when the case expects no particular message; the check is then skipped.
    const char* error;
};

void PrintTo(const UploadCase& c, std::ostream* os)
{
    *os << c.name;
}

class CreateDeckPageUpload : public CreateDeckPage, public testing::WithParamInterface<UploadCase>
{
};

// Follows a picked picture through the picker, the temp copy and the request to the reply.
// Whatever the reply is, the copy has to be gone, and the page stays open with the typed name in
// it.
TEST_P(CreateDeckPageUpload, SendsATempCopyAndRemovesIt)
{
    const UploadCase& c = GetParam();
    FakeService fake;
    DioManager::getInstance().setBaseUrl(fake.baseUrl());
    fake.reply("POST", "/api/element/uploadedFile", c.reply);
    QVCreatDeckWidget* page = open();
    page->nameField()->setText(QStringLiteral("Typed"));
    const QString picture = pictureFile();
    FilePicker::answerWith([&](const QString&) { return picture; });
    // The first click selects the tile and the second opens the picker.
    page->uploadTile()->click();
    page->uploadTile()->click();
    auto* picker = qobject_cast<SelectPhotoDialog*>(routes().top()->content());
    ASSERT_TRUE(picker);
    // The library choice hands a picture over as picked.
    picker->state().selectImage(SelectPhotoDialogState::Media);
    settle();
    EXPECT_EQ(routes().top()->content(), page) << "the picker closed";
    // A dropped connection can end the upload while the picker still settles: the logged request
    // below shows that it was sent.
    ASSERT_TRUE(waitFor([&] { return !page->state().uploading(); }, 8000));
    // The address belongs to the fake service of this test, so it is taken out of the shared
    // manager as soon as the upload is over.
    DioManager::getInstance().setBaseUrl(QString());

    const std::vector<LoggedRequest> requests = fake.requests();
    ASSERT_EQ(requests.size(), 1u);
    const LoggedRequest& sent = requests.front();
    ASSERT_TRUE(sent.part("uploaded_type"));
    EXPECT_EQ(sent.part("uploaded_type")->content, "1");
    const LoggedPart* file = nullptr;
    // The picture is the part that carries a file name; the other fields of the form have none.
    for (const LoggedPart& part : sent.parts)
        if (!part.filename.empty()) file = &part;
    ASSERT_TRUE(file);
    EXPECT_TRUE(QString::fromStdString(file->filename).endsWith(QStringLiteral(".png")));
    EXPECT_TRUE(QDir(scratchFolder()).entryList(QDir::Files).isEmpty()) << "the copy is gone";

    EXPECT_EQ(page->state().uploadedCoverUrl, c.accepted ? u8("http://127.0.0.1/c/cover.png") : QString());
    if (*c.error) {
        EXPECT_EQ(notices->errors.last(), u8(c.error));
    }
    EXPECT_EQ(routes().top()->content(), page) << "the page stays open";
    EXPECT_EQ(page->nameField()->text(), u8("Typed"));
}

// Code 1 with a filePath is a success, and that address becomes the cover. Code 0 is a refusal
// whose message is shown to the user. A dropped connection gives no reply at all, so the cover
// stays empty as it does after a refusal.
INSTANTIATE_TEST_SUITE_P(
    Table, CreateDeckPageUpload,
    testing::Values(UploadCase{"accepted",
                               FakeReply::envelope(1, "ok", Json{{"filePath", "http://127.0.0.1/c/cover.png"}}), true,
                               ""},
                    UploadCase{"refused", FakeReply::envelope(0, "图片太大"), false, "图片太大"},
                    UploadCase{"transferFails", FakeReply::drop(), false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ColorFilterButton, ItsArrowStaysClearOfTheRoundedEndInEveryLanguage)
{
    // The label differs in length from one language to the next, and with it the place of the
    // arrow.
    for (const char* language : {"zh", "fr", "de", "ru", "th"}) {
        SCOPED_TRACE(language);
        // The language is set before the button is built, so that its text and its width belong to
        // it.
        ScopedLanguage scoped(QString::fromLatin1(language));
        QVDeckColorsPopWidget button;
        const QImage drawn = button.grab().toImage();
        // Between the arrow and the border, on the middle row, the box is white.
        const int y = drawn.height() / 2;
        // Checks four columns, from width - 6 to width - 3, and leaves the last two to the border.
        // A lightness of 255 is pure white, so even a faint edge of the arrow would fail here.
        for (int x = drawn.width() - 6; x < drawn.width() - 2; ++x)
            EXPECT_EQ(QColor(drawn.pixel(x, y)).lightness(), 255) << x;
    }
}

} // namespace
