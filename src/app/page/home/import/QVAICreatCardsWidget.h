#pragma once

#include "QVImporterPlaceholderPage.h"

// The AI card creation page, until it arrives; `onDone` runs once the page has closed.
class QVAICreatCardsWidget : public QVImporterPlaceholderPage
{
    Q_OBJECT
public:
    explicit QVAICreatCardsWidget(std::function<void()> onDone, QWidget* parent = nullptr)
        : QVImporterPlaceholderPage(QStringLiteral("AI制卡"), std::move(onDone), parent)
    {
    }
};
