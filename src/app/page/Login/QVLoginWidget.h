#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QVLoginWidgetState;

// The sign-in screen: phone number and SMS code in Chinese, e-mail address and code otherwise, the
// WeChat QR entry and the consent row. As the root sign-in screen of the start screen, a completed
// sign-in fires "loginBack"; opened as a page, it closes itself.
class QVLoginWidget : public QWidget
{
    Q_OBJECT
public:
    explicit QVLoginWidget(bool isRoot, QWidget* parent = nullptr);

    bool isRoot() const;
    QVLoginWidgetState& state() const { return *m_state; }

    // What a successful sign-in does: the session values, the stored token and user id, the device
    // information, then "loginBack" or closing.
    void completeSignIn(const QString& token, int userId);

    QLabel* heading() const { return m_heading; }
    QLineEdit* accountField() const { return m_account; }
    QLineEdit* codeField() const { return m_code; }
    QPushButton* codeButton() const { return m_codeButton; }
    QPushButton* signInButton() const { return m_signIn; }
    QLabel* dividerLabel() const { return m_divider; }
    QToolButton* weixinButton() const { return m_weixin; }
    QToolButton* tickButton() const { return m_tick; }
    QLabel* consentLabel() const { return m_consent; }
    QLabel* helpLabel() const { return m_help; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QWidget* buildCodeRow();
    QWidget* buildDivider();
    QWidget* buildConsentRow();
    void refresh();
    void dropFieldFocus();

    QVLoginWidgetState* m_state;
    QLabel* m_heading = nullptr;
    QLineEdit* m_account = nullptr;
    QLineEdit* m_code = nullptr;
    QPushButton* m_codeButton = nullptr;
    QPushButton* m_signIn = nullptr;
    QLabel* m_divider = nullptr;
    QToolButton* m_weixin = nullptr;
    QToolButton* m_tick = nullptr;
    QLabel* m_consent = nullptr;
    QLabel* m_help = nullptr;
};
