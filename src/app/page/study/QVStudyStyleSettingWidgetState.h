#pragma once

#include <QString>

class Preferences;

// The "布局样式" sheet's choices: copies of the four card style preferences while the sheet is open.
// Every action stores (or removes) its preference first and changes the copy only when that worked,
// so the sheet never shows a choice the card pages do not get.
class QVStudyStyleSettingWidgetState
{
public:
    static constexpr double kMinFontSize = 10;
    static constexpr double kMaxFontSize = 50;
    static const QStringList& swatches();

    explicit QVStudyStyleSettingWidgetState(Preferences* preferences);

    double fontSize() const { return m_fontSize; }
    const QString& layoutStr() const { return m_layoutStr; }
    const QString& alignStr() const { return m_alignStr; }
    const QString& backColorStr() const { return m_backColorStr; }

    // Each returns whether the stored choice changed.
    bool setFontSize(double value);
    // A second choice of the chosen value removes the preference: the card's own style returns.
    bool chooseLayout(const QString& value);
    bool chooseAlign(const QString& value);
    bool chooseColor(const QString& color);
    bool clearColor();
    bool reset();

private:
    bool toggle(const QString& key, QString& field, const QString& value);
    bool remove(const QString& key, QString& field);

    Preferences* m_preferences;
    double m_fontSize = kMinFontSize;
    QString m_layoutStr;
    QString m_alignStr;
    QString m_backColorStr;
};
