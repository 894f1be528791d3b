#pragma once

#include "common/Expected.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class DbService;

// Which media files the collection still names. A name is in use when it occurs, in any letter case
// of ASCII, plainly, HTML-escaped or percent-encoded, in a note's fields, in a note type's templates or
// style (col.models), or in an own note (remarks: marks, voices, data). "%" and "_" count as
// themselves. The test errs on keeping: a name that occurs only as part of a longer one counts as used.
namespace MediaUsage {

// The fraction of the collection's texts read so far, from 0 to 1.
using Progress = std::function<void(double fraction)>;

// The names of `names` that are in use. One pass over the texts, every name tested at once; runs on
// the connection it is given (a worker's, off the UI thread).
Expected<QSet<QString>> usedNames(DbService& db, const QStringList& names, const Progress& progress = {});

// The spellings under which a note may hold `name` (compared without regard to ASCII case).
QList<QByteArray> spellings(const QString& name);

// The multi-pattern search itself: every spelling of every name, found in one walk over each text.
class Matcher
{
public:
    explicit Matcher(const QStringList& names);
    ~Matcher();
    Matcher(const Matcher&) = delete;
    Matcher& operator=(const Matcher&) = delete;

    // Marks the names that `utf8` holds.
    void scan(QByteArrayView utf8);
    bool allFound() const { return m_remaining == 0; }
    QSet<QString> found() const;

private:
    struct Automaton;
    void mark(int name);

    QStringList m_names;
    std::vector<std::unique_ptr<Automaton>> m_automata;
    std::vector<char> m_found;
    qsizetype m_remaining = 0;
};

} // namespace MediaUsage
