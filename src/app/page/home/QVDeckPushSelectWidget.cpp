/*
 * Shows a JSON array as a scrolling list of rows and reports the tapped entry. The constructor
 * builds the bar and the scroll area, then rebuild() makes one line per entry, with a text button
 * and a check mark button. Rows and entries share their index: row() and mark() look widgets up by
 * it, and a tap hands it to choose(), which records the id, calls the callback and closes the
 * route.
 */
#include "QVDeckPushSelectWidget.h"

#include "component/ImageAssets.h"
#include "component/NavBackButton.h"
#include "component/Route.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int kPickerRowHeight = 40;

// Accepts an id as a JSON integer or as a string of digits: 12 and "12" both give 12. A missing
// key, an entry that is no object, "12a" or 1.5 gives -1, which differs from the initial
// m_chosenId of 0, so such a row starts unmarked.
qint64 entryId(const Json& entry, const char* key)
{
    const auto value = entry.is_object() ? entry.find(key) : entry.end();
    if (value == entry.end()) return -1;
    if (value->is_number_integer()) return value->get<qint64>();
    bool ok = false;
    const qint64 id = value->is_string() ? QString::fromStdString(value->get<std::string>()).toLongLong(&ok) : 0;
    return ok ? id : -1;
}

// A missing or non-string text gives an empty string; the row is still made, which keeps row and
// entry indexes equal.
QString entryText(const Json& entry, const char* key)
{
    const auto value = entry.is_object() ? entry.find(key) : entry.end();
    return value != entry.end() && value->is_string() ? QString::fromStdString(value->get<std::string>()) : QString();
}

// Without a route around the picker this does nothing.
void closePicker(QWidget* picker)
{
    if (Route* route = Route::of(picker)) route->close();
}

} // namespace

// The two keys are kept as bare pointers, so they must outlive the widget, as string literals do.
// Entries that are not an array become an empty list.
QVDeckPushSelectWidget::QVDeckPushSelectWidget(const QString& title, const char* textKey, const char* idKey,
                                               Json entries, OnSelect onSelect, QWidget* parent)
    : QWidget(parent), m_textKey(textKey), m_idKey(idKey),
      m_entries(entries.is_array() ? std::move(entries) : Json::array()), m_onSelect(std::move(onSelect)),
      m_rows(new QVBoxLayout)
{
    setObjectName(QStringLiteral("deckPushPicker"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#deckPushPicker { background: white; }"));

    QHBoxLayout* bar = NavBackButton::titledBar(this, title);

    auto* list = new QWidget;
    list->setObjectName(QStringLiteral("deckPushPickerList"));
    list->setAttribute(Qt::WA_StyledBackground);
    list->setStyleSheet(QStringLiteral("#deckPushPickerList { background: white; }"));
    auto* listColumn = new QVBoxLayout(list);
    listColumn->setContentsMargins(16, 0, 16, 16);
    listColumn->addLayout(m_rows);
    listColumn->addStretch(1);
    m_rows->setSpacing(0);
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(list);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 8, 0, 0);
    column->addLayout(bar);
    column->addWidget(scroll, 1);
    rebuild();
}

int QVDeckPushSelectWidget::rowCount() const
{
    return int(m_entries.size());
}

QWidget* QVDeckPushSelectWidget::row(int index) const
{
    QLayoutItem* item = m_rows->itemAt(index);
    return item ? item->widget()->findChild<QPushButton*>(QStringLiteral("pickerRowText")) : nullptr;
}

QWidget* QVDeckPushSelectWidget::mark(int index) const
{
    QLayoutItem* item = m_rows->itemAt(index);
    return item ? item->widget()->findChild<QPushButton*>(QStringLiteral("pickerRowMark")) : nullptr;
}

void QVDeckPushSelectWidget::rebuild()
{
    // Deleting a layout item does not delete its widget, so both are deleted here.
    while (QLayoutItem* item = m_rows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (int i = 0; i < int(m_entries.size()); ++i) {
        const Json& entry = m_entries[size_t(i)];
        auto* line = new QWidget;
        line->setFixedHeight(kPickerRowHeight);
        auto* text = new QPushButton(entryText(entry, m_textKey), line);
        text->setObjectName(QStringLiteral("pickerRowText"));
        text->setFlat(true);
        text->setCursor(Qt::PointingHandCursor);
        text->setStyleSheet(QStringLiteral("QPushButton { text-align: left; border: none; color: #333333; "
                                           "font-size: 15px; }"));
        connect(text, &QPushButton::clicked, this, [this, i] { choose(i); });
        auto* mark = new QPushButton(line);
        mark->setObjectName(QStringLiteral("pickerRowMark"));
        mark->setFlat(true);
        mark->setIcon(ImageAssets::pixmap(QStringLiteral("assets/images/choice_menu_selected.png"), QSize(20, 20)));
        mark->setIconSize(QSize(20, 20));
        mark->setFixedSize(32, 32);
        mark->setStyleSheet(QStringLiteral("border: none;"));
        mark->setVisible(entryId(entry, m_idKey) == m_chosenId);
        connect(mark, &QPushButton::clicked, this, [this] { closePicker(this); });
        auto* layout = new QHBoxLayout(line);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(text, 1);
        layout->addWidget(mark);
        m_rows->addWidget(line);
    }
}

void QVDeckPushSelectWidget::choose(int index)
{
    const Json entry = m_entries[size_t(index)];
    // The id is stored before the callback runs, so chosenId() is already up to date if the
    // callback asks; the picker closes only afterwards.
    m_chosenId = entryId(entry, m_idKey);
    if (m_onSelect) m_onSelect(entry);
    closePicker(this);
}
