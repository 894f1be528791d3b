#pragma once

#include "common/Json.h"

#include <cstdint>
#include <optional>

// The paging of a store list (20 entries a page): page 1 replaces the list, a load-more appends the
// next page. Each load carries a generation, so a refresh supersedes a pending load-more and the
// load-more's late reply is dropped; the page number moves on only when a reply is applied, so a
// failed load-more is asked for again rather than skipped.
class ResourcePager
{
public:
    static constexpr int kLimit = 20;

    enum class Footer { Idle, Loading, NoMore };

    struct Load
    {
        int page = 1;
        bool loadMore = false;
        uint64_t generation = 0;
    };

    // A refresh always starts (superseding whatever is pending). A load-more starts only when the list
    // is not at its end and no other load is pending; nullopt otherwise.
    std::optional<Load> begin(bool loadMore);
    // Applies the reply's `data` of `load`; false (and nothing changes) when the load was superseded.
    bool apply(const Load& load, const Json& data);
    // Ends `load` without entries: the list stays, the next load-more asks for the same page again.
    bool fail(const Load& load);

    const Json& entries() const { return m_entries; }
    // The last page applied; 0 before the first.
    int page() const { return m_page; }
    Footer footer() const { return m_footer; }
    bool refreshing() const { return m_pending && !m_pending->loadMore; }
    bool pending() const { return m_pending.has_value(); }

private:
    bool current(const Load& load) const { return m_pending && m_pending->generation == load.generation; }

    Json m_entries = Json::array();
    int m_page = 0;
    Footer m_footer = Footer::Idle;
    uint64_t m_generation = 0;
    std::optional<Load> m_pending;
};
