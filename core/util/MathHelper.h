// Number and list helpers shared by the board generators, the scoring and the
// progress record.
#pragma once

#include "core/util/DebugHelper.h"
#include "engine/base/Random.h"

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace odlet {

class MathHelper {
public:
    // Linear map of value from [leftMin, leftMax] onto [rightMin, rightMax],
    // deliberately not clamped: callers extrapolate with it.
    static float Map(float value, float leftMin, float leftMax, float rightMin, float rightMax);
    // The fractional part, keeping the value's sign: -2.75 gives -0.75.
    static float TruncatedPart(float value);

    // A uniformly chosen element; nothing (and an error line) for an empty
    // list, which would otherwise read past the end.
    template <typename T>
    static std::optional<T> RandomElementFromList(const std::vector<T>& list,
                                                  engine::Random& random = engine::Random::Global());

    // Fisher-Yates in place, from the last index down to 0. The draws come from
    // the seedable game source so that a seeded run shuffles the same way.
    template <typename T>
    static void ShuffleList(std::vector<T>& list, engine::Random& random = engine::Random::Global());
};

template <typename T>
std::optional<T> MathHelper::RandomElementFromList(const std::vector<T>& list, engine::Random& random) {
    if (list.empty()) {
        DebugHelper::LogError("(MathHelper) RandomElementFromList called on an empty list");
        return std::nullopt;
    }
    return list[static_cast<size_t>(random.Range(0, static_cast<int>(list.size())))];
}

template <typename T>
void MathHelper::ShuffleList(std::vector<T>& list, engine::Random& random) {
    if (list.size() < 2) return;
    for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
        int j = random.Range(0, i + 1);
        std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
    }
}

} // namespace odlet
