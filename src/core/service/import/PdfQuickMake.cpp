/*
 * Makes one picture note per PDF page in two stages. check() opens the document once to refuse it
 * early, while input() only packs up the work: its items function loads the file again when called
 * and returns one item per page. An item's makeFiles draws the page into the scratch folder, and
 * its fields function then empties that folder and builds the note, so it must run after the
 * drawing has been copied.
 */
#include "PdfQuickMake.h"

#include "MediaCardFields.h"
#include "PdfPages.h"
#include "common/Log.h"
#include "common/TimeUtil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>

namespace PdfQuickMake {

Expected<int> check(const QString& path, qint64 maxBytes)
{
    if (path.isEmpty()) return Error{1, kNoFile};
    const QFileInfo info(path);
    // A file of exactly maxBytes passes; a missing one falls through to load() and ends as
    // kUnreadable.
    if (info.isFile() && info.size() > maxBytes) return Error{1, kTooLarge};
    std::unique_ptr<PdfPages> pages = PdfPages::create();
    if (!pages) return Error{1, kUnreadable};
    const PdfPages::Status status = pages->load(path);
    if (status != PdfPages::Status::Ok || pages->pageCount() <= 0) {
        qCInfo(lcApp).noquote() << "PDF not opened:" << int(status) << path;
        return Error{1, kUnreadable};
    }
    return pages->pageCount();
}

ImporterRows::Fields pageFields(const QString& fileName)
{
    // The trailing U+001F separates the fields, so the second one exists but is empty.
    return {MediaCardFields::imageField(fileName) + QChar(0x1F), fileName};
}

BatchImportInput input(const QString& path, qint64 deckId, const QString& deckName, const QString& scratchFolder,
                       const Clock* clock)
{
    BatchImportInput input;
    input.deckId = deckId;
    input.deckName = deckName;
    input.modelId = 1000000000000LL;
    input.successText = kSuccess;
    input.emptyText = kUnreadable;
    input.items = [path, scratchFolder, clock] {
        std::vector<BatchImportItem> items;
        // Made on the worker, which draws every page with this document of its own.
        std::shared_ptr<PdfPages> pages(PdfPages::create());
        // A document that checked out earlier may fail to load now; the list is then empty.
        if (!pages || pages->load(path) != PdfPages::Status::Ok) return items;
        const Clock* now = clock ? clock : &TimeUtil::clock();
        const int count = pages->pageCount();
        items.reserve(size_t(std::max(0, count)));
        for (int i = 0; i < count; ++i) {
            BatchImportItem item;
            // Every item shares this one loaded document, which lives until the last of these
            // closures is gone.
            item.makeFiles = [pages, i, scratchFolder, now]() -> Expected<QList<BatchImportItem::File>> {
                // Adding the index keeps names apart within one millisecond: pages 0 and 1 at 5000
                // become 5000.png and 5001.png.
                const QString name = QString::number(now->nowMilliseconds() + i) + QStringLiteral(".png");
                const QString drawn = QDir(scratchFolder).filePath(name);
                if (auto saved = pages->savePicture(i, drawn); !saved) {
                    // A page past a bound of time or memory refuses the document whole.
                    if (saved.error().code == PdfPages::kPastBounds) {
                        qCWarning(lcApp).noquote() << "PDF refused:" << saved.error().message;
                        return Error{BatchImportItem::kRefusesRun, kUnreadable};
                    }
                    return saved.error();
                }
                return QList<BatchImportItem::File>{{drawn, name}};
            };
            item.fields = [scratchFolder](const QStringList& placed, qint64) {
                // The drawing has been copied; the scratch folder need not hold every page at once.
                for (const QFileInfo& left : QDir(scratchFolder).entryInfoList(QDir::Files))
                    QFile::remove(left.filePath());
                // The placed name is used because it can differ from the drawn one.
                return placed.isEmpty() ? ImporterRows::Fields() : pageFields(placed.first());
            };
            items.push_back(std::move(item));
        }
        return items;
    };
    return input;
}

} // namespace PdfQuickMake
