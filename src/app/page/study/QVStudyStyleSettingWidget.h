#pragma once

#include <QMap>
#include <QWidget>

#include <functional>

class QAbstractButton;
class QButtonGroup;
class QSpinBox;

// The "布局样式" sheet: the card's font size, vertical layout, text alignment and background colour,
// stored as the preferences every card page's style sheet is built from, and a reset of all four.
// `onChanged` follows every change it stores, so the host can redraw the card.
class QVStudyStyleSettingWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kDefaultFontSize = 18;

    explicit QVStudyStyleSettingWidget(std::function<void()> onChanged, QWidget* parent = nullptr);

    QSpinBox* fontSizeBox() const { return m_fontSize; }
    // The button that stores `value` under the text preference `key`, or nullptr.
    QAbstractButton* choice(const QString& key, const QString& value) const;
    QAbstractButton* resetButton() const { return m_reset; }

private:
    void addChoices(class QVBoxLayout* column, const QString& title, const QString& key,
                    const QList<std::pair<QString, QString>>& options);
    void showStored();
    void changed(bool stored);

    std::function<void()> m_onChanged;
    QSpinBox* m_fontSize;
    QMap<QString, QButtonGroup*> m_groups;
    QAbstractButton* m_reset;
};
