#pragma once

#include <QWidget>

class QPushButton;
class QVAboutUsWidgetState;

// The About page: the logo, the name and version, the update check and the contact address.
class QVAboutUsWidget : public QWidget
{
    Q_OBJECT
public:
    explicit QVAboutUsWidget(QWidget* parent = nullptr);

    QVAboutUsWidgetState& state() const { return *m_state; }
    QPushButton* checkUpdateRow() const { return m_check; }

private:
    QVAboutUsWidgetState* m_state;
    QPushButton* m_check;
};
