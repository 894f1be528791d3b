#pragma once

#include "Route.h"

#include <QList>
#include <QString>
#include <QVariant>

struct PopupMenuItem
{
    QString text;
    QVariant value;
};

// A pop-up menu anchored at a point of the window; choosing an item closes it with the item's value,
// a tap elsewhere or the back key with nothing.
class MenuRoute : public Route
{
    Q_OBJECT
public:
    MenuRoute(const QList<PopupMenuItem>& items, const QPoint& anchor);

    // Chooses the item at `index`, as a tap on it does.
    void choose(int index);

protected:
    bool accepts(CloseCause) const override { return true; }
    void layoutContent(qreal progress) override;

private:
    QList<PopupMenuItem> m_items;
    QPoint m_anchor;
};
