// One pack of the pool.
#include "board/AvailablePackController.h"

#include "board/PatternLibrarySO.h"
#include "board/ThemedPattern.h"
#include "core/util/DebugHelper.h"
#include "engine/base/Random.h"
#include "progress/PatternPackSO.h"

namespace odlet {

// Looks up the pack's pattern names in the catalogue, keeps those it finds, and gives them out in
// random order, each at most once and paired with the pack's theme. The list shrinks with each
// draw, while the count taken at construction stays.
AvailablePackController::AvailablePackController(const PatternPackSO& pack, const ThemeSO* theme,
                                                 const PatternLibrarySO& patterns)
    : _theme(theme) {
    for (const std::string& name : pack.Patterns()) {
        const PatternSO* pattern = patterns.Find(name);
        if (!pattern) {
            DebugHelper::LogError("(AvailablePackController) Pattern " + name + " of " + pack.ToString() +
                                  " is not in the pattern catalogue");
            continue;
        }
        _availablePatterns.emplace_back(pattern);
    }
    // Counted after the loop, so unknown names are left out: 5 names with 1 missing give 4.
    _availableMaterialCount = static_cast<int>(_availablePatterns.size());
}

std::unique_ptr<ThemedPattern> AvailablePackController::PopNextRandomAvailablePattern(engine::Random& random) {
    if (_availablePatterns.empty()) return nullptr;
    int index = random.Range(0, static_cast<int>(_availablePatterns.size()));
    // Copied out first, because the erase shifts or destroys the element at this index.
    AvailablePatternController pattern = _availablePatterns[index];
    _availablePatterns.erase(_availablePatterns.begin() + index);
    return std::make_unique<ThemedPattern>(pattern, _theme);
}

} // namespace odlet
