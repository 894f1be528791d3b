/*
 * Looks up the application's current collection on each call; the clock is passed by pointer.
 */
#include "CollectionJobOptions.h"

#include "App.h"

BatchImportJob::Options collectionJobOptions()
{
    BatchImportJob::Options options;
    options.db = App::app().db();
    options.owner = App::app().colRowOwner();
    options.clock = &App::app().clock();
    return options;
}
