#pragma once

#include "component/QVPlaceholderPage.h"

class QPushButton;

// The Mine tab, fourth tab of the shell. Signing out fires "loginOut".
class QVMineWidget : public QVPlaceholderPage
{
    Q_OBJECT
public:
    explicit QVMineWidget(QWidget* parent = nullptr);

    QPushButton* signOutButton() const { return m_signOut; }

private:
    QPushButton* m_signOut;
};
