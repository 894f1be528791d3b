#pragma once

#include "DialogRoute.h"

#include <QString>

#include <functional>
#include <optional>
#include <variant>

class QPlainTextEdit;
class QPushButton;

// The optional parts of a confirmation.
struct ConfirmOptions
{
    // Runs instead of closing when cancel is tapped (the callback closes the dialog when it wants).
    std::function<void()> cancelPressed;
    // Asked when confirm is tapped: false keeps the dialog open and runs nothing (a refused value).
    std::function<bool()> acceptConfirm;
    // The buttons' labels; the translations of "取消" and "确定" when empty.
    QString cancelText;
    QString confirmText;
    // The card's height; 230 when not given.
    std::optional<double> ctxHeight;
    // A view content shown as it is instead of inside the light input box.
    std::optional<bool> defaultContent;
    // Escape answers as the cancel button does (a question whose yes cannot be taken back).
    bool escapeCancels = false;
};

// A text, or a view (owned by the confirmation once given).
using ConfirmContent = std::variant<QString, QWidget*>;

// A white card with a title, the content and two buttons. A tap outside the card closes it without
// running anything, a tap on the card never does; the back key does nothing.
class ConfirmRoute : public DialogRoute
{
    Q_OBJECT
public:
    ConfirmRoute(std::function<void()> onConfirm, const ConfirmContent& content, const QString& title,
                 ConfirmOptions options);

    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* confirmButton() const { return m_confirm; }
    QWidget* card() const { return content(); }

    // A text field of the content that holds one line however it wraps: Return confirms instead of
    // breaking the line (Shift+Return still breaks it). A one-line QLineEdit needs nothing: the
    // Return it leaves reaches the confirmation.
    static void confirmOnReturn(QPlainTextEdit* field);

protected:
    bool accepts(CloseCause cause) const override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* buildCard(const ConfirmContent& content, const QString& title);

    std::function<void()> m_onConfirm;
    ConfirmOptions m_options;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_confirm = nullptr;
};
