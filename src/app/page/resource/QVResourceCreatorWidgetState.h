#pragma once

#include "common/Json.h"

#include <QObject>
#include <QString>

// One store author: the profile and the author's resources, by sales, from one request.
class QVResourceCreatorWidgetState : public QObject
{
    Q_OBJECT
public:
    explicit QVResourceCreatorWidgetState(int authorId, QObject* parent = nullptr);

    void getResourceList();

    int authorId() const { return m_authorId; }
    const Json& authorInfo() const { return m_authorInfo; }
    const Json& list() const { return m_list; }
    // The signature line: "暂无个性签名" for none, "" or the text "null".
    QString signature() const;
    bool qualityAuthor() const;
    // The tint of row `index` (counted from 0): the first three mark the best sellers.
    static QString rowTint(int index);

Q_SIGNALS:
    void changed();

private:
    int m_authorId;
    Json m_authorInfo;
    Json m_list = Json::array();
};
