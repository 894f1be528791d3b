#pragma once

#include <QMutex>
#include <QSet>
#include <QStringList>
#include <QTranslator>

#include <memory>

// The translation table: one file per language code, keyed by the Chinese text, with English as the
// fallback. A text found in neither is shown as it is, with one diagnostic line per text.
class AppTranslator : public QTranslator
{
    Q_OBJECT
public:
    // The one context of the table.
    static constexpr const char* kContext = "Morvane";
    // The interface languages, in the order they are offered.
    static const QStringList supportedLanguages;

    // Loads the table of `languageCode`, or English for a language the application does not offer.
    explicit AppTranslator(const QString& languageCode, QObject* parent = nullptr);

    // The language shown for a device language: itself when offered, otherwise English.
    static QString resolveLanguage(const QString& languageCode);
    // Arabic reads from the right, so every layout mirrors in it.
    static Qt::LayoutDirection layoutDirectionOf(const QString& languageCode);
    const QString& language() const { return m_language; }

    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }

    // Installs the table and Qt's own texts for the language into the application.
    static void installFor(const QString& languageCode);
    // Qt's own texts (file dialogs, text fields' menus, standard buttons) in the language shown for
    // `languageCode`, or nullptr when there is no table of them.
    static std::unique_ptr<QTranslator> qtTable(const QString& languageCode);

private:
    QString m_language;
    std::unique_ptr<QTranslator> m_table;
    std::unique_ptr<QTranslator> m_fallback;
    mutable QMutex m_mutex;
    mutable QSet<QByteArray> m_reported;
    // The translations given that hold CJK, so that one coming back as a source is no missing text.
    mutable QSet<QString> m_given;
};
