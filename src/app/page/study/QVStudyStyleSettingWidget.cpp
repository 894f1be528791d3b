#include "QVStudyStyleSettingWidget.h"

#include "StudySheetUtil.h"

#include "App.h"
#include "service/Preferences.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

const QString kFontSize = QStringLiteral("settingFontSize");
const QString kAlign = QStringLiteral("settingAlignStr");
const QString kBackColor = QStringLiteral("settingBackColorStr");
const QString kLayout = QStringLiteral("settingLayoutStr");

QLabel* rowTitle(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(App::changeLangeString(parent, text), parent);
    label->setStyleSheet(QStringLiteral("font-size: 14px; color: #666666;"));
    return label;
}

} // namespace

QVStudyStyleSettingWidget::QVStudyStyleSettingWidget(std::function<void()> onChanged, QWidget* parent)
    : QWidget(parent), m_onChanged(std::move(onChanged))
{
    auto* column = StudySheetUtil::titledColumn(this, QStringLiteral("布局样式"));
    column->setSpacing(10);

    auto* sizeRow = new QHBoxLayout;
    sizeRow->addWidget(rowTitle(this, QStringLiteral("字体大小")));
    m_fontSize = new QSpinBox(this);
    m_fontSize->setRange(10, 40);
    m_fontSize->setSuffix(QStringLiteral(" px"));
    sizeRow->addWidget(m_fontSize);
    sizeRow->addStretch();
    column->addLayout(sizeRow);
    connect(m_fontSize, &QSpinBox::valueChanged, this, [this](int value) {
        Preferences* prefs = App::app().sp();
        changed(prefs && prefs->setDouble(kFontSize, value).ok());
    });

    // The values are the ones the card page's style sheet understands.
    addChoices(column, QStringLiteral("卡片布局"), kLayout,
               {{QStringLiteral("顶部"), QStringLiteral("top")},
                {QStringLiteral("居中"), QStringLiteral("center")},
                {QStringLiteral("底部"), QStringLiteral("bottom")}});
    addChoices(column, QStringLiteral("文字对齐"), kAlign,
               {{QStringLiteral("左对齐"), QStringLiteral("left")},
                {QStringLiteral("居中"), QStringLiteral("center")},
                {QStringLiteral("右对齐"), QStringLiteral("right")}});
    addChoices(column, QStringLiteral("背景颜色"), kBackColor,
               {{QStringLiteral("白色"), QStringLiteral("#FFFFFF")},
                {QStringLiteral("米黄"), QStringLiteral("#F7F1E3")},
                {QStringLiteral("浅绿"), QStringLiteral("#E9F5E9")},
                {QStringLiteral("夜间"), QStringLiteral("#000000")}});

    auto* reset = new QPushButton(App::changeLangeString(this, QStringLiteral("重置")), this);
    reset->setCursor(Qt::PointingHandCursor);
    reset->setStyleSheet(QStringLiteral("QPushButton { border: 1px solid #DDDDDD; border-radius: 16px; padding: 6px;"
                                        " font-size: 14px; color: #333333; }"));
    m_reset = reset;
    connect(reset, &QPushButton::clicked, this, [this] {
        Preferences* prefs = App::app().sp();
        if (!prefs) return;
        bool stored = true;
        for (const QString& key : {kFontSize, kAlign, kBackColor, kLayout})
            stored = prefs->remove(key).ok() && stored;
        showStored();
        changed(stored);
    });
    column->addWidget(reset);
    column->addStretch();
    showStored();
}

void QVStudyStyleSettingWidget::addChoices(QVBoxLayout* column, const QString& title, const QString& key,
                                           const QList<std::pair<QString, QString>>& options)
{
    column->addWidget(rowTitle(this, title));
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    for (const auto& [label, value] : options) {
        auto* button = new QPushButton(App::changeLangeString(this, label), this);
        button->setCheckable(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setProperty("value", value);
        const bool swatch = value.startsWith(QLatin1Char('#'));
        button->setStyleSheet(
            QStringLiteral("QPushButton { border: 1px solid #DDDDDD; border-radius: 8px; padding: 6px 10px;"
                           " font-size: 13px; background: %1; color: %2; }"
                           " QPushButton:checked { border: 2px solid #4A7BF7; }")
                .arg(swatch ? value : QStringLiteral("white"),
                     value == QStringLiteral("#000000") ? QStringLiteral("white") : QStringLiteral("#333333")));
        group->addButton(button);
        row->addWidget(button, 1);
        connect(button, &QPushButton::clicked, this, [this, key, value] {
            Preferences* prefs = App::app().sp();
            changed(prefs && prefs->setString(key, value).ok());
        });
    }
    column->addLayout(row);
    m_groups.insert(key, group);
}

QAbstractButton* QVStudyStyleSettingWidget::choice(const QString& key, const QString& value) const
{
    const QButtonGroup* group = m_groups.value(key);
    if (!group) return nullptr;
    for (QAbstractButton* button : group->buttons())
        if (button->property("value").toString() == value) return button;
    return nullptr;
}

void QVStudyStyleSettingWidget::showStored()
{
    const Preferences* prefs = App::app().sp();
    const QSignalBlocker block(m_fontSize);
    m_fontSize->setValue(prefs ? int(prefs->getDouble(kFontSize).value_or(kDefaultFontSize)) : kDefaultFontSize);
    for (auto it = m_groups.cbegin(); it != m_groups.cend(); ++it) {
        const QString stored = prefs ? prefs->getString(it.key()).value_or(QString()) : QString();
        // An unset preference leaves every option unmarked: the card keeps its own style.
        it.value()->setExclusive(false);
        for (QAbstractButton* button : it.value()->buttons())
            button->setChecked(button->property("value").toString() == stored);
        it.value()->setExclusive(true);
    }
}

void QVStudyStyleSettingWidget::changed(bool stored)
{
    if (stored && m_onChanged) m_onChanged();
}
