#include "QVStudyReadSettingWidget.h"

#include "StudySheetUtil.h"

#include "App.h"
#include "common/AppState.h"
#include "service/DeckEntries.h"
#include "service/Preferences.h"
#include "speech/VoiceListStore.h"
#include "study/ReadAloud.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString kCycleEnable = QStringLiteral("audioReadCyclePlayEnable");
const QString kCycleCount = QStringLiteral("audioReadCyclePlayCount");
const QString kReadSpeed = QStringLiteral("ttsSpeed");

} // namespace

const QList<double>& QVStudyReadSettingWidget::speeds()
{
    static const QList<double> values{0.5, 0.75, 1.0, 1.25, 1.5, 2.0};
    return values;
}

QVStudyReadSettingWidget::QVStudyReadSettingWidget(DecksModel model, VoiceListStore* voices, QWidget* parent)
    : QWidget(parent), m_model(std::move(model)), m_voices(voices ? voices : &VoiceListStore::instance())
{
    Preferences* prefs = App::app().sp();
    AppState& state = AppState::instance();
    auto* column = StudySheetUtil::titledColumn(this, QStringLiteral("朗读设置"));
    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignLeft);
    form->setVerticalSpacing(10);
    addSwitch(form, QStringLiteral("自动朗读"), QStringLiteral("audioReadPlayEnable"), false);
    // The start-up writes this one as on when it is unset.
    addSwitch(form, QStringLiteral("读完翻到背面"), QStringLiteral("audioReadAutoToBackEnable"), true);
    addSwitch(form, QStringLiteral("朗读背面内容"), QStringLiteral("audioReadPlayContentBackEnable"), false);
    addSwitch(form, QStringLiteral("循环朗读"), kCycleEnable, false);
    connect(m_switches.value(kCycleEnable), &QCheckBox::toggled, this,
            [&state](bool on) { state.readCyclePlayEnabled = on; });

    m_cycleCount = new QSpinBox(this);
    m_cycleCount->setRange(1, 20);
    m_cycleCount->setValue(prefs ? prefs->getInt(kCycleCount).value_or(state.readCyclePlayCount.value_or(1)) : 1);
    connect(m_cycleCount, &QSpinBox::valueChanged, this, [prefs, &state](int count) {
        if (prefs && prefs->setInt(kCycleCount, count).ok()) state.readCyclePlayCount = count;
    });
    form->addRow(App::changeLangeString(this, QStringLiteral("循环次数")), m_cycleCount);

    m_speed = new QComboBox(this);
    const double speed = prefs ? prefs->getDouble(kReadSpeed).value_or(1.0) : 1.0;
    for (double value : speeds()) {
        m_speed->addItem(QStringLiteral("%1x").arg(value), value);
        if (qFuzzyCompare(value, speed)) m_speed->setCurrentIndex(m_speed->count() - 1);
    }
    connect(m_speed, &QComboBox::currentIndexChanged, this, [this, prefs](int index) {
        if (prefs && index >= 0) (void)prefs->setDouble(kReadSpeed, m_speed->itemData(index).toDouble());
    });
    form->addRow(App::changeLangeString(this, QStringLiteral("朗读速度")), m_speed);

    for (const auto& [label, side] : {std::pair{QStringLiteral("正面声音"), QStringLiteral("front")},
                                      std::pair{QStringLiteral("背面声音"), QStringLiteral("back")}}) {
        auto* box = new QComboBox(this);
        box->setMinimumContentsLength(12);
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        m_voiceBoxes.insert(side, box);
        const QString key = voiceKey(side);
        connect(box, &QComboBox::currentIndexChanged, this, [box, prefs, key](int index) {
            if (prefs && index >= 0) (void)prefs->setString(key, box->itemData(index).toString());
        });
        form->addRow(App::changeLangeString(this, label), box);
    }
    fillVoices();
    connect(m_voices, &VoiceListStore::voicesChanged, this, &QVStudyReadSettingWidget::fillVoices);
    m_voices->loadIfEmpty(this, [this] { fillVoices(); });

    column->addLayout(form);
    column->addStretch();
}

QString QVStudyReadSettingWidget::voiceKey(const QString& side) const
{
    return QStringLiteral("huoShanPerson_%1_%2").arg(DeckEntries::idOf(m_model.deckMap)).arg(side);
}

void QVStudyReadSettingWidget::addSwitch(QFormLayout* form, const QString& label, const QString& key, bool unsetValue)
{
    Preferences* prefs = App::app().sp();
    auto* box = new QCheckBox(this);
    box->setChecked(prefs ? prefs->getBool(key).value_or(unsetValue) : unsetValue);
    connect(box, &QCheckBox::toggled, this, [prefs, key](bool on) {
        if (prefs) (void)prefs->setBool(key, on);
    });
    m_switches.insert(key, box);
    form->addRow(App::changeLangeString(this, label), box);
}

void QVStudyReadSettingWidget::fillVoices()
{
    const Preferences* prefs = App::app().sp();
    const QString fallback = ReadAloud::defaultVoice(AppState::instance().languageCode);
    // The streaming service's two voices first (the language defaults), then the cloud voices.
    QList<std::pair<QString, QString>> entries;
    for (const QString& id :
         {fallback, ReadAloud::defaultVoice(QStringLiteral("zh")), ReadAloud::defaultVoice(QStringLiteral("en"))})
        if (std::none_of(entries.cbegin(), entries.cend(), [&id](const auto& e) { return e.second == id; }))
            entries.append({id, id});
    for (const CloudVoice& voice : m_voices->voices()) {
        const QString name = voice.localName.isEmpty() ? voice.displayName : voice.localName;
        entries.append({QStringLiteral("%1 · %2").arg(name, voice.locale), voice.shortName});
    }
    for (auto it = m_voiceBoxes.cbegin(); it != m_voiceBoxes.cend(); ++it) {
        QComboBox* box = it.value();
        const QString chosen = prefs ? prefs->getString(voiceKey(it.key())).value_or(fallback) : fallback;
        const QSignalBlocker block(box);
        box->clear();
        for (const auto& [text, id] : entries)
            box->addItem(text, id);
        // A stored voice the list no longer offers stays chosen.
        if (box->findData(chosen) < 0) box->addItem(chosen, chosen);
        box->setCurrentIndex(box->findData(chosen));
    }
}
