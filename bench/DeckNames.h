#pragma once

#include <QString>
#include <QStringList>

// `count` unique full deck names ("Medicine::Anatomy::Unit 12", "语文::必修一::第十二课"), parents
// before their children, spread over several top-level subjects of three levels.
QStringList benchDeckNames(int count);
// `count` unique top-level names ("Topic 1", "Topic 2", …).
QStringList flatDeckNames(int count);

// The last level of a full name.
QString shortDeckName(const QString& fullName);
