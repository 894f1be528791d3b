#pragma once

#include <functional>

class QWidget;

// The importer pages by import type code, as the deck list opens them and `--import-page` does.
namespace ImporterPages {

// The page for `code` (0 text, 2 PDF, 3 Word, 4 Excel, 5 pictures and videos, 6 AI, 12 OPML), which runs
// `onDone` once after it has closed, however it closed; nullptr for any other code (1, the package
// import, is a dialog over a picked file, not a page).
QWidget* create(int code, std::function<void()> onDone);
// Whether `code` has a page.
bool has(int code);

} // namespace ImporterPages
