#pragma once

#include "service/import/BatchImportJob.h"

// A batch job's options for the open collection: its connection, its owner and the application's clock.
BatchImportJob::Options collectionJobOptions();
