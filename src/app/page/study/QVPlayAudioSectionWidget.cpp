#include "QVPlayAudioSectionWidget.h"

#include "QVPlayAudioWidget.h"

#include "App.h"
#include "common/AppState.h"
#include "common/AudioPlayer.h"
#include "common/StringUtil.h"
#include "common/TTSPlayer.h"
#include "common/Timers.h"
#include "service/CardService.h"
#include "service/Preferences.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>

namespace {

const QString kSpeed = QStringLiteral("ttsSpeed");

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

} // namespace

QVPlayAudioSectionWidget::QVPlayAudioSectionWidget(AppState& appState, Args args, QWidget* parent)
    : QWidget(parent), m_appState(appState), m_args(std::move(args)),
      m_player(new TTSPlayer(SpeechServices::shared(), this))
{
    setFixedHeight(40);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 0, 12, 0);
    row->setSpacing(8);

    auto* playButton = new QPushButton(this);
    playButton->setFlat(true);
    playButton->setFocusPolicy(Qt::NoFocus);
    playButton->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    connect(playButton, &QPushButton::clicked, this, [this] { m_playing ? pause() : play(); });
    m_play = playButton;
    row->addWidget(playButton);

    m_position = new QProgressBar(this);
    m_position->setRange(0, 1000);
    m_position->setTextVisible(false);
    m_position->setFixedHeight(4);
    m_position->setStyleSheet(QStringLiteral("QProgressBar { background: #E5E5E5; border: none; border-radius: 2px; }"
                                             " QProgressBar::chunk { background: #4A7BF7; border-radius: 2px; }"));
    row->addWidget(m_position, 1);

    m_card = new QLabel(this);
    m_card->setStyleSheet(QStringLiteral("font-size: 12px; color: #888888;"));
    row->addWidget(m_card);

    m_speed = new QComboBox(this);
    m_speed->setFocusPolicy(Qt::NoFocus);
    const Preferences* prefs = App::app().sp();
    const double speed = prefs ? prefs->getDouble(kSpeed).value_or(1.0) : 1.0;
    for (double value : {0.5, 0.75, 1.0, 1.25, 1.5, 2.0}) {
        m_speed->addItem(QStringLiteral("%1x").arg(value), value);
        if (qFuzzyCompare(value, speed)) m_speed->setCurrentIndex(m_speed->count() - 1);
    }
    connect(m_speed, &QComboBox::currentIndexChanged, this, [this](int index) {
        const double rate = m_speed->itemData(index).toDouble();
        if (Preferences* sp = App::app().sp()) (void)sp->setDouble(kSpeed, rate);
        if (AudioPlayer* audio = m_player->audioPlayer()) audio->setPlaybackRate(rate);
    });
    row->addWidget(m_speed);

    m_sequence = toggle(this, QStringLiteral("顺序"));
    m_sequence->setVisible(m_args.cardRows && !m_args.cardRows().isEmpty());
    row->addWidget(m_sequence);
    m_loop = toggle(this, QStringLiteral("循环"));
    row->addWidget(m_loop);

    m_player->onProgress = [this](double progress) {
        // A hidden window is not repainted; the bar catches up when it is shown again.
        if (!m_appState.appInBackground) m_position->setValue(int(progress * 1000));
        if (progress >= 1.0) roundEnded();
    };
}

void QVPlayAudioSectionWidget::play()
{
    if (m_paused) {
        if (AudioPlayer* audio = m_player->audioPlayer()) audio->resume();
        m_paused = false;
        setPlaying(true);
        return;
    }
    readCard(0);
}

void QVPlayAudioSectionWidget::pause()
{
    if (!m_playing) return;
    if (AudioPlayer* audio = m_player->audioPlayer(); audio && audio->state() == AudioPlayer::State::Playing) {
        audio->pause();
        m_paused = true;
    } else {
        // Still fetching: there is nothing to go on from.
        m_player->stop();
    }
    setPlaying(false);
}

void QVPlayAudioSectionWidget::readCard(int number)
{
    const QString text = number == 0 ? (m_args.text ? m_args.text() : QString()) : cardText(number);
    m_reading = number;
    m_paused = false;
    m_position->setValue(0);
    const int total = m_args.cardRows ? int(m_args.cardRows().size()) : 0;
    const int shown = number == 0 && m_args.number ? m_args.number() : number;
    m_card->setText(total > 0 && shown > 0 ? QStringLiteral("%1/%2").arg(shown).arg(total) : QString());
    if (text.trimmed().isEmpty()) {
        setPlaying(false);
        return;
    }
    const QString voice = m_args.voice ? m_args.voice() : QString();
    const int round = ++m_round;
    m_player->text = text;
    setPlaying(true);
    m_player->play(QVPlayAudioWidget::engineFor(voice), voice, [this, round](const Expected<void>& result) {
        if (round != m_round) return;
        if (!result) {
            setPlaying(false);
            App::app().toast(result.error().message);
            return;
        }
        // The bar's speed holds for this reading, whatever the player was made with.
        if (AudioPlayer* audio = m_player->audioPlayer()) audio->setPlaybackRate(m_speed->currentData().toDouble());
    });
}

void QVPlayAudioSectionWidget::roundEnded()
{
    if (!m_playing) return;
    // A window in the background does not start another reading by itself.
    const bool again = m_loop->isChecked() && !m_appState.appInBackground;
    const bool next = !again && m_sequence->isChecked() && !m_sequence->isHidden() && !m_appState.appInBackground;
    if (!again && !next) {
        setPlaying(false);
        return;
    }
    int number = m_reading;
    if (next) {
        const int from = m_reading == 0 ? (m_args.number ? m_args.number() : 0) : m_reading;
        const int total = m_args.cardRows ? int(m_args.cardRows().size()) : 0;
        if (from < 1 || from >= total) {
            setPlaying(false);
            return;
        }
        number = from + 1;
    }
    const int round = m_round;
    App::app().timers().singleShot(kRoundGapMs, this, [this, number, round] {
        // Paused, stopped or started anew meanwhile.
        if (round == m_round && m_playing) readCard(number);
    });
}

void QVPlayAudioSectionWidget::setPlaying(bool playing)
{
    m_playing = playing;
    m_play->setIcon(style()->standardIcon(playing ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
}

QString QVPlayAudioSectionWidget::cardText(int number) const
{
    const RowList rows = m_args.cardRows ? m_args.cardRows() : RowList();
    ColRowOwner* owner = App::app().colRowOwner();
    if (!owner || number < 1 || number > rows.size()) return QString();
    CardService cards(*owner);
    const Result view = cards.getViewCard(rows.at(number - 1).value(QStringLiteral("id")).toLongLong(), {});
    if (!view.ok() || !view.data()) return QString();
    const bool front = m_args.frontShown ? m_args.frontShown() : true;
    const QString page = view.data()->value(front ? QStringLiteral("qfmt") : QStringLiteral("afmt")).toString();
    return StringUtil::removeHtmlTags(page).simplified();
}

void QVPlayAudioSectionWidget::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Closing the bar ends its reading; minimising the window does not.
    if (event->spontaneous()) return;
    ++m_round;
    m_paused = false;
    m_player->stop();
    setPlaying(false);
}
