#include "QVStudyShareWidget.h"

#include "App.h"
#include "common/StringUtil.h"
#include "component/RepaintBoundaryUtils.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QVStudyShareWidget::QVStudyShareWidget(const QString& sfld, const QString& flds, const QString& deckName,
                                       QWidget* parent)
    : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    m_card = new QWidget(this);
    m_card->setObjectName(QStringLiteral("shareCard"));
    m_card->setAttribute(Qt::WA_StyledBackground);
    m_card->setStyleSheet(QStringLiteral("#shareCard { background: white; border-radius: 12px; }"));
    auto* cardColumn = new QVBoxLayout(m_card);
    cardColumn->setContentsMargins(20, 20, 20, 20);
    auto* title = new QLabel(StringUtil::removeHtmlTags(sfld), m_card);
    title->setWordWrap(true);
    title->setStyleSheet(QStringLiteral("font-size: 20px; font-weight: 600; color: #333333;"));
    cardColumn->addWidget(title);
    auto* deck = new QLabel(deckName, m_card);
    deck->setStyleSheet(QStringLiteral("font-size: 12px; color: #888888;"));
    cardColumn->addWidget(deck);
    // The fields are separated by the unit separator.
    auto* body =
        new QLabel(StringUtil::removeHtmlTags(QString(flds).replace(QChar(0x1f), QStringLiteral("\n"))), m_card);
    body->setWordWrap(true);
    body->setStyleSheet(QStringLiteral("font-size: 14px; color: #555555;"));
    cardColumn->addWidget(body);
    column->addWidget(m_card);
    column->addStretch();
    auto* button = new QPushButton(QStringLiteral("分享"), this);
    connect(button, &QPushButton::clicked, this, &QVStudyShareWidget::share);
    column->addWidget(button);
    RepaintBoundaryUtils::boundaryKey = m_card;
}

void QVStudyShareWidget::share()
{
    RepaintBoundaryUtils::boundaryKey = m_card;
    const auto file = RepaintBoundaryUtils::captureImage();
    if (!file) {
        App::app().toast(file.error().message);
        return;
    }
    QApplication::clipboard()->setImage(QImage(*file));
    const QString target = QFileDialog::getSaveFileName(this, QStringLiteral("分享"), QFileInfo(*file).fileName(),
                                                        QStringLiteral("PNG (*.png)"));
    if (!target.isEmpty() && !QFile::copy(*file, target)) App::app().toast(QStringLiteral("保存失败"));
}
