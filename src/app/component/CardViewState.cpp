/*
 * Turns the driver's requests into card pages. Card data is fetched first, then one side is built
 * into html and handed to the page host, after a pause where one applies; once the host answers,
 * the side's first medium is played and the option callback is told. Fillings begin only after
 * start has received the viewer folder. Three counters let late answers notice that they are
 * outdated: m_turn for waiting sides, m_fill for page fillings and m_links for back-link reads.
 */
#include "CardViewState.h"

#include "App.h"
#include "CardPageHost.h"
#include "common/AppState.h"
#include "common/AudioPlayer.h"
#include "common/Log.h"
#include "common/Notices.h"
#include "common/Timers.h"
#include "service/CardBackLinks.h"
#include "service/CardFiles.h"
#include "service/CardStyleSheet.h"
#include "service/CardViewPage.h"
#include "service/ColRowOwner.h"
#include "service/DbService.h"
#include "service/Preferences.h"
#include "service/TagService.h"
#include "service/WebBaseService.h"

namespace {

// addTag recognises a duplicate by comparing the service's message with this text, so the two must
// stay identical. It is also what App::changeLangeString receives for the toast.
const QString kSameTag = QStringLiteral("已添加相同标签");

// Preferences that no screen writes count as on while unset.
bool onUnlessStoredFalse(const Preferences* preferences, const char* key)
{
    // An unset preference differs from false and so counts as on, as does having no preferences at
    // all; a stored false alone turns it off.
    return !preferences || preferences->getBool(QString::fromLatin1(key)) != false;
}

} // namespace

// Without a collection no card service is made, and fetchCard then refuses every request.
CardViewState::CardViewState(CardViewDriver* controller, CardViewServices services, CardPageHost* page,
                             OnOption onOption, bool delayFront, QObject* parent)
    : QObject(parent), m_driver(controller), m_driverObject(controller ? controller->driverObject() : nullptr),
      m_services(std::move(services)), m_page(page), m_onOption(std::move(onOption)), m_delayFront(delayFront),
      m_cardService(m_services.colRow ? std::make_unique<CardService>(*m_services.colRow) : nullptr),
      m_player(AudioPlayer::create(this))
{
}

CardViewState::~CardViewState()
{
    if (m_player) m_player->stop();
}

void CardViewState::start()
{
    // Attached before the viewer is checked, so the controller knows its view even when nothing
    // can be shown.
    if (CardViewDriver* controller = driver()) controller->attach(this);
    if (!m_services.viewer) {
        qCWarning(lcApp) << "card view without a viewer service: nothing is shown";
        return;
    }
    m_services.viewer->initViewer(this, [this](const Expected<QString>& folder) {
        if (!folder) {
            qCWarning(lcApp).noquote() << "card view: no viewer folder:" << folder.error().message;
            return;
        }
        // Stored before the signal, so slots that it calls directly already find the folder set.
        m_viewerFolder = *folder;
        Q_EMIT viewerReady(*folder);
        // The card the controller holds by now; fillings asked for before this were dropped.
        if (driver() && driver()->cardId() && fetchCard(true)) showFront();
    });
}

CardViewSettings CardViewState::settings() const
{
    return m_services.settings ? m_services.settings() : CardViewSettings::fromAppState(AppState::instance());
}

void CardViewState::later(int ms, std::function<void()> fn)
{
    Timers& timers = m_services.timers ? *m_services.timers : Timers::system();
    timers.singleShot(ms, this, std::move(fn));
}

// Returns true only when m_viewData was replaced, which callers take as leave to fill a side. The
// card id is read from the driver at this moment. `takeLinks` is false for a plain refresh, which
// keeps the links already held.
bool CardViewState::fetchCard(bool takeLinks)
{
    if (!m_cardService || !driver() || !driver()->cardId()) return false;
    const CardViewSettings s = settings();
    const Result result =
        m_cardService->getViewCard(*driver()->cardId(), {.backToFrontEnabled = s.backToFrontEnabled,
                                                         .audioPlayControlEnabled = s.audioPlayControlEnabled,
                                                         .randomCoverMode = s.randomCoverMode});
    if (!result.ok()) {
        qCWarning(lcApp).noquote() << "card" << *driver()->cardId() << "not rendered:" << result.message();
        if (m_cardService->modelMissing()) Notices::current().toast(CardService::missingModelNotice());
        // A card whose note or note type is gone says so on the page rather than leaving it blank; after
        // any other failure the page keeps what it shows.
        if (!m_cardService->modelMissing() && !m_cardService->noteMissing()) return false;
        // Escaped because the text becomes the body of an HTML page.
        const QString text =
            (m_cardService->modelMissing() ? CardService::missingModelNotice() : CardService::missingNoteNotice())
                .toHtmlEscaped();
        // Both sides carry the same text, so turning the card still works. There is no note entry,
        // so tags() is empty and noteId() finds nothing.
        m_viewData = QVariantMap{{QStringLiteral("qfmt"), text},
                                 {QStringLiteral("afmt"), text},
                                 {QStringLiteral("class"), QStringLiteral("card card1")}};
        // `this->` is needed because the parameter hides the method. No back-links are read for a
        // card that could not be rendered, and the old lists are emptied.
        if (takeLinks) this->takeLinks(false);
        Q_EMIT viewDataChanged();
        return true;
    }
    // A result that succeeds without data becomes an empty map, so m_viewData is set from here on.
    m_viewData = result.data().value_or(QVariantMap());
    if (takeLinks) this->takeLinks(true);
    Q_EMIT viewDataChanged();
    return true;
}

void CardViewState::takeLinks(bool readBackLinks)
{
    // Makes any read still under way outdated, even when no new one is started below.
    const quint64 generation = ++m_links;
    m_atCardsList = m_viewData->value(QStringLiteral("atCardsList")).toStringList();
    // Emptied before fetchCard emits viewDataChanged, so the new card does not show the previous
    // card's back-links while its own are being read.
    m_bAtCardsList.clear();
    m_backLinksPending = readBackLinks;
    if (!readBackLinks) return;
    // Copied for the read and its log line, since the driver may hold another card by the time the
    // answer comes.
    const qint64 cardId = *driver()->cardId();
    auto deliver = [this, guard = QPointer<CardViewState>(this), generation, cardId](const Expected<RowList>& rows) {
        if (guard) onBackLinks(generation, cardId, rows);
    };
    if (m_services.backLinks) return m_services.backLinks(this, cardId, std::move(deliver));
    CardBackLinks::readOnWorker(m_services.colRow->db(), this, cardId, std::move(deliver));
}

void CardViewState::onBackLinks(quint64 generation, qint64 cardId, const Expected<RowList>& rows)
{
    // A newer takeLinks owns the list and the pending flag by now, so an outdated answer must
    // touch neither.
    if (generation != m_links) return;
    m_backLinksPending = false;
    if (!rows) {
        // The card stays shown with no back-links; the list is read again when the card is next shown.
        qCWarning(lcApp).noquote() << "back-links of card" << cardId << "not read:" << rows.error().message;
        return;
    }
    // Appending is enough because takeLinks emptied the list when it began this read.
    m_bAtCardsList.reserve(rows->size());
    for (const Row& row : *rows)
        m_bAtCardsList.append(row);
    Q_EMIT linksChanged();
}

void CardViewState::sideAfter(int ms, std::function<void()> fill)
{
    // The latest request wins. If a flip gets turn 5 and another follows within the pause as turn
    // 6, the first timer finds 5 != 6 and does nothing, and only the second one fills.
    const quint64 turn = ++m_turn;
    later(ms, [this, turn, fill = std::move(fill)] {
        if (turn == m_turn) fill();
    });
}

void CardViewState::changeToCard()
{
    // Raised before the fetch, so a side still waiting for the previous card is dropped even when
    // the new card cannot be fetched.
    ++m_turn;
    if (ready() && fetchCard(true)) showFront();
}

void CardViewState::showFront()
{
    if (!ready()) return;
    if (m_delayFront) return sideAfter(kDelayFrontMs, [this] { fillFront(); });
    // An immediate front must also cancel a waiting side, or that side would replace it later. The
    // delayed path does this inside sideAfter.
    ++m_turn;
    fillFront();
}

void CardViewState::flipFront()
{
    if (!ready()) return;
    // The pause ends in showFront, not in fillFront, so a view with delayed fronts waits for the
    // flip pause and then for the front delay.
    if (onUnlessStoredFalse(m_services.preferences, "enableCardFlip"))
        return sideAfter(kFlipPauseMs, [this] { showFront(); });
    showFront();
}

void CardViewState::flipBack()
{
    if (!ready()) return;
    if (onUnlessStoredFalse(m_services.preferences, "enableCardFlip"))
        return sideAfter(kFlipPauseMs, [this] { fillBack(); });
    ++m_turn;
    fillBack();
}

void CardViewState::refresh()
{
    // No pause and no new turn: a side that is already waiting still comes afterwards, filled from
    // the data fetched here.
    if (ready() && fetchCard(false)) fillSide(m_sideFront);
}

void CardViewState::randomCover()
{
    if (ready() && fetchCard(true)) fillSide(m_sideFront);
}

void CardViewState::fillSide(bool front)
{
    front ? fillFront() : fillBack();
}

// Callers must have checked m_viewData, which is dereferenced here. Without a template there is no
// page, and the host keeps the one it shows.
std::optional<QString> CardViewState::buildPage(bool front, const QString& content) const
{
    const Expected<QString>& tmpl = CardViewPage::pageTemplate();
    if (!tmpl) {
        qCWarning(lcApp).noquote() << tmpl.error().message;
        return std::nullopt;
    }
    const QVariantMap& data = *m_viewData;
    return CardViewPage::build(
        *tmpl,
        {.style2 = m_services.styleSheet ? m_services.styleSheet() : CardStyleSheet::defautCss(m_services.preferences),
         .style = data.value(QStringLiteral("css")).toString(),
         .cssClass = data.value(QStringLiteral("class")).toString(),
         .class2 = CardViewPage::sideClass(front, settings().backCoverEnabled),
         .content = content});
}

void CardViewState::fillFront()
{
    if (!m_viewData) return;
    // Ends a turn that may still be running, since a front is shown without one.
    m_page->resetFlip();
    m_shownBody = m_viewData->value(QStringLiteral("qfmt")).toString();
    if (auto html = buildPage(true, m_shownBody)) show(true, *html);
}

void CardViewState::fillBack()
{
    if (!m_viewData) return;
    // Started while the old side is still in the page, before the new html is handed over.
    if (settings().flipAnimationEnabled) m_page->startFlip();
    const QVariantMap typeList = m_viewData->value(QStringLiteral("typeList")).toMap();
    const QString back = m_viewData->value(QStringLiteral("afmt")).toString();
    m_shownBody = back;
    if (typeList.isEmpty()) {
        if (auto html = buildPage(false, back)) show(false, *html);
        return;
    }
    // The typed texts are read from the page still shown, where the user typed them.
    QStringList fields;
    for (const QVariant& entry : typeList)
        fields.append(entry.toMap().value(QStringLiteral("key")).toString());
    // Reading the typed texts takes a round trip to the page. Raising the counter now lets any
    // filling that starts meanwhile cancel this one, and it silences answers still due for the
    // previous side.
    const quint64 fill = ++m_fill;
    // The fields, the type list and the back are captured as copies, because m_viewData may be
    // replaced before the script answers.
    m_page->runScript(CardViewPage::typedAnswersScript(fields), [this, guard = QPointer<CardViewState>(this), fill,
                                                                 fields, typeList, back](const QVariant& result) {
        if (!guard || fill != m_fill) return;
        // The loop below relies on getting one text for each field, in the order of `fields`.
        const QStringList typed = CardViewPage::typedAnswers(result, fields.size());
        QVariantMap typedByField;
        for (qsizetype i = 0; i < fields.size(); ++i)
            typedByField.insert(fields[i], typed[i]);
        if (auto html = buildPage(false, CardViewPage::applyTypedAnswers(back, typeList, typedByField)))
            show(false, *html);
    });
}

void CardViewState::show(bool front, const QString& html)
{
    // Each page gets its own number, so when two are asked for in quick succession only the later
    // one plays sound and reports to the option callback.
    const quint64 fill = ++m_fill;
    m_page->showPage(html, [this, guard = QPointer<CardViewState>(this), fill, front](bool loaded) {
        if (!guard || fill != m_fill) return;
        if (!loaded) qCWarning(lcApp) << "card page did not load";
        // Set only when the host answers, so refresh and randomCover repeat the side last
        // reported. A failed load is logged but otherwise handled like a finished one.
        m_sideFront = front;
        playFirstMedium(front);
        afterFill();
    });
}

QString CardViewState::shownText() const
{
    return m_shownBody;
}

void CardViewState::playFirstMedium(bool front)
{
    if (!m_autoPlay || !m_player || !m_viewerFolder) return;
    // Autoplay must be stored as true; unlike the flip preference, an unset value counts as off.
    if (!m_services.preferences || m_services.preferences->getBool(QStringLiteral("audioAutoPlayEnable")) != true)
        return;
    const QStringList media =
        m_viewData->value(front ? QStringLiteral("frontMediaList") : QStringLiteral("backMediaList")).toStringList();
    if (media.isEmpty()) return;
    // Sound names come from the note: one that would leave the folder is not played.
    const std::optional<QString> path = CardFiles::resolve(*m_viewerFolder, media.first());
    if (!path) return;
    m_player->setSource(*path);
    m_player->play();
}

void CardViewState::afterFill()
{
    // Remembered, not raised: this belongs to the filling just finished, and a newer one makes its
    // answer void.
    const quint64 fill = m_fill;
    m_page->runScript(CardViewPage::audioSourcesScript(),
                      [this, guard = QPointer<CardViewState>(this), fill](const QVariant& result) {
                          if (!guard || fill != m_fill || !m_onOption) return;
                          // The sources are handed over before the refresh notice, so whoever
                          // reacts to that notice already has them.
                          m_onOption(QStringLiteral("audioSrcList"), CardViewPage::audioSources(result));
                          m_onOption(QStringLiteral("refreshContent"), QStringLiteral("getContent"));
                      });
}

void CardViewState::scroll(bool down)
{
    // Scrolling takes two scripts: the first reads the position, and its answer gives the target
    // for the second.
    m_page->runScript(QString::fromLatin1(CardViewPage::kScrollPositionScript),
                      [this, guard = QPointer<CardViewState>(this), down](const QVariant& position) {
                          if (guard)
                              m_page->runScript(CardViewPage::scrollScript(CardViewPage::scrollTarget(position, down)),
                                                {});
                      });
}

void CardViewState::pageText(QObject* context, std::function<void(const std::optional<QString>&)> done)
{
    // Guarded by the caller's context, not by this object, because the answer uses nothing of the
    // state.
    m_page->runScript(QString::fromLatin1(CardViewPage::kTextScript),
                      [guard = QPointer<QObject>(context), done = std::move(done)](const QVariant& text) {
                          if (guard) done(CardViewPage::speechText(text));
                      });
}

// Empty before the first fetch and for a page that only carries a notice, so tag changes are
// ignored there.
std::optional<qint64> CardViewState::noteId() const
{
    if (!m_viewData) return std::nullopt;
    const QVariant id = m_viewData->value(QStringLiteral("note")).toMap().value(QStringLiteral("id"));
    if (!id.isValid()) return std::nullopt;
    return id.toLongLong();
}

QStringList CardViewState::tags() const
{
    if (!m_viewData) return {};
    const QString tags = m_viewData->value(QStringLiteral("note")).toMap().value(QStringLiteral("tags")).toString();
    // Splitting an empty string would give one empty tag, so it is caught here. "a::b" gives the
    // tags a and b.
    if (tags.isEmpty()) return {};
    return tags.split(QStringLiteral("::"));
}

void CardViewState::addTag(const QString& tag)
{
    const std::optional<qint64> nid = noteId();
    if (!nid || !m_services.colRow) return;
    const Result added = TagService(m_services.colRow->db(), &m_services.colRow->clock()).addTag(*nid, tag);
    if (!added.ok()) {
        // A tag the note has already is refused; after any other failure the chips keep the old tags.
        if (added.message() == kSameTag) return Notices::current().toast(App::changeLangeString(this, kSameTag));
        qCWarning(lcApp).noquote() << "tag not added:" << added.message();
        return;
    }
    // The tags are taken from the stored note again, not patched in memory, so the row shows what
    // the collection holds.
    reloadNote();
}

void CardViewState::reloadNote()
{
    const std::optional<qint64> nid = noteId();
    if (!nid || !m_services.colRow) return;
    auto note =
        m_services.colRow->db().queryOne(QStringLiteral("notes"), QStringLiteral("id = ?"), {.whereArgs = {*nid}});
    if (!note || !note->has_value()) return;
    // Only the note is replaced; the rendered sides stay as they were, and noteChanged refreshes
    // the row without loading the page again.
    m_viewData->insert(QStringLiteral("note"), QVariant(**note));
    Q_EMIT noteChanged();
}

RowList CardViewState::tagCards(const QString& tag) const
{
    if (!m_services.colRow) return {};
    auto rows = TagService(m_services.colRow->db()).tagCards(tag);
    if (!rows) qCWarning(lcApp).noquote() << "tag cards not read:" << rows.error().message;
    // A failed read is logged and gives an empty list, which callers cannot tell from a tag
    // without cards.
    return rows.valueOr(RowList());
}

RowList CardViewState::backLinkCards() const
{
    // Reads at once on the calling thread, unlike takeLinks, and leaves the state's own list
    // unchanged.
    if (!m_cardService || !driver() || !driver()->cardId()) return {};
    auto rows = m_cardService->backLinkCards(*driver()->cardId());
    if (!rows) qCWarning(lcApp).noquote() << "back-links not read:" << rows.error().message;
    return rows.valueOr(RowList());
}
