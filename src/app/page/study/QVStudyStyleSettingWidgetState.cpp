/*
 * Mirrors four card style preferences in memory and writes each action through to them. The
 * choose, clear and size methods store or remove first and touch their field only on success, so a
 * false result leaves the field as it was. With null preferences the fields keep their defaults
 * and every action returns false.
 */
#include "QVStudyStyleSettingWidgetState.h"

#include "service/Preferences.h"

#include <QStringList>

#include <algorithm>

namespace {

const QString kStyleFontSizeKey = QStringLiteral("settingFontSize");
const QString kStyleLayoutKey = QStringLiteral("settingLayoutStr");
const QString kStyleAlignKey = QStringLiteral("settingAlignStr");
const QString kStyleBackColorKey = QStringLiteral("settingBackColorStr");

} // namespace

const QStringList& QVStudyStyleSettingWidgetState::swatches()
{
    static const QStringList colors{QStringLiteral("#FFB4B4"), QStringLiteral("#FFDCA8"), QStringLiteral("#BCFFCF"),
                                    QStringLiteral("#C7CCFF")};
    return colors;
}

QVStudyStyleSettingWidgetState::QVStudyStyleSettingWidgetState(Preferences* preferences) : m_preferences(preferences)
{
    // Missing preferences read as the smallest size and empty strings; nothing is written here.
    if (!m_preferences) return;
    m_fontSize = m_preferences->getDouble(kStyleFontSizeKey).value_or(kMinFontSize);
    m_layoutStr = m_preferences->getString(kStyleLayoutKey).value_or(QString());
    m_alignStr = m_preferences->getString(kStyleAlignKey).value_or(QString());
    m_backColorStr = m_preferences->getString(kStyleBackColorKey).value_or(QString());
}

bool QVStudyStyleSettingWidgetState::setFontSize(double value)
{
    // A size of 8 is stored as 10 and one of 72 as 50.
    const double clamped = std::clamp(value, kMinFontSize, kMaxFontSize);
    if (!m_preferences || !m_preferences->setDouble(kStyleFontSizeKey, clamped).ok()) return false;
    m_fontSize = clamped;
    return true;
}

bool QVStudyStyleSettingWidgetState::toggle(const QString& key, QString& field, const QString& value)
{
    // Choosing "center" twice stores it and then removes it, leaving the field empty.
    if (field == value) return remove(key, field);
    if (!m_preferences || !m_preferences->setString(key, value).ok()) return false;
    field = value;
    return true;
}

bool QVStudyStyleSettingWidgetState::remove(const QString& key, QString& field)
{
    // The field is cleared only after the removal worked, so a failure keeps the choice shown.
    if (!m_preferences || !m_preferences->remove(key).ok()) return false;
    field.clear();
    return true;
}

bool QVStudyStyleSettingWidgetState::chooseLayout(const QString& value)
{
    return toggle(kStyleLayoutKey, m_layoutStr, value);
}

bool QVStudyStyleSettingWidgetState::chooseAlign(const QString& value)
{
    return toggle(kStyleAlignKey, m_alignStr, value);
}

bool QVStudyStyleSettingWidgetState::chooseColor(const QString& color)
{
    // Stores directly instead of using toggle(), so a repeated colour stays chosen.
    if (!m_preferences || !m_preferences->setString(kStyleBackColorKey, color).ok()) return false;
    m_backColorStr = color;
    return true;
}

bool QVStudyStyleSettingWidgetState::clearColor()
{
    return remove(kStyleBackColorKey, m_backColorStr);
}

bool QVStudyStyleSettingWidgetState::reset()
{
    if (!m_preferences) return false;
    bool removed = true;
    // The removal stands left of the && so that one failure does not skip the remaining keys; the
    // result is true only if all four worked.
    for (const QString& key : {kStyleFontSizeKey, kStyleLayoutKey, kStyleAlignKey, kStyleBackColorKey})
        removed = m_preferences->remove(key).ok() && removed;
    // Read back, so that a removal that failed still shows what the card pages get.
    *this = QVStudyStyleSettingWidgetState(m_preferences);
    return removed;
}
