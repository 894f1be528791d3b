#pragma once

#include "common/Json.h"
#include "component/QVPlaceholderPage.h"

// The source editor of one note type's templates; a placeholder until the editor itself arrives.
class QVEditorModel : public QVPlaceholderPage
{
    Q_OBJECT
public:
    explicit QVEditorModel(Json model, QWidget* parent = nullptr);

    const Json& model() const { return m_model; }

private:
    Json m_model;
};
