/*
 * Builds the settings sheet as a thin view over a state object, which holds the values. A tap, a
 * dialog answer, a voice choice or a slider move goes to a setter of the state; the state stores
 * it and emits changed; redraw then copies the values back into the controls. The constructor
 * relies on an order: the stored values are loaded first, then the rows are built, and only then
 * is changed connected and the first redraw made, because redraw dereferences the controls without
 * checking them.
 */
#include "QVStudyReadSettingWidget.h"

#include "QVStudyChoiceReadPersonWidget.h"

#include "App.h"
#include "common/AppState.h"
#include "component/ConfirmRoute.h"
#include "component/ImageAssets.h"
#include "component/QVSwitchButton.h"
#include "speech/TTSPlayer.h"
#include "speech/VoiceListStore.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QSlider>
#include <QVBoxLayout>

namespace {

// Keys of the switch and label maps. redraw looks the switches up by the same constants and uses
// the result unchecked, so a switch left unregistered would be a null dereference there. The
// audioRead keys are spelled like the preference keys in the state's source, but storing goes
// through the state, not through these.
const QString kReadSwitchPlay = QStringLiteral("audioReadPlayEnable");
const QString kReadSwitchContentBack = QStringLiteral("audioReadPlayContentBackEnable");
const QString kReadSwitchAutoToBack = QStringLiteral("audioReadAutoToBackEnable");
const QString kReadSwitchCycle = QStringLiteral("audioReadCyclePlayEnable");
const QString kReadRowCycleCount = QStringLiteral("audioReadCyclePlayCount");
const QString kReadRowFront = QStringLiteral("front");
const QString kReadRowBack = QStringLiteral("back");

// A row of 54 whose whole width is one tap target.
class ReadSettingTapRow : public QWidget
{
public:
    ReadSettingTapRow(std::function<void()> onTap, QWidget* parent) : QWidget(parent), m_onTap(std::move(onTap))
    {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // Accepting the left press makes this row the mouse grabber, so the matching release arrives
    // here even when the pointer has moved away. Other buttons stay unaccepted and travel on to
    // the parent.
    void mousePressEvent(QMouseEvent* event) override { event->setAccepted(event->button() == Qt::LeftButton); }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // The tap counts on release and only inside the row, so dragging off before letting go
        // cancels it. An empty callback makes the row inert.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_onTap) m_onTap();
    }

private:
    std::function<void()> m_onTap;
};

// A voice name on the right of its row: a long cloud name is cut with an ellipsis rather than pushing
// the arrow out of the row.
class ReadSettingVoiceName : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    // Replaces the label's own painting, which would clip a long text without an ellipsis. The
    // text is cut afresh at each paint to the current width, so text() keeps the full name and a
    // wider window shows more of it.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        const QRect area = contentsRect();
        painter.drawText(area, int(alignment()), fontMetrics().elidedText(text(), Qt::ElideRight, area.width()));
    }
};

// A white rounded group with an empty vertical layout; callers append rows through
// panel->layout(). The style is bound to the object name so that the rows inside do not inherit
// the background and the corners.
QWidget* readSettingPanel(QWidget* parent)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(QStringLiteral("readPanel"));
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setStyleSheet(QStringLiteral("#readPanel { background: white; border-radius: 10px; }"));
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    return panel;
}

// Gives a row its fixed height and the margins shared by switch rows and tappable rows, which
// keeps their titles and right-hand controls aligned. The row owns the returned layout.
QHBoxLayout* readSettingRowLayout(QWidget* row)
{
    row->setFixedHeight(QVStudyReadSettingWidget::kRowHeight);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(16, 0, 12, 0);
    line->setSpacing(8);
    return line;
}

QLabel* readSettingTitle(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(App::changeLangeString(parent, text), parent);
    label->setStyleSheet(QStringLiteral("color: #333333; font-size: 15px;"));
    return label;
}

QLabel* readSettingValue(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setStyleSheet(QStringLiteral("color: #999999; font-size: 14px;"));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QLabel* readSettingArrow(const char* image, QWidget* parent)
{
    auto* arrow = new QLabel(parent);
    arrow->setFixedSize(16, 16);
    arrow->setPixmap(ImageAssets::pixmap(QString::fromLatin1(image), QSize(16, 16)));
    return arrow;
}

} // namespace

// The state is a child of the sheet and goes with it. The voice list is only borrowed: it has to
// outlive the sheet, and null is resolved later, in openVoiceChooser.
QVStudyReadSettingWidget::QVStudyReadSettingWidget(DecksModel model, VoiceListStore* voices, QWidget* parent)
    : QWidget(parent),
      m_state(new QVStudyReadSettingWidgetState(std::move(model), App::app().sp(), AppState::instance(), this)),
      m_voices(voices)
{
    setObjectName(QStringLiteral("readSettingSheet"));
    // A QWidget subclass paints a style sheet background only with this attribute set.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#readSettingSheet, #readSettingBody { background: #F3F6FB; }"));
    // Loading emits changed. It runs before that signal is connected, since redraw would otherwise
    // meet switches, labels and a slider that do not exist yet.
    m_state->loadSettingData();

    // Created without a parent because the scroll area takes ownership in setWidget below.
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("readSettingBody"));
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);

    QWidget* switches = readSettingPanel(body);
    addSwitchRow(switches, QStringLiteral("自动朗读"), kReadSwitchPlay,
                 [this](bool on) { m_state->setReadEnable(on); });
    addSwitchRow(switches, QStringLiteral("朗读背面时正面内容也朗读"), kReadSwitchContentBack,
                 [this](bool on) { m_state->setContentBackEnable(on); });
    addSwitchRow(switches, QStringLiteral("朗读完自动切换背面"), kReadSwitchAutoToBack,
                 [this](bool on) { m_state->setAutoToBackEnable(on); });
    addSwitchRow(switches, QStringLiteral("洗脑循环"), kReadSwitchCycle,
                 [this](bool on) { m_state->setCycleEnabled(on); });
    // Built by hand rather than with addSwitchRow: the whole row opens the dialog, and the number
    // on the right is only a display that redraw fills in.
    auto* countRow = new ReadSettingTapRow([this] { openCycleCount(); }, switches);
    QHBoxLayout* countLine = readSettingRowLayout(countRow);
    QLabel* countTitle = readSettingTitle(QStringLiteral("洗脑循环播放次数"), countRow);
    m_labels.insert(kReadRowCycleCount, countTitle);
    countLine->addWidget(countTitle, 1, Qt::AlignVCenter);
    m_cycleCount = readSettingValue(countRow);
    countLine->addWidget(m_cycleCount, 0, Qt::AlignVCenter);
    countLine->addWidget(readSettingArrow("assets/images/deck_setting_arrorw.png", countRow), 0, Qt::AlignVCenter);
    switches->layout()->addWidget(countRow);
    column->addWidget(switches);

    QWidget* voicesPanel = readSettingPanel(body);
    for (const auto& [title, side, key] : {std::tuple{QStringLiteral("正面朗读"), Side::Front, kReadRowFront},
                                           std::tuple{QStringLiteral("背面朗读"), Side::Back, kReadRowBack}}) {
        // A plain copy for the lambda to capture, as structured bindings cannot be captured before
        // C++20. Capturing by value also matters because the tap comes long after the loop has
        // ended.
        const Side rowSide = side;
        auto* row = new ReadSettingTapRow([this, rowSide] { openVoiceChooser(rowSide); }, voicesPanel);
        QHBoxLayout* line = readSettingRowLayout(row);
        QLabel* label = readSettingTitle(title, row);
        m_labels.insert(key, label);
        line->addWidget(label, 0, Qt::AlignVCenter);
        auto* name = new ReadSettingVoiceName(row);
        name->setStyleSheet(QStringLiteral("color: #999999; font-size: 14px;"));
        name->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        name->setMinimumWidth(40);
        // Ignored makes the layout disregard the width of the name, so a long one gets the space
        // left between title and arrow instead of widening the row. The minimum of 40 keeps a part
        // of it visible.
        name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        line->addWidget(name, 1, Qt::AlignVCenter);
        line->addWidget(readSettingArrow("assets/images/readSettingArrow.png", row), 0, Qt::AlignVCenter);
        (side == Side::Front ? m_frontName : m_backName) = name;
        voicesPanel->layout()->addWidget(row);
    }
    column->addWidget(voicesPanel);

    auto* speedHead = new QHBoxLayout;
    speedHead->setContentsMargins(4, 4, 4, 0);
    speedHead->addWidget(readSettingTitle(QStringLiteral("朗读速度"), body), 0, Qt::AlignVCenter);
    m_speedText = new QLabel(body);
    m_speedText->setStyleSheet(QStringLiteral("color: #333333; font-size: 15px; font-weight: 600;"));
    speedHead->addWidget(m_speedText, 0, Qt::AlignVCenter);
    speedHead->addStretch(1);
    column->addLayout(speedHead);
    m_slider = new QSlider(Qt::Horizontal, body);
    // The slider is integral, so the speed limits are scaled: 0.5 to 3.0 becomes 50 to 300, one
    // step being 0.01.
    m_slider->setRange(int(QVStudyReadSettingWidgetState::kMinSpeed * kSliderScale),
                       int(QVStudyReadSettingWidgetState::kMaxSpeed * kSliderScale));
    m_slider->setFocusPolicy(Qt::NoFocus);
    m_slider->setFixedHeight(28);
    column->addWidget(m_slider);
    auto* ends = new QHBoxLayout;
    ends->setContentsMargins(4, 0, 4, 0);
    for (const QString& text : {QStringLiteral("0.5X"), QStringLiteral("3X")}) {
        auto* end = new QLabel(text, body);
        end->setStyleSheet(QStringLiteral("color: #999999; font-size: 12px;"));
        ends->addWidget(end);
        // After the first label the layout holds one item, so the stretch lands between the two
        // and pushes them to opposite ends. After the second label the count is 3 and nothing is
        // added.
        if (ends->count() == 1) ends->addStretch(1);
    }
    column->addLayout(ends);
    column->addStretch(1);

    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A slim bar beside the panels rather than the platform's wide one over their right edge.
    scroll->setStyleSheet(
        QStringLiteral("QScrollBar:vertical { width: 4px; background: transparent; margin: 4px 0; }"
                       " QScrollBar::handle:vertical { background: #C8CCD2; border-radius: 2px; min-height: 24px; }"
                       " QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"));
    scroll->setWidget(body);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);

    // Only the user's moves store a speed; showing the stored one does not.
    connect(m_slider, &QSlider::valueChanged, this, [this](int value) {
        if (m_slider->signalsBlocked()) return;
        // The cast keeps the fraction: 150 becomes 1.5, where integer division would give 1.
        m_state->setSpeed(double(value) / kSliderScale);
    });
    connect(m_state, &QVStudyReadSettingWidgetState::changed, this, &QVStudyReadSettingWidget::redraw);
    redraw();
}

// Adds a titled switch to a panel made by readSettingPanel and registers switch and label under
// the key. onChange receives the new checked state; the switch itself is set again by the redraw
// that follows the state's change.
QWidget* QVStudyReadSettingWidget::addSwitchRow(QWidget* panel, const QString& title, const QString& key,
                                                std::function<void(bool)> onChange)
{
    auto* row = new QWidget(panel);
    QHBoxLayout* line = readSettingRowLayout(row);
    QLabel* label = readSettingTitle(title, row);
    label->setWordWrap(true);
    line->addWidget(label, 1, Qt::AlignVCenter);
    auto* toggle = new QVSwitchButton(row);
    line->addWidget(toggle, 0, Qt::AlignVCenter);
    // clicked is emitted for the user's taps but not for setChecked, so redraw can set the
    // switches without the values being stored again. With toggled, each redraw that flips a
    // switch would call back into the state.
    connect(toggle, &QAbstractButton::clicked, this, std::move(onChange));
    m_switches.insert(key, toggle);
    m_labels.insert(key, label);
    panel->layout()->addWidget(row);
    return row;
}

// Refreshes all the controls whatever has changed, so a setter need not say which value it
// touched. It has to stay free of side effects on the state, as it runs from the state's own
// signal.
void QVStudyReadSettingWidget::redraw()
{
    m_switches.value(kReadSwitchPlay)->setChecked(m_state->readEnable());
    m_switches.value(kReadSwitchContentBack)->setChecked(m_state->contentBackEnable());
    m_switches.value(kReadSwitchAutoToBack)->setChecked(m_state->autoToBackEnable());
    m_switches.value(kReadSwitchCycle)->setChecked(m_state->cycleEnabled());
    m_cycleCount->setText(QString::number(m_state->cycleCount()));
    for (Side side : {Side::Front, Side::Back})
        voiceNameLabel(side)->setText(m_state->voiceNameOf(side));
    m_speedText->setText(QString::number(m_state->speed(), 'f', 1) + QLatin1Char('X'));
    // Without the blocker setValue would report the move as the user's: a stored 1.234 shows as
    // 123, and the handler would write 1.23 back and trigger another redraw from inside this one.
    const QSignalBlocker quiet(m_slider);
    // Rounding matters because 1.15 * 100 is slightly below 115 in floating point; truncation
    // would put the slider at 114.
    m_slider->setValue(qRound(m_state->speed() * kSliderScale));
}

// Asks for the loop count with a text field inside the confirm dialog. The range check belongs to
// the state; a refused text such as an empty one, 0 or 100 leaves the count alone and shows a
// toast.
ConfirmRoute* QVStudyReadSettingWidget::openCycleCount()
{
    auto* field = new QLineEdit;
    field->setPlaceholderText(App::changeLangeString(this, QStringLiteral("请输入数字")));
    // A hint for on-screen keyboards only. Other characters can still be typed or pasted, so the
    // text is checked on confirmation.
    field->setInputMethodHints(Qt::ImhDigitsOnly);
    field->setStyleSheet(QStringLiteral("QLineEdit { border: none; background: transparent; font-size: 15px; }"));
    // Room above and below the text inside the dialog's frame, and the frame's whole width to type in.
    field->setMinimumSize(230, 36);
    m_countField = field;
    // The answer comes after this function has returned, when the field or the sheet may be gone.
    // A vanished field is read as empty text, which is refused like any other non-number.
    QPointer<QLineEdit> typed(field);
    QPointer<QVStudyReadSettingWidget> self(this);
    return App::app().confirm(
        this,
        [self, typed] {
            if (!self) return;
            // The dialog has closed already; its field goes with it a little later.
            if (!self->m_state->setCycleCountText(typed ? typed->text() : QString()))
                App::app().toast(App::changeLangeString(self, QStringLiteral("请输入数字")));
        },
        field, App::changeLangeString(this, QStringLiteral("设置循环次数")));
}

// Opens the chooser on the side's current voice id. The choice comes back through the callback,
// and the name in the row changes through the state's signal, not from here.
void QVStudyReadSettingWidget::openVoiceChooser(Side side)
{
    SpeechServices services = SpeechServices::shared();
    // Replaces the list in this local copy only, so a list handed to the sheet reaches its own
    // chooser and leaves the shared services as they are.
    if (m_voices) services.voices = m_voices;
    QPointer<QVStudyReadSettingWidget> guard(this);
    App::app().routerPush(this, new QVStudyChoiceReadPersonWidget(
                                    m_state->voiceValue(side),
                                    [guard, side](const QString& id) {
                                        // The chooser is a page of its own and may report after
                                        // the sheet has been destroyed; the choice is then
                                        // dropped.
                                        if (guard) guard->m_state->chooseVoice(side, id);
                                    },
                                    services));
}
