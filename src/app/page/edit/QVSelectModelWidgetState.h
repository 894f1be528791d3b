#pragma once

#include "common/Expected.h"
#include "common/Json.h"
#include "common/Result.h"

#include <QList>
#include <QObject>
#include <QStringList>

class ColRowOwner;
class Preferences;

// The note type picker's data: the seven packaged note types for the grid, the collection's other
// note types for the list, and the upkeep of the collection's note types (delete one, remove every
// unofficial one, put the packaged ones back).
class QVSelectModelWidgetState : public QObject
{
    Q_OBJECT
public:
    static constexpr const char* kModelVersion = "2025032908";

    QVSelectModelWidgetState(ColRowOwner* owner, Preferences* sp, QString languageCode, qint64 selectedModelId,
                             QObject* parent = nullptr);

    static bool isBuiltIn(const Json& model);
    // Columns of the grid in a window `width` wide: at least two.
    static int columnCount(double width);
    static QStringList descriptions();
    // A packaged note type's name in the interface language; any other name as stored.
    static QString shownName(const Json& model);

    // Reads the packaged note types and the collection's own.
    void loadDefaultModel();

    const QList<Json>& officialModels() const { return m_officialModels; }
    const QList<Json>& otherModels() const { return m_otherModels; }
    qint64 selectedModelId() const { return m_selectedModelId; }
    QStringList modelDescriptions() const { return descriptions(); }
    QString displayName(const Json& model) const { return shownName(model); }
    // Only a row of the other section carries the check mark.
    bool isChecked(const Json& otherModel) const;

    // Takes the note type as the choice; false (nothing chosen) without an integer id or when a
    // packaged type the collection lacks cannot be put into it.
    bool choose(const Json& model);
    // Removes a note type that no note uses; one in use is refused with the count of its notes.
    Result deleteModel(const Json& model);
    // Leaves the packaged note types and the ones notes still use, and says how many of those it kept.
    Result clearOtherModels();
    // Puts the packaged note types back over their stored forms, keeping the user's own; "校准成功" once
    // written.
    Result calibrateModels();

Q_SIGNALS:
    void changed();

private:
    Expected<Json> asset() const;
    void writeModelVersion();
    // Writes the col row's models through its owner; ls records the write as the last full one.
    Result replaceModels(const std::function<void(Json& stored, const Json& asset)>& edit,
                         const std::function<QString()>& notice);

    ColRowOwner* m_owner;
    Preferences* m_sp;
    QString m_languageCode;
    qint64 m_selectedModelId;
    QList<Json> m_officialModels;
    QList<Json> m_otherModels;
};
