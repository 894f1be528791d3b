#pragma once

#include "QVDecksExportingWidget.h"
#include "QVHomeDecksPushWidgetState.h"
#include "component/Route.h"

#include <QPointer>
#include <QWidget>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QPushButton;

// The publish page of one of the user's own decks: cover, name, introduction, stage, label and price,
// and the button that exports the deck and publishes it to the store.
class QVHomeDecksPushWidget : public QWidget
{
    Q_OBJECT
public:
    explicit QVHomeDecksPushWidget(DecksModel decksModel, QWidget* parent = nullptr);

    QVHomeDecksPushWidgetState& state() const { return *m_state; }
    const DecksModel& decksModel() const { return m_state->decksModel(); }

    QLineEdit* nameField() const { return m_name; }
    QLineEdit* introductionField() const { return m_introduction; }
    QLineEdit* priceField() const { return m_price; }
    QAbstractButton* stageTile() const { return m_stageTile; }
    QAbstractButton* labelTile() const { return m_labelTile; }
    QPushButton* publishButton() const { return m_publish; }
    // The progress dialog of the publish that runs, while it is shown.
    QVDecksExportingWidget* exportingDialog() const { return m_dialog; }
    Route* exportingRoute() const { return m_dialogRoute; }

    // The tiles' pickers.
    void openStagePicker();
    void openLabelPicker();

private:
    void redraw();
    void showExporting();
    void closeAfterPublish(bool topRoute);
    void leaveAfterPublish();

    QVHomeDecksPushWidgetState* m_state;
    QWidget* m_cover = nullptr;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_introduction = nullptr;
    QLineEdit* m_price = nullptr;
    QAbstractButton* m_stageTile = nullptr;
    QAbstractButton* m_labelTile = nullptr;
    QPushButton* m_publish = nullptr;
    QPointer<QVDecksExportingWidget> m_dialog;
    QPointer<Route> m_dialogRoute;
};
