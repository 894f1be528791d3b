#pragma once

#include "component/CardViewState.h"

class CardView;
class CardViewController;
class QLabel;
class QPushButton;
class QWidget;

// Pieces of the card screens' page that are built alike on each of them.
class CardScreenLayout
{
public:
    // A card view on `controller` with the run's collection, viewer and switches (random cover as the
    // card screens set it). `delayFront`: every front waits before it is filled (the review browser).
    static CardView* cardView(CardViewController* controller, CardViewState::OnOption onOption, bool delayFront,
                              QWidget* parent);
    // The rounded green "查看答案" bar.
    static QPushButton* showAnswerButton(const QString& text, QWidget* parent);
    // The key hint under the card, shown as written (not translated).
    static QLabel* keyHint(const char* firstLine, QWidget* parent);
    // A session's notice (a fixed Chinese text) in the interface language.
    static void showMessage(const QObject* context, const QString& text);
    // Closes the route that shows `page`, once control is back in the event loop: a screen that ends
    // while it is being opened must not close the route below it.
    static void closePage(QWidget* page);
};
