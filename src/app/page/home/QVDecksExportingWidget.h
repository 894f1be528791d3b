#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// The publish's progress dialog: a white card with the export picture and the status text, and under it
// the close image. Closing it only hides the status; the publish goes on.
class QVDecksExportingWidget : public QWidget
{
    Q_OBJECT
public:
    explicit QVDecksExportingWidget(QWidget* parent = nullptr);

    // Shows `text` as the status while the dialog is shown.
    void onStatus(const QString& text);
    QString statusText() const;
    QPushButton* closeButton() const { return m_close; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* m_status;
    QPushButton* m_close;
};
