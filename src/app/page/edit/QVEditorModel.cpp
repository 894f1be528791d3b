/*
 * Builds a page of four plain text fields over one note type and keeps a state object in step with
 * them. The constructor creates the state from the JSON it is given, fills the fields from the
 * state's strings, and then connects each field so that an edit is copied back at once. Saving
 * therefore reads nothing from the widgets: save() asks the state to write what it holds and
 * reports the outcome. The back button just closes the page, so edits that were not saved go with
 * the state.
 */
#include "QVEditorModel.h"

#include "App.h"
#include "PickerPage.h"
#include "QVEditorModelState.h"
#include "ShownText.h"
#include "common/Log.h"
#include "common/Notices.h"
#include "component/ImageAssets.h"
#include "component/MirrorUtil.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

QVEditorModel::QVEditorModel(Json model, QWidget* parent) : QWidget(parent)
{
    // Without an App both pointers are null: the page still opens and can be edited, but the
    // state's save() then returns an error because it has no owner.
    m_state = new QVEditorModelState(std::move(model), App::exists() ? App::app().colRowOwner() : nullptr,
                                     App::exists() ? &App::app().clock() : nullptr, this);
    setObjectName(QStringLiteral("modelSource"));
    // A QWidget subclass does not paint a style sheet background unless this attribute is set. The
    // id selector in the sheet keeps the colour from reaching the child widgets.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#modelSource { background: #F3F6FB; }"));

    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("modelSourceBar"));
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setStyleSheet(QStringLiteral("#modelSourceBar { background: white; }"));
    bar->setFixedHeight(44);
    auto* back = new QPushButton(bar);
    back->setObjectName(QStringLiteral("back"));
    back->setFlat(true);
    back->setCursor(Qt::PointingHandCursor);
    back->setFixedSize(44, 44);
    back->setIconSize(QSize(24, 24));
    back->setIcon(ImageAssets::pixmap(QStringLiteral("assets/images/qv_nav_back.png"), QSize(24, 24)));
    back->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    auto* title = new QLabel(t(this, "编辑模板"), bar);
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("color: #333333; font-size: 17px; font-weight: 600;"));
    m_save = new QPushButton(t(this, "保存"), bar);
    m_save->setCursor(Qt::PointingHandCursor);
    m_save->setFixedHeight(28);
    m_save->setStyleSheet(QStringLiteral(
        "QPushButton { color: #333333; font-size: 13px; padding: 0 14px; border: 1px solid #333333; "
        "border-radius: 14px; background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #E9FFD2, stop:1 #B6FF5D); }"));
    auto* barLine = new QHBoxLayout(bar);
    barLine->setContentsMargins(MirrorUtil::readingMargins(4, 0, 12, 0));
    barLine->addWidget(back);
    barLine->addWidget(title, 1);
    barLine->addWidget(m_save);

    // Created without a parent because the scroll area takes ownership in setWidget() below.
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("modelSourceBody"));
    body->setStyleSheet(QStringLiteral("#modelSourceBody { background: #F3F6FB; }"));
    auto* fields = new QVBoxLayout(body);
    fields->setContentsMargins(16, 12, 16, 24);
    fields->setSpacing(8);
    // Adds a caption and an editor to the column and returns the editor for its member. It
    // captures the locals by reference, so it must not be kept beyond this constructor.
    const auto field = [&](const char* label, const QString& text, int height) {
        auto* caption = new QLabel(t(this, label), body);
        caption->setStyleSheet(QStringLiteral("color: #333333; font-size: 15px; font-weight: 500;"));
        fields->addWidget(caption);
        auto* edit = new QPlainTextEdit(text, body);
        edit->setPlaceholderText(t(this, "编辑样式"));
        edit->setFixedHeight(height);
        edit->setStyleSheet(QStringLiteral("QPlainTextEdit { background: white; border: none; border-radius: 10px; "
                                           "padding: 6px; font-size: 14px; color: #333333; }"));
        fields->addWidget(edit);
        fields->addSpacing(8);
        return edit;
    };
    m_name = field("修改模板名称", m_state->name, 66);
    m_qfmt = field("编辑模板正面代码", m_state->qfmt, 308);
    m_afmt = field("编辑模板背面代码", m_state->afmt, 308);
    m_css = field("编辑样式 CSS", m_state->css, 308);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    // The body follows the viewport's width. The editors alone take 66 + 3 * 308 = 990 pixels in
    // height, so the page is usually scrolled vertically.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(body);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(bar);
    page->addWidget(scroll, 1);

    // Connected after the fields got their first text, so filling them does not write back into
    // the state. From here on the state's strings equal the fields' contents, which save() relies
    // on.
    connect(m_name, &QPlainTextEdit::textChanged, this, [this] { m_state->name = m_name->toPlainText(); });
    connect(m_qfmt, &QPlainTextEdit::textChanged, this, [this] { m_state->qfmt = m_qfmt->toPlainText(); });
    connect(m_afmt, &QPlainTextEdit::textChanged, this, [this] { m_state->afmt = m_afmt->toPlainText(); });
    connect(m_css, &QPlainTextEdit::textChanged, this, [this] { m_state->css = m_css->toPlainText(); });
    connect(back, &QPushButton::clicked, this, [this] { PickerPage::close(this); });
    connect(m_save, &QPushButton::clicked, this, &QVEditorModel::save);
}

// On failure the message goes to the log and the method returns before the toast, so the success
// toast stands for a write the state has confirmed. The fields keep their text either way.
void QVEditorModel::save()
{
    if (auto saved = m_state->save(); !saved) {
        qCWarning(lcApp).noquote() << "note type not saved:" << saved.error().message;
        return;
    }
    Notices::current().toast(t(this, "保存成功"));
}
