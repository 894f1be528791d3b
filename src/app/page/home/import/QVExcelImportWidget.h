#pragma once

#include "QVImporterPlaceholderPage.h"

// The spreadsheet importer, until it arrives; `onDone` runs once the page has closed.
class QVExcelImportWidget : public QVImporterPlaceholderPage
{
    Q_OBJECT
public:
    explicit QVExcelImportWidget(std::function<void()> onDone, QWidget* parent = nullptr)
        : QVImporterPlaceholderPage(QStringLiteral("Excel导入"), std::move(onDone), parent)
    {
    }
};
