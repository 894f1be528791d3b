#pragma once

#include "common/Json.h"
#include "service/import/ImporterTargets.h"

#include <QWidget>

class ColRowOwner;
class QLabel;

// The deck row and the template row that the text and spreadsheet importers show above their
// options: each a bar with a forward arrow that opens the matching picker.
class QVImporterTargetRows : public QWidget
{
    Q_OBJECT
public:
    explicit QVImporterTargetRows(ImporterTargets targets, QWidget* parent = nullptr);
    // Over the cached `decks` and `models` documents; empty ones when the collection has none.
    static ImporterTargets targetsOf(ColRowOwner* owner);

    const ImporterTargets& targets() const { return m_targets; }
    QWidget* deckRow() const { return m_deckRow; }
    QWidget* templateRow() const { return m_templateRow; }

    void tapDeckRow();
    void tapTemplateRow();
    // The deck row's text while no deck is chosen (untranslated; "选择一个记忆库" unless set).
    void setDeckPrompt(const QString& prompt);
    // A choice the page made itself (the first deck put in place by a run).
    void setTargets(ImporterTargets targets);

    // A row as these are drawn, for a page's other rows: `content` and a forward arrow.
    static QWidget* rowBar(QWidget* parent, QWidget* content);
    // A one-line label that ends in an ellipsis when its text is wider; its tooltip holds the whole text.
    static QLabel* elidedLabel(QWidget* parent);
    static void setElidedText(QLabel* label, const QString& text);

Q_SIGNALS:
    // A deck or note type was chosen, or the first one was put in place by a tap.
    void changed();

private:
    void refresh();
    bool eventFilter(QObject* watched, QEvent* event) override;

    ImporterTargets m_targets;
    QWidget* m_deckRow = nullptr;
    QWidget* m_templateRow = nullptr;
    QLabel* m_deckText = nullptr;
    QLabel* m_modelName = nullptr;
    QLabel* m_fieldsText = nullptr;
    QString m_deckPrompt = QStringLiteral("选择一个记忆库");
};
