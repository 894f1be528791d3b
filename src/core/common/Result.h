#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

// The outcome of a service operation as screens see it: code 0 success, 1 error.
class Result
{
public:
    static Result success(std::optional<QVariantMap> data = std::nullopt);
    static Result error(const QString& message);

    int code() const { return m_code; }
    bool ok() const { return m_code == 0; }
    const QString& message() const { return m_message; }
    const std::optional<QVariantMap>& data() const { return m_data; }

    QString toString() const;

private:
    Result(int code, QString message, std::optional<QVariantMap> data);

    int m_code;
    QString m_message;
    std::optional<QVariantMap> m_data;
};
