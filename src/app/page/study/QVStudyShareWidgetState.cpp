/*
 * Supplies the share card's content and turns the captured card into one scratch picture on disk.
 * The theme, body, date and QR helpers serve the drawing, while exportImage() captures the card,
 * moves the file into the share folder and records its path in m_lastExport. The next export and
 * the destructor delete by that path, so it must only name a file this object owns.
 */
#include "QVStudyShareWidgetState.h"

#include "App.h"
#include "common/StringUtil.h"
#include "common/TimeUtil.h"
#include "component/RepaintBoundaryUtils.h"
#include "service/FileService.h"

#include <QFile>
#include <QFileInfo>

QVStudyShareWidgetState::QVStudyShareWidgetState(QString sortField, QString fields, QString deckLabel, QObject* parent)
    : QObject(parent), m_sortField(std::move(sortField)), m_fields(std::move(fields)), m_deckLabel(std::move(deckLabel))
{
}

QVStudyShareWidgetState::~QVStudyShareWidgetState()
{
    // The picture has been handed over by now (clipboard, saved copy); the scratch file goes.
    if (!m_lastExport.isEmpty()) QFile::remove(m_lastExport);
}

const QList<QVStudyShareWidgetState::Theme>& QVStudyShareWidgetState::themes()
{
    // The position in this list is the theme number, so reordering it changes what each number
    // selects.
    static const QList<Theme> list{
        {"assets/images/share_item1.png", QColor(0xA7E59A), {QColor(0xCAFF6C), QColor(0xFFFFFF)}, true},
        {"assets/images/share_item2.png", QColor(0xE2FFC3), {QColor(0xCAFF6C), QColor(0x9DFF4A)}, false},
        {"assets/images/share_item3.png",
         QColor(0x4A68CA),
         {QColor(0xC8A5FF), QColor(0xAEDEFF), QColor(0x8BFFF3)},
         false},
    };
    return list;
}

void QVStudyShareWidgetState::setTheme(int theme)
{
    // An unknown number or the current theme is ignored without a signal.
    if (theme < 0 || theme >= themes().size() || theme == m_theme) return;
    m_theme = theme;
    Q_EMIT themeChanged(theme);
}

QString QVStudyShareWidgetState::contentString(const QString& sortField, const QString& fields)
{
    // The 0x1f separators become line breaks first, so neighbouring fields do not run together.
    // With the sort field "cat", the fields "cat" and "a pet" end up as just "a pet".
    QString text = StringUtil::removeHtmlTags(QString(fields).replace(QChar(0x1f), QLatin1Char('\n')));
    if (!sortField.isEmpty() && text.startsWith(sortField)) text.remove(0, sortField.size());
    if (text.startsWith(QLatin1Char('\n'))) text.remove(0, 1);
    return text;
}

QString QVStudyShareWidgetState::dateText(qint64 ms)
{
    return TimeUtil::format(App::changeLangeString(nullptr, QStringLiteral("yyyy年MM月dd日")), ms);
}

std::optional<QString> QVStudyShareWidgetState::qrText(const QString& serviceBaseUrl)
{
    QString base = serviceBaseUrl.trimmed();
    if (base.isEmpty()) return std::nullopt;
    // The appended path begins with a slash, so trailing ones are cut to avoid doubling it.
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + QString::fromLatin1(kAppStorePath);
}

Expected<QString> QVStudyShareWidgetState::exportImage()
{
    auto captured = RepaintBoundaryUtils::captureImage();
    if (!captured) return captured.error();
    // The picture is ours to tidy: it lives with our other scratch files, and only the newest stays.
    const auto temp = FileService::getTempPath();
    auto folder = temp ? FileService::ensureFolder(FileService::join(*temp, QStringLiteral("Morvane/share")))
                       : Expected<QString>(temp.error());
    if (!folder) {
        QFile::remove(*captured);
        return folder.error();
    }
    const QString path = FileService::join(*folder, QFileInfo(*captured).fileName());
    if (path != *captured) {
        // QFile::rename() does not overwrite, so a file of that name must go first; the
        // surrounding test keeps this from deleting the capture itself.
        QFile::remove(path);
        if (!QFile::rename(*captured, path)) {
            QFile::remove(*captured);
            return Error{1, QStringLiteral("Cannot move the picture to %1").arg(path)};
        }
    }
    // A repeated file name must not delete the picture just moved there.
    if (!m_lastExport.isEmpty() && m_lastExport != path) QFile::remove(m_lastExport);
    m_lastExport = path;
    return path;
}
