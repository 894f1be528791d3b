#pragma once

#include "AppTranslator.h"
#include "ShownTexts.h"

#include <QMutex>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// Traces shown texts to where they came from: the interface table's answers (recorded as the application asks
// for them) and data that is the user's or the service's, not the application's. A shown text made of those,
// with numbers, signs and spaces between, is traced; one with a word from anywhere else came from a literal
// that bypassed the table.
class TableTrace
{
public:
    // A text the table gave (or Qt showed as it is, for want of an entry); %n, %1 … stand for anything.
    void addGiven(const QString& text);
    // A text that is data: a deck or note the user made, what the service holds, a date's month name.
    void addData(const QString& text);
    // The seen texts holding a word that neither given texts nor data account for, as "where: text" lines
    // without repeats; `allowed` texts pass.
    QStringList untraced(const QList<ShownTexts::Seen>& seen, const QStringList& allowed);
    // Whether `text` is made of given texts and data.
    bool traces(const QString& text);
    // Whether each word of a painted run is part of a given text or data.
    bool tracesWords(const QString& painted);

private:
    const std::vector<QString>& fragments();
    // What is left of `text` once every given text and data in it is taken out.
    QString remainder(const QString& text);

    QMutex m_mutex;
    QSet<QString> m_given;
    QSet<QString> m_fragments;
    std::vector<QString> m_longestFirst;
    bool m_dirty = false;
    QSet<QString> m_traced;
};

// The interface table of a language that tells `trace` every text it hands out, Qt's own texts included
// (from Qt's table for the language where one is installed, else as Qt spells them).
class RecordingTable : public AppTranslator
{
public:
    RecordingTable(const QString& languageCode, TableTrace& trace);
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;

private:
    TableTrace& m_trace;
    std::unique_ptr<QTranslator> m_qt;
};
