/*
 * Builds results through two factories, so that code 0 goes with an empty message and code 1
 * carries no data.
 */
#include "Result.h"

#include <QJsonDocument>
#include <QJsonObject>

Result::Result(int code, QString message, std::optional<QVariantMap> data)
    : m_code(code), m_message(std::move(message)), m_data(std::move(data))
{
}

Result Result::success(std::optional<QVariantMap> data)
{
    return Result(0, QString(), std::move(data));
}

Result Result::error(const QString& message)
{
    return Result(1, message, std::nullopt);
}

QString Result::toString() const
{
    QString dataText = QStringLiteral("null");
    if (m_data)
        dataText =
            QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(*m_data)).toJson(QJsonDocument::Compact));
    // Message and data go in with one call: chained calls would also replace a "%3" that occurs
    // inside the message.
    return QStringLiteral("Result{code: %1, message: %2, data: %3}").arg(m_code).arg(m_message, dataText);
}
