#include "QVPDFImportWidget.h"

#include "App.h"
#include "QVImportDeckRow.h"
#include "ShownText.h"
#include "common/Log.h"
#include "component/NavBackButton.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <utility>

namespace {

// A drag or a touchpad turn this far sideways turns the page.
constexpr int kPdfSwipe = 48;
constexpr int kPdfWheelTurn = 120;

QLabel* pdfRowLabel(const QString& name, QWidget* parent, const char* style)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setStyleSheet(QString::fromLatin1(style));
    return label;
}

} // namespace

QVPDFImportWidget::QVPDFImportWidget(std::function<void()> onDone, QWidget* parent)
    : QWidget(parent), m_state(new QVPDFImportWidgetState(this)), m_onDone(std::move(onDone))
{
    setObjectName(QStringLiteral("pdfImport"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#pdfImport { background: white; }"));

    auto* back = new NavBackButton(this);
    auto* title = pdfRowLabel(QStringLiteral("pdfTitle"), this, "color: #333333; font-size: 18px; font-weight: 600;");
    title->setText(t(this, "PDF制卡"));
    title->setAlignment(Qt::AlignCenter);
    m_quick = new QPushButton(t(this, "快速制卡"), this);
    m_quick->setObjectName(QStringLiteral("quickMake"));
    m_quick->setFlat(true);
    m_quick->setCursor(Qt::PointingHandCursor);
    m_quick->setStyleSheet(QStringLiteral(
        "QPushButton { color: #1DB954; font-size: 15px; font-weight: 600; border: none; padding: 0 12px; }"));
    connect(m_quick, &QPushButton::clicked, this, &QVPDFImportWidget::confirmQuickMake);
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(8, 4, 8, 4);
    bar->addWidget(back);
    bar->addWidget(title, 1);
    bar->addWidget(m_quick);

    m_deckRow = new QVImportDeckRow(&m_state->targets, t(this, "选择一个记忆库（不选择会新建）"), this);

    m_pageLabel = pdfRowLabel(QStringLiteral("pdfPage"), this, "color: #333333; font-size: 14px;");
    m_fileLabel = pdfRowLabel(QStringLiteral("pdfFile"), this,
                              "color: #333333; font-size: 15px; background: #F5F6FA; border-radius: 8px; "
                              "padding: 6px 12px;");
    m_fileLabel->setAlignment(Qt::AlignCenter);
    m_fileLabel->setCursor(Qt::PointingHandCursor);
    m_fileLabel->installEventFilter(this);
    m_perPage = pdfRowLabel(QStringLiteral("pdfPerPage"), this, "color: #1DB954; font-size: 14px; font-weight: 600;");
    m_perPage->setText(t(this, "逐页制作"));
    m_perPage->setCursor(Qt::PointingHandCursor);
    m_perPage->installEventFilter(this);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(m_pageLabel);
    fileRow->addStretch(1);
    fileRow->addWidget(m_fileLabel);
    fileRow->addStretch(1);
    fileRow->addWidget(m_perPage);

    m_document = new QPdfDocument(this);
    connect(m_document, &QPdfDocument::statusChanged, this, [this](QPdfDocument::Status status) {
        if (status == QPdfDocument::Status::Ready) m_state->viewerReported(0, m_document->pageCount());
        if (status == QPdfDocument::Status::Error)
            qCInfo(lcApp) << "the viewer cannot show the PDF:" << int(m_document->error());
    });
    m_viewer = new QPdfView(this);
    m_viewer->setObjectName(QStringLiteral("pdfViewer"));
    m_viewer->setPageMode(QPdfView::PageMode::SinglePage);
    m_viewer->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    m_viewer->setPageSpacing(0);
    m_viewer->setStyleSheet(QStringLiteral("QPdfView { background: #9E9E9E; border: none; }"));
    m_viewer->setDocument(m_document);
    m_viewer->installEventFilter(this);
    m_viewer->viewport()->installEventFilter(this);
    connect(m_viewer->pageNavigator(), &QPdfPageNavigator::currentPageChanged, this,
            [this](int page) { m_state->viewerReported(page, m_document->pageCount()); });
    m_viewer->hide();

    auto* body = new QVBoxLayout;
    body->setContentsMargins(16, 8, 16, 0);
    body->setSpacing(12);
    body->addWidget(m_deckRow);
    body->addLayout(fileRow);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addLayout(bar);
    page->addLayout(body);
    page->addSpacing(12);
    page->addWidget(m_viewer, 1);
    page->addStretch(0);

    connect(m_state, &QVPDFImportWidgetState::changed, this, &QVPDFImportWidget::redraw);
    connect(m_state, &QVPDFImportWidgetState::coverReady, this,
            [this](const QString& imageName, const ImportDeckTarget& target) {
                App::app().routerPush(this, new QVImageCoverEditorWidget(imageName, target));
            });
    redraw();
}

void QVPDFImportWidget::redraw()
{
    const bool chosen = !m_state->filePath.isEmpty();
    m_pageLabel->setText(m_state->pageText());
    m_pageLabel->setVisible(chosen);
    m_perPage->setVisible(chosen);
    m_fileLabel->setText(m_state->fileText());
    m_deckRow->refresh();
    if (chosen && m_shownPath != m_state->filePath) showFile();
}

void QVPDFImportWidget::showFile()
{
    m_shownPath = m_state->filePath;
    m_document->load(m_shownPath);
    m_viewer->show();
}

void QVPDFImportWidget::confirmQuickMake()
{
    ConfirmOptions options;
    options.confirmText = t(this, "确认制作");
    QPointer<QVPDFImportWidgetState> state(m_state);
    App::app().confirm(
        this,
        [state] {
            if (state) state->renderPdfImage();
        },
        t(this, "快速制卡会将PDF的内容每一页做成一张卡片学习"), t(this, "确定快速制卡吗？"), options);
}

void QVPDFImportWidget::turnPage(int step)
{
    const int count = m_document->pageCount();
    if (count <= 0) return;
    const int page = std::clamp(m_viewer->pageNavigator()->currentPage() + step, 0, count - 1);
    if (page != m_viewer->pageNavigator()->currentPage()) m_viewer->pageNavigator()->jump(page, QPointF(), 0);
}

bool QVPDFImportWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_fileLabel || watched == m_perPage) {
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            if (watched == m_fileLabel)
                m_state->readPDF();
            else
                m_state->makeCurrentPage();
            return true;
        }
        return QWidget::eventFilter(watched, event);
    }
    if (watched == m_viewer && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Left || key == Qt::Key_Right) {
            turnPage(key == Qt::Key_Right ? 1 : -1);
            return true;
        }
    }
    if (watched == m_viewer->viewport()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            m_pressAt = static_cast<QMouseEvent*>(event)->position().toPoint();
            m_viewer->setFocus();
            break;
        case QEvent::MouseButtonRelease: {
            const QPoint moved = static_cast<QMouseEvent*>(event)->position().toPoint() - m_pressAt;
            if (std::abs(moved.x()) >= kPdfSwipe && std::abs(moved.x()) > std::abs(moved.y())) {
                // Dragged towards the start: the next page, as a swipe turns it.
                turnPage(moved.x() < 0 ? 1 : -1);
                return true;
            }
            break;
        }
        case QEvent::Wheel: {
            const QPoint delta = static_cast<QWheelEvent*>(event)->angleDelta();
            if (std::abs(delta.x()) > std::abs(delta.y())) {
                m_wheelX += delta.x();
                if (std::abs(m_wheelX) >= kPdfWheelTurn) {
                    turnPage(m_wheelX < 0 ? 1 : -1);
                    m_wheelX = 0;
                }
                return true;
            }
            break;
        }
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void QVPDFImportWidget::routeClosed(const QVariant&)
{
    auto onDone = std::exchange(m_onDone, nullptr);
    if (!onDone) return;
    if (!m_state->handOverRun(onDone)) onDone();
}
