/*
 * Runs a package merge from start to end: it clears what a killed import left, plans the media
 * names, then merges documents, notes, cards and media files in one transaction. Each step feeds
 * the next: the note copy reads the note type map of the document merge and the planned media
 * names, and the card copy works from both. The media files come last inside the transaction, so a
 * failure there rolls the rows back as well. The steps share one report and one progress object.
 */
#include "PackageMergeService.h"

#include "ImportJournal.h"
#include "PackageCardCopy.h"
#include "PackageDocumentMerge.h"
#include "PackageMediaPlacement.h"
#include "PackageMergeProgress.h"
#include "PackageNoteCopy.h"
#include "PackageReader.h"
#include "common/Log.h"
#include "common/TimeUtil.h"
#include "common/Translate.h"
#include "service/ColRowOwner.h"
#include "service/DbService.h"
#include "service/IdAllocator.h"

const QString PackageMergeService::kFailed = QStringLiteral("导入失败，未写入任何内容~");
const QString PackageMergeService::kMediaFailed = QStringLiteral("有媒体导入出错~");
const QString PackageMergeService::kPartly = QStringLiteral("制卡完成，部分内容格式不符合规范");
const QString PackageMergeService::kDone = QStringLiteral("导入成功～");
const QString PackageMergeService::kMediaStart = QStringLiteral("正在导入媒体～");

PackageMergeService::PackageMergeService(DbService& db, Options options, QObject* parent)
    : QObject(parent), m_db(db), m_options(std::move(options))
{
}

QString PackageMergeService::tagsFromPackage(const QString& spaced)
{
    return PackageNoteCopy::tagsFromPackage(spaced);
}

Json PackageMergeService::wholeSteps(const Json& steps)
{
    return PackageDocumentMerge::wholeSteps(steps);
}

Expected<PackageMergeService::Report> PackageMergeService::merge(OpenedPackage& package)
{
    Report report;
    PackageMergeProgress progress(
        [this](const QString& text, double fraction) { Q_EMIT statusChanged(text, fraction); },
        m_options.statusIntervalMs, m_options.cancel);
    PackageMediaPlacement media(package, m_options.userFilesFolder, progress, m_options.placedProbe);
    // The note copy keeps references to this object's model map, to `media` and to `progress`, so
    // all three are declared before it and outlive it.
    PackageDocumentMerge documents(package, !m_options.pendingCover.isEmpty());
    PackageNoteCopy notes(m_db, package, documents.modelMap(), media, progress);
    const Clock& clock = m_options.clock ? *m_options.clock : TimeUtil::clock();
    const qint64 now = clock.nowMilliseconds();
    const qint64 packageToday = ColRowOwner::computeDayOfCycle(package.crt(), now, m_options.zone);

    // Files that an import killed earlier left behind go first, while this run has placed none.
    ImportJournal::recover(m_db, m_options.userFilesFolder);

    auto planned = media.plan(report);
    if (!planned) {
        qCWarning(lcApp).noquote() << "package merge failed:" << planned.error().message;
        return Error{1, kFailed};
    }

    auto merged = m_db.transaction([&](Transaction&) -> Expected<void> {
        IdAllocator ids(m_db, &clock);
        ColRowOwner owner(m_db, &clock, m_options.zone);
        qint64 localToday = 0;
        auto modified = owner.modify({QStringLiteral("decks"), QStringLiteral("models"), QStringLiteral("dconf")},
                                     [&](ColDocuments& docs) -> Expected<void> {
                                         // Counted from this collection's own crt, with the same
                                         // `now` and zone as `packageToday`, so the two day
                                         // numbers differ only through their crt.
                                         localToday = ColRowOwner::computeDayOfCycle(
                                             docs.row().value(QStringLiteral("crt")).toLongLong(), now, m_options.zone);
                                         return documents.merge(docs, ids);
                                     },
                                     {.structural = true});
        if (!modified) return modified.error();
        report.decksAdded = documents.decksAdded();
        report.coverDeckId = documents.coverDeckId();
        if (auto copied = notes.copy(ids, report); !copied) return copied;
        // The cards get the distance between the two day counts: day 130 here and day 100 in the
        // package give 30.
        PackageCardCopy cards(m_db, package, documents, notes, localToday - packageToday, progress);
        if (auto copied = cards.copy(ids, report); !copied) return copied;
        return media.copy(report);
    });
    // Tested ahead of the general failure branch, which would remove the placed files.
    if (!merged && merged.error().code == PackageMediaPlacement::kAbandoned)
        return Error{1, kFailed}; // as if killed: no clean-up
    if (!merged) {
        media.removePlaced();
        qCWarning(lcApp).noquote() << "package merge failed, rolled back:" << merged.error().message;
        return Error{1, merged.error().code == IdAllocator::kNoFreeId ? PackageNotices::kBadContent : kFailed};
    }
    // Only after the commit: until then the journal is what lets a later import remove the files.
    media.clearJournal();

    // Forced, or a text sent less than an interval ago would hold this last one back.
    if (package.hasMediaMap()) progress.status(translated(kDone.toUtf8().constData()), 1.0, true);
    // Failed media outrank skipped content: one failed file and five skipped notes give
    // kMediaFailed. With neither, the notice stays empty.
    if (report.mediaFailed > 0)
        report.notice = kMediaFailed;
    else if (report.skippedNotes + report.skippedCards + report.skippedMedia > 0)
        report.notice = kPartly;
    qCInfo(lcApp) << "package merged:" << report.notesAdded << "notes added," << report.notesUpdated << "updated,"
                  << report.cardsAdded << "cards added," << report.cardsKept << "kept; skipped" << report.skippedNotes
                  << report.skippedCards << report.skippedMedia;
    return report;
}
