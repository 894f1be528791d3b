#pragma once

#include "common/Json.h"

#include <QWidget>

class QPlainTextEdit;
class QPushButton;
class QVEditorModelState;

// The page "编辑模板": a note type's name, its first template's front and back and its style sheet as
// four text fields; "保存" writes them and the page stays open.
class QVEditorModel : public QWidget
{
    Q_OBJECT
public:
    explicit QVEditorModel(Json model, QWidget* parent = nullptr);

    QVEditorModelState& state() const { return *m_state; }
    QPlainTextEdit* nameField() const { return m_name; }
    QPlainTextEdit* qfmtField() const { return m_qfmt; }
    QPlainTextEdit* afmtField() const { return m_afmt; }
    QPlainTextEdit* cssField() const { return m_css; }
    QPushButton* saveButton() const { return m_save; }
    void save();

private:
    QVEditorModelState* m_state;
    QPlainTextEdit* m_name = nullptr;
    QPlainTextEdit* m_qfmt = nullptr;
    QPlainTextEdit* m_afmt = nullptr;
    QPlainTextEdit* m_css = nullptr;
    QPushButton* m_save = nullptr;
};
