/*
 * Builds the player panel and keeps it a plain picture of its state object. Clicks and the speed
 * picker go straight to QVMineAudioPlayWidgetState; the state answers with changed, and redraw
 * copies the shown values back into the controls. Nothing about playback is stored here except the
 * image path kept on each icon button. A theme change runs the same redraw, because the style
 * sheet is put together there from the theme's colours.
 */
#include "QVMineAudioPlayWidget.h"

#include "QVMineAudioPlayWidgetState.h"
#include "component/ImageAssets.h"
#include "component/QVPlaySpeedWidget.h"
#include "notifier/ThemeStateNotifier.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace {

QPushButton* imageButton(QWidget* parent, const QString& name, int side)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    // The button is 4 pixels larger than its icon each way: a 22 pixel icon sits in a 26 by 26
    // button.
    button->setFixedSize(side + 4, side + 4);
    button->setIconSize(QSize(side, side));
    button->setStyleSheet(QStringLiteral("border: none;"));
    return button;
}

// Remembers the path as a dynamic property next to the icon, because an icon cannot be asked which
// file it came from; playImage reads it back. The pixmap is made at the button's icon size, so
// imageButton must have set that size first.
void showImage(QPushButton* button, const QString& path)
{
    button->setProperty("image", path);
    button->setIcon(ImageAssets::pixmap(path, button->iconSize()));
}

} // namespace

QVMineAudioPlayWidget::QVMineAudioPlayWidget(QStringList fileList, QWidget* parent)
    : QWidget(parent), m_state(new QVMineAudioPlayWidgetState(std::move(fileList), this))
{
    setObjectName(QStringLiteral("cachedAudioPlayer"));
    // A QWidget subclass does not paint a style sheet background without this attribute.
    setAttribute(Qt::WA_StyledBackground, true);

    auto* tips = new QLabel(this);
    tips->setPixmap(ImageAssets::pixmap(QStringLiteral("assets/images/audio_play_tips.png"), QSize(18, 18)));
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("status"));
    m_progress = new QLabel(this);
    m_progress->setObjectName(QStringLiteral("progress"));
    // 1.0 is only the starting value: the redraw at the end of the constructor puts in the speed
    // that initState read from the preferences.
    m_speed = new QVPlaySpeedWidget(
        1.0, [this](double speed) { m_state->setSpeed(speed); }, this);
    m_sequence = imageButton(this, QStringLiteral("sequenceSwitch"), 22);
    m_loop = imageButton(this, QStringLiteral("loopSwitch"), 22);
    auto* upper = new QHBoxLayout;
    upper->setSpacing(6);
    upper->addWidget(tips);
    upper->addWidget(m_status);
    upper->addStretch(1);
    upper->addWidget(m_progress);
    upper->addWidget(m_speed, 0, Qt::AlignVCenter);
    upper->addWidget(m_sequence);
    upper->addWidget(m_loop);

    m_time = new QLabel(this);
    m_time->setObjectName(QStringLiteral("time"));
    m_time->setStyleSheet(QStringLiteral("color: #999999; font-size: 11px;"));
    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setFocusPolicy(Qt::NoFocus);
    // It shows the position only.
    m_slider->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_play = imageButton(this, QStringLiteral("playButton"), 32);
    auto* lower = new QHBoxLayout;
    lower->setSpacing(8);
    lower->addWidget(m_time);
    lower->addWidget(m_slider, 1);
    lower->addWidget(m_play);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 10, 14, 10);
    column->setSpacing(6);
    column->addLayout(upper);
    column->addLayout(lower);

    // The connections come before initState, which may already start a file and emit changed. The
    // redraw after it is still needed: with an empty list initState starts nothing, and the labels
    // and icons would stay blank.
    connect(m_sequence, &QPushButton::clicked, m_state, &QVMineAudioPlayWidgetState::toggleSequential);
    connect(m_loop, &QPushButton::clicked, m_state, &QVMineAudioPlayWidgetState::toggleLoop);
    connect(m_play, &QPushButton::clicked, m_state, &QVMineAudioPlayWidgetState::playPressed);
    connect(m_state, &QVMineAudioPlayWidgetState::changed, this, &QVMineAudioPlayWidget::redraw);
    connect(&ThemeStateNotifier::themeProvider(), &ThemeStateNotifier::changed, this, &QVMineAudioPlayWidget::redraw);
    m_state->initState();
    redraw();
}

QString QVMineAudioPlayWidget::playImage() const
{
    return m_play->property("image").toString();
}

void QVMineAudioPlayWidget::redraw()
{
    const ThemeState& theme = ThemeStateNotifier::themeProvider().state();
    // The background is tied to the panel's object name, so child widgets do not inherit the card
    // colour and rounded corners. Renaming the object or the two labels breaks these selectors.
    setStyleSheet(QStringLiteral("#cachedAudioPlayer { background: %1; border-radius: 12px; }"
                                 " QLabel#status, QLabel#progress { color: %2; font-size: 12px; }")
                      .arg(theme.cardColor.name(), theme.textColor.name()));
    m_status->setText(m_state->statusText());
    m_progress->setText(m_state->progressText());
    m_speed->setPlaySpeed(m_state->speed());
    showImage(m_sequence, m_state->sequentialPlay() ? QStringLiteral("assets/images/study_play_shunxubof.png")
                                                    : QStringLiteral("assets/images/study_play_shunxubof_no.png"));
    showImage(m_loop, m_state->loopOn() ? QStringLiteral("assets/images/study_play_cycle.png")
                                        : QStringLiteral("assets/images/study_play_shunxuboone.png"));
    // Reads like "00:00:05/00:01:30", position first.
    m_time->setText(QVMineAudioPlayWidgetState::formatDuration(m_state->positionMs()) + QLatin1Char('/') +
                    QVMineAudioPlayWidgetState::formatDuration(m_state->durationMs()));
    // The range must be set before the value, because a slider clamps its value to the current
    // range: with the old top still at 5, a position of 40 would be stored as 5.
    m_slider->setRange(0, m_state->sliderMaximum());
    m_slider->setValue(m_state->sliderValue());
    showImage(m_play, m_state->isPlaying() ? QStringLiteral("assets/images/one_play_pause.png")
                                           : QStringLiteral("assets/images/audio_pay_icon.png"));
}
