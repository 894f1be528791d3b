#pragma once

#include "common/Expected.h"
#include "common/Json.h"
#include "common/Result.h"
#include "common/Row.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

class ColRowOwner;
class DbService;
class QRandomGenerator;

// The application-wide switches that a rendering depends on, passed in so that the core reads no
// globals.
struct ViewCardOptions
{
    // The back is asked as the question.
    bool backToFrontEnabled = false;
    // Sounds become player controls instead of replay links.
    bool audioPlayControlEnabled = false;
    // Random stretches of every field are covered first.
    bool randomCoverMode = false;
    // Draws the random covers; nullptr: a freshly seeded generator.
    QRandomGenerator* random = nullptr;
};

// Field name to text for one rendering.
using FieldMap = QHash<QString, QString>;

struct RenderedTemplate
{
    struct Span
    {
        qsizetype at = 0;
        qsizetype length = 0;
    };

    QString qfmt;
    // Media names of the sound tags, in order, as written.
    QStringList mediaList;
    // Input markup -> {key: field name, value: field value, answer: back flag}.
    QVariantMap typeList;
    // Where the back template's own FrontSide tags stand in `qfmt`: only these receive the front, never
    // a "{{FrontSide}}" that a field value holds.
    QList<Span> frontSideTags;
};

// Renders a card's front and back pages from its note, note type and deck. Field values are HTML and
// go in unescaped; names written into attributes and scripts are escaped.
class CardService
{
public:
    explicit CardService(ColRowOwner& owner) : m_owner(owner) {}

    // The view data of a card: note, qfmt, afmt, typeList, frontMediaList, backMediaList, atCardsList,
    // css and class. Fails with "卡片不存在", "找不到笔记" or "找不到模版". The back-links are a query of
    // their own (backLinkCards), which the card view runs after the card is shown.
    Result getViewCard(qint64 cardId, const ViewCardOptions& options);
    // Whether the last getViewCard failed because the note's type is missing; the card view then
    // shows missingModelNotice().
    bool modelMissing() const { return m_modelMissing; }
    static QString missingModelNotice();
    // The last getViewCard found the card but not its note.
    bool noteMissing() const { return m_noteMissing; }
    static QString missingNoteNotice();

    // The cards of every note whose fields hold a link to this card (the card's own note included),
    // at most 10000.
    Expected<RowList> backLinkCards(qint64 cardId);
    // The same on any connection of the collection (a worker's).
    static Expected<RowList> backLinkCards(DbService& db, qint64 cardId);
    // How many notes each note type id has; types without notes are absent.
    static Expected<QHash<qint64, qint64>> noteCountsByType(DbService& db);

    // Everything of getViewCard after the reads, from rows in memory.
    static Result renderViewCard(const Row& card, const Row& note, const Json& model, const QString& deckName,
                                 const ViewCardOptions& options);

    static FieldMap buildFieldMap(const Json& model, const Row& card, const Row& note, const QStringList& values,
                                  const QString& deckName, const QString& templateName);
    static RenderedTemplate changeQfmt(const QString& tmpl, const FieldMap& fields, const Row& card, bool back,
                                       std::optional<int> type, bool audioPlayControlEnabled);
    static QString processConditionalBlocks(const QString& tmpl, const FieldMap& fields);
    static QString renderCloze(const Row& card, std::optional<int> type, const QString& value);
    static QString renderTypeField(bool back, const QString& name, QVariantMap& typeList, const QString& value);
    static QString renderHint(const QString& name, const QString& value);
    // The ids of the cards that card-link spans in `flds` point to, in order, repeats kept.
    static QStringList findCardLinks(const QString& flds);
    // Covers random stretches of each text line of a field value, never inside its markup.
    static QString coverRandomly(const QString& value, QRandomGenerator& random);

private:
    QString deckName(qint64 did) const;

    ColRowOwner& m_owner;
    bool m_modelMissing = false;
    bool m_noteMissing = false;
};
