/*
 * Presets the shared picker to show each entry's "label" text and to read its id from "label_id";
 * the behaviour is inherited.
 */
#pragma once

#include "QVDeckPushSelectWidget.h"
#include "ShownText.h"

// The label picker of the publish page.
class QVDeckPushSelectTagWidget : public QVDeckPushSelectWidget
{
    Q_OBJECT
public:
    QVDeckPushSelectTagWidget(Json entries, OnSelect onSelect, QWidget* parent = nullptr)
        : QVDeckPushSelectWidget(t(nullptr, "选择记忆库"), "label", "label_id", std::move(entries), std::move(onSelect),
                                 parent)
    {
    }
};
