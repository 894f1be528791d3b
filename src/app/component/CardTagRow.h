#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>

class QHBoxLayout;
class QPushButton;

// The row over the bottom of a card: a chip per tag of the note, the add-tag chip "添加标签" last,
// scrolling sideways in the width left of the link counter "双链 n m" at the right end.
class CardTagRow : public QWidget
{
    Q_OBJECT
public:
    explicit CardTagRow(QWidget* parent = nullptr);

    void setTags(const QStringList& tags);
    void setLinkCounts(int links, int backLinks);

    // The chips in order: tag chips, then the add-tag chip.
    QList<QPushButton*> chips() const { return m_chips; }
    QPushButton* linkCounter() const { return m_counter; }

Q_SIGNALS:
    void tagClicked(const QString& tag);
    void addTagClicked();
    void linkCounterClicked();

private:
    QPushButton* chip(const QString& text);

    QHBoxLayout* m_chipRow;
    QStringList m_tags;
    QList<QPushButton*> m_chips;
    QPushButton* m_counter;
};
