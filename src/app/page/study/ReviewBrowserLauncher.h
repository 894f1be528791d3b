#pragma once

#include <QObject>

#include <functional>

class CardRowList;
class Route;

// Opens the review browser over `rows` at `index` (the first card when it lies outside the list). The
// rows stay the opener's and must outlive the browser: it writes changed columns into them and removes
// the rows of deleted cards. `onBack` runs once the page has closed, however it closed.
Route* openReviewBrowser(QObject* context, CardRowList& rows, int index, std::function<void()> onBack = {});
