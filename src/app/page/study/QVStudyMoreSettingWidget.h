#pragma once

#include "common/Row.h"

#include <QWidget>

#include <functional>

class QPushButton;

// The "学习设置" sheet of the card screens (a stand-in until the settings screens exist): the card
// operations, each destructive one behind a confirmation, and the display switches.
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
    };

    QVStudyMoreSettingWidget(const Row& card, Callbacks callbacks, QWidget* parent = nullptr);

    // The entry with this text (for tests and the screenshots).
    QPushButton* entry(const QString& text) const;

private:
    QPushButton* addEntry(const QString& text, std::function<void()> onTap);
    void confirmThen(const QString& title, const QString& text, const QString& confirmText, const Callback& then);

    Callbacks m_callbacks;
    QList<QPushButton*> m_entries;
};
