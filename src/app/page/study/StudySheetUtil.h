#pragma once

#include "App.h"

#include <QLabel>
#include <QScrollArea>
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

    // A centred title over a scroll area, for sheets that can be taller than a short window.
    static QScrollArea* titledScroll(QWidget* sheet, const QString& title)
    {
        auto* outer = new QVBoxLayout(sheet);
        outer->setContentsMargins(0, 16, 0, 0);
        outer->setSpacing(8);
        auto* label = new QLabel(App::changeLangeString(sheet, title), sheet);
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(QStringLiteral("font-size: 17px; font-weight: 600; color: #333333;"));
        outer->addWidget(label);
        auto* scroll = new QScrollArea(sheet);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        outer->addWidget(scroll, 1);
        return scroll;
    }

    // A white content column for such a scroll area, `top` pixels below the title.
    static QVBoxLayout* scrollContent(QScrollArea* scroll, int top)
    {
        auto* content = new QWidget(scroll);
        content->setObjectName(QStringLiteral("sheetContent"));
        content->setStyleSheet(QStringLiteral("#sheetContent { background: white; }"));
        auto* column = new QVBoxLayout(content);
        column->setContentsMargins(16, top, 16, 16);
        column->setSpacing(12);
        scroll->setWidget(content);
        return column;
    }
};
