#pragma once

#include "common/PagedList.h"
#include "common/Row.h"

#include <QDateTime>
#include <QObject>
#include <QStringList>

class AudioPlayer;

// The speech cache page's data and operations: the cached readings twenty at a time, the selection,
// one reading played on the row player, the playback list of the player panel, and deleting, clearing
// and exporting. The cache is only a cache: a reading deleted here is fetched again when its text is
// next read aloud, so deleted files go at once.
class QVMineAudioManagerWidgetState : public QObject
{
    Q_OBJECT
public:
    static constexpr const char* kArchiveName = "MorvaneAudio.zip";

    explicit QVMineAudioManagerWidgetState(QObject* parent = nullptr);

    void initState();
    // false: lists the cache folder again (creating it when missing); true: shows the next page.
    void getDataList(bool loadMore);

    // The shown rows {fileName, fileSize, creatTime}.
    RowList dataList() const { return m_pages.shown(); }
    const RowList& allRows() const { return m_pages.all(); }
    const QStringList& selection() const { return m_selected; }

    // The mark or the card of a row.
    void toggleSelected(const QString& fileName);
    // "全选": all shown rows, or none when all of them are selected.
    void selectAll();
    // "播放" on a row: the row player plays the file from its start.
    void playRow(const QString& fileName);
    AudioPlayer* rowPlayer() const { return m_rowPlayer; }

    // The bottom button: "停止播放", "播放选中" or "播放所有", and its press.
    QString bottomText() const;
    void bottomPressed();
    bool isPlaying() const { return m_playing; }
    // What the player panel plays, fixed when playback started.
    const QStringList& playbackList() const { return m_playbackList; }

    // After their confirmations.
    void deleteSelected();
    void clearAll();
    // "导出": the selection as one archive, saved where the user chooses.
    void exportSelected();
    // The scratch archive, "<temp>/Morvane/MorvaneAudio.zip" ("" when the folder cannot be made).
    static QString archivePath();

    // The cache folder, created when missing ("" when it cannot be made).
    static QString folder();
    // "4.9KB" up to 1 MiB, "1.0M" above.
    static QString sizeText(qint64 bytes);
    // "3-7 9:5": month, day, hour and minute without leading zeros.
    static QString timeText(const QDateTime& time);

Q_SIGNALS:
    void changed();
    void loadEnded();
    // The playing flag changed: the page shows or removes the player panel.
    void playingChanged(bool playing);

private:
    PagedList m_pages;
    QStringList m_selected;
    QStringList m_playbackList;
    bool m_playing = false;
    AudioPlayer* m_rowPlayer = nullptr;
};
