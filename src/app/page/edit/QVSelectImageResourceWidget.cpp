/*
 * Shows a searchable grid of stock pictures and hands the bytes of the tapped one to a callback.
 * build() makes the widgets once; the keyword, the language chips and the pull gesture go to the
 * state object, whose changed signal leads back to redraw(). That method recreates the cells when
 * the preview list differs and otherwise just lays them out. Preview bytes arrive through
 * callbacks and are kept on the cell as a property, so layoutCells() can draw them at a new size
 * without another fetch. A tap passes through the event filter to tapCell(), which closes the
 * sheet before it passes the picture on.
 */
#include "QVSelectImageResourceWidget.h"

#include "App.h"
#include "QVSelectImageResourceWidgetState.h"
#include "ShownText.h"
#include "common/CardGrid.h"
#include "common/Notices.h"
#include "component/ImageAssets.h"
#include "component/MirrorUtil.h"
#include "component/PullToRefresh.h"
#include "component/Route.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The preview cropped to fill the cell, with rounded corners.
QPixmap stockCellPicture(const QByteArray& bytes, QSize size)
{
    QImage image;
    // Bytes that do not decode, or a cell without a size, give a null pixmap, and the cell then
    // shows just its background.
    if (!image.loadFromData(bytes) || size.isEmpty()) return {};
    // The picture covers the cell and the excess is cut evenly. A 400 x 200 picture in a 100 x 100
    // cell is scaled to 200 x 100 and drawn at x = (100 - 200) / 2 = -50, losing 50 pixels on each
    // side.
    const QImage scaled = image.scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    QPixmap out(size);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    // The radius of 8 matches the border-radius in the cell's style sheet, so picture and
    // background share their corners.
    clip.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)), 8, 8);
    painter.setClipPath(clip);
    painter.drawImage(QPoint((size.width() - scaled.width()) / 2, (size.height() - scaled.height()) / 2), scaled);
    return out;
}

} // namespace

QVSelectImageResourceWidget::QVSelectImageResourceWidget(std::function<void(const QByteArray&)> onImage,
                                                         QWidget* parent)
    : QVSelectImageResourceWidget(std::move(onImage), StockImageServices::fromApp(), parent)
{
}

QVSelectImageResourceWidget::QVSelectImageResourceWidget(std::function<void(const QByteArray&)> onImage,
                                                         StockImageServices services, QWidget* parent)
    : QWidget(parent), m_onImage(std::move(onImage)),
      m_state(new QVSelectImageResourceWidgetState(std::move(services), this))
{
    build();
}

void QVSelectImageResourceWidget::build()
{
    setObjectName(QStringLiteral("stockImages"));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("#stockImages { background: white; border-top-left-radius: 12px; "
                                 "border-top-right-radius: 12px; }"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 12, 0, 0);
    column->setSpacing(10);

    auto* searchRow = new QHBoxLayout;
    searchRow->setContentsMargins(16, 0, 16, 0);
    m_keyword = new QLineEdit(this);
    m_keyword->setPlaceholderText(t(this, "请输入关键词"));
    m_keyword->addAction(QIcon(ImageAssets::pixmap(QStringLiteral("assets/images/home_top_search.png"), QSize(16, 16))),
                         QLineEdit::LeadingPosition);
    m_keyword->setFixedHeight(34);
    m_keyword->setStyleSheet(QStringLiteral("QLineEdit { background: #F3F6FB; border: none; border-radius: 17px; "
                                            "padding: 0 12px; font-size: 14px; color: #333333; }"));
    m_cancel = new QPushButton(App::changeLangeString(this, QStringLiteral("取消")), this);
    m_cancel->setFlat(true);
    m_cancel->setCursor(Qt::PointingHandCursor);
    m_cancel->setStyleSheet(QStringLiteral("QPushButton { color: #333333; font-size: 15px; border: none; }"));
    searchRow->addWidget(m_keyword, 1);
    searchRow->addWidget(m_cancel);
    column->addLayout(searchRow);

    auto* chips = new QGridLayout;
    chips->setContentsMargins(16, 0, 16, 0);
    chips->setHorizontalSpacing(8);
    chips->setVerticalSpacing(8);
    const QStringList& labels = QVSelectImageResourceWidgetState::languageLabels();
    for (int i = 0; i < labels.size(); ++i) {
        auto* chip = new QPushButton(App::changeLangeString(this, labels[i]), this);
        chip->setFixedHeight(28);
        chip->setCursor(Qt::PointingHandCursor);
        connect(chip, &QPushButton::clicked, m_state, [this, i] { m_state->selectChip(i); });
        // Six chips to a row: index 7 lands in row 1, column 1.
        chips->addWidget(chip, i / 6, i % 6);
        m_chips.append(chip);
    }
    column->addLayout(chips);

    m_notice = new QLabel(this);
    m_notice->setAlignment(Qt::AlignCenter);
    m_notice->setStyleSheet(QStringLiteral("color: #999999; font-size: 14px;"));
    column->addWidget(m_notice);

    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll area is not set to resize its widget, so layoutCells() has to give the grid its
    // size; the scroll range follows from that.
    m_grid = new QWidget(m_scroll);
    m_scroll->setWidget(m_grid);
    column->addWidget(m_scroll, 1);
    new PullToRefresh(m_scroll, [this] { m_state->pullToRefresh({}); });

    connect(m_keyword, &QLineEdit::returnPressed, this, [this] { m_state->searchWithKeyWord(m_keyword->text()); });
    connect(m_cancel, &QPushButton::clicked, this, &QVSelectImageResourceWidget::cancel);
    connect(m_state, &QVSelectImageResourceWidgetState::changed, this, &QVSelectImageResourceWidget::redraw);

    // Without a configured service the label stays visible as the page's message and no pictures
    // are requested. Otherwise it is hidden and the first request starts.
    if (!m_state->configured()) {
        m_notice->setText(App::changeLangeString(this, QStringLiteral("图库服务未配置")));
        Notices::current().toast(m_notice->text());
    } else {
        m_notice->hide();
        m_state->getPixelImage();
    }
    // Called directly because the chips get their style in redraw(), and without a configured
    // service nothing above has asked for pictures.
    redraw();
}

void QVSelectImageResourceWidget::redraw()
{
    for (int i = 0; i < m_chips.size(); ++i) {
        const bool selected = i == m_state->selectedLanguage();
        m_chips[i]->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: black; border: 1px solid "
                                                 "#E5E5E5; border-radius: 14px; font-size: 13px; padding: 0 10px; }")
                                      .arg(selected ? QStringLiteral("#76E00E") : QStringLiteral("white")));
    }
    // A change that leaves the previews alone, such as a newly selected chip, keeps the cells and
    // the pictures already loaded in them. On the first run both lists are empty, so this branch
    // is taken as well.
    if (m_shownPreviews == m_state->previewUrls() && m_cells.size() == m_state->previewUrls().size()) {
        layoutCells();
        return;
    }
    m_shownPreviews = m_state->previewUrls();
    // The old cells are deleted at once. Previews still on their way to them find their guarded
    // pointer null and are dropped.
    qDeleteAll(m_cells);
    m_cells.clear();
    for (int i = 0; i < m_shownPreviews.size(); ++i) {
        auto* cell = new QLabel(m_grid);
        cell->setObjectName(QStringLiteral("stockCell%1").arg(i));
        cell->setAlignment(Qt::AlignCenter);
        cell->setStyleSheet(QStringLiteral("QLabel { background: #F3F6FB; border-radius: 8px; }"));
        cell->setCursor(Qt::PointingHandCursor);
        // A QLabel has no clicked signal, so taps are picked up in eventFilter().
        cell->installEventFilter(this);
        // A child added to a parent that is already visible stays hidden until it is shown
        // explicitly.
        cell->show();
        m_cells.append(cell);
        QPointer<QLabel> target(cell);
        // The index fits the state's list because m_shownPreviews was copied from it just above.
        m_state->fetchPreview(i, [target](const QByteArray& bytes) {
            if (!target) return;
            // The raw bytes are kept as well as drawn. If they arrive before the cell has its
            // final size, layoutCells() draws them again from this property.
            target->setProperty("previewBytes", bytes);
            target->setPixmap(stockCellPicture(bytes, target->size()));
        });
    }
    layoutCells();
}

void QVSelectImageResourceWidget::layoutCells()
{
    // The viewport may have no width yet before the first layout, so the sheet's own width stands
    // in.
    const int width = m_scroll->viewport()->width() > 0 ? m_scroll->viewport()->width() : this->width();
    const CardGrid grid = CardGrid::forWidth(width);
    m_columns = grid.columns;
    for (int i = 0; i < m_cells.size(); ++i) {
        // Rows fill from the side the reading starts on.
        const QRect rect =
            MirrorUtil::place(MirrorUtil::rightToLeft(this), QRect(0, 0, width, 1 << 24), grid.cellRect(i).toRect());
        // Decoding and scaling are costly, so a cell is redrawn just when its rectangle has
        // changed. A cell whose preview has not arrived is moved without a picture and gets one
        // from the fetch callback later.
        if (m_cells[i]->geometry() != rect) {
            m_cells[i]->setGeometry(rect);
            const QByteArray bytes = m_cells[i]->property("previewBytes").toByteArray();
            if (!bytes.isEmpty()) m_cells[i]->setPixmap(stockCellPicture(bytes, rect.size()));
        }
    }
    // The height covers all rows plus a margin above and below, and it sets how far the area
    // scrolls.
    m_grid->resize(width, int(grid.height(int(m_cells.size())) + CardGrid::kMargin * 2));
}

void QVSelectImageResourceWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A new width can change the number of columns, so the cells are placed again; they are not
    // recreated.
    layoutCells();
}

bool QVSelectImageResourceWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        // Anything that is not one of the current cells gives -1 and falls through to the default
        // handling. A left release on a cell is consumed here.
        const int index = m_cells.indexOf(qobject_cast<QLabel*>(watched));
        if (index >= 0 && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            tapCell(index);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void QVSelectImageResourceWidget::tapCell(int index)
{
    // The bytes may arrive after the sheet has been closed; the guarded pointer then drops the
    // picture without calling back.
    QPointer<QVSelectImageResourceWidget> self(this);
    m_state->pick(index, [self](const QByteArray& bytes) {
        if (!self) return;
        // Copied before closing, since the close may delete the sheet and m_onImage with it. After
        // that line nothing may be read through self. The receiver runs last, when the sheet's
        // route has already been told to close.
        const auto onImage = self->m_onImage;
        if (Route* route = Route::of(self)) route->close();
        if (onImage) onImage(bytes);
    });
}

void QVSelectImageResourceWidget::cancel()
{
    // Dismissed first, so that a loading notice does not stay on screen after the sheet is gone.
    Notices::current().dismissLoading();
    // A sheet that does not sit in a Route is closed by popping the app's current page instead.
    if (Route* route = Route::of(this))
        route->close();
    else
        App::app().pop();
}
