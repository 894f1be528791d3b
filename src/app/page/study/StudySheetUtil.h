#pragma once

#include "App.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

// The layout the study screen's sheets share: a padded column headed by the sheet's title.
class StudySheetUtil
{
public:
    static QVBoxLayout* titledColumn(QWidget* sheet, const QString& title)
    {
        auto* column = new QVBoxLayout(sheet);
        column->setContentsMargins(20, 16, 20, 16);
        auto* label = new QLabel(App::changeLangeString(sheet, title), sheet);
        label->setStyleSheet(QStringLiteral("font-size: 17px; font-weight: 600; color: #333333;"));
        column->addWidget(label);
        return column;
    }
};
