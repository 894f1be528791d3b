#pragma once

#include "QVImporterPlaceholderPage.h"

// The PDF page importer, until it arrives; `onDone` runs once the page has closed.
class QVPDFImportWidget : public QVImporterPlaceholderPage
{
    Q_OBJECT
public:
    explicit QVPDFImportWidget(std::function<void()> onDone, QWidget* parent = nullptr)
        : QVImporterPlaceholderPage(QStringLiteral("PDF导入"), std::move(onDone), parent)
    {
    }
};
