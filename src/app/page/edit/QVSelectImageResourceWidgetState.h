#pragma once

#include "common/net/StockImageClient.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>

class Timers;

// What the stock image sheet reaches outside itself. No client means the service is not set up.
struct StockImageServices
{
    // Makes the sheet's client; its network objects belong to `owner`, so they go with the sheet.
    std::function<std::unique_ptr<StockImageClient>(QObject* owner)> makeClient;
    Timers* timers = nullptr;

    // The service from the settings (`stockImageUrl` and `stockImageKey`); no client when either is empty.
    static StockImageServices fromApp();
};

// The stock image sheet's data: the language chip, the results of the newest answered request and the
// download of a picked result.
class QVSelectImageResourceWidgetState : public QObject
{
    Q_OBJECT
public:
    static constexpr const char* kNotConfigured = "图库服务未配置";
    static constexpr const char* kDownloading = "图片下载中";
    static constexpr int kPullWaitMs = 500;
    static constexpr int kPullSettleMs = 1300;
    static const QStringList& languageCodes();
    static const QStringList& languageLabels();

    QVSelectImageResourceWidgetState(StockImageServices services, QObject* parent = nullptr);

    bool configured() const { return m_client != nullptr; }
    // The default English list; the newest request's answer replaces the grid.
    void getPixelImage();
    void searchWithKeyWord(const QString& keyword);
    // Downloads result `index`; `onImage` follows with the bytes unless this state is gone by then.
    void pick(int index, std::function<void(const QByteArray&)> onImage);
    // Fetches a preview picture for a cell (http(s) only).
    void fetchPreview(int index, std::function<void(const QByteArray&)> onBytes);
    // The pull: the default list after a short wait, then `done` after a further one.
    void pullToRefresh(std::function<void()> done);
    void selectChip(int index);

    int selectedLanguage() const { return m_selected; }
    const QStringList& previewUrls() const { return m_previews; }
    const QList<StockImage>& results() const { return m_results; }
    bool downloading() const { return m_downloading; }

Q_SIGNALS:
    void changed();

private:
    void request(const QString& lang, const std::optional<QString>& keyword);

    StockImageServices m_services;
    std::unique_ptr<StockImageClient> m_client;
    int m_selected = 0;
    QStringList m_previews;
    QList<StockImage> m_results;
    bool m_answered = false;
    bool m_downloading = false;
    quint64 m_generation = 0;
};
