/*
 * Builds a row of two equally wide verdict buttons whose clicks pass the button's index to the
 * callback.
 */
#include "QVStudyeasyAnswerWidget.h"

#include "App.h"
#include "QVStudySelectAnswerWidget.h"

#include <QHBoxLayout>
#include <QPushButton>

QVStudyeasyAnswerWidget::QVStudyeasyAnswerWidget(std::function<void(int)> onSelect, QWidget* parent) : QWidget(parent)
{
    setFixedHeight(55);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 0, 16, 0);
    row->setSpacing(12);
    const std::pair<const char*, const char*> verdicts[] = {{"忘记了", "#DF5454"}, {"学会了", "#51C026"}};
    for (int choice = 0; choice < 2; ++choice) {
        QPushButton* button = QVStudySelectAnswerWidget::makeButton(
            this, App::changeLangeString(this, QString::fromUtf8(verdicts[choice].first)),
            QString::fromLatin1(verdicts[choice].second));
        // The index is captured by value because the loop has long ended when a click comes. With
        // an empty onSelect a click does nothing.
        connect(button, &QPushButton::clicked, this, [onSelect, choice] {
            if (onSelect) onSelect(choice);
        });
        row->addWidget(button, 1);
        m_buttons.append(button);
    }
}
