#include "QVStudyStyleSettingWidget.h"

#include "StudySheetUtil.h"

#include "App.h"
#include "service/Preferences.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

QVStudyStyleSettingWidget::QVStudyStyleSettingWidget(std::function<void()> onChanged, QWidget* parent) : QWidget(parent)
{
    Preferences* prefs = App::app().sp();
    auto* column = StudySheetUtil::titledColumn(this, QStringLiteral("布局样式"));
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("字体大小"), this));
    auto* size = new QSpinBox(this);
    size->setRange(10, 40);
    size->setValue(prefs ? int(prefs->getDouble(QStringLiteral("settingFontSize")).value_or(18)) : 18);
    row->addWidget(size);
    column->addLayout(row);
    connect(size, &QSpinBox::valueChanged, this, [prefs, onChanged](int value) {
        if (prefs && prefs->setDouble(QStringLiteral("settingFontSize"), value).ok() && onChanged) onChanged();
    });
    auto* reset = new QPushButton(QStringLiteral("重置"), this);
    connect(reset, &QPushButton::clicked, this, [prefs, onChanged, size] {
        if (!prefs) return;
        for (const char* key : {"settingFontSize", "settingAlignStr", "settingBackColorStr", "settingLayoutStr"})
            (void)prefs->remove(QString::fromLatin1(key));
        const QSignalBlocker block(size);
        size->setValue(18);
        if (onChanged) onChanged();
    });
    column->addWidget(reset);
    column->addStretch();
}
