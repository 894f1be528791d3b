#pragma once

#include <QList>
#include <QWidget>

#include <functional>

class QAbstractButton;
class Route;

// The import-type sheet: eight tiles, each handing its import type code to `onSelect` once the sheet
// has closed. A tap outside or a drag down closes it without a call.
class QVImportSelectTypeWidget : public QWidget
{
    Q_OBJECT
public:
    explicit QVImportSelectTypeWidget(std::function<void(int)> onSelect, QWidget* parent = nullptr);

    // Opens the sheet from `context` as the deck list does (a modal page 560 high).
    static Route* open(QObject* context, std::function<void(int)> onSelect);

    // The tiles in screen order; each carries its code in the property "code".
    const QList<QAbstractButton*>& tiles() const { return m_tiles; }

private:
    void choose(int code);

    std::function<void(int)> m_onSelect;
    QList<QAbstractButton*> m_tiles;
};
