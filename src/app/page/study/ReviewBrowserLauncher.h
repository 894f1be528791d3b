#pragma once

#include <QObject>

#include <functional>

class CardRowList;
class Route;

// Opens the review browser over `rows` at `index`; the rows stay the opener's and must outlive the
// browser. `onBack` runs once it has closed.
Route* openReviewBrowser(QObject* context, CardRowList& rows, int index, std::function<void()> onBack = {});
