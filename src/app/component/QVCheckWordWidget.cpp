/*
 * Shows dictionary pages for one word in a web view below a row of chips. A chip's click goes to
 * the state's checkWithType, which answers with two signals: selectedChanged restyles the chips
 * and loadRequested loads the address into the view. The state never touches the view, and the
 * widget never builds an address. Links that ask for a new window leave through the page class
 * below, whose opener can be replaced.
 */
#include "QVCheckWordWidget.h"

#include "App.h"
#include "CardWebPage.h"
#include "QVCheckWordWidgetState.h"
#include "Route.h"
#include "WebEnvironment.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {

// A dictionary page: a window it opens on the user's action goes to the system browser instead.
class LookupPage : public QWebEnginePage
{
public:
    // Runs on the shared outside profile of WebEnvironment and starts with an opener that uses the
    // desktop's browser.
    explicit LookupPage(QObject* parent)
        : QWebEnginePage(WebEnvironment::instance().outsideProfile(), parent),
          m_openExternal([](const QUrl& url) { QDesktopServices::openUrl(url); })
    {
        // A request that is not passed on here is simply dropped: Qt WebEngine opens no window
        // unless a handler takes the request. So a script's own pop-up, an address that
        // isWebAddress refuses and an empty opener all end without a window.
        connect(this, &QWebEnginePage::newWindowRequested, this, [this](QWebEngineNewWindowRequest& request) {
            if (request.isUserInitiated() && CardWebPage::isWebAddress(request.requestedUrl()) && m_openExternal)
                m_openExternal(request.requestedUrl());
        });
    }

    std::function<void(const QUrl&)> m_openExternal;
};

} // namespace

QVCheckWordWidget::QVCheckWordWidget(const QString& wordId, QWidget* parent)
    : QWidget(parent), m_state(new QVCheckWordWidgetState(wordId, QVCheckWordWidgetState::configuredHosts(), this)),
      m_webView(new QWebEngineView)
{
    auto* column = new QVBoxLayout(this);
    // The margin belongs to this widget and not to the panel, so it stays unpainted and a tap
    // there arrives in mouseReleaseEvent.
    column->setContentsMargins(0, kTopMargin, 0, 0);
    column->setSpacing(0);
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("checkWordPanel"));
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setStyleSheet(QStringLiteral("#checkWordPanel { background: white; border-top-left-radius: 12px; "
                                        "border-top-right-radius: 12px; }"));
    column->addWidget(panel, 1);
    auto* inner = new QVBoxLayout(panel);
    inner->setContentsMargins(0, 12, 0, 0);
    auto* chipRow = new QHBoxLayout;
    chipRow->setContentsMargins(16, 0, 16, 8);
    chipRow->setSpacing(10);
    const QStringList texts = m_state->typeList();
    for (int i = 0; i < texts.size(); ++i) {
        auto* chip = new QPushButton(App::changeLangeString(this, texts[i]), panel);
        chip->setCursor(Qt::PointingHandCursor);
        // The chip's position is the dictionary's index, so the order of typeList() must match the
        // order that address() expects.
        connect(chip, &QPushButton::clicked, m_state, [this, i] { m_state->checkWithType(i); });
        chipRow->addWidget(chip);
        m_chips.append(chip);
    }
    chipRow->addStretch(1);
    inner->addLayout(chipRow);
    // The view was created without a parent; from here the panel owns it, and the view in turn
    // owns its page.
    m_webView->setParent(panel);
    m_webView->setPage(new LookupPage(m_webView));
    inner->addWidget(m_webView, 1);

    connect(m_state, &QVCheckWordWidgetState::selectedChanged, this, &QVCheckWordWidget::markChips);
    connect(m_state, &QVCheckWordWidgetState::loadRequested, m_webView,
            [this](const QUrl& url) { m_webView->load(url); });
    // Must come after both connections: the signals are emitted during this call, and they mark
    // the first chip and load the first page.
    m_state->checkWithType(0);
}

void QVCheckWordWidget::setOpenExternal(std::function<void(const QUrl&)> open)
{
    // The cast relies on the page set in the constructor, so the view must keep a LookupPage. The
    // opener is read at each request, so a change also applies to a page already loaded.
    static_cast<LookupPage*>(m_webView->page())->m_openExternal = std::move(open);
}

void QVCheckWordWidget::markChips(int selected)
{
    for (int i = 0; i < m_chips.size(); ++i) {
        m_chips[i]->setStyleSheet(
            i == selected ? QStringLiteral("QPushButton { background: #B6FF5D; color: #333333; border: none; "
                                           "border-radius: 14px; padding: 5px 14px; }")
                          : QStringLiteral("QPushButton { background: white; color: #C5C5C5; border: none; "
                                           "border-radius: 14px; padding: 5px 14px; }"));
    }
}

void QVCheckWordWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // Taps that reach the sheet itself fell on the margin or the free space of the chip row.
    QWidget::mouseReleaseEvent(event);
    if (Route* route = Route::of(this)) route->close();
}

QSize QVCheckWordWidget::sizeHint() const
{
    // QWIDGETSIZE_MAX is Qt's value for no limit, so a smaller maximum was set by the host. With a
    // maximum of 600 the hint is the layout's width by 600.
    const QSize hint = QWidget::sizeHint();
    return maximumHeight() < QWIDGETSIZE_MAX ? QSize(hint.width(), maximumHeight()) : hint;
}
