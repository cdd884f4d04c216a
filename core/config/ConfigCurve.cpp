// Evaluation of authored curves, shared with the engine's animation curves.
#include "core/config/ConfigCurve.h"

#include "engine/tween/AnimationCurve.h"

namespace odlet {

float ConfigCurve::Evaluate(float x) const { return engine::AnimationCurve::EvaluateSorted(Keys, x); }

} // namespace odlet
