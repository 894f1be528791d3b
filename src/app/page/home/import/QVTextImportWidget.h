#pragma once

#include "QVImporterPlaceholderPage.h"

// The batch card maker for text files, until it arrives; `onDone` runs once the page has closed.
class QVTextImportWidget : public QVImporterPlaceholderPage
{
    Q_OBJECT
public:
    explicit QVTextImportWidget(std::function<void()> onDone, QWidget* parent = nullptr)
        : QVImporterPlaceholderPage(QStringLiteral("文本导入"), std::move(onDone), parent)
    {
    }
};
