#pragma once

#include <QString>
#include <QWidget>

#include <functional>

// The package import dialog. Until the importer's dialog arrives it only names the file and hands
// back through `onDone`; the caller closes it there.
class ImportDialog : public QWidget
{
    Q_OBJECT
public:
    ImportDialog(std::function<void()> onDone, QString filePath, QWidget* parent = nullptr);
};
