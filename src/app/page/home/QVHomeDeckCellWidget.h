#pragma once

#include "service/DecksModel.h"

#include <QImage>
#include <QWidget>

class QPushButton;

// One row of the home deck list: cover, colour dot, name, today's counts, progress and the start pill,
// and the publish link for a deck the user made while the user is a store creator. The row's tap and
// swipe actions belong to the list.
class QVHomeDeckCellWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeight = 100;

    // Without `figures` the row shows the deck alone, a dash for each figure, until setDeckModel.
    explicit QVHomeDeckCellWidget(DecksModel deckModel, bool figures = true, QWidget* parent = nullptr);

    const DecksModel& deckModel() const { return m_model; }
    bool showsFigures() const { return m_figures; }
    void setDeckModel(DecksModel deckModel, bool figures);
    // The settings read at the last build.
    const QString& cover() const { return m_cover; }
    int colorIndex() const { return m_colorIndex; }
    bool showsColorDot() const;
    // 0 to 1; 0 without cards.
    double progress() const;
    QString countsText() const;
    QString progressText() const;
    // The publish link, or nullptr when the deck shows none.
    QPushButton* publishLink() const { return m_publish; }
    // Shows or drops the publish link as the profile and the list of own decks now say; the profile
    // arrives after the first rows are made.
    void refreshPublishLink();
    // A network cover that failed to load is shown as a grey square.
    bool coverFailed() const { return m_networkDone && m_networkImage.isNull(); }
    bool coverLoaded() const { return m_networkDone && !m_networkImage.isNull(); }

    // Reads the deck's settings again (every build of the row).
    void getSetMap();

    QSize sizeHint() const override { return QSize(360, kHeight); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void paintCover(class QPainter& painter, const QRectF& box);
    void placePublishLink();

    DecksModel m_model;
    bool m_figures = true;
    QString m_cover;
    int m_colorIndex = 0;
    QImage m_networkImage;
    QString m_networkUrl;
    bool m_networkDone = false;
    QPushButton* m_publish = nullptr;
};
