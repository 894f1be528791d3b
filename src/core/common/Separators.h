#pragma once

#include <QChar>
#include <QString>

// The separators inside stored texts: deck names nest with "::", a note's fields are joined by 0x1F.
inline const QString kDeckSeparator = QStringLiteral("::");
inline constexpr QChar kFieldSeparator(0x1f);
