#pragma once

#include <QWidget>

#include <functional>

class QLineEdit;

// The tag sheet, until the card editor brings its tag list: a typed tag is confirmed (an empty entry
// is refused with "请输入标签"), handed to the chosen callback, and the sheet closes itself. The
// tags-changed callback is for the editor's manage mode, which removes tags from every note.
class QVTagListWidget : public QWidget
{
    Q_OBJECT
public:
    QVTagListWidget(std::function<void(const QString& tag)> onChosen, std::function<void()> onTagsChanged,
                    QWidget* parent = nullptr);

    QLineEdit* entry() const { return m_entry; }
    // The confirm button's action.
    void confirm();

    // A sheet of fixed height asks for exactly that height.
    QSize sizeHint() const override;

private:
    std::function<void(const QString&)> m_onChosen;
    std::function<void()> m_onTagsChanged;
    QLineEdit* m_entry;
};
