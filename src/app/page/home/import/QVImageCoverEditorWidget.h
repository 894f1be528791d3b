#pragma once

#include "component/Route.h"
#include "service/import/BatchImportJob.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

class QPushButton;

// Where a picture card goes: a deck's id, or 0 and the name of the deck to use: the top-level deck of
// that name, made when the card is made (so that a crop given up leaves no empty deck).
struct ImportDeckTarget
{
    qint64 deckId = 0;
    QString deckName;
};

// "图片制卡": a cropped PDF page, kept in the cover folder of the user files folder as `imageName`,
// shown fitted to the page; "开始制卡" makes one picture card of it in the target deck and closes the
// page. The kept copy goes when the page closes: a card has a placed copy of its own.
class QVImageCoverEditorWidget : public QWidget, public RouteAware
{
    Q_OBJECT
public:
    explicit QVImageCoverEditorWidget(const QString& imageName, ImportDeckTarget target = {},
                                      QWidget* parent = nullptr);
    ~QVImageCoverEditorWidget() override;

    // "<user files>/ImageCoverEditor", created when missing ("" when it cannot be).
    static QString coverFolder();

    QString imagePath() const;
    const ImportDeckTarget& target() const { return m_target; }
    QPushButton* startButton() const { return m_start; }
    void makeCard();
    bool isRunning() const { return m_job && m_job->isRunning(); }

    void routeClosed(const QVariant& result) override;

Q_SIGNALS:
    void runFinished(const BatchImportOutcome& outcome);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect pictureArea() const;
    void removeCopy();

    QString m_imageName;
    ImportDeckTarget m_target;
    QImage m_image;
    QPushButton* m_start = nullptr;
    QWidget* m_bar = nullptr;
    QPointer<BatchImportJob> m_job;
    bool m_handedOver = false;
};
