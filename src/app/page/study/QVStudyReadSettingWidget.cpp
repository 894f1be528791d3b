#include "QVStudyReadSettingWidget.h"

#include "StudySheetUtil.h"

#include "App.h"
#include "common/AppState.h"
#include "service/DeckEntries.h"
#include "service/Preferences.h"
#include "study/ReadAloud.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

QVStudyReadSettingWidget::QVStudyReadSettingWidget(DecksModel model, QWidget* parent)
    : QWidget(parent), m_model(std::move(model))
{
    Preferences* prefs = App::app().sp();
    auto* column = StudySheetUtil::titledColumn(this, QStringLiteral("朗读设置"));
    auto* form = new QFormLayout;
    const auto toggle = [&](const QString& label, const QString& key) {
        auto* box = new QCheckBox(this);
        box->setChecked(prefs && prefs->getBool(key).value_or(false));
        connect(box, &QCheckBox::toggled, this, [prefs, key](bool on) {
            if (prefs) (void)prefs->setBool(key, on);
        });
        form->addRow(label, box);
    };
    toggle(QStringLiteral("自动朗读"), QStringLiteral("audioReadPlayEnable"));
    toggle(QStringLiteral("读完翻到背面"), QStringLiteral("audioReadAutoToBackEnable"));
    toggle(QStringLiteral("朗读背面内容"), QStringLiteral("audioReadPlayContentBackEnable"));
    const QString deckId = QString::number(DeckEntries::idOf(m_model.deckMap));
    const QString fallback = ReadAloud::defaultVoice(AppState::instance().languageCode);
    for (const auto& [label, side] : {std::pair{QStringLiteral("正面声音"), QStringLiteral("front")},
                                      std::pair{QStringLiteral("背面声音"), QStringLiteral("back")}}) {
        const QString key = QStringLiteral("huoShanPerson_%1_%2").arg(deckId, side);
        auto* voice = new QLineEdit(prefs ? prefs->getString(key).value_or(fallback) : fallback, this);
        connect(voice, &QLineEdit::editingFinished, this, [prefs, key, voice] {
            if (prefs && !voice->text().trimmed().isEmpty()) (void)prefs->setString(key, voice->text().trimmed());
        });
        form->addRow(label, voice);
    }
    column->addLayout(form);
    column->addStretch();
}
