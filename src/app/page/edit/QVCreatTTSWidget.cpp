/*
 * Builds the sheet that turns a typed text into a speech clip and hands the clip's path to its
 * opener. The widget keeps no clip data itself: button presses go to the state object, whose
 * changed() signal runs redraw(), which reads the selected chip, the clip path and the playing
 * flag back. The text is passed along when the convert button is pressed. insert() takes the
 * finished path, closes the surrounding route and then calls the callback.
 */
#include "QVCreatTTSWidget.h"

#include "App.h"
#include "QVCreatTTSWidgetState.h"
#include "common/Notices.h"
#include "component/ImageAssets.h"
#include "component/Route.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBoundaryFinder>
#include <QVBoxLayout>

QVCreatTTSWidget::QVCreatTTSWidget(std::function<void(const QString&)> onInsert, QWidget* parent)
    : QVCreatTTSWidget(std::move(onInsert), SpeechClipServices::fromApp(), parent)
{
}

// The state is created as a child of this widget, so it is destroyed together with the sheet.
QVCreatTTSWidget::QVCreatTTSWidget(std::function<void(const QString&)> onInsert, SpeechClipServices services,
                                   QWidget* parent)
    : QWidget(parent), m_onInsert(std::move(onInsert)), m_state(new QVCreatTTSWidgetState(std::move(services), this))
{
    setObjectName(QStringLiteral("creatTts"));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("#creatTts { background: white; }"));
    // build() has to run before the first redraw(), which uses the play button and the chips it
    // creates. The signal is connected before the voices are requested, so an answer that comes
    // back at once still reaches redraw().
    build();
    connect(m_state, &QVCreatTTSWidgetState::changed, this, &QVCreatTTSWidget::redraw);
    redraw();
    m_state->getMicsoftPerson();
}

void QVCreatTTSWidget::build()
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 8, 16, 16);
    column->setSpacing(12);

    auto* titleRow = new QHBoxLayout;
    auto* title = new QLabel(App::changeLangeString(this, QStringLiteral("TTS")), this);
    title->setStyleSheet(QStringLiteral("color: #333333; font-size: 16px; font-weight: 500;"));
    m_insert = new QPushButton(App::changeLangeString(this, QStringLiteral("插入")), this);
    m_insert->setFlat(true);
    m_insert->setCursor(Qt::PointingHandCursor);
    m_insert->setStyleSheet(QStringLiteral("QPushButton { color: #76E00E; font-size: 15px; border: none; }"));
    titleRow->addWidget(title);
    titleRow->addStretch(1);
    titleRow->addWidget(m_insert);
    column->addLayout(titleRow);

    m_text = new QPlainTextEdit(this);
    m_text->setStyleSheet(QStringLiteral("QPlainTextEdit { background: #F3F6FB; border: none; border-radius: 8px; "
                                         "color: #333333; font-size: 15px; padding: 6px; }"));
    m_text->setMinimumHeight(120);
    column->addWidget(m_text, 1);
    connect(m_text, &QPlainTextEdit::textChanged, this, &QVCreatTTSWidget::limitText);

    auto* chips = new QGridLayout;
    chips->setHorizontalSpacing(8);
    chips->setVerticalSpacing(8);
    const auto& types = QVCreatTTSWidgetState::typeList();
    for (int i = 0; i < types.size(); ++i) {
        auto* chip = new QPushButton(App::changeLangeString(this, QString::fromUtf8(types[i].label)), this);
        chip->setCursor(Qt::PointingHandCursor);
        chip->setFixedHeight(28);
        // The index is captured by value, so each chip keeps its own. It must match the position
        // in typeList(), since selectChip() and redraw() both identify a chip by it.
        connect(chip, &QPushButton::clicked, m_state, [this, i] { m_state->selectChip(i); });
        // Six chips to a row: index 7 lands in row 1, column 1.
        chips->addWidget(chip, i / 6, i % 6);
        m_chips.append(chip);
    }
    column->addLayout(chips);

    auto* actions = new QHBoxLayout;
    m_play = new QPushButton(this);
    m_play->setFlat(true);
    m_play->setFixedSize(44, 44);
    m_play->setIconSize(QSize(40, 40));
    m_play->setCursor(Qt::PointingHandCursor);
    m_play->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    m_convert = new QPushButton(App::changeLangeString(this, QStringLiteral("转换")), this);
    m_convert->setFixedHeight(40);
    m_convert->setCursor(Qt::PointingHandCursor);
    m_convert->setStyleSheet(QStringLiteral("QPushButton { background: #76E00E; color: white; border: none; "
                                            "border-radius: 20px; font-size: 15px; padding: 0 32px; }"));
    actions->addWidget(m_play);
    actions->addStretch(1);
    actions->addWidget(m_convert);
    column->addLayout(actions);

    connect(m_play, &QPushButton::clicked, m_state, &QVCreatTTSWidgetState::togglePlay);
    // The text is read at the press, so later typing does not change a conversion already under
    // way.
    connect(m_convert, &QPushButton::clicked, this, [this] { m_state->convert(m_text->toPlainText()); });
    connect(m_insert, &QPushButton::clicked, this, &QVCreatTTSWidget::insert);
}

void QVCreatTTSWidget::limitText()
{
    // The box takes 150 characters as the reader counts them; the button refuses what is longer in
    // UTF-16 units.
    const QString text = m_text->toPlainText();
    // Walks grapheme boundaries and cuts at the 150th if text remains behind it. For 151 plain
    // letters that boundary is position 150, below the size of 151, so the last letter is dropped;
    // exactly 150 letters pass untouched.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() != -1) {
        if (++count == QVCreatTTSWidgetState::kMaxTextUnits && finder.position() < text.size()) {
            // Replacing the text would emit textChanged and enter this method again, so the box's
            // signals are held back until the return.
            const QSignalBlocker block(m_text);
            m_text->setPlainText(text.left(finder.position()));
            // setPlainText() puts the cursor at the start; moving it to the end lets typing
            // continue there.
            m_text->moveCursor(QTextCursor::End);
            return;
        }
    }
}

void QVCreatTTSWidget::redraw()
{
    for (int i = 0; i < m_chips.size(); ++i) {
        const bool selected = i == m_state->selectedChip();
        m_chips[i]->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: black; border: 1px solid "
                                                 "#E5E5E5; border-radius: 14px; font-size: 13px; padding: 0 10px; }")
                                      .arg(selected ? QStringLiteral("#76E00E") : QStringLiteral("white")));
    }
    // The path is emptied when a conversion starts, so the button disappears until the new clip is
    // ready.
    m_play->setVisible(!m_state->clipPath().isEmpty());
    m_play->setIcon(ImageAssets::pixmap(m_state->isPlaying() ? QStringLiteral("assets/images/creat_tts_zanting.png")
                                                             : QStringLiteral("assets/images/creat_tts_bofang.png"),
                                        QSize(40, 40)));
    // The object name follows the playing flag, so the button can be looked up by what a press
    // would do.
    m_play->setObjectName(m_state->isPlaying() ? QStringLiteral("ttsPause") : QStringLiteral("ttsPlay"));
}

void QVCreatTTSWidget::insert()
{
    const QString path = m_state->clipPath();
    if (path.isEmpty()) {
        Notices::current().toast(App::changeLangeString(this, QStringLiteral("还没有生成任何语音")));
        return;
    }
    // Closing the route may destroy this widget, so the path and the callback are local copies and
    // no member is touched after the close.
    const auto onInsert = m_onInsert;
    if (Route* route = Route::of(this)) route->close();
    if (onInsert) onInsert(path);
}
