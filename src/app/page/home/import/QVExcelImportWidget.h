#pragma once

#include "QVExcelImportWidgetState.h"
#include "common/net/StockImageClient.h"
#include "component/Route.h"

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QVImporterTargetRows;

// Where the page's five sample pictures come from. `folder` is the address the names
// "excel_sample_1.png" … "_5.png" are added to ("" for the drawings packaged with the application);
// `fetch` downloads one of them (the network pictures' size cap and timeouts unless replaced).
struct ExcelSamplePictures
{
    QString folder;
    std::function<void(QObject* context, const QString& url, StockImageClient::OnBytes done)> fetch;
    // The folder of the settings (MORVANE_EXCEL_SAMPLES_URL, else the preference "excelSamplesUrl") and an
    // HTTP fetch.
    static ExcelSamplePictures fromApp();
};

// The page "Excel制卡": cards from the rows of XLSX workbooks, one note per row. `onDone` runs once
// after the page has closed, however it closed; when a run was still going on, once it has ended.
class QVExcelImportWidget : public QWidget, public RouteAware
{
    Q_OBJECT
public:
    explicit QVExcelImportWidget(std::function<void()> onDone, QWidget* parent = nullptr,
                                 ExcelImportOptions options = {},
                                 ExcelSamplePictures pictures = ExcelSamplePictures::fromApp());

    QVExcelImportWidgetState& state() const { return *m_state; }
    QVImporterTargetRows* targetRows() const { return m_rows; }
    QPushButton* startButton() const { return m_start; }
    QPushButton* uploadButton() const { return m_upload; }
    // The five sample pictures, in the order of their headings.
    const QList<QLabel*>& samplePictures() const { return m_pictures; }

    void routeClosed(const QVariant& result) override;

private:
    void redraw();
    void loadSamples(const ExcelSamplePictures& pictures);

    QVExcelImportWidgetState* m_state;
    std::function<void()> m_onDone;
    QVImporterTargetRows* m_rows = nullptr;
    QPushButton* m_start = nullptr;
    QPushButton* m_upload = nullptr;
    QList<QLabel*> m_pictures;
};
