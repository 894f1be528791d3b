#include "QVPlaceholderPage.h"

#include "App.h"

#include <QLabel>
#include <QVBoxLayout>

QVPlaceholderPage::QVPlaceholderPage(const QString& title, QWidget* parent) : QWidget(parent), m_body(new QVBoxLayout)
{
    auto* heading = new QLabel(App::changeLangeString(this, title), this);
    heading->setStyleSheet(QStringLiteral("color: #333333; font-size: 24px; font-weight: 600;"));
    auto* note = new QLabel(App::changeLangeString(this, QStringLiteral("即将推出")), this);
    note->setStyleSheet(QStringLiteral("color: #999999; font-size: 15px;"));
    // The title and the note keep their height; the body takes the rest.
    heading->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    note->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(32, 32, 32, 16);
    column->addWidget(heading);
    column->addSpacing(6);
    column->addWidget(note);
    column->addSpacing(16);
    column->addLayout(m_body, 1);
}
