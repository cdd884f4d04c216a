// A pack's patterns pictured as the board draws them: the pattern's preview
// material, tinted by a theme, on the pattern shader, laid on an interface
// image. The shard pictures and the pattern backgrounds use it.
#pragma once

#include <memory>

namespace engine {
class Canvas;
class Image;
class Material;
} // namespace engine

namespace odlet {

class PatternPackSO;
class PatternSO;
class ThemeSO;

// The pattern's preview material for a picture in that canvas (none: an
// overlay canvas), its cells `tiling` times the board's first zoom.
std::shared_ptr<engine::Material> MakePatternPictureMaterial(const PatternSO& pattern, const ThemeSO* theme,
                                                             const engine::Canvas* referenceCanvas, float tiling,
                                                             bool allowTransparency);

// Pattern `patternIndex` of the pack, in the pack's preferred theme (the
// first theme when the catalogue lacks it), shown on the image. False when
// the pack, the pattern or every theme is missing (said once per pack and
// pattern): the image then keeps its own look.
bool ShowPatternPicture(engine::Image* image, const PatternPackSO* pack, int patternIndex, float tiling = 1);

} // namespace odlet
