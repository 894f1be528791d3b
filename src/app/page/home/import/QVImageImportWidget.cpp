/*
 * Builds the page that turns picked pictures and videos, or a ZIP archive of them, into cards. The
 * page holds no import data itself: the path list, the chosen deck and the running job belong to
 * m_state. A changed signal from the state or the deck row leads to redraw(), which rebuilds the
 * tiles from the path list. Taps on the zip row and the tiles arrive through eventFilter(), which
 * passes them on to the state. When the route closes, routeClosed() stops an archive still
 * unpacking and settles who runs the done callback.
 */
#include "QVImageImportWidget.h"

#include "QVImportDeckRow.h"
#include "ShownText.h"
#include "component/ImageAssets.h"
#include "component/NavBackButton.h"
#include "service/import/MediaCardFields.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <utility>

namespace {

// Pictures are also decoded to fit this height, so it sets both the layout and the decoding size.
constexpr int kTileHeight = 170;

QLabel* imageImportLabel(const QString& text, QWidget* parent, const char* style)
{
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(QString::fromLatin1(style));
    return label;
}

} // namespace

QVImageImportWidget::QVImageImportWidget(std::function<void()> onDone, QWidget* parent)
    : QWidget(parent), m_state(new QVImageImportWidgetState(this)), m_onDone(std::move(onDone))
{
    setObjectName(QStringLiteral("imageImport"));
    // A QWidget subclass paints a style sheet background only with this attribute set. The id
    // selector keeps the white from spreading to the child widgets.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#imageImport { background: white; }"));

    auto* back = new NavBackButton(this);
    auto* title =
        imageImportLabel(t(this, "图片/视频批量制卡"), this, "color: #333333; font-size: 18px; font-weight: 600;");
    title->setAlignment(Qt::AlignCenter);
    m_start = new QPushButton(t(this, "开始制卡"), this);
    m_start->setObjectName(QStringLiteral("startImageImport"));
    m_start->setFlat(true);
    m_start->setCursor(Qt::PointingHandCursor);
    m_start->setStyleSheet(QStringLiteral(
        "QPushButton { color: #1DB954; font-size: 15px; font-weight: 600; border: none; padding: 0 12px; }"
        "QPushButton:disabled { color: #A8DDB9; }"));
    connect(m_start, &QPushButton::clicked, m_state, &QVImageImportWidgetState::creatImageCards);
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(8, 4, 8, 4);
    bar->addWidget(back);
    bar->addWidget(title, 1);
    bar->addWidget(m_start);

    // The row works on the state's own targets through this pointer, so a deck chosen there is at
    // once what currentDeck() returns.
    m_deckRow = new QVImportDeckRow(&m_state->targets, t(this, "选择一个记忆库"), this);

    m_zipRow = new QWidget(this);
    m_zipRow->setObjectName(QStringLiteral("zipRow"));
    m_zipRow->setAttribute(Qt::WA_StyledBackground);
    m_zipRow->setStyleSheet(QStringLiteral("#zipRow { background: #F5F6FA; border-radius: 10px; }"));
    m_zipRow->setCursor(Qt::PointingHandCursor);
    // The row is a plain widget without a clicked signal. Releases on its labels reach it as well,
    // since a QLabel with plain text leaves mouse events to its parent.
    m_zipRow->installEventFilter(this);
    auto* zipTexts = new QVBoxLayout;
    zipTexts->setSpacing(2);
    zipTexts->addWidget(imageImportLabel(t(this, "上传zip文件"), m_zipRow, "font-size: 15px; color: #222;"));
    auto* zipHint = imageImportLabel(t(this, "APP会根据解压后的图片编号一张一卡自动制卡"), m_zipRow,
                                     "font-size: 12px; color: #888;");
    zipHint->setWordWrap(true);
    zipTexts->addWidget(zipHint);
    auto* zipLayout = new QHBoxLayout(m_zipRow);
    zipLayout->setContentsMargins(16, 8, 12, 8);
    zipLayout->addLayout(zipTexts, 1);
    auto* arrow = new QLabel(m_zipRow);
    arrow->setPixmap(ImageAssets::pixmap(QStringLiteral("assets/images/deck_menu_arrorright.png"), QSize(16, 16)));
    zipLayout->addWidget(arrow);

    auto* files = new QWidget;
    auto* filesColumn = new QVBoxLayout(files);
    filesColumn->setContentsMargins(16, 0, 16, 16);
    filesColumn->setSpacing(12);
    filesColumn->addWidget(
        imageImportLabel(t(this, "添加图片/视频"), files, "color: #333333; font-size: 15px; font-weight: 500;"));
    // This inner column sits before the stretch, so tiles added later stay at the top of the
    // scroll area.
    m_tileColumn = new QVBoxLayout;
    m_tileColumn->setSpacing(12);
    filesColumn->addLayout(m_tileColumn);
    filesColumn->addStretch(1);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(files);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(16, 8, 16, 8);
    body->setSpacing(12);
    body->addWidget(m_deckRow);
    body->addWidget(m_zipRow);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addLayout(bar);
    page->addLayout(body);
    page->addWidget(scroll, 1);

    connect(m_deckRow, &QVImportDeckRow::changed, this, &QVImageImportWidget::redraw);
    connect(m_state, &QVImageImportWidgetState::changed, this, &QVImageImportWidget::redraw);
    // No signal has come yet, so the add tile is first drawn here.
    redraw();
}

void QVImageImportWidget::redraw()
{
    m_deckRow->refresh();
    m_start->setEnabled(!m_state->isRunning());
    imageListWidget();
}

// Replaces the whole set of tiles, so the index on each one matches the list it was drawn from.
// With two paths the new tiles carry 0, 1 and 10086. Nothing may hold on to a tile across a
// change.
void QVImageImportWidget::imageListWidget()
{
    // Later, not now: the tap that led here may still be in a tile's event handler.
    for (QWidget* tile : std::as_const(m_tiles)) {
        // The tile lives on until the event loop deletes it, so it is hidden now to keep it from
        // showing among the new ones.
        tile->hide();
        m_tileColumn->removeWidget(tile);
        tile->deleteLater();
    }
    m_tiles.clear();
    for (int i = 0; i < m_state->imagePathList.size(); ++i)
        m_tiles.append(addImageWidget(m_state->imagePathList[i], i));
    m_tiles.append(addImageWidget(QString(), QVImageImportWidgetState::kAppend));
    for (QWidget* tile : std::as_const(m_tiles))
        m_tileColumn->addWidget(tile);
}

QWidget* QVImageImportWidget::addImageWidget(const QString& path, int index)
{
    // Made without a parent; adding it to m_tileColumn in imageListWidget() gives it one.
    auto* tile = new QLabel;
    tile->setObjectName(QStringLiteral("imageTile"));
    tile->setProperty("tileIndex", index);
    tile->setFixedHeight(kTileHeight);
    tile->setAlignment(Qt::AlignCenter);
    tile->setCursor(Qt::PointingHandCursor);
    tile->setStyleSheet(QStringLiteral("#imageTile { background: #F5F6FA; border-radius: 12px; color: #333333; "
                                       "font-size: 15px; }"));
    if (path.isEmpty()) {
        tile->setPixmap(ImageAssets::pixmap(QStringLiteral("assets/images/image_picker_add.png"), QSize(96, 96)));
    } else if (MediaCardFields::isVideo(path)) {
        tile->setText(QFileInfo(path).fileName());
        tile->setWordWrap(true);
    } else {
        QImageReader reader(path);
        reader.setAutoTransform(true);
        const QSize size = reader.size();
        // Asks for the picture at tile size, within 600 by 170 and in proportion: 4000x3000
        // becomes 226x170, and 6000x1000 becomes 600x100. When the size can't be told beforehand,
        // the picture is read unscaled.
        if (size.isValid()) reader.setScaledSize(size.scaled(QSize(600, kTileHeight), Qt::KeepAspectRatio));
        const QImage picture = reader.read();
        // A picture that can't be decoded still gets a tile, with its file name, so it can be
        // tapped and replaced.
        if (picture.isNull())
            tile->setText(QFileInfo(path).fileName());
        else
            tile->setPixmap(QPixmap::fromImage(picture));
    }
    tile->installEventFilter(this);
    return tile;
}

bool QVImageImportWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == m_zipRow) {
            m_state->importFromZip();
            return true;
        }
        // An object without the property gives an invalid QVariant, so index 0 still counts as a
        // tile.
        const QVariant index = watched->property("tileIndex");
        if (index.isValid()) {
            m_state->addImage(index.toInt());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void QVImageImportWidget::routeClosed(const QVariant&)
{
    // The callback is taken out first, so a second close finds nothing and it can't run twice.
    auto onDone = std::exchange(m_onDone, nullptr);
    if (!onDone) return;
    // An archive still unpacking has written nothing worth keeping; a run of the job goes on.
    m_state->cancelUnzip();
    // On true the callback is left to the run that goes on; on false there is none to wait for,
    // and it runs here.
    if (!m_state->handOverRun(onDone)) onDone();
}
