#pragma once

#include "service/import/ImporterTargets.h"

#include <QWidget>

class QLabel;

// The deck row of the PDF and picture importers: the chosen deck's full name, or `prompt` while none is
// chosen, with a forward arrow. A tap puts the first deck in place when none is chosen (kept when the
// picker is left without a choice) and opens the deck picker.
class QVImportDeckRow : public QWidget
{
    Q_OBJECT
public:
    QVImportDeckRow(ImporterTargets* targets, const QString& prompt, QWidget* parent = nullptr);

    QString shownText() const;
    void tap();
    void refresh();

Q_SIGNALS:
    void changed();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    ImporterTargets* m_targets;
    QString m_prompt;
    QLabel* m_text;
};
