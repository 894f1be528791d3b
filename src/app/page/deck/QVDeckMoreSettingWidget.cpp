/*
 * Builds the page of advanced deck options as three cards of numbered rows and keeps each row's
 * value label in a map. A row's number is the key for its texts, its button and its label, and is
 * also cast to the option it stands for. A click opens a dialog whose text goes to the state's
 * save; row 11 is a switch that writes directly. The state answers with changed, and showValues
 * then refreshes the labels and the switch.
 */
#include "QVDeckMoreSettingWidget.h"

#include "App.h"
#include "DeckSettingRows.h"
#include "QVDeckMoreSettingWidgetState.h"
#include "component/ShownDeckName.h"
#include "service/DeckEntries.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

// The app's colRowOwner is dereferenced to make the state, so it has to exist before this page is
// built.
QVDeckMoreSettingWidget::QVDeckMoreSettingWidget(Json deckMap, QWidget* parent)
    : QWidget(parent), m_state(new QVDeckMoreSettingWidgetState(*App::app().colRowOwner(), std::move(deckMap), this))
{
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("QVDeckMoreSettingWidget { background: #F3F6FB; }"));
    // The call also sets m_subtitle through its last argument, so the deck name can be filled in
    // only after it.
    auto* bar = DeckSettingRows::topBar(this, App::changeLangeString(this, QStringLiteral("高级设置")), &m_subtitle);
    const QString name = shownDeckName(DeckEntries::nameOf(m_state->deckMap()));
    // The name is cut to 240 pixels once, here; showValues does not touch it again.
    m_subtitle->setText(m_subtitle->fontMetrics().elidedText(name, Qt::ElideRight, 240));

    // Hints of rows 2, 6, 10 and 12 go through the table; the others are shown as they are.
    m_texts = {
        {1,
         {App::changeLangeString(this, QStringLiteral("间隔步伐（分钟）")),
          App::changeLangeString(this, QStringLiteral("一直点一般，成为复习卡要经过的步伐")),
          App::changeLangeString(this, QStringLiteral("设置间隔步伐")),
          App::changeLangeString(this, QStringLiteral("请输入数字并以空格进行间隔"))}},
        {2,
         {App::changeLangeString(this, QStringLiteral("毕业间隔（天）")),
          App::changeLangeString(this, QStringLiteral("一直点一般，自动成为复习卡后下次出现的时间")),
          App::changeLangeString(this, QStringLiteral("设置毕业间隔")),
          App::changeLangeString(this, QStringLiteral("设置毕业间隔"))}},
        {3,
         {App::changeLangeString(this, QStringLiteral("简单间隔（天）")),
          App::changeLangeString(this, QStringLiteral("新卡点简单后，自动成为复习卡的下次出现时间")),
          App::changeLangeString(this, QStringLiteral("设置简单间隔")),
          App::changeLangeString(this, QStringLiteral("请输入间隔天数"))}},
        {4,
         {App::changeLangeString(this, QStringLiteral("初始难度（%）")),
          App::changeLangeString(this, QStringLiteral("新卡毕业后，复习时间的增加系数")),
          App::changeLangeString(this, QStringLiteral("设置初始难度")),
          App::changeLangeString(this, QStringLiteral("请输入初始难度"))}},
        {5,
         {App::changeLangeString(this, QStringLiteral("最大复习间隔（天）")),
          App::changeLangeString(this, QStringLiteral("复习卡最大的出现间隔时间")),
          App::changeLangeString(this, QStringLiteral("设置最大复习间隔")),
          App::changeLangeString(this, QStringLiteral("请输入间隔天数"))}},
        {6,
         {App::changeLangeString(this, QStringLiteral("简单奖励（%）")),
          App::changeLangeString(this, QStringLiteral("回答简单下次复习时间间隔增加比例")),
          App::changeLangeString(this, QStringLiteral("设置简单奖励")),
          App::changeLangeString(this, QStringLiteral("请输入简单奖励"))}},
        {7,
         {App::changeLangeString(this, QStringLiteral("时间间隔因子（%）")),
          App::changeLangeString(this, QStringLiteral("在默认算法基础上再加大或缩小复习出现时间")),
          App::changeLangeString(this, QStringLiteral("设置时间间隔因子(%)")),
          App::changeLangeString(this, QStringLiteral("请输入间隔因子"))}},
        {8,
         {App::changeLangeString(this, QStringLiteral("忘记步伐（分钟）")),
          App::changeLangeString(this, QStringLiteral("复习卡点击忘记后当天再出现时间")),
          App::changeLangeString(this, QStringLiteral("设置忘记步伐")),
          App::changeLangeString(this, QStringLiteral("请忘记步伐"))}},
        {9,
         {App::changeLangeString(this, QStringLiteral("新间隔（%）")),
          App::changeLangeString(this, QStringLiteral("复习卡点忘记后将原来复习时间按比例减小")),
          App::changeLangeString(this, QStringLiteral("设置新间隔（%）")),
          App::changeLangeString(this, QStringLiteral("新间隔"))}},
        {10,
         {App::changeLangeString(this, QStringLiteral("最小间隔（天）")),
          App::changeLangeString(this, QStringLiteral("复习卡点忘记后最短复习时间")),
          App::changeLangeString(this, QStringLiteral("设置最小间隔")),
          App::changeLangeString(this, QStringLiteral("最小间隔时间"))}},
        {11,
         {App::changeLangeString(this, QStringLiteral("困难暂停")),
          App::changeLangeString(this, QStringLiteral("多次学习困难的卡片自动暂停学习")), QString(), QString()}},
        {12,
         {App::changeLangeString(this, QStringLiteral("暂停阀值")),
          App::changeLangeString(this, QStringLiteral("因选择困难暂停卡片的阀值")),
          App::changeLangeString(this, QStringLiteral("设置暂停阀值")),
          App::changeLangeString(this, QStringLiteral("暂停卡片的阀值"))}},
    };

    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("body"));
    body->setStyleSheet(QStringLiteral("#body { background: #F3F6FB; }"));
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(12, 0, 12, 20);
    column->setSpacing(0);
    const QString headers[] = {App::changeLangeString(this, QStringLiteral("新卡")),
                               App::changeLangeString(this, QStringLiteral("复习卡")),
                               App::changeLangeString(this, QStringLiteral(" 忘记 "))};
    // Each section runs from its own entry up to, but not including, the next one, and 13 just
    // marks the end. This gives rows 1 to 4, 5 to 7 and 8 to 12. A new row needs both an entry in
    // m_texts and a shift of these bounds.
    const int firstRows[] = {1, 5, 8, 13};
    for (int section = 0; section < 3; ++section) {
        DeckSettingRows::header(column, headers[section]);
        QVBoxLayout* card = DeckSettingRows::card(column, body);
        for (int number = firstRows[section]; number < firstRows[section + 1]; ++number) {
            const RowTexts& texts = m_texts[number];
            // Filled in by the row call below, which creates the value label along with the
            // button.
            QLabel* value = nullptr;
            QPushButton* button = DeckSettingRows::row(card, QStringLiteral("row%1").arg(number), texts.title,
                                                       texts.subtitle, &value, [this, number] {
                                                           // Row 11 has neither dialog title nor hint, so a
                                                           // click on its button is ignored and the check box
                                                           // alone changes it.
                                                           if (number != 11) openEditor(number);
                                                       });
            if (number == 11) {
                // The switch takes the place of the value and the arrow.
                value->hide();
                // Takes the last item of the row's layout to be the arrow. This has to run before
                // the check box is added, because the check box then becomes the last item.
                button->layout()->itemAt(button->layout()->count() - 1)->widget()->hide();
                auto* toggle = new QCheckBox(button);
                toggle->setObjectName(QStringLiteral("leechSwitch"));
                toggle->setStyleSheet(QStringLiteral("QCheckBox::indicator { width: 22px; height: 22px; }"));
                static_cast<QHBoxLayout*>(button->layout())->addWidget(toggle);
                m_switch = toggle;
                QPointer<QVDeckMoreSettingWidgetState> state(m_state);
                // Uses clicked, not toggled: showValues calls setChecked, which emits toggled but
                // never clicked. With toggled, showing a stored value would write it back again.
                connect(toggle, &QCheckBox::clicked, this, [state](bool on) {
                    if (state) state->setLeechSwitch(on);
                });
                // Skips the two maps, so row(11) returns null and showValues does not look for a
                // label there.
                continue;
            }
            m_rows.insert(number, button);
            m_values.insert(number, value);
        }
    }
    column->addStretch(1);

    // The body was made without a parent and is handed over here, once it holds all its rows.
    DeckSettingRows::layOutPage(this, bar, body);

    // Connected before initState, whose changed signal fills the labels for the first time.
    connect(m_state, &QVDeckMoreSettingWidgetState::changed, this, &QVDeckMoreSettingWidget::showValues);
    m_state->initState();
}

// The cast relies on the page's row numbers being the same as the values of AdvancedOptions::Row.
// Renumbering one side alone would show and save the wrong option.
QString QVDeckMoreSettingWidget::shownValue(int number) const
{
    return m_state->shown(AdvancedOptions::Row(number));
}

// Runs on each changed signal and asks the state for the text of every labelled row.
void QVDeckMoreSettingWidget::showValues()
{
    for (auto it = m_values.begin(); it != m_values.end(); ++it) {
        const QString text = shownValue(it.key());
        // The steps stay on one line, cut when too long; the others are shown whole.
        it.value()->setText(it.key() == 1 ? it.value()->fontMetrics().elidedText(text, Qt::ElideRight, 140) : text);
        // The tooltip carries the full text, so steps cut to 140 pixels can still be read whole.
        it.value()->setToolTip(text);
    }
    // After a failed save the state loads again and emits changed, so this line puts the switch
    // back to the loaded value.
    if (m_switch) m_switch->setChecked(m_state->leechSwitchOn());
}

// The dialog starts from the full value, not the cut one on the label. The number should be one of
// the rows with dialog texts, because m_texts[number] would insert an empty entry for an unknown
// one.
QLineEdit* QVDeckMoreSettingWidget::openEditor(int number)
{
    const RowTexts& texts = m_texts[number];
    QPointer<QVDeckMoreSettingWidgetState> state(m_state);
    // The callback returns what save returned, and false if the state is gone by then.
    return DeckSettingRows::numberDialog(
        this, texts.dialogTitle, shownValue(number), texts.hint,
        [state, number](const QString& text) { return state && state->save(AdvancedOptions::Row(number), text); });
}
