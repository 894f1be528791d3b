#pragma once

#include "component/QVPlaceholderPage.h"

// The sign-in screen. As the root sign-in screen of the start screen, a completed sign-in fires
// "loginBack"; opened as a page, it closes itself.
class QVLoginWidget : public QVPlaceholderPage
{
    Q_OBJECT
public:
    explicit QVLoginWidget(bool isRoot, QWidget* parent = nullptr);

    bool isRoot() const { return m_isRoot; }

    // What a successful sign-in does: the session values, the stored token and user id, the device
    // information, then "loginBack" or closing.
    void completeSignIn(const QString& token, int userId);

private:
    bool m_isRoot;
};
