/*
 * Shows a title and a single status label whose whole text is replaced by each call of
 * showCollection() or showFailure(). The first gathers row counts and deck names from the
 * database, the second shows the reason it is given.
 */
#include "QVCollectionSummaryWidget.h"

#include "common/Json.h"
#include "component/MirrorUtil.h"
#include "service/DbService.h"
#include "service/DeckEntries.h"

#include <QDir>
#include <QLabel>
#include <QVBoxLayout>

QVCollectionSummaryWidget::QVCollectionSummaryWidget(QWidget* parent)
    : QWidget(parent), m_title(new QLabel(this)), m_status(new QLabel(this))
{
    setWindowTitle(QStringLiteral("Morvane"));
    setMinimumSize(520, 320);
    setStyleSheet(QStringLiteral("QVCollectionSummaryWidget { background: #F3F3F3; }"));
    m_title->setText(QStringLiteral("Morvane"));
    m_title->setStyleSheet(QStringLiteral("font-size: 28px; font-weight: 600; color: #333333;"));
    m_status->setWordWrap(true);
    // Lets the user select and copy the path or the error message.
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_status->setStyleSheet(QStringLiteral("font-size: 15px; color: #333333;"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(32, 32, 32, 32);
    layout->addWidget(m_title);
    layout->addSpacing(12);
    // The label's cell takes all spare height, and the alignment keeps the text directly under the
    // title when the window grows.
    layout->addWidget(m_status, 1, Qt::AlignTop);
}

void QVCollectionSummaryWidget::showCollection(DbService& db)
{
    // A count that fails is shown as 0, so one unreadable table does not keep the rest from being
    // shown.
    const qint64 notes = db.count(QStringLiteral("notes")).valueOr(0);
    const qint64 cards = db.count(QStringLiteral("cards")).valueOr(0);
    const qint64 reviews = db.count(QStringLiteral("revlog")).valueOr(0);
    QStringList deckNames;
    // The deck names are not rows of their own here: the "decks" column of row 1 holds them as one
    // JSON object, keyed by deck id.
    auto col = db.queryOne(QStringLiteral("col"), QStringLiteral("id = 1"), {.columns = {QStringLiteral("decks")}});
    // The first test covers a failed query, the second a query that found no row. Either way the
    // deck list stays empty and the counts still appear.
    if (col && col->has_value()) {
        const Json decks = parseJson((*col)->value(QStringLiteral("decks")).toString().toStdString());
        if (decks.is_object())
            for (const auto& [id, deck] : decks.items())
                if (deck.contains("name") && deck["name"].is_string())
                    deckNames.append(
                        DeckEntries::shownName(decks, QString::fromStdString(deck["name"].get<std::string>())));
    }
    // The path gets the platform's separators, so C:/a/b reads C:\a\b on Windows.
    m_status->setText(tr("Collection: %1\nDecks: %2\nNotes: %3    Cards: %4    Reviews: %5")
                          .arg(MirrorUtil::isolatedLeftToRight(QDir::toNativeSeparators(db.path())),
                               deckNames.join(QStringLiteral(", ")))
                          .arg(notes)
                          .arg(cards)
                          .arg(reviews));
}

void QVCollectionSummaryWidget::showFailure(const QString& message)
{
    m_status->setText(tr("The collection could not be opened.\n%1").arg(message));
}

// The text as displayed, already translated and filled in, so it depends on the current language.
QString QVCollectionSummaryWidget::statusText() const
{
    return m_status->text();
}
