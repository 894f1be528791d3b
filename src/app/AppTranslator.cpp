#include "AppTranslator.h"

#include "common/CjkText.h"
#include "common/Log.h"
#include "common/Translate.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>

namespace {

std::unique_ptr<QTranslator> loadTable(const QString& language)
{
    auto table = std::make_unique<QTranslator>();
    if (!table->load(QStringLiteral(":/i18n/%1.qm").arg(language))) {
        qCWarning(lcApp) << "no translation table for" << language;
        return nullptr;
    }
    return table;
}

} // namespace

// Debian's tables name Chinese by its region; Thai, which Debian lacks, comes with the application.
std::unique_ptr<QTranslator> AppTranslator::qtTable(const QString& languageCode)
{
    const QString language = resolveLanguage(languageCode);
    const QString name =
        QStringLiteral("qtbase_") + (language == QStringLiteral("zh") ? QStringLiteral("zh_CN") : language);
    auto table = std::make_unique<QTranslator>();
    if (table->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) return table;
    if (table->load(name, QStringLiteral(":/i18n/qt"))) return table;
    qCWarning(lcApp) << "no table of Qt's own texts for" << language;
    return nullptr;
}

const QStringList AppTranslator::supportedLanguages = InterfaceLanguage::offered();

QString AppTranslator::resolveLanguage(const QString& languageCode)
{
    return supportedLanguages.contains(languageCode) ? languageCode : QStringLiteral("en");
}

Qt::LayoutDirection AppTranslator::layoutDirectionOf(const QString& languageCode)
{
    return resolveLanguage(languageCode) == QStringLiteral("ar") ? Qt::RightToLeft : Qt::LeftToRight;
}

AppTranslator::AppTranslator(const QString& languageCode, QObject* parent)
    : QTranslator(parent), m_language(resolveLanguage(languageCode))
{
    m_table = loadTable(m_language);
    // Chinese needs no fallback: its texts are the keys.
    if (m_language != QStringLiteral("en") && m_language != QStringLiteral("zh"))
        m_fallback = loadTable(QStringLiteral("en"));
}

QString AppTranslator::translate(const char* context, const char* sourceText, const char* disambiguation, int n) const
{
    if (qstrcmp(context, kContext) != 0) return QString();
    for (const auto* table : {m_table.get(), m_fallback.get()}) {
        if (!table) continue;
        const QString found = table->translate(context, sourceText, disambiguation, n);
        if (!found.isEmpty()) {
            if (holdsCjk(found)) {
                QMutexLocker lock(&m_mutex);
                m_given.insert(found);
            }
            return found;
        }
    }
    // The keys are the Chinese texts themselves, and a text without Chinese is its own English.
    if (m_language == QStringLiteral("zh") || !holdsCjk(QString::fromUtf8(sourceText))) return QString();
    QMutexLocker lock(&m_mutex);
    // A Japanese or Korean text this table gave, handed in again by a notice that translates what it shows,
    // is shown as it is.
    if (m_given.contains(QString::fromUtf8(sourceText))) return QString();
    // The service answers in the user's language: a Japanese or Korean answer is shown as it comes.
    if (inOwnScriptOf(m_language, QString::fromUtf8(sourceText))) return QString();
    const QByteArray key(sourceText);
    if (!m_reported.contains(key)) {
        m_reported.insert(key);
        qCWarning(lcApp).noquote()
            << QStringLiteral("translation missing: \"%1\" (%2)").arg(QString::fromUtf8(sourceText), m_language);
    }
    return QString();
}

void AppTranslator::installFor(const QString& languageCode)
{
    auto* table = new AppTranslator(languageCode, QCoreApplication::instance());
    QCoreApplication::installTranslator(table);
    QGuiApplication::setLayoutDirection(layoutDirectionOf(table->language()));
    if (std::unique_ptr<QTranslator> qtTexts = qtTable(table->language())) {
        qtTexts->setParent(QCoreApplication::instance());
        QCoreApplication::installTranslator(qtTexts.release());
    }
}
