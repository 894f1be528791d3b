/*
 * Builds a scrolling sheet of tiles grouped in white boxes and reports the type code of the tapped
 * one. The constructor lists the tiles box by box, makes a button for each and ties its click to
 * choose(), which closes the sheet and then calls the stored callback. The first tap uses that
 * callback up, so one sheet reports at most one choice. open() puts a new sheet on a modal page.
 */
#include "QVImportSelectTypeWidget.h"

#include "App.h"
#include "component/ImageAssets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <utility>

namespace {

constexpr int kImportTypeSheetHeight = 560;
constexpr int kContentHeight = 515;
constexpr int kTitleHeight = 55;
constexpr int kTileHeight = 54;

// One tile of the sheet. The constructor fills it by position, so the fields must stay in the
// order code, label, icon.
struct Tile
{
    // Handed to the callback and also put in the button's object name: code 12 gives
    // "importTile12". It does not follow the tile's place on screen.
    int code;
    QString label;
    const char* icon;
};

// The button has no text of its own: icon, text and arrow are labels laid out on top of it. They
// let mouse events through, so a press anywhere on the row reaches the button. The caller still
// has to put the button in a layout and connect it.
QPushButton* tileButton(QWidget* parent, const Tile& tile)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QStringLiteral("importTile%1").arg(tile.code));
    button->setProperty("code", tile.code);
    button->setAccessibleName(tile.label);
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedHeight(kTileHeight);
    button->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; }"
                                         " QPushButton:pressed { background: #F2F2F2; }"));
    auto* row = new QHBoxLayout(button);
    row->setContentsMargins(16, 0, 12, 0);
    row->setSpacing(12);
    auto* icon = new QLabel(button);
    icon->setPixmap(ImageAssets::pixmap(QString::fromLatin1(tile.icon), QSize(28, 28)));
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(icon);
    // A right-to-left mark makes a text that begins with a product name read from the right as the screen does.
    const bool mirrored = parent->layoutDirection() == Qt::RightToLeft;
    auto* label = new QLabel(mirrored ? QChar(0x200F) + tile.label : tile.label, button);
    label->setObjectName(QStringLiteral("tileLabel"));
    label->setStyleSheet(QStringLiteral("color: #333333; font-size: 15px;"));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Beside its icon even when the text begins with a product name written the other way.
    label->setAlignment(Qt::AlignVCenter | Qt::AlignAbsolute | (mirrored ? Qt::AlignRight : Qt::AlignLeft));
    // Stretch 1 gives the text the spare width, which keeps the arrow at the far edge.
    row->addWidget(label, 1);
    auto* arrow = new QLabel(button);
    arrow->setPixmap(ImageAssets::pixmap(QStringLiteral("assets/images/deck_setting_arrorw.png"), QSize(16, 16)));
    arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(arrow);
    return button;
}

// Styled by object name because QLabel is a QFrame too: a plain QFrame rule would also paint the
// labels inside the tiles. With no margins or spacing, five tiles make a box 5 × 54 = 270 high.
QFrame* box(QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QStringLiteral("tileBox"));
    frame->setStyleSheet(QStringLiteral("QFrame#tileBox { background: white; border-radius: 12px; }"));
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    return frame;
}

} // namespace

QVImportSelectTypeWidget::QVImportSelectTypeWidget(std::function<void(int)> onSelect, QWidget* parent)
    : QWidget(parent), m_onSelect(std::move(onSelect))
{
    setObjectName(QStringLiteral("importSelectType"));
    const auto translated = [this](const char* text) { return App::changeLangeString(this, QString::fromUtf8(text)); };
    // Screen order, not code order; the two prefixes (product names) are never translated.
    const QList<QList<Tile>> boxes{
        {{0, translated("文本批量制卡"), "assets/images/import_cards_text.png"}},
        {{1, QStringLiteral("Anki.apkg ") + translated("(Anki导入)"), "assets/images/anki_icon_import.png"},
         {3, QStringLiteral("Word ") + translated("(点点制卡)"), "assets/images/import_word_icon.png"},
         {4, translated("Excel制卡"), "assets/images/import_excel_icon.png"},
         {2, translated("PDF制卡"), "assets/images/pdf_import.png"},
         {12, translated("OPML大纲脑图"), "assets/images/xmind_icon.png"}},
        {{5, translated("图片/视频批量制卡"), "assets/images/import_image_icon.png"},
         {6, translated("全自动制卡"), "assets/images/zhinengzhika.png"}},
    };

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("importTypeScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(scroll);

    // Built without a parent because setWidget() below takes ownership. That call comes last,
    // since the scroll area needs the content's layout in place.
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("importTypeContent"));
    content->setMinimumHeight(kContentHeight);
    content->setStyleSheet(QStringLiteral("QWidget#importTypeContent { background: #F5F6F8; }"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 0, 16, 16);
    column->setSpacing(10);
    auto* title = new QLabel(translated("导入文件"), content);
    title->setObjectName(QStringLiteral("importTypeTitle"));
    title->setAlignment(Qt::AlignCenter);
    title->setFixedHeight(kTitleHeight);
    title->setStyleSheet(QStringLiteral("color: #333333; font-size: 17px; font-weight: 600;"));
    column->addWidget(title);
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        QFrame* frame = box(content);
        for (const Tile& tile : boxes[i]) {
            QPushButton* button = tileButton(frame, tile);
            frame->layout()->addWidget(button);
            m_tiles.append(button);
            // The code is captured by value, since the tile lists end with the constructor.
            connect(button, &QPushButton::clicked, this, [this, code = tile.code] { choose(code); });
        }
        column->addWidget(frame);
    }
    column->addStretch(1);
    scroll->setWidget(content);
}

Route* QVImportSelectTypeWidget::open(QObject* context, std::function<void(int)> onSelect)
{
    return App::app().modalPage(context, new QVImportSelectTypeWidget(std::move(onSelect)),
                                SheetOptions{.height = kImportTypeSheetHeight});
}

// Emptying m_onSelect makes a second tap return early, and the local function stays valid even if
// closing the sheet destroys this widget. With no callback the tap does nothing and the sheet
// stays open.
void QVImportSelectTypeWidget::choose(int code)
{
    // The sheet closes first, so the importer opens on the page below it and going back skips the sheet.
    auto onSelect = std::exchange(m_onSelect, nullptr);
    if (!onSelect) return;
    // Without a running App there is nothing to pop, but the choice is still reported.
    if (App::exists()) App::app().pop();
    onSelect(code);
}
