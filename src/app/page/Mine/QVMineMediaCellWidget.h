#pragma once

#include <QWidget>

#include <functional>

class QPushButton;

// One media file in the media manager: its selection mark, then a white card with its name and size.
// The mark selects; a click on the card opens the file.
class QVMineMediaCellWidget : public QWidget
{
    Q_OBJECT
public:
    QVMineMediaCellWidget(const QString& fileName, const QString& fileSize, bool isSelected,
                          std::function<void(const QString&)> onSelect, std::function<void(const QString&)> onOpen,
                          QWidget* parent = nullptr);

    QPushButton* mark() const { return m_mark; }
    QWidget* card() const { return m_card; }

private:
    QPushButton* m_mark;
    QWidget* m_card;
};
