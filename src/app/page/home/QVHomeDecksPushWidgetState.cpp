/*
 * Holds the publish form of one deck and runs its publishing. The constructor fills in name and
 * cover from the deck, initState() then asks the store for covers and stages, and the stage reply
 * leads on to the label request. Replies, picker choices and typed texts all land in members that
 * publishForm() reads once, when exportDeck() starts a DeckPublishRun, so later edits do not reach
 * a publish already under way. The run reports back through signals, which this object passes on
 * to the page.
 */
#include "QVHomeDecksPushWidgetState.h"

#include "App.h"
#include "HomeDeckSettings.h"
#include "common/AppState.h"
#include "common/Notices.h"
#include "common/net/request.h"
#include "component/ShownDeckName.h"

namespace {

// The reply's `data` list, or nullopt when it has none.
std::optional<Json> dataList(const Json& reply)
{
    // reply.end() stands for "not found" in both cases, so the one comparison below covers a reply
    // that is no object as well as a missing key.
    const auto data = reply.is_object() ? reply.find("data") : reply.end();
    if (data == reply.end() || !data->is_array()) return std::nullopt;
    return *data;
}

// Matches an id sent either as an integer or as its decimal text: 7 and "7" both match id 7, while
// "07" and 7.0 do not.
bool idIs(const Json& entry, const char* key, qint64 id)
{
    if (!entry.is_object()) return false;
    const auto value = entry.find(key);
    if (value == entry.end()) return false;
    if (value->is_number_integer()) return value->get<qint64>() == id;
    return value->is_string() && value->get<std::string>() == std::to_string(id);
}

// Gives an empty string for an absent entry, a missing key or a value that is not text, so callers
// need no checks of their own. Numbers are not converted.
QString textIn(const std::optional<Json>& entry, const char* key)
{
    if (!entry || !entry->is_object()) return QString();
    const auto value = entry->find(key);
    return value != entry->end() && value->is_string() ? QString::fromStdString(value->get<std::string>()) : QString();
}

} // namespace

QVHomeDecksPushWidgetState::QVHomeDecksPushWidgetState(DecksModel decksModel, QObject* parent)
    : QObject(parent), m_model(std::move(decksModel)), m_db(App::exists() ? App::app().db() : nullptr)
{
    // The form starts from the deck: its name, and the cover its row shows where the store can take it.
    m_name = shownDeckName(textIn(m_model.deckMap, "name"));
    // Without an integer id no cover settings can be read: the name is already set, and the cover
    // stays at kDefaultCover.
    const auto id = m_model.deckMap.find("id");
    if (id == m_model.deckMap.end() || !id->is_number_integer()) return;
    const QString cover = HomeDeckSettings::hooks().read(id->get<qint64>()).cover;
    // A network cover is kept as an address and used as it is. A built-in one is kept as a number,
    // say 4, and m_coverUrl stays empty until getCoverList() finds entry 4's picture. A result of
    // 0 means no built-in cover and leaves the default number in place.
    if (HomeDeckSettings::coverKind(cover) == HomeDeckSettings::CoverKind::Network)
        m_deckCoverUrl = cover;
    else if (const int builtIn = DeckDisplaySettings::builtInCover(cover))
        m_coverId = builtIn;
    m_coverUrl = m_deckCoverUrl;
}

void QVHomeDecksPushWidgetState::initState()
{
    // Labels are not asked for here because their request needs a stage; getStageList() sends it
    // once one is chosen.
    getCoverList();
    getStageList();
}

void QVHomeDecksPushWidgetState::getCoverList()
{
    request::getRequestResponse(
        this, QStringLiteral("api/resource/ResourceCoverImgContent"), Json::object(),
        [this](const Json& reply) {
            const auto entries = dataList(reply);
            if (!entries) return;
            m_coverEntries = *entries;
            // The deck's own address outranks the store's pictures, so the list is stored but
            // m_coverUrl is left alone.
            if (!m_deckCoverUrl.isEmpty()) {
                Q_EMIT changed();
                return;
            }
            // The store holds the built-in covers under their own numbers; the default is its first.
            QString deckCover;
            for (const Json& entry : m_coverEntries) {
                if (idIs(entry, "id", kDefaultCover)) m_coverUrl = textIn(entry, "cover_img");
                if (idIs(entry, "id", m_coverId)) deckCover = textIn(entry, "cover_img");
            }
            // With m_coverId 4 the loop puts entry 1's picture in m_coverUrl and entry 4's in
            // deckCover, which wins here. If the list has no usable entry 4, the default picture
            // stays.
            if (!deckCover.isEmpty()) m_coverUrl = deckCover;
            Q_EMIT changed();
        },
        [] {});
}

void QVHomeDecksPushWidgetState::getStageList()
{
    request::getRequestResponse(
        this, QStringLiteral("api/resource/ResourceStage"), Json::object(),
        [this](const Json& reply) {
            const auto entries = dataList(reply);
            if (!entries) return;
            m_stageEntries = *entries;
            for (const Json& entry : m_stageEntries)
                if (idIs(entry, "stage_id", kDefaultStage)) m_chosenStage = entry;
            // m_chosenStage has to be set first, since getTagList() takes the stage_id from it and
            // returns without one.
            if (m_chosenStage) getTagList();
            Q_EMIT changed();
        },
        [] {});
}

void QVHomeDecksPushWidgetState::getTagList()
{
    if (!m_chosenStage) return;
    // Each request carries its own number. If request 1 is still open when another stage sends
    // request 2, reply 1 no longer equals m_labelRequest and is dropped, whichever order the
    // replies come in.
    const quint64 generation = ++m_labelRequest;
    Json params = Json::object();
    params["stage_id"] = m_chosenStage->value("stage_id", Json());
    request::getRequestResponse(
        this, QStringLiteral("api/resource/ResourceLabel"), params,
        [this, generation](const Json& reply) {
            if (generation != m_labelRequest) return;
            const auto entries = dataList(reply);
            if (!entries) return;
            m_labelEntries = *entries;
            // The first label is preselected; an empty list leaves the choice as it was.
            if (!m_labelEntries.empty()) m_chosenLabel = m_labelEntries.front();
            Q_EMIT changed();
        },
        [] {});
}

QString QVHomeDecksPushWidgetState::stageText() const
{
    return m_chosenStage ? textIn(m_chosenStage, "stage") : App::changeLangeString(this, QStringLiteral("大学"));
}

QString QVHomeDecksPushWidgetState::labelText() const
{
    return textIn(m_chosenLabel, "label");
}

void QVHomeDecksPushWidgetState::chooseStage(const Json& entry)
{
    if (m_chosenStage && m_chosenStage->value("stage_id", Json()) == entry.value("stage_id", Json())) return;
    // Dropped before the new labels are requested, so a publish started in between sends no label
    // rather than one of the previous stage.
    m_chosenLabel.reset();
    m_chosenStage = entry;
    Q_EMIT changed();
    getTagList();
}

void QVHomeDecksPushWidgetState::chooseLabel(const Json& entry)
{
    m_chosenLabel = entry;
    Q_EMIT changed();
}

void QVHomeDecksPushWidgetState::setName(const QString& text)
{
    m_name = text;
}

void QVHomeDecksPushWidgetState::setIntroduction(const QString& text)
{
    // The limit counts UTF-16 units, so a character outside the basic plane uses up two of the 50.
    m_introduction = text.left(kIntroductionLimit);
}

void QVHomeDecksPushWidgetState::setPrice(const QString& text)
{
    m_price = text;
}

Json QVHomeDecksPushWidgetState::publishForm() const
{
    Json form = Json::object();
    form["user_id"] = AppState::instance().userIdString.toStdString();
    form["title"] = m_name.toStdString();
    form["introduce"] = m_introduction.toStdString();
    form["cover_img"] = m_coverUrl.toStdString();
    // The price travels as text, and an empty field is sent as "0".
    form["price"] = m_price.isEmpty() ? std::string("0") : m_price.toStdString();
    form["stage_id"] = m_chosenStage ? m_chosenStage->value("stage_id", Json(kDefaultStage)) : Json(kDefaultStage);
    // The store gets a list even for a single label: label 7 is sent as [7], no label as [].
    form["label_id"] = m_chosenLabel ? Json::array({m_chosenLabel->value("label_id", Json())}) : Json::array();
    return form;
}

void QVHomeDecksPushWidgetState::exportDeck()
{
    // A publish the store took is not sent a second time.
    if (m_publishing || m_published) return;
    // The store refuses a blank title; saying so now spares an export and an upload.
    if (m_name.trimmed().isEmpty()) {
        Notices::current().toast(App::changeLangeString(this, QStringLiteral("请输入名称")));
        return;
    }
    const auto id = m_model.deckMap.find("id");
    // Leaves before m_publishing is set, so a deck that cannot be exported does not block later
    // taps.
    if (!m_db || id == m_model.deckMap.end() || !id->is_number_integer()) return;
    // Set ahead of the signal, so a tap handled while its slots run already meets the guard at the
    // top.
    m_publishing = true;
    Q_EMIT showExporting();
    // The application owns the run, so it ends its upload and publish after this page has closed.
    auto* run = new DeckPublishRun(*m_db, id->get<qint64>(), publishForm(), &App::app());
    // Connected before start() so no early signal is missed. With this as the receiver, the
    // connections end with the page state while the run carries on.
    connect(run, &DeckPublishRun::statusChanged, this, &QVHomeDecksPushWidgetState::exportStatus);
    connect(run, &DeckPublishRun::exported, this, [this](qint64 cards) { m_cardCount = cards; });
    connect(run, &DeckPublishRun::uploaded, this, [this](const QString& size) { m_fileSizeText = size; });
    connect(run, &DeckPublishRun::ended, this, [this](DeckPublishRun::End end) {
        // Both flags are settled before any signal goes out, so slots see the final state. After
        // Failed both are false, and the button can start a new run.
        m_publishing = false;
        m_published = end == DeckPublishRun::End::Published;
        Q_EMIT closeRequested(end != DeckPublishRun::End::Failed);
        Q_EMIT changed();
        if (m_published) Q_EMIT published();
    });
    run->start();
}
