/*
 * Builds the widgets from which a deck options screen is assembled. A screen makes its bar with
 * topBar(), fills a body column with header() and card(), adds row() entries to the layout card()
 * returns, and passes bar and body to layOutPage(). Nothing is stored here: labels that change
 * later go back to the caller through out parameters, and taps and confirmed numbers go to its
 * callbacks.
 */
#include "DeckSettingRows.h"

#include "App.h"
#include "component/ImageAssets.h"
#include "component/MirrorUtil.h"
#include "page/edit/PickerPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace DeckSettingRows {

// `page` must not have a layout yet, since one is installed here. The bar and the body may have
// been created under another parent; the layout and the scroll area take them over.
void layOutPage(QWidget* page, QWidget* bar, QWidget* body)
{
    auto* scroll = new QScrollArea(page);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(body);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(bar);
    // The stretch gives the scroll area the height left over, so the bar stays in place while the
    // body scrolls.
    column->addWidget(scroll, 1);
}

QWidget* topBar(QWidget* page, const QString& title, QLabel** subtitle)
{
    auto* bar = new QWidget(page);
    bar->setObjectName(QStringLiteral("topBar"));
    auto* back = new QPushButton(bar);
    back->setObjectName(QStringLiteral("back"));
    back->setFlat(true);
    back->setIcon(ImageAssets::pixmap(QStringLiteral("assets/images/qv_nav_back.png"), QSize(24, 24)));
    back->setIconSize(QSize(24, 24));
    back->setFixedSize(44, 44);
    back->setCursor(Qt::PointingHandCursor);
    back->setStyleSheet(QStringLiteral("border: none;"));
    // With `page` as the context object the connection ends when the page is destroyed, so the
    // captured pointer is not used after that.
    QObject::connect(back, &QPushButton::clicked, page, [page] { PickerPage::close(page); });

    auto* titleLabel = new QLabel(title, bar);
    titleLabel->setAlignment(Qt::AlignCenter);
    titleLabel->setStyleSheet(QStringLiteral("color: #333333; font-size: 17px; font-weight: 500;"));
    // The label starts empty and is handed out unconditionally, so `subtitle` must not be null,
    // unlike `value` in row().
    auto* sub = new QLabel(bar);
    sub->setObjectName(QStringLiteral("subtitle"));
    sub->setAlignment(Qt::AlignCenter);
    sub->setStyleSheet(QStringLiteral("color: #999999; font-size: 12px;"));
    *subtitle = sub;

    auto* titles = new QVBoxLayout;
    titles->setSpacing(0);
    titles->addWidget(titleLabel);
    titles->addWidget(sub);
    // The margin of 4 and the 44 wide button make 48, the same as the margin on the other side,
    // which keeps the title near the middle.
    auto* line = new QHBoxLayout(bar);
    // The back button keeps its small gap at the edge it stands on, the wider one balances the title.
    line->setContentsMargins(MirrorUtil::readingMargins(4, 0, 48, 0));
    line->addWidget(back);
    line->addLayout(titles, 1);
    return bar;
}

QVBoxLayout* card(QVBoxLayout* column, QWidget* parent)
{
    auto* box = new QWidget(parent);
    box->setObjectName(QStringLiteral("settingCard"));
    // Lets a plain QWidget paint the background its style sheet gives it.
    box->setAttribute(Qt::WA_StyledBackground, true);
    // The selector by object name keeps the white background and the rounding off the rows inside
    // the card.
    box->setStyleSheet(QStringLiteral("#settingCard { background: white; border-radius: 10px; }"));
    auto* rows = new QVBoxLayout(box);
    rows->setContentsMargins(0, 4, 0, 4);
    rows->setSpacing(0);
    column->addWidget(box);
    return rows;
}

QPushButton* row(QVBoxLayout* card, const QString& name, const QString& title, const QString& subtitle, QLabel** value,
                 std::function<void()> onTap)
{
    // Created without a parent; adding it to the card's layout at the end puts it under the card's
    // widget.
    auto* button = new QPushButton;
    button->setObjectName(name);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; text-align: left; }"));
    button->setMinimumHeight(subtitle.isEmpty() ? 50 : 62);
    auto* line = new QHBoxLayout(button);
    line->setContentsMargins(16, 6, 12, 6);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* titleLabel = new QLabel(title, button);
    titleLabel->setStyleSheet(QStringLiteral("color: #333333; font-size: 15px;"));
    // The labels lie on top of the button, so they let the mouse through and the whole row acts as
    // one button.
    titleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    texts->addWidget(titleLabel);
    if (!subtitle.isEmpty()) {
        auto* sub = new QLabel(subtitle, button);
        sub->setStyleSheet(QStringLiteral("color: #999999; font-size: 12px;"));
        sub->setAttribute(Qt::WA_TransparentForMouseEvents);
        texts->addWidget(sub);
    }
    line->addLayout(texts, 1);
    auto* valueLabel = new QLabel(button);
    valueLabel->setObjectName(QStringLiteral("value"));
    valueLabel->setStyleSheet(QStringLiteral("color: #999999; font-size: 14px;"));
    valueLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    valueLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    line->addWidget(valueLabel);
    // Rows whose value never changes can pass null; the label exists either way and keeps the
    // arrow's place the same.
    if (value) *value = valueLabel;
    auto* arrow = new QLabel(button);
    arrow->setPixmap(ImageAssets::pixmap(QStringLiteral("assets/images/deck_setting_arrorw.png"), QSize(16, 16)));
    arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
    line->addWidget(arrow);
    // `onTap` is called without a check, and an empty std::function throws when called, so each
    // row needs a real callback.
    QObject::connect(button, &QPushButton::clicked, button, [onTap = std::move(onTap)] { onTap(); });
    card->addWidget(button);
    return button;
}

void header(QVBoxLayout* column, const QString& text)
{
    auto* label = new QLabel(text);
    label->setStyleSheet(QStringLiteral("color: #666666; font-size: 13px; padding: 12px 6px 4px 6px;"));
    column->addWidget(label);
}

// Returns the field so that the caller can adjust it further while the dialog is open. The text
// reaches `onConfirm` unparsed, and that callback alone decides whether it is acceptable.
QLineEdit* numberDialog(QObject* context, const QString& title, const QString& text, const QString& hint,
                        std::function<bool(const QString&)> onConfirm)
{
    auto* field = new QLineEdit(text);
    field->setObjectName(QStringLiteral("numberField"));
    field->setPlaceholderText(hint);
    // Only a hint for on-screen keyboards, so other characters can still arrive in `onConfirm`.
    field->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    field->setStyleSheet(QStringLiteral("QLineEdit { border: none; background: transparent; font-size: 15px; }"));
    // A field that is already gone counts as refused, and `onConfirm` is not called. The ordinary
    // confirm callback below is empty because the saving is done in acceptConfirm.
    QPointer<QLineEdit> guard(field);
    // The value is saved before the dialog closes, so a refused one leaves it open for another try. Escape
    // leaves it unsaved, wherever the pointer last clicked in it.
    App::app().confirm(
        context, [] {}, field, title,
        {.acceptConfirm = [guard, onConfirm = std::move(onConfirm)] { return guard && onConfirm(guard->text()); },
         .escapeCancels = true});
    return field;
}

} // namespace DeckSettingRows
