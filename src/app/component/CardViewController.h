#pragma once

// QPointer needs the whole class for the inline accessors.
#include "CardViewState.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

// The handle through which a screen drives one card view. It can be made before any view and
// outlive one: operations without an attached view only change its own fields, and a view attached
// later shows the controller's card. The review browser keeps one per row and makes views lazily.
class CardViewController : public QObject, public CardViewDriver
{
    Q_OBJECT
public:
    using OnText = std::function<void(const std::optional<QString>&)>;

    explicit CardViewController(QObject* parent = nullptr) : QObject(parent) {}
    explicit CardViewController(qint64 cardId, QObject* parent = nullptr) : QObject(parent), m_id(cardId) {}

    std::optional<qint64> id() const { return m_id; }
    bool isFront() const { return m_isFront; }

    // Fetches the card and shows its front.
    void changeToCard(qint64 cardId);
    void showFront();
    // After the flip pause.
    void flipFront();
    void flipBack();
    // Renders the shown side again (with the style sheet built anew).
    void refresh();
    // The same after the random cover was switched; the link lists are taken over too.
    void randomCover();
    void scrollUp();
    void scrollDown();
    // The shown page's visible text prepared for speech; nothing without a view or text. `done` is
    // dropped when `context` is gone first.
    void getCardHtmlContent(QObject* context, OnText done);

    // The view that shows this controller's card; set by the view.
    void attach(CardViewState* view) override { m_view = view; }
    std::optional<qint64> cardId() const override { return m_id; }
    QObject* driverObject() override { return this; }
    CardViewState* view() const { return m_view; }

private:
    std::optional<qint64> m_id;
    bool m_isFront = true;
    QPointer<CardViewState> m_view;
};
