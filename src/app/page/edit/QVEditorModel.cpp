#include "QVEditorModel.h"

QVEditorModel::QVEditorModel(Json model, QWidget* parent)
    : QVPlaceholderPage(QStringLiteral("编辑"), parent), m_model(std::move(model))
{
}
