#pragma once

#include "common/MethodChannel.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

// Stands for the native host behind the purchase channel: it answers each "apple_pay" with a scripted
// "apple_pay_back", as a platform store would once the user paid. Attached for its lifetime.
class FakePurchaseHost
{
public:
    explicit FakePurchaseHost(MethodChannel& channel) : m_channel(channel)
    {
        m_channel.setHost([this](const QString& method, const QVariant& argument) {
            if (method != QStringLiteral("apple_pay")) return;
            products.append(argument.toString());
            if (receipt) m_channel.receive(QStringLiteral("apple_pay_back"), *receipt);
        });
    }
    ~FakePurchaseHost() { m_channel.setHost(nullptr); }
    FakePurchaseHost(const FakePurchaseHost&) = delete;
    FakePurchaseHost& operator=(const FakePurchaseHost&) = delete;

    // A late answer: the host's "apple_pay_back" now.
    void answer(const QVariant& text) { m_channel.receive(QStringLiteral("apple_pay_back"), text); }

    // The receipt each purchase is answered with at once; nullopt: no answer until answer().
    std::optional<QString> receipt;
    // The products the application asked to pay, in order.
    QStringList products;

private:
    MethodChannel& m_channel;
};
