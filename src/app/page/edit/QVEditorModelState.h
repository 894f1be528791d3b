#pragma once

#include "common/Clock.h"
#include "common/Expected.h"
#include "common/Json.h"

#include <QObject>
#include <QString>

class ColRowOwner;

// The note type source editor's data: the name, the first template's front and back and the style
// sheet of one note type, and their save into the collection's note types.
class QVEditorModelState : public QObject
{
    Q_OBJECT
public:
    QVEditorModelState(Json modelMap, ColRowOwner* owner, const Clock* clock = nullptr, QObject* parent = nullptr);

    // Fills the four texts; one the note type lacks starts empty.
    void initState();

    QString name;
    QString qfmt;
    QString afmt;
    QString css;

    // Writes the four texts into the stored note type (added back when the collection lost it) with the
    // note type's mod, and the col row's mod; the other keys and templates stay as stored.
    Expected<void> save();

private:
    Json m_model;
    ColRowOwner* m_owner;
    const Clock* m_clock;
};
