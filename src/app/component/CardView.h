#pragma once

#include "CardPageHost.h"
#include "CardStorage.h"
#include "CardViewServices.h"
#include "CardViewState.h"

#include <QPixmap>
#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <memory>

class CardChannels;
class CardFlipOverlay;
class CardTagRow;
class CardViewActions;
class CardViewController;
class CardWebPage;
class QFrame;
class QTimer;
class QVariantAnimation;
class QWebEngineView;

// One card as an HTML page inside a white card with rounded corners, driven by its host's
// CardViewController. It turns over when it shows the back, compares typed answers, plays the side's
// first medium when the user allows it, and tells its host after every side it shows. Card pages come
// from memory through the card URL scheme and talk back only through the checked channels.
class CardView : public QWidget, private CardPageHost
{
    Q_OBJECT
public:
    using OnOption = CardViewState::OnOption;

    // `delayFront`: every front waits 1.1 s before it is filled (the review browser).
    CardView(CardViewController* controller, CardViewServices services, OnOption onOption, bool delayFront = false,
             QWidget* parent = nullptr);
    ~CardView() override;

    CardViewState* state() const { return m_state; }
    // The messages of the card page's channels; the alert is shown as a toast by the view itself.
    CardChannels* channels() const { return m_channels; }
    QWebEngineView* webView() const { return m_webView; }
    // The card itself, below the view's top space (what a picture of the card shows).
    QWidget* content() const { return m_content; }
    // The row over the bottom of the card (tags and link counter); hidden until a card is shown.
    QWidget* bottomRow() const { return m_bottomRow; }
    CardTagRow* tagRow() const { return m_tagRow; }
    // What the channels and the tag row open.
    CardViewActions* actions() const { return m_actions; }
    void setAutoPlayEnabled(bool enabled) { m_state->setAutoPlayEnabled(enabled); }
    // Where http(s) links that the user clicks are opened (the system browser by default).
    void setOpenExternal(std::function<void(const QUrl&)> open);

    bool isFlipping() const;
    // Whether a text field of the page has the keyboard (a typed answer): the page then turns input
    // methods on for its widget.
    bool textInputFocused() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showPage(const QString& html, std::function<void(bool)> done) override;
    void runScript(const QString& script, std::function<void(const QVariant&)> done) override;
    void startFlip() override;
    void resetFlip() override;
    void stopLoading() override;

    void onFlipValue(double value);
    void pictureBack();
    void endFlip();
    void layOutOverlays();
    void watchInput(QObject* object);
    // A fresh page in the web view, with the channels, the request filter and the load watch.
    void makePage();
    // The renderer ended: the side is shown as text on a new page and the next card renders there.
    void recoverPage();
    // Loads `html` as the next page.
    void navigate(const QString& html, std::function<void(bool)> done);
    // The session and local items of the view's card page, for a new document (JSON).
    QByteArray storageJson();

    QString m_key;
    QWidget* m_content;
    QFrame* m_card;
    QWebEngineView* m_webView;
    CardWebPage* m_page;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    QWidget* m_bottomRow;
    CardTagRow* m_tagRow;
    CardChannels* m_channels;
    CardViewActions* m_actions = nullptr;
    CardFlipOverlay* m_overlay;
    QVariantAnimation* m_flip;
    QTimer* m_edgeWait;
    CardViewState* m_state;

    std::function<void(const QUrl&)> m_openExternal;
    QUrl m_pendingUrl;
    std::function<void(bool)> m_pendingDone;
    // What the view's card pages keep in sessionStorage: every side and card it shows shares it.
    CardStorageArea m_session;
    // Pages asked for: one whose shown page's storage is still being taken waits, unless another came since.
    quint64 m_shows = 0;
    // The turn waits edge-on until the new side has been drawn.
    bool m_backPictured = false;
    // The page was given an address, and so is set up.
    bool m_pageStarted = false;
    bool m_waitingForBack = false;
};
