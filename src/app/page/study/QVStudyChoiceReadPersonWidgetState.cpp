/*
 * Supplies the rows of the voice page and plays a sample of the voice that is chosen. The rows are
 * a fixed table followed by entries made from the voice store, or from the local voices when the
 * store is empty and only local speech is on. Each choice gets a new TTSPlayer, and
 * m_sampleUnderWay tells whether the current one is still busy. That flag decides in the
 * destructor whether the player is moved to the application, after which its callbacks have to
 * delete it.
 */
#include "QVStudyChoiceReadPersonWidgetState.h"

#include "App.h"
#include "common/AppState.h"
#include "common/Log.h"
#include "common/Translate.h"
#include "speech/LanguageExamples.h"
#include "speech/LocalVoices.h"
#include "speech/LocaleNames.h"
#include "speech/VoiceListStore.h"
#include "study/ReadAloud.h"

namespace {

VoiceListStore& voiceChooserStore(const SpeechServices& services)
{
    return services.voices ? *services.voices : VoiceListStore::instance();
}

} // namespace

QVStudyChoiceReadPersonWidgetState::QVStudyChoiceReadPersonWidgetState(const QString& personValue,
                                                                       const SpeechServices& services, QObject* parent)
    : QObject(parent), m_services(services), m_selectedValue(personValue)
{
    // Fixes the store in this object's own copy of the services, so the lookups here and the
    // sample players all get the same one.
    m_services.voices = &voiceChooserStore(services);
}

// Changing the parent takes the player out of this object's children before they are deleted. An
// idle player is left to go with the state, as is one still busy when the application object no
// longer exists.
QVStudyChoiceReadPersonWidgetState::~QVStudyChoiceReadPersonWidgetState()
{
    // A sample still under way plays to its end: its player outlives the page and goes afterwards.
    if (m_ttsPlayer && m_sampleUnderWay && App::exists()) m_ttsPlayer->setParent(&App::app());
}

const QList<QVStudyChoiceReadPersonWidgetState::ReadPerson>& QVStudyChoiceReadPersonWidgetState::builtInVoices()
{
    // The names are kept in Chinese as keys for translation; builtInName() and
    // readPersonWidgetList() translate them when asked.
    static const QString chinese = QStringLiteral("你是最棒的，You're the best.");
    static const QString english = QStringLiteral("Keep going, you are doing great.");
    static const QString japanese = QStringLiteral("頑張って、あなたならきっと成功するよ。");
    static const QList<ReadPerson> voices{
        {QStringLiteral("中文-女声"), QStringLiteral("BV001_streaming"), chinese},
        {QStringLiteral("中文-男声"), QStringLiteral("BV002_streaming"), chinese},
        {QStringLiteral("古风少御"), QStringLiteral("BV115_streaming"), QStringLiteral("为什么要伤害我？")},
        {QStringLiteral("东北老铁"), QStringLiteral("BV021_streaming"), QStringLiteral("你从哪里来？")},
        {QStringLiteral("通用赘婿"), QStringLiteral("BV119_streaming"), QStringLiteral("你从哪里来？")},
        {QStringLiteral("英语(美)-女声"), QStringLiteral("BV503_streaming"), english},
        {QStringLiteral("英语(美)-男声"), QStringLiteral("BV504_streaming"), english},
        {QStringLiteral("日语-女"), QStringLiteral("BV522_streaming"), japanese},
        {QStringLiteral("日语-男"), QStringLiteral("BV524_streaming"), japanese},
    };
    return voices;
}

// Looks through the fixed table first and then the further local voices. An empty result means
// that the id belongs to neither, as with a voice from the store.
std::optional<QString> QVStudyChoiceReadPersonWidgetState::builtInName(const QString& value)
{
    for (const ReadPerson& voice : builtInVoices())
        if (voice.value == value) return App::changeLangeString(nullptr, voice.name);
    for (const LocalVoice& voice : LocalVoices::extra())
        if (value == QLatin1String(voice.id)) return localEntry(voice, AppState::instance().languageCode).name;
    return std::nullopt;
}

QString QVStudyChoiceReadPersonWidgetState::sampleFor(const QString& locale)
{
    // Keeps the first two parts of the locale: "zh-CN-liaoning" becomes "zh-CN", while "en-US"
    // stays as it is. A code without a row gets the fallback text.
    const QString code = locale.section(QLatin1Char('-'), 0, 1);
    for (const LanguageExample& row : LanguageExamples::rows())
        if (row.code == code) return row.example;
    return QString::fromLatin1(kNoExample);
}

QVStudyChoiceReadPersonWidgetState::ReadPerson
QVStudyChoiceReadPersonWidgetState::cloudEntry(const CloudVoice& voice, const QString& languageCode)
{
    // Only the exact word "Male" gives the male label; any other value gives the female one.
    return {voiceName(voice.locale, voice.gender == QLatin1String("Male"), voice.localName, languageCode),
            voice.shortName, sampleFor(voice.locale)};
}

QVStudyChoiceReadPersonWidgetState::ReadPerson
QVStudyChoiceReadPersonWidgetState::localEntry(const LocalVoice& voice, const QString& languageCode)
{
    const QString locale = QString::fromLatin1(voice.locale);
    return {voiceName(locale, !voice.female, QStringLiteral("eSpeak"), languageCode), QString::fromLatin1(voice.id),
            sampleFor(locale)};
}

QString QVStudyChoiceReadPersonWidgetState::voiceName(const QString& locale, bool male, const QString& ownName,
                                                      const QString& languageCode)
{
    const QString gender = male ? translated("男声") : translated("女声");
    // Joins language, gender and own name with hyphens. A female voice named X gives the locale's
    // name, then the translated "女声", then X.
    return LocaleNames::nameOf(locale, languageCode) + QLatin1Char('-') + gender + QLatin1Char('-') + ownName;
}

QList<QVStudyChoiceReadPersonWidgetState::ReadPerson> QVStudyChoiceReadPersonWidgetState::readPersonWidgetList() const
{
    // Works on a copy, so the shared table keeps its untranslated names. The entries added at the
    // end were already named when buildCloudVoices() ran.
    QList<ReadPerson> rows = builtInVoices();
    for (ReadPerson& row : rows)
        row.name = App::changeLangeString(this, row.name);
    return rows + m_cloudVoices;
}

void QVStudyChoiceReadPersonWidgetState::getMicsoftPerson()
{
    voiceChooserStore(m_services).loadIfEmpty(this, [this] { buildCloudVoices(); });
}

void QVStudyChoiceReadPersonWidgetState::buildCloudVoices()
{
    // Emptied first, so that a repeated load does not list the voices twice.
    m_cloudVoices.clear();
    const QString& language = AppState::instance().languageCode;
    for (const CloudVoice& voice : voiceChooserStore(m_services).voices())
        m_cloudVoices.append(cloudEntry(voice, language));
    // Only the local service speaks: its further languages stand where the cloud voices would.
    const bool cloudOn = m_services.cloud && m_services.cloud->ready();
    // All three conditions must hold. With the cloud service ready but no voices in the store,
    // only the fixed table is shown.
    if (m_cloudVoices.isEmpty() && !cloudOn && m_services.settings.ttsLocal) {
        for (const LocalVoice& voice : LocalVoices::extra())
            m_cloudVoices.append(localEntry(voice, language));
    }
    Q_EMIT changed();
}

void QVStudyChoiceReadPersonWidgetState::choose(const ReadPerson& row)
{
    m_selectedValue = row.value;
    // A player of its own per sample: the one before is stopped and goes, so that a fetch it still
    // waits for can never start speaking over the new sample.
    if (m_ttsPlayer) {
        m_ttsPlayer->stop();
        m_ttsPlayer->deleteLater();
    }
    auto* player = new TTSPlayer(m_services, this);
    m_ttsPlayer = player;
    // Set before play(), so a callback that ends the sample during that call is not overwritten
    // afterwards.
    m_sampleUnderWay = true;
    player->onProgress = [this, player](double progress) {
        if (progress < 1.0) return;
        // Another parent means that the page has gone and the player must delete itself; `this` is
        // then only compared, not used. Otherwise only the current player may clear the flag,
        // since a replaced one would report the new sample as ended.
        if (player->parent() != this) {
            player->deleteLater();
        } else if (m_ttsPlayer == player) {
            m_sampleUnderWay = false;
        }
    };
    player->text = row.example;
    player->play(ReadAloud::engineFor(row.value), row.value, [this, player](const Expected<void>& played) {
        if (played) return;
        // The choice stands; only its sample is missing.
        qCInfo(lcSpeech).noquote() << "voice sample:" << played.error().message;
        // The same distinction as in onProgress, because a failed sample may never report full
        // progress.
        if (player->parent() != this)
            player->deleteLater();
        else if (m_ttsPlayer == player)
            m_sampleUnderWay = false;
    });
    // Makes the page rebuild its rows, with the check on the new id.
    Q_EMIT changed();
}
