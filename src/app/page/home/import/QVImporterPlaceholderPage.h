#pragma once

#include "component/QVPlaceholderPage.h"
#include "component/Route.h"

#include <functional>
#include <utility>

// What the importer pages share until each arrives: the page's title, and its on-done callback run once
// the page has closed, however it closed.
class QVImporterPlaceholderPage : public QVPlaceholderPage, public RouteAware
{
    Q_OBJECT
public:
    QVImporterPlaceholderPage(const QString& title, std::function<void()> onDone, QWidget* parent = nullptr)
        : QVPlaceholderPage(title, parent), m_onDone(std::move(onDone))
    {
    }

    void routeClosed(const QVariant&) override
    {
        if (auto done = std::exchange(m_onDone, nullptr)) done();
    }

private:
    std::function<void()> m_onDone;
};
