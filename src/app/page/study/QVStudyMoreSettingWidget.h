#pragma once

#include "common/Row.h"

#include <QWidget>

#include <functional>

class ConfirmRoute;
class QPushButton;
class QVBoxLayout;
class QVSwitchButton;

// The "学习设置" sheet of the card screens: nine display and audio switches that take effect at once
// (and persist where they have a preference), then the card commands, each destructive one behind a
// confirmation. The sheet does no card operation itself: every command goes back to the host.
class QVStudyMoreSettingWidget : public QWidget
{
    Q_OBJECT
public:
    using Callback = std::function<void()>;
    struct Callbacks
    {
        Callback deleteCard;
        Callback redraw;
        Callback suspend;
        Callback readSettings;
        Callback reset;
        Callback styleSettings;
        Callback share;
        Callback cancelCallBack;
        std::function<void(bool)> showMediaCallBack;
        // Opens the binding settings over the host once the sheet has closed.
        Callback bindingSettings;
    };
    static constexpr int kRowHeight = 54;

    QVStudyMoreSettingWidget(const Row& card, Callbacks callbacks, QWidget* parent = nullptr);

    // The question before a card and its note are deleted, the same from this sheet and from a key
    // or gamepad binding: Return deletes, Escape or "取消" keeps the card. `deleteCard` runs once the
    // question has closed with a yes.
    static ConfirmRoute* askDeleteCard(QWidget* opener, Callback deleteCard);

    // The command row or the switch with this (untranslated) label, or nullptr.
    QPushButton* entry(const QString& text) const;
    QVSwitchButton* switchFor(const QString& label) const;
    bool autoPlayEnabled() const { return m_autoPlayEnabled; }

private:
    QVBoxLayout* addGroup(QVBoxLayout* column);
    QPushButton* addEntry(QVBoxLayout* group, const QString& text, std::function<void()> onTap);
    void addSwitch(QVBoxLayout* group, const QString& label, bool on, std::function<void(bool)> changed);
    void confirmThen(const QString& title, const QString& text, const QString& confirmText, const Callback& then);

    Callbacks m_callbacks;
    bool m_autoPlayEnabled = false;
    QList<QPushButton*> m_entries;
    QList<QVSwitchButton*> m_switches;
};
