// The note type source editor: what a save writes into the collection's note types.

#include "AppWindow.h"
#include "CollectionFixture.h"
#include "QtPrinters.h"
#include "RecordingNotices.h"
#include "Utf8.h"
#include "component/RouteStack.h"
#include "page/edit/QVEditorModel.h"
#include "page/edit/QVEditorModelState.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Saves note types through the editor's state, and once through the page itself, then reads them
// back from the collection. A test takes a note type as Json, opens an editor on it, changes the
// texts and compares the stored document with the copy it took before. Time comes from the
// fixture's clock, so stamps are compared exactly.
constexpr qint64 kBasicModel = 1000000000000LL;

class ModelSourceFixture : public CollectionFixture
{
protected:
    // Goes through reload() on every call and returns a copy, so a Json taken before a save stays
    // a picture of the old state.
    Json models() { return *ColRowOwner::decode(*owner->reload(), u("models")); }
    Json model(qint64 id) { return models().at(std::to_string(id)); }
    qint64 colMod() { return owner->reload()->value(u("mod")).toLongLong(); }
    void setModels(const std::function<void(Json&)>& edit) { editDocument(u("models"), edit); }
};

TEST_F(ModelSourceFixture, ModelSourceSaveWritesTheFourTextsAndKeepsEverythingElse)
{
    // The second template shows that a save touches just tmpls[0]. The mod of 17 is far from the
    // clock's seconds, so a missing stamp can't go unnoticed.
    setModels([](Json& doc) {
        Json second = doc[std::to_string(kBasicModel)]["tmpls"][0];
        second["name"] = "Card 2";
        second["qfmt"] = "{{Back}}";
        doc[std::to_string(kBasicModel)]["tmpls"].push_back(second);
        doc[std::to_string(kBasicModel)]["mod"] = 17;
    });
    const Json before = model(kBasicModel);
    const qint64 colBefore = colMod();
    clock.advance(90000);

    QVEditorModelState state(before, owner.get(), &clock);
    EXPECT_EQ(state.name.toStdString(), before["name"].get<std::string>());
    EXPECT_EQ(state.qfmt.toStdString(), before["tmpls"][0]["qfmt"].get<std::string>());
    state.name = u("Renamed");
    state.qfmt = u("<b>{{Front}}</b>");
    state.afmt = u("{{Back}}");
    state.css = u(".card { color: red; }");
    ASSERT_TRUE(state.save().ok());

    const Json after = model(kBasicModel);
    EXPECT_EQ(after["name"], "Renamed");
    EXPECT_EQ(after["css"], ".card { color: red; }");
    EXPECT_EQ(after["tmpls"][0]["qfmt"], "<b>{{Front}}</b>");
    EXPECT_EQ(after["tmpls"][0]["afmt"], "{{Back}}");
    EXPECT_EQ(after["tmpls"].size(), 2u);
    EXPECT_EQ(after["tmpls"][1], before["tmpls"][1]) << "the second template is kept";
    EXPECT_EQ(after["flds"], before["flds"]);
    // A note type's mod counts seconds, while the collection's mod below counts milliseconds.
    EXPECT_EQ(after["mod"], nowSeconds()) << "sync sends a note type whose mod moved";
    EXPECT_GT(colMod(), colBefore);
    EXPECT_EQ(colMod(), clock.nowMilliseconds());
    // Read without reload(), so a save that wrote the database but left the owner's cached row old
    // would fail here.
    EXPECT_EQ(owner->colRowCache()->value(u("mod")).toLongLong(), clock.nowMilliseconds());

    // Saving again without a change still stamps both.
    clock.advance(5000);
    ASSERT_TRUE(state.save().ok());
    EXPECT_EQ(model(kBasicModel)["mod"], nowSeconds());
    EXPECT_EQ(colMod(), clock.nowMilliseconds());
}

TEST_F(ModelSourceFixture, ModelSourceAddsBackATypeTheCollectionLost)
{
    // The copy gets an id the collection doesn't hold, so the save has to insert an entry instead
    // of updating one.
    Json lost = model(kBasicModel);
    lost["id"] = 1700000000000LL;
    lost["name"] = "Gone";
    QVEditorModelState state(lost, owner.get(), &clock);
    ASSERT_TRUE(state.save().ok());
    const Json back = model(1700000000000LL);
    EXPECT_EQ(back["name"], "Gone");
    EXPECT_EQ(back["flds"], lost["flds"]);
    EXPECT_TRUE(models().contains(std::to_string(kBasicModel)));
}

TEST_F(ModelSourceFixture, ModelSourceOpensMissingTextsEmptyAndSavesEmptyFields)
{
    // Takes away the css key and empties the template list, so neither can be relied on when the
    // editor opens.
    setModels([](Json& doc) {
        Json& entry = doc[std::to_string(kBasicModel)];
        entry.erase("css");
        entry["tmpls"] = Json::array();
    });
    QVEditorModelState state(model(kBasicModel), owner.get(), &clock);
    EXPECT_TRUE(state.css.isEmpty());
    EXPECT_TRUE(state.qfmt.isEmpty());
    EXPECT_TRUE(state.afmt.isEmpty());
    state.name.clear();
    ASSERT_TRUE(state.save().ok());
    const Json after = model(kBasicModel);
    EXPECT_EQ(after["name"], "");
    EXPECT_EQ(after["css"], "");
    // The save has to create the first template, or qfmt and afmt would have no place to go.
    ASSERT_EQ(after["tmpls"].size(), 1u);
    EXPECT_EQ(after["tmpls"][0]["qfmt"], "");
    EXPECT_EQ(after["tmpls"][0]["afmt"], "");
}

TEST_F(ModelSourceFixture, ModelSourcePageSavesTheTypedTextAndStaysOpen)
{
    AppWindow ui(&clock);
    RecordingNotices notices;
    auto* page = new QVEditorModel(model(kBasicModel));
    Route* route = ui.app.routerPush(nullptr, page);
    page->nameField()->setPlainText(u("Typed"));
    // An emptied field is a real value: it must be stored as "" and not be read as "unchanged".
    page->cssField()->setPlainText(u(""));
    page->saveButton()->click();
    EXPECT_EQ(notices.toasts, QStringList{u("保存成功")});
    EXPECT_TRUE(route->isOpen());
    // Read through the app's own owner, not the fixture's, since the page was pushed in that app.
    const Json after = *ColRowOwner::decode(*ui.app.colRowOwner()->reload(), u("models"));
    EXPECT_EQ(after[std::to_string(kBasicModel)]["name"], "Typed");
    EXPECT_EQ(after[std::to_string(kBasicModel)]["css"], "");
}

} // namespace
