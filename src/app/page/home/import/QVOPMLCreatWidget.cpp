/*
 * Shows the outline import page and turns its taps into calls on a state object that holds the
 * file, the level and the run. A deck choice is copied into that state, while a level or file
 * choice goes through the state's own methods, whose changed signal brings the texts and the start
 * button up to date. When the route closes, the completion callback is either handed to a run
 * still going on or called at once.
 */
#include "QVOPMLCreatWidget.h"

#include "App.h"
#include "ImporterPageBar.h"
#include "QVImporterTargetRows.h"
#include "ShownText.h"
#include "component/QVChoiceMenuWidget.h"
#include "component/SheetRoute.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

QVOPMLCreatWidget::QVOPMLCreatWidget(std::function<void()> onDone, QWidget* parent, OpmlImportOptions options)
    : QWidget(parent), m_state(new QVOPMLCreatWidgetState(std::move(options), this)), m_onDone(std::move(onDone))
{
    setObjectName(QStringLiteral("opmlImport"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#opmlImport { background: white; }"));

    m_start = ImporterPageBar::action(this, t(this, "开始制卡"), "startImport");
    connect(m_start, &QPushButton::clicked, m_state, &QVOPMLCreatWidgetState::creatDecksTwo);

    m_deckRow = new QVImporterTargetRows(m_state->targets, this);
    m_deckRow->templateRow()->hide();
    m_deckRow->setDeckPrompt(QStringLiteral("选择一个记忆库(不选会新建一个)"));
    // The row works on its own copy of the targets, so each choice is copied back; creatDecksTwo
    // reads the deck from the state alone.
    connect(m_deckRow, &QVImporterTargetRows::changed, this, [this] { m_state->targets = m_deckRow->targets(); });

    m_levelText = QVImporterTargetRows::elidedLabel(this);
    m_levelText->setObjectName(QStringLiteral("levelText"));
    m_levelRow = QVImporterTargetRows::rowBar(this, m_levelText);
    // The bars are plain widgets without a clicked signal, so their taps are picked up in
    // eventFilter.
    m_levelRow->installEventFilter(this);
    m_fileText = QVImporterTargetRows::elidedLabel(this);
    m_fileText->setObjectName(QStringLiteral("fileText"));
    m_fileRow = QVImporterTargetRows::rowBar(this, m_fileText);
    m_fileRow->installEventFilter(this);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(16, 8, 16, 16);
    body->setSpacing(12);
    body->addWidget(m_deckRow);
    body->addWidget(m_levelRow);
    body->addWidget(m_fileRow);
    body->addStretch(1);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addLayout(ImporterPageBar::make(this, t(this, "导入OPML大纲"), m_start));
    page->addLayout(body, 1);

    connect(m_state, &QVOPMLCreatWidgetState::changed, this, &QVOPMLCreatWidget::redraw);
    // Nothing has been emitted yet, so the first texts are filled in by hand.
    redraw();
}

void QVOPMLCreatWidget::redraw()
{
    QVImporterTargetRows::setElidedText(m_levelText, m_state->levelText());
    QVImporterTargetRows::setElidedText(
        m_fileText, m_state->fileName.isEmpty() ? t(this, "上传文件(支持Xmind、幕布等OPML文件)") : m_state->fileName);
    m_start->setEnabled(!m_state->isRunning());
}

QVChoiceMenuWidget* QVOPMLCreatWidget::showNumberPicker()
{
    QPointer<QVOPMLCreatWidgetState> state(m_state);
    // The menu counts from 0 and levels from kFirstLevel: startLevel 3 marks row 1, and picking
    // row 3 chooses level 5. The guarded pointer drops a choice that arrives after the state is
    // gone.
    auto* menu =
        new QVChoiceMenuWidget(m_state->levelTitles(), {}, std::nullopt, m_state->levelIndex(), [state](int index) {
            if (state) state->chooseLevel(QVOPMLCreatWidgetState::kFirstLevel + index);
        });
    SheetOptions options;
    options.height = 360;
    App::app().modalPage(this, menu, std::move(options));
    return menu;
}

bool QVOPMLCreatWidget::eventFilter(QObject* watched, QEvent* event)
{
    // The release must fall inside the row, so pressing and dragging off it cancels the tap. The
    // casts hold because this filter is installed on the two row widgets.
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
        static_cast<QWidget*>(watched)->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
        if (watched == m_levelRow) {
            showNumberPicker();
            return true;
        }
        if (watched == m_fileRow) {
            m_state->readOpmlFile();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void QVOPMLCreatWidget::routeClosed(const QVariant&)
{
    // Emptying the member first makes a second close do nothing. The callback is passed as a copy,
    // so it can still be called here when no run takes it over.
    auto onDone = std::exchange(m_onDone, nullptr);
    if (!onDone) return;
    if (!m_state->handOverRun(onDone)) onDone();
}
