#pragma once

#include "component/QVPlaceholderPage.h"

class QVCollectionSummaryWidget;

// The deck list, first tab of the shell. Until the deck list arrives it shows what the collection holds,
// reloads it on "refreshDecks", and takes note of files handed to the application.
class Morvane_HomeWidget : public QVPlaceholderPage
{
    Q_OBJECT
public:
    explicit Morvane_HomeWidget(QWidget* parent = nullptr);

    int reloadCount() const { return m_reloads; }
    const QString& lastOpenedPath() const { return m_lastOpenedPath; }

private:
    void reload();
    void openFile(const QString& path);

    QVCollectionSummaryWidget* m_summary;
    int m_reloads = 0;
    QString m_lastOpenedPath;
};
