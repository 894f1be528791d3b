#include "ImportDialog.h"

#include "App.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ImportDialog::ImportDialog(std::function<void()> onDone, QString filePath, QWidget* parent) : QWidget(parent)
{
    setFixedSize(300, 180);
    setStyleSheet(QStringLiteral("background: white; border-radius: 12px;"));
    auto* column = new QVBoxLayout(this);
    auto* name = new QLabel(QDir::toNativeSeparators(filePath), this);
    name->setWordWrap(true);
    column->addWidget(new QLabel(App::changeLangeString(this, QStringLiteral("导入记忆库")), this));
    column->addWidget(name, 1);
    auto* done = new QPushButton(App::changeLangeString(this, QStringLiteral("确定")), this);
    connect(done, &QPushButton::clicked, this, [onDone] {
        if (onDone) onDone();
    });
    column->addWidget(done);
}
