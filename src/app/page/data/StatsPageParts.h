#pragma once

#include <QColor>
#include <QList>
#include <QPair>
#include <QString>

class QLabel;
class QWidget;

// The pieces the statistics pages share: the legend row and the card of figures under a chart.
namespace StatsPageParts {

// Small squares, each followed by its (already translated) text.
QWidget* legend(const QList<QPair<QColor, QString>>& entries, QWidget* parent);

// A rounded white card of lines, the label at the start of the reading and the value at its end; the value labels are
// named "figureValue0", "figureValue1", ... and returned in order.
QWidget* figureCard(const QStringList& labels, QList<QLabel*>& values, QWidget* parent);

// A figure made with a point ("2.5", "1.05", "1.5K") as the interface language writes it: the same Western
// digits as every count in the application, with the language's decimal sign ("2,5" in German, "2٫5" in Arabic).
QString shownFigure(const QString& figure, const QString& languageCode);
QString shownFigure(const QString& figure);

// A heading of the overview page.
QLabel* heading(const QString& text, QWidget* parent);

} // namespace StatsPageParts
