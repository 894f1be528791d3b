#pragma once

#include "QVSynchProcessWidgetState.h"
#include "component/Route.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <functional>

class QAbstractButton;
class QVariantAnimation;

// The collection sync dialog: a small white box with a turning cloud over the sync's status line, and
// under it the close icon in the idle states. It runs one sync from the first request to the
// verification and closes itself at the end, calling `onSuccess` or `onFail`.
class QVSynchProcessWidget : public QWidget, public RouteAware
{
    Q_OBJECT
public:
    static constexpr int kBoxWidth = 246;
    static constexpr int kBoxHeight = 160;
    static constexpr int kCloseRowHeight = 44;
    static constexpr QSize kCloudSize{96, 64};
    static constexpr QSize kCentreSize{28, 28};
    // One full turn of the cloud's centre.
    static constexpr int kTurnMs = 2000;
    static constexpr int kSheetHeight = 560;
    // The direction sheet marks no option.
    static constexpr int kNoneMarked = 100;

    QVSynchProcessWidget(std::function<void()> onSuccess, std::function<void()> onFail, QWidget* parent = nullptr,
                         QVSynchProcessWidgetState::Options options = {});

    QVSynchProcessWidgetState& state() const { return *m_state; }
    QAbstractButton* closeButton() const { return m_close; }
    // The open direction sheet, or nullptr.
    Route* directionSheet() const { return m_sheet; }

    void routeClosed(const QVariant& result) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void follow();
    void openDirectionSheet(const QString& info, const QStringList& titles, const QStringList& subtitles);
    // Closes the dialog and every route above it (a direction sheet still open).
    void closeWithRoutesAbove();

    QVSynchProcessWidgetState* m_state;
    QVariantAnimation* m_turn;
    QAbstractButton* m_close;
    QPointer<Route> m_sheet;
    QPixmap m_cloud;
    QPixmap m_centre;
    qreal m_angle = 0;
};
