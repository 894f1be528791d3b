#pragma once

#include "speech/TTSPlayer.h"

#include <QWidget>

#include <functional>

class QPushButton;
class QVBoxLayout;
class QVStudyChoiceReadPersonWidgetState;

// The full page "选择朗读人物": the streaming service's voices and the cloud voices, one row each. A
// tap marks a row and speaks its sample; "确定" hands the marked voice id to onChoose and closes. The
// back icon and the marked row's check image close the page without a choice.
class QVStudyChoiceReadPersonWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kRowHeight = 40;

    // `services`: the shared speech services when not given.
    QVStudyChoiceReadPersonWidget(const QString& personValue, std::function<void(const QString&)> onChoose,
                                  std::optional<SpeechServices> services = std::nullopt, QWidget* parent = nullptr);

    QVStudyChoiceReadPersonWidgetState* state() const { return m_state; }
    // The rows as shown, in order; each row's voice id is its object name.
    QList<QWidget*> rows() const { return m_rows; }
    QWidget* row(const QString& value) const;
    // The check image of the marked row (null while no row is marked).
    QPushButton* checkButton() const;
    QPushButton* backButton() const { return m_back; }
    QPushButton* confirmButton() const { return m_confirm; }
    // A tap on the row of `value`.
    void tapRow(const QString& value);

private:
    void build();
    void close();

    QVStudyChoiceReadPersonWidgetState* m_state;
    std::function<void(const QString&)> m_onChoose;
    QPushButton* m_back;
    QPushButton* m_confirm;
    QVBoxLayout* m_column;
    QList<QWidget*> m_rows;
};
