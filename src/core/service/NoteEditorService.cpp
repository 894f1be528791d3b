/*
 * Turns what the note editor holds into rows of `notes` and `cards`. compose() is pure and builds
 * the field and sort texts; save() calls it in either branch before the first write, so a draft
 * without content ends with nothing to undo. With a card in the draft the existing pair of rows is
 * updated, without one a new pair is inserted. Both branches then meet at the deck's stamp in the
 * col row, inside the same transaction, and an error from any step is returned out of the
 * transaction's lambda.
 */
#include "service/NoteEditorService.h"

#include "common/Separators.h"
#include "common/StringUtil.h"
#include "service/ColRowOwner.h"
#include "service/DbService.h"
#include "service/FirstRows.h"
#include "service/IdAllocator.h"

#include <algorithm>
#include <iterator>

namespace {

// Reads an id given either as a JSON integer or as a string of digits. Other JSON types and
// strings that are not a number give 0, so a caller cannot tell them from a real 0.
qint64 idOf(const Json& value)
{
    if (value.is_number_integer()) return value.get<qint64>();
    if (value.is_string()) return QString::fromStdString(value.get<std::string>()).toLongLong();
    return 0;
}

bool isChoiceModel(qint64 id)
{
    return std::ranges::find(NoteEditorService::kChoiceModelIds, id) != std::end(NoteEditorService::kChoiceModelIds);
}

} // namespace

// The clock is kept by reference, whether given or borrowed from `colRow`, so it must outlive the
// service, as must `colRow`.
NoteEditorService::NoteEditorService(ColRowOwner& colRow, const Clock* clock)
    : m_colRow(colRow), m_clock(clock ? *clock : colRow.clock())
{
}

// The note type's fields set how many values are written, not `values`: missing values become
// empty and surplus ones are ignored. With three fields and the values "" and "<b>Q</b>", `flds`
// holds "", "<b>Q</b>" and "" joined by the separator, and `sfld` is "Q".
NoteEditorService::Composed NoteEditorService::compose(const Json& model, const QStringList& values,
                                                       const QStringList& stored)
{
    Composed out;
    const bool choice = model.is_object() && isChoiceModel(idOf(model.value("id", Json())));
    // A note type without a "flds" array counts as having no fields: the result stays `empty`,
    // whatever was typed, and save() refuses it.
    const Json fields = model.contains("flds") && model["flds"].is_array() ? model["flds"] : Json::array();
    QStringList parts;
    QString sortCandidate;
    for (size_t i = 0; i < fields.size(); ++i) {
        QString value = i < size_t(values.size()) ? values[qsizetype(i)] : QString();
        const Json& field = fields[i];
        const bool isOptions = field.is_object() && field.value("name", Json()) == "options";
        // Stripping comes before the emptiness test, so options made of nothing but tags count as
        // empty in a choice note type.
        if (choice && isOptions) value = StringUtil::removeHtmlTags(value);
        if (!value.isEmpty() && out.empty) {
            out.empty = false;
            sortCandidate = value;
        }
        parts.append(value);
    }
    // With two fields and four stored values, stored[2] and stored[3] are appended unchanged. They
    // touch neither `empty` nor `sfld`, so old surplus text alone does not make a draft worth
    // saving.
    for (qsizetype i = qsizetype(fields.size()); i < stored.size(); ++i)
        parts.append(stored[i]);
    out.flds = parts.join(kFieldSeparator);
    out.sfld = StringUtil::removeHtmlTags(sortCandidate);
    return out;
}

Expected<NoteEditorService::Saved> NoteEditorService::save(const Draft& draft)
{
    DbService& db = m_colRow.db();
    return db.transaction([&](Transaction& tx) -> Expected<Saved> {
        // One reading of the clock serves the card, the note and the deck, so the three carry the
        // same `mod`, in whole seconds.
        const qint64 seconds = m_clock.nowMilliseconds() / 1000;
        const qint64 modelId = draft.model.is_object() ? idOf(draft.model.value("id", Json())) : 0;
        // The tags are one path in the column: "a" and "b" are stored as "a::b", and an empty list
        // as an empty text.
        const QString tags = draft.tags.join(QStringLiteral("::"));
        Saved saved;
        if (draft.card) {
            saved.cardId = draft.card->value(QStringLiteral("id")).toLongLong();
            saved.noteId = draft.card->value(QStringLiteral("nid")).toLongLong();
            auto note = tx->queryOne(QStringLiteral("notes"), QStringLiteral("id = ?"), {.whereArgs = {saved.noteId}});
            if (!note) return note.error();
            // Two failures are told apart: the query itself failing, above, and the query finding
            // no row, here.
            if (!*note) return Error{1, QStringLiteral("The note %1 is gone").arg(saved.noteId)};
            const QStringList stored = (*note)->value(QStringLiteral("flds")).toString().split(kFieldSeparator);
            const Composed text = compose(draft.model, draft.values, stored);
            if (text.empty) return Error{kNothingToSave, QStringLiteral("没有可以保存的内容")};
            // An edit changes the card's deck and stamp only; its scheduling columns keep their
            // values.
            auto card = tx->update(QStringLiteral("cards"),
                                   {{QStringLiteral("mod"), seconds}, {QStringLiteral("did"), draft.deckId}},
                                   QStringLiteral("id = ?"), {saved.cardId});
            if (!card) return card.error();
            auto updated = tx->update(QStringLiteral("notes"),
                                      {{QStringLiteral("mod"), seconds},
                                       {QStringLiteral("flds"), text.flds},
                                       {QStringLiteral("sfld"), text.sfld},
                                       {QStringLiteral("mid"), modelId},
                                       {QStringLiteral("tags"), tags}},
                                      QStringLiteral("id = ?"), {saved.noteId});
            if (!updated) return updated.error();
        } else {
            const Composed text = compose(draft.model, draft.values);
            if (text.empty) return Error{kNothingToSave, QStringLiteral("没有可以保存的内容")};
            // The ids are drawn on the transaction's own connection, and the card's id is derived
            // from the note's, so the note's must come first.
            IdAllocator ids(tx.db(), &m_clock);
            auto noteId = ids.nextNoteId();
            if (!noteId) return noteId.error();
            auto cardId = ids.nextCardIdForNote(*noteId);
            if (!cardId) return cardId.error();
            saved = {*noteId, *cardId};
            auto note = tx->insert(QStringLiteral("notes"), {{QStringLiteral("id"), *noteId},
                                                             {QStringLiteral("guid"), FirstRows::newGuid()},
                                                             {QStringLiteral("mid"), modelId},
                                                             {QStringLiteral("mod"), seconds},
                                                             {QStringLiteral("usn"), 0},
                                                             {QStringLiteral("tags"), tags},
                                                             {QStringLiteral("flds"), text.flds},
                                                             {QStringLiteral("sfld"), text.sfld},
                                                             {QStringLiteral("csum"), 0},
                                                             {QStringLiteral("flags"), 0},
                                                             {QStringLiteral("data"), QString()}});
            if (!note) return note.error();
            Row card{{QStringLiteral("id"), *cardId},       {QStringLiteral("nid"), *noteId},
                     {QStringLiteral("did"), draft.deckId}, {QStringLiteral("ord"), 0},
                     {QStringLiteral("mod"), seconds},      {QStringLiteral("data"), QString()}};
            // A new card starts with its scheduling columns at 0, `odid` included, which means it
            // is not lent to a filtered deck.
            for (const char* column :
                 {"usn", "type", "queue", "due", "ivl", "factor", "reps", "lapses", "left", "odue", "odid", "flags"})
                card.insert(QString::fromLatin1(column), 0);
            auto inserted = tx->insert(QStringLiteral("cards"), card);
            if (!inserted) return inserted.error();
        }
        // Only the deck's stamp: the stored entry keeps today's counters and its name.
        auto stamped = m_colRow.modify({QStringLiteral("decks")},
                                       [&](ColDocuments& docs) -> Expected<void> {
                                           Json& decks = docs.doc(QStringLiteral("decks"));
                                           const std::string key = std::to_string(draft.deckId);
                                           // The test comes first because operator[] on a missing
                                           // key would add an entry to the document. A deck id
                                           // without an entry leaves the decks as they are, and
                                           // the save still succeeds.
                                           if (decks.contains(key) && decks[key].is_object())
                                               decks[key]["mod"] = seconds;
                                           return success();
                                       },
                                       {.structural = true});
        // The rows are already written at this point; returning the error from within the
        // transaction is what takes them back.
        if (!stamped) return stamped.error();
        return saved;
    });
}
