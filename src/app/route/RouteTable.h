#pragma once

#include <any>
#include <functional>
#include <type_traits>
#include <utility>

template <typename Signature> class RouteName;

// The table through which a screen opens a page of another folder: a route is a name with the types of
// what it takes and gives (see Routes.h). Each page folder defines the routes to its own pages at
// start-up (AppRoutes), so that no screen includes the page of another folder to open it.
class RouteTable
{
public:
    // Sets, or replaces (a test may script a route), what opens `route`.
    template <typename Result, typename... Args>
    static void define(const RouteName<Result(Args...)>& route,
                       std::type_identity_t<std::function<Result(Args...)>> open)
    {
        slot(route.name()) = std::move(open);
    }
    // Whether `route` is defined with its own signature.
    template <typename Result, typename... Args> static bool defines(const RouteName<Result(Args...)>& route)
    {
        const std::any* entry = find(route.name());
        const auto* opener = entry ? std::any_cast<std::function<Result(Args...)>>(entry) : nullptr;
        return opener && *opener;
    }

private:
    template <typename Signature> friend class RouteName;
    static std::any& slot(const char* name);
    static const std::any* find(const char* name);
    // A route opened before anyone defined it is a fault of the start-up wiring, not of the user's input.
    [[noreturn]] static void undefined(const char* name);
};

template <typename Result, typename... Args> class RouteName<Result(Args...)>
{
public:
    explicit constexpr RouteName(const char* name) : m_name(name) {}
    constexpr const char* name() const { return m_name; }

    // Whatever the page's folder defined for this route, given `args`.
    Result open(Args... args) const
    {
        const std::any* entry = RouteTable::find(m_name);
        const auto* opener = entry ? std::any_cast<std::function<Result(Args...)>>(entry) : nullptr;
        if (!opener || !*opener) RouteTable::undefined(m_name);
        return (*opener)(std::forward<Args>(args)...);
    }

private:
    const char* m_name;
};
