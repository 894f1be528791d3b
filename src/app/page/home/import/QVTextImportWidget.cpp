#include "QVTextImportWidget.h"

#include "QVImporterTargetRows.h"
#include "SeparatorBox.h"
#include "ShownText.h"
#include "component/NavBackButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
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

QVTextImportWidget::QVTextImportWidget(std::function<void()> onDone, QWidget* parent, TextImportOptions options)
    : QWidget(parent), m_state(new QVTextImportWidgetState(std::move(options), this)), m_onDone(std::move(onDone))
{
    setObjectName(QStringLiteral("textImport"));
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
    connect(m_start, &QPushButton::clicked, this, [this] {
        takeTypedText();
        m_state->creatCards();
    });
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(8, 4, 8, 4);
    bar->addWidget(back);
    bar->addWidget(title, 1);
    bar->addWidget(m_start);

    m_rows = new QVImporterTargetRows(m_state->targets, this);
    connect(m_rows, &QVImporterTargetRows::changed, this, [this] {
        m_state->targets = m_rows->targets();
        redraw();
    });

    m_fieldSeparator = separatorBox(m_state->fieldSeparatorController, this);
    m_fieldSeparator->setObjectName(QStringLiteral("fieldSeparator"));
    m_fieldSeparator->setPlaceholderText(t(this, "请输入字段分割符"));
    connect(m_fieldSeparator, &SeparatorBox::separatorChanged, this, [this](const QString& text) {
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
    // A loaded file may run to hundreds of megabytes: a keystroke only marks the text as typed, and the
    // state takes it when a run starts.
    connect(m_text, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_showingContent) m_typed = true;
    });
    auto* cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(14, 12, 14, 14);
    cardLayout->setSpacing(10);
    cardLayout->addLayout(heading);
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
    redraw();
}

void QVTextImportWidget::redraw()
{
    m_text->setPlaceholderText(m_state->hintText());
    m_start->setEnabled(!m_state->isRunning());
}

void QVTextImportWidget::showContent()
{
    m_showingContent = true;
    m_text->setPlainText(m_state->contentController);
    m_showingContent = false;
    m_typed = false;
}

void QVTextImportWidget::takeTypedText()
{
    if (!m_typed) return;
    m_state->contentController = m_text->toPlainText();
    m_typed = false;
}

void QVTextImportWidget::routeClosed(const QVariant&)
{
    auto onDone = std::exchange(m_onDone, nullptr);
    if (!onDone) return;
    if (!m_state->handOverRun(onDone)) onDone();
}
