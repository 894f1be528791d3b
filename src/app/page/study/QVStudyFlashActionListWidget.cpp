/*
 * Builds the sheet on which one study action is picked, as grey boxes of rows with a tick on the
 * current one. Rows are created in rising action number, so a row's position in m_rows is its
 * action, and the lookups rest on that. A click goes to choose(), which takes the callback out of
 * the widget, closes the sheet and then reports the number. The tick is set while building and
 * does not move afterwards.
 */
#include "QVStudyFlashActionListWidget.h"

#include "StudySheetUtil.h"

#include "App.h"
#include "component/ImageAssets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int kActionRowHeight = 48;
const char* const kActionTickName = "actionTick";

} // namespace

QVStudyFlashActionListWidget::QVStudyFlashActionListWidget(int currentAction, std::function<void(int)> onSelected,
                                                           QWidget* parent)
    : QWidget(parent), m_currentAction(currentAction), m_onSelected(std::move(onSelected))
{
    QVBoxLayout* column =
        StudySheetUtil::scrollContent(StudySheetUtil::titledScroll(this, QStringLiteral("快捷键操作列表")), 4);
    QWidget* content = column->parentWidget();

    // Both ends are inclusive, giving 1, 5 and 10 rows. The ranges must rise without a gap from 0,
    // because row() uses the action as an index: row(6) is the first button of the third box.
    const QList<QPair<int, int>> groups = {{0, 0}, {1, 5}, {6, 15}};
    for (const auto& [first, last] : groups) {
        auto* box = new QWidget(content);
        box->setObjectName(QStringLiteral("actionGroup"));
        box->setAttribute(Qt::WA_StyledBackground);
        box->setStyleSheet(QStringLiteral("#actionGroup { background: #F5F6F8; border-radius: 12px; }"));
        auto* rows = new QVBoxLayout(box);
        rows->setContentsMargins(16, 0, 8, 0);
        rows->setSpacing(0);
        for (int action = first; action <= last; ++action) {
            auto* row = new QPushButton(box);
            row->setObjectName(App::flashActionNames.value(action));
            row->setFixedHeight(kActionRowHeight);
            row->setFocusPolicy(Qt::NoFocus);
            row->setCursor(Qt::PointingHandCursor);
            row->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
            auto* line = new QHBoxLayout(row);
            line->setContentsMargins(0, 0, 0, 0);
            auto* label = new QLabel(App::changeLangeString(this, App::flashActionNames.value(action)), row);
            // Lets the mouse through to the button beneath, so the full row acts as one target.
            label->setAttribute(Qt::WA_TransparentForMouseEvents);
            label->setStyleSheet(QStringLiteral("font-size: 15px; color: #333333;"));
            line->addWidget(label, 1);
            // A current action outside 0 to 15 matches no row, and the list then shows no tick.
            if (action == m_currentAction) {
                auto* tick = new QLabel(row);
                tick->setObjectName(QString::fromLatin1(kActionTickName));
                tick->setFixedSize(32, 32);
                tick->setAlignment(Qt::AlignCenter);
                tick->setAttribute(Qt::WA_TransparentForMouseEvents);
                tick->setPixmap(
                    ImageAssets::pixmap(QStringLiteral("assets/images/flag_color_selected.png"), QSize(20, 20)));
                line->addWidget(tick);
            }
            connect(row, &QPushButton::clicked, this, [this, action] { choose(action); });
            rows->addWidget(row);
            m_rows.append(row);
        }
        column->addWidget(box);
    }
    column->addStretch();
}

QPushButton* QVStudyFlashActionListWidget::row(int action) const
{
    // Null for a number outside the list, which isTicked() checks for.
    return m_rows.value(action);
}

bool QVStudyFlashActionListWidget::isTicked(int action) const
{
    const QPushButton* r = row(action);
    return r && r->findChild<QLabel*>(QString::fromLatin1(kActionTickName));
}

void QVStudyFlashActionListWidget::choose(int action)
{
    // Once: a second tap while the sheet is closing reports nothing.
    auto onSelected = std::exchange(m_onSelected, nullptr);
    // Also true when no callback was given at the start: a tap then does nothing and leaves the
    // sheet open.
    if (!onSelected) return;
    // The callback and the number are locals by now, so reporting needs nothing from this widget
    // once the sheet is closed.
    App::app().pop();
    onSelected(action);
}
