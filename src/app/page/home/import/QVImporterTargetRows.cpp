/*
 * Shows a deck row and a template row over an ImporterTargets value that this widget owns.
 * targetsOf() builds such a value from the collection's decks and models, and setTargets() puts a
 * new one in place. Taps reach the plain row widgets through eventFilter() and open a picker,
 * whose callback stores the choice, refreshes the labels and emits changed. The static helpers
 * give other code the same row look and the same shortened labels.
 */
#include "QVImporterTargetRows.h"
#include "service/NoteTypeNames.h"

#include "App.h"
#include "component/ImageAssets.h"
#include "route/Routes.h"
#include "service/ColRowOwner.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QVBoxLayout>

namespace {

// Gives a copy of one cached document, or an empty object when there is no owner, no document, or
// one that isn't an object. Callers can therefore build targets without checking for failure.
Json documentOf(ColRowOwner* owner, const char* column)
{
    if (!owner) return Json::object();
    // Loads the cache on first use. The result is dropped because the lookup below shows whether
    // there is a document.
    if (!owner->colRowCache()) (void)owner->reload();
    auto doc = owner->cachedDocument(QString::fromLatin1(column));
    return doc && *doc && (*doc)->is_object() ? Json(**doc) : Json::object();
}

// A label that keeps to one line and ends in an ellipsis when its text is wider than the row.
class ElidedLabel : public QLabel
{
public:
    using QLabel::QLabel;
    // The full text is kept apart, since QLabel::text() holds only the shortened form; fullText()
    // gives it back whole.
    void setFullText(const QString& text)
    {
        m_full = text;
        setToolTip(text);
        elide();
    }
    QString fullText() const { return m_full; }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QLabel::resizeEvent(event);
        // Cut again from m_full, so a row that grows wider shows more of the text.
        elide();
    }

private:
    void elide() { QLabel::setText(fontMetrics().elidedText(m_full, Qt::ElideRight, qMax(0, width()))); }
    QString m_full;
};

// Wraps the content in a rounded row with an arrow. The layout makes the content a child of the
// row, whatever parent it had before, so the row then owns it.
QWidget* bar(QWidget* parent, QWidget* content)
{
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("importerTargetRow"));
    row->setAttribute(Qt::WA_StyledBackground);
    row->setStyleSheet(QStringLiteral("#importerTargetRow { background: #F5F6FA; border-radius: 10px; }"));
    row->setCursor(Qt::PointingHandCursor);
    row->setMinimumHeight(52);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(16, 8, 12, 8);
    layout->addWidget(content, 1);
    auto* arrow = new QLabel(row);
    arrow->setPixmap(ImageAssets::pixmap(QStringLiteral("assets/images/deck_menu_arrorright.png"), QSize(16, 16)));
    layout->addWidget(arrow);
    return row;
}

} // namespace

QVImporterTargetRows::QVImporterTargetRows(ImporterTargets targets, QWidget* parent)
    : QWidget(parent), m_targets(std::move(targets))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);

    auto* deckText = new ElidedLabel(this);
    deckText->setObjectName(QStringLiteral("deckText"));
    deckText->setStyleSheet(QStringLiteral("font-size: 15px; color: #222;"));
    // refresh() casts this label and m_fieldsText back to ElidedLabel without a check, so neither
    // may be set to a plain QLabel.
    m_deckText = deckText;
    m_deckRow = bar(this, m_deckText);
    layout->addWidget(m_deckRow);

    // The template row holds two lines, so they are stacked in one box that bar() takes as its
    // single content.
    auto* modelBox = new QWidget(this);
    auto* modelLayout = new QVBoxLayout(modelBox);
    modelLayout->setContentsMargins(0, 0, 0, 0);
    modelLayout->setSpacing(2);
    m_modelName = new QLabel(modelBox);
    m_modelName->setObjectName(QStringLiteral("modelName"));
    m_modelName->setStyleSheet(QStringLiteral("font-size: 15px; color: #222;"));
    auto* fields = new ElidedLabel(modelBox);
    fields->setObjectName(QStringLiteral("fieldsText"));
    fields->setStyleSheet(QStringLiteral("font-size: 12px; color: #888;"));
    m_fieldsText = fields;
    modelLayout->addWidget(m_modelName);
    modelLayout->addWidget(m_fieldsText);
    m_templateRow = bar(this, modelBox);
    layout->addWidget(m_templateRow);

    // The rows are plain widgets without a clicked signal, so their releases are caught in
    // eventFilter().
    m_deckRow->installEventFilter(this);
    m_templateRow->installEventFilter(this);
    refresh();
}

ImporterTargets QVImporterTargetRows::targetsOf(ColRowOwner* owner)
{
    return ImporterTargets(documentOf(owner, "decks"), documentOf(owner, "models"));
}

// Writes all three labels anew from m_targets. Prompts are translated here and not when they are
// set, so setDeckPrompt() takes the untranslated text.
void QVImporterTargetRows::refresh()
{
    const QString deck = m_targets.deckText();
    static_cast<ElidedLabel*>(m_deckText)
        ->setFullText(m_targets.deck() ? deck : App::changeLangeString(this, m_deckPrompt));
    m_modelName->setText(m_targets.model() ? NoteTypeNames::shown(m_targets.modelName())
                                           : App::changeLangeString(this, QStringLiteral("选择一个模板")));
    static_cast<ElidedLabel*>(m_fieldsText)
        ->setFullText(m_targets.fieldsText(App::changeLangeString(this, QStringLiteral("字段有"))));
}

void QVImporterTargetRows::setDeckPrompt(const QString& prompt)
{
    m_deckPrompt = prompt;
    refresh();
}

void QVImporterTargetRows::setTargets(ImporterTargets targets)
{
    m_targets = std::move(targets);
    refresh();
}

QWidget* QVImporterTargetRows::rowBar(QWidget* parent, QWidget* content)
{
    return bar(parent, content);
}

// The result is typed as a plain QLabel because ElidedLabel is known only in here. Its text should
// go through setElidedText(): a direct setText() is overwritten at the next resize.
QLabel* QVImporterTargetRows::elidedLabel(QWidget* parent)
{
    auto* label = new ElidedLabel(parent);
    label->setStyleSheet(QStringLiteral("font-size: 15px; color: #222;"));
    return label;
}

void QVImporterTargetRows::setElidedText(QLabel* label, const QString& text)
{
    // Only labels made by elidedLabel are given here.
    static_cast<ElidedLabel*>(label)->setFullText(text);
}

void QVImporterTargetRows::tapDeckRow()
{
    // The tap itself may already put a deck in place, so the row is refreshed and changed is sent
    // before the picker opens. A choice made there sends changed once more.
    const qint64 selected = m_targets.deckRowTapped();
    refresh();
    Q_EMIT changed();
    QList<Json> decks;
    for (const Json& deck : m_targets.deckList())
        decks.append(deck);
    // The picker may answer after this widget is gone, so its callback checks this pointer before
    // touching the targets.
    QPointer<QVImporterTargetRows> self(this);
    App::app().routerPush(this, routes::deckPicker.open(decks, selected, std::nullopt, [self](const Json& deck) {
        if (!self) return;
        self->m_targets.chooseDeck(deck);
        self->refresh();
        Q_EMIT self->changed();
    }));
}

void QVImporterTargetRows::tapTemplateRow()
{
    // Read before modelRowTapped(), which can put a model in place. Only when there was none does
    // the row need a refresh and a signal at this point.
    const bool hadModel = m_targets.model().has_value();
    const qint64 selected = m_targets.modelRowTapped();
    if (!hadModel) {
        refresh();
        Q_EMIT changed();
    }
    QPointer<QVImporterTargetRows> self(this);
    App::app().routerPush(this, routes::modelPicker.open(selected, [self](const Json& model) {
        if (!self) return;
        self->m_targets.chooseModel(model);
        self->refresh();
        Q_EMIT self->changed();
    }));
}

bool QVImporterTargetRows::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // The constructor installs this filter on the two rows only, which is what makes the cast
        // hold.
        auto* row = static_cast<QWidget*>(watched);
        // A release outside the row, after the pointer was dragged off it, isn't a tap and goes on
        // to the default handling.
        if (row->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
            if (watched == m_deckRow) tapDeckRow();
            if (watched == m_templateRow) tapTemplateRow();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
