/*
 * Saves a window's normal geometry and maximised flag as a small JSON file and puts the window
 * back from it. save() hands the window's state to write(); restore() takes what read() finds
 * through place(), which checks it against the screens present now. An unusable file reads as
 * nothing, so restore() leaves the window alone, and a failed write is only logged.
 */
#include "WindowPlacement.h"

#include "common/Json.h"
#include "common/Log.h"
#include "service/FileService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <QScreen>
#include <QWidget>

namespace {

constexpr qint64 kMaxFileBytes = 4096;
// How much of the window's top edge must be on a screen for the user to reach it and move the window.
constexpr int kGrabWidth = 120;
constexpr int kGrabHeight = 32;

QRect boundedTo(QRect rect, const QRect& screen, const QSize& minimum)
{
    // The minimum is applied last and so wins: 3000 wide on a 1920 screen becomes 1920, but on a
    // 700 screen with a minimum of 800 it becomes 800.
    rect.setWidth(std::max(minimum.width(), std::min(rect.width(), screen.width())));
    rect.setHeight(std::max(minimum.height(), std::min(rect.height(), screen.height())));
    return rect;
}

} // namespace

QString WindowPlacement::defaultFile()
{
    const auto preferences = FileService::getPreferencesFilePath();
    if (!preferences) return QString();
    return QFileInfo(*preferences).dir().filePath(QStringLiteral("window.json"));
}

WindowPlacement::WindowPlacement(QString file) : m_file(std::move(file)) {}

std::optional<WindowPlacement::Saved> WindowPlacement::read() const
{
    if (m_file.isEmpty()) return std::nullopt;
    QFile file(m_file);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    // Asking for one byte over the limit tells a file of exactly 4096 bytes, which passes, from a
    // longer one.
    const QByteArray bytes = file.read(kMaxFileBytes + 1);
    if (bytes.size() > kMaxFileBytes) return std::nullopt;
    const Json json = parseJson(bytes);
    if (!json.is_object()) return std::nullopt;
    // A missing key or a fraction such as 800.5 gives nothing, and one such value voids the whole
    // file.
    const auto number = [&json](const char* key) -> std::optional<int> {
        const auto found = json.find(key);
        if (found == json.end() || !found->is_number_integer()) return std::nullopt;
        return found->get<int>();
    };
    const auto x = number("x"), y = number("y"), width = number("width"), height = number("height");
    if (!x || !y || !width || !height || *width <= 0 || *height <= 0) return std::nullopt;
    const auto maximized = json.find("maximized");
    return Saved{QRect(*x, *y, *width, *height),
                 maximized != json.end() && maximized->is_boolean() && maximized->get<bool>()};
}

Expected<void> WindowPlacement::write(const Saved& saved) const
{
    if (m_file.isEmpty()) return Error{1, QStringLiteral("No configuration folder for the window's place")};
    Json json = Json::object();
    json["x"] = saved.normal.x();
    json["y"] = saved.normal.y();
    json["width"] = saved.normal.width();
    json["height"] = saved.normal.height();
    json["maximized"] = saved.maximized;
    const QByteArray bytes = QByteArray::fromStdString(json.dump());
    QSaveFile out(m_file);
    // QSaveFile replaces the old file only in commit(), so a write that fails halfway leaves the
    // last good one.
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        return Error{1, QStringLiteral("Cannot write %1: %2").arg(m_file, out.errorString())};
    return success();
}

QRect WindowPlacement::place(const QRect& saved, const QList<QRect>& screens, const QRect& primary,
                             const QSize& minimum)
{
    const QRect grab(saved.topLeft(), QSize(saved.width(), kGrabHeight));
    for (const QRect& screen : screens) {
        // On a screen spanning 0 to 1919, a 1000 wide window at x 1850 shows 70 pixels, under 120,
        // and is refused; at x 1700 it shows 220 and stays. All 32 rows must show too, so a top
        // edge at y -10 fails.
        const QRect reachable = grab.intersected(screen);
        if (reachable.width() >= std::min(kGrabWidth, saved.width()) && reachable.height() >= kGrabHeight)
            return boundedTo(saved, screen, minimum);
    }
    // Bounded first, then centred: a later change of size would keep the top left corner and shift
    // the centre.
    QRect centred = boundedTo(saved, primary, minimum);
    centred.moveCenter(primary.center());
    return centred;
}

bool WindowPlacement::restore(QWidget& window) const
{
    const auto saved = read();
    if (!saved) return false;
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.append(screen->availableGeometry());
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary) return saved->maximized;
    window.setGeometry(place(saved->normal, screens, primary->availableGeometry(), window.minimumSize()));
    return saved->maximized;
}

void WindowPlacement::save(const QWidget& window) const
{
    // A maximised window's own geometry is the screen's; the one it goes back to is the normal geometry.
    const bool maximized = window.isMaximized();
    const QRect normal = maximized ? window.normalGeometry() : window.geometry();
    // An invalid rectangle would be refused by read() anyway; the earlier file stays instead.
    if (!normal.isValid()) return;
    if (auto written = write({normal, maximized}); !written)
        qCWarning(lcApp).noquote() << "window place not kept:" << written.error().message;
}
