#include "QVPlayAudioWidget.h"

#include "App.h"
#include "common/AppState.h"
#include "common/AudioPlayer.h"
#include "common/TTSPlayer.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>

QVPlayAudioWidget::QVPlayAudioWidget(AppState& appState, Source source, QWidget* parent)
    : QPushButton(parent), m_appState(appState), m_source(std::move(source)),
      m_player(new TTSPlayer(SpeechServices::shared(), this))
{
    setFlat(true);
    setFixedSize(36, 36);
    // The system's own icon: emoji fonts are not on every desktop.
    setIcon(style()->standardIcon(QStyle::SP_MediaVolume));
    setToolTip(QStringLiteral("朗读"));
    setStyleSheet(QStringLiteral("QPushButton { border: none; }"));
    connect(this, &QPushButton::clicked, this, &QVPlayAudioWidget::play);
    m_player->onProgress = [this](double progress) {
        if (progress >= 1.0 && m_source.onFinished) m_source.onFinished();
    };
}

QVPlayAudioWidget::~QVPlayAudioWidget()
{
    m_appState.playAudioAction.clear(this);
}

int QVPlayAudioWidget::engineFor(const QString& voice)
{
    return voice.contains(QStringLiteral("streaming")) ? 1 : TTSPlayer::kCloudEngine;
}

void QVPlayAudioWidget::play()
{
    if (m_appState.mediaPlayControlEnabled && m_source.onPlayerBar) {
        m_source.onPlayerBar();
        return;
    }
    const QString text = m_source.text ? m_source.text() : QString();
    if (text.trimmed().isEmpty()) return;
    const QString voice = m_source.voice ? m_source.voice() : QString();
    m_player->text = text;
    m_player->play(engineFor(voice), voice, [](const Expected<void>& result) {
        if (!result) App::app().toast(result.error().message);
    });
}

void QVPlayAudioWidget::showEvent(QShowEvent* event)
{
    QPushButton::showEvent(event);
    m_appState.playAudioAction.set(this, [this] { play(); });
}

void QVPlayAudioWidget::closeEvent(QCloseEvent* event)
{
    m_player->stop();
    m_appState.playAudioAction.clear(this);
    QPushButton::closeEvent(event);
}

QVPlayAudioSectionWidget::QVPlayAudioSectionWidget(QWidget* parent) : QWidget(parent)
{
    setFixedHeight(40);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 0, 12, 0);
    m_state = new QLabel(QStringLiteral("卡片音频"), this);
    m_state->setStyleSheet(QStringLiteral("color: #666666; font-size: 13px;"));
    row->addWidget(m_state);
    row->addStretch();
    const auto button = [this, row](QStyle::StandardPixmap icon, std::function<void(AudioPlayer&)> action) {
        auto* b = new QPushButton(style()->standardIcon(icon), QString(), this);
        b->setFlat(true);
        connect(b, &QPushButton::clicked, this, [this, action] {
            if (m_player) action(*m_player);
        });
        row->addWidget(b);
    };
    button(QStyle::SP_MediaPlay, [](AudioPlayer& p) { p.resume(); });
    button(QStyle::SP_MediaPause, [](AudioPlayer& p) { p.pause(); });
    button(QStyle::SP_MediaStop, [](AudioPlayer& p) { p.stop(); });
}

void QVPlayAudioSectionWidget::setPlayer(AudioPlayer* player)
{
    m_player = player;
}
