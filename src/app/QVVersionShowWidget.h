#pragma once

#include "component/GradientCard.h"

#include <optional>

class QPushButton;

// The new-version dialog: the version badge, the release notes and "立即更新", which only closes it.
class QVVersionShowWidget : public GradientCard
{
    Q_OBJECT
public:
    explicit QVVersionShowWidget(std::optional<QString> message = std::nullopt, QWidget* parent = nullptr);

    QPushButton* updateButton() const { return m_update; }
    QString messageText() const;

private:
    class QLabel* m_message;
    QPushButton* m_update;
};
