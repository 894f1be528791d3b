/*
 * Builds the page that turns spreadsheet rows into cards and leaves the reading and the run to its
 * state object. Control goes round in one direction: a button click calls the state, the state
 * signals a change, and redraw derives the upload label and the start button from what the state
 * then holds. The target rows write their choice back into the state the same way. Sample pictures
 * are requested once, while the page is being built. On closing, the page's callback either runs
 * at once or goes along with the run still in progress.
 */
#include "QVExcelImportWidget.h"

#include "App.h"
#include "QVImporterTargetRows.h"
#include "ShownText.h"
#include "component/ImageAssets.h"
#include "component/NavBackButton.h"
#include "service/Preferences.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <memory>
#include <utility>

namespace {

constexpr int kSampleWidth = 340;
constexpr int kSampleHeight = 150;
// A sample is a small picture of a sheet.
constexpr qint64 kSampleMaxBytes = 5LL * 1024 * 1024;

// Turns the label into a grey box with a message. A QLabel holds a pixmap or a text and setting
// one clears the other, so the empty pixmap must come first; set last, it would wipe the message.
void showSampleFailed(QLabel* picture)
{
    picture->setPixmap(QPixmap());
    picture->setText(t(picture, "加载失败"));
    picture->setStyleSheet(QStringLiteral("QLabel { background: #E5E5E5; color: #888888; font-size: 14px; }"));
}

void showSample(QLabel* picture, const QPixmap& pixmap)
{
    // A null pixmap stands for each kind of failure here: a drawing that did not load, a failed
    // download or bytes that are no picture.
    if (pixmap.isNull()) {
        showSampleFailed(picture);
        return;
    }
    picture->setText(QString());
    picture->setStyleSheet(QString());
    // Drawn for the label's own size: the packaged drawings come at three times their size.
    QPixmap fitted =
        pixmap.scaled(picture->size() * picture->devicePixelRatioF(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // The scaling above counts device pixels, and this ratio turns them back into layout units. At
    // ratio 2 the 340 x 150 label asks for 680 x 300; a picture of 1020 x 450 is reduced to that
    // and again takes up 340 x 150.
    fitted.setDevicePixelRatio(picture->devicePixelRatioF());
    picture->setPixmap(fitted);
}

} // namespace

ExcelSamplePictures ExcelSamplePictures::fromApp()
{
    ExcelSamplePictures pictures;
    // A setting like the other service addresses: the environment wins over the preference.
    pictures.folder = qEnvironmentVariable("MORVANE_EXCEL_SAMPLES_URL");
    // The preference is read only when the variable is unset or empty, and only with an
    // application present. If both give nothing, the folder stays empty, which loadSamples takes
    // as the packaged drawings.
    if (pictures.folder.isEmpty() && App::exists() && App::app().sp())
        pictures.folder = App::app().sp()->getString(QStringLiteral("excelSamplesUrl")).value_or(QString());
    pictures.fetch = [](QObject* context, const QString& url, StockImageClient::OnBytes done) {
        // The client only downloads here; it lives as long as the page asking.
        auto* network = new QNetworkAccessManager(context);
        // Shared, because the completion callback below keeps a reference: the client would
        // otherwise be destroyed as soon as this function returns, with the download still going
        // on.
        auto client = std::make_shared<HttpStockImageClient>(QString(), QString(), network);
        client->download(context, url, kSampleMaxBytes,
                         [client, done = std::move(done)](const Expected<QByteArray>& bytes) { done(bytes); });
    };
    return pictures;
}

// The state is made in the initializer list because the rows and button connections below need it.
// The first redraw comes last, as it uses both buttons.
QVExcelImportWidget::QVExcelImportWidget(std::function<void()> onDone, QWidget* parent, ExcelImportOptions options,
                                         ExcelSamplePictures pictures)
    : QWidget(parent), m_state(new QVExcelImportWidgetState(std::move(options), this)), m_onDone(std::move(onDone))
{
    setObjectName(QStringLiteral("excelImport"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#excelImport { background: white; }"));

    QHBoxLayout* bar = NavBackButton::titledBar(this, t(this, "Excel制卡"));
    // The start action takes the place of the spacer that balances the back control.
    delete bar->takeAt(bar->count() - 1);
    m_start = new QPushButton(t(this, "开始制卡"), this);
    m_start->setObjectName(QStringLiteral("startImport"));
    m_start->setFlat(true);
    m_start->setCursor(Qt::PointingHandCursor);
    m_start->setStyleSheet(QStringLiteral(
        "QPushButton { color: #1DB954; font-size: 15px; font-weight: 600; border: none; padding: 0 12px; }"
        "QPushButton:disabled { color: #A8DDB9; }"));
    connect(m_start, &QPushButton::clicked, m_state, &QVExcelImportWidgetState::creatCards);
    bar->setContentsMargins(8, 4, 8, 4);
    bar->addWidget(m_start);

    m_rows = new QVImporterTargetRows(m_state->targets, this);
    // The rows widget works on its own targets, so the state takes them over whole after each
    // change; creatCards reads only the state's.
    connect(m_rows, &QVImporterTargetRows::changed, this, [this] {
        m_state->targets = m_rows->targets();
        redraw();
    });

    m_upload = new QPushButton(this);
    m_upload->setObjectName(QStringLiteral("uploadExcel"));
    m_upload->setCursor(Qt::PointingHandCursor);
    m_upload->setMinimumHeight(52);
    m_upload->setStyleSheet(QStringLiteral("QPushButton { background: #F5F6FA; border: 1px dashed #C8CCD6; "
                                           "border-radius: 10px; color: #333333; font-size: 15px; padding: 0 16px; }"
                                           "QPushButton:disabled { color: #999999; }"));
    connect(m_upload, &QPushButton::clicked, m_state, &QVExcelImportWidgetState::readExcel);

    auto* notice = new QLabel(t(this, "请按选择的模版类型，制作Excel表格，表格的列依次作为目标模版的各字段"), this);
    notice->setWordWrap(true);
    notice->setStyleSheet(QStringLiteral("color: #F44336; font-size: 13px;"));

    auto* samples = new QWidget;
    auto* samplesLayout = new QVBoxLayout(samples);
    samplesLayout->setContentsMargins(0, 0, 0, 0);
    samplesLayout->setSpacing(8);
    // The order is fixed by the file names: loadSamples numbers the pictures by their place in
    // m_pictures, so the third heading gets excel_sample_3.png. A heading added or moved needs its
    // picture renumbered too.
    for (const char* heading : {"问答题格式", "选择题1格式", "挖空题格式", "选择题2格式", "知识点格式"}) {
        auto* title = new QLabel(t(this, heading), samples);
        title->setStyleSheet(QStringLiteral("color: #333333; font-size: 15px; font-weight: 600;"));
        auto* picture = new QLabel(samples);
        picture->setFixedSize(kSampleWidth, kSampleHeight);
        picture->setAlignment(Qt::AlignCenter);
        samplesLayout->addWidget(title);
        samplesLayout->addWidget(picture, 0, Qt::AlignHCenter);
        samplesLayout->addSpacing(8);
        m_pictures.append(picture);
    }
    samplesLayout->addStretch(1);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // The samples widget was made without a parent; the scroll area takes ownership of it here.
    scroll->setWidget(samples);
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: white; }"));

    auto* body = new QVBoxLayout;
    body->setContentsMargins(16, 8, 16, 0);
    body->setSpacing(14);
    body->addWidget(m_rows);
    body->addWidget(m_upload);
    body->addWidget(notice);
    body->addWidget(scroll, 1);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addLayout(bar);
    page->addLayout(body, 1);

    connect(m_state, &QVExcelImportWidgetState::changed, this, &QVExcelImportWidget::redraw);
    loadSamples(pictures);
    redraw();
}

void QVExcelImportWidget::loadSamples(const ExcelSamplePictures& pictures)
{
    for (qsizetype i = 0; i < m_pictures.size(); ++i) {
        QLabel* picture = m_pictures[i];
        const QString name = QStringLiteral("excel_sample_%1.png").arg(i + 1);
        // Without an address or without a fetch function there is nothing to download, and the
        // packaged drawing of the same name is shown at once.
        if (pictures.folder.isEmpty() || !pictures.fetch) {
            showSample(picture, ImageAssets::pixmap(QStringLiteral("assets/images/") + name));
            continue;
        }
        QString folder = pictures.folder;
        // Both forms of the address work: "samples" and "samples/" each give
        // "samples/excel_sample_1.png".
        if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
        // The label is the context: a page closed first drops the answer.
        pictures.fetch(picture, folder + name, [picture](const Expected<QByteArray>& bytes) {
            QPixmap pixmap;
            // The pixmap stays null when the download failed or the bytes cannot be decoded, and
            // showSample then shows the failure text.
            if (bytes) pixmap.loadFromData(*bytes);
            showSample(picture, pixmap);
        });
    }
}

void QVExcelImportWidget::redraw()
{
    // The name is cut in the middle so that its start and its extension stay readable. The 40
    // pixels cover the button's padding of 16 on each side: a width of 300 leaves 260 for the
    // text. The floor of 120 serves a button that is still narrow, where 100 would leave only 60.
    m_upload->setText(m_state->fileName.isEmpty()
                          ? t(this, "上传Excel文件")
                          : m_upload->fontMetrics().elidedText(m_state->fileName, Qt::ElideMiddle,
                                                               qMax(120, m_upload->width() - 40)));
    m_upload->setToolTip(m_state->fileName);
    // Mirrors the guard in creatCards. The upload button stays enabled during a reading, since
    // loadFile queues further picks.
    m_start->setEnabled(!m_state->isRunning() && !m_state->isReading());
}

void QVExcelImportWidget::routeClosed(const QVariant&)
{
    // Emptying the member first makes the callback run once at most: a second close finds it null
    // and returns.
    auto onDone = std::exchange(m_onDone, nullptr);
    if (!onDone) return;
    // The state gets a copy, so the callback is still callable here when no run was there to take
    // it.
    if (!m_state->handOverRun(onDone)) onDone();
}
