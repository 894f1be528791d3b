/*
 * Shows the data backups as a list of cells, with buttons to create one and to clear them all. The
 * state object holds the rows and does the work; on each changed signal build replaces all cells
 * with new ones. Deleting, restoring and clearing go through a confirmation first, and the state
 * is called from its callback. Pulling down or pressing F5 reads the list again.
 */
#include "QVMineDataBaseWidget.h"

#include "App.h"
#include "AppTranslator.h"
#include "QVMineDataBaseWidgetState.h"
#include "QVMineDataCellWidget.h"
#include "ShownText.h"
#include "component/ConfirmRoute.h"
#include "component/NavBackButton.h"
#include "component/PullToRefresh.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

QVMineDataBaseWidget::QVMineDataBaseWidget(QWidget* parent)
    : QWidget(parent), m_state(new QVMineDataBaseWidgetState(this))
{
    setObjectName(QStringLiteral("backupsPage"));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("#backupsPage { background: #F3F6FB; }"));
    // Lets the page take the keyboard focus by click or Tab; without it a plain widget would not
    // get the F5 press itself.
    setFocusPolicy(Qt::StrongFocus);

    auto* back = new NavBackButton(this);
    auto* title = new QLabel(t(this, "数据备份"), this);
    title->setStyleSheet(QStringLiteral("color: #333333; font-size: 17px; font-weight: 500;"));
    m_create = new QPushButton(t(this, "创建备份"), this);
    m_create->setObjectName(QStringLiteral("createBackup"));
    m_create->setFlat(true);
    m_create->setCursor(Qt::PointingHandCursor);
    m_create->setStyleSheet(QStringLiteral("border: none; color: #333333; font-size: 14px; padding: 0 12px;"));
    auto* bar = new QHBoxLayout;
    bar->addWidget(back);
    bar->addStretch(1);
    bar->addWidget(title);
    bar->addStretch(1);
    bar->addWidget(m_create);

    // Made without a parent, because setWidget below hands it over to the scroll area, which then
    // owns it.
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("backupsBody"));
    body->setStyleSheet(QStringLiteral("#backupsBody { background: #F3F6FB; }"));
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(16, 8, 16, 16);
    // The cells get a layout of their own, so build can simply append to it and they still stand
    // above the empty-list label and the stretch.
    m_rows = new QVBoxLayout;
    m_rows->setSpacing(10);
    column->addLayout(m_rows);
    auto* empty = new QLabel(t(this, "暂无备份"), body);
    empty->setAlignment(Qt::AlignCenter);
    empty->setStyleSheet(QStringLiteral("color: #999999; font-size: 14px; padding: 40px;"));
    m_empty = empty;
    column->addWidget(m_empty);
    column->addStretch(1);

    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setWidget(body);
    new PullToRefresh(m_scroll, [this] { m_state->getDataList(); });

    m_clear = new QPushButton(t(this, "清空所有"), this);
    m_clear->setObjectName(QStringLiteral("clearAll"));
    m_clear->setCursor(Qt::PointingHandCursor);
    m_clear->setFixedSize(140, 55);
    m_clear->setStyleSheet(QStringLiteral("QPushButton { border: none; border-radius: 27px; background: #76E00E;"
                                          " color: white; font-size: 16px; font-weight: 500; }"));

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 16);
    page->setSpacing(0);
    page->addLayout(bar);
    page->addWidget(m_scroll, 1);
    page->addSpacing(8);
    page->addWidget(m_clear, 0, Qt::AlignHCenter);

    // Creating a backup starts at once, while clearing asks first.
    connect(m_create, &QPushButton::clicked, m_state, &QVMineDataBaseWidgetState::createBackup);
    connect(m_clear, &QPushButton::clicked, this, [this] { confirmClear(); });
    connect(m_state, &QVMineDataBaseWidgetState::changed, this, &QVMineDataBaseWidget::build);
    // Both buttons are off while the state reports busy, so neither operation can be started from
    // them a second time in the meantime.
    connect(m_state, &QVMineDataBaseWidgetState::busyChanged, this, [this](bool busy) {
        m_create->setEnabled(!busy);
        m_clear->setEnabled(!busy);
    });
    // Comes last: the signals it causes need the connections above, and build needs m_rows and
    // m_empty to exist.
    m_state->initState();
}

void QVMineDataBaseWidget::build()
{
    // deleteLater waits for the event loop, so a cell whose own button press led here is not
    // destroyed while its handler still runs. Hiding it first takes it off the page and out of the
    // layout's space at once.
    for (QWidget* old : std::as_const(m_cells)) {
        old->hide();
        old->deleteLater();
    }
    // The old pointers must go now, since the cells behind them are about to be deleted.
    m_cells.clear();
    for (const Row& row : m_state->rows()) {
        // Copied into the callbacks by value: they run long after this loop, when the row may
        // already have been replaced. The file name is what identifies a backup to the state; the
        // cell itself shows only time and size, with the name as its tooltip.
        const QString name = row.value(QStringLiteral("fileName")).toString();
        auto* cell = new QVMineDataCellWidget(
            row.value(QStringLiteral("timeStr")).toString(), row.value(QStringLiteral("fileSize")).toString(),
            [this, name] { confirmDelete(name); }, [this, name] { confirmRestore(name); });
        cell->setToolTip(name);
        m_rows->addWidget(cell);
        m_cells.append(cell);
    }
    // The label shows exactly when there are no cells, so an emptied list turns to it without
    // further steps.
    m_empty->setVisible(m_cells.isEmpty());
}

// The callback holds the state through a QPointer, which turns null when the state is deleted with
// the page; a confirmation that arrives after that does nothing. The file name is captured by
// value, so a list rebuilt in the meantime does not change which backup is meant. confirmRestore
// works the same way.
ConfirmRoute* QVMineDataBaseWidget::confirmDelete(const QString& fileName)
{
    QPointer<QVMineDataBaseWidgetState> state(m_state);
    return App::app().confirm(this,
                              [state, fileName] {
                                  if (state) state->deleteBackup(fileName);
                              },
                              t(this, "删除此备份，将不可再找到此备份了"), t(this, "确定删除此备份吗？"),
                              {.confirmText = t(this, "确认删除")});
}

ConfirmRoute* QVMineDataBaseWidget::confirmRestore(const QString& fileName)
{
    QPointer<QVMineDataBaseWidgetState> state(m_state);
    return App::app().confirm(
        this,
        [state, fileName] {
            if (state) state->backUpData(fileName);
        },
        t(this, "恢复此备份，会以此备份数据为基础展示数据"), t(this, "确定恢复备份吗？"),
        // One Chinese text, but a backup is restored where a card is resumed.
        {.confirmText = QCoreApplication::translate(AppTranslator::kContext, "确认恢复", "backup")});
}

// Guards the state with a QPointer like the other two, but captures no file name, because the
// action covers the whole list. It passes no confirmText, so the button keeps the dialog's default
// label.
ConfirmRoute* QVMineDataBaseWidget::confirmClear()
{
    QPointer<QVMineDataBaseWidgetState> state(m_state);
    return App::app().confirm(
        this,
        [state] {
            if (state) state->clearAll();
        },
        t(this, "清空将删除所有数据备份文件，确定清理吗？"), t(this, "确定清空所有备份文件吗？"));
}

// F5 is used up here; other keys go to the base class, which leaves them unhandled so that the
// parent can have them.
void QVMineDataBaseWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F5) {
        m_state->getDataList();
        return;
    }
    QWidget::keyPressEvent(event);
}
