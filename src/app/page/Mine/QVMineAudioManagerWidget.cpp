/*
 * Shows the speech cache as a scrolling list with bar actions, a play button and a temporary
 * player panel. User actions go to the state object, which answers with changed(), loadEnded() or
 * playingChanged(); the slots here then rebuild the rows, allow the next page load, or add and
 * remove the panel. Deleting selected files and clearing the cache pass through a confirmation
 * first. The signals must be connected before initState(), because it fills the list at once.
 */
#include "QVMineAudioManagerWidget.h"

#include "App.h"
#include "MineFileList.h"
#include "QVMineAudioCellWidget.h"
#include "QVMineAudioManagerWidgetState.h"
#include "QVMineAudioPlayWidget.h"
#include "ShownText.h"
#include "component/ConfirmRoute.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

QVMineAudioManagerWidget::QVMineAudioManagerWidget(QWidget* parent)
    : QWidget(parent), m_state(new QVMineAudioManagerWidgetState(this))
{
    setObjectName(QStringLiteral("audioCachePage"));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("#audioCachePage { background: #F3F6FB; }"));
    // The page must be able to take keyboard focus for F5 to reach keyPressEvent().
    setFocusPolicy(Qt::StrongFocus);

    m_clear = MineFileList::barAction(this, t(this, "清空"), QStringLiteral("clearCache"));
    m_selectAll = MineFileList::barAction(this, t(this, "全选"), QStringLiteral("selectAll"));
    m_export = MineFileList::barAction(this, t(this, "导出"), QStringLiteral("exportFiles"));
    m_delete = MineFileList::barAction(this, t(this, "删除文件"), QStringLiteral("deleteFiles"), true);
    QHBoxLayout* bar = MineFileList::bar(this, t(this, "音频缓存"), {m_clear, m_selectAll, m_export, m_delete});
    QScrollArea* list = MineFileList::list(
        this, m_rows, [this] { m_state->getDataList(false); },
        [this] {
            // Reaching the end of the list can be reported repeatedly while a page is loading. The
            // flag lets one request through until loadEnded() clears it.
            if (m_loading) return;
            m_loading = true;
            m_state->getDataList(true);
        });
    m_bottom = MineFileList::bottomButton(this, QString(), QStringLiteral("playFiles"));

    m_page = new QVBoxLayout(this);
    m_page->setContentsMargins(0, 0, 0, 20);
    m_page->setSpacing(0);
    m_page->addLayout(bar);
    m_page->addWidget(list, 1);
    m_page->addSpacing(8);
    m_page->addWidget(m_bottom, 0, Qt::AlignHCenter);

    connect(m_clear, &QPushButton::clicked, this, [this] { confirmClear(); });
    connect(m_selectAll, &QPushButton::clicked, m_state, &QVMineAudioManagerWidgetState::selectAll);
    connect(m_export, &QPushButton::clicked, m_state, &QVMineAudioManagerWidgetState::exportSelected);
    connect(m_delete, &QPushButton::clicked, this, [this] { confirmDelete(); });
    connect(m_bottom, &QPushButton::clicked, m_state, &QVMineAudioManagerWidgetState::bottomPressed);
    connect(m_state, &QVMineAudioManagerWidgetState::changed, this, &QVMineAudioManagerWidget::build);
    connect(m_state, &QVMineAudioManagerWidgetState::loadEnded, this, [this] { m_loading = false; });
    connect(m_state, &QVMineAudioManagerWidgetState::playingChanged, this, &QVMineAudioManagerWidget::showPanel);
    // Comes last: it emits changed() during the call, and build() then needs m_rows and m_bottom
    // to exist.
    m_state->initState();
}

void QVMineAudioManagerWidget::build()
{
    // A click inside a cell can lead here through toggleSelected() and changed(), so the cell may
    // still be running its own signal. deleteLater() postpones its destruction until that has
    // returned, and hide() removes it from view at once.
    for (QWidget* old : std::as_const(m_cells)) {
        old->hide();
        old->deleteLater();
    }
    m_cells.clear();
    const QStringList& selected = m_state->selection();
    // The cells' callbacks check this pointer, so a click does nothing once the state object has
    // gone.
    QPointer<QVMineAudioManagerWidgetState> state(m_state);
    for (const Row& row : m_state->dataList()) {
        const QString name = row.value(QStringLiteral("fileName")).toString();
        auto* cell = new QVMineAudioCellWidget(
            name, row.value(QStringLiteral("fileSize")).toString(), row.value(QStringLiteral("creatTime")).toString(),
            selected.contains(name),
            [state](const QString& file) {
                if (state) state->toggleSelected(file);
            },
            [state](const QString& file) {
                if (state) state->playRow(file);
            });
        // Inserting before the last item keeps that item at the end of the layout and the rows in
        // list order.
        m_rows->insertWidget(m_rows->count() - 1, cell);
        m_cells.append(cell);
    }
    // The button's text depends on the selection and on whether playback runs, both of which
    // announce themselves through changed().
    m_bottom->setText(m_state->bottomText());
}

QVMineAudioPlayWidget* QVMineAudioManagerWidget::playerPanel() const
{
    return m_panel;
}

void QVMineAudioManagerWidget::showPanel(bool playing)
{
    // Removing the panel stops its player; each start makes a new one with the list of that moment.
    if (m_panel) {
        m_panel->hide();
        m_panel->deleteLater();
        // deleteLater() has not destroyed the panel yet, so the QPointer would still point to it;
        // clearing it makes playerPanel() return null at once.
        m_panel = nullptr;
    }
    if (!playing) return;
    m_panel = new QVMineAudioPlayWidget(m_state->playbackList(), this);
    // The page holds bar 0, list 1, spacing 2 and button 3, so the panel goes in at index 2,
    // between the list and the spacing.
    m_page->insertWidget(m_page->indexOf(m_bottom) - 1, m_panel);
}

ConfirmRoute* QVMineAudioManagerWidget::confirmDelete()
{
    // With nothing selected, deleteSelected() only shows its notice, so there is nothing to
    // confirm and no dialog is returned.
    if (m_state->selection().isEmpty()) {
        m_state->deleteSelected();
        return nullptr;
    }
    QPointer<QVMineAudioManagerWidgetState> state(m_state);
    return App::app().confirm(this,
                              [state] {
                                  if (state) state->deleteSelected();
                              },
                              t(this, "删除此媒体文件，将不可再找到了"), t(this, "确定删除此媒体文件吗？"),
                              {.confirmText = t(this, "确认删除")});
}

ConfirmRoute* QVMineAudioManagerWidget::confirmClear()
{
    QPointer<QVMineAudioManagerWidgetState> state(m_state);
    return App::app().confirm(
        this,
        [state] {
            if (state) state->clearAll();
        },
        t(this, "清除后，所有朗读内容需要重新加载音频"), t(this, "确定要清楚所有缓存音频吗"));
}

void QVMineAudioManagerWidget::keyPressEvent(QKeyEvent* event)
{
    // F5 reads the folder again from the start; other keys go on to the base class.
    if (event->key() == Qt::Key_F5) {
        m_state->getDataList(false);
        return;
    }
    QWidget::keyPressEvent(event);
}
