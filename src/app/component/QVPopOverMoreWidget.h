#pragma once

#include <QPointer>
#include <QPushButton>

#include <functional>

class Route;

// The batch actions' icon: a tap opens the six actions on the selected cards in a pop-over above it.
// Delete, suspend, change of template and copy ask first; a cancelled question leaves the pop-over
// open. It only calls back: the caller owns the selection and does the work.
class QVPopOverMoreWidget : public QPushButton
{
    Q_OBJECT
public:
    static constexpr int kWidth = 124;
    static constexpr int kHeight = 296;
    enum Item { DeleteItem, SuspendItem, ResumeItem, SetNewItem, ChangeTemplateItem, CopyItem };

    QVPopOverMoreWidget(const QString& iconName, std::function<void()> onDelete, std::function<void()> onSuspend,
                        std::function<void()> onResume, std::function<void()> onSetNew, std::function<void()> onCopy,
                        std::function<void()> onChangeTemplate, QWidget* parent = nullptr);

    // Opens the pop-over, as a tap does.
    Route* open();
    // The rows of the open pop-over, in the order of Item; empty when it is closed.
    QList<QPushButton*> items() const;

private:
    void tapItem(int item);

    std::function<void()> m_onDelete;
    std::function<void()> m_onSuspend;
    std::function<void()> m_onResume;
    std::function<void()> m_onSetNew;
    std::function<void()> m_onCopy;
    std::function<void()> m_onChangeTemplate;
    QPointer<Route> m_route;
    QPointer<QWidget> m_body;
};
