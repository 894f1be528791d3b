/*
 * Builds the form for publishing one deck and ties it to a state object that holds the entered
 * values and runs the export. What the user types goes from the fields into the state's setters,
 * and the state's changed signal leads to redraw, which copies the cover, the tile texts and the
 * button's state back to the page. A click on publish goes straight to the state, and its signals
 * open the progress dialog, feed it and close it, and finally close the page.
 */
#include "QVHomeDecksPushWidget.h"

#include "App.h"
#include "HomeCoverPicture.h"
#include "QVDeckPushSelectStageWidget.h"
#include "QVDeckPushSelectTagWidget.h"
#include "QVDecksExportingWidget.h"
#include "ShownText.h"
#include "component/ImageAssets.h"
#include "component/NavBackButton.h"
#include "component/Route.h"
#include "component/RouteStack.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

const QString kFieldStyle =
    QStringLiteral("QLineEdit { background: #F3F6FF; border: 1px solid #333333; border-radius: 8px; padding: 0 12px; "
                   "font-size: 16px; color: #333333; }");

// The 150 × 150 cover box: the store's default cover with the "set cover" mark over it, or empty.
class PushCoverBox : public QWidget
{
public:
    explicit PushCoverBox(QWidget* parent) : QWidget(parent) { setFixedSize(150, 150); }

    void setUrl(const QString& url)
    {
        // redraw passes the address on every change of the state, so an unchanged one must not
        // start another fetch.
        if (url == m_url) return;
        m_url = url;
        // Cleared at once, so the previous cover is not shown under the new address while the new
        // picture loads.
        m_image = QImage();
        update();
        if (url.isEmpty()) return;
        QPointer<PushCoverBox> self(this);
        HomeCoverPicture::fetch(this, url, [self, url](const QImage& image) {
            // The answer may come after the box is deleted, when the QPointer has turned null, or
            // after another address was set; in both cases it is dropped.
            if (!self || self->m_url != url) return;
            self->m_image = image;
            self->update();
        });
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        if (m_url.isEmpty()) {
            QPainterPath path;
            path.addRoundedRect(QRectF(rect()), 12, 12);
            p.fillPath(path, QColor(0xF3F6FF));
            return;
        }
        HomeCoverPicture::paintFilled(p, QRectF(rect()), m_image, 12);
        // Half the mark's size is taken off the middle: in the 150 px box it starts at 75 - 20 =
        // 55 in both directions.
        const QRect centre(QPoint(width() / 2 - 20, height() / 2 - 20), QSize(40, 40));
        p.drawPixmap(centre,
                     ImageAssets::pixmap(QStringLiteral("assets/images/settingCoverCenter.png"), centre.size()));
    }

private:
    QString m_url;
    QImage m_image;
};

// The stage and label tiles: the chosen text and the arrow that says a picker opens.
class PushSelectTile : public QAbstractButton
{
public:
    explicit PushSelectTile(QWidget* parent) : QAbstractButton(parent)
    {
        setFixedHeight(48);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
        p.fillPath(path, QColor(0xF3F6FF));
        p.setPen(QPen(QColor(0x333333), 1));
        p.drawPath(path);
        QFont f = font();
        f.setPixelSize(16);
        p.setFont(f);
        // The text is drawn with the pen left from the outline. It ends 40 px before the right
        // edge and the arrow starts 32 px before it, which leaves a gap of 8.
        p.drawText(rect().adjusted(12, 0, -40, 0), Qt::AlignVCenter | Qt::AlignLeft, text());
        p.drawPixmap(
            QRect(width() - 32, (height() - 20) / 2, 20, 20),
            ImageAssets::pixmap(QStringLiteral("assets/images/push_deck_selct_tile_arrow.png"), QSize(20, 20)));
    }
};

QLabel* caption(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("color: #333333; font-size: 15px; font-weight: 500;"));
    return label;
}

QLineEdit* field(const QString& hint, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setPlaceholderText(hint);
    edit->setMinimumHeight(48);
    edit->setStyleSheet(kFieldStyle);
    return edit;
}

} // namespace

// The state is a child of the page and so is deleted with it; callbacks that can outlive the page
// have to guard their pointer to it.
QVHomeDecksPushWidget::QVHomeDecksPushWidget(DecksModel decksModel, QWidget* parent)
    : QWidget(parent), m_state(new QVHomeDecksPushWidgetState(std::move(decksModel), this))
{
    setObjectName(QStringLiteral("decksPush"));
    // A QWidget subclass paints its style sheet background only with this attribute. The rule
    // names the object, so the white does not spread to the child widgets.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#decksPush { background: white; }"));

    QHBoxLayout* bar = NavBackButton::titledBar(this, t(this, "发布记忆库"));

    auto* cover = new PushCoverBox(this);
    // redraw casts m_cover back to PushCoverBox without a check, so nothing but this type may be
    // stored there.
    m_cover = cover;
    auto* coverCaption = new QLabel(t(this, "设置封面"), this);
    coverCaption->setStyleSheet(QStringLiteral(
        "QLabel { background: #333333; color: white; border-radius: 12px; padding: 4px 14px; font-size: 13px; }"));

    m_name = field(t(this, "请输入名称"), this);
    m_name->setObjectName(QStringLiteral("pushName"));
    connect(m_name, &QLineEdit::textChanged, m_state, &QVHomeDecksPushWidgetState::setName);
    m_introduction = field(t(this, "请输入介绍"), this);
    m_introduction->setObjectName(QStringLiteral("pushIntroduction"));
    // The field itself stops at the state's limit, so longer typed or pasted text is cut before it
    // reaches setIntroduction.
    m_introduction->setMaxLength(QVHomeDecksPushWidgetState::kIntroductionLimit);
    connect(m_introduction, &QLineEdit::textChanged, m_state, &QVHomeDecksPushWidgetState::setIntroduction);
    m_stageTile = new PushSelectTile(this);
    m_stageTile->setObjectName(QStringLiteral("pushStage"));
    connect(m_stageTile, &QAbstractButton::clicked, this, &QVHomeDecksPushWidget::openStagePicker);
    m_labelTile = new PushSelectTile(this);
    m_labelTile->setObjectName(QStringLiteral("pushLabel"));
    connect(m_labelTile, &QAbstractButton::clicked, this, &QVHomeDecksPushWidget::openLabelPicker);
    m_price = field(t(this, "请输入定价"), this);
    m_price->setObjectName(QStringLiteral("pushPrice"));
    connect(m_price, &QLineEdit::textChanged, m_state, &QVHomeDecksPushWidgetState::setPrice);
    // The red asterisk needs QLabel to recognise the string as rich text, which makes the
    // translated caption part of the markup as well.
    auto* priceCaption = new QLabel(QStringLiteral("<span style=\"color:#FF3B30\">*</span> ") + t(this, "定价"), this);
    priceCaption->setStyleSheet(QStringLiteral("color: #333333; font-size: 15px; font-weight: 500;"));
    auto* currency = new QLabel(QStringLiteral("¥"), this);
    currency->setStyleSheet(QStringLiteral("color: #333333; font-size: 17px;"));
    auto* priceRow = new QHBoxLayout;
    priceRow->addWidget(m_price, 1);
    priceRow->addSpacing(8);
    priceRow->addWidget(currency);

    m_publish = new QPushButton(t(this, "发布记忆库"), this);
    m_publish->setObjectName(QStringLiteral("pushPublish"));
    m_publish->setFixedHeight(55);
    m_publish->setCursor(Qt::PointingHandCursor);
    m_publish->setStyleSheet(QStringLiteral(
        "QPushButton { border: 2px solid #333333; border-radius: 27px; font-size: 17px; font-weight: 600; color: "
        "#333333; background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #CAFF6C, stop:1 #9DFF4A); }"));
    connect(m_publish, &QPushButton::clicked, m_state, &QVHomeDecksPushWidgetState::exportDeck);

    // Created without a parent because the scroll area takes ownership in setWidget. The fields
    // made with the page as parent move under this form when its layout takes them in.
    auto* form = new QWidget;
    form->setObjectName(QStringLiteral("decksPushForm"));
    form->setAttribute(Qt::WA_StyledBackground);
    form->setStyleSheet(QStringLiteral("#decksPushForm { background: white; }"));
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(20, 8, 20, 20);
    column->setSpacing(10);
    column->addWidget(cover, 0, Qt::AlignHCenter);
    column->addWidget(coverCaption, 0, Qt::AlignHCenter);
    column->addSpacing(8);
    column->addWidget(m_name);
    column->addWidget(caption(t(this, "卡包介绍"), form));
    column->addWidget(m_introduction);
    column->addWidget(caption(t(this, "阶段"), form));
    column->addWidget(m_stageTile);
    column->addWidget(caption(t(this, "标签"), form));
    column->addWidget(m_labelTile);
    column->addWidget(priceCaption);
    column->addLayout(priceRow);
    column->addSpacing(16);
    column->addWidget(m_publish);
    column->addStretch(1);
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(form);
    // The form follows the width of the scroll area and scrolls once it needs more height than
    // there is; spare height goes to the stretch at the end of the column.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 8, 0, 0);
    page->addLayout(bar);
    page->addWidget(scroll, 1);

    connect(m_state, &QVHomeDecksPushWidgetState::changed, this, &QVHomeDecksPushWidget::redraw);
    connect(m_state, &QVHomeDecksPushWidgetState::showExporting, this, &QVHomeDecksPushWidget::showExporting);
    connect(m_state, &QVHomeDecksPushWidgetState::exportStatus, this, [this](const QString& status) {
        // A status that arrives while there is no dialog is dropped.
        if (m_dialog) m_dialog->onStatus(status);
    });
    connect(m_state, &QVHomeDecksPushWidgetState::closeRequested, this, &QVHomeDecksPushWidget::closeAfterPublish);
    connect(m_state, &QVHomeDecksPushWidgetState::published, this, &QVHomeDecksPushWidget::leaveAfterPublish);
    // Comes after the connections on purpose: setText fires textChanged, so the name also passes
    // through setName. initState runs last, when the page is filled and its slots are connected to
    // whatever the state sends.
    m_name->setText(m_state->name());
    redraw();
    m_state->initState();
}

// Takes everything from the state, so it can run as often as needed. The text fields are left
// alone, since writing to them here would disturb the user's typing.
void QVHomeDecksPushWidget::redraw()
{
    static_cast<PushCoverBox*>(m_cover)->setUrl(m_state->coverUrl());
    m_stageTile->setText(m_state->stageText());
    m_labelTile->setText(m_state->labelText());
    m_stageTile->update();
    m_labelTile->update();
    // Once the deck is published the button is disabled, so a click cannot start a second export.
    m_publish->setEnabled(!m_state->isPublished());
}

void QVHomeDecksPushWidget::openStagePicker()
{
    // The picker holds this callback on its own, so the state is watched through a QPointer: a
    // choice made after the page and its state are gone does nothing.
    QPointer<QVHomeDecksPushWidgetState> state(m_state);
    App::app().routerPush(this, new QVDeckPushSelectStageWidget(m_state->stageEntries(), [state](const Json& entry) {
                              if (state) state->chooseStage(entry);
                          }));
}

void QVHomeDecksPushWidget::openLabelPicker()
{
    // Guarded in the same way as the stage picker, since the label picker can also outlive the
    // page.
    QPointer<QVHomeDecksPushWidgetState> state(m_state);
    App::app().routerPush(this, new QVDeckPushSelectTagWidget(m_state->labelEntries(), [state](const Json& entry) {
                              if (state) state->chooseLabel(entry);
                          }));
}

void QVHomeDecksPushWidget::showExporting()
{
    // Each publish shows a dialog of its own, starting at "导出中～".
    m_dialog = new QVDecksExportingWidget;
    // The route is kept so that both closing functions can tell whether the dialog is still open.
    // A new publish replaces the dialog and the route together.
    m_dialogRoute = App::app().dialog(this, m_dialog, true);
}

// Closes one layer per call. With the dialog open, only the dialog goes, whatever `topRoute` says;
// with no dialog open, `topRoute` decides whether the page may close.
void QVHomeDecksPushWidget::closeAfterPublish(bool topRoute)
{
    if (m_dialogRoute && m_dialogRoute->isOpen()) {
        m_dialogRoute->close();
        return;
    }
    if (!topRoute) return;
    // The page closes itself only while it is what the user sees.
    Route* own = Route::of(this);
    RouteStack* stack = App::app().navigator();
    // A page without a route, already closed or covered by another route is left as it is.
    if (own && own->isOpen() && stack && stack->top() == own) own->close();
}

void QVHomeDecksPushWidget::leaveAfterPublish()
{
    // The store has the deck: the success notice stays, the filled form goes, so nothing invites a second
    // send. Only while the page is what the user sees; another page over it stays.
    if (m_dialogRoute && m_dialogRoute->isOpen()) m_dialogRoute->close();
    Route* own = Route::of(this);
    RouteStack* stack = App::app().navigator();
    if (own && own->isOpen() && stack && stack->top() == own) own->close();
}
