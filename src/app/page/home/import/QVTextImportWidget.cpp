/*
 * Builds the text-to-cards page and keeps it in step with the state object behind it. Clicks and
 * separator edits go to the state; it answers with a change signal, on which the buttons, the
 * hint, the read-only flag and the load row are worked out again, or with a replacement signal, on
 * which the text area is given another document. The text area edits a document owned by the
 * state, and this fixes the order in which the two are set up and torn down. On closing, a load is
 * cancelled and the completion callback goes to a run still going on or is called at once.
 */
#include "QVTextImportWidget.h"

#include "QVImporterTargetRows.h"
#include "SeparatorBox.h"
#include "ShownText.h"
#include "component/NavBackButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace {

QLabel* textImportLabel(const QString& text, QWidget* parent, const char* style)
{
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(QString::fromLatin1(style));
    return label;
}

SeparatorBox* separatorBox(const QString& text, QWidget* parent)
{
    auto* box = new SeparatorBox(text, parent);
    box->setFixedSize(72, 32);
    box->setAlignment(Qt::AlignCenter);
    box->setStyleSheet(QStringLiteral(
        "QLineEdit { background: #F5F6FA; border: 1px solid #E3E5EC; border-radius: 6px; font-size: 14px; }"));
    return box;
}

} // namespace

// The state is made before any widget, because the target rows and the separator boxes take their
// first values from it. As a child of the page it is deleted with it.
QVTextImportWidget::QVTextImportWidget(std::function<void()> onDone, QWidget* parent, TextImportOptions options)
    : QWidget(parent), m_state(new QVTextImportWidgetState(std::move(options), this)), m_onDone(std::move(onDone))
{
    setObjectName(QStringLiteral("textImport"));
    // Without this attribute a QWidget subclass does not paint the background its style sheet
    // gives it. The id selector keeps the white from spreading to the child widgets.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#textImport { background: white; }"));

    auto* back = new NavBackButton(this);
    auto* title = textImportLabel(t(this, "文本制卡"), this, "color: #333333; font-size: 18px; font-weight: 600;");
    title->setAlignment(Qt::AlignCenter);
    m_start = new QPushButton(t(this, "开始制卡"), this);
    m_start->setObjectName(QStringLiteral("startImport"));
    m_start->setFlat(true);
    m_start->setCursor(Qt::PointingHandCursor);
    m_start->setStyleSheet(QStringLiteral(
        "QPushButton { color: #1DB954; font-size: 15px; font-weight: 600; border: none; padding: 0 12px; }"
        "QPushButton:disabled { color: #A8DDB9; }"));
    connect(m_start, &QPushButton::clicked, m_state, &QVTextImportWidgetState::creatCards);
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(8, 4, 8, 4);
    bar->addWidget(back);
    bar->addWidget(title, 1);
    bar->addWidget(m_start);

    m_rows = new QVImporterTargetRows(m_state->targets, this);
    connect(m_rows, &QVImporterTargetRows::changed, this, [this] {
        // The rows work on their own choice, so it is copied back whole before the redraw: the
        // hint is composed from the note type held in the state.
        m_state->targets = m_rows->targets();
        redraw();
    });

    m_fieldSeparator = separatorBox(m_state->fieldSeparatorController, this);
    m_fieldSeparator->setObjectName(QStringLiteral("fieldSeparator"));
    m_fieldSeparator->setPlaceholderText(t(this, "请输入字段分割符"));
    connect(m_fieldSeparator, &SeparatorBox::separatorChanged, this, [this](const QString& text) {
        // A note type without a built-in sample has its hint joined with this separator, so the
        // redraw shows the edit at once: "**" changed to ";" turns "Front**Back" into
        // "Front;Back".
        m_state->fieldSeparatorController = text;
        redraw();
    });
    m_cardSeparator = separatorBox(m_state->cardSeparatorController, this);
    m_cardSeparator->setObjectName(QStringLiteral("cardSeparator"));
    connect(m_cardSeparator, &SeparatorBox::separatorChanged, this, [this](const QString& text) {
        m_state->cardSeparatorController = text;
        redraw();
    });
    const char* labelStyle = "color: #333333; font-size: 14px;";
    auto* separators = new QHBoxLayout;
    separators->addWidget(textImportLabel(t(this, "字段分隔符"), this, labelStyle));
    separators->addWidget(m_fieldSeparator);
    separators->addStretch(1);
    separators->addWidget(textImportLabel(t(this, "卡片之间分隔符"), this, labelStyle));
    separators->addWidget(m_cardSeparator);

    auto* card = new QWidget(this);
    card->setObjectName(QStringLiteral("textImportCard"));
    card->setAttribute(Qt::WA_StyledBackground);
    card->setStyleSheet(QStringLiteral("#textImportCard { background: #F5F6FA; border-radius: 10px; }"));
    m_load = new QPushButton(t(this, "导入.txt文本"), card);
    m_load->setObjectName(QStringLiteral("loadTextFile"));
    m_load->setCursor(Qt::PointingHandCursor);
    m_load->setStyleSheet(QStringLiteral("QPushButton { color: #333333; font-size: 13px; border: 1px solid #333333; "
                                         "border-radius: 14px; padding: 4px 12px; background: white; }"));
    connect(m_load, &QPushButton::clicked, m_state, &QVTextImportWidgetState::importTextFile);
    auto* heading = new QHBoxLayout;
    heading->addWidget(
        textImportLabel(t(this, "请按如下格式加文本内容"), card, "color: #333333; font-size: 15px; font-weight: 500;"),
        1);
    heading->addWidget(m_load);
    m_text = new QPlainTextEdit(card);
    m_text->setObjectName(QStringLiteral("textContent"));
    m_text->setStyleSheet(QStringLiteral("QPlainTextEdit { background: white; border: none; border-radius: 8px; "
                                         "font-size: 14px; color: #333333; padding: 6px; }"));
    // The text lives in the state's document, which the text area shows in its own font.
    m_text->ensurePolished();
    // Polishing has applied the style sheet by now, so font() already carries the 14px size. Read
    // earlier, it could still be the default font, and the state gives this font to later
    // documents too.
    m_state->setContentFont(m_text->font());
    auto* cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(14, 12, 14, 14);
    cardLayout->setSpacing(10);
    cardLayout->addLayout(heading);
    cardLayout->addWidget(loadRow(card));
    cardLayout->addWidget(m_text, 1);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(16, 8, 16, 16);
    body->setSpacing(14);
    body->addWidget(m_rows);
    body->addLayout(separators);
    body->addWidget(card, 1);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addLayout(bar);
    page->addLayout(body, 1);

    connect(m_state, &QVTextImportWidgetState::changed, this, &QVTextImportWidget::redraw);
    connect(m_state, &QVTextImportWidgetState::contentReplaced, this, &QVTextImportWidget::showContent);
    // The state made its first document in its own constructor, before its signal could be
    // connected, so the text area has to be given that document by hand.
    showContent();
    redraw();
}

// Deleting the text area here also takes it out of its parent's list of children, so it is not
// deleted a second time when the card goes.
QVTextImportWidget::~QVTextImportWidget()
{
    // The text area shows the state's document: it goes first, before the state (the first child) takes
    // its document with it.
    delete m_text;
}

// A file's load: a thin bar as the notice overlay draws one, its status and "取消", which leaves the text
// as it was.
QWidget* QVTextImportWidget::loadRow(QWidget* parent)
{
    m_loadRow = new QWidget(parent);
    m_loadBar = new QProgressBar(m_loadRow);
    m_loadBar->setRange(0, 1000);
    m_loadBar->setTextVisible(false);
    m_loadBar->setFixedHeight(6);
    m_cancelLoad = new QPushButton(t(this, "取消"), m_loadRow);
    m_cancelLoad->setObjectName(QStringLiteral("cancelLoad"));
    m_cancelLoad->setFlat(true);
    m_cancelLoad->setCursor(Qt::PointingHandCursor);
    m_cancelLoad->setStyleSheet(QStringLiteral("QPushButton { color: #333333; font-size: 13px; border: none; }"));
    connect(m_cancelLoad, &QPushButton::clicked, m_state, &QVTextImportWidgetState::cancelLoad);
    // The fraction is clamped before it is scaled, because QProgressBar ignores a value outside
    // its range: 0.4567 sets 456, and anything above 1 sets 1000. With the bar as context object
    // the connection ends when the bar is destroyed.
    connect(m_state, &QVTextImportWidgetState::loadProgressChanged, m_loadBar,
            [this](double fraction) { m_loadBar->setValue(int(qBound(0.0, fraction, 1.0) * 1000)); });
    auto* row = new QHBoxLayout(m_loadRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    row->addWidget(m_loadBar, 1);
    row->addWidget(textImportLabel(t(this, "加载中"), m_loadRow, "color: #666666; font-size: 13px;"));
    row->addWidget(m_cancelLoad);
    // Hidden explicitly from the start, since redraw takes a hidden row during a load as the sign
    // that the load has just begun.
    m_loadRow->hide();
    return m_loadRow;
}

// Works everything out from the state's present values and remembers nothing, so it can be called
// after any change and as often as needed.
void QVTextImportWidget::redraw()
{
    m_text->setPlaceholderText(m_state->hintText());
    // A run and a load each block the start of the other, so both buttons follow the same flag.
    // Only a run locks the text, though: a load fills a document of its own and does not read this
    // one.
    const bool busy = m_state->isRunning() || m_state->isLoading();
    m_start->setEnabled(!busy);
    m_load->setEnabled(!busy);
    // The run takes its text from the text area's document over several turns of the event loop.
    m_text->setReadOnly(m_state->isRunning());
    // The bar goes back to zero once per load, on the redraw that is about to show the row; later
    // redraws leave the progress alone. isHidden() is used because isVisible() is also false while
    // the page itself is not on screen.
    if (m_state->isLoading() && m_loadRow->isHidden()) m_loadBar->setValue(0);
    m_loadRow->setVisible(m_state->isLoading());
}

void QVTextImportWidget::showContent()
{
    // The text area does not take ownership; the document stays a child of the state. The state
    // deletes the previous document only after this call has moved the text area off it.
    m_text->setDocument(&m_state->contentController());
}

void QVTextImportWidget::routeClosed(const QVariant&)
{
    m_state->cancelLoad();
    // Emptying the member first makes a second close do nothing, so the callback cannot run twice.
    auto onDone = std::exchange(m_onDone, nullptr);
    if (!onDone) return;
    // The callback is passed as a copy, which leaves this one callable when no run takes it over.
    if (!m_state->handOverRun(onDone)) onDone();
}
