#include "CardFiles.h"

#include <QDir>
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
    if (parts.size() > 1 && parts.first() != QLatin1String(kBundleFolder)) return std::nullopt;
    return QDir(root).filePath(name);
}

} // namespace CardFiles
