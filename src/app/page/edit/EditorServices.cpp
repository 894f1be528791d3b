/*
 * Collects what the note editor needs from the running App: plain pointers to objects the struct
 * does not own, and copies of the web site host and user id as they stand at the call.
 */
#include "EditorServices.h"

#include "App.h"
#include "common/AppState.h"
#include "service/ServiceSettings.h"

EditorServices EditorServices::fromApp()
{
    App& app = App::app();
    const ServiceSettings settings = ServiceSettings::load(app.sp());
    return {.colRow = app.colRowOwner(),
            .preferences = app.sp(),
            .bundle = app.editorBundleService(),
            .clock = &app.clock(),
            .webSiteHost = settings.webSiteHost,
            .userId = AppState::instance().userIdString};
}
