#include "QVPlaceholderPage.h"

#include "App.h"
#include "NavBackButton.h"
#include "Route.h"

#include <QLabel>
#include <QVBoxLayout>

QVPlaceholderPage::QVPlaceholderPage(const QString& title, QWidget* parent) : QWidget(parent), m_body(new QVBoxLayout)
{
    m_back = new NavBackButton(this);
    m_back->hide();
    auto* heading = new QLabel(App::changeLangeString(this, title), this);
    heading->setStyleSheet(QStringLiteral("color: #333333; font-size: 24px; font-weight: 600;"));
    auto* note = new QLabel(App::changeLangeString(this, QStringLiteral("即将推出")), this);
    note->setStyleSheet(QStringLiteral("color: #999999; font-size: 15px;"));
    // The title and the note keep their height; the body takes the rest, also while it is empty.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(32, 32, 32, 16);
    // A page pushed over the window has the bar's back control; a tab's page has nowhere to go back to.
    column->addWidget(m_back, 0, Qt::AlignLeft);
    column->addWidget(heading);
    column->addSpacing(6);
    column->addWidget(note);
    column->addSpacing(16);
    auto* area = new QWidget(this);
    area->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    area->setLayout(m_body);
    m_body->setContentsMargins(0, 0, 0, 0);
    column->addWidget(area, 1);
}

void QVPlaceholderPage::showEvent(QShowEvent* event)
{
    const Route* route = Route::of(this);
    m_back->setVisible(route && route->kind() == Route::Kind::Page);
    QWidget::showEvent(event);
}
