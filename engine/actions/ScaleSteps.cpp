/*
 * Turns a list of scale steps into one ScaleTo per step, in list order, and chains them as a
 * Sequence.
 */
#include "engine/actions/ScaleSteps.h"

#include <vector>

#include "engine/actions/IntervalActions.h"

namespace engine {

Sequence* scaleThrough(std::span<const ScaleStep> steps, float factor) {
    std::vector<FiniteTimeAction*> actions;
    actions.reserve(steps.size());
    for (const ScaleStep& step : steps)
        actions.push_back(ScaleTo::create(step.seconds, step.scale * factor));
    return Sequence::createWithVector(actions);
}

}  // namespace engine
