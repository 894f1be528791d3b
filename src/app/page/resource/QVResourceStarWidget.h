#pragma once

#include "common/Json.h"

#include <QWidget>

// Five stars for a score, without halves: star i is filled when the score is at least i.
class QVResourceStarWidget : public QWidget
{
    Q_OBJECT
public:
    explicit QVResourceStarWidget(const Json& score, QWidget* parent = nullptr);

    int filled() const { return m_filled; }

private:
    int m_filled;
};
