#pragma once

#include "common/Json.h"
#include "service/StatisticsService.h"

#include <QObject>

class StatisticsRequests;

// The state of one statistics page: it starts with the page's empty figures, loads once, and tells its
// view when the answer has arrived. The answer goes to this object, so a page discarded before it
// arrives never hears of it.
class StatsPageState : public QObject
{
    Q_OBJECT
public:
    explicit StatsPageState(StatisticsRequests* requests, QObject* parent = nullptr)
        : QObject(parent), m_requests(requests)
    {
    }

    virtual void loadData() = 0;
    bool isLoaded() const { return m_loaded; }

Q_SIGNALS:
    void changed();

protected:
    void markLoaded()
    {
        m_loaded = true;
        Q_EMIT changed();
    }
    StatisticsRequests* requests() const { return m_requests; }

private:
    StatisticsRequests* m_requests;
    bool m_loaded = false;
};
