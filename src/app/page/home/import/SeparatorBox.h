#pragma once

#include <QLineEdit>

// A one-line box for a separator, which may be a tab: the Tab key types one here instead of moving the
// focus (Shift+Tab still goes back), and a tab shows as "⇥", since a blank one cannot be seen. The
// separator is otherwise taken exactly as typed.
class SeparatorBox : public QLineEdit
{
    Q_OBJECT
public:
    static constexpr QChar kTabSign = QChar(0x21E5);

    explicit SeparatorBox(const QString& separator, QWidget* parent = nullptr);

    // What the box holds, with its tabs.
    QString separator() const;

Q_SIGNALS:
    void separatorChanged(const QString& separator);

protected:
    bool event(QEvent* event) override;
};
