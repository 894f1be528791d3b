/*
 * Lays out an author's page once in the constructor and fills it in redraw(), which runs at the
 * start and at each changed() of the state. The profile card keeps its widgets and gets new texts,
 * apart from the avatar cover, which is replaced; the resource rows are deleted and built afresh
 * by resourceRow(). A row handles its own click and pushes the detail route for the id it was
 * given.
 */
#include "QVResourceCreatorWidget.h"

#include "App.h"
#include "CountedFigure.h"
#include "QVResourceCreatorWidgetState.h"
#include "QVResourceStarWidget.h"
#include "ResourceCover.h"
#include "ShownText.h"
#include "component/NavBackButton.h"
#include "route/Routes.h"
#include "store/ResourceSummary.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// A row of the author's resources: a click opens the resource.
class CreatorResourceRow : public QWidget
{
public:
    CreatorResourceRow(int resourceId, QWidget* parent) : QWidget(parent), m_resourceId(resourceId)
    {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // Acts on release, and only if the pointer is still inside the row, so dragging off before
    // letting go cancels the click.
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            App::app().routerPush(this, routes::resourceDetail.open(m_resourceId));
    }

private:
    int m_resourceId;
};

// The name serves as both object name and style selector: "creatorProfile" gives "#creatorProfile
// { ... }", which keeps the background and the rounding off the card's children.
QWidget* whiteCard(QWidget* parent, const QString& name)
{
    auto* card = new QWidget(parent);
    card->setObjectName(name);
    card->setAttribute(Qt::WA_StyledBackground, true);
    card->setStyleSheet(QStringLiteral("#%1 { background: white; border-radius: 12px; }").arg(name));
    return card;
}

} // namespace

QVResourceCreatorWidget::QVResourceCreatorWidget(int authorId, QWidget* parent)
    : QWidget(parent), m_state(new QVResourceCreatorWidgetState(authorId, this))
{
    setObjectName(QStringLiteral("creatorPage"));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("#creatorPage { background: #F3F6FB; }"));

    // Made without a parent; the scroll area takes ownership in setWidget() below.
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("creatorBody"));
    body->setStyleSheet(QStringLiteral("#creatorBody { background: #F3F6FB; }"));
    auto* bodyColumn = new QVBoxLayout(body);
    bodyColumn->setContentsMargins(16, 8, 16, 16);
    bodyColumn->setSpacing(12);

    m_profile = whiteCard(body, QStringLiteral("creatorProfile"));
    m_profile->setMinimumHeight(72);
    // A holder of fixed size keeps the avatar's place in the profile row while redraw() swaps the
    // cover inside it.
    m_avatarHolder = new QWidget(m_profile);
    m_avatarHolder->setFixedSize(40, 40);
    // Built with the holder as its parent, the layout installs itself there; redraw() finds it
    // again through layout().
    new QHBoxLayout(m_avatarHolder);
    m_avatarHolder->layout()->setContentsMargins(0, 0, 0, 0);
    m_name = new QLabel(m_profile);
    m_name->setStyleSheet(QStringLiteral("color: #333333; font-size: 16px; font-weight: 500;"));
    m_badge = new QLabel(t(this, "优质作者"), m_profile);
    m_badge->setStyleSheet(QStringLiteral("background: %1; color: white; font-size: 11px; border-radius: 8px; "
                                          "padding: 1px 6px;")
                               .arg(App::appTinColor.name()));
    m_signature = new QLabel(m_profile);
    m_signature->setObjectName(QStringLiteral("creatorSignature"));
    m_signature->setStyleSheet(QStringLiteral("color: #999999; font-size: 13px;"));
    auto* countCaption = new QLabel(t(this, "资源数量"), m_profile);
    countCaption->setStyleSheet(QStringLiteral("color: #999999; font-size: 12px;"));
    m_count = new QLabel(m_profile);
    m_count->setAlignment(Qt::AlignCenter);
    m_count->setStyleSheet(QStringLiteral("color: #333333; font-size: 16px; font-weight: 500;"));
    auto* nameLine = new QHBoxLayout;
    nameLine->addWidget(m_name);
    nameLine->addWidget(m_badge);
    nameLine->addStretch(1);
    auto* nameColumn = new QVBoxLayout;
    nameColumn->addLayout(nameLine);
    nameColumn->addWidget(m_signature);
    auto* countColumn = new QVBoxLayout;
    countColumn->addWidget(countCaption);
    countColumn->addWidget(m_count);
    auto* profileRow = new QHBoxLayout(m_profile);
    profileRow->setContentsMargins(14, 14, 14, 14);
    profileRow->addWidget(m_avatarHolder);
    profileRow->addLayout(nameColumn, 1);
    profileRow->addLayout(countColumn);
    bodyColumn->addWidget(m_profile);

    auto* resources = whiteCard(body, QStringLiteral("creatorResources"));
    auto* resourceColumn = new QVBoxLayout(resources);
    resourceColumn->setContentsMargins(14, 14, 14, 14);
    resourceColumn->setSpacing(8);
    auto* heading = new QLabel(t(this, "作者资源 （按销量排序）"), resources);
    heading->setStyleSheet(QStringLiteral("color: #333333; font-size: 16px; font-weight: 600;"));
    resourceColumn->addWidget(heading);
    // The rows get a column of their own below the heading, so redraw() can empty and refill it
    // without touching the heading.
    m_rowColumn = new QVBoxLayout;
    m_rowColumn->setSpacing(8);
    resourceColumn->addLayout(m_rowColumn);
    bodyColumn->addWidget(resources);
    // Takes up the spare height, so that a short list leaves the cards at the top instead of
    // stretching them.
    bodyColumn->addStretch(1);

    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    // The body follows the viewport's width, so with the horizontal bar off the page scrolls only
    // up and down.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(body);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(NavBackButton::titledBar(this, t(this, "作者主页")));
    column->addWidget(scroll, 1);

    connect(m_state, &QVResourceCreatorWidgetState::changed, this, &QVResourceCreatorWidget::redraw);
    m_state->getResourceList();
    // Draws the state as it stands before the answer: without an author object the profile card
    // stays blank.
    redraw();
}

// Brings the page in line with the state and may run any number of times. Without an author object
// the profile's parts are hidden and their old texts left alone, while the rows are rebuilt in
// either case.
void QVResourceCreatorWidget::redraw()
{
    const Json& info = m_state->authorInfo();
    const bool shown = info.is_object();
    // Hiding the direct children is enough, since whatever lies inside them goes with them; the
    // card itself stays, at its minimum height. This also shows the badge, so the badge's own
    // condition has to be applied after it.
    for (QWidget* part : m_profile->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        part->setVisible(shown);
    if (shown) {
        // Deleted at once, so the layout never holds two covers; on the first pass there is none,
        // and deleting null does nothing.
        delete m_avatarHolder->findChild<ResourceCover*>();
        // An author who never set a picture has an empty address: the default face, not a failed picture.
        const Json avatar = info.value("avatar", Json());
        // The type is tested first because get<std::string>() throws on anything but a string; a
        // null or a number therefore counts as no picture.
        const bool none = !avatar.is_string() || avatar.get<std::string>().empty();
        m_avatarHolder->layout()->addWidget(new ResourceCover(none ? Json() : avatar, m_avatarHolder, 40,
                                                              QStringLiteral("assets/images/mine_logo_master.png")));
        m_name->setText(ResourceSummary::text(info.value("username", Json())));
        m_badge->setVisible(m_state->qualityAuthor());
        m_signature->setText(m_state->signature());
        m_count->setText(ResourceSummary::text(info.value("resource_count", Json())));
    }
    // Deleting a row also takes it out of m_rowColumn. The list is cleared right after, or it
    // would keep pointers to dead widgets.
    qDeleteAll(m_rows);
    m_rows.clear();
    for (int i = 0; i < int(m_state->list().size()); ++i) {
        QWidget* row = resourceRow(i);
        m_rowColumn->addWidget(row);
        m_rows.append(row);
    }
}

// Builds the row for one entry of the state's list. The index must lie within that list, as it
// does in redraw()'s loop; it is not checked here. An entry that is no object still gives a row,
// with each field read as null.
QWidget* QVResourceCreatorWidget::resourceRow(int index)
{
    const Json& entry = m_state->list()[size_t(index)];
    const auto text = [&entry](const char* key) {
        return ResourceSummary::text(entry.is_object() ? entry.value(key, Json()) : Json());
    };
    // toInt() gives 0 for text that is not a whole number: "12" opens resource 12, while "abc"
    // would give 0. The page is the parent only until redraw() adds the row to m_rowColumn, which
    // moves it into the resources card.
    auto* row = new CreatorResourceRow(text("resource_id").toInt(), this);
    row->setObjectName(QStringLiteral("creatorRow%1").arg(index));
    row->setProperty("tint", QVResourceCreatorWidgetState::rowTint(index));
    row->setAttribute(Qt::WA_StyledBackground, true);
    // Both places are filled in one call: row 1 gets the selector "#creatorRow1" and a gradient
    // from "#E2F6FF" on the left to white on the right. The index in the name keeps each row's
    // tint to itself.
    row->setStyleSheet(QStringLiteral("#%1 { border-radius: 8px; background: qlineargradient(x1: 0, y1: 0, x2: 1, "
                                      "y2: 0, stop: 0 %2, stop: 1 white); }")
                           .arg(row->objectName(), QVResourceCreatorWidgetState::rowTint(index)));
    auto* title = new QLabel(text("title"), row);
    title->setStyleSheet(QStringLiteral("color: #333333; font-size: 14px; font-weight: 500;"));
    auto* figures = new QHBoxLayout;
    figures->addWidget(
        new QVResourceStarWidget(entry.is_object() ? entry.value("evaluation_scores", Json()) : Json(), row));
    // Two figures share one label; the space at the end of the first text separates them.
    auto* learners = new QLabel(countedFigure(this, text("study_num"), "%n人已学 ", "人已学 ") +
                                    countedFigure(this, text("evaluation_people"), "%n人评分", "人评分"),
                                row);
    learners->setStyleSheet(QStringLiteral("color: #999999; font-size: 12px;"));
    figures->addWidget(learners);
    figures->addStretch(1);
    auto* middle = new QVBoxLayout;
    middle->addWidget(title);
    middle->addLayout(figures);
    auto* cards = new QLabel(countedFigure(this, text("card_num"), "%n卡", "卡"), row);
    cards->setStyleSheet(QStringLiteral("color: #666666; font-size: 13px;"));
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(8, 8, 8, 8);
    line->addWidget(new ResourceCover(entry.is_object() ? entry.value("cover_img", Json()) : Json(), row, 44));
    line->addLayout(middle, 1);
    line->addWidget(cards);
    return row;
}
