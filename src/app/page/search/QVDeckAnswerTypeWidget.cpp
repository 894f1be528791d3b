#include "QVDeckAnswerTypeWidget.h"

namespace {

QString titleOf(int kind)
{
    switch (kind) {
    case 0:
        return QStringLiteral("回答情况");
    case 1:
        return QStringLiteral("颜色标记");
    default:
        return QStringLiteral("掌握情况");
    }
}

} // namespace

QVDeckAnswerTypeWidget::QVDeckAnswerTypeWidget(DecksModel model, int kind, QWidget* parent)
    : QVPlaceholderPage(titleOf(kind), parent), m_model(std::move(model)), m_kind(kind)
{
}
