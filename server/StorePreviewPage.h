#pragma once

#include "common/Expected.h"

#include <QString>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class OpenedPackage;

// The static page that shows a published deck's first cards, front and back, as the card page renders
// them, with no script. Relative file names in the cards resolve beside the page, so the page's
// pictures are the package's media files that the page names.
namespace StorePreviewPage {

inline constexpr int kCards = 5;
// Where a built page takes its caption, which is in the reader's language and so is put in as the page is
// served.
inline constexpr std::string_view kCaptionMark = "<!--caption-->";

struct Built
{
    QString html;
    // (media file name, its unpacked file in the package's folder) of each file the page names.
    std::vector<std::pair<QString, QString>> files;
};

// The page of the package's first `count` cards (in id order).
Expected<Built> build(OpenedPackage& package, const QString& title, int count = kCards);

// The caption above the cards in `language`; the page itself carries no language, as the cards are in the
// deck's own.
std::string caption(std::string_view language);

// `html` without script elements, event-handler attributes or "javascript:" addresses; the page's
// Content-Security-Policy forbids scripts as well, this keeps the markup itself clean.
QString withoutScripts(const QString& html);

// The card pages' own style sheet (the viewer's "card.css").
const QString& cardStyleSheet();

} // namespace StorePreviewPage
