/*
 * Declares the page as a thin view over QVMineBandingTelWidgetState, with accessors that hand out
 * its child widgets.
 */
#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;
class QVMineBandingTelWidgetState;

// The bind-phone page: a phone number, an SMS code with its resend countdown, and "绑定".
class QVMineBandingTelWidget : public QWidget
{
    Q_OBJECT
public:
    explicit QVMineBandingTelWidget(QWidget* parent = nullptr);

    QVMineBandingTelWidgetState& state() const { return *m_state; }
    QLineEdit* phoneField() const { return m_phone; }
    QLineEdit* codeField() const { return m_code; }
    QPushButton* codeButton() const { return m_codeButton; }
    QPushButton* bindButton() const { return m_bind; }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void redraw();

    // Made in the constructor as a child of the page, so it lives as long as the page does and
    // state() can dereference it without a check.
    QVMineBandingTelWidgetState* m_state;
    QLineEdit* m_phone;
    QLineEdit* m_code;
    QPushButton* m_codeButton;
    QPushButton* m_bind;
};
