#pragma once

#include "common/Json.h"

#include <QObject>
#include <QString>

// The study-days leaderboard as the service sends it (first entry, first place), fetched once when
// the state is made. A reply that comes after the state is gone is dropped by the request layer.
class QVStudyTrendWidgetState : public QObject
{
    Q_OBJECT
public:
    static constexpr int kPodiumNameLength = 6;

    explicit QVStudyTrendWidgetState(QObject* parent = nullptr);

    const Json& entries() const { return m_entries; }
    // Fewer than three entries show no board, only why it is empty.
    bool showsBoard() const { return m_entries.size() >= 3; }
    // Why no board shows (a key of the translation table), or empty while it shows.
    const char* emptyReason() const;
    void getUserDataList();

    // A value's shown text: a text as it is, a number in decimal form, anything else empty.
    static QString textOf(const Json& value);
    // The first six characters; a character outside the basic plane counts as one and is never split.
    static QString podiumName(const QString& name);

Q_SIGNALS:
    void changed();

private:
    enum class Answer { Awaited, Failed, Arrived };
    Answer m_answer = Answer::Awaited;
    Json m_entries = Json::array();
};
