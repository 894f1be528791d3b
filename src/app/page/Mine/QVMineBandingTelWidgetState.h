#pragma once

#include <QObject>
#include <QString>

class CodeCountdown;

// The bind-phone page's data and operations: the phone number, the code with its resend countdown, and
// the binding. The countdown stops with the page.
class QVMineBandingTelWidgetState : public QObject
{
    Q_OBJECT
public:
    explicit QVMineBandingTelWidgetState(QObject* parent = nullptr);

    QString phone;
    QString code;

    int codeTime() const;
    QString codeButtonLabel() const;
    CodeCountdown& countdown() const { return *m_countdown; }

    // The code button: one request per countdown, only for an eleven-digit number.
    void sendCode();
    // "绑定".
    void bandingTelPhone();

Q_SIGNALS:
    void changed();
    // The number was bound: the page closes.
    void closeRequested();

private:
    CodeCountdown* m_countdown;
};
