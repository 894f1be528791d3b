#pragma once

#include "common/Json.h"

#include <QByteArray>

#include <functional>

// Reads a server-sent event stream fed in chunks of any size: an event or a UTF-8 character may be
// split between chunks. Each "data:" line is one event; "[DONE]" ends the answer as {"stop": 1}; an
// event that is not a JSON object is skipped. A body without a single "data:" line (an error reply)
// is delivered whole, once, by finish().
class SseParser
{
public:
    using OnData = std::function<void(const Json&)>;

    explicit SseParser(OnData onData) : m_onData(std::move(onData)) {}

    void feed(const QByteArray& chunk);
    void finish();
    // A stream of events that stopped before "[DONE]" lost the rest of its answer.
    bool cutShort() const { return m_sawData && !m_sawDone; }

private:
    void line(QByteArray bytes);

    OnData m_onData;
    QByteArray m_pending;
    QByteArray m_whole;
    bool m_sawData = false;
    bool m_sawDone = false;
    bool m_finished = false;
};
