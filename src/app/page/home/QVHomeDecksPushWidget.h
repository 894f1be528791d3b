#pragma once

#include "component/QVPlaceholderPage.h"
#include "service/DecksModel.h"

// The publish page of one of the user's own decks, until the store's publishing arrives.
class QVHomeDecksPushWidget : public QVPlaceholderPage
{
    Q_OBJECT
public:
    explicit QVHomeDecksPushWidget(DecksModel model, QWidget* parent = nullptr)
        : QVPlaceholderPage(QStringLiteral("发布记忆库"), parent), m_model(std::move(model))
    {
    }

    const DecksModel& decksModel() const { return m_model; }

private:
    DecksModel m_model;
};
