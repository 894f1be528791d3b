#pragma once

#include <QList>
#include <QVariantMap>

// A database row travels as a map from column name to value. Kept behind one alias so that it can
// become a lighter type if measurements ask for it.
using Row = QVariantMap;
using RowList = QList<Row>;
