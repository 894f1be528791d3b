#include "QVPlayAudioWidget.h"
#include "AppCallbacks.h"
#include "ShownText.h"

#include "ReadAloudPlayback.h"

#include "App.h"
#include "common/AppState.h"
#include "service/Preferences.h"

#include <QCloseEvent>
#include <QStyle>

QVPlayAudioWidget::QVPlayAudioWidget(AppState& appState, AppCallbacks& callbacks, Source source, QWidget* parent)
    : QPushButton(parent), m_appState(appState), m_callbacks(callbacks), m_source(std::move(source)),
      m_playback(new ReadAloudPlayback(appState, this))
{
    setFlat(true);
    setFixedHeight(36);
    setMinimumWidth(36);
    // The system's own icon: emoji fonts are not on every desktop.
    setIcon(style()->standardIcon(QStyle::SP_MediaVolume));
    setToolTip(t(this, "朗读"));
    setStyleSheet(QStringLiteral("QPushButton { border: none; font-size: 8px; color: #666666; }"));
    connect(this, &QPushButton::clicked, this, &QVPlayAudioWidget::playAction);
    // The text on screen when the button starts counts as seen: only a later one is read by itself.
    m_lastContent = text();

    connect(m_playback, &ReadAloudPlayback::loading, this,
            [this] { setStatus(App::changeLangeString(this, QStringLiteral("加载中"))); });
    connect(m_playback, &ReadAloudPlayback::changed, this, [this] {
        setIcon(style()->standardIcon(isPlaying() ? QStyle::SP_MediaStop : QStyle::SP_MediaVolume));
        if (m_playback->durationMs() > 0 && isPlaying())
            setStatus(
                QStringLiteral("%1/%2s").arg(m_playback->positionMs() / 1000).arg(m_playback->durationMs() / 1000));
    });
    connect(m_playback, &ReadAloudPlayback::failed, this, [this](const QString& message) {
        setStatus(QString());
        // Without a speech service the user has been told so once already.
        if (!m_appState.speechOffNoticeShown && App::exists()) App::app().toast(message);
    });
    connect(m_playback, &ReadAloudPlayback::roundStarted, this, [this] { setStatus(t(this, "Playing")); });
    connect(m_playback, &ReadAloudPlayback::finished, this, [this] {
        setStatus(QString());
        // A reading the user turned the card under has been overtaken: its end turns nothing, so a turn of
        // the user's is not undone (nor redone) by it.
        if (m_source.onFinished && !m_shownSinceRead) m_source.onFinished();
    });
}

QVPlayAudioWidget::~QVPlayAudioWidget()
{
    m_callbacks.playAudioAction.clear(this);
}

bool QVPlayAudioWidget::isPlaying() const
{
    return m_playback->isPlaying();
}

QString QVPlayAudioWidget::text() const
{
    return m_source.text ? m_source.text() : QString();
}

void QVPlayAudioWidget::rebuild()
{
    const QString content = text();
    if (content != m_lastContent) m_shownSinceRead = true;
    // While the player bar is in use, it reads the new texts.
    if (content == m_lastContent || m_appState.mediaPlayControlEnabled) return;
    m_lastContent = content;
    const Preferences* prefs = ReadAloudPlayback::preferences();
    if (prefs && prefs->getBool(QStringLiteral("audioReadPlayEnable")).value_or(false)) {
        m_playback->dropAudio();
        getVoiceData();
    } else {
        m_playback->textShown(content, m_source.frontShown ? m_source.frontShown() : true);
    }
}

void QVPlayAudioWidget::playAction()
{
    if (m_appState.mediaPlayControlEnabled && !isPlaying()) {
        if (m_source.onPlayerBar) m_source.onPlayerBar();
        return;
    }
    if (!m_playback->hasAudio()) {
        getVoiceData();
    } else if (isPlaying()) {
        m_playback->stop();
    } else {
        m_shownSinceRead = false;
        m_playback->replay();
    }
}

void QVPlayAudioWidget::getVoiceData()
{
    m_shownSinceRead = false;
    m_playback->getVoiceData(text(), m_source.voice ? m_source.voice() : QString(), kSettleMs);
}

void QVPlayAudioWidget::setStatus(const QString& text)
{
    m_statusText = text;
    setText(text);
}

void QVPlayAudioWidget::showEvent(QShowEvent* event)
{
    QPushButton::showEvent(event);
    m_callbacks.playAudioAction.set(this, [this] { playAction(); });
}

void QVPlayAudioWidget::closeEvent(QCloseEvent* event)
{
    m_playback->stop();
    m_callbacks.playAudioAction.clear(this);
    QPushButton::closeEvent(event);
}
