/*
 * Shows one widget an opened collection and then a failure, checking its status text after each
 * call: first a card count of 3 and the name Default, then the given reason.
 */
#include "QVCollectionSummaryWidget.h"
#include "QtPrinters.h"
#include "TempHome.h"

namespace {

using QVCollectionSummaryWidgetTest = TempHome;

TEST_F(QVCollectionSummaryWidgetTest, ShowsWhatTheCollectionHoldsOrWhyItFailed)
{
    auto db = openCollection();
    ASSERT_TRUE(db);
    QVCollectionSummaryWidget widget;
    widget.showCollection(*db);
    EXPECT_TRUE(widget.statusText().contains(QStringLiteral("Cards: 3"))) << widget.statusText().toStdString();
    EXPECT_TRUE(widget.statusText().contains(QStringLiteral("Default")));

    widget.showFailure(QStringLiteral("damaged"));
    EXPECT_TRUE(widget.statusText().contains(QStringLiteral("damaged")));
}

} // namespace
