#pragma once

#include <QWidget>

#include <functional>

// The import-type sheet. Until the importer's sheet arrives: one button per import type; a choice
// closes the sheet and hands its code to `onSelect`.
class QVImportSelectTypeWidget : public QWidget
{
    Q_OBJECT
public:
    explicit QVImportSelectTypeWidget(std::function<void(int)> onSelect, QWidget* parent = nullptr);
};
