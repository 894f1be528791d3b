// The two card cells and the card information sheet over the application's collection.

#include "AppTranslator.h"
#include "AppWindow.h"
#include "CollectionFixture.h"
#include "FakeService.h"
#include "PngBytes.h"
#include "QtPrinters.h"
#include "Utf8.h"
#include "Wait.h"
#include "common/AppState.h"
#include "component/CardCellParts.h"
#include "component/QVDeckCardInfoWidget.h"
#include "component/QVDeckCardInfoWidgetState.h"
#include "component/QVDeckCardWidget.h"
#include "component/QVDeckCardWidgetState.h"
#include "component/QVDeckListCardWidget.h"
#include "service/FirstRows.h"

#include <QDateTime>
#include <QImage>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Counts the presses and releases that reach the host, as a host's gesture handler on the cell sees them.
class HostTaps : public QObject
{
public:
    // Qt passes a mouse event on to the parent widget only when the child does not accept it. The
    // filter on the cell therefore sees a tap on a child button only if that button lets it
    // through.
    explicit HostTaps(QWidget* cell) { cell->installEventFilter(this); }
    int releases = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease) ++releases;
        // Returning false lets the cell handle the event as usual, so counting does not change
        // what is tested.
        return false;
    }
};

// Adds the application window to the collection fixture, with helpers that store a note with given
// fields and return its card as the row a cell is built from.
class CardCells : public CollectionFixture
{
protected:
    void SetUp() override
    {
        CollectionFixture::SetUp();
        ui = std::make_unique<AppWindow>(&clock);
    }
    void TearDown() override
    {
        // The window is destroyed before the collection is torn down, the reverse of the order in
        // SetUp.
        ui.reset();
        CollectionFixture::TearDown();
    }

    // The note is added first and its fields are then overwritten, so flds may hold any markup,
    // with 0x1f between fields.
    qint64 noteWith(const QString& flds, const QString& tags = QString())
    {
        const qint64 nid = addNote(tags);
        EXPECT_TRUE(db->update(u("notes"), Row{{"flds", flds}}, u("id = ?"), {nid}).ok());
        return nid;
    }
    // Takes the spec by value and sets its nid, so a nid given by the caller is replaced. The row
    // is read back from the database and so carries the stored columns a cell relies on.
    Row cardOf(qint64 nid, CardSpec spec = {})
    {
        spec.nid = nid;
        return stored(addCard(spec));
    }

    std::unique_ptr<AppWindow> ui;
};

TEST_F(CardCells, TheNoteIsReadOncePerRowAndAgainForANewModOrId)
{
    const Row first = cardOf(noteWith(u("front") + QChar(0x1f) + u("back")));
    QVDeckCardWidget cell(first, 160);
    // The constructor itself does the first read, so the counts below start from 1.
    EXPECT_EQ(cell.state().noteReads(), 1);
    EXPECT_EQ(cell.state().plainText(), u("front back"));

    // The same row and then an equal copy of it: neither may cause a second read, so a list can
    // hand over its rows again at no cost.
    cell.setCard(first);
    cell.setCard(Row(first));
    EXPECT_EQ(cell.state().noteReads(), 1);

    // Changing the note alone would go unnoticed, because the cell compares the card row. The
    // raised mod below is what makes it read again.
    ASSERT_TRUE(db->update(u("notes"), Row{{"flds", u("<i>new</i>")}}, u("id = ?"), {first.value(u("nid"))}).ok());
    Row touched = first;
    touched.insert(u("mod"), first.value(u("mod")).toLongLong() + 1);
    cell.setCard(touched);
    EXPECT_EQ(cell.state().noteReads(), 2);
    // Built afresh: nothing of the earlier read is left in the text.
    EXPECT_EQ(cell.state().plainText(), u("new"));

    const Row other = cardOf(noteWith(u("other")));
    Row sameMod = other;
    // A different card is given the mod of the one before it. A check on mod alone would keep the
    // old text, so the id has to count as well.
    sameMod.insert(u("mod"), touched.value(u("mod")));
    cell.setCard(sameMod);
    EXPECT_EQ(cell.state().noteReads(), 3);
    EXPECT_EQ(cell.state().plainText(), u("other"));
}

// A preview on a tile or in a list keeps the lines of a field apart, where taking the tags away would run
// them together.
TEST_F(CardCells, PreviewsKeepTheLinesOfAFieldApart)
{
    const qint64 nid = noteWith(u("<div>Guide</div><div>1. What can it do?</div>") + QChar(0x1f) +
                                u("perro<div>gato</div><div>casa</div>"));
    // noteWith writes only flds, so the sort field is set here by hand to the same text as the
    // first field.
    ASSERT_TRUE(
        db->update(u("notes"), Row{{"sfld", u("<div>Guide</div><div>1. What can it do?</div>")}}, u("id = ?"), {nid})
            .ok());
    const Row card = cardOf(nid);
    QVDeckCardWidget tile(card, 160);
    // Merely removing the tags would give "Guide1. What can it do?"; the end of a div has to
    // become a space.
    EXPECT_EQ(tile.state().title(), u("Guide 1. What can it do?"));
    // The break between the two fields becomes one space too, as between "do?" and "perro".
    EXPECT_EQ(tile.state().plainText(), u("Guide 1. What can it do? perro gato casa"));
    QVDeckListCardWidget row(card);
    EXPECT_EQ(row.state().plainText(), u("Guide 1. What can it do? perro gato casa"));
}

TEST_F(CardCells, PicturesComeFromDataFilesAndNotFromASecondImage)
{
    const QString red = u("data:image/png;base64,") + QString::fromLatin1(pngOf(8, 6, Qt::red).toBase64());
    // The first picture is inside the text itself and the second names a file that this test never
    // creates, so a red pixel proves that the first one was used.
    const Row withImage = cardOf(noteWith(u("<img src=\"%1\"> <img src=\"b.png\">").arg(red)));
    const Row withoutImage = cardOf(noteWith(u("plain")));
    // The picture is there straight after construction: data inside the note needs no waiting,
    // unlike the network pictures tested further down.
    QVDeckCardWidget cell(withImage, 160);
    ASSERT_TRUE(cell.state().hasImage());
    EXPECT_EQ(cell.state().image().pixelColor(0, 0), QColor(Qt::red));

    // The same cell given a card without a picture shows none.
    cell.setCard(withoutImage);
    EXPECT_FALSE(cell.state().hasImage());
    EXPECT_TRUE(cell.state().image().isNull());
    // No coloured box either: the box stands for a picture that could not be shown, and this note
    // has none.
    EXPECT_FALSE(cell.state().imageBox());

    // An expected box colour means that the picture failed, and no value means that it is drawn.
    // Data that gives no picture has a darker grey than a file that cannot be used.
    const struct
    {
        const char* name;
        QString html;
        std::optional<QColor> box;
    } cases[] = {
        {"undecodableData", u("<img src=\"data:image/png;base64,bm90IGFuIGltYWdl\">"), QColor(0x9E9E9E)},
        {"mediaFile", u("<img src=\"%61.png\">"), std::nullopt},
        {"missingFile", u("<img src=\"gone.png\">"), QColor(0xE0E0E0)},
        {"outsideTheFolder", u("<img src=\"/etc/passwd\">"), QColor(0xE0E0E0)},
    };
    // Must be set before the loop builds its cells, since they look up media names in this folder.
    AppState::instance().userFilePath = pathIn(u("files"));
    QDir().mkpath(AppState::instance().userFilePath);
    // The note asks for %61.png, and %61 is the URL form of "a", so the name has to be decoded
    // before this file is found.
    QFile file(QDir(AppState::instance().userFilePath).filePath(u("a.png")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(pngOf(8, 6, Qt::blue));
    file.close();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QVDeckListCardWidget listCell(cardOf(noteWith(c.html)));
        // Compares optionals, so the mediaFile case demands that no box is set at all, not merely
        // one of another colour.
        EXPECT_EQ(listCell.state().imageBox(), c.box);
        if (!c.box) {
            EXPECT_EQ(listCell.state().image().pixelColor(0, 0), QColor(Qt::blue));
        }
    }
}

TEST_F(CardCells, NetworkPicturesAndTheirFailure)
{
    FakeService fake;
    // Only /a.png gets a reply prepared; none.png is left without one and plays the failing
    // picture.
    fake.reply("GET", "/a.png", FakeReply::raw(pngOf(8, 6, Qt::green).toStdString(), 200, "image/png"));
    const QString base = fake.baseUrl();
    // The file name follows the base address directly, so that address has to end in a slash.
    QVDeckCardWidget served(cardOf(noteWith(u("<img src=\"%1a.png\">").arg(base))), 160);
    QVDeckListCardWidget missing(cardOf(noteWith(u("<img src=\"%1none.png\">").arg(base))));
    // Both pictures arrive later through the event loop. The wait ends when one cell has its image
    // and the other its box, so the checks below do not depend on which comes first.
    ASSERT_TRUE(waitFor([&] { return !served.state().image().isNull() && missing.state().imageBox(); }));
    EXPECT_EQ(served.state().image().pixelColor(0, 0), QColor(Qt::green));
    EXPECT_EQ(missing.state().imageBox(), std::optional<QColor>(QColor(0xE0E0E0)));
}

TEST_F(CardCells, FlagAndStarKeepTheirTapsEverythingElseReachesTheHost)
{
    const Row card = cardOf(noteWith(u("x")), {.queue = 2, .type = 2, .due = 3, .ivl = 4});
    int flags = 0;
    int stars = 0;
    // This tile has no callbacks, and its buttons must still keep their taps; otherwise a tap on
    // the flag would act as a tap on the whole card.
    QVDeckCardWidget bare(card, 160);
    QVDeckCardWidget withCallbacks(card, 160,
                                   {.flagCallback = [&] { ++flags; }, .collectionCallback = [&] { ++stars; }});
    QVDeckListCardWidget list(card, {.selectMode = true});
    // A tile is told its width when it is made; the list cell gets its size here, so that the
    // click points computed from it fall on the right parts.
    list.resize(360, QVDeckListCardWidget::kHeight);
    for (QWidget* cell : std::initializer_list<QWidget*>{&bare, &withCallbacks, &list}) {
        SCOPED_TRACE(cell->objectName().toStdString());
        cell->show();
        // Made anew for each cell, so the count starts at zero and the filter goes away at the end
        // of the pass.
        HostTaps host(cell);
        for (const char* name : {"cardCellFlag", "cardCellStar"}) {
            auto* button = cell->findChild<CardCellParts::IconButton*>(u(name));
            ASSERT_TRUE(button);
            QTest::mouseClick(button, Qt::LeftButton);
        }
        // Checked before the body is clicked, so that a leaked button tap cannot be hidden in the
        // later total.
        EXPECT_EQ(host.releases, 0);
        // The body and (in the list cell) the selection tick belong to the host.
        QTest::mouseClick(cell, Qt::LeftButton, {}, QPoint(cell->width() / 2, cell->height() / 2));
        // 14 pixels from the right edge and 12 from the top is where the list cell, in select
        // mode, has its tick. On the tiles it is just another point of the body.
        QTest::mouseClick(cell, Qt::LeftButton, {}, QPoint(cell->width() - 14, 12));
        EXPECT_EQ(host.releases, 2);
    }
    // Three cells were tapped, but only one has callbacks, so each counter ends at 1.
    EXPECT_EQ(flags, 1);
    EXPECT_EQ(stars, 1);
    // Taps alone must not make a cell read its note again.
    EXPECT_EQ(bare.state().noteReads(), 1);
}

TEST_F(CardCells, ACardWithoutItsNoteShowsFlagCountersAndDueTextOnly)
{
    // The note is tagged "marked" and has text, so if it were still found the cell would show a
    // favourite and a title. The next line breaks the tie by pointing nid at a note that does not
    // exist.
    Row orphan = cardOf(noteWith(u("gone"), u("marked")), {.queue = 2, .type = 2, .due = 2, .ivl = 3, .lapses = 1});
    orphan.insert(u("nid"), 99999999);
    orphan.insert(u("flags"), 1);
    orphan.insert(u("reps"), 4);
    QVDeckCardWidget cell(orphan, 160);
    const QVDeckCardWidgetState& s = cell.state();
    EXPECT_FALSE(s.note());
    EXPECT_TRUE(s.title().isEmpty());
    EXPECT_TRUE(s.plainText().isEmpty());
    EXPECT_TRUE(s.tagsStr().isEmpty());
    EXPECT_FALSE(s.favourite());
    EXPECT_FALSE(s.hasImage());
    // The text follows the due day: due 2 gives "2天后复习" (review in 2 days), while the interval is
    // 3.
    EXPECT_EQ(s.cardInfoString(), u("2天后复习"));
    // The red flag still follows the row.
    const QImage drawn = cell.grab().toImage();
    EXPECT_FALSE(drawn.isNull());
    // The flag comes from the card row and not from the note, so its icon is set even here.
    EXPECT_FALSE(cell.flagButton()->icon().isNull());
}

// A tile names its own card's state, in the singular where the lists' headings name many cards ("Усвоенные").
TEST_F(CardCells, ATileNamesItsOneCardsStateInTheSingular)
{
    // The defaults make a new card, queue -1 a suspended one, and a review card with an interval
    // of 30 counts as mastered.
    const struct
    {
        const char* language;
        CardSpec card;
        const char* state;
    } cases[] = {{"ru", {.queue = 2, .type = 2, .due = 30, .ivl = 30}, "Усвоена"},
                 {"ru", {}, "Новая"},
                 {"fr", {.queue = 2, .type = 2, .due = 30, .ivl = 30}, "Maîtrisée"},
                 {"en", {.queue = -1}, "Suspended"},
                 {"zh", {.queue = 2, .type = 2, .due = 30, .ivl = 30}, "已掌握"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        AppTranslator table{QString::fromLatin1(c.language)};
        // Installed before the cell is built, so that its label is looked up in this language, and
        // removed at the end of the pass so that it does not reach the next case.
        QCoreApplication::installTranslator(&table);
        QVDeckCardWidget cell(cardOf(noteWith(u("front")), c.card), 160);
        EXPECT_EQ(cell.state().statusLabel(), u(c.state));
        QCoreApplication::removeTranslator(&table);
    }
}

class CardInfoSheet : public CardCells
{
protected:
    // Only id, cid and ease vary between the tests; the id is also the moment of the answer. A
    // failed insert ends this helper but not the calling test, which then fails on the text it
    // expects.
    void addRevlog(qint64 cid, qint64 id, int ease)
    {
        ASSERT_TRUE(db->insert(u("revlog"), Row{{"id", id},
                                                {"cid", cid},
                                                {"usn", 0},
                                                {"ease", ease},
                                                {"ivl", 1},
                                                {"lastIvl", 0},
                                                {"factor", 2500},
                                                {"time", 5},
                                                {"type", 1}})
                        .ok());
    }
    // Expected texts go through the same local-time conversion as the moments they stand for, so
    // the tests do not depend on the time zone of the machine.
    static QString at(const QDateTime& moment) { return moment.toString(u("yyyy-MM-dd HH:mm:ss")); }

    // A card's id is its creation time in milliseconds, while mod below counts seconds; mixing up
    // the two units would give dates far off.
    const qint64 cardId = 1715738400123LL;
    const Row card{{"id", cardId}, {"mod", 1715742000LL}};
    // Built from cardId, which has to be declared above it, because members are initialised in the
    // order of their declaration.
    const QString dates = u("卡片创建时间：") + at(QDateTime::fromMSecsSinceEpoch(cardId)) + u("\n卡片更新时间：") +
                          at(QDateTime::fromSecsSinceEpoch(1715742000LL)) + u("\n");
};

TEST_F(CardInfoSheet, ACardNeverStudiedShowsItsDatesAndNoRecord)
{
    // This row was never stored in the collection; the sheet takes the dates from the row it is
    // given and looks up only the answers.
    QVDeckCardInfoWidget sheet(card);
    // The dates are drawn before the record is read.
    EXPECT_FALSE(sheet.state().loaded());
    EXPECT_EQ(sheet.shownText(), dates);
    ASSERT_TRUE(waitFor([&] { return sheet.state().loaded(); }));
    // An empty record still has its count and heading, so the text only grows and the dates stay
    // as they were.
    EXPECT_EQ(sheet.shownText(), dates + u("卡片学习次数：0\n学习记录：\n"));
}

TEST_F(CardInfoSheet, EveryAnswerAndASecondsIdAreListed)
{
    const qint64 first = 1715800000000LL;
    // Ease 0 lies outside the usual 1 to 4 and must still give a line; it gets the same word as 4.
    const int eases[] = {1, 2, 3, 4, 0};
    for (int i = 0; i < 5; ++i)
        addRevlog(cardId, first + i * 1000, eases[i]);
    // This id is in seconds. Read as milliseconds it would fall in January 1970, so the sheet has
    // to tell the units apart by size.
    addRevlog(cardId, 1715900000LL, 3);
    // An answer of the neighbouring card: it must not be listed, so the count is 6 and not 7.
    addRevlog(cardId + 1, first + 99, 1);

    QVDeckCardInfoWidget sheet(card);
    ASSERT_TRUE(waitFor([&] { return sheet.state().loaded(); }));
    // The rows come as stored, by id: the seconds id first.
    QString expected = dates + u("卡片学习次数：6\n学习记录：\n") + u("学习时间：") +
                       at(QDateTime::fromSecsSinceEpoch(1715900000LL)) + u(",回答情况：一般;\n");
    // Same order as eases, so the last two entries, for 4 and for 0, are equal.
    const char* words[] = {"忘记", "困难", "一般", "简单", "简单"};
    for (int i = 0; i < 5; ++i)
        expected += u("学习时间：") + at(QDateTime::fromMSecsSinceEpoch(first + i * 1000)) + u(",回答情况：") +
                    u(words[i]) + u(";\n");
    EXPECT_EQ(sheet.shownText(), expected);
}

TEST_F(CardInfoSheet, AGuideCardShowsTheDayItsCollectionWasMade)
{
    // Its fixed id and fixed old mod would read as 1970.
    const Row guide = stored(FirstRows::kFirstGuideCardId);
    // Secures what the test rests on: the stored row still has the fixed mod, by which an
    // unstudied guide card can be known.
    ASSERT_EQ(guide.value(u("mod")).toLongLong(), FirstRows::kGuideRowsMod);
    const QString made = at(QDateTime::fromMSecsSinceEpoch(kCreated));
    QVDeckCardInfoWidget sheet(guide);
    // Both dates are replaced by the day the collection was made, although id and mod name other
    // moments.
    EXPECT_EQ(sheet.shownText(), u("卡片创建时间：") + made + u("\n卡片更新时间：") + made + u("\n"));

    // Once studied it shows when that happened.
    clock.advance(3600000);
    // The new mod differs from the fixed one, so from now on the update date is taken from the
    // row, while the creation date still comes from the collection.
    ASSERT_TRUE(db->update(u("cards"), Row{{"mod", nowSeconds()}}, u("id = ?"), {FirstRows::kFirstGuideCardId}).ok());
    // A new sheet is built from a freshly stored row, as the first one keeps the row it was given.
    QVDeckCardInfoWidget studied(stored(FirstRows::kFirstGuideCardId));
    // The clock moved on by 3600000 ms, so the update reads one hour after the creation.
    EXPECT_EQ(studied.shownText(), u("卡片创建时间：") + made + u("\n卡片更新时间：") +
                                       at(QDateTime::fromMSecsSinceEpoch(kCreated + 3600000)) + u("\n"));
}

} // namespace
