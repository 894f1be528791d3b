#include "QVDeckDetailSettingWidget.h"

QVDeckDetailSettingWidget::QVDeckDetailSettingWidget(Json deckMap, DecksModel model, std::function<void()> onChanged,
                                                     QWidget* parent)
    : QVPlaceholderPage(QStringLiteral("记忆库设置"), parent), m_deckMap(std::move(deckMap)), m_model(std::move(model)),
      m_onChanged(std::move(onChanged))
{
}
