/*
 * Maps an import type code to a newly made page, whose ownership passes to the caller.
 */
#include "ImporterPages.h"

#include "QVAICreatCardsWidget.h"
#include "QVExcelImportWidget.h"
#include "QVImageImportWidget.h"
#include "QVOPMLCreatWidget.h"
#include "QVPDFImportWidget.h"
#include "QVTextImportWidget.h"
#include "QVWordViewWidget.h"

namespace ImporterPages {

QWidget* create(int code, std::function<void()> onDone)
{
    switch (code) {
    case 0:
        return new QVTextImportWidget(std::move(onDone));
    case 2:
        return new QVPDFImportWidget(std::move(onDone));
    case 3:
        return new QVWordViewWidget(std::move(onDone));
    case 4:
        return new QVExcelImportWidget(std::move(onDone));
    case 5:
        return new QVImageImportWidget(std::move(onDone));
    case 6:
        return new QVAICreatCardsWidget(std::move(onDone));
    case 12:
        return new QVOPMLCreatWidget(std::move(onDone));
    default:
        // onDone is dropped without being called here, so a caller must not wait for it after a
        // null result.
        return nullptr;
    }
}

bool has(int code)
{
    // Must accept the same codes as the switch in create; 1 and 7 to 11 give false.
    return code == 0 || (code >= 2 && code <= 6) || code == 12;
}

} // namespace ImporterPages
