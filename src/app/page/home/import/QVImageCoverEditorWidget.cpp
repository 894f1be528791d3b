/*
 * Shows one kept image and makes a single card of it through a batch job with one item. The
 * constructor loads the image, the paint event draws it below the bar, and a committed job closes
 * the page. The image file must last as long as the job that reads it, so closing and destruction
 * both go by m_handedOver: either the page deletes the file or the handed-over run does so at its
 * end.
 */
#include "QVImageCoverEditorWidget.h"

#include "BatchJobHandOver.h"
#include "CollectionJobOptions.h"
#include "ShownText.h"
#include "common/ImageReadUtil.h"
#include "common/Log.h"
#include "component/NavBackButton.h"
#include "service/FileService.h"
#include "service/import/PackageMergeService.h"
#include "service/import/PdfQuickMake.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

QVImageCoverEditorWidget::QVImageCoverEditorWidget(const QString& imageName, ImportDeckTarget target, QWidget* parent)
    : QWidget(parent), m_imageName(imageName), m_target(std::move(target))
{
    setObjectName(QStringLiteral("imageCoverEditor"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#imageCoverEditor { background: #F5F6FA; }"));
    // Shown fitted to the page, which is never larger than the screen.
    m_image = ImageReadUtil::readFitted(imagePath(), ImageReadUtil::screenBound(QGuiApplication::primaryScreen()));

    auto* back = new NavBackButton(this);
    auto* title = new QLabel(t(this, "图片制卡"), this);
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("color: #333333; font-size: 18px; font-weight: 600;"));
    m_start = new QPushButton(t(this, "开始制卡"), this);
    m_start->setObjectName(QStringLiteral("startCover"));
    m_start->setFlat(true);
    m_start->setCursor(Qt::PointingHandCursor);
    // An image that could not be read leaves nothing to make a card of; makeCard checks the same
    // condition for callers other than the button.
    m_start->setEnabled(!m_image.isNull());
    m_start->setStyleSheet(QStringLiteral(
        "QPushButton { color: #1DB954; font-size: 15px; font-weight: 600; border: none; padding: 0 12px; }"
        "QPushButton:disabled { color: #A8DDB9; }"));
    connect(m_start, &QPushButton::clicked, this, &QVImageCoverEditorWidget::makeCard);
    m_bar = new QWidget(this);
    m_bar->setStyleSheet(QStringLiteral("background: white;"));
    auto* bar = new QHBoxLayout(m_bar);
    bar->setContentsMargins(8, 4, 8, 4);
    bar->addWidget(back);
    bar->addWidget(title, 1);
    bar->addWidget(m_start);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(m_bar);
    page->addStretch(1);
}

QVImageCoverEditorWidget::~QVImageCoverEditorWidget()
{
    // Covers a page destroyed without its route having closed. After an ordinary close the file is
    // already gone and removeCopy does nothing.
    if (!m_handedOver) removeCopy();
}

QString QVImageCoverEditorWidget::coverFolder()
{
    const auto userFiles = FileService::getUserFilePath();
    if (!userFiles) return QString();
    const auto folder = FileService::ensureFolder(QDir(*userFiles).filePath(QStringLiteral("ImageCoverEditor")));
    return folder ? *folder : QString();
}

QString QVImageCoverEditorWidget::imagePath() const
{
    // Both parts must be present: QDir with an empty path means the working directory, and an
    // empty name would yield the folder itself.
    const QString folder = coverFolder();
    return folder.isEmpty() || m_imageName.isEmpty() ? QString() : QDir(folder).filePath(m_imageName);
}

void QVImageCoverEditorWidget::makeCard()
{
    if (isRunning() || m_image.isNull()) return;
    const QString path = imagePath();
    const QString name = m_imageName;
    BatchImportInput input;
    input.deckId = m_target.deckId;
    input.deckName = m_target.deckName;
    input.modelId = 1000000000000LL;
    input.successText = QStringLiteral("制卡成功");
    input.emptyText = PackageMergeService::kFailed;
    // Captures copies and not the page, because the job may go on after the page has closed.
    input.items = [path, name] {
        BatchImportItem item;
        item.files = {{path, name}};
        // The card refers to the file as it was placed, not to the kept copy; with nothing placed
        // the fields stay empty.
        item.fields = [](const QStringList& placed, qint64) {
            return placed.isEmpty() ? ImporterRows::Fields() : PdfQuickMake::pageFields(placed.first());
        };
        // Filled by push_back because a braced list would copy the item instead of moving it.
        std::vector<BatchImportItem> items;
        items.push_back(std::move(item));
        return items;
    };
    auto* job = new BatchImportJob(std::move(input), collectionJobOptions(), this);
    m_job = job;
    m_start->setEnabled(false);
    connect(job, &BatchImportJob::finished, this, [this, job](const BatchImportOutcome& outcome) {
        job->deleteLater();
        m_start->setEnabled(true);
        Q_EMIT runFinished(outcome);
        // Any other outcome leaves the page open with the button enabled again, so the user can
        // retry with the same image.
        if (outcome.kind == BatchImportOutcome::Kind::Committed)
            if (Route* route = Route::of(this)) route->close();
    });
    job->start();
}

void QVImageCoverEditorWidget::routeClosed(const QVariant&)
{
    // A card being written still reads the copy: it goes once the run has ended.
    const QString path = imagePath();
    // The path is captured by value, as the page may be gone when the run ends. Without a run the
    // result is false and the copy is removed right below.
    m_handedOver = handOverBatchJob(m_job, this, [path] { QFile::remove(path); });
    if (!m_handedOver) removeCopy();
}

void QVImageCoverEditorWidget::removeCopy()
{
    const QString path = imagePath();
    // A file already gone is no error, which makes repeated calls harmless; only a failed removal
    // is logged.
    if (!path.isEmpty() && QFile::exists(path) && !QFile::remove(path))
        qCWarning(lcApp).noquote() << "cover copy not removed:" << path;
}

QRect QVImageCoverEditorWidget::pictureArea() const
{
    // Leaves a margin of 16 on each side and below the bar. A 400 x 800 page with a bar 48 high
    // has room for 368 x 720, so a square image is drawn at 368 x 368 in the middle. Images
    // smaller than the room are enlarged in the same way.
    const QRect room = rect().adjusted(16, m_bar->height() + 16, -16, -16);
    if (m_image.isNull() || room.isEmpty()) return {};
    QSize size = m_image.size().scaled(room.size(), Qt::KeepAspectRatio);
    return QRect(room.center() - QPoint(size.width() / 2, size.height() / 2), size);
}

void QVImageCoverEditorWidget::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    const QRect area = pictureArea();
    // Empty when there is no image or the page is too small to leave room; only the background is
    // painted then.
    if (area.isEmpty()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(area, m_image);
}
