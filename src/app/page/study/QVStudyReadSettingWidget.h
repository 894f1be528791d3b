#pragma once

#include "service/DecksModel.h"

#include <QWidget>

// The "朗读设置" sheet of one top-level deck: the read-aloud switches and that deck's voices.
class QVStudyReadSettingWidget : public QWidget
{
    Q_OBJECT
public:
    explicit QVStudyReadSettingWidget(DecksModel model, QWidget* parent = nullptr);

    const DecksModel& model() const { return m_model; }

private:
    DecksModel m_model;
};
