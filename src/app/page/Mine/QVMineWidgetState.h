#pragma once

#include "common/Expected.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

// The Mine tab's data and operations: the profile (the shared UserInfoSingleton), the run of study days
// of every year, the automatic-sync switch, the creator row, the eleven menu rows and the contact sheet's
// QR picture.
class QVMineWidgetState : public QObject
{
    Q_OBJECT
public:
    // What the creator row offers (only in the Chinese interface).
    enum class CreatorRow { Hidden, SalesData, BecomeCreator };
    struct MenuRow
    {
        const char* text;
        const char* icon;
    };
    // Writes a downloaded picture into the system's picture folder under `fileName`.
    using GallerySaver = std::function<Expected<void>(const QByteArray& bytes, const QString& fileName)>;

    static constexpr int kLoadingLimitMs = 5000;
    static constexpr qint64 kMaxQrBytes = 10 * 1024 * 1024;

    explicit QVMineWidgetState(QObject* parent = nullptr);

    // The profile, then the streak; neither waits for the other.
    void initState();
    // The user centre into the profile; nothing without a token and a user id.
    void getUserInfo();
    // The run of consecutive study days, on a worker.
    void studyDays();

    int streak() const { return m_streak; }
    // The header's name: the user name, or "游客用户".
    QString displayName() const;
    bool autoSyncEnabled() const;
    void setAutoSync(bool on);

    CreatorRow creatorRow() const;
    void openCreatorRow();

    static const QList<MenuRow>& menuRows();
    void openMenuRow(int index);
    // The help page's address: the user centre's manual, else the service's own.
    QUrl helpUrl() const;
    QUrl privacyUrl() const;

    // The contact sheet's settings; an empty one's line is left out.
    static QString contactWechat();
    static QString contactEmail();
    // "Copy": the e-mail address to the clipboard.
    void copyContactEmail();

    // The QR picture into the gallery: downloaded into the temp folder, saved, the scratch file removed.
    void downloadCodeWithUrl();

    // The pages other work builds: for now placeholders titled as their rows.
    static void openFavourites(QObject* context);
    static void openOrders(QObject* context);
    static void openMediaManager(QObject* context);
    static void openAudioCache(QObject* context);

    // Saves into the Pictures folder; tests point it elsewhere.
    static GallerySaver& gallerySaver();
    // Writes `bytes` as `folder/fileName` whole, making the folder.
    static Expected<void> savePictureInto(const QString& folder, const QByteArray& bytes, const QString& fileName);

Q_SIGNALS:
    void changed();

private:
    int m_streak = 0;
    quint64 m_download = 0;
};
