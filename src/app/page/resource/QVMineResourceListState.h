#pragma once

#include "common/Json.h"
#include "store/ResourcePager.h"

#include <QObject>
#include <QString>

// A user's paged store history (favourites or orders): `user_id`, `page` and `limit` to one list call.
class QVMineResourceListState : public QObject
{
    Q_OBJECT
public:
    QVMineResourceListState(QString path, QObject* parent = nullptr);

    void getDecksList(bool isLoadMore);
    const ResourcePager& pager() const { return m_pager; }

Q_SIGNALS:
    void changed();

private:
    QString m_path;
    ResourcePager m_pager;
};
