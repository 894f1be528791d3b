/*
 * Holds what the deck page shows and carries out its requests. Replies change the fields and then
 * emit the change signal, from which the view redraws. A download runs in steps: bottomTapped
 * checks the right to the deck, downLoadFile fetches the package and emits importReady, and the
 * view must answer with importDone, which removes the file and reads the details again. The same
 * scratch path is used throughout, so one resource has one package file.
 */
#include "QVResourceDeckDetailWidgetState.h"

#include "App.h"
#include "common/AppState.h"
#include "common/Notices.h"
#include "common/net/DioManager.h"
#include "common/net/request.h"
#include "service/FileService.h"
#include "service/ServiceSettings.h"
#include "store/ResourceSummary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace {

constexpr int kDeepestLevel = 4;
// Counted in characters: an address of 4 is treated as no preview, one of 5 is accepted.
constexpr int kPreviewMinLength = 5;

Json userAndResource(int resourceId)
{
    return {{"user_id", AppState::instance().userIdString.toStdString()}, {"resource_id", resourceId}};
}

} // namespace

QVResourceDeckDetailWidgetState::QVResourceDeckDetailWidgetState(int resourceId, QObject* parent)
    : QObject(parent), m_resourceId(resourceId)
{
}

// Only an unfinished package is removed here. A finished one may still be in use by the import
// dialog, whose callback deletes it when the page is gone.
QVResourceDeckDetailWidgetState::~QVResourceDeckDetailWidgetState()
{
    // The download ends with this object (its context); what it had written goes with it.
    if (m_downloading) QFile::remove(packagePath());
}

// Gives null JSON before the details have arrived or when the key is missing, so callers need no
// check of their own.
Json QVResourceDeckDetailWidgetState::field(const char* key) const
{
    return m_deckInfo.is_object() ? m_deckInfo.value(key, Json()) : Json();
}

// Can be called again while a request is under way. Each call takes a new number and only the
// latest reply counts: if calls 1 and 2 are both open, reply 1 is dropped even when it comes last.
void QVResourceDeckDetailWidgetState::getDeckInfo()
{
    const uint64_t generation = ++m_infoGeneration;
    request::getRequestResponse(
        this, QStringLiteral("api/resource/ResourceDetails"), userAndResource(m_resourceId),
        [this, generation](const Json& reply) {
            if (generation != m_infoGeneration) return;
            const Json data = reply.value("data", Json());
            if (!data.is_object()) return;
            m_deckInfo = data;
            const Json catalogue = data.value("catalogue_data", Json());
            // The root is the value of the catalogue's first entry, whatever its key; an empty or
            // missing catalogue leaves no tree.
            m_menuRoot = catalogue.is_object() && !catalogue.empty() ? catalogue.begin().value() : Json();
            m_isCollect = ResourceSummary::text(data.value("is_collect", Json())) == QLatin1String("1");
            Q_EMIT changed();
        },
        [] {});
}

// Walks the tree depth first, so each node is followed directly by its visible descendants. A
// closed root gives one row; an open root with two closed children gives three, with levels 1, 2
// and 2.
std::vector<QVResourceDeckDetailWidgetState::MenuRow> QVResourceDeckDetailWidgetState::showDecksWidget() const
{
    std::vector<MenuRow> rows;
    if (!m_menuRoot.is_object()) return rows;
    // A lambda cannot name itself, so it receives itself as the first argument in order to
    // recurse.
    const auto add = [this, &rows](const auto& self, const Json& node, int level) -> void {
        if (!node.is_object()) return;
        const QString name = ResourceSummary::text(node.value("name", Json()));
        const bool open = m_expandedNames.contains(name);
        rows.push_back({name, ResourceSummary::text(node.value("number", Json())).toInt(), level, open});
        if (!open || level >= kDeepestLevel) return;
        const Json children = node.value("children", Json());
        if (!children.is_array()) return;
        for (const Json& child : children)
            self(self, child, level + 1);
    };
    add(add, m_menuRoot, 1);
    return rows;
}

void QVResourceDeckDetailWidgetState::toggleMenu(const QString& name)
{
    if (!m_expandedNames.removeOne(name)) m_expandedNames.append(name);
    Q_EMIT changed();
}

// The mark flips only when the server has replied; a failed request leaves it and the view
// unchanged.
void QVResourceDeckDetailWidgetState::toggleCollect()
{
    request::postRequestResponse(
        this, QStringLiteral("api/resource/operateCollect"), userAndResource(m_resourceId),
        [this](const Json&) {
            m_isCollect = !m_isCollect;
            Q_EMIT changed();
        },
        [] {});
}

QString QVResourceDeckDetailWidgetState::previewUrl() const
{
    const Json url = field("card_preview_url");
    return url.is_string() ? QString::fromStdString(url.get<std::string>()) : QString();
}

QString QVResourceDeckDetailWidgetState::previewTabLabel() const
{
    return previewUrl().size() >= kPreviewMinLength ? App::changeLangeString(this, QStringLiteral("预览")) : QString();
}

// A refused tab changes nothing and emits nothing. Choosing the current tab again counts as
// success.
bool QVResourceDeckDetailWidgetState::chooseTab(int index)
{
    if (index < 0 || index > 2) return false;
    if (index == 2 && previewUrl().size() < kPreviewMinLength) return false;
    m_tabIndex = index;
    Q_EMIT changed();
    return true;
}

bool QVResourceDeckDetailWidgetState::isFree() const
{
    return ResourceSummary::price(field("price")).free;
}

bool QVResourceDeckDetailWidgetState::mayDownload() const
{
    return isFree() || ResourceSummary::text(field("is_buy")) == QLatin1String("1");
}

QString QVResourceDeckDetailWidgetState::buttonText() const
{
    if (mayDownload()) return App::changeLangeString(this, QStringLiteral("下载"));
    return QStringLiteral("¥ ") + ResourceSummary::price(field("price")).text +
           App::changeLangeString(this, QStringLiteral("购买"));
}

// Names the web site from the settings, or the address of the service itself when none is set.
QString QVResourceDeckDetailWidgetState::buyNotice() const
{
    QString site = ServiceSettings::load(App::app().sp()).webSiteHost;
    if (site.isEmpty()) site = DioManager::getInstance().baseUrl().toString();
    return App::changeLangeString(this, QStringLiteral("请在")) + site +
           App::changeLangeString(this, QStringLiteral("网页版购买此资源之后，再回到这里下载"));
}

void QVResourceDeckDetailWidgetState::bottomTapped()
{
    // Without details neither price nor link is known, so a tap does nothing.
    if (!m_deckInfo.is_object()) return;
    if (!mayDownload()) {
        Notices::current().toast(buyNotice());
        return;
    }
    downLoadFile();
}

// Built from the resource id alone, so resource 17 gets store_17.apkg.
QString QVResourceDeckDetailWidgetState::packagePath() const
{
    // The home's temp folder, as every other scratch file of the application.
    const QString temp = FileService::getTempPath().valueOr(QDir::tempPath());
    return QDir(temp).filePath(QStringLiteral("Morvane/store/store_%1.apkg").arg(m_resourceId));
}

// Two guards: the first ignores repeated taps on this page, the second refuses while another
// download is running anywhere in the application.
void QVResourceDeckDetailWidgetState::downLoadFile()
{
    if (m_downloading) return;
    if (DioManager::getInstance().downloadRunning) {
        Notices::current().toast(App::changeLangeString(this, QStringLiteral("已有文件正在下载，请稍后再试")));
        return;
    }
    // The address comes from the service: only a web address is fetched, never a local file.
    const QUrl url(ResourceSummary::text(field("link_url")));
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
        Notices::current().toast(App::changeLangeString(this, QStringLiteral("下载失败")));
        return;
    }
    const QString path = packagePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    // A file left at this path by an earlier run must not be mistaken for the new package.
    QFile::remove(path);
    // Set before the request starts, so that the destructor removes a partial file if the page
    // closes meanwhile. Both callbacks reset it; on success that happens before importReady, which
    // leaves the finished file to the import.
    m_downloading = true;
    const QString status = App::changeLangeString(this, QStringLiteral("下载中～"));
    Notices::current().progress(status, 0);
    request::download(
        this, url, path, [status](double fraction) { Notices::current().progress(status, fraction); },
        [this, path] {
            m_downloading = false;
            Notices::current().dismissLoading();
            const Json cover = field("cover_img");
            if (cover.is_string() && !cover.get<std::string>().empty())
                ImportDialogState::pendingDeckCover() = QString::fromStdString(cover.get<std::string>());
            Q_EMIT importReady(path);
        },
        [this] {
            m_downloading = false;
            Notices::current().dismissLoading();
        });
}

// Ends the step that importReady began. An import that did not succeed only reads the details
// again; a successful one is also reported to the server.
void QVResourceDeckDetailWidgetState::importDone(ImportDialogState::Outcome outcome)
{
    // A cover the import did not take must not reach the next package imported.
    ImportDialogState::pendingDeckCover().clear();
    QFile::remove(packagePath());
    if (outcome != ImportDialogState::Outcome::Imported) {
        getDeckInfo();
        return;
    }
    Notices::current().success(App::changeLangeString(this, QStringLiteral("导入成功，请到首页刷新查看")));
    // The figures are read again once the record is answered, so that they count this import.
    request::postRequestResponse(
        this, QStringLiteral("api/resource/ResourceDownloadImportRecord"),
        Json{{"user_id", AppState::instance().userIdString.toStdString()},
             {"resource_id", std::to_string(m_resourceId)}},
        [this](const Json&) { getDeckInfo(); }, [this] { getDeckInfo(); });
}

// Takes the part after the first comma, so "data:image/png;base64,AAAA" decodes "AAAA"; text
// without a comma is decoded whole. Data that is no picture gives a null image, which the caller
// has to check.
QImage QVResourceDeckDetailWidgetState::base64Image(const QString& text)
{
    const QStringList pieces = text.split(QLatin1Char(','));
    const QString body = pieces.size() > 1 ? pieces.at(1) : text;
    return QImage::fromData(QByteArray::fromBase64(body.toLatin1()));
}
