#pragma once

#include "common/Json.h"

#include <QObject>
#include <QString>

#include <optional>

// The account centre's data and operations: which outside identities are bound to the account, and
// their binding and unbinding. The WeChat and Apple rows do nothing until the binding state arrives.
class QVMineAccountCenterWidgetState : public QObject
{
    Q_OBJECT
public:
    enum class Kind { Wechat, Apple, Mobile };

    explicit QVMineAccountCenterWidgetState(QObject* parent = nullptr);

    // The data of the last accepted binding-state reply; nullopt before one arrives.
    const std::optional<Json>& bindInfo() const { return m_bindInfo; }
    // "" before the binding state arrives, "(已绑定)" or "(未绑定)" after.
    QString status(Kind kind) const;
    bool isBound(Kind kind) const;

    void getBanningInfo();
    // A tap on the WeChat or Apple row: unbinding asks first.
    void wechatRow();
    void appleRow();
    // Binds the Apple ID whose credential the user grants.
    void banningApple();

Q_SIGNALS:
    void changed();

private:
    void askToUnbind(const char* type, const QString& title, const QString& message);
    void unbind(const char* type);
    void bindWithCode(const QString& path, const char* codeKey, const QString& code);

    std::optional<Json> m_bindInfo;
};
