#pragma once

#include "CardScreenOpeners.h"
#include "service/CardChannelMessages.h"

#include <QObject>
#include <QStringList>

class CardChannels;
class CardTagRow;
class CardViewState;
class QWidget;
class TTSPlayer;

// What a card view does with its page's channels and its tag row: reads a word aloud with its own
// speech player, opens the word look-up sheet, the picture gallery, the linked-cards sheet, the tag
// sheet and the same-tag cards. Sheets open over the window through App; the screens among them are
// built by the openers the view's host handed in.
class CardViewActions : public QObject
{
    Q_OBJECT
public:
    // Every word of the page is read with this voice of engine 1, whatever the deck's voice.
    static constexpr const char* kWordVoice = "BV503_streaming";

    // `view` is the card view whose page `state` fills and whose page's messages come through
    // `channels`; sheets open over the window from it.
    CardViewActions(QWidget* view, CardViewState* state, CardChannels* channels, CardTagRow* tagRow,
                    CardScreenOpeners screens);

    TTSPlayer* player() const { return m_player; }

    void playWord(const QString& word);
    void checkWord(const QString& word);
    // Opens the gallery on `list` at `src` (nothing when the preference turns it off).
    void onImageClick(const QString& src, const QStringList& list);
    // Opens the linked-cards sheet with the back-links of the view's own card, at the tapped link.
    void openCardLink(const CardChannelMessages::CardLink& link);
    void openLinkedCards(const QStringList& allId, const QVariantList& backLinks, int startIndex);
    void openTagCards(const QString& tag);
    void openTagList();

    // The start page of the linked-cards sheet: the tapped link's position, kept within the list.
    static int clampedIndex(int index, qsizetype size) { return size <= 0 ? 0 : qBound(0, index, int(size) - 1); }

private:
    void refreshRow();
    static double windowHeight();

    QWidget* m_view;
    CardViewState* m_state;
    CardTagRow* m_tagRow;
    TTSPlayer* m_player;
    CardScreenOpeners m_screens;
};
