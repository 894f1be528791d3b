#pragma once

#include "QVImporterPlaceholderPage.h"

// The image and video importer, until it arrives; `onDone` runs once the page has closed.
class QVImageImportWidget : public QVImporterPlaceholderPage
{
    Q_OBJECT
public:
    explicit QVImageImportWidget(std::function<void()> onDone, QWidget* parent = nullptr)
        : QVImporterPlaceholderPage(QStringLiteral("图片视频导入"), std::move(onDone), parent)
    {
    }
};
