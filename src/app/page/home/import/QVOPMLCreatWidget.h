#pragma once

#include "QVImporterPlaceholderPage.h"

// The outline importer, until it arrives; `onDone` runs once the page has closed.
class QVOPMLCreatWidget : public QVImporterPlaceholderPage
{
    Q_OBJECT
public:
    explicit QVOPMLCreatWidget(std::function<void()> onDone, QWidget* parent = nullptr)
        : QVImporterPlaceholderPage(QStringLiteral("大纲导入"), std::move(onDone), parent)
    {
    }
};
