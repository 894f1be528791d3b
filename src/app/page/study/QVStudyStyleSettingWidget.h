#pragma once

#include "QVStudyStyleSettingWidgetState.h"

#include <QWidget>

#include <functional>

class QAbstractButton;
class QSlider;

// The "布局样式" sheet: the card's font size, vertical layout, text alignment and background colour,
// stored as the preferences every card page's style sheet is built from, and a reset of all four.
// `changeCallBack` follows every change, so the host can redraw the card.
class QVStudyStyleSettingWidget : public QWidget
{
    Q_OBJECT
public:
    // The slider's positions per pixel of font size: the slider is integral, the size is not.
    static constexpr int kSliderScale = 100;
    static constexpr const char* kChosenColor = "#76E00E";
    static constexpr const char* kPlainColor = "#333333";

    explicit QVStudyStyleSettingWidget(std::function<void()> changeCallBack, QWidget* parent = nullptr);

    const QVStudyStyleSettingWidgetState& state() const { return m_state; }
    QSlider* fontSlider() const { return m_slider; }
    // The icon or swatch for a value of "settingLayoutStr", "settingAlignStr" or "settingBackColorStr"
    // (an empty colour is the no-colour icon), or nullptr.
    QAbstractButton* choice(const QString& key, const QString& value) const;
    QAbstractButton* resetButton() const { return m_reset; }

private:
    void addIconRow(class QGridLayout* grid, const QString& title, const QString& key, const QStringList& values);
    void addColorRow(class QGridLayout* grid);
    void act(bool changed);
    void showState();

    QVStudyStyleSettingWidgetState m_state;
    std::function<void()> m_changeCallBack;
    QSlider* m_slider = nullptr;
    QAbstractButton* m_reset = nullptr;
    QList<QAbstractButton*> m_choices;
};
