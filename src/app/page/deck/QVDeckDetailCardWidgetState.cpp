/*
 * Keeps the side of one card and runs two separate kinds of sound: speech made from the page's
 * text, and a walk through the page's audio sources. For speech, the controller delivers the text,
 * readText() trims it and the speech player's progress ends the speaking state. For audio, each
 * completed source starts the next one from m_playing + 1, and -1 means no walk is running.
 * stopAll() ends both and is also called on destruction.
 */
#include "QVDeckDetailCardWidgetState.h"

#include "App.h"
#include "common/AudioPlayer.h"
#include "common/StringUtil.h"
#include "component/CardViewController.h"
#include "component/CardViewState.h"
#include "service/CardCellRules.h"
#include "service/ColRowOwner.h"
#include "service/Preferences.h"
#include "speech/TTSPlayer.h"
#include "study/ReadAloud.h"

#include <QFileInfo>

// The controller's id is read from the member m_cardMap, since the parameter has been moved from
// by then. This relies on m_cardMap being declared before m_controller.
QVDeckDetailCardWidgetState::QVDeckDetailCardWidgetState(Row cardMap, SingleCardServices services, QObject* parent)
    : QObject(parent), m_cardMap(std::move(cardMap)), m_services(std::move(services)),
      m_controller(new CardViewController(m_cardMap.value(QStringLiteral("id")).toLongLong(), this)),
      m_speech(new TTSPlayer(SpeechServices::shared(), this)), m_audio(AudioPlayer::create(this))
{
    m_speech->onProgress = [this](double progress) {
        if (progress >= 1.0) setSpeaking(false);
    };
    if (m_audio) {
        connect(m_audio, &AudioPlayer::completed, this, [this] {
            // A completion that arrives after stopAll() or after the end of the list finds -1 and
            // starts nothing.
            if (m_playing >= 0) playFrom(m_playing + 1);
        });
    }
}

QVDeckDetailCardWidgetState::~QVDeckDetailCardWidgetState()
{
    stopAll();
}

void QVDeckDetailCardWidgetState::onTapShowAnswer()
{
    m_backShown = !m_backShown;
    Q_EMIT changed();
    if (m_backShown) {
        if (App::exists()) App::app().i(QStringLiteral("onTapShowAnswer"));
        m_controller->flipBack();
    } else {
        m_controller->flipFront();
    }
}

// Works as a toggle. When the controller answers without a text, nothing is read and the speaking
// flag stays false.
void QVDeckDetailCardWidgetState::playContentVoice()
{
    if (m_speaking) {
        m_speech->stop();
        return setSpeaking(false);
    }
    m_controller->getCardHtmlContent(this, [this](const std::optional<QString>& text) {
        if (text) readText(*text);
    });
}

void QVDeckDetailCardWidgetState::readText(const QString& pageText)
{
    // The front is remembered with its markup, before tags are removed, because it is searched for
    // in the equally raw back. With "2+2" read first, a back of "2+2 is 4" is read as " is 4";
    // only the first occurrence goes. If the front was not read before, the back is read whole.
    QString text = pageText;
    if (m_backShown) {
        if (!m_frontText.isEmpty()) {
            const qsizetype at = text.indexOf(m_frontText);
            if (at >= 0) text.remove(at, m_frontText.size());
        }
    } else {
        m_frontText = text;
    }
    m_speech->text = StringUtil::removeHtmlTags(text);
    const Speech speech = speechChoice();
    m_speech->play(speech.engine, speech.voice);
    setSpeaking(true);
}

QVDeckDetailCardWidgetState::Speech QVDeckDetailCardWidgetState::speechChoice() const
{
    // Voices are kept per top-level deck, so a sub-deck's card reads with its top deck's voice.
    std::optional<Json> topDeck;
    // The deck list is loaded on demand. Without a collection or a decks document topDeck stays
    // empty, and the voice is chosen without a deck.
    if (m_services.colRow) {
        if (!m_services.colRow->colRowCache()) (void)m_services.colRow->reload();
        if (const auto decks = m_services.colRow->cachedDocument(QStringLiteral("decks")); decks && *decks)
            topDeck = ReadAloud::topLevelDeckOf(**decks, m_cardMap.value(QStringLiteral("did")).toLongLong());
    }
    const QString voice = ReadAloud::voiceFor(m_services.preferences, topDeck, m_backShown, m_services.languageCode);
    return {voice, ReadAloud::engineFor(voice)};
}

void QVDeckDetailCardWidgetState::onCardOptionNotify(const QString& name, const QVariant& data)
{
    if (name != QLatin1String("audioSrcList") || !m_services.preferences || !m_audio) return;
    // Automatic speech takes precedence: when both settings are true, the audio sources stay
    // silent.
    if (m_services.preferences->getBool(QStringLiteral("ttsAutoPlayEnable")) == true) return;
    if (m_services.preferences->getBool(QStringLiteral("audioAutoPlayEnable")) != true) return;
    // A new page's list replaces the walk through the previous one.
    m_sources = data.toStringList();
    // Reset before stop(), so a completion raised by stopping can't advance into the new list.
    m_playing = -1;
    m_audio->stop();
    playFrom(0);
}

// Sources of another kind, files without a usable name and files missing on disk are passed over.
// With a missing file at 0 and a network source at 1, playFrom(0) sets m_playing to 1 and returns;
// its completion calls playFrom(2).
void QVDeckDetailCardWidgetState::playFrom(qsizetype index)
{
    for (qsizetype i = index; i < m_sources.size(); ++i) {
        const QString& source = m_sources[i];
        QString target;
        if (CardCellRules::sourceKind(source) == CardCellRules::SourceKind::Network) {
            target = source;
        } else if (CardCellRules::sourceKind(source) == CardCellRules::SourceKind::File) {
            const auto name = CardCellRules::mediaFileName(source);
            if (!name || m_services.userFilesFolder.isEmpty()) continue;
            const QString path = m_services.userFilesFolder + QLatin1Char('/') + *name;
            if (!QFileInfo(path).isFile()) continue;
            target = path;
        } else {
            continue;
        }
        m_playing = i;
        m_audio->setSource(target);
        m_audio->play();
        return;
    }
    m_playing = -1;
}

// Sets the flag directly instead of through setSpeaking(), so no changed() goes out from here, not
// even during destruction.
void QVDeckDetailCardWidgetState::stopAll()
{
    m_sources.clear();
    m_playing = -1;
    if (m_speech) m_speech->stop();
    if (m_audio) m_audio->stop();
    m_speaking = false;
}

void QVDeckDetailCardWidgetState::setSpeaking(bool speaking)
{
    if (m_speaking == speaking) return;
    m_speaking = speaking;
    Q_EMIT changed();
}
