#include "ImportDialog.h"

#include "App.h"
#include "common/Notices.h"
#include "component/ImageAssets.h"
#include "component/QVNoticeOverlay.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kImportDialogWidth = 246;
constexpr int kImportDialogHeight = 160;
constexpr int kReasonWidth = 270;
constexpr int kReasonMinHeight = 150;

bool holdsCjk(const QString& text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        const QChar::Script script = c.script();
        return script == QChar::Script_Han || script == QChar::Script_Hiragana || script == QChar::Script_Katakana ||
               script == QChar::Script_Hangul;
    });
}

// The families that stand in for Chinese give the curly quotes a full square, which in a sentence of
// Latin letters reads as a gap on each side; there the quotes come from a Latin family, at their width.
QString reasonMarkup(const QString& text)
{
    static const QString quotes = QStringLiteral("\u201C\u201D\u2018\u2019");
    QString markup;
    const bool latin = !holdsCjk(text);
    for (const QChar c : text) {
        const QString escaped = c == QLatin1Char('\n') ? QStringLiteral("<br>") : QString(c).toHtmlEscaped();
        markup += latin && quotes.contains(c) ? QStringLiteral("<span style=\"font-family: 'Segoe UI', 'Noto Sans', "
                                                               "'DejaVu Sans', sans-serif;\">%1</span>")
                                                    .arg(escaped)
                                              : escaped;
    }
    return markup;
}

// The reason a package was refused, with the button that closes it.
class ReasonNotice : public QWidget
{
public:
    ReasonNotice(const QString& text, std::function<void()> onOk)
    {
        setObjectName(QStringLiteral("importReasonNotice"));
        setAttribute(Qt::WA_TranslucentBackground);
        setFixedWidth(kReasonWidth);
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(20, 28, 20, 18);
        auto* label = new QLabel(reasonMarkup(text), this);
        label->setTextFormat(Qt::RichText);
        label->setObjectName(QStringLiteral("reasonText"));
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(QStringLiteral("color: #333333; font-size: 16px;"));
        column->addWidget(label, 1);
        auto* ok = new QPushButton(App::changeLangeString(this, QStringLiteral("好的")), this);
        ok->setObjectName(QStringLiteral("reasonOk"));
        ok->setCursor(Qt::PointingHandCursor);
        ok->setFixedHeight(40);
        ok->setStyleSheet(QStringLiteral("QPushButton { background: #333333; color: white; border: none;"
                                         " border-radius: 20px; font-size: 15px; }"));
        column->addWidget(ok);
        // A long reason (the newer-format one) grows the card rather than being cut off.
        setFixedHeight(std::max(kReasonMinHeight, column->totalHeightForWidth(kReasonWidth)));
        connect(ok, &QPushButton::clicked, this, [onOk] { onOk(); });
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(rect(), 12, 12);
    }
};

} // namespace

ImportDialog::ImportDialog(ImportDialogState::OnDone onDone, QString filePath, QWidget* parent)
    : ImportDialog(std::move(onDone), std::move(filePath), ImportDialogState::Options{}, parent)
{
}

ImportDialog::ImportDialog(ImportDialogState::OnDone onDone, QString filePath, ImportDialogState::Options options,
                           QWidget* parent)
    : QWidget(parent), m_state(new ImportDialogState(std::move(onDone), std::move(filePath), std::move(options), this))
{
    setObjectName(QStringLiteral("importDialog"));
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(kImportDialogWidth, kImportDialogHeight);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 22, 16, 14);
    column->setSpacing(0);
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("importPicture"));
    picture->setPixmap(ImageAssets::pixmap(QStringLiteral("assets/images/importing_apkg.png"), QSize(64, 64)));
    picture->setAlignment(Qt::AlignCenter);
    column->addWidget(picture);
    column->addSpacing(16);
    m_status = new QLabel(m_state->status(), this);
    m_status->setObjectName(QStringLiteral("importStatus"));
    m_status->setAlignment(Qt::AlignCenter);
    m_status->setWordWrap(true);
    QFont font = m_status->font();
    font.setPointSize(16);
    m_status->setFont(font);
    m_status->setStyleSheet(QStringLiteral("color: black;"));
    column->addWidget(m_status);
    column->addStretch(1);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("importProgress"));
    m_progress->setRange(0, 1000);
    m_progress->setTextVisible(false);
    m_progress->setFixedHeight(3);
    m_progress->setStyleSheet(QStringLiteral("QProgressBar { background: #EEEEEE; border: none; border-radius: 1px; }"
                                             " QProgressBar::chunk { background: #9DFF4A; border-radius: 1px; }"));
    m_progress->setVisible(false);
    column->addWidget(m_progress);

    // The merge's texts ("正在处理第 145 个媒体文件") can be wider than the card: they get smaller, never cut.
    const auto showStatus = [this](const QString& text) {
        QFont fitted = m_status->font();
        const int room = kImportDialogWidth - 32;
        // The outcome has a second line; each line fits on its own, and one still too wide wraps.
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (int size = 16; size > 10; --size) {
            fitted.setPointSize(size);
            const QFontMetrics metrics(fitted);
            if (std::all_of(lines.cbegin(), lines.cend(),
                            [&](const QString& line) { return metrics.horizontalAdvance(line) <= room; }))
                break;
        }
        m_status->setFont(fitted);
        m_status->setText(text);
        // A line that still does not fit wraps, and the card grows to hold it rather than cut it off.
        const int needed = layout()->totalHeightForWidth(kImportDialogWidth);
        setFixedHeight(std::max(kImportDialogHeight, needed));
    };
    showStatus(m_state->status());
    connect(m_state, &ImportDialogState::statusChanged, this, showStatus);
    connect(m_state, &ImportDialogState::progressChanged, this, [this](double fraction) {
        m_progress->setVisible(fraction >= 0);
        if (fraction >= 0) m_progress->setValue(qRound(qBound(0.0, fraction, 1.0) * 1000));
    });
    connect(m_state, &ImportDialogState::reasonNotice, this, &ImportDialog::showReason);
    // Started once the caller has put the dialog on screen, so that a notice opens above it.
    QMetaObject::invokeMethod(m_state, &ImportDialogState::onCreate, Qt::QueuedConnection);
    // Closing the application stops the job at its next row; the rollback then leaves nothing behind.
    connect(qApp, &QCoreApplication::aboutToQuit, m_state, &ImportDialogState::requestStop);
}

Route* ImportDialog::openReasonNotice(QObject* context, const QString& text, Route::OnClosed onClosed)
{
    // The refusal is read alone: no toast or status of the work before it stays above it.
    Notices::current().dismissLoading();
    if (auto* overlay = dynamic_cast<QVNoticeOverlay*>(&Notices::current())) overlay->dismissToast();
    return App::app().dialog(context, new ReasonNotice(text, [] { App::app().pop(); }), false, std::move(onClosed));
}

void ImportDialog::showReason(const QString& text)
{
    // Its last status ("Reading the file") would show under the refusal as if the work went on.
    hide();
    QPointer<ImportDialogState> state(m_state);
    Route* route = openReasonNotice(this, text, [state](const QVariant&) {
        if (state) state->reasonNoticeClosed();
    });
    // Without a window there is nothing to close: the import ends at once.
    if (!route) m_state->reasonNoticeClosed();
}

void ImportDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(rect(), 12, 12);
}
