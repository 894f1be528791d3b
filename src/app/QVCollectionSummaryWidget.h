#pragma once

#include <QWidget>

class DbService;
class QLabel;

// The first window: what the opened collection holds, or why it could not be opened.
class QVCollectionSummaryWidget : public QWidget
{
    Q_OBJECT
public:
    explicit QVCollectionSummaryWidget(QWidget* parent = nullptr);

    void showCollection(DbService& db);
    void showFailure(const QString& message);

    QString statusText() const;

private:
    QLabel* m_title;
    QLabel* m_status;
};
