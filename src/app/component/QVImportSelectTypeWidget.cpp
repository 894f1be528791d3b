#include "QVImportSelectTypeWidget.h"

#include "App.h"
#include "component/Route.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

QVImportSelectTypeWidget::QVImportSelectTypeWidget(std::function<void(int)> onSelect, QWidget* parent) : QWidget(parent)
{
    static const std::pair<int, const char*> kinds[] = {{0, "文本导入"}, {1, "Anki导入"},  {2, "PDF导入"},
                                                        {3, "Word导入"}, {4, "Excel导入"}, {5, "图片视频导入"},
                                                        {6, "AI制卡"},   {12, "大纲导入"}};
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(20, 16, 20, 16);
    auto* title = new QLabel(App::changeLangeString(this, QStringLiteral("导入文件")), this);
    title->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: 600; color: #333333;"));
    grid->addWidget(title, 0, 0, 1, 2);
    int at = 0;
    for (const auto& [code, label] : kinds) {
        auto* tile = new QPushButton(App::changeLangeString(this, QString::fromUtf8(label)), this);
        tile->setObjectName(QStringLiteral("importType%1").arg(code));
        tile->setMinimumHeight(48);
        connect(tile, &QPushButton::clicked, this, [this, onSelect, code = code] {
            if (Route* route = Route::of(this)) route->close();
            if (onSelect) onSelect(code);
        });
        grid->addWidget(tile, 1 + at / 2, at % 2);
        ++at;
    }
}
