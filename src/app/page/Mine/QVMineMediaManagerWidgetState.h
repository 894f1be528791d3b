#pragma once

#include "common/PagedList.h"
#include "common/Row.h"
#include "service/MediaLibrary.h"

#include <QObject>
#include <QSet>
#include <QStringList>

#include <optional>

class AudioPlayer;

// The media manager's data and operations: the media files of the user files folder, twenty at a
// time, which of them the collection still names (one background scan per listing), the selection,
// opening a picture or playing a sound, and two ways of deleting: the chosen files, or a clean-up of
// every unused file after a dry run. Both move the files into the trash, never delete them at once.
class QVMineMediaManagerWidgetState : public QObject
{
    Q_OBJECT
public:
    static constexpr int kFirstListingDelayMs = 500;
    static constexpr int kScanStartDelayMs = 1000;

    enum class TapAction { None, Preview, Play };

    explicit QVMineMediaManagerWidgetState(QObject* parent = nullptr);

    // Lists the folder 500 ms from now.
    void initState();
    // false: lists the folder again and shows its first page; true: shows the next page.
    void getDataList(bool loadMore);

    // The shown rows {fileName, fileSize, hasUse}.
    RowList dataList() const;
    int totalCount() const { return int(m_pages.all().size()); }
    // Whether the scan of the last listing has answered (hasUse is false until then).
    bool usageKnown() const { return m_used.has_value(); }
    const QStringList& selectedFileNames() const { return m_selected; }

    // The selection mark of a row.
    void toggleSelected(const QString& fileName);
    // "全选": all shown rows, or none when all of them are selected.
    void selectAll();
    // "未使用": adds every shown row not in use; waits for the scan when it has not answered yet.
    void selectUnused();

    // What a tap on a row does, by the end of its name as written.
    static TapAction tapAction(const QString& fileName);
    void openFile(const QString& fileName);
    // Opens the picture gallery at `src` among `list`.
    void onImageClick(const QString& src, const QStringList& list);
    AudioPlayer* player() const { return m_player; }

    // "删除文件" after its confirmation: the selection goes to the trash.
    void deleteSelected();

    // "清理未使用", step one: the dry run (progress, then cleanUpListed or the notice that there is
    // nothing to clean).
    void cleanFiles();
    // Step three, after the confirmation of the listed files: they go to the trash as one batch.
    void confirmCleanUp();
    const QList<MediaLibrary::Candidate>& cleanUpList() const { return m_cleanUp; }
    bool isCleaning() const { return m_cleaning; }

    // The user files folder ("" when it cannot be made).
    static QString folder();
    static QString progressLabel();

Q_SIGNALS:
    void changed();
    // A pull or a load-more has ended: the page ends its indicator.
    void loadEnded();
    // The dry run found files to clean; the page asks with cleanUpList().
    void cleanUpListed();

private:
    void applyUsage(RowList& rows) const;
    void startUsageScan();
    void afterMove(const MediaLibrary::TrashMove& move, const QString& doneText);

    PagedList m_pages;
    QStringList m_selected;
    std::optional<QSet<QString>> m_used;
    bool m_unusedWanted = false;
    int m_generation = 0;
    AudioPlayer* m_player = nullptr;
    QList<MediaLibrary::Candidate> m_cleanUp;
    bool m_cleaning = false;
};
