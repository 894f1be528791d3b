#pragma once

#include <QWidget>

// A certified author's sales menu: the earnings centre, and the (empty) user reviews.
class QVMineSalesDataWidget : public QWidget
{
    Q_OBJECT
public:
    explicit QVMineSalesDataWidget(QWidget* parent = nullptr);
};
