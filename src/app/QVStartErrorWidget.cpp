/*
 * Turns a CollectionProblem into a full page. The problem's kind picks the title and the sentence
 * of cause, its message goes in grey underneath, and two buttons pass their clicks to the caller's
 * callbacks. Everything is worked out once in the constructor, including the fixed heights of the
 * two wrapped texts, so a text changed later would also need its height set again.
 */
#include "QVStartErrorWidget.h"

#include "App.h"
#include "ShownText.h"
#include "component/MirrorUtil.h"
#include "service/DbService.h"
#include "service/FileService.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QVStartErrorWidget::QVStartErrorWidget(const CollectionProblem& problem, std::function<void()> onRetry,
                                       std::function<void()> onQuit, QWidget* parent)
    : QWidget(parent), m_title(new QLabel(this)), m_cause(new QLabel(this)),
      m_detail(new QLabel(problem.message, this)), m_retry(new QPushButton(t(this, "重试"), this)),
      m_quit(new QPushButton(t(this, "退出"), this))
{
    setObjectName(QStringLiteral("startError"));
    // A QWidget subclass does not paint a style sheet background by itself; without this attribute
    // the page colour would be missing.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral(
        "#startError { background: #F3F6FB; }"
        "QPushButton { min-width: 128px; min-height: 48px; border: 1px solid #333333; border-radius: 24px;"
        " font-size: 17px; font-weight: 500; color: #333333; background: white; }"
        "QPushButton#retry { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #CAFF6C, stop:1 #9DFF4A); }"));
    // Must match the "QPushButton#retry" selector above, which gives this button its gradient in
    // place of the plain white.
    m_retry->setObjectName(QStringLiteral("retry"));

    // A problem without a path falls back to the one DbService reports as tried, so the sentences
    // below have a file to name.
    const QString path =
        problem.path.isEmpty() ? QDir::toNativeSeparators(DbService::collectionPathTried()) : problem.path;
    // Paths keep their own order inside a sentence of any reading direction.
    const QString file = MirrorUtil::isolatedLeftToRight(path);
    QString cause;
    // There is no default case: a kind added to the enum needs its own case here, or the page
    // shows an empty title and cause.
    switch (problem.kind) {
    case CollectionProblem::Kind::NewerVersion:
        m_title->setText(t(this, "记忆库来自更新版本的 Morvane"));
        cause = t(this, "记忆库文件 %1 由更新版本的 Morvane 写入，这个版本无法打开它。文件保持原样，未做任何改动。"
                        "请安装最新版本后再试。")
                    .arg(file);
        break;
    case CollectionProblem::Kind::NotACollection:
        m_title->setText(t(this, "这不是 Morvane 的记忆库"));
        cause = t(this, "文件 %1 是其他程序的数据库，不是记忆库。文件保持原样，未做任何改动。"
                        "请把它移走后重试。")
                    .arg(file);
        break;
    case CollectionProblem::Kind::Unreadable:
        m_title->setText(t(this, "记忆库无法打开"));
        cause = t(this, "记忆库文件 %1 无法打开。文件保持原样，未做任何改动。").arg(file);
        break;
    case CollectionProblem::Kind::CannotWrite:
        // The last part of the path tells the two apart: when it equals kCollectionFileName the
        // sentence speaks of a file, otherwise of a folder. The test reads the plain path, not the
        // variant prepared for display.
        m_title->setText(t(this, "无法写入记忆库"));
        // The collection file itself, or the folder it lives in (or would be made in).
        cause = (QFileInfo(path).fileName() != QLatin1String(FileService::kCollectionFileName)
                     ? t(this, "无法写入文件夹 %1，请检查这个文件夹的权限。"
                               "记忆库文件保持原样，未做任何改动。")
                     : t(this, "无法写入文件 %1，请检查这个文件的权限。"
                               "记忆库文件保持原样，未做任何改动。"))
                    .arg(file);
        break;
    case CollectionProblem::Kind::SetAside:
        m_title->setText(t(this, "记忆库已损坏，已移到备份文件夹"));
        // This kind names the place the file was moved to, not the path worked out above.
        cause = t(this, "记忆库文件缺少设置数据，无法使用。原文件已移到 %1，并已新建一个记忆库。")
                    .arg(MirrorUtil::isolatedLeftToRight(QDir::toNativeSeparators(problem.setAsidePath)));
        break;
    }
    m_cause->setText(cause);

    m_title->setWordWrap(true);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setStyleSheet(QStringLiteral("color: #333333; font-size: 22px; font-weight: 600;"));
    m_cause->setWordWrap(true);
    m_cause->setAlignment(Qt::AlignCenter);
    m_cause->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_cause->setStyleSheet(QStringLiteral("color: #333333; font-size: 15px;"));
    // The text and this width have to be set before the height is computed below, since that step
    // asks for the height at the label's current width, here 560.
    m_cause->setFixedWidth(560);
    // What the database layer said, for a report.
    m_detail->setWordWrap(true);
    m_detail->setAlignment(Qt::AlignCenter);
    m_detail->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_detail->setStyleSheet(QStringLiteral("color: #8A8A8A; font-size: 13px;"));
    m_detail->setFixedWidth(560);
    // A hidden label takes no room in the column, so without a message only the spacings around it
    // remain.
    m_detail->setVisible(!problem.message.isEmpty());
    // Wrapped text of a fixed width: its height is known, and a centring layout would not ask for it.
    for (QLabel* label : {m_cause, m_detail})
        label->setFixedHeight(label->heightForWidth(label->width()) + 4);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_quit);
    buttons->addSpacing(16);
    buttons->addWidget(m_retry);
    buttons->addStretch(1);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(32, 32, 32, 32);
    // This stretch and the one at the end share the spare height equally, which keeps the block in
    // the middle of the page.
    column->addStretch(1);
    column->addWidget(m_title);
    column->addSpacing(16);
    column->addWidget(m_cause, 0, Qt::AlignHCenter);
    column->addSpacing(10);
    column->addWidget(m_detail, 0, Qt::AlignHCenter);
    column->addSpacing(28);
    column->addLayout(buttons);
    column->addStretch(1);

    // The lambda holds its own copy of the callback, so the caller's may go away. An empty
    // std::function throws when called, hence the test; a caller may pass nullptr for either one.
    connect(m_retry, &QPushButton::clicked, this, [onRetry] {
        if (onRetry) onRetry();
    });
    connect(m_quit, &QPushButton::clicked, this, [onQuit] {
        if (onQuit) onQuit();
    });
}

QString QVStartErrorWidget::titleText() const
{
    return m_title->text();
}

QString QVStartErrorWidget::causeText() const
{
    // The two texts as they are read on the page: "A" with detail "B" gives "A", a line break and
    // "B", while an empty detail adds no trailing break.
    return m_detail->text().isEmpty() ? m_cause->text() : m_cause->text() + QStringLiteral("\n") + m_detail->text();
}
