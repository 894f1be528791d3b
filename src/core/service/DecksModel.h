#pragma once

#include "common/Json.h"
#include "common/Row.h"

#include <QString>
#include <QVariantMap>

// One deck's view for today: its counters over the whole subtree and the three study lists
// (changeable copies of cards rows).
struct DecksModel
{
    Json deckMap = Json::object();
    QString subIdsStr;
    qint64 todayNwCount = 0;
    qint64 todayRevCout = 0;
    qint64 todayStudyedCount = 0;
    qint64 totalLearned = 0;
    qint64 totalCount = 0;
    qint64 totalNwCount = 0;
    qint64 totalLearning = 0;
    qint64 totalGrasp = 0;
    RowList todayNwCardList;
    RowList todayRevCardList;
    RowList todayLearningList;

    // A missing integer gives 0, a missing list an empty one; "deckMap" may be a QVariantMap or a
    // JSON text.
    static DecksModel fromMap(const QVariantMap& map);
};
