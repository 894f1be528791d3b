/*
 * Carries out what the user asks for inside a card page or on its tag row. The constructor wires
 * signals of the channels and the row to the handlers below, which speak a word or open a sheet or
 * dialog over the window. The state's change signals run the other way and refill the row.
 * Whatever opens something needs a running App, and a screen also needs its opener from the host;
 * without them the request ends quietly.
 */
#include "CardViewActions.h"

#include "App.h"
#include "CardChannels.h"
#include "CardTagRow.h"
#include "CardViewState.h"
#include "QVCheckWordWidget.h"
#include "QVImageGalleryWidget.h"
#include "RouteStack.h"
#include "speech/TTSPlayer.h"

namespace {

// The room the sheets leave above them (no top inset on the desktop).
constexpr double kSheetGap = 44;

} // namespace

CardViewActions::CardViewActions(QWidget* view, CardViewState* state, CardChannels* channels, CardTagRow* tagRow,
                                 CardScreenOpeners screens)
    : QObject(view), m_view(view), m_state(state), m_tagRow(tagRow),
      m_player(new TTSPlayer(SpeechServices::shared(), this)), m_screens(std::move(screens))
{
    connect(channels, &CardChannels::playWordRequested, this, &CardViewActions::playWord);
    connect(channels, &CardChannels::checkWordRequested, this, &CardViewActions::checkWord);
    connect(channels, &CardChannels::imageClicked, this,
            [this](const CardChannelMessages::ImageClick& click) { onImageClick(click.current, click.all); });
    connect(channels, &CardChannels::cardLinkClicked, this, &CardViewActions::openCardLink);

    connect(tagRow, &CardTagRow::tagClicked, this, &CardViewActions::openTagCards);
    connect(tagRow, &CardTagRow::addTagClicked, this, &CardViewActions::openTagList);
    connect(tagRow, &CardTagRow::linkCounterClicked, this, [this] {
        const CardViewState* state = m_state;
        // The counter has no tapped link, so the sheet starts at the first card and takes both
        // lists as the state holds them.
        openLinkedCards(state->atCardsList(), state->bAtCardsList(), 0);
    });
    connect(state, &CardViewState::viewDataChanged, this, &CardViewActions::refreshRow);
    connect(state, &CardViewState::noteChanged, this, &CardViewActions::refreshRow);
    connect(state, &CardViewState::linksChanged, this, &CardViewActions::refreshRow);
}

double CardViewActions::windowHeight()
{
    // Gives 0 without an App or a navigator, so heights derived from it can turn negative; a
    // widget's fixed height is therefore clamped to 0 by the callers.
    RouteStack* stack = App::exists() ? App::app().navigator() : nullptr;
    return stack ? stack->height() : 0;
}

void CardViewActions::refreshRow()
{
    const CardViewState* state = m_state;
    m_tagRow->setTags(state->tags());
    m_tagRow->setLinkCounts(int(state->atCardsList().size()), int(state->bAtCardsList().size()));
    // The parent is switched rather than the row itself, so everything that shares it with the row
    // stays hidden until there is view data.
    m_tagRow->parentWidget()->setVisible(state->viewData().has_value());
}

void CardViewActions::playWord(const QString& word)
{
    m_player->text = word;
    // The outcome matters only when it is a failure. App is looked up when the outcome arrives,
    // not captured beforehand.
    m_player->play(SpeechEngine::Http, QString::fromLatin1(kWordVoice), [](const Expected<void>& played) {
        if (!played && App::exists()) App::app().toast(played.error().message);
    });
}

void CardViewActions::checkWord(const QString& word)
{
    if (!App::exists()) return;
    // A window 900 high gives 900 - 44 - 260 = 596; one lower than 304 gives a negative number,
    // which the clamp below turns into 0 for the widget.
    const double height = windowHeight() - kSheetGap - 260;
    auto* sheet = new QVCheckWordWidget(word);
    sheet->setFixedHeight(qMax(0, int(height)));
    App::app().modalPage(m_view, sheet,
                         SheetOptions{.backgroundColor = QColor(Qt::transparent),
                                      .defaultKeyBoard = true,
                                      .dissmissAble = true,
                                      .drawAble = false,
                                      .height = height});
}

void CardViewActions::onImageClick(const QString& src, const QStringList& list)
{
    if (!App::exists() || list.isEmpty() || !QVImageGalleryWidget::enabled(App::app().sp())) return;
    App::app().dialog(m_view, new QVImageGalleryWidget(list, QVImageGalleryWidget::startIndex(list, src)), true);
}

void CardViewActions::openCardLink(const CardChannelMessages::CardLink& link)
{
    // The ids become strings because openLinkedCards takes the same kind of list as the state
    // keeps for the link counter.
    QStringList allId;
    for (qint64 id : link.allIds)
        allId.append(QString::number(id));
    // With ids 7, 8, 9 a tap on 8 starts at page 1. A card that is not in the list gives -1 from
    // indexOf, which is clamped to page 0.
    const int index = clampedIndex(int(link.allIds.indexOf(link.cardId)), link.allIds.size());
    QVariantList backLinks;
    // Read from the collection now, not taken from the state's list, which may still be waiting
    // for its worker.
    for (const Row& row : m_state->backLinkCards())
        backLinks.append(row);
    openLinkedCards(allId, backLinks, index);
}

void CardViewActions::openLinkedCards(const QStringList& allId, const QVariantList& backLinks, int startIndex)
{
    // The opener also receives the whole set of openers, so the sheet it builds can open further
    // screens itself.
    if (!App::exists() || !m_screens.linkedCards) return;
    RowList rows;
    for (const QVariant& row : backLinks)
        rows.append(row.toMap());
    // A grey sheet, so that the white cards on it stand out.
    App::app().modalPage(
        m_view, m_screens.linkedCards(allId, rows, startIndex, m_screens),
        SheetOptions{.backgroundColor = QColor(0xF4, 0xF5, 0xF7), .height = windowHeight() - kSheetGap});
}

void CardViewActions::openTagCards(const QString& tag)
{
    if (!App::exists() || !m_screens.tagCards) return;
    App::app().modalPage(m_view, m_screens.tagCards(m_state->tagCards(tag)),
                         SheetOptions{.height = windowHeight() - kSheetGap});
}

void CardViewActions::openTagList()
{
    if (!App::exists() || !m_screens.tagList) return;
    const double height = windowHeight() - kSheetGap - 20;
    // Both callbacks hold the state weakly, because the sheet may still call them after the card
    // view is gone.
    QWidget* sheet = m_screens.tagList(
        [state = QPointer<CardViewState>(m_state)](const QString& tag) {
            if (state) state->addTag(tag);
        },
        [state = QPointer<CardViewState>(m_state)] {
            // Reads the note again without adding a tag, so the row follows changes made to it
            // elsewhere.
            if (state) state->reloadNote();
        });
    sheet->setFixedHeight(qMax(0, int(height)));
    App::app().modalPage(
        m_view, sheet,
        SheetOptions{
            .backgroundColor = QColor(Qt::transparent), .defaultKeyBoard = true, .drawAble = true, .height = height});
}
