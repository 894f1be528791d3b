#pragma once

#include "common/Json.h"

#include <QWidget>

class QLabel;
class ResourceCover;

// A store resource's row: cover, title, learners and price. A click hands the row's `resource_id` to
// `tapped`.
class QVResourceDeckCellWidget : public QWidget
{
    Q_OBJECT
public:
    explicit QVResourceDeckCellWidget(Json resource, QWidget* parent = nullptr);

    const Json& resource() const { return m_resource; }
    bool isFree() const { return m_free; }
    QLabel* priceLabel() const { return m_price; }
    ResourceCover* cover() const { return m_cover; }

Q_SIGNALS:
    void tapped(int resourceId);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Json m_resource;
    bool m_free = false;
    QLabel* m_price;
    ResourceCover* m_cover;
};
