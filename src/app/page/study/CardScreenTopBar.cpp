/*
 * Builds the 44 px bar at the head of a card screen: back, title over subtitle, then AI, random
 * cover, audio and more at the far end. Clicks go to the callbacks given at construction, and the
 * bar changes its own look only through its setters, so the owner must call setRandomCoverOn()
 * after the mode changes. The static helpers give other bars the same button and background.
 */
#include "CardScreenTopBar.h"
#include "AppCallbacks.h"

#include "App.h"
#include "ShownText.h"
#include "common/AppState.h"
#include "component/ImageAssets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Translates the text itself, so callers pass the untranslated label. The button takes no focus,
// which leaves the keyboard focus where it was when it is clicked.
QPushButton* CardScreenTopBar::toolButton(QWidget* parent, const QString& text)
{
    auto* b = new QPushButton(App::changeLangeString(parent, text), parent);
    b->setFlat(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setFocusPolicy(Qt::NoFocus);
    // A text alignment keeps an icon beside its label when the bar runs right to left as well.
    b->setStyleSheet(QStringLiteral(
        "QPushButton { color: #333333; font-size: 13px; border: none; padding: 0 4px; text-align: center; }"));
    return b;
}

QWidget* CardScreenTopBar::whiteBar(QWidget* parent, int height)
{
    auto* bar = new QWidget(parent);
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setStyleSheet(QStringLiteral("background: white;"));
    bar->setFixedHeight(height);
    return bar;
}

CardScreenTopBar::CardScreenTopBar(Actions actions, QVPlayAudioWidget::Source audio, QWidget* parent) : QWidget(parent)
{
    // A QWidget subclass paints its style sheet background only with this attribute.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("background: white;"));
    setFixedHeight(44);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 0, 8, 0);
    // The arrow of every page's bar, with the bar's full height as its target.
    auto* back = toolButton(this, QString());
    back->setObjectName(QStringLiteral("back"));
    // The button shows only an icon, so assistive tools need a name to read out.
    back->setAccessibleName(App::changeLangeString(this, QStringLiteral("返回")));
    back->setIcon(ImageAssets::pixmap(QStringLiteral("assets/images/qv_nav_back.png"), QSize(24, 24)));
    back->setIconSize(QSize(24, 24));
    back->setFixedSize(44, 44);
    // The callbacks are captured by value because the parameter is gone once the constructor
    // returns.
    connect(back, &QPushButton::clicked, this, [actions] {
        if (actions.back) actions.back();
    });
    row->addWidget(back);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(0);
    m_title = new QLabel(this);
    m_title->setStyleSheet(QStringLiteral("font-size: 14px; color: #333333; font-weight: 600;"));
    m_subtitle = new QLabel(this);
    m_subtitle->setStyleSheet(QStringLiteral("font-size: 11px; color: #888888;"));
    // setSubtitle() reads this limit back to shorten its text, so changing it here is enough.
    m_subtitle->setMaximumWidth(160);
    m_subtitle->hide();
    titles->addWidget(m_title);
    titles->addWidget(m_subtitle);
    row->addLayout(titles);
    row->addStretch();

    auto* ai = toolButton(this, t(this, "AI"));
    // At least the tile's width, wider for a longer translation.
    ai->setFixedHeight(44);
    ai->setMinimumWidth(50);
    // Replaces the whole style set by toolButton(), so the border has to be removed again here.
    ai->setStyleSheet(
        QStringLiteral("QPushButton { font-size: 13px; font-weight: 600; border: none; color: #4A7BF7; }"));
    connect(ai, &QPushButton::clicked, this, [actions] {
        if (actions.ai) actions.ai();
    });
    row->addWidget(ai);
    m_randomCover = toolButton(this, QStringLiteral("挖空"));
    m_randomCover->setFixedHeight(44);
    m_randomCover->setMinimumWidth(50);
    connect(m_randomCover, &QPushButton::clicked, this, [actions] {
        if (actions.randomCover) actions.randomCover();
    });
    row->addWidget(m_randomCover);
    // Gives the button its own style from the start, in the off state, in place of the one from
    // toolButton().
    setRandomCoverOn(false);
    m_audio = new QVPlayAudioWidget(AppState::instance(), AppCallbacks::instance(), std::move(audio), this);
    row->addWidget(m_audio);
    auto* more = toolButton(this, QStringLiteral("⋯"));
    more->setStyleSheet(QStringLiteral("QPushButton { font-size: 24px; border: none; color: #333; }"));
    connect(more, &QPushButton::clicked, this, [actions] {
        if (actions.more) actions.more();
    });
    row->addWidget(more);
}

void CardScreenTopBar::setTitle(const QString& text)
{
    m_title->setText(text);
}

void CardScreenTopBar::setSubtitle(const QString& text)
{
    // Text wider than the maximum width, 160 px, is cut at its end and closed with an ellipsis;
    // shorter text stays whole. The font comes from the label, so the measure fits what is drawn.
    m_subtitle->setText(m_subtitle->fontMetrics().elidedText(text, Qt::ElideRight, m_subtitle->maximumWidth()));
    // A hidden label takes no room in the layout, which leaves the title alone in the column.
    m_subtitle->setVisible(!text.isEmpty());
}

void CardScreenTopBar::setRandomCoverOn(bool on)
{
    // The full style is written each time, with %1 as the background: light blue when on, the
    // bar's white when off.
    m_randomCover->setStyleSheet(QStringLiteral("QPushButton { font-size: 13px; border: none; color: #333333;"
                                                " border-radius: 8px; background: %1; }")
                                     .arg(on ? QStringLiteral("#EFF3FF") : QStringLiteral("white")));
}
