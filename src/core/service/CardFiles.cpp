/*
 * Checks a name part by part as text, then checks on disk where an existing entry really leads. A
 * name with no file behind it still gets its path.
 */
#include "CardFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace CardFiles {

std::optional<QString> resolve(const QString& root, const QString& name)
{
    if (root.isEmpty() || name.isEmpty() || name.contains(QLatin1Char('\\')) || name.contains(QLatin1Char(':')) ||
        name.contains(QChar(0)))
        return std::nullopt;
    const QStringList parts = name.split(QLatin1Char('/'));
    for (const QString& part : parts) {
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String("..")) return std::nullopt;
    }
    // Sub-folders are open only below the bundle folder; a flat name skips this test.
    if (parts.size() > 1 && parts.first() != QLatin1String(kBundleFolder)) return std::nullopt;
    const QString path = QDir(root).filePath(name);
    const QFileInfo info(path);
    // exists() follows links and is false for a dangling one, hence isSymLink(); its canonical
    // path is empty and is refused.
    if (info.isSymLink() || info.exists()) {
        // A link in the folder may point anywhere: serve only what really lies inside it.
        const QString target = info.canonicalFilePath();
        const QString base = QFileInfo(root).canonicalFilePath();
        // The added slash keeps "/data/media-old" from passing as inside "/data/media".
        if (target.isEmpty() || base.isEmpty() || !target.startsWith(base + QLatin1Char('/'))) return std::nullopt;
    }
    return path;
}

} // namespace CardFiles
