/*
 * Keeps the openers by name in one map shared by the whole process, with their types erased; the
 * header's templates restore the type.
 */
#include "RouteTable.h"

#include <QtGlobal>

#include <map>
#include <string>
#include <string_view>

namespace {

std::map<std::string, std::any, std::less<>>& routeEntries()
{
    static std::map<std::string, std::any, std::less<>> table;
    return table;
}

} // namespace

std::any& RouteTable::slot(const char* name)
{
    // Creates an empty entry for a new name, whereas find leaves the table unchanged.
    return routeEntries()[name];
}

const std::any* RouteTable::find(const char* name)
{
    const auto found = routeEntries().find(std::string_view(name));
    return found == routeEntries().end() ? nullptr : &found->second;
}

void RouteTable::undefined(const char* name)
{
    qFatal("No page defines the route \"%s\" with the types it is opened with", name);
}
