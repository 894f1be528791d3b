#include "QVPlayAudioWidget.h"

#include "App.h"
#include "common/AppState.h"
#include "common/TTSPlayer.h"

#include <QCloseEvent>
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
