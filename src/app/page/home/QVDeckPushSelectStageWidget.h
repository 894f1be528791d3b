/*
 * Presets the shared picker to show each entry's "stage" text and to read its id from "stage_id";
 * the behaviour is inherited.
 */
#pragma once

#include "QVDeckPushSelectWidget.h"
#include "ShownText.h"

// The stage picker of the publish page.
class QVDeckPushSelectStageWidget : public QVDeckPushSelectWidget
{
    Q_OBJECT
public:
    QVDeckPushSelectStageWidget(Json entries, OnSelect onSelect, QWidget* parent = nullptr)
        : QVDeckPushSelectWidget(t(nullptr, "选择分类"), "stage", "stage_id", std::move(entries), std::move(onSelect),
                                 parent)
    {
    }
};
