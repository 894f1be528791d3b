#pragma once

#include "common/Json.h"

#include <QWidget>

class ResourceCover;

// One paid order: cover, title, pay time and amount.
class QVMineOrderListCellWidget : public QWidget
{
    Q_OBJECT
public:
    explicit QVMineOrderListCellWidget(const Json& order, QWidget* parent = nullptr);

    ResourceCover* cover() const { return m_cover; }

private:
    ResourceCover* m_cover;
};
