#pragma once

#include "ChildProcess.h"
#include "common/Clock.h"
#include "common/Json.h"
#include "service/ColRowOwner.h"
#include "service/DbService.h"
#include "service/DecksService.h"
#include "service/Preferences.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

// A signed-in user of the service, as one device holds it.
struct SyncAccount
{
    std::string token;
    int64_t userId = 0;
};

// One device: a home folder (MORVANE_HOME) with its collection and preferences. The test changes the
// collection through the core services between runs of the sync driver, and closes it before each run,
// so that the two never hold it at once. Every change reads the shared `clock`, which moves on between
// changes as a person's would.
class SyncHome
{
public:
    // A new collection is made in `languageCode` (its guide notes and built-in note types).
    SyncHome(QString folder, QString name, ManualClock& clock, QString languageCode = QStringLiteral("zh"));
    ~SyncHome();

    const QString& folder() const { return m_folder; }
    const QString& name() const { return m_name; }

    DbService& db();
    Preferences& preferences();
    ColRowOwner& owner();
    DecksService& decks();
    // Closes the collection and the preferences (opened again on the next use).
    void close();

    // A deck with `cards` new notes of the basic note type, one card each, in one transaction.
    qint64 addDeckWithCards(const QString& deckName, int cards);
    qint64 deckId(const QString& deckName);
    // Answers up to `count` cards of the deck through a study session ("记住了"); returns the review-log
    // ids written.
    QList<qint64> answer(qint64 deckId, int count);
    // Edits the back of `count` notes of the deck through the note editor, from the `skip`th note on.
    void editNotes(qint64 deckId, int skip, int count, const QString& text);
    void deleteDeck(const QString& deckName);
    // Writes a remark on `count` notes of the deck (the first of each), from the `skip`th card on.
    void remark(qint64 deckId, int skip, int count, const QString& text);

    // The four tables as arrays in column order and the decks, note types and options groups as
    // id → entry, in a form that compares without regard to key order.
    nlohmann::json contents();
    // Every row of col and the four tables, as text, by table.
    std::map<std::string, std::vector<std::string>> dump();
    // "" when the collection holds what `before` shows, else where it differs.
    std::string dumpDifference(const std::map<std::string, std::vector<std::string>>& before);
    std::string integrityCheck();
    QList<qint64> revlogIds();
    bool scratchEmpty() const;

    struct Run
    {
        int status = -1;
        std::string output;
        bool passed(const std::string& checkpoint) const;
        bool has(const std::string& text) const { return output.find(text) != std::string::npos; }
    };
    // Runs the sync driver on this home and waits for its end (at most 60 s).
    Run sync(int port, const SyncAccount& account, const std::vector<std::string>& extra = {});
    // Starts the driver without waiting.
    std::unique_ptr<ChildProcess> startSync(int port, const SyncAccount& account,
                                            const std::vector<std::string>& extra = {});
    // The output file of the last driver started.
    std::string lastOutputPath() const { return m_outputPath; }

private:
    void openAll();

    QString m_folder;
    QString m_name;
    ManualClock& m_clock;
    QString m_languageCode;
    int m_runs = 0;
    std::string m_outputPath;
    std::unique_ptr<Preferences> m_preferences;
    std::unique_ptr<DbService> m_db;
    std::unique_ptr<ColRowOwner> m_owner;
    std::unique_ptr<DecksService> m_decks;
};
