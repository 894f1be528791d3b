#include "MediaImportEntries.h"

#include "MediaCardFields.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>

namespace MediaImportEntries {

bool usableZipEntry(const QString& name)
{
    const QStringList parts = name.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty() || parts.size() > 2) return false;
    for (const QString& part : parts)
        if (part.startsWith(QLatin1Char('.')) || part == QLatin1String("__MACOSX")) return false;
    return true;
}

Expected<Unpacked> unpackZip(const QString& archive, const QString& folder, const ZipUtil::Limits& limits,
                             const ZipUtil::Progress& progress)
{
    auto extracted = ZipUtil::extractZipArchive(archive, folder, usableZipEntry, limits, progress);
    if (!extracted) return extracted.error();
    Unpacked unpacked;
    for (const QString& name : std::as_const(extracted->skipped))
        if (!ZipUtil::isSafeEntryName(name)) ++unpacked.unsafeEntries;
    // One folder alone at the top holds the pictures.
    QDir listed(folder);
    const QFileInfoList top = listed.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot);
    if (top.size() == 1 && top.first().isDir()) listed = QDir(top.first().filePath());
    QFileInfoList entries = listed.entryInfoList(QDir::Files);
    // "2.jpg" before "10.jpg", as the row's promise of the pictures' numbers says. A collator of the
    // "C" locale ignores the numeric mode, so one of a real language sorts.
    QCollator numeric(QLocale::system().language() == QLocale::C ? QLocale(QLocale::English) : QLocale::system());
    numeric.setNumericMode(true);
    std::sort(entries.begin(), entries.end(), [&numeric](const QFileInfo& a, const QFileInfo& b) {
        return numeric.compare(a.fileName(), b.fileName()) < 0;
    });
    unpacked.files.reserve(entries.size());
    for (const QFileInfo& entry : std::as_const(entries))
        unpacked.files.append({entry.filePath(), entry.fileName(), true});
    return unpacked;
}

BatchImportInput input(QList<BatchImportItem::File> files, int unsafeEntries, qint64 deckId)
{
    BatchImportInput input;
    input.deckId = deckId;
    input.modelId = 1000000000000LL;
    input.successText = kSuccess;
    input.emptyText = kNoMedia;
    input.items = [files = std::move(files), unsafeEntries] {
        std::vector<BatchImportItem> items;
        items.reserve(size_t(files.size() + unsafeEntries));
        for (const BatchImportItem::File& file : files) {
            BatchImportItem item;
            item.files = {file};
            item.fields = [](const QStringList& placed, qint64) {
                return placed.isEmpty()
                           ? ImporterRows::Fields()
                           : ImporterRows::Fields{MediaCardFields::fieldFor(placed.first()), placed.first()};
            };
            items.push_back(std::move(item));
        }
        for (int i = 0; i < unsafeEntries; ++i) {
            BatchImportItem skipped;
            skipped.makeFiles = []() -> Expected<QList<BatchImportItem::File>> {
                return Error{1, QStringLiteral("an archive entry with an unsafe name")};
            };
            items.push_back(std::move(skipped));
        }
        return items;
    };
    return input;
}

} // namespace MediaImportEntries
