#pragma once

#include "QVAuthenWriterWidgetState.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

// The form through which a signed-in user applies to become a certified card author: name,
// introduction, identity card number, a phone confirmed by a code, and earlier works. `onSubmitted` runs
// once the service has accepted the application.
class QVAuthenWriterWidget : public QWidget
{
    Q_OBJECT
public:
    explicit QVAuthenWriterWidget(QVAuthenWriterWidgetState::OnSubmitted onSubmitted, QWidget* parent = nullptr);

    QVAuthenWriterWidgetState& state() const { return *m_state; }
    QLineEdit* field(QVAuthenWriterWidgetState::Field field) const { return m_fields[field]; }
    QPushButton* codeButton() const { return m_codeButton; }
    QPushButton* submitButton() const { return m_submit; }
    QLabel* noticeLabel() const { return m_notice; }

private:
    void redraw();

    QVAuthenWriterWidgetState* m_state;
    QLineEdit* m_fields[QVAuthenWriterWidgetState::FieldCount] = {};
    QPushButton* m_codeButton = nullptr;
    QPushButton* m_submit = nullptr;
    QLabel* m_notice = nullptr;
};
