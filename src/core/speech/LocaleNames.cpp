/*
 * Looks up display names for locales in two tab-separated resource files. Each table is parsed on
 * its first use and then kept for the run, and nameOf() picks between them by interface language.
 * The Chinese table also serves as the bridge to the translation tables, whose keys are Chinese
 * texts.
 */
#include "LocaleNames.h"

#include "common/Log.h"
#include "common/Translate.h"

#include <QFile>

namespace LocaleNames {
namespace {

// "code<TAB>name" per line; "#" starts a comment line.
QHash<QString, QString> localeNamesRead(const char* resource)
{
    QHash<QString, QString> names;
    QFile file(QString::fromLatin1(resource));
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcSpeech) << "cannot read" << file.fileName();
        return names;
    }
    const QString text = QString::fromUtf8(file.readAll());
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (line.startsWith(QLatin1Char('#'))) continue;
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        // Skips lines without a tab (-1) and lines with an empty code (0). A repeated code keeps
        // its last name.
        if (tab <= 0) continue;
        names.insert(line.left(tab), line.mid(tab + 1).trimmed());
    }
    return names;
}

} // namespace

const QHash<QString, QString>& chinese()
{
    // A failed read is kept as well: the table then stays empty and nameOf() falls back to the
    // locale.
    static const QHash<QString, QString> names = localeNamesRead(":/assets/speech/locale_names_zh.tsv");
    return names;
}

const QHash<QString, QString>& english()
{
    static const QHash<QString, QString> names = localeNamesRead(":/assets/speech/locale_names_en.tsv");
    return names;
}

QString nameOf(const QString& locale, const QString& languageCode)
{
    if (languageCode == QLatin1String("zh")) return chinese().value(locale, locale);
    // The locales of the voices the local service speaks have their names in every table.
    static const char* const kInTables[] = {
        QT_TRANSLATE_NOOP("Morvane", "韩语"),         QT_TRANSLATE_NOOP("Morvane", "法语（法国）"),
        QT_TRANSLATE_NOOP("Morvane", "意大利语"),     QT_TRANSLATE_NOOP("Morvane", "阿拉伯语（沙特阿拉伯）"),
        QT_TRANSLATE_NOOP("Morvane", "德语（德国）"), QT_TRANSLATE_NOOP("Morvane", "西班牙语（西班牙）"),
        QT_TRANSLATE_NOOP("Morvane", "俄语"),         QT_TRANSLATE_NOOP("Morvane", "泰语"),
    };
    if (InterfaceLanguage::hasOwnTable(languageCode)) {
        // An unknown locale gives an empty name here, which matches no entry below and so falls
        // through to English.
        const QString name = chinese().value(locale);
        for (const char* text : kInTables)
            if (name == QString::fromUtf8(text)) return translated(text);
    }
    return english().value(locale, locale);
}

} // namespace LocaleNames
