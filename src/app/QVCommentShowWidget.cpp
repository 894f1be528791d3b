/*
 * Builds a card that asks for a rating: a picture, two texts, a button with five stars and a
 * button to put it off. Both buttons close the card through the application's pop(), and the
 * rating one first stores that the user has answered. thanksText() prepares the first text as rich
 * text so that its hearts wrap well.
 */
#include "QVCommentShowWidget.h"

#include "App.h"
#include "component/ImageAssets.h"
#include "service/Preferences.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Returns rich text. For "Hi! ❤❤" the first heart is at 4 and start moves back to 3, so head is
// "Hi!" and last is "!". "Hi" stays outside the unbreakable span, which holds "!", a no-break
// space and the two hearts.
QString QVCommentShowWidget::thanksText(const QString& text)
{
    // The hearts and the word before them wrap as one: a line may break before them, never between.
    const qsizetype hearts = text.indexOf(QChar(0x2764));
    // Covers no heart (-1) and a heart at the very start (0), where nothing stands before it to be
    // tied. The text is still escaped, because the label reads it as rich text.
    if (hearts <= 0) return text.toHtmlEscaped();
    qsizetype start = hearts;
    while (start > 0 && text.at(start - 1).isSpace())
        --start;
    const QString head = text.left(start);
    // Only the last character has to go into the span, since that is where the line could break
    // from the hearts. When nothing but spaces comes before the heart, both strings are empty and
    // chopped(0) below cuts nothing.
    const QString last = head.isEmpty() ? QString() : head.right(1);
    // Between two pictographs the line breaker finds a break of its own, which no "nowrap" of the rich
    // text removes; a word joiner before each further heart does.
    QString tail = text.mid(hearts).trimmed();
    // The search starts at 1 to pass over the first heart. Inserting at a heart moves it one place
    // on, so the search resumes at + 2; from at + 1 it would find the same heart for ever. With
    // two hearts of two code units each, the joiner goes in at 2, the heart moves to 3, and the
    // search from 4 finds no more.
    for (qsizetype at = tail.indexOf(QChar(0x2764), 1); at > 0; at = tail.indexOf(QChar(0x2764), at + 2))
        tail.insert(at, QChar(0x2060));
    // Each piece is escaped on its own, so that the span and the no-break space remain markup
    // while characters such as < in the text do not become any.
    return head.chopped(last.size()).toHtmlEscaped() + QStringLiteral("<span style=\"white-space: nowrap\">") +
           last.toHtmlEscaped() + QStringLiteral("&nbsp;") + tail.toHtmlEscaped() + QStringLiteral("</span>");
}

QVCommentShowWidget::QVCommentShowWidget(QWidget* parent)
    : GradientCard(QColor(0xE2, 0xFF, 0xB2), parent), m_rate(new QPushButton(this)),
      m_later(new QPushButton(App::changeLangeString(this, QStringLiteral("再想想")), this))
{
    auto* image = new QLabel(this);
    image->setPixmap(ImageAssets::pixmap(QStringLiteral("assets/images/morvane_share.png")));
    auto* thanks = new QLabel(
        thanksText(App::changeLangeString(this, QStringLiteral("感谢您一直在使用我们！❤️❤️️"))),
        this);
    thanks->setObjectName(QStringLiteral("commentThanks"));
    // Needed for the span and the no-break space from thanksText() to be read as markup.
    thanks->setTextFormat(Qt::RichText);
    thanks->setStyleSheet(QStringLiteral("color: #333333; font-size: 18px; font-weight: 500;"));
    thanks->setWordWrap(true);
    thanks->setAlignment(Qt::AlignCenter);
    auto* ask = new QLabel(
        App::changeLangeString(this, QStringLiteral("如果我们的应用帮助了你，请花一点时间给我们一个评价！")) +
            QStringLiteral("\n") + App::changeLangeString(this, QStringLiteral("您的好评，都是我们前进的动力！")),
        this);
    ask->setStyleSheet(QStringLiteral("color: #333333; font-size: 16px;"));
    ask->setWordWrap(true);
    ask->setAlignment(Qt::AlignCenter);

    m_rate->setStyleSheet(outlinedButtonStyle());
    m_rate->setCursor(Qt::PointingHandCursor);
    // The button has no text of its own; stars and caption are labels laid out on top of it,
    // centred by the stretches at both ends.
    auto* rateRow = new QHBoxLayout(m_rate);
    rateRow->setContentsMargins(12, 0, 12, 0);
    rateRow->setSpacing(0);
    rateRow->addStretch(1);
    for (int i = 0; i < 5; ++i) {
        auto* star = new QLabel(m_rate);
        star->setPixmap(ImageAssets::pixmap(QStringLiteral("assets/images/comment_star.png")));
        // The pointer passes through to the button, so pressing or hovering over a star acts on
        // the button itself.
        star->setAttribute(Qt::WA_TransparentForMouseEvents);
        rateRow->addWidget(star);
    }
    rateRow->addSpacing(4);
    auto* rateText = new QLabel(App::changeLangeString(this, QStringLiteral("好呀，评分！")), m_rate);
    rateText->setStyleSheet(QStringLiteral("color: #333333; font-size: 18px; font-weight: 500;"));
    rateText->setAttribute(Qt::WA_TransparentForMouseEvents);
    rateRow->addWidget(rateText);
    rateRow->addStretch(1);

    m_later->setFlat(true);
    m_later->setCursor(Qt::PointingHandCursor);
    m_later->setFixedHeight(36);
    m_later->setStyleSheet(QStringLiteral("QPushButton { border: none; color: #C9D2EA; font-size: 16px; }"));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 14, 10, 8);
    column->setSpacing(0);
    column->addWidget(image, 0, Qt::AlignHCenter);
    column->addSpacing(6);
    column->addWidget(thanks);
    column->addSpacing(10);
    column->addWidget(ask);
    // Takes up the spare height, which keeps the two buttons at the bottom of the card.
    column->addStretch(1);
    column->addWidget(m_rate);
    column->addWidget(m_later);

    // The card closes even when there are no preferences or the write fails; the answer is then
    // simply not kept.
    connect(m_rate, &QPushButton::clicked, this, [] {
        if (Preferences* prefs = App::app().sp()) (void)prefs->setBool(QStringLiteral("hasGoComment"), true);
        App::app().pop();
    });
    // Stores nothing, so "hasGoComment" stays as it was.
    connect(m_later, &QPushButton::clicked, this, [] { App::app().pop(); });
}
