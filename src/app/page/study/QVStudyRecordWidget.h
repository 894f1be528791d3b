#pragma once

#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QStackedWidget;
class QToolButton;
class QVLottieWidget;
class QVStudyRecordWidgetState;

// The recorder sheet: records one clip from the microphone, plays it back, and hands the file to
// `onSave` (which copies what it keeps) or clears it. `existing` opens it on an earlier recording of
// the user files folder; `onDelete` runs when the user clears that one.
class QVStudyRecordWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kSheetHeight = 182;

    QVStudyRecordWidget(std::optional<QString> existing, std::function<void(const QString&)> onSave,
                        std::function<void()> onDelete, QWidget* parent = nullptr);
    ~QVStudyRecordWidget() override;

    QVStudyRecordWidgetState& state() const { return *m_state; }
    QLabel* counter() const { return m_counter; }
    QToolButton* leftControl() const { return m_left; }
    QToolButton* rightControl() const { return m_right; }
    QToolButton* centreControl() const;
    QVLottieWidget* animation() const { return m_animation; }

    void tapLeft();
    void tapCentre();
    void tapRight();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void redraw();

    QVStudyRecordWidgetState* m_state;
    std::function<void(const QString&)> m_onSave;
    std::function<void()> m_onDelete;
    QLabel* m_counter;
    QToolButton* m_left;
    QToolButton* m_right;
    QStackedWidget* m_centre;
    QToolButton* m_begin;
    QToolButton* m_play;
    QVLottieWidget* m_animation;
    bool m_watchingRoute = false;
};
