#pragma once

#include <QWidget>

class ProfilePhoto;
class QAbstractButton;
class QLabel;
class QPushButton;
class QVMineWidgetState;
class QVBoxLayout;

// The Mine tab, fourth tab of the shell: the profile header with the study streak, the automatic-sync
// switch, the creator row (Chinese interface only) and the menu.
class QVMineWidget : public QWidget
{
    Q_OBJECT
public:
    explicit QVMineWidget(QWidget* parent = nullptr);

    QVMineWidgetState& state() const { return *m_state; }
    QPushButton* header() const { return m_header; }
    QAbstractButton* autoSyncSwitch() const { return m_autoSync; }
    QPushButton* creatorButton() const { return m_creator; }
    QPushButton* menuButton(int index) const { return m_menu.value(index); }
    // The customer-service sheet: WeChat or e-mail, and the QR picture.
    void openContactSheet();

protected:
    // The profile is shared: a page opened from here (the personal centre's nickname or photo) may have
    // changed it by the time the tab shows again.
    void showEvent(QShowEvent* event) override;

private:
    void redraw();
    QPushButton* rowButton(const QString& icon, const QString& text, QWidget* parent);

    QVMineWidgetState* m_state;
    QPushButton* m_header;
    ProfilePhoto* m_photo;
    QLabel* m_name;
    QLabel* m_badge;
    QLabel* m_streak;
    QAbstractButton* m_autoSync;
    QPushButton* m_creator;
    QList<QPushButton*> m_menu;
};
