#pragma once

#include "ImportDialogState.h"
#include "component/Route.h"

#include <QWidget>

class QLabel;
class QProgressBar;

// The package import dialog: a white card with the import picture, the status line exactly as the
// import sets it (never translated) and a thin bar of the current phase's progress. Its caller opens it
// with App::dialog and closes it in `onDone`, which runs exactly once when the import has ended.
class ImportDialog : public QWidget
{
    Q_OBJECT
public:
    ImportDialog(ImportDialogState::OnDone onDone, QString filePath, QWidget* parent = nullptr);
    // The same with the state's outside parts given (tests).
    ImportDialog(ImportDialogState::OnDone onDone, QString filePath, ImportDialogState::Options options,
                 QWidget* parent = nullptr);

    ImportDialogState& state() const { return *m_state; }
    QLabel* statusLabel() const { return m_status; }
    QProgressBar* progressBar() const { return m_progress; }

    // The reason an import was refused ("文件不存在"), in a card that "好的" closes.
    static Route* openReasonNotice(QObject* context, const QString& text, Route::OnClosed onClosed = {});

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showReason(const QString& text);

    ImportDialogState* m_state;
    QLabel* m_status = nullptr;
    QProgressBar* m_progress = nullptr;
};
