/*
 * Builds the page that creates or edits a deck and keeps its controls in step with a
 * QVCreatDeckWidgetState. Taps and typing go into the state object; its changed signal comes back
 * to redraw, which sets the checked marks and the uploaded picture from the state's fields. The
 * colour circles and cover tiles paint themselves and hold no choice of their own beyond the
 * checked flag that redraw gives them. Save is handled by the state, whose finished signal closes
 * the page, while the back arrow closes it directly.
 */
#include "QVCreatDeckWidget.h"

#include "App.h"
#include "HomeCoverPicture.h"
#include "HomeDeckSettings.h"
#include "ShownText.h"
#include "component/ImageAssets.h"
#include "component/Route.h"
#include "component/SelectPhotoDialog.h"

#include <QAbstractButton>
#include <QGridLayout>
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

// A colour circle of the colour row; `index` 0 is the no-colour circle.
class ColorCircle : public QAbstractButton
{
public:
    ColorCircle(int index, QWidget* parent) : QAbstractButton(parent), m_index(index)
    {
        setFixedSize(24, 24);
        setCheckable(true);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The half-pixel inset keeps the 1-pixel outline inside the widget: in a 24-pixel circle
        // the ellipse runs from 0.5 to 23.5, and its stroke reaches exactly 0 and 24.
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        // An index that colorLabel has no colours for is drawn as the no-colour picture instead of
        // a filled circle.
        if (const auto label = HomeDeckSettings::colorLabel(m_index)) {
            p.setBrush(label->first);
            p.setPen(QPen(label->second, 1));
            p.drawEllipse(box);
        } else {
            p.drawPixmap(rect(),
                         ImageAssets::pixmap(QStringLiteral("assets/images/deck_color_index_none.png"), size()));
        }
        if (isChecked()) {
            QPixmap mark = ImageAssets::pixmap(QStringLiteral("assets/images/creat_color_selected.png"), QSize(14, 14));
            if (m_index == 0) {
                // The mark is white; on the no-colour circle it is tinted dark.
                QPainter tint(&mark);
                // SourceIn keeps the mark's own transparency and replaces just its colour, so the
                // fill does not become a dark square. Painting detaches this pixmap from any
                // shared copy, so the white mark stays white for the other circles.
                tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
                tint.fillRect(mark.rect(), QColor(0x333333));
            }
            // Centred: (24 - 14) / 2 = 5 on each side.
            p.drawPixmap(QRect(5, 5, 14, 14), mark);
        }
    }

private:
    int m_index;
};

// A 104 × 104 cover tile: the upload tile (`position` -1) or built-in cover 0 to 5.
class CoverTile : public QAbstractButton
{
public:
    CoverTile(int position, QWidget* parent) : QAbstractButton(parent), m_position(position)
    {
        setFixedSize(104, 104);
        setCheckable(true);
        setCursor(Qt::PointingHandCursor);
    }

    // Shows the picture at `url` on the upload tile, or the plus sign when it is empty. redraw
    // calls this after every state change, so an unchanged address returns at once instead of
    // fetching again.
    void setNetworkPicture(const QString& url)
    {
        if (url == m_url) return;
        m_url = url;
        // The old picture goes before the new one arrives, so the tile never shows a picture that
        // belongs to another address.
        m_image = QImage();
        if (url.isEmpty()) return;
        QPointer<CoverTile> self(this);
        HomeCoverPicture::fetch(this, url, [self, url](const QImage& image) {
            // The answer may come after the tile is gone or after another address was set. If A is
            // asked for and then B, A's late picture fails this test and is dropped.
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
        const QRectF box(rect());
        if (m_position >= 0) {
            // Packaged covers are named from 1 while positions start at 0, so position 0 loads "1"
            // and position 5 loads "6".
            const QPixmap cover = HomeCoverPicture::packaged(QString::number(m_position + 1), size());
            HomeCoverPicture::paintFilled(p, box, cover.toImage(), 12);
        } else if (!m_url.isEmpty()) {
            HomeCoverPicture::paintFilled(p, box, m_image, 12);
        } else {
            QPainterPath path;
            path.addRoundedRect(box, 12, 12);
            p.fillPath(path, QColor(0xF3F6FF));
            const QPixmap add = ImageAssets::pixmap(QStringLiteral("assets/images/creat_deck_add.png"), QSize(32, 32));
            p.drawPixmap(QRect(36, 36, 32, 32), add);
        }
        if (isChecked())
            p.drawPixmap(QRect(width() - 26, height() - 26, 22, 22),
                         ImageAssets::pixmap(QStringLiteral("assets/images/home_image_cover.png"), QSize(22, 22)));
    }

private:
    int m_position;
    // The address last asked for; an arriving picture is kept just when it was fetched for this
    // one.
    QString m_url;
    QImage m_image;
};

QLabel* sectionLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("color: #333333; font-size: 15px; font-weight: 500;"));
    return label;
}

} // namespace

QVCreatDeckWidget::QVCreatDeckWidget(std::optional<DecksModel> deckModel, std::function<void()> onDone, QWidget* parent)
    : QWidget(parent), m_state(new QVCreatDeckWidgetState(std::move(deckModel), std::move(onDone), this))
{
    // Must run before the controls are built, because the name field below takes its first text
    // from the state.
    m_state->initState();
    setObjectName(QStringLiteral("creatDeck"));
    // A QWidget subclass paints its style sheet background only with this attribute set.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#creatDeck { background: white; }"));

    // The bar: back arrow and title.
    m_back = new QPushButton(this);
    m_back->setObjectName(QStringLiteral("back"));
    m_back->setIcon(QIcon(ImageAssets::pixmap(QStringLiteral("assets/images/qv_nav_back.png"))));
    m_back->setIconSize(QSize(24, 24));
    m_back->setFlat(true);
    m_back->setFixedSize(40, 40);
    connect(m_back, &QPushButton::clicked, this, &QVCreatDeckWidget::closePage);
    m_title = new QLabel(t(this, m_state->isEdit() ? "编辑记忆库" : "创建记忆库"), this);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setStyleSheet(QStringLiteral("color: #333333; font-size: 18px; font-weight: 600;"));
    auto* bar = new QHBoxLayout;
    bar->addWidget(m_back);
    bar->addWidget(m_title, 1);
    // Matches the 40-pixel back button on the other side, so the title sits in the middle of the
    // bar.
    bar->addSpacing(40);

    m_name = new QLineEdit(m_state->name, this);
    m_name->setPlaceholderText(t(this, "请输入名称"));
    m_name->setMinimumHeight(48);
    m_name->setStyleSheet(QStringLiteral("QLineEdit { background: #F3F6FF; border: 1px solid #333333; border-radius: "
                                         "8px; padding: 0 12px; font-size: 16px; color: #333333; }"));
    // Connected after the field got its first text. The state is written without a changed signal,
    // so typing causes no redraw.
    connect(m_name, &QLineEdit::textChanged, this, [this](const QString& text) { m_state->name = text; });

    auto* colors = new QHBoxLayout;
    colors->setSpacing(16);
    for (int i = 1; i <= 8; ++i) {
        // Labels 1 to 7 come first and the no-colour circle, index 0, is last. It therefore sits
        // in list slot 7, which colorButton and redraw both rely on.
        const int index = i == 8 ? 0 : i;
        auto* circle = new ColorCircle(index, this);
        circle->setObjectName(QStringLiteral("color%1").arg(index));
        connect(circle, &QAbstractButton::clicked, this, [this, index] { m_state->tapColor(index); });
        m_colors.append(circle);
        colors->addWidget(circle);
    }
    colors->addStretch(1);

    auto* tiles = new QGridLayout;
    tiles->setSpacing(12);
    auto* upload = new CoverTile(-1, this);
    upload->setObjectName(QStringLiteral("uploadTile"));
    m_upload = upload;
    connect(upload, &QAbstractButton::clicked, this, [this] {
        // The first tap selects the tile and a tap while it is selected opens the picker;
        // tapUploadTile tells the two apart.
        if (m_state->tapUploadTile()) openPhotoPicker();
        // A click on a checkable button flips its mark by itself, and tapUploadTile sends no
        // changed signal when the tile was already selected. Without this the second tap would
        // leave the tile unmarked.
        redraw();
    });
    tiles->addWidget(upload, 0, 0);
    for (int i = 0; i < 6; ++i) {
        auto* tile = new CoverTile(i, this);
        tile->setObjectName(QStringLiteral("cover%1").arg(i));
        connect(tile, &QAbstractButton::clicked, this, [this, i] { m_state->tapCover(i); });
        m_covers.append(tile);
        // The upload tile holds cell 0, so cover i takes cell i + 1 in rows of three: cover 2 goes
        // to row 1, column 0, and cover 5 to row 2, column 0.
        tiles->addWidget(tile, (i + 1) / 3, (i + 1) % 3);
    }

    m_save = new QPushButton(t(this, m_state->isEdit() ? "修改" : "创建"), this);
    m_save->setObjectName(QStringLiteral("saveDeck"));
    m_save->setFixedHeight(55);
    m_save->setCursor(Qt::PointingHandCursor);
    m_save->setStyleSheet(QStringLiteral(
        "QPushButton { border: 2px solid #333333; border-radius: 27px; font-size: 17px; font-weight: 600; color: "
        "#333333; background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #CAFF6C, stop:1 #9DFF4A); }"));
    connect(m_save, &QPushButton::clicked, m_state, &QVCreatDeckWidgetState::save);
    // Return in the name field goes through the button, so both ways of saving share one path.
    connect(m_name, &QLineEdit::returnPressed, m_save, &QPushButton::click);

    // Created without a parent because the scroll area takes ownership in setWidget. Controls made
    // with the page as parent move under the form when their layouts join it.
    auto* form = new QWidget;
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(20, 8, 20, 20);
    column->setSpacing(12);
    column->addWidget(m_name);
    column->addSpacing(8);
    column->addWidget(sectionLabel(t(this, "颜色标签"), form));
    column->addLayout(colors);
    column->addSpacing(8);
    column->addWidget(sectionLabel(t(this, "选择/上传封面"), form));
    column->addLayout(tiles);
    column->addStretch(1);
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(form);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->addLayout(bar);
    page->addWidget(scroll, 1);
    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(20, 8, 20, 24);
    bottom->addWidget(m_save);
    page->addLayout(bottom);

    connect(m_state, &QVCreatDeckWidgetState::changed, this, &QVCreatDeckWidget::redraw);
    connect(m_state, &QVCreatDeckWidgetState::finished, this, &QVCreatDeckWidget::closePage);
    // initState ran before the connections and sends no signal, so the first marks and the stored
    // cover are put on the controls here.
    redraw();
}

// Copies the chosen colour, cover and uploaded address from the state to the controls. The name
// field is left alone, since it is the source of the name.
void QVCreatDeckWidget::redraw()
{
    for (int i = 0; i < m_colors.size(); ++i) {
        const int index = i == 7 ? 0 : i + 1;
        // setChecked does not emit clicked, so setting the marks cannot call tapColor or tapCover
        // and loop back here.
        m_colors[i]->setChecked(m_state->colorIndex == index);
    }
    m_upload->setChecked(m_state->coverIndex == QVCreatDeckWidgetState::kUploadedCover);
    // The cast holds because the constructor assigns m_upload nothing but a CoverTile; a button of
    // another class there would break it.
    static_cast<CoverTile*>(m_upload)->setNetworkPicture(m_state->uploadedCoverUrl);
    for (int i = 0; i < m_covers.size(); ++i)
        m_covers[i]->setChecked(m_state->coverIndex == i);
    for (QAbstractButton* b : m_colors)
        b->update();
    m_upload->update();
}

void QVCreatDeckWidget::openPhotoPicker()
{
    // The dialog's callback can outlast the page. The guarded pointer turns a photo picked after
    // the state is gone into no action.
    QPointer<QVCreatDeckWidgetState> state(m_state);
    App::app().dialog(this, new SelectPhotoDialog([state](const QString& path) {
                          if (state) state->uploadCover(path);
                      }),
                      true);
}

// Shared by the back arrow and the state's finished signal. Without an enclosing route nothing
// happens.
void QVCreatDeckWidget::closePage()
{
    if (Route* route = Route::of(this)) route->close();
}
