#include "QVNoticeOverlay.h"

#include "common/CjkText.h"

#include "App.h"
#include "common/Log.h"

#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kToastMs = 2000;
constexpr int kNoticeMs = 2000;

} // namespace

QVNoticeOverlay::QVNoticeOverlay(QWidget* parent)
    : QWidget(parent), m_toast(new QLabel(this)), m_statusBox(new QWidget(this)), m_symbol(new QLabel(m_statusBox)),
      m_statusText(new QLabel(m_statusBox)), m_progress(new QProgressBar(m_statusBox)), m_toastTimer(new QTimer(this)),
      m_statusTimer(new QTimer(this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    setAttribute(Qt::WA_NoSystemBackground, true);

    m_toast->setWordWrap(true);
    m_toast->setAlignment(Qt::AlignCenter);
    m_toast->setStyleSheet(QStringLiteral("background: rgba(0, 0, 0, 186); color: white; font-size: 16px;"
                                          " padding: 10px 16px; border-radius: 8px;"));
    m_toast->hide();

    m_statusBox->setObjectName(QStringLiteral("noticeBox"));
    m_statusBox->setAttribute(Qt::WA_StyledBackground, true);
    m_statusBox->setStyleSheet(QStringLiteral("#noticeBox { background: rgba(0, 0, 0, 200); border-radius: 10px; }"
                                              "QLabel { color: white; background: transparent; }"));
    auto* column = new QVBoxLayout(m_statusBox);
    column->setContentsMargins(24, 20, 24, 20);
    column->setSpacing(10);
    m_symbol->setAlignment(Qt::AlignCenter);
    m_symbol->setStyleSheet(QStringLiteral("font-size: 28px;"));
    m_statusText->setAlignment(Qt::AlignCenter);
    m_statusText->setWordWrap(true);
    m_statusText->setStyleSheet(QStringLiteral("font-size: 15px;"));
    m_progress->setRange(0, 1000);
    m_progress->setTextVisible(false);
    m_progress->setFixedHeight(6);
    column->addWidget(m_symbol);
    column->addWidget(m_progress);
    column->addWidget(m_statusText);
    m_statusBox->hide();

    m_toastTimer->setSingleShot(true);
    connect(m_toastTimer, &QTimer::timeout, m_toast, &QWidget::hide);
    m_statusTimer->setSingleShot(true);
    connect(m_statusTimer, &QTimer::timeout, this, &QVNoticeOverlay::dismiss);
}

// Services hand over the fixed (Chinese) texts of the table; a text already in English (translated before it
// came here), or one the table lacks, shows as it is.
QString QVNoticeOverlay::shownNotice(const QString& text) const
{
    return holdsCjk(text) ? App::changeLangeString(this, text) : text;
}

void QVNoticeOverlay::toast(const QString& text)
{
    m_lastToast = shownNotice(text);
    m_toast->setText(m_lastToast);
    m_toast->show();
    m_toast->raise();
    placeChildren();
    m_toastTimer->start(kToastMs);
}

bool QVNoticeOverlay::isToastShown() const
{
    return !m_toast->isHidden();
}

void QVNoticeOverlay::loadingStatus(const QString& text)
{
    // A progress bar without a range runs as a busy indicator.
    showStatus(text, QString(), -1.0, true);
}

void QVNoticeOverlay::progress(const QString& status, double fraction)
{
    showStatus(status, QString(), qBound(0.0, fraction, 1.0), true);
}

void QVNoticeOverlay::success(const QString& text)
{
    showStatus(text, QStringLiteral("✓"), std::nullopt, false);
    m_statusTimer->start(kNoticeMs);
}

void QVNoticeOverlay::error(const QString& text)
{
    qCWarning(lcApp) << "error notice:" << text;
    // A refusal is read alone: a "please wait" toast from before it goes.
    dismissToast();
    showStatus(text, QStringLiteral("✕"), std::nullopt, false);
    m_statusTimer->start(kNoticeMs);
}

void QVNoticeOverlay::dismiss()
{
    m_statusTimer->stop();
    m_statusBox->hide();
    m_statusText->clear();
    m_blocking = false;
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
}

void QVNoticeOverlay::dismissToast()
{
    m_toastTimer->stop();
    m_toast->hide();
}

void QVNoticeOverlay::dismissLoading()
{
    if (m_blocking) dismiss();
}

QString QVNoticeOverlay::statusText() const
{
    return m_statusBox->isHidden() ? QString() : m_statusText->text();
}

void QVNoticeOverlay::showStatus(const QString& text, const QString& symbol, std::optional<double> fraction,
                                 bool blocking)
{
    m_statusTimer->stop();
    m_statusText->setText(shownNotice(text));
    m_symbol->setText(symbol);
    m_symbol->setVisible(!symbol.isEmpty());
    m_progress->setVisible(fraction.has_value());
    if (fraction && *fraction < 0) {
        m_progress->setRange(0, 0);
    } else if (fraction) {
        m_progress->setRange(0, 1000);
        m_progress->setValue(int(*fraction * 1000));
    }
    m_blocking = blocking;
    // While something loads, the screens below take no input.
    setAttribute(Qt::WA_TransparentForMouseEvents, !blocking);
    m_statusBox->show();
    m_statusBox->raise();
    placeChildren();
}

void QVNoticeOverlay::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeChildren();
}

void QVNoticeOverlay::placeChildren()
{
    const int maxWidth = qMin(width() - 48, 420);
    // A wrapped label guesses a narrow width and breaks short texts: a text that fits on one line keeps
    // it, and only a longer one wraps at the maximum width.
    m_toast->ensurePolished();
    m_toast->setWordWrap(false);
    const QSize oneLine = m_toast->sizeHint();
    const bool fits = oneLine.width() <= qMax(120, maxWidth);
    m_toast->setWordWrap(!fits);
    const int toastWidth = fits ? qMax(120, oneLine.width()) : qMax(120, maxWidth);
    m_toast->setFixedSize(toastWidth, fits ? oneLine.height() : m_toast->heightForWidth(toastWidth));
    m_toast->move((width() - m_toast->width()) / 2, (height() - m_toast->height()) / 2);
    const int boxWidth = qBound(160, m_statusBox->sizeHint().width(), qMax(160, maxWidth));
    m_statusBox->setFixedWidth(boxWidth);
    // The size hint does not know that a long text wraps at this width: ask the layout for the height.
    m_statusBox->setFixedHeight(m_statusBox->hasHeightForWidth() ? m_statusBox->heightForWidth(boxWidth)
                                                                 : m_statusBox->sizeHint().height());
    m_statusBox->move((width() - m_statusBox->width()) / 2, (height() - m_statusBox->height()) / 2);
}
