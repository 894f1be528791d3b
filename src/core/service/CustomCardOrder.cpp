#include "CustomCardOrder.h"

namespace CustomCardOrder {

QString sortKey()
{
    return QStringLiteral("COALESCE(CASE WHEN json_valid(data) THEN json_extract(data, '$.sort_id') END, id)");
}

} // namespace CustomCardOrder
