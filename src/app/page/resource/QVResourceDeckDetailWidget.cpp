/*
 * Builds the deck page once and then repaints it from its state object. Clicks call the state, the
 * state emits its change signal, and redraw copies the new values into the existing widgets.
 * Header, score and figures are rewritten only when the deck's JSON differs from the copy last
 * drawn, while tabs, catalogue rows and the bottom button follow every redraw. When a package has
 * been downloaded the state asks for the import dialog, whose callback returns the outcome to the
 * state.
 */
#include "QVResourceDeckDetailWidget.h"

#include "App.h"
#include "CountedFigure.h"
#include "QVResourceDeckDetailWidgetState.h"
#include "QVResourcePreviewWidget.h"
#include "QVResourceStarWidget.h"
#include "ResourceCover.h"
#include "ResourceIntroView.h"
#include "ShownText.h"
#include "component/ImageAssets.h"
#include "component/ImportDialog.h"
#include "component/NavBackButton.h"
#include "component/QVImageGalleryWidget.h"
#include "component/QVResourceDeckMenuWidget.h"
#include "component/Route.h"
#include "component/SheetRoute.h"
#include "route/Routes.h"
#include "service/FileService.h"
#include "store/ResourceSummary.h"

#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTemporaryFile>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Subtracted from the window height when the preview sheet is sized.
constexpr int kBarHeight = 44;

QLabel* detailLabel(const QString& style, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setStyleSheet(style);
    return label;
}

} // namespace

// The order matters: the build methods create the author button and introduction view that the
// connections below use, and the connections are made before the first request so that no change
// signal is missed.
QVResourceDeckDetailWidget::QVResourceDeckDetailWidget(int resourceId, QWidget* parent)
    : QWidget(parent), m_state(new QVResourceDeckDetailWidgetState(resourceId, this))
{
    setObjectName(QStringLiteral("resourceDetail"));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("#resourceDetail { background: #F3F6FB; }"));

    auto* bar = NavBackButton::titledBar(this, t(this, "资源详情"));
    m_collect = new QPushButton(this);
    m_collect->setObjectName(QStringLiteral("resourceCollect"));
    m_collect->setFlat(true);
    m_collect->setCursor(Qt::PointingHandCursor);
    m_collect->setIconSize(QSize(24, 24));
    m_collect->setStyleSheet(QStringLiteral("border: none; padding: 0 10px;"));
    bar->addWidget(m_collect);

    // Everything below the title bar sits in this one widget, so redraw can hide it as a whole
    // until details have arrived while the bar stays usable.
    m_content = new QWidget(this);
    auto* contentColumn = new QVBoxLayout(m_content);
    contentColumn->setContentsMargins(0, 0, 0, 0);
    contentColumn->addWidget(buildHeader());
    contentColumn->addWidget(buildPanel(), 1);
    m_bottom = new QPushButton(m_content);
    m_bottom->setObjectName(QStringLiteral("resourceBottom"));
    m_bottom->setCursor(Qt::PointingHandCursor);
    m_bottom->setFixedHeight(48);
    m_bottom->setStyleSheet(QStringLiteral("QPushButton { border: none; border-radius: 24px; background: #76E00E; "
                                           "color: white; font-size: 17px; font-weight: 500; margin: 0 24px; }"));
    contentColumn->addWidget(m_bottom);
    contentColumn->addSpacing(12);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(bar);
    column->addWidget(m_content, 1);

    connect(m_collect, &QPushButton::clicked, m_state, &QVResourceDeckDetailWidgetState::toggleCollect);
    connect(m_bottom, &QPushButton::clicked, m_state, &QVResourceDeckDetailWidgetState::bottomTapped);
    connect(m_author, &QPushButton::clicked, this, [this] {
        // The author id is read at click time, not captured, because no details exist yet when
        // this connection is made.
        const Json& info = m_state->deckInfo();
        if (info.is_object())
            App::app().routerPush(
                this, routes::resourceAuthor.open(ResourceSummary::text(info.value("author_id", Json())).toInt()));
    });
    connect(m_intro, &ResourceIntroView::imageTapped, this, &QVResourceDeckDetailWidget::openImage);
    connect(m_state, &QVResourceDeckDetailWidgetState::changed, this, &QVResourceDeckDetailWidget::redraw);
    connect(m_state, &QVResourceDeckDetailWidgetState::importReady, this, &QVResourceDeckDetailWidget::openImport);
    m_state->getDeckInfo();
    // Draws the state before any reply: the collect icon gets its first picture and the content is
    // hidden.
    redraw();
}

// Creates the header with empty labels; redrawInfo fills them. The cover holder gets only a size
// and a layout here, because the cover widget is made anew from each new set of details.
QWidget* QVResourceDeckDetailWidget::buildHeader()
{
    auto* header = new QWidget(m_content);
    m_coverHolder = new QWidget(header);
    m_coverHolder->setFixedSize(76, 76);
    // The layout installs itself on the holder, which then owns it; redrawInfo reaches it through
    // layout().
    new QHBoxLayout(m_coverHolder);
    m_coverHolder->layout()->setContentsMargins(0, 0, 0, 0);
    m_title = detailLabel(QStringLiteral("color: #333333; font-size: 18px; font-weight: 500;"), header);
    m_title->setObjectName(QStringLiteral("resourceDetailTitle"));
    m_title->setWordWrap(true);
    m_title->setMaximumHeight(52);
    m_author = new QPushButton(header);
    m_author->setObjectName(QStringLiteral("resourceAuthor"));
    m_author->setFlat(true);
    m_author->setCursor(Qt::PointingHandCursor);
    m_author->setStyleSheet(QStringLiteral("QPushButton { border: none; color: #2F80ED; font-size: 14px; "
                                           "text-align: left; padding: 0; }"));
    m_editTime = detailLabel(QStringLiteral("color: #999999; font-size: 13px;"), header);
    m_label = detailLabel(QStringLiteral("color: #FF3B30; font-size: 13px;"), header);
    auto* line = new QHBoxLayout;
    line->addWidget(m_editTime);
    line->addStretch(1);
    line->addWidget(m_label);
    auto* right = new QVBoxLayout;
    right->addWidget(m_title);
    right->addWidget(m_author, 0, Qt::AlignLeft);
    right->addLayout(line);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(16, 8, 16, 12);
    row->setSpacing(12);
    row->addWidget(m_coverHolder, 0, Qt::AlignTop);
    row->addLayout(right, 1);
    return header;
}

// Builds the white panel: figures on top, then the tab buttons, then the stacked pages. Page order
// must match tab order, since redraw uses the tab index directly as the page index.
QWidget* QVResourceDeckDetailWidget::buildPanel()
{
    auto* panel = new QWidget(m_content);
    panel->setObjectName(QStringLiteral("resourcePanel"));
    panel->setAttribute(Qt::WA_StyledBackground, true);
    panel->setStyleSheet(QStringLiteral("#resourcePanel { background: white; border-top-left-radius: 16px; "
                                        "border-top-right-radius: 16px; }"));
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(16, 14, 16, 8);
    column->setSpacing(10);

    auto* figures = new QHBoxLayout;
    auto* scoreColumn = new QVBoxLayout;
    m_stars = new QWidget(panel);
    new QHBoxLayout(m_stars);
    m_stars->layout()->setContentsMargins(0, 0, 0, 0);
    m_scoreText = detailLabel(QStringLiteral("color: #999999; font-size: 12px;"), panel);
    m_scoreText->setObjectName(QStringLiteral("resourceScore"));
    scoreColumn->addWidget(m_stars);
    scoreColumn->addWidget(m_scoreText);
    figures->addLayout(scoreColumn);
    // The order of these captions fixes what each entry of m_figures means: redrawInfo writes
    // learners to 0, cards to 1 and file size to 2.
    for (const char* caption : {"学习人数", "卡片数量（张）", "资源大小"}) {
        auto* value = detailLabel(QStringLiteral("color: #333333; font-size: 16px; font-weight: 500;"), panel);
        value->setAlignment(Qt::AlignCenter);
        auto* name = detailLabel(QStringLiteral("color: #999999; font-size: 12px;"), panel);
        name->setText(t(this, caption));
        name->setAlignment(Qt::AlignCenter);
        auto* figure = new QVBoxLayout;
        figure->addWidget(value);
        figure->addWidget(name);
        figures->addStretch(1);
        figures->addLayout(figure);
        m_figures.append(value);
    }
    column->addLayout(figures);

    auto* tabs = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        auto* tab = new QPushButton(panel);
        tab->setObjectName(QStringLiteral("resourceTab%1").arg(i));
        tab->setFlat(true);
        tab->setCursor(Qt::PointingHandCursor);
        tab->setMinimumWidth(60);
        connect(tab, &QPushButton::clicked, this, [this, i] {
            // chooseTab emits the change signal before it returns, so the page is already redrawn
            // when the sheet opens. It also returns true when tab 2 is chosen again, which lets a
            // second click reopen the preview.
            if (m_state->chooseTab(i) && i == 2) openPreview();
        });
        tabs->addWidget(tab);
        m_tabs.append(tab);
    }
    tabs->addStretch(1);
    column->addLayout(tabs);

    m_pages = new QStackedWidget(panel);
    m_intro = new ResourceIntroView(m_pages);
    m_pages->addWidget(m_intro);
    auto* menuScroll = new QScrollArea(m_pages);
    menuScroll->setFrameShape(QFrame::NoFrame);
    menuScroll->setWidgetResizable(true);
    menuScroll->setStyleSheet(QStringLiteral("QScrollArea { background: white; }"));
    auto* menuBody = new QWidget;
    menuBody->setObjectName(QStringLiteral("resourceMenuBody"));
    menuBody->setStyleSheet(QStringLiteral("#resourceMenuBody { background: white; }"));
    m_menuColumn = new QVBoxLayout(menuBody);
    m_menuColumn->setContentsMargins(0, 0, 0, 0);
    m_menuColumn->setSpacing(0);
    // This stretch stays the last item: it takes up the spare height and keeps a short catalogue
    // at the top.
    m_menuColumn->addStretch(1);
    menuScroll->setWidget(menuBody);
    m_pages->addWidget(menuScroll);
    // An empty page for tab 2, whose real content opens in a sheet. Without it index 2 would not
    // exist and the stack would stay on the previous page.
    m_pages->addWidget(new QWidget(m_pages));
    column->addWidget(m_pages, 1);
    return panel;
}

// Runs on every change signal and once from the constructor. It may be called at any time, as it
// stops after the collect icon when there are no details to show.
void QVResourceDeckDetailWidget::redraw()
{
    m_collect->setIcon(
        QIcon(ImageAssets::pixmap(m_state->isCollect() ? QStringLiteral("assets/images/study_card_collectioned.png")
                                                       : QStringLiteral("assets/images/study_tools_collection.png"),
                                  QSize(24, 24))));
    m_collect->setProperty("collected", m_state->isCollect());
    const Json& info = m_state->deckInfo();
    m_content->setVisible(info.is_object());
    // redrawInfo looks up keys in the details, which needs an object, so nothing below may run
    // without one.
    if (!info.is_object()) return;
    // Tab, menu and collect clicks also end up here; the comparison keeps them from rebuilding the
    // cover and the stars when the details are the same.
    if (info != m_shownInfo) {
        m_shownInfo = info;
        redrawInfo();
    }
    // The third label is empty when the preview address is too short, and chooseTab refuses that
    // tab by the same limit.
    const QString labels[] = {t(this, "介绍"), t(this, "目录"), m_state->previewTabLabel()};
    for (int i = 0; i < 3; ++i) {
        m_tabs[i]->setText(labels[i]);
        const bool chosen = i == m_state->tabIndex();
        m_tabs[i]->setStyleSheet(chosen
                                     ? QStringLiteral("QPushButton { border: none; border-bottom: 3px solid #76E00E; "
                                                      "color: #333333; font-size: 16px; font-weight: 600; }")
                                     : QStringLiteral("QPushButton { border: none; color: #666666; "
                                                      "font-size: 16px; padding-bottom: 3px; }"));
    }
    m_pages->setCurrentIndex(m_state->tabIndex());
    redrawMenu();
    m_bottom->setText(m_state->buttonText());
}

// Copies the fields of m_shownInfo into the header, score, figures and introduction. redraw must
// have stored an object there first.
void QVResourceDeckDetailWidget::redrawInfo()
{
    const Json& info = m_shownInfo;
    const auto text = [&info](const char* key) { return ResourceSummary::text(info.value(key, Json())); };
    // The old cover is removed before the new one is added, or both would share the holder. On the
    // first call there is none, and deleting a null pointer does nothing.
    delete m_coverHolder->findChild<ResourceCover*>();
    m_coverHolder->layout()->addWidget(new ResourceCover(info.value("cover_img", Json()), m_coverHolder));
    m_title->setText(text("title"));
    m_author->setText(text("author"));
    m_editTime->setText(text("edit_time"));
    m_label->setText(text("resource_label"));
    delete m_stars->findChild<QVResourceStarWidget*>();
    m_stars->layout()->addWidget(new QVResourceStarWidget(info.value("evaluation_scores", Json()), m_stars));
    m_scoreText->setText(text("evaluation_scores") + QStringLiteral(" (") +
                         countedFigure(this, text("evaluation_people"), "%n人评分", "人评分") + QLatin1Char(')'));
    m_figures[0]->setText(text("study_num"));
    m_figures[1]->setText(text("card_num"));
    m_figures[2]->setText(text("file_size"));
    m_intro->showIntroduction(text("introduce"));
}

// Rebuilds the whole catalogue from the state's flat row list instead of patching single rows. Old
// rows are hidden at once, so they take no room in the layout while they wait for deletion.
void QVResourceDeckDetailWidget::redrawMenu()
{
    // Rows go later: the tapped row is still handling its click.
    for (QWidget* row : std::as_const(m_menuRows)) {
        row->hide();
        row->deleteLater();
    }
    m_menuRows.clear();
    for (const QVResourceDeckDetailWidgetState::MenuRow& entry : m_state->showDecksWidget()) {
        // A copy for the click handler, which outlives the list this loop runs over.
        const QString name = entry.name;
        auto* row = new QVResourceDeckMenuWidget(
            entry.expanded, entry.level, [this, name] { m_state->toggleMenu(name); }, name, entry.number);
        // The count of new rows is the insert position: the first goes to 0, the next to 1. Old
        // rows still awaiting deletion and the closing stretch are pushed below them.
        m_menuColumn->insertWidget(int(m_menuRows.size()), row);
        m_menuRows.append(row);
    }
}

// Shows the preview address in a sheet over the page. It does not check the address itself; the
// tab handler calls it only after chooseTab has accepted tab 2.
void QVResourceDeckDetailWidget::openPreview()
{
    SheetOptions options;
    // Leaves the bar and 20 pixels free above the sheet, but never goes below 200: a window 700
    // high gives 636, while one 240 high would give 176 and gets 200.
    options.height = std::max(200, window()->height() - kBarHeight - 20);
    options.drawAble = true;
    options.backgroundColor = QColor(Qt::transparent);
    options.defaultKeyBoard = true;
    auto* preview = new QVResourcePreviewWidget(m_state->previewUrl());
    // The sheet keeps its child's own height, and a web view asks for almost none.
    preview->setFixedHeight(int(options.height));
    App::app().modalPage(this, preview, options);
}

// Opens a picture tapped in the introduction. Web addresses go to the gallery as they are,
// embedded pictures are first decoded into a file, and any other source is ignored.
void QVResourceDeckDetailWidget::openImage(const QString& source)
{
    // Percent signs are decoded first, so that an encoded prefix such as "data%3Aimage" is still
    // recognised by the tests below.
    const QString address = QUrl::fromPercentEncoding(source.toUtf8());
    QString path;
    QVImageGalleryWidget* gallery = nullptr;
    if (address.startsWith(QLatin1String("http"))) {
        gallery = new QVImageGalleryWidget({address}, 0);
    } else if (address.startsWith(QLatin1String("data:image"))) {
        // The gallery shows files: the decoded picture lives in a scratch file as long as the gallery.
        const QImage image = QVResourceDeckDetailWidgetState::base64Image(address);
        // Text that does not decode to a picture ends here, before any file is created.
        if (image.isNull()) return;
        auto* file = new QTemporaryFile(QDir(FileService::getTempPath().valueOr(QDir::tempPath()))
                                            .filePath(QStringLiteral("Morvane-intro-XXXXXX.png")));
        if (!file->open() || !image.save(file, "PNG")) {
            // The file has no parent yet, so it must be deleted by hand on this path; that also
            // removes it from disk.
            delete file;
            return;
        }
        // Closing writes out what is buffered, so the gallery finds a complete file. The temporary
        // file stays on disk until its object is destroyed.
        file->close();
        gallery = new QVImageGalleryWidget({file->fileName()}, 0);
        file->setParent(gallery);
    } else {
        return; // the introduction's own files are never read
    }
    App::app().dialog(this, gallery, true);
}

// Opens the import dialog on a downloaded package. From here the file belongs to the import:
// whichever way the callback goes, the package is removed and the pending cover cleared.
void QVResourceDeckDetailWidget::openImport(const QString& packagePath)
{
    QPointer<QVResourceDeckDetailWidget> self(this);
    auto* dialog = new ImportDialog(
        [self, packagePath](ImportDialogState::Outcome outcome) {
            // The page and its state can be gone when the import ends. importDone cannot run then,
            // so its cleanup is done here from the captured path.
            if (!self) {
                ImportDialogState::pendingDeckCover().clear();
                QFile::remove(packagePath);
                return;
            }
            // The dialog is closed and forgotten before the state handles the outcome, so
            // importRoute() no longer returns it when the notice and the new requests follow.
            if (self->m_importRoute) self->m_importRoute->close();
            self->m_importRoute = nullptr;
            self->m_state->importDone(outcome);
        },
        packagePath);
    m_importRoute = App::app().dialog(this, dialog, false);
}
