#pragma once

#include <QObject>
#include <QString>

// The personal centre's data and operations: the profile (the shared UserInfoSingleton), the photo and
// nickname changes, and the account and data operations. Replies that arrive after the page closed
// change nothing.
class QVMinePersonWidgetState : public QObject
{
    Q_OBJECT
public:
    explicit QVMinePersonWidgetState(QObject* parent = nullptr);

    void initState() { getUserInfo(); }
    // The user centre into the profile; nothing without a token and a user id.
    void getUserInfo();

    // The nickname dialog's confirmed text: an empty one is refused, any other sent as typed.
    void changeNickname(const QString& name);
    // The chosen picture's file: uploaded, then set as the profile photo.
    void changePhoto(const QString& filePath);
    // The user number to the clipboard; nothing while there is none.
    void copyUserNumber();

    // The five operations, each after its confirmation.
    void clearCloudData();
    void cleanSyncCacheData();
    void resetLocalData();
    void cancelAccount();
    // "退出登录", without asking.
    void signOut();

Q_SIGNALS:
    void changed();
    // A refused upload closes the page.
    void closeRequested();

private:
    void updateUserInfo(const QString& avatar, const QString& username, const QString& successText);
    // "退出成功～" or "注销成功～", then "loginOut" and back to the first route.
    static void endSession(const QString& notice);
};
