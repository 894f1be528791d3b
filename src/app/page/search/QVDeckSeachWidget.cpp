#include "QVDeckSeachWidget.h"

QVDeckSeachWidget::QVDeckSeachWidget(std::optional<DecksModel> model, QWidget* parent)
    : QVPlaceholderPage(QStringLiteral("搜索卡片"), parent), m_model(std::move(model))
{
}
