#include "Morvane_HomeWidget.h"

#include "App.h"
#include "QVCollectionSummaryWidget.h"
#include "common/EventBus.h"
#include "common/Log.h"

#include <QVBoxLayout>

Morvane_HomeWidget::Morvane_HomeWidget(QWidget* parent)
    : QVPlaceholderPage(QStringLiteral("首页"), parent), m_summary(new QVCollectionSummaryWidget(this))
{
    body()->addWidget(m_summary, 1);
    EventBusUtils::getInstance().listen(this, [this](const EventFn& event) {
        const QString name = event.name();
        if (!event.isText() && name == QStringLiteral("openUrl"))
            openFile(event.value(QStringLiteral("urlString")));
        else if (event.isText() && name == QStringLiteral("refreshDecks"))
            reload();
        else if (event.isText() && (name == QStringLiteral("showImport") || name == QStringLiteral("not_showImport")))
            update();
    });
    reload();
}

void Morvane_HomeWidget::reload()
{
    ++m_reloads;
    if (DbService* db = App::app().db())
        m_summary->showCollection(*db);
    else
        m_summary->showFailure(QString());
}

void Morvane_HomeWidget::openFile(const QString& url)
{
    QString path = url;
    path.remove(QStringLiteral("file://"));
    if (path == m_lastOpenedPath) return;
    m_lastOpenedPath = path;
    // The package import arrives with the importers.
    qCInfo(lcApp) << "file handed to the application:" << path;
}
