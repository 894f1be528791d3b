/*
 * Gathers the six page folders' route definitions into one call; a new folder's routes must be
 * added to define() as well.
 */
#include "AppRoutes.h"

#include "page/Login/LoginRoutes.h"
#include "page/deck/DeckRoutes.h"
#include "page/edit/EditRoutes.h"
#include "page/resource/ResourceRoutes.h"
#include "page/search/SearchRoutes.h"
#include "page/study/StudyRoutes.h"

namespace AppRoutes {

void define()
{
    DeckRoutes::define();
    EditRoutes::define();
    LoginRoutes::define();
    ResourceRoutes::define();
    SearchRoutes::define();
    StudyRoutes::define();
}

} // namespace AppRoutes
