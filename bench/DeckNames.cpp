/*
 * Makes the deck names for generated collections, either as a tree of up to three levels joined by
 * "::" or as a flat list. benchDeckNames works out how many subjects, branches and leaves it
 * needs, then fills them in depth-first, so each parent precedes its children. The names depend on
 * nothing but the count, and writeDecks relies on receiving exactly that many. A change to the
 * subjects or the arithmetic changes the generated file, so kGeneratorVersion must be raised with
 * it.
 */
#include "DeckNames.h"

#include <QList>

#include <algorithm>
#include <cmath>

namespace {

struct Subject
{
    const char* name;
    QList<const char*> branches;
    const char* leafPattern; // %1: the leaf's number
    bool chineseNumbers = false;
};

// Chinese numerals make the deck-name order rewrite numbers before comparing them.
const QList<Subject>& subjects()
{
    // Subjects are used from the front, so order matters: the one with Chinese numerals is fourth
    // and appears from 40 decks on, where sqrt(40) / 1.8 = 3.51 rounds to 4.
    static const QList<Subject> list = {
        {"Languages",
         {"Japanese", "Spanish", "German", "French", "Mandarin", "Korean", "Italian"},
         "Unit %1 Vocabulary"},
        {"Medicine", {"Anatomy", "Physiology", "Pharmacology", "Pathology", "Microbiology"}, "Unit %1"},
        {"Computer Science", {"Algorithms", "Networks", "Databases", "Operating Systems", "Compilers"}, "Chapter %1"},
        {"语文", {"必修一", "必修二", "必修三", "选修一", "古诗词"}, "第%1课", true},
        {"History", {"Ancient Rome", "Medieval Europe", "Ming Dynasty", "World War II"}, "Lecture %1"},
        {"Law", {"Contracts", "Torts", "Constitutional", "Criminal", "Property"}, "Case %1"},
        {"Chemistry", {"Organic", "Inorganic", "Physical", "Analytical"}, "Lesson %1"},
        {"Music Theory", {"Intervals", "Chords", "Scales", "Rhythm", "Ear Training"}, "Week %1"},
        {"Geography", {"Europe", "Asia", "Africa", "Americas", "Oceania"}, "Map Set %1"},
        {"Mathematics", {"Algebra", "Calculus", "Statistics", "Geometry", "Number Theory"}, "Section %1"},
    };
    return list;
}

// Expects a number that is not negative. 7 gives 七, 10 gives 十, 15 gives 十五 and 42 gives 四十二; the
// one is left out before 十, and from 100 on plain digits are used.
QString chineseNumber(int n)
{
    static const QString digits = QStringLiteral("零一二三四五六七八九");
    if (n < 10) return digits.at(n);
    if (n >= 100) return QString::number(n);
    const QString tens = n / 10 == 1 ? QString() : QString(digits.at(n / 10));
    const QString units = n % 10 == 0 ? QString() : QString(digits.at(n % 10));
    return tens + QStringLiteral("十") + units;
}

QString branchName(const Subject& subject, int index)
{
    const QString base = QString::fromUtf8(subject.branches.at(index % subject.branches.size()));
    // Once the branches run out they repeat with a number, which keeps names unique: with seven
    // languages, index 7 is "Japanese 2".
    const int round = index / int(subject.branches.size());
    return round == 0 ? base : QStringLiteral("%1 %2").arg(base).arg(round + 1);
}

QString leafName(const Subject& subject, int number)
{
    const QString pattern = QString::fromUtf8(subject.leafPattern);
    return subject.chineseNumbers ? pattern.arg(chineseNumber(number)) : pattern.arg(number);
}

} // namespace

QStringList benchDeckNames(int count)
{
    QStringList names;
    if (count <= 0) return names;
    // Roughly square at every level: sqrt(count) subjects' worth of branches, each as wide as deep.
    const int topCount =
        std::clamp(int(std::lround(std::sqrt(double(count)) / 1.8)), 1, std::min(count, int(subjects().size())));
    // Rounded up, so the subjects together hold at least count decks and the last may get fewer:
    // 100 decks over 6 subjects make five of 17 and one of 15.
    const int perTop = (count + topCount - 1) / topCount;
    const int belowTop = perTop - 1;
    const int branches = std::max(1, int(std::lround(std::sqrt(double(belowTop)))));
    // For 200 decks there are 8 subjects of 25, so 24 below each top, 5 branches, and (24 + 4) / 5
    // - 1 = 4 leaves, the 1 being the branch itself.
    const int leaves = belowTop > 0 ? (belowTop + branches - 1) / branches - 1 : 0;

    for (int t = 0; t < topCount && names.size() < count; ++t) {
        const Subject& subject = subjects().at(t);
        const QString top = QString::fromUtf8(subject.name);
        // Cuts the subject off at its share. In the 200-deck case a full subject would have 26
        // names, so its last branch gets 3 leaves instead of 4.
        const qsizetype end = std::min<qsizetype>(count, names.size() + perTop);
        names << top;
        for (int b = 0; b < branches && names.size() < end; ++b) {
            const QString branch = top + QStringLiteral("::") + branchName(subject, b);
            names << branch;
            for (int leaf = 1; leaf <= leaves && names.size() < end; ++leaf)
                names << branch + QStringLiteral("::") + leafName(subject, leaf);
        }
    }
    return names;
}

QStringList flatDeckNames(int count)
{
    QStringList names;
    // A negative count is raised to 0 for the reservation and then yields an empty list.
    names.reserve(std::max(count, 0));
    for (int i = 1; i <= count; ++i)
        names << QStringLiteral("Topic %1").arg(i);
    return names;
}

QString shortDeckName(const QString& fullName)
{
    // "Bench::Big" gives "Big"; a name without a separator comes back whole.
    return fullName.section(QStringLiteral("::"), -1);
}
