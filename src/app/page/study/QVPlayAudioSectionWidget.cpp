/*
 * Builds a two-row player bar and keeps it in step with a ReadAloudPlayback that does the reading.
 * The screen's text comes in through callbacks: rebuild() compares it with the last text seen and
 * either fetches a reading at once or only reports the new text to the playback. Button clicks and
 * playback signals change the state and end in redraw(), which derives time, slider, switches and
 * icon from it. The switches and the speed are also stored in the preferences, from which
 * restart() and rebuild() read them back.
 */
#include "QVPlayAudioSectionWidget.h"

#include "ReadAloudPlayback.h"

#include "App.h"
#include "ShownText.h"
#include "common/AppState.h"
#include "component/QVPlaySpeedWidget.h"
#include "service/Preferences.h"

#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QVBoxLayout>

namespace {

const QString kSpeed = QStringLiteral("ttsSpeed");
const QString kSequential = QStringLiteral("audioReadPlayEnable");
const QString kLoop = QStringLiteral("audioReadCyclePlayEnable");

QPushButton* toggle(QWidget* parent, const QString& text)
{
    auto* button = new QPushButton(App::changeLangeString(parent, text), parent);
    button->setCheckable(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(
        QStringLiteral("QPushButton { border: 1px solid #DDDDDD; border-radius: 10px; padding: 2px 8px;"
                       " font-size: 12px; color: #666666; background: white; }"
                       " QPushButton:checked { border-color: #4A7BF7; color: #4A7BF7; }"));
    return button;
}

// Negative times count as zero and part seconds are cut off: 65,900 ms gives 65 s, shown as
// 00:01:05. Hours have at least two digits and do not wrap.
QString clock(qint64 ms)
{
    const qint64 seconds = qMax<qint64>(0, ms / 1000);
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

QVPlayAudioSectionWidget::QVPlayAudioSectionWidget(AppState& appState, Args args, QWidget* parent)
    : QWidget(parent), m_appState(appState), m_args(std::move(args)), m_playback(new ReadAloudPlayback(appState, this))
{
    // A QWidget subclass paints its style sheet background only with this attribute. The object
    // name then limits the rule to the bar, so its children keep their own looks.
    setAttribute(Qt::WA_StyledBackground);
    setObjectName(QStringLiteral("playerBar"));
    setStyleSheet(QStringLiteral("#playerBar { background: white; border-radius: 6px; }"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(12, 6, 12, 6);
    outer->setSpacing(4);

    auto* first = new QHBoxLayout;
    m_status = new QLabel(this);
    m_status->setStyleSheet(QStringLiteral("font-size: 12px; color: #888888;"));
    first->addWidget(m_status);
    first->addStretch();
    m_speed = new QVPlaySpeedWidget(
        m_playbackRate, [this](double speed) { changeSpeed(speed); }, this);
    first->addWidget(m_speed, 0, Qt::AlignVCenter);
    m_sequence = toggle(this, QStringLiteral("顺序"));
    first->addWidget(m_sequence);
    m_loop = toggle(this, QStringLiteral("循环"));
    first->addWidget(m_loop);
    outer->addLayout(first);

    auto* second = new QHBoxLayout;
    m_time = new QLabel(this);
    m_time->setStyleSheet(QStringLiteral("font-size: 12px; color: #666666;"));
    second->addWidget(m_time);
    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setFocusPolicy(Qt::NoFocus);
    // Only the user's drags and clicks trigger actions; the position updates do not.
    connect(m_slider, &QSlider::actionTriggered, this, [this] { m_playback->seekSeconds(m_slider->sliderPosition()); });
    second->addWidget(m_slider, 1);
    auto* play = new QPushButton(this);
    play->setFlat(true);
    play->setFocusPolicy(Qt::NoFocus);
    m_play = play;
    second->addWidget(play);
    outer->addLayout(second);

    // The click has already flipped the checkable button, but the member is what counts: redraw()
    // sets the button from it. setChecked() does not emit clicked, so this cannot loop. Without
    // preferences the choice lasts only until the value is next read.
    connect(m_sequence, &QAbstractButton::clicked, this, [this] {
        m_sequentialPlay = !m_sequentialPlay;
        if (Preferences* sp = ReadAloudPlayback::preferences()) (void)sp->setBool(kSequential, m_sequentialPlay);
        redraw();
    });
    connect(m_loop, &QAbstractButton::clicked, this, [this] {
        // The loop flag lives in the shared AppState, not in this bar; an unset flag counts as
        // off, so the first click turns it on.
        const bool on = !m_appState.readCyclePlayEnabled.value_or(false);
        m_appState.readCyclePlayEnabled = on;
        if (Preferences* sp = ReadAloudPlayback::preferences()) (void)sp->setBool(kLoop, on);
        redraw();
    });
    connect(play, &QPushButton::clicked, this, &QVPlayAudioSectionWidget::playPause);
    connect(m_playback, &ReadAloudPlayback::changed, this, &QVPlayAudioSectionWidget::redraw);
    connect(m_playback, &ReadAloudPlayback::pieceWithoutAudio, this, [this] { setStatus(t(this, "error")); });
    connect(m_playback, &ReadAloudPlayback::finished, this, [this] {
        if (m_args.onPlayComplete) m_args.onPlayComplete();
    });
    // Must stay last: it writes to the speed picker, the labels, the slider and the buttons made
    // above.
    restart();
}

void QVPlayAudioSectionWidget::restart()
{
    m_playback->stop();
    m_playback->dropAudio();
    // With the last text cleared, the next rebuild() takes any non-empty text as new, even the one
    // just read. An empty text still equals it and starts nothing.
    m_lastContent.clear();
    const std::optional<int> index = m_args.cardIndex ? m_args.cardIndex() : std::nullopt;
    m_cardIndex = index.value_or(0);
    const Preferences* prefs = ReadAloudPlayback::preferences();
    m_sequentialPlay = prefs && prefs->getBool(kSequential).value_or(false);
    m_playbackRate = prefs ? prefs->getDouble(kSpeed).value_or(1.0) : 1.0;
    m_speed->setPlaySpeed(m_playbackRate);
    setStatus(t(this, "Audio"));
    redraw();
}

void QVPlayAudioSectionWidget::changeSpeed(double speed)
{
    m_playbackRate = speed;
    m_speed->setPlaySpeed(speed);
    m_playback->setRate(speed);
    if (Preferences* sp = ReadAloudPlayback::preferences()) (void)sp->setDouble(kSpeed, speed);
}

bool QVPlayAudioSectionWidget::isPlaying() const
{
    return m_playback->isPlaying();
}

void QVPlayAudioSectionWidget::rebuild()
{
    const QString content = m_args.contentString ? m_args.contentString() : QString();
    // A window in the background takes up no new card side.
    if (m_args.cardIndex) m_cardIndex = m_args.cardIndex().value_or(m_cardIndex);
    // Returning before m_lastContent is updated keeps a text that arrived in the background new,
    // so the first rebuild() in the foreground takes it up.
    if (content == m_lastContent || m_appState.appInBackground) return;
    m_lastContent = content;
    // Read again for each new text, so a change stored elsewhere under the same key takes effect
    // here without a restart().
    const Preferences* prefs = ReadAloudPlayback::preferences();
    m_sequentialPlay = prefs && prefs->getBool(kSequential).value_or(false);
    if (m_sequentialPlay) {
        m_playback->dropAudio();
        getVoiceData();
    } else {
        m_playback->textShown(content, m_args.isFront ? m_args.isFront() : true);
    }
    redraw();
}

void QVPlayAudioSectionWidget::playPause()
{
    // The order matters: with nothing loaded there is nothing to pause or resume, so that case is
    // settled first. Audio that is loaded but neither playing nor paused starts over.
    if (!m_playback->hasAudio())
        getVoiceData();
    else if (m_playback->isPlaying())
        m_playback->pause();
    else if (m_playback->isPaused())
        m_playback->resume();
    else
        m_playback->replay();
}

// Asks the callbacks at the moment of the call, so the text and voice are the current ones; a
// missing callback gives an empty string.
void QVPlayAudioSectionWidget::getVoiceData()
{
    m_playback->getVoiceData(m_args.contentString ? m_args.contentString() : QString(),
                             m_args.voiceType ? m_args.voiceType() : QString(), kSettleMs);
}

QString QVPlayAudioSectionWidget::timeText(qint64 positionMs, qint64 durationMs)
{
    return clock(positionMs) + QLatin1Char('/') + clock(durationMs);
}

int QVPlayAudioSectionWidget::sliderMaximum(qint64 durationMs)
{
    // Under a second the division would give 0 and leave the slider no range. From there on part
    // seconds are dropped, so 1,999 ms gives 1.
    return durationMs < 1000 ? 5 : int(durationMs / 1000);
}

// A position equal to the length still counts as inside: 5,000 of 5,000 ms gives 5, while 5,001
// gives 0.
int QVPlayAudioSectionWidget::sliderValue(qint64 positionMs, qint64 durationMs)
{
    return positionMs > durationMs ? 0 : int(positionMs / 1000);
}

void QVPlayAudioSectionWidget::redraw()
{
    const qint64 position = m_playback->positionMs();
    const qint64 duration = m_playback->durationMs();
    m_time->setText(timeText(position, duration));
    // The range goes first because QSlider clamps a value to its current range, and a longer
    // reading would otherwise be cut to the old maximum. Neither call emits actionTriggered, so a
    // redraw never seeks.
    m_slider->setRange(0, sliderMaximum(duration));
    m_slider->setValue(sliderValue(position, duration));
    m_sequence->setChecked(m_sequentialPlay);
    m_loop->setChecked(m_appState.readCyclePlayEnabled.value_or(false));
    m_play->setIcon(style()->standardIcon(isPlaying() ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
}

void QVPlayAudioSectionWidget::setStatus(const QString& text)
{
    m_statusText = text;
    m_status->setText(text);
}

void QVPlayAudioSectionWidget::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Closing the bar ends its reading; minimising the window does not.
    if (!event->spontaneous()) m_playback->stop();
}
