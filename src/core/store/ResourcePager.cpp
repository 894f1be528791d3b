/*
 * Hands out loads and takes back their replies, matching them by generation. A load from begin
 * must end in apply or fail, since load-mores are refused while it is pending.
 */
#include "ResourcePager.h"

std::optional<ResourcePager::Load> ResourcePager::begin(bool loadMore)
{
    if (loadMore && (m_pending || m_footer == Footer::NoMore)) return std::nullopt;
    Load load;
    load.loadMore = loadMore;
    load.page = loadMore ? m_page + 1 : 1;
    load.generation = ++m_generation;
    m_pending = load;
    if (loadMore) m_footer = Footer::Loading;
    return load;
}

bool ResourcePager::apply(const Load& load, const Json& data)
{
    if (!current(load)) return false;
    m_pending.reset();
    const Json rows = data.is_array() ? data : Json::array();
    if (load.loadMore) {
        for (const Json& row : rows)
            m_entries.push_back(row);
        // A short page marks the end: 19 rows give NoMore, while 20 give Idle, so a list of
        // exactly 20 needs one more, empty, page.
        m_footer = rows.size() < size_t(kLimit) ? Footer::NoMore : Footer::Idle;
    } else {
        m_entries = rows;
        m_footer = Footer::Idle;
    }
    m_page = load.page;
    return true;
}

bool ResourcePager::fail(const Load& load)
{
    if (!current(load)) return false;
    m_pending.reset();
    if (load.loadMore) m_footer = Footer::Idle;
    return true;
}
