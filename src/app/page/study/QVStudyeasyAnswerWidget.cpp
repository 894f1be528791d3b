#include "QVStudyeasyAnswerWidget.h"

#include "App.h"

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
        auto* button = new QPushButton(App::changeLangeString(this, QString::fromUtf8(verdicts[choice].first)), this);
        button->setFixedHeight(55);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        button->setCursor(Qt::PointingHandCursor);
        button->setFocusPolicy(Qt::NoFocus);
        button->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none; "
                                             "border-radius: 10px; font-size: 15px; font-weight: 600; }")
                                  .arg(QString::fromLatin1(verdicts[choice].second)));
        connect(button, &QPushButton::clicked, this, [onSelect, choice] {
            if (onSelect) onSelect(choice);
        });
        row->addWidget(button, 1);
        m_buttons.append(button);
    }
}
