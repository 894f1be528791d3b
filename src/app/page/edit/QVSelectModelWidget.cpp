#include "QVSelectModelWidget.h"

#include "App.h"
#include "PickerPage.h"
#include "QVEditorModel.h"
#include "QVSelectModelWidgetState.h"
#include "ShownText.h"
#include "common/AppState.h"
#include "common/Timers.h"
#include "component/ConfirmRoute.h"
#include "component/ImageAssets.h"
#include "component/MirrorUtil.h"
#include "component/PullToRefresh.h"
#include "component/SwipeRow.h"
#include "service/ColRowOwner.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr double kCellRatio = 0.6044444444444445; // width : height
constexpr int kGap = 16;
constexpr int kNameLineHeight = 22;
constexpr int kRefreshStartMs = 500;
constexpr int kRefreshShownMs = 1300;

// A cell of the grid: a tap anywhere on it chooses.
class ModelCell : public QWidget
{
public:
    ModelCell(std::function<void()> onTap, QWidget* parent) : QWidget(parent), m_onTap(std::move(onTap))
    {
        setObjectName(QStringLiteral("modelCell"));
        setAttribute(Qt::WA_StyledBackground, true);
        setCursor(Qt::PointingHandCursor);
        setStyleSheet(QStringLiteral("#modelCell { background: white; border-radius: 10px; }"));
    }

protected:
    void mousePressEvent(QMouseEvent* event) override { event->setAccepted(event->button() == Qt::LeftButton); }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) return;
        if (auto onTap = m_onTap) onTap(); // the page may close meanwhile
    }

private:
    std::function<void()> m_onTap;
};

// The preview with the cell's rounded top corners.
QPixmap roundedTop(const QPixmap& image, qreal radius)
{
    if (image.isNull()) return image;
    QPixmap clipped(image.size());
    clipped.setDevicePixelRatio(image.devicePixelRatio());
    clipped.fill(Qt::transparent);
    QPainter painter(&clipped);
    painter.setRenderHint(QPainter::Antialiasing);
    const QSizeF size = image.deviceIndependentSize();
    QPainterPath path;
    path.addRoundedRect(QRectF(QPointF(0, 0), size).adjusted(0, 0, 0, radius), radius, radius);
    painter.setClipPath(path);
    painter.drawPixmap(0, 0, image);
    return clipped;
}

QLabel* sectionTitle(QWidget* parent, const QString& text, const QString& name)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setStyleSheet(QStringLiteral("color: #333333; font-size: 16px; font-weight: 600;"));
    return label;
}

QPushButton* textAction(QWidget* parent, const QString& text, const QString& name)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("border: none; color: #333333; font-size: 14px; padding: 0 12px;"));
    return button;
}

} // namespace

QVSelectModelWidget::QVSelectModelWidget(qint64 selectedModelId, std::function<void(const Json&)> onModelSelected,
                                         QWidget* parent)
    : QWidget(parent), m_state(new QVSelectModelWidgetState(App::app().colRowOwner(), App::app().sp(),
                                                            AppState::instance().languageCode, selectedModelId, this)),
      m_onModelSelected(std::move(onModelSelected))
{
    setObjectName(QStringLiteral("selectModelPage"));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("#selectModelPage { background: #F3F6FB; }"));
    setFocusPolicy(Qt::StrongFocus);

    auto* back = new QPushButton(this);
    back->setObjectName(QStringLiteral("back"));
    back->setFlat(true);
    back->setIcon(ImageAssets::pixmap(QStringLiteral("assets/images/qv_nav_back.png"), QSize(24, 24)));
    back->setIconSize(QSize(24, 24));
    back->setFixedSize(44, 44);
    back->setStyleSheet(QStringLiteral("border: none;"));
    auto* title = new QLabel(t(this, "选择模板"), this);
    title->setStyleSheet(QStringLiteral("color: #333333; font-size: 17px; font-weight: 500;"));
    auto* calibrate = textAction(this, t(this, "校准模板"), QStringLiteral("calibrate"));
    auto* bar = new QHBoxLayout;
    bar->addWidget(back);
    bar->addStretch(1);
    bar->addWidget(title);
    bar->addStretch(1);
    bar->addWidget(calibrate);

    auto* indicator = new QLabel(QStringLiteral("…"), this);
    indicator->setAlignment(Qt::AlignCenter);
    m_refreshBar = indicator;
    m_refreshBar->setFixedHeight(28);
    m_refreshBar->hide();

    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("modelBody"));
    body->setStyleSheet(QStringLiteral("#modelBody { background: #F3F6FB; }"));
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 8, 0, 16);
    column->setSpacing(0);
    auto* officialHeader = new QHBoxLayout;
    officialHeader->setContentsMargins(16, 4, 16, 12);
    officialHeader->addWidget(sectionTitle(body, t(this, "官方模板"), QStringLiteral("officialTitle")));
    column->addLayout(officialHeader);
    m_grid = new QWidget(body);
    column->addWidget(m_grid);
    auto* otherHeader = new QHBoxLayout;
    otherHeader->setContentsMargins(MirrorUtil::readingMargins(16, 16, 4, 8));
    otherHeader->addWidget(sectionTitle(body, t(this, "其他模板"), QStringLiteral("otherTitle")));
    auto* hint = new QLabel(t(this, "(左滑可以删除和编辑)"), body);
    hint->setObjectName(QStringLiteral("otherHint"));
    hint->setStyleSheet(QStringLiteral("color: #999999; font-size: 12px;"));
    // The column sets no spacing, and a nested row takes its parent's: the hint keeps its own gap.
    otherHeader->addSpacing(6);
    otherHeader->addWidget(hint);
    otherHeader->addStretch(1);
    auto* clear = textAction(body, t(this, "清除非官方模板"), QStringLiteral("clear"));
    otherHeader->addWidget(clear);
    column->addLayout(otherHeader);
    m_rows = new QVBoxLayout;
    m_rows->setSpacing(1);
    column->addLayout(m_rows);
    column->addStretch(1);

    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The grid takes the window's width; a bar appearing beside it would cover the last column.
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setWidget(body);
    new PullToRefresh(m_scroll, [this] { refresh(); });

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addLayout(bar);
    page->addWidget(m_refreshBar);
    page->addWidget(m_scroll, 1);

    connect(back, &QPushButton::clicked, this, [this] { PickerPage::close(this); });
    connect(calibrate, &QPushButton::clicked, this, [this] { m_state->calibrateModels(); });
    connect(clear, &QPushButton::clicked, this, [this] { confirmClear(); });
    connect(m_state, &QVSelectModelWidgetState::changed, this, &QVSelectModelWidget::build);
    m_state->loadDefaultModel();
}

void QVSelectModelWidget::build()
{
    for (QWidget* old : std::as_const(m_cells)) {
        old->hide();
        old->deleteLater();
    }
    m_cells.clear();
    const QStringList descriptions = m_state->modelDescriptions();
    const QList<Json>& official = m_state->officialModels();
    for (qsizetype i = 0; i < official.size(); ++i) {
        const Json model = official[i];
        auto* cell = new ModelCell([this, model] { choose(model); }, m_grid);
        // Placed by layoutGrid: the preview keeps its proportions whatever the text below needs.
        auto* image = new QLabel(cell);
        image->setObjectName(QStringLiteral("preview"));
        image->setProperty("image", QStringLiteral("assets/images/model_image%1.png").arg(i + 1));
        image->setAlignment(Qt::AlignCenter);
        // Whole, on as many lines as it needs: two names may differ only at their ends ("... 2").
        auto* name = new QLabel(m_state->displayName(model), cell);
        name->setObjectName(QStringLiteral("modelName"));
        name->setTextFormat(Qt::PlainText);
        name->setWordWrap(true);
        name->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        name->setStyleSheet(QStringLiteral("color: #333333; font-size: 14px; font-weight: 500;"));
        name->ensurePolished();
        auto* description = new QLabel(descriptions.value(i), cell);
        description->setObjectName(QStringLiteral("description"));
        description->setTextFormat(Qt::PlainText);
        description->setWordWrap(true);
        description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        description->setStyleSheet(QStringLiteral("color: #999999; font-size: 11px;"));
        // Measured by the grid before it shows: in its own font.
        description->ensurePolished();
        cell->show();
        m_cells.append(cell);
    }
    m_grid->setVisible(!official.isEmpty());
    layoutGrid();

    while (QLayoutItem* item = m_rows->takeAt(0)) {
        if (QWidget* old = item->widget()) {
            old->hide();
            old->deleteLater();
        }
        delete item;
    }
    for (const Json& model : m_state->otherModels()) {
        auto* content = new QWidget;
        content->setObjectName(QStringLiteral("otherRow"));
        content->setAttribute(Qt::WA_StyledBackground, true);
        content->setStyleSheet(QStringLiteral("#otherRow { background: white; }"));
        content->setMinimumHeight(52);
        auto* line = new QHBoxLayout(content);
        line->setContentsMargins(16, 0, 12, 0);
        auto* name = new QLabel(m_state->displayName(model), content);
        name->setObjectName(QStringLiteral("otherName"));
        name->setTextFormat(Qt::PlainText);
        name->setWordWrap(true);
        name->setStyleSheet(QStringLiteral("color: #333333; font-size: 15px;"));
        line->addWidget(name, 1);
        if (m_state->isChecked(model)) {
            auto* check = new QPushButton(content);
            check->setObjectName(QStringLiteral("check"));
            check->setFlat(true);
            check->setIcon(
                ImageAssets::pixmap(QStringLiteral("assets/images/choice_menu_selected.png"), QSize(20, 20)));
            check->setIconSize(QSize(20, 20));
            check->setStyleSheet(QStringLiteral("border: none;"));
            connect(check, &QPushButton::clicked, this, [this] { PickerPage::close(this); });
            line->addWidget(check);
        }
        QList<SwipeRow::Action> actions{
            {t(this, "编辑"), QStringLiteral("assets/images/home_swipe_edit.png"), QColor(0xCAFF6C), QColor(0x333333),
             [this, model] { App::app().routerPush(this, new QVEditorModel(model)); }},
            {t(this, "删除"), QStringLiteral("assets/images/home_swipe_delete.png"), QColor(0xFF514E), Qt::white,
             [this, model] { confirmDelete(model); }},
        };
        auto* row = new SwipeRow(content, actions, [this, model] { choose(model); });
        row->setMinimumHeight(52);
        m_rows->addWidget(row);
    }
}

void QVSelectModelWidget::layoutGrid()
{
    if (!m_grid) return;
    const int columns = QVSelectModelWidgetState::columnCount(width());
    const double cellWidth = (width() - 2.0 * kGap - kGap * (columns - 1)) / columns;
    // The cells' proportions, or taller where a name or a description needs more lines (a longer
    // language's); the names of one grid take the same height, so the descriptions start level.
    double cellHeight = cellWidth / kCellRatio;
    const int previewHeight = int(cellWidth) * 100 / 120;
    const int textWidth = int(cellWidth) - 16;
    int nameHeight = kNameLineHeight;
    for (const QWidget* cell : std::as_const(m_cells))
        if (const auto* name = cell->findChild<QLabel*>(QStringLiteral("modelName")))
            nameHeight = qMax(nameHeight, name->heightForWidth(textWidth));
    for (const QWidget* cell : std::as_const(m_cells))
        if (const auto* description = cell->findChild<QLabel*>(QStringLiteral("description")))
            cellHeight =
                qMax(cellHeight, double(previewHeight + 14 + nameHeight + description->heightForWidth(textWidth)));
    // Filled from the start of the reading: the first cell at the right on a screen read from the right.
    const bool mirrored = MirrorUtil::rightToLeft(this);
    for (qsizetype i = 0; i < m_cells.size(); ++i) {
        const int row = int(i) / columns;
        const int col = mirrored ? columns - 1 - int(i) % columns : int(i) % columns;
        m_cells[i]->setGeometry(
            QRectF(kGap + col * (cellWidth + kGap), row * (cellHeight + kGap), cellWidth, cellHeight).toRect());
        const int w = int(cellWidth);
        const int h = w * 100 / 120;
        if (auto* image = m_cells[i]->findChild<QLabel*>(QStringLiteral("preview"))) {
            image->setGeometry(0, 0, w, h);
            image->setPixmap(roundedTop(ImageAssets::pixmap(image->property("image").toString(), QSize(w, h)), 10));
        }
        if (auto* name = m_cells[i]->findChild<QLabel*>(QStringLiteral("modelName")))
            name->setGeometry(8, h + 6, w - 16, nameHeight);
        if (auto* description = m_cells[i]->findChild<QLabel*>(QStringLiteral("description")))
            description->setGeometry(8, h + 8 + nameHeight, w - 16, qMax(0, int(cellHeight) - h - 14 - nameHeight));
    }
    const int rows = m_cells.isEmpty() ? 0 : int((m_cells.size() + columns - 1) / columns);
    m_grid->setFixedHeight(rows == 0 ? 0 : int(rows * cellHeight + (rows - 1) * kGap) + 8);
}

void QVSelectModelWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutGrid();
}

QList<QWidget*> QVSelectModelWidget::gridCells() const
{
    return m_cells;
}

QList<SwipeRow*> QVSelectModelWidget::otherRows() const
{
    QList<SwipeRow*> rows;
    for (int i = 0; i < m_rows->count(); ++i) {
        if (auto* row = qobject_cast<SwipeRow*>(m_rows->itemAt(i)->widget())) rows.append(row);
    }
    return rows;
}

void QVSelectModelWidget::choose(const Json& model)
{
    if (!m_state->choose(model)) return;
    auto onModelSelected = m_onModelSelected;
    const Json chosen = model;
    if (onModelSelected) onModelSelected(chosen);
    PickerPage::close(this);
}

ConfirmRoute* QVSelectModelWidget::confirmDelete(const Json& model)
{
    QPointer<QVSelectModelWidgetState> state(m_state);
    const QString title = t(this, "删除 %1 ?").arg(m_state->displayName(model));
    return App::app().confirm(this,
                              [state, model] {
                                  if (state) state->deleteModel(model);
                              },
                              t(this, "删除后引用这个模板的卡片可能显示不出来"), title,
                              {.cancelText = t(this, "取消"), .confirmText = t(this, "删除")});
}

ConfirmRoute* QVSelectModelWidget::confirmClear()
{
    QPointer<QVSelectModelWidgetState> state(m_state);
    return App::app().confirm(
        this,
        [state] {
            if (state) state->clearOtherModels();
        },
        t(this, "清除非官方模板，会删除这些模板，会导致使用这些模板的卡片不能正常显示"),
        t(this, "确认清除非官方模板吗？"));
}

void QVSelectModelWidget::refresh()
{
    if (m_refreshing) return;
    m_refreshing = true;
    m_refreshBar->show();
    QPointer<QVSelectModelWidget> page(this);
    App::app().timers().singleShot(kRefreshStartMs, this, [page] {
        if (!page) return;
        page->m_state->loadDefaultModel();
        App::app().timers().singleShot(kRefreshShownMs, page, [page] {
            if (!page) return;
            page->m_refreshing = false;
            page->m_refreshBar->hide();
        });
    });
}

void QVSelectModelWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F5) {
        refresh();
        return;
    }
    QWidget::keyPressEvent(event);
}
