#include "QVTagListWidget.h"

#include "App.h"
#include "QVTagListWidgetState.h"
#include "ShownText.h"
#include "component/ImageAssets.h"
#include "component/Route.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int kTagChipGap = 10;
constexpr int kTagChipHeight = 32;
const char* const kTagChipText = "tagChipText";

} // namespace

QVTagListWidget::QVTagListWidget(std::function<void(const QString&)> onChosen, std::function<void()> onTagsChanged,
                                 QWidget* parent)
    : QWidget(parent), m_entry(new QLineEdit(this))
{
    // The chosen callback runs after the sheet has closed: it may open another sheet.
    m_state = new QVTagListWidgetState(App::exists() ? App::app().db() : nullptr,
                                       App::exists() ? &App::app().clock() : nullptr, std::move(onChosen),
                                       std::move(onTagsChanged), this);
    setObjectName(QStringLiteral("tagListSheet"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#tagListSheet { background: white; border-top-left-radius: 12px; "
                                 "border-top-right-radius: 12px; }"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);

    auto* top = new QHBoxLayout;
    top->setSpacing(8);
    m_entry->setMaxLength(QVTagListWidgetState::kMaxEntry);
    m_entry->setPlaceholderText(t(this, "搜索/添加"));
    m_entry->setMinimumHeight(36);
    m_entry->addAction(QIcon(ImageAssets::pixmap(QStringLiteral("assets/images/home_top_search.png"), QSize(16, 16))),
                       QLineEdit::LeadingPosition);
    m_entry->setStyleSheet(QStringLiteral("QLineEdit { background: #F5F6F8; border: none; border-radius: 18px; "
                                          "padding: 0 12px; font-size: 14px; color: #333333; }"));
    top->addWidget(m_entry, 1);
    m_manage = new QPushButton(t(this, "管理"), this);
    auto* add = new QPushButton(t(this, "添加"), this);
    for (QPushButton* button : {m_manage, add}) {
        button->setCursor(Qt::PointingHandCursor);
        button->setFixedHeight(32);
        top->addWidget(button);
    }
    add->setStyleSheet(QStringLiteral("QPushButton { color: #F89706; background: white; border: none; "
                                      "border-radius: 6px; padding: 0 10px; font-size: 14px; }"));
    column->addLayout(top);

    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_flow = new QWidget(m_scroll);
    m_flow->installEventFilter(this);
    m_scroll->setWidget(m_flow);
    // The chips lie on the white sheet, not on a grey viewport.
    m_scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    m_scroll->viewport()->setAutoFillBackground(false);
    m_flow->setAutoFillBackground(false);
    column->addWidget(m_scroll, 1);
    m_empty = new QLabel(t(this, "暂无标签"), this);
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setStyleSheet(QStringLiteral("color: #999999; font-size: 14px;"));
    column->addWidget(m_empty, 1);

    connect(m_manage, &QPushButton::clicked, m_state, &QVTagListWidgetState::toggleManage);
    connect(add, &QPushButton::clicked, this, &QVTagListWidget::confirm);
    // The list narrows as the user types; Return adds the typed tag, as "添加" does (with an empty
    // field it shows every tag again).
    connect(m_entry, &QLineEdit::textChanged, this, &QVTagListWidget::search);
    connect(m_entry, &QLineEdit::returnPressed, this, [this] {
        if (m_entry->text().isEmpty())
            search();
        else
            confirm();
    });
    connect(m_state, &QVTagListWidgetState::changed, this, &QVTagListWidget::rebuild);
    rebuild();
    m_state->initTagsList();
}

QList<QPushButton*> QVTagListWidget::chips() const
{
    QList<QPushButton*> found;
    for (QWidget* box : m_chipBoxes)
        found.append(box->findChild<QPushButton*>(QString::fromLatin1(kTagChipText)));
    return found;
}

QList<QPushButton*> QVTagListWidget::deleteIcons() const
{
    QList<QPushButton*> found;
    for (QWidget* box : m_chipBoxes)
        if (auto* icon = box->findChild<QPushButton*>(QStringLiteral("tagChipDelete"))) found.append(icon);
    return found;
}

void QVTagListWidget::confirm()
{
    const QString text = m_entry->text();
    if (text.isEmpty()) return App::app().toast(t(this, "请输入标签"));
    choose(text);
}

void QVTagListWidget::search()
{
    // Each search narrows the list shown, so the whole list comes back before a new text filters it.
    m_state->searchTags(QString());
    if (!m_entry->text().isEmpty()) m_state->searchTags(m_entry->text());
}

void QVTagListWidget::choose(const QString& tag)
{
    // The route first: the callback may open another sheet.
    QPointer<QVTagListWidgetState> state(m_state);
    if (Route* route = Route::of(this)) route->close();
    if (state) state->creatTags(tag);
}

void QVTagListWidget::askDelete(const QString& tag)
{
    QPointer<QVTagListWidgetState> state(m_state);
    App::app().confirm(
        this,
        [state, tag] {
            if (state) state->deleteTag(tag);
        },
        t(this, "删除此标签，所有包含此标签的卡片均不再包含此标签"), t(this, "确定要删除此标签吗？"));
}

void QVTagListWidget::rebuild()
{
    // A chip may be the one whose tap led here: it goes once its event is over.
    for (QWidget* box : std::as_const(m_chipBoxes)) {
        box->hide();
        box->deleteLater();
    }
    m_chipBoxes.clear();
    const bool manage = m_state->manageMode();
    m_manage->setStyleSheet(QStringLiteral("QPushButton { color: #F89706; background: %1; border: none; "
                                           "border-radius: 6px; padding: 0 10px; font-size: 14px; }")
                                .arg(manage ? QStringLiteral("#F3F6FF") : QStringLiteral("white")));
    for (const QString& tag : m_state->tags()) {
        auto* box = new QWidget(m_flow);
        auto* chip = new QPushButton(tag, box);
        chip->setObjectName(QString::fromLatin1(kTagChipText));
        chip->setCursor(Qt::PointingHandCursor);
        chip->setFixedHeight(kTagChipHeight);
        chip->setStyleSheet(QStringLiteral("QPushButton { color: #F89706; background: #F3F6FF; border: none; "
                                           "border-radius: 6px; padding: 0 12px; font-size: 13px; }"));
        chip->adjustSize();
        chip->move(0, 6);
        int width = chip->width();
        connect(chip, &QPushButton::clicked, this, [this, tag] { choose(tag); });
        if (manage) {
            auto* icon = new QPushButton(box);
            icon->setObjectName(QStringLiteral("tagChipDelete"));
            icon->setFlat(true);
            icon->setCursor(Qt::PointingHandCursor);
            icon->setFixedSize(16, 16);
            icon->setIconSize(QSize(14, 14));
            icon->setIcon(ImageAssets::pixmap(QStringLiteral("assets/images/tag_delete.png"), QSize(14, 14)));
            icon->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
            icon->move(width - 8, 0);
            width += 8;
            connect(icon, &QPushButton::clicked, this, [this, tag] { askDelete(tag); });
        }
        box->setFixedSize(width, kTagChipHeight + 6);
        box->show();
        m_chipBoxes.append(box);
    }
    m_empty->setVisible(m_chipBoxes.isEmpty());
    m_scroll->setVisible(!m_chipBoxes.isEmpty());
    placeChips();
}

void QVTagListWidget::placeChips()
{
    const int available = std::max(1, m_flow->width());
    int x = 0;
    int y = 0;
    for (QWidget* box : std::as_const(m_chipBoxes)) {
        if (x > 0 && x + box->width() > available) {
            x = 0;
            y += box->height() + kTagChipGap;
        }
        box->move(x, y);
        x += box->width() + kTagChipGap;
    }
    const int height = m_chipBoxes.isEmpty() ? 0 : y + m_chipBoxes.last()->height();
    m_flow->setMinimumHeight(height);
}

bool QVTagListWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_flow && event->type() == QEvent::Resize) placeChips();
    return QWidget::eventFilter(watched, event);
}

QSize QVTagListWidget::sizeHint() const
{
    const QSize hint = QWidget::sizeHint();
    return maximumHeight() < QWIDGETSIZE_MAX ? QSize(hint.width(), maximumHeight()) : hint;
}
