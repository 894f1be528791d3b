#pragma once

#include <QString>
#include <QVariant>

#include <ostream>

// Readable failure messages for Qt values.
void PrintTo(const QString& value, std::ostream* os);
void PrintTo(const QVariant& value, std::ostream* os);
void PrintTo(const QStringList& value, std::ostream* os);

// Table rows of parameterised tests print as their name instead of raw bytes.
template <class T>
requires requires(const T& t)
{
    t.name;
}
void PrintTo(const T& value, std::ostream* os)
{
    *os << value.name;
}
