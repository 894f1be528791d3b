/*
 * Shows the media files held by its state object and turns clicks into calls on that object. Its
 * changed() signal makes build() replace all the rows, so the widgets are never edited one by one.
 * Deleting the selection asks for confirmation first. Cleaning up takes a longer way: the button
 * calls cleanFiles(), the state answers with cleanUpListed, and only then does the confirmation
 * open with the list of files.
 */
#include "QVMineMediaManagerWidget.h"

#include "App.h"
#include "MineFileList.h"
#include "QVMineMediaCellWidget.h"
#include "QVMineMediaManagerWidgetState.h"
#include "ShownText.h"
#include "component/ConfirmRoute.h"
#include "component/MirrorUtil.h"
#include "service/MediaLibrary.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTreeWidget>
#include <QVBoxLayout>

QVMineMediaManagerWidget::QVMineMediaManagerWidget(QWidget* parent)
    : QWidget(parent), m_state(new QVMineMediaManagerWidgetState(this))
{
    setObjectName(QStringLiteral("mediaPage"));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("#mediaPage { background: #F3F6FB; }"));
    // The page must be able to take the keyboard focus, or F5 would not reach keyPressEvent().
    setFocusPolicy(Qt::StrongFocus);

    m_selectAll = MineFileList::barAction(this, t(this, "全选"), QStringLiteral("selectAll"));
    m_unused = MineFileList::barAction(this, t(this, "未使用"), QStringLiteral("selectUnused"));
    m_delete = MineFileList::barAction(this, t(this, "删除文件"), QStringLiteral("deleteFiles"), true);
    QHBoxLayout* bar = MineFileList::bar(this, t(this, "媒体管理"), {m_selectAll, m_unused, m_delete});

    // Must come before the count label, which is inserted into m_rows below.
    m_scroll = MineFileList::list(
        this, m_rows, [this] { m_state->getDataList(false); },
        [this] {
            // The request for more can come again before the last one is done. The flag lets one
            // through at a time, and the loadEnded signal lowers it; without that signal no
            // further load would start from here.
            if (m_loading) return;
            m_loading = true;
            m_state->getDataList(true);
        });
    m_count = new QLabel(m_scroll->widget());
    m_count->setObjectName(QStringLiteral("fileCount"));
    m_count->setStyleSheet(QStringLiteral("color: #666666; font-size: 13px; padding: 4px;"));
    // Index 0 keeps the count above the cells, which build() inserts further down.
    m_rows->insertWidget(0, m_count);

    m_clean = MineFileList::bottomButton(this, t(this, "清理未使用"), QStringLiteral("cleanUnused"));

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 20);
    page->setSpacing(0);
    page->addLayout(bar);
    page->addWidget(m_scroll, 1);
    page->addSpacing(8);
    page->addWidget(m_clean, 0, Qt::AlignHCenter);

    connect(m_selectAll, &QPushButton::clicked, m_state, &QVMineMediaManagerWidgetState::selectAll);
    connect(m_unused, &QPushButton::clicked, m_state, &QVMineMediaManagerWidgetState::selectUnused);
    connect(m_delete, &QPushButton::clicked, this, [this] { confirmDelete(); });
    connect(m_clean, &QPushButton::clicked, m_state, &QVMineMediaManagerWidgetState::cleanFiles);
    connect(m_state, &QVMineMediaManagerWidgetState::changed, this, &QVMineMediaManagerWidget::build);
    connect(m_state, &QVMineMediaManagerWidgetState::loadEnded, this, [this] { m_loading = false; });
    connect(m_state, &QVMineMediaManagerWidgetState::cleanUpListed, this, [this] { confirmCleanUp(); });
    // The signals are connected by now, so whatever initState() emits is already handled. This
    // first build shows the count of the still unloaded state.
    build();
    m_state->initState();
}

void QVMineMediaManagerWidget::build()
{
    // Hidden at once, so the old cells do not show beside the new ones, but deleted later: if a
    // click in a cell leads here, deleting it directly would destroy the sender while its handler
    // still runs.
    for (QWidget* old : std::as_const(m_cells)) {
        old->hide();
        old->deleteLater();
    }
    m_cells.clear();
    m_count->setText(tn(this, "共%n个文件", int(m_state->totalCount())));
    const QStringList& selected = m_state->selectedFileNames();
    const RowList rows = m_state->dataList();
    // The pointer turns null when the state is destroyed, so a callback that comes after that does
    // nothing.
    QPointer<QVMineMediaManagerWidgetState> state(m_state);
    // Each cell goes in just before the last item. With only the count label and the stretch
    // there, count() is 2 and the first cell gets index 1, the next one index 2. Counting from the
    // end also puts the new cells after old ones that still await deletion.
    for (const Row& row : rows) {
        const QString name = row.value(QStringLiteral("fileName")).toString();
        auto* cell = new QVMineMediaCellWidget(
            name, row.value(QStringLiteral("fileSize")).toString(), selected.contains(name),
            [state](const QString& file) {
                if (state) state->toggleSelected(file);
            },
            [state](const QString& file) {
                if (state) state->openFile(file);
            });
        // Before the closing stretch.
        m_rows->insertWidget(m_rows->count() - 1, cell);
        m_cells.append(cell);
    }
}

// With nothing selected there is nothing to confirm: deleteSelected() is called directly and the
// result is null, so a caller must check it before use.
ConfirmRoute* QVMineMediaManagerWidget::confirmDelete()
{
    if (m_state->selectedFileNames().isEmpty()) {
        m_state->deleteSelected();
        return nullptr;
    }
    QPointer<QVMineMediaManagerWidgetState> state(m_state);
    return App::app().confirm(this,
                              [state] {
                                  if (state) state->deleteSelected();
                              },
                              t(this, "删除的文件将移到媒体文件夹中的 %1 文件夹，%2天后彻底删除")
                                  .arg(MirrorUtil::isolatedLeftToRight(QLatin1String(MediaLibrary::kTrashFolderName)))
                                  .arg(MediaLibrary::kTrashKeepDays),
                              t(this, "确定删除此媒体文件吗？"), {.confirmText = t(this, "确认删除")});
}

QWidget* QVMineMediaManagerWidget::cleanUpListView()
{
    const auto& list = m_state->cleanUpList();
    // 64 bits, because the sum of many media files can pass the range of an int: three files of
    // 1.5 GB already make 4.5 GB.
    qint64 total = 0;
    for (const auto& candidate : list)
        total += candidate.size;
    // Made without a parent; confirmCleanUp() passes it on to the confirmation.
    auto* view = new QWidget;
    auto* column = new QVBoxLayout(view);
    // The card lays this view edge to edge; the text keeps the buttons' distance from its sides.
    column->setContentsMargins(16, 0, 16, 0);
    // tn() puts the number of files in place of %n and picks the plural form by it; the two arg()
    // calls then fill %1 with the total size and %2 with the days.
    auto* summary = new QLabel(tn(this, "%n个未使用的文件，共%1，将移到回收文件夹并保留%2天", int(list.size()))
                                   .arg(MediaLibrary::sizeText(total))
                                   .arg(MediaLibrary::kTrashKeepDays),
                               view);
    summary->setObjectName(QStringLiteral("cleanUpSummary"));
    summary->setWordWrap(true);
    summary->setStyleSheet(QStringLiteral("color: #333333; font-size: 13px;"));
    column->addWidget(summary);
    // One row a file, which also holds thousands: a long name gives way in its middle, where two names of one
    // batch ("IMG_2023…_0042.jpg") differ least, and its size stays whole at the end of the row.
    auto* names = new QTreeWidget(view);
    names->setObjectName(QStringLiteral("cleanUpNames"));
    names->setColumnCount(2);
    names->setHeaderHidden(true);
    names->setRootIsDecorated(false);
    // Lets the view take the height of one row for all of them instead of measuring thousands.
    names->setUniformRowHeights(true);
    names->setSelectionMode(QAbstractItemView::NoSelection);
    names->setFocusPolicy(Qt::NoFocus);
    names->setTextElideMode(Qt::ElideMiddle);
    names->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A tree's last column stretches by default, which would widen the sizes. Switched off, the
    // name column takes the spare width and the size column only what its text needs.
    names->header()->setStretchLastSection(false);
    names->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    names->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    names->setStyleSheet(QStringLiteral("QTreeWidget { color: #666666; font-size: 12px; }"));
    QList<QTreeWidgetItem*> rows;
    rows.reserve(list.size());
    for (const auto& candidate : list) {
        auto* row = new QTreeWidgetItem(QStringList{candidate.name, MediaLibrary::sizeText(candidate.size)});
        // The full name stays readable here when the column shortens it.
        row->setToolTip(0, candidate.name);
        row->setTextAlignment(1, Qt::AlignTrailing | Qt::AlignVCenter);
        rows.append(row);
    }
    // Added in one call, so the view handles one insertion instead of one for each file. The tree
    // owns the items from here on.
    names->addTopLevelItems(rows);
    column->addWidget(names, 1);
    return view;
}

// Runs on the state's cleanUpListed signal. The view is built from cleanUpList() as it stands at
// that moment, and nothing is cleaned until the user confirms.
ConfirmRoute* QVMineMediaManagerWidget::confirmCleanUp()
{
    QPointer<QVMineMediaManagerWidgetState> state(m_state);
    return App::app().confirm(this,
                              [state] {
                                  if (state) state->confirmCleanUp();
                              },
                              cleanUpListView(), t(this, "确定清理不需要的文件吗？"),
                              {.ctxHeight = 380.0, .defaultContent = true});
}

void QVMineMediaManagerWidget::keyPressEvent(QKeyEvent* event)
{
    // Reloads with the same call as the list's first callback. Returning without the base handler
    // leaves the event accepted, so it does not go on to the parent widget.
    if (event->key() == Qt::Key_F5) {
        m_state->getDataList(false);
        return;
    }
    QWidget::keyPressEvent(event);
}
