#pragma once

#include "QVImporterPlaceholderPage.h"

// The document importer, until it arrives; `onDone` runs once the page has closed.
class QVWordViewWidget : public QVImporterPlaceholderPage
{
    Q_OBJECT
public:
    explicit QVWordViewWidget(std::function<void()> onDone, QWidget* parent = nullptr)
        : QVImporterPlaceholderPage(QStringLiteral("Word导入"), std::move(onDone), parent)
    {
    }
};
