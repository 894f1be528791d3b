/*
 * Shows a PDF one page at a time and starts the two ways of making cards from it. The state owns
 * the chosen file; its changed signal leads to redraw, which opens the viewer when the path
 * differs from the one shown and clears it when the file is refused. Pages are drawn on a pool
 * thread, one after another, and each result comes back through pageDrawn, which reports page and
 * count to the state. Members are touched on the screen's thread alone, since the worker gets
 * copies of the path and page number.
 */
#include "QVPDFImportWidget.h"

#include "App.h"
#include "QVImportDeckRow.h"
#include "ShownText.h"
#include "common/Log.h"
#include "component/NavBackButton.h"

#include "service/import/PdfPages.h"
#include "service/import/PdfQuickMake.h"

#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QtConcurrent>

#include <utility>

namespace {

// A drag or a touchpad turn this far sideways turns the page.
constexpr int kPdfSwipe = 48;
// Counted in the wheel event's eighths of a degree, so 120 is a turn of 15 degrees; the swipe
// above is in pixels.
constexpr int kPdfWheelTurn = 120;

QLabel* pdfRowLabel(const QString& name, QWidget* parent, const char* style)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setStyleSheet(QString::fromLatin1(style));
    return label;
}

} // namespace

// A page as the reader drew it off the screen's thread; a null picture when the file could not be read.
struct QVPDFImportWidget::Drawn
{
    // The path the drawing was started for, by which pageDrawn recognises a result that has been
    // overtaken by another file.
    QString path;
    // Zero-based, and the page really drawn, after clamping to the file's bounds.
    int page = 0;
    int pages = 0;
    QImage picture;
};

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

    // The row is given the state's targets themselves, so a choice needs no copying back.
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

    // One page at a time, fitted to the width; the reader draws it in a process of its own, so a hostile
    // file never holds up the page.
    m_viewer = new QScrollArea(this);
    m_viewer->setObjectName(QStringLiteral("pdfViewer"));
    m_viewer->setWidgetResizable(true);
    m_viewer->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_viewer->setFocusPolicy(Qt::StrongFocus);
    m_viewer->setStyleSheet(QStringLiteral("QScrollArea#pdfViewer { background: #9E9E9E; border: none; }"));
    m_pageView = new QLabel;
    m_pageView->setObjectName(QStringLiteral("pdfPageView"));
    m_pageView->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_pageView->setStyleSheet(QStringLiteral("background: #9E9E9E;"));
    m_viewer->setWidget(m_pageView);
    // Both need the filter: keys and resizes are handled on the scroll area, presses, releases and
    // wheel turns on its viewport.
    m_viewer->installEventFilter(this);
    m_viewer->viewport()->installEventFilter(this);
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
    // Takes up the free height while the viewer is hidden, which keeps the rows at the top. Once
    // the viewer shows, its stretch of 1 gets that height.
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
    // The state also emits changed for page reports and runs. Comparing paths keeps those from
    // starting the viewer again on the file it already shows.
    if (chosen && m_shownPath != m_state->filePath) showFile();
    if (!chosen && !m_shownPath.isEmpty()) {
        // Refused: nothing of the file stays on the page.
        m_shownPath.clear();
        m_shown = QImage();
        m_pages = 0;
        m_shownPage = 0;
        // -1 means no page is asked for. A drawing still under way comes back to an empty
        // m_shownPath and is dropped.
        m_wantedPage = -1;
        m_pageView->clear();
        m_viewer->hide();
    }
}

void QVPDFImportWidget::showFile()
{
    m_shownPath = m_state->filePath;
    m_shown = QImage();
    // With a count of 0, turnPage ignores keys and swipes until the first page of the new file has
    // arrived.
    m_pages = 0;
    m_shownPage = 0;
    m_pageView->clear();
    m_viewer->show();
    showPage(0);
}

void QVPDFImportWidget::showPage(int page)
{
    // Recorded even while another page is being drawn. If 5 and then 6 are asked for during the
    // drawing of 4, pageDrawn goes straight on to 6 and 5 is skipped.
    m_wantedPage = page;
    if (m_drawing) return;
    m_drawing = true;
    auto* watcher = new QFutureWatcher<Drawn>(this);
    connect(watcher, &QFutureWatcher<Drawn>::finished, this, [this, watcher] {
        watcher->deleteLater();
        // Cleared before pageDrawn, which may call showPage again; with the flag still set that
        // request would only be noted and not drawn.
        m_drawing = false;
        pageDrawn(watcher->result());
    });
    // The reader is made, used and ended on the pool's thread; a page past its bounds ends it there.
    watcher->setFuture(QtConcurrent::run([path = m_shownPath, page] {
        Drawn drawn{path, page, 0, QImage()};
        // Each failure on the way returns with a null picture, which pageDrawn takes as an
        // unreadable file.
        std::unique_ptr<PdfPages> pages = PdfPages::create();
        if (!pages || pages->load(path) != PdfPages::Status::Ok) return drawn;
        drawn.pages = pages->pageCount();
        drawn.page = std::clamp(page, 0, drawn.pages - 1);
        drawn.picture = pages->picture(drawn.page);
        return drawn;
    }));
}

void QVPDFImportWidget::pageDrawn(const Drawn& drawn)
{
    if (drawn.path != m_shownPath) {
        // Another file was picked meanwhile, or this one was refused.
        if (!m_shownPath.isEmpty()) showPage(0);
        return;
    }
    if (drawn.picture.isNull()) {
        qCInfo(lcApp) << "the viewer cannot show page" << drawn.page + 1 << "of the PDF";
        // Refusing empties the state's path, and the redraw that follows clears the viewer.
        m_state->refuse(PdfQuickMake::kUnreadable);
        return;
    }
    m_pages = drawn.pages;
    m_shownPage = drawn.page;
    m_shown = drawn.picture;
    fitPage();
    m_viewer->verticalScrollBar()->setValue(0);
    // Emits changed and so runs redraw, which leaves the viewer alone because the path is the
    // same.
    m_state->viewerReported(m_shownPage, m_pages);
    // Catches up with the latest page asked for during the drawing. The wanted page must lie
    // within the file: one beyond it would come back clamped, differ again and be asked for
    // without end. turnPage clamps for this reason.
    if (m_wantedPage >= 0 && m_wantedPage != m_shownPage) showPage(m_wantedPage);
}

void QVPDFImportWidget::fitPage()
{
    if (m_shown.isNull()) return;
    // The viewer's width less a scroll bar's, whether or not one shows, so its coming never refits.
    const int width = std::max(1, m_viewer->width() - m_viewer->verticalScrollBar()->sizeHint().width());
    // Scaled from the picture as drawn, not from the pixmap on show, so repeated resizing does not
    // add up blur. With a viewer 400 wide and a scroll bar of 14, the page is 386 wide.
    m_pageView->setPixmap(QPixmap::fromImage(m_shown.scaledToWidth(width, Qt::SmoothTransformation)));
}

void QVPDFImportWidget::confirmQuickMake()
{
    ConfirmOptions options;
    options.confirmText = t(this, "确认制作");
    // The page may be gone by the time the confirmation is answered.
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
    if (m_pages <= 0) return;
    // Steps count from the page asked for, not the one on show, so quick key presses add up: with
    // page 3 shown and 4 being drawn, another step right asks for 5.
    const int from = m_wantedPage >= 0 ? m_wantedPage : m_shownPage;
    const int page = std::clamp(from + step, 0, m_pages - 1);
    // At the first or last page the clamped result equals the start, and nothing is drawn again.
    if (page != from) showPage(page);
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
            // The tap is used up here; other events of the two labels go on to the default
            // handling.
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
    // No return here: the scroll area still needs the resize for its own layout.
    if (watched == m_viewer && event->type() == QEvent::Resize) fitPage();
    if (watched == m_viewer->viewport()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            m_pressAt = static_cast<QMouseEvent*>(event)->position().toPoint();
            // The arrow keys are handled on the viewer, so a press gives it the focus.
            m_viewer->setFocus();
            break;
        case QEvent::MouseButtonRelease: {
            const QPoint moved = static_cast<QMouseEvent*>(event)->position().toPoint() - m_pressAt;
            // A release 60 left and 20 down of the press turns to the next page. One 60 left and
            // 70 down does not, since it moved more down than sideways.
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
                // A touchpad sends many small turns, so they are summed: three of -40 reach -120
                // and go one page on. The sum then restarts at 0, so a single turn of -150 is also
                // just one page.
                m_wheelX += delta.x();
                if (std::abs(m_wheelX) >= kPdfWheelTurn) {
                    turnPage(m_wheelX < 0 ? 1 : -1);
                    m_wheelX = 0;
                }
                // Sideways turns end here, while mostly vertical ones fall through and scroll the
                // page.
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
    // The callback is taken out first so that a second close finds nothing to call. It runs here
    // only if no quick make takes it over.
    auto onDone = std::exchange(m_onDone, nullptr);
    if (!onDone) return;
    if (!m_state->handOverRun(onDone)) onDone();
}
