#pragma once

#include <QWidget>

#include <functional>

class QPlainTextEdit;
class QPushButton;
class QVCreatTTSWidgetState;
struct SpeechClipServices;

// The speech clip sheet: a text, a language chip and "转换" make a clip that plays; "插入" hands the
// clip's path to `onInsert` and closes the sheet.
class QVCreatTTSWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kSheetHeight = 482;

    explicit QVCreatTTSWidget(std::function<void(const QString&)> onInsert, QWidget* parent = nullptr);
    QVCreatTTSWidget(std::function<void(const QString&)> onInsert, SpeechClipServices services,
                     QWidget* parent = nullptr);

    QVCreatTTSWidgetState* state() const { return m_state; }
    QPlainTextEdit* textBox() const { return m_text; }
    QPushButton* convertButton() const { return m_convert; }
    QPushButton* playButton() const { return m_play; }
    QPushButton* insertButton() const { return m_insert; }
    QPushButton* chip(int index) const { return m_chips.value(index); }

    void insert();

private:
    void build();
    void redraw();
    void limitText();

    std::function<void(const QString&)> m_onInsert;
    QVCreatTTSWidgetState* m_state;
    QPlainTextEdit* m_text = nullptr;
    QPushButton* m_convert = nullptr;
    QPushButton* m_play = nullptr;
    QPushButton* m_insert = nullptr;
    QList<QPushButton*> m_chips;
};
