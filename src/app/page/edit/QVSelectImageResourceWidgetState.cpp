#include "QVSelectImageResourceWidgetState.h"

#include "App.h"
#include "QVCreatTTSWidgetState.h"
#include "common/Log.h"
#include "common/Notices.h"
#include "common/Timers.h"
#include "service/ServiceSettings.h"

#include <QNetworkAccessManager>

namespace {

// A preview is a small picture; the full one has the larger cap.
constexpr qint64 kStockPreviewMaxBytes = 5LL * 1024 * 1024;

} // namespace

StockImageServices StockImageServices::fromApp()
{
    StockImageServices services;
    const ServiceSettings settings = ServiceSettings::load(App::exists() ? App::app().sp() : nullptr);
    if (!settings.stockImageUrl.isEmpty() && !settings.stockImageKey.isEmpty()) {
        services.makeClient = [url = settings.stockImageUrl, key = settings.stockImageKey](QObject* owner) {
            return std::unique_ptr<StockImageClient>(
                std::make_unique<HttpStockImageClient>(url, key, new QNetworkAccessManager(owner)));
        };
    }
    services.timers = App::exists() ? &App::app().timers() : nullptr;
    return services;
}

const QStringList& QVSelectImageResourceWidgetState::languageCodes()
{
    // The speech clip sheet's chips: the same eleven languages and codes.
    static const QStringList codes = [] {
        QStringList list;
        for (const auto& chip : QVCreatTTSWidgetState::typeList())
            list.append(QString::fromLatin1(chip.code));
        return list;
    }();
    return codes;
}

const QStringList& QVSelectImageResourceWidgetState::languageLabels()
{
    static const QStringList labels = [] {
        QStringList list;
        for (const auto& chip : QVCreatTTSWidgetState::typeList())
            list.append(QString::fromUtf8(chip.label));
        return list;
    }();
    return labels;
}

QVSelectImageResourceWidgetState::QVSelectImageResourceWidgetState(StockImageServices services, QObject* parent)
    : QObject(parent), m_services(std::move(services))
{
    if (m_services.makeClient) m_client = m_services.makeClient(this);
}

void QVSelectImageResourceWidgetState::selectChip(int index)
{
    if (index < 0 || index >= languageCodes().size()) return;
    m_selected = index;
    Q_EMIT changed();
}

void QVSelectImageResourceWidgetState::getPixelImage()
{
    request(QStringLiteral("en"), std::nullopt);
}

void QVSelectImageResourceWidgetState::searchWithKeyWord(const QString& keyword)
{
    request(languageCodes().at(m_selected), keyword);
}

void QVSelectImageResourceWidgetState::request(const QString& lang, const std::optional<QString>& keyword)
{
    if (!m_client) return;
    const quint64 generation = ++m_generation;
    m_client->search(this, lang, keyword, [this, generation](const Expected<QList<StockImage>>& answer) {
        // Only the newest request may replace the grid; a failed one leaves it as it was.
        if (generation != m_generation || !answer) return;
        m_answered = true;
        m_previews.clear();
        m_results.clear();
        for (const StockImage& image : *answer) {
            m_previews.append(image.webformatURL);
            m_results.append(image);
        }
        Q_EMIT changed();
    });
}

void QVSelectImageResourceWidgetState::pick(int index, std::function<void(const QByteArray&)> onImage)
{
    Notices::current().loadingStatus(App::changeLangeString(this, QStringLiteral("图片下载中")));
    if (!m_client || !m_answered || index < 0 || index >= m_results.size()) {
        Notices::current().dismissLoading();
        return;
    }
    m_downloading = true;
    m_client->download(this, m_results.at(index).largeImageURL, StockImageClient::kMaxImageBytes,
                       [this, onImage = std::move(onImage)](const Expected<QByteArray>& bytes) {
                           m_downloading = false;
                           Notices::current().dismissLoading();
                           if (!bytes) {
                               qCInfo(lcApp).noquote() << "stock picture not taken:" << bytes.error().message;
                               return;
                           }
                           if (onImage) onImage(*bytes);
                       });
}

void QVSelectImageResourceWidgetState::fetchPreview(int index, std::function<void(const QByteArray&)> onBytes)
{
    if (!m_client || index < 0 || index >= m_previews.size() || m_previews.at(index).isEmpty()) return;
    m_client->download(this, m_previews.at(index), kStockPreviewMaxBytes,
                       [onBytes = std::move(onBytes)](const Expected<QByteArray>& bytes) {
                           if (bytes && onBytes) onBytes(*bytes);
                       });
}

void QVSelectImageResourceWidgetState::pullToRefresh(std::function<void()> done)
{
    Timers& timers = m_services.timers ? *m_services.timers : Timers::system();
    timers.singleShot(kPullWaitMs, this, [this, &timers, done = std::move(done)] {
        getPixelImage();
        timers.singleShot(kPullSettleMs, this, [this, done] {
            Q_EMIT changed();
            if (done) done();
        });
    });
}
