#pragma once

#include "component/QVPlaceholderPage.h"
#include "service/DecksModel.h"

#include <optional>

// The card search page until card search arrives: a search over the cards of the model's deck tree,
// or of the whole collection without a model.
class QVDeckSeachWidget : public QVPlaceholderPage
{
    Q_OBJECT
public:
    explicit QVDeckSeachWidget(std::optional<DecksModel> model = std::nullopt, QWidget* parent = nullptr);

    const std::optional<DecksModel>& decksModel() const { return m_model; }

private:
    std::optional<DecksModel> m_model;
};
