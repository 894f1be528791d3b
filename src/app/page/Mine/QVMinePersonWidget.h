#pragma once

#include <QWidget>

class ProfilePhoto;
class QLabel;
class QPushButton;
class QVMinePersonWidgetState;

// The personal centre: the profile photo and nickname, the user number, the account centre, and the
// account and data operations.
class QVMinePersonWidget : public QWidget
{
    Q_OBJECT
public:
    // The rows that ask before they act, top to bottom.
    enum Operation { ClearCloud, ClearSyncCache, ResetLocal, CancelAccount, OperationCount };

    explicit QVMinePersonWidget(QWidget* parent = nullptr);

    QVMinePersonWidgetState& state() const { return *m_state; }
    QPushButton* photoButton() const { return m_photoButton; }
    QPushButton* nicknameRow() const { return m_nickname; }
    QPushButton* copyButton() const { return m_copy; }
    QPushButton* accountCentreRow() const { return m_accountCentre; }
    QPushButton* operationRow(Operation operation) const { return m_operations[operation]; }
    QPushButton* signOutButton() const { return m_signOut; }
    QLabel* footer() const { return m_footer; }

private:
    void redraw();
    void openNicknameDialog();
    void confirmOperation(Operation operation);

    QVMinePersonWidgetState* m_state;
    ProfilePhoto* m_photo;
    QPushButton* m_photoButton;
    QPushButton* m_nickname;
    QLabel* m_nameValue;
    QLabel* m_numberValue;
    QPushButton* m_copy;
    QPushButton* m_accountCentre;
    QPushButton* m_operations[OperationCount];
    QPushButton* m_signOut;
    QLabel* m_footer;
};
