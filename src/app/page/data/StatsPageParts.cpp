#include "StatsPageParts.h"

#include "AppTranslator.h"
#include "common/AppState.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>

namespace StatsPageParts {

QString shownFigure(const QString& figure, const QString& languageCode)
{
    // Only the sign is the language's: its own digits (Arabic-Indic) would sit beside counts in 0-9.
    QString shown = figure;
    return shown.replace(QLatin1Char('.'), QLocale(AppTranslator::resolveLanguage(languageCode)).decimalPoint());
}

QString shownFigure(const QString& figure)
{
    return shownFigure(figure, AppState::instance().languageCode);
}

QWidget* legend(const QList<QPair<QColor, QString>>& entries, QWidget* parent)
{
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("statsLegend"));
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(16, 8, 16, 8);
    line->setSpacing(6);
    line->addStretch(1);
    for (const auto& [colour, text] : entries) {
        auto* square = new QLabel(row);
        square->setFixedSize(10, 10);
        square->setStyleSheet(QStringLiteral("background: %1; border-radius: 2px;").arg(colour.name()));
        line->addWidget(square);
        auto* label = new QLabel(text, row);
        label->setObjectName(QStringLiteral("legendText"));
        label->setStyleSheet(QStringLiteral("color: #333333; font-size: 12px;"));
        line->addWidget(label);
        line->addSpacing(8);
    }
    line->addStretch(1);
    return row;
}

QWidget* figureCard(const QStringList& labels, QList<QLabel*>& values, QWidget* parent)
{
    auto* card = new QWidget(parent);
    card->setObjectName(QStringLiteral("figureCard"));
    card->setAttribute(Qt::WA_StyledBackground);
    card->setStyleSheet(QStringLiteral("#figureCard { background: white; border-radius: 12px; }"));
    auto* grid = new QGridLayout(card);
    grid->setContentsMargins(16, 12, 16, 12);
    grid->setVerticalSpacing(10);
    values.clear();
    for (int i = 0; i < labels.size(); ++i) {
        auto* label = new QLabel(labels[i], card);
        label->setObjectName(QStringLiteral("figureLabel%1").arg(i));
        label->setStyleSheet(QStringLiteral("color: #333333; font-size: 14px;"));
        auto* value = new QLabel(card);
        value->setObjectName(QStringLiteral("figureValue%1").arg(i));
        value->setStyleSheet(QStringLiteral("color: #333333; font-size: 14px; font-weight: 500;"));
        // A figure reads left to right in every language, so a leading or trailing alignment would follow
        // the figure rather than the screen: its column is only as wide as the figures, at the card's end,
        // and the figures keep to that end as seen.
        const bool rightToLeft = QGuiApplication::layoutDirection() == Qt::RightToLeft;
        value->setAlignment((rightToLeft ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignAbsolute | Qt::AlignVCenter);
        grid->addWidget(label, i, 0);
        grid->addWidget(value, i, 1);
        values.append(value);
    }
    grid->setColumnStretch(0, 1);
    return card;
}

QLabel* heading(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("color: #333333; font-size: 18px; font-weight: 500;"));
    return label;
}

} // namespace StatsPageParts
