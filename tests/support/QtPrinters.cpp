/*
 * Each overload writes its value as UTF-8 text; a QVariant goes through QDebug, which shows the
 * type beside the value.
 */
#include "QtPrinters.h"

#include <QDebug>

void PrintTo(const QString& value, std::ostream* os)
{
    *os << '"' << value.toStdString() << '"';
}

void PrintTo(const QVariant& value, std::ostream* os)
{
    QString text;
    QDebug(&text) << value;
    *os << text.toStdString();
}

void PrintTo(const QStringList& value, std::ostream* os)
{
    *os << '[' << value.join(QStringLiteral(", ")).toStdString() << ']';
}
