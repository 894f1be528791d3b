#pragma once

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QTextEdit;
class SelectionToolBarButton;

// The application's own commands over a text selection, in place of the standard pop-up menu:
// "复制", "朗读" and "查词", each shown only when its action is given. The labels are not translated.
class CustomTextSelectionToolbar : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kButtonWidth = 66;
    static constexpr int kButtonHeight = 44;

    struct Anchors
    {
        QPoint primary;
        std::optional<QPoint> secondary;
    };
    struct Actions
    {
        std::function<void()> copy;
        std::function<void()> read;
        std::function<void()> lookUp;
    };
    // What a selectable text's owner builds for its current selection: a toolbar, or nullptr for none.
    using Builder = std::function<CustomTextSelectionToolbar*(QTextEdit* view)>;

    // `standardItems`: the commands the text field itself offers for the selection; without any the
    // toolbar stays empty and hidden. Anchors are in the coordinates of `parent`.
    CustomTextSelectionToolbar(const QStringList& standardItems, const Anchors& anchors, Actions actions,
                               QWidget* parent);

    QList<SelectionToolBarButton*> buttons() const { return m_buttons; }
    bool isEmpty() const { return m_buttons.isEmpty(); }

    // The commands a text view offers for its selection now (none without a selection).
    static QStringList standardItems(const QTextEdit* view);
    // The selection's anchors in the coordinates of `parent`: its top edge, and its bottom edge.
    static Anchors selectionAnchors(const QTextEdit* view, QWidget* parent);

    // Makes `view` show the toolbar that `builder` makes at the end of a mouse selection and on a
    // right click, instead of its standard menu. A toolbar shown goes when the selection goes.
    static void attach(QTextEdit* view, Builder builder);
    // The toolbar on screen for `view`, if any.
    static CustomTextSelectionToolbar* shownFor(const QTextEdit* view);
    // Shows the toolbar of `view`'s current selection, as the end of a mouse selection does.
    static void showFor(QTextEdit* view);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<SelectionToolBarButton*> m_buttons;
};
