#pragma once

#include "common/Json.h"

#include <QString>
#include <QStringList>

class QObject;

// The scripts the note editor's state runs in the editor page: each calls one of the page's functions
// with a JSON argument. Texts the page shows are translated for `context`.
namespace EditorPageScripts {

// `function(payload)`, the payload as compact JSON.
QString call(const char* function, const Json& payload);
// The user's parameters and the page's button labels; the page needs no session token, so none is given.
QString userParams(const QObject* context, const QString& userId);
// The note type (`model`, shown as `modelName`) with its fields, each with its `stored` value and its hint.
QString noteParams(const QObject* context, const Json& model, const QString& modelName, const QStringList& stored);

} // namespace EditorPageScripts
