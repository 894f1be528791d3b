/*
 * Takes a snapshot of the run's switches, so a later change shows only in a new call.
 */
#include "CardViewServices.h"

#include "common/AppState.h"

CardViewSettings CardViewSettings::fromAppState(const AppState& state)
{
    return {.flipAnimationEnabled = state.flipAnimationEnabled,
            .backCoverEnabled = state.backCoverEnabled,
            .backToFrontEnabled = state.backToFrontEnabled,
            .audioPlayControlEnabled = state.audioPlayControlEnabled};
}
