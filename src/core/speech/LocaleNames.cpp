#include "LocaleNames.h"

#include "common/Log.h"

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
        if (tab <= 0) continue;
        names.insert(line.left(tab), line.mid(tab + 1).trimmed());
    }
    return names;
}

} // namespace

const QHash<QString, QString>& chinese()
{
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
    const QHash<QString, QString>& names = languageCode == QLatin1String("zh") ? chinese() : english();
    return names.value(locale, locale);
}

} // namespace LocaleNames
