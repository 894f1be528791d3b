/*
 * Shows a small recorder whose look and tap behaviour follow from the status of its state object.
 * Taps on the left, centre and right controls are translated into calls on the state, and its
 * changed signal leads back to redraw. The finished file and the wish to delete leave through two
 * callbacks given at construction. The state is disposed when the surrounding route closes and
 * again when the widget is destroyed, so dispose has to bear repeated calls.
 */
#include "QVStudyRecordWidget.h"

#include "QVStudyRecordWidgetState.h"
#include "ShownText.h"

#include "App.h"
#include "component/ConfirmRoute.h"
#include "component/ImageAssets.h"
#include "component/QVLottieWidget.h"
#include "component/Route.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Makes a bare button with no picture or text yet. The icon size is fixed here, while the picture
// may change later with the status.
QToolButton* recordControl(QWidget* parent, const QSize& iconSize)
{
    auto* button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setIconSize(iconSize);
    button->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; font-size: 12px;"
                                         " color: #333333; }"));
    return button;
}

// Sets picture and caption together, because the right control changes its meaning between
// stopping and saving and the two must not get out of step.
void recordControlLook(QToolButton* button, const QString& image, const QString& label)
{
    button->setIcon(QIcon(ImageAssets::pixmap(image, QSize(44, 44))));
    button->setText(label);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
}

} // namespace

// An existing recording, if given, is handed to the state, which decides the first status. Either
// callback may be empty; both are tested before use.
QVStudyRecordWidget::QVStudyRecordWidget(std::optional<QString> existing, std::function<void(const QString&)> onSave,
                                         std::function<void()> onDelete, QWidget* parent)
    : QWidget(parent), m_state(new QVStudyRecordWidgetState(existing, App::app().clock(), App::app().timers(), this)),
      m_onSave(std::move(onSave)), m_onDelete(std::move(onDelete))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(32, 16, 32, 16);
    column->setSpacing(6);
    auto* title = new QLabel(App::changeLangeString(this, QStringLiteral("开始录音")), this);
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: 500; color: #333333;"));
    column->addWidget(title);
    m_counter = new QLabel(this);
    m_counter->setAlignment(Qt::AlignCenter);
    m_counter->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 500; color: #202020;"));
    column->addWidget(m_counter);

    auto* row = new QHBoxLayout;
    m_left = recordControl(this, QSize(44, 44));
    recordControlLook(m_left, QStringLiteral("assets/images/home_record_close.png"), t(this, "清除"));
    m_left->setFixedSize(60, 76);
    connect(m_left, &QToolButton::clicked, this, &QVStudyRecordWidget::tapLeft);
    m_right = recordControl(this, QSize(44, 44));
    m_right->setFixedSize(60, 76);
    connect(m_right, &QToolButton::clicked, this, &QVStudyRecordWidget::tapRight);

    // The three faces of the centre control share one stack of fixed size, so switching between
    // button, animation and playback does not shift the row.
    m_centre = new QStackedWidget(this);
    m_centre->setFixedSize(76, 76);
    m_begin = recordControl(m_centre, QSize(66, 66));
    m_begin->setIcon(QIcon(ImageAssets::pixmap(QStringLiteral("assets/images/study_begin_record.png"), QSize(66, 66))));
    connect(m_begin, &QToolButton::clicked, this, &QVStudyRecordWidget::tapCentre);
    m_animation = new QVLottieWidget(QStringLiteral(":/assets/animation/luyin.json"), QSize(76, 76), m_centre);
    m_play = recordControl(m_centre, QSize(66, 66));
    // Both buttons lead to the same slot, which goes by the status rather than by the button
    // pressed. The animation between them has no handler of its own.
    connect(m_play, &QToolButton::clicked, this, &QVStudyRecordWidget::tapCentre);
    m_centre->addWidget(m_begin);
    m_centre->addWidget(m_animation);
    m_centre->addWidget(m_play);

    row->addWidget(m_left, 0, Qt::AlignVCenter);
    row->addStretch(1);
    row->addWidget(m_centre, 0, Qt::AlignVCenter);
    row->addStretch(1);
    row->addWidget(m_right, 0, Qt::AlignVCenter);
    column->addLayout(row);
    column->addStretch(1);

    connect(m_state, &QVStudyRecordWidgetState::changed, this, &QVStudyRecordWidget::redraw);
    connect(m_state, &QVStudyRecordWidgetState::recordFailed, this, [this] {
        App::app().toast(App::changeLangeString(this, QString::fromUtf8(QVStudyRecordWidgetState::kCannotRecord)));
    });
    // The first draw is explicit, as a status set while the state was being constructed was
    // announced before anything was connected.
    redraw();
}

// The state is a child object and is deleted only after this body, in the base class destructor,
// so it is still valid here.
QVStudyRecordWidget::~QVStudyRecordWidget()
{
    m_state->dispose();
}

// While recording, the visible page is the animation, and the begin button is returned although it
// is hidden.
QToolButton* QVStudyRecordWidget::centreControl() const
{
    return m_centre->currentWidget() == m_play ? m_play : m_begin;
}

void QVStudyRecordWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The route is looked up on showing because the widget is not yet placed in one during
    // construction. The flag prevents a second connection when the sheet is hidden and shown
    // again; if no route is found, the next show tries again.
    if (Route* route = Route::of(this); route && !m_watchingRoute) {
        m_watchingRoute = true;
        connect(route, &Route::closed, m_state, &QVStudyRecordWidgetState::dispose);
    }
}

// Derives the whole look from the status and the seconds, keeping nothing between calls, so it can
// run after any change.
void QVStudyRecordWidget::redraw()
{
    const int status = m_state->status();
    m_counter->setText(QString::number(m_state->seconds()) + QStringLiteral("S"));
    // Idle keeps the two side places empty, so the centre control stays where it is.
    QSizePolicy keep = m_left->sizePolicy();
    // Hidden widgets normally give up their space in a layout; this setting makes them keep it.
    keep.setRetainSizeWhenHidden(true);
    m_left->setSizePolicy(keep);
    m_right->setSizePolicy(keep);
    m_left->setVisible(status != QVStudyRecordWidgetState::Idle);
    m_right->setVisible(status != QVStudyRecordWidgetState::Idle);
    // Idle also takes the save look, which is not seen since the control is hidden then.
    if (status == QVStudyRecordWidgetState::Recording)
        recordControlLook(m_right, QStringLiteral("assets/images/study_stop_record.png"), t(this, "暂停"));
    else
        recordControlLook(m_right, QStringLiteral("assets/images/study_record_save.png"), QStringLiteral("保存"));
    switch (status) {
    case QVStudyRecordWidgetState::Idle:
        m_animation->stop();
        m_centre->setCurrentWidget(m_begin);
        break;
    case QVStudyRecordWidgetState::Recording:
        m_centre->setCurrentWidget(m_animation);
        m_animation->start();
        break;
    // Recorded and Playing share the playback page and differ only in the picture: the stop image
    // while playing, the play image otherwise.
    default:
        m_animation->stop();
        m_play->setIcon(QIcon(ImageAssets::pixmap(status == QVStudyRecordWidgetState::Playing
                                                      ? QStringLiteral("assets/images/begin_play_stop.png")
                                                      : QStringLiteral("assets/images/begin_play_record.png"),
                                                  QSize(66, 66))));
        m_centre->setCurrentWidget(m_play);
        break;
    }
}

// Recorded and Playing both go to playAudio, so telling a start from a stop is left to the state.
void QVStudyRecordWidget::tapCentre()
{
    switch (m_state->status()) {
    case QVStudyRecordWidgetState::Idle:
        m_state->startRecord();
        break;
    case QVStudyRecordWidgetState::Recorded:
    case QVStudyRecordWidgetState::Playing:
        m_state->playAudio();
        break;
    default:
        // Recording: the file is still being written; "暂停" ends it first.
        break;
    }
}

// Stops a running recording, or hands over a finished one. Saving is therefore possible only after
// the recording has been ended with a first tap.
void QVStudyRecordWidget::tapRight()
{
    switch (m_state->status()) {
    case QVStudyRecordWidgetState::Recording:
        m_state->stopRecord(true);
        break;
    case QVStudyRecordWidgetState::Recorded: {
        // The path is taken before the route closes, because closing disposes the state.
        const QString path = m_state->takeForSave();
        // The sheet closes before its receiver runs; the receiver copies what it keeps.
        const auto onSave = m_onSave;
        // Closing may lead to the destruction of this widget. From here on only the local copies
        // of the callback and the path are used, and no member.
        if (Route* route = Route::of(this)) route->close();
        if (onSave) onSave(path);
        // The scratch file is removed as soon as the receiver returns, even when there is none, so
        // a receiver must finish copying before returning. The call is static and needs no living
        // state.
        QVStudyRecordWidgetState::removeScratch(path);
        break;
    }
    default:
        // Playing back: the user stops the playback first.
        break;
    }
}

// Clears what has been recorded. A take made in this sheet is dropped at once, with false passed
// where the stop control passes true; a recording that existed before is removed only after a
// confirmation.
void QVStudyRecordWidget::tapLeft()
{
    if (!m_state->hasExisting()) {
        m_state->stopRecord(false);
        return;
    }
    QPointer<QVStudyRecordWidget> self(this);
    App::app().confirm(
        this,
        [self] {
            if (!self) return;
            self->m_state->clearExisting();
            // A copy, so that the function object survives if the receiver destroys the sheet
            // while it is running.
            const auto onDelete = self->m_onDelete;
            if (onDelete) onDelete();
            // Tested again because onDelete may have destroyed the sheet. Unlike saving, deletion
            // runs its receiver first and closes the route afterwards.
            if (self)
                if (Route* route = Route::of(self)) route->close();
        },
        t(this, "删除已经录制的音频文件之后不能再恢复。"), t(this, "确定清除已经录制的音频文件吗？"));
}
