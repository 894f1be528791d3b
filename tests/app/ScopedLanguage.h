#pragma once

// The interface in one language for as long as it lives: its table installed, AppState's language code
// and the layout direction the language reads in; all three as they were afterwards.

#include "AppTranslator.h"
#include "common/AppState.h"

#include <QApplication>
#include <QCoreApplication>

class ScopedLanguage
{
public:
    explicit ScopedLanguage(const QString& language)
        : m_table(language), m_code(AppState::instance().languageCode), m_direction(QApplication::layoutDirection())
    {
        QCoreApplication::installTranslator(&m_table);
        AppState::instance().languageCode = language;
        QApplication::setLayoutDirection(AppTranslator::layoutDirectionOf(language));
    }
    ~ScopedLanguage()
    {
        QCoreApplication::removeTranslator(&m_table);
        AppState::instance().languageCode = m_code;
        QApplication::setLayoutDirection(m_direction);
    }
    ScopedLanguage(const ScopedLanguage&) = delete;
    ScopedLanguage& operator=(const ScopedLanguage&) = delete;

private:
    AppTranslator m_table;
    QString m_code;
    Qt::LayoutDirection m_direction;
};
