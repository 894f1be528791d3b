#pragma once

#include <QWidget>

#include <functional>

class QPlainTextEdit;
class QPushButton;

// The own-note sheet: a text box and "添加笔记", which hands the text as typed to the caller and
// closes the sheet. Closing it any other way saves nothing.
class QVStudyRemarkWidget : public QWidget
{
    Q_OBJECT
public:
    QVStudyRemarkWidget(const QString& text, std::function<void(const QString&)> onSave, QWidget* parent = nullptr);

    QPlainTextEdit* textBox() const { return m_text; }
    QPushButton* saveButton() const { return m_save; }

private:
    QPlainTextEdit* m_text = nullptr;
    QPushButton* m_save = nullptr;
};
