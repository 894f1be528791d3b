#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class CodeCountdown;

// The data and operations of the creator application: six texts, the code countdown, the code request
// and the application itself. An accepted application calls `onSubmitted` once, also when its reply
// arrives after the page closed.
class QVAuthenWriterWidgetState : public QObject
{
    Q_OBJECT
public:
    using OnSubmitted = std::function<void()>;

    static constexpr int kFieldLimit = 50;

    explicit QVAuthenWriterWidgetState(OnSubmitted onSubmitted, QObject* parent = nullptr);

    enum Field { Name, Introduction, IdentityCard, Phone, Code, WorksLink, FieldCount };
    const QString& text(Field field) const { return m_texts[field]; }
    // Cut to 50 characters.
    void setText(Field field, const QString& text);

    CodeCountdown& countdown() const { return *m_countdown; }
    int codeTime() const;
    QString codeButtonLabel() const;
    // The red notice: the invitation and the web site's address.
    QString noticeText() const;

    // The code button: in "zh" the phone must be eleven digits; the countdown runs whatever the reply.
    void sendCode();
    // "提交": sends every field as it stands.
    void submit();

Q_SIGNALS:
    void changed();
    void closeRequested();

private:
    // What outlives the page: the callback and whether it already ran.
    struct Session
    {
        bool submitted = false;
        OnSubmitted onSubmitted;
        QPointer<QVAuthenWriterWidgetState> screen;
    };

    QString m_texts[FieldCount];
    CodeCountdown* m_countdown;
    std::shared_ptr<Session> m_session;
};
