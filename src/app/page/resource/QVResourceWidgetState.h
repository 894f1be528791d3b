#pragma once

#include "common/Json.h"
#include "store/ResourcePager.h"

#include <QObject>
#include <QString>

// The store tab's data: the stages, the labels of the chosen stage and the paged resource list, with
// an optional title search that overrides the stage and label while it is in force.
class QVResourceWidgetState : public QObject
{
    Q_OBJECT
public:
    explicit QVResourceWidgetState(QObject* parent = nullptr);

    // The three opening requests, sent together.
    void open();
    void getStageList();
    void getTagList(bool reloadList);
    void getDecksList(bool isLoadMore);
    // `text` becomes the search in force (empty ends it) and page 1 reloads.
    void serachDecks(const QString& text);
    void chooseStage(int stageId);
    void chooseLabel(int labelId);

    const Json& stageList() const { return m_stageList; }
    const Json& labelList() const { return m_labelList; }
    int stageId() const { return m_stageId; }
    int labelId() const { return m_labelId; }
    const QString& title() const { return m_title; }
    const ResourcePager& pager() const { return m_pager; }

Q_SIGNALS:
    void changed();

private:
    Json m_stageList = Json::array();
    Json m_labelList = Json::array();
    int m_stageId = 0;
    int m_labelId = 0;
    QString m_title;
    ResourcePager m_pager;
    // A stage tapped after another drops the first one's late labels.
    uint64_t m_labelGeneration = 0;
};
