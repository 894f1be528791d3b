#include "ConfirmRoute.h"

#include "ShownText.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kCardWidth = 311;

bool isPlainReturn(const QKeyEvent* key)
{
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
           (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// Takes a plain Return from a one-line text field and presses the confirmation's button instead.
class ConfirmRouteReturnFilter : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !isPlainReturn(static_cast<QKeyEvent*>(event))) return false;
        auto* route = qobject_cast<ConfirmRoute*>(Route::of(qobject_cast<QWidget*>(watched)));
        if (!route || !route->isOpen()) return false;
        route->confirmButton()->click();
        return true;
    }
};
constexpr double kCardHeight = 230;

QPushButton* roundButton(const QString& text, const QString& fill, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setFixedSize(128, 55);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("QPushButton { background: %1; border: 1px solid #333333;"
                                         " border-radius: 27px; color: #333333; font-size: 18px; font-weight: 500; }")
                              .arg(fill));
    return button;
}

} // namespace

ConfirmRoute::ConfirmRoute(std::function<void()> onConfirm, const ConfirmContent& content, const QString& title,
                           ConfirmOptions options)
    : DialogRoute(nullptr, false, Kind::Confirm), m_onConfirm(std::move(onConfirm)), m_options(std::move(options))
{
    m_slideFraction = 0.05;
    m_entranceMs = 150;
    setContent(buildCard(content, title));
}

QWidget* ConfirmRoute::buildCard(const ConfirmContent& content, const QString& title)
{
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("confirmCard"));
    card->setStyleSheet(QStringLiteral("#confirmCard { background: white; border-radius: 12px; }"));
    card->setFixedSize(kCardWidth, int(m_options.ctxHeight.value_or(kCardHeight)));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* titleLabel = new QLabel(title, card);
    titleLabel->setAlignment(Qt::AlignCenter);
    titleLabel->setWordWrap(true);
    titleLabel->setStyleSheet(QStringLiteral("color: #333333; font-size: 18px; font-weight: 500;"));
    // At most two lines of one font size each; the rest is cut off. The style sheet's font first, or the
    // lines are measured in the default, smaller one and a second line is cut.
    titleLabel->ensurePolished();
    titleLabel->setMaximumHeight(2 * titleLabel->fontMetrics().lineSpacing() + 4);
    auto* titleArea = new QWidget(card);
    titleArea->setFixedHeight(60);
    auto* titleLayout = new QVBoxLayout(titleArea);
    titleLayout->setContentsMargins(12, 0, 12, 0);
    titleLayout->addWidget(titleLabel, 0, Qt::AlignCenter);
    column->addWidget(titleArea);

    if (const auto* text = std::get_if<QString>(&content)) {
        auto* label = new QLabel(*text, card);
        label->setWordWrap(true);
        // Air on both sides of the text, centred under the title, so a short question does not sit
        // against the card's edge.
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setContentsMargins(20, 4, 20, 4);
        label->setStyleSheet(QStringLiteral("color: #333333; font-size: 16px;"));
        column->addWidget(label, 1, Qt::AlignTop);
    } else if (QWidget* view = std::get<QWidget*>(content)) {
        if (m_options.defaultContent.value_or(false)) {
            view->setParent(card);
            column->addWidget(view, 1);
        } else {
            auto* area = new QWidget(card);
            area->setFixedHeight(55);
            auto* areaLayout = new QVBoxLayout(area);
            areaLayout->setContentsMargins(12, 0, 12, 0);
            auto* box = new QFrame(area);
            box->setObjectName(QStringLiteral("confirmInputBox"));
            box->setStyleSheet(QStringLiteral("#confirmInputBox { background: #F3F6FF; border: 1px solid #333333;"
                                              " border-radius: 8px; }"));
            auto* boxLayout = new QHBoxLayout(box);
            boxLayout->setContentsMargins(12, 0, 12, 0);
            view->setParent(box);
            // The field takes the whole box: a click anywhere in it is a click in the field, and a
            // click elsewhere on the card leaves the keys with the field.
            boxLayout->addWidget(view, 1, Qt::AlignVCenter);
            card->setFocusPolicy(Qt::ClickFocus);
            card->setFocusProxy(view);
            areaLayout->addWidget(box, 0, Qt::AlignVCenter);
            column->addWidget(area);
            column->addStretch(1);
        }
    }
    column->addSpacing(16);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(16, 0, 16, 16);
    row->setSpacing(8);
    const QString cancelText = m_options.cancelText.isEmpty() ? t(this, "取消") : m_options.cancelText;
    const QString confirmText = m_options.confirmText.isEmpty() ? t(this, "确定") : m_options.confirmText;
    m_cancel = roundButton(cancelText, QStringLiteral("white"), card);
    m_confirm = roundButton(confirmText,
                            QStringLiteral("qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #CAFF6C,"
                                           " stop:1 #9DFF4A)"),
                            card);
    row->addWidget(m_cancel);
    row->addStretch(1);
    row->addWidget(m_confirm);
    column->addLayout(row);

    connect(m_cancel, &QPushButton::clicked, this, [this] {
        if (m_options.cancelPressed)
            m_options.cancelPressed();
        else
            close();
    });
    connect(m_confirm, &QPushButton::clicked, this, [this] {
        if (m_options.acceptConfirm && !m_options.acceptConfirm()) return;
        const auto onConfirm = m_onConfirm;
        if (close() && onConfirm) onConfirm();
    });
    return card;
}

void ConfirmRoute::confirmOnReturn(QPlainTextEdit* field)
{
    field->installEventFilter(new ConfirmRouteReturnFilter(field));
}

void ConfirmRoute::keyPressEvent(QKeyEvent* event)
{
    if (isPlainReturn(event) && isOpen()) {
        event->accept();
        m_confirm->click();
        return;
    }
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && m_options.escapeCancels && isOpen()) {
        event->accept();
        m_cancel->click();
        return;
    }
    DialogRoute::keyPressEvent(event);
}

bool ConfirmRoute::accepts(CloseCause cause) const
{
    // A tap on the dimmed window closes it, a tap on the card never does; the back key is ignored
    // unless Escape cancels.
    return cause == CloseCause::Pop || cause == CloseCause::Barrier ||
           (cause == CloseCause::Back && m_options.escapeCancels);
}
