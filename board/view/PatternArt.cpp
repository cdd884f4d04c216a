// The pattern catalogue's art, pack by pack.
#include "board/view/PatternArt.h"

#include <nlohmann/json.hpp>

#include <map>

namespace odlet {

namespace {

using T = TintVariationEnum;

// Tint names, short for the table below.
constexpr T Keep = T::Invariant, UltraLight = T::ThemeColorUltraLight, Light = T::ThemeColorLight,
            Base = T::ThemeColor, Dark = T::ThemeColorDark;

// Holds the pattern catalogue as code and offers it in three ways: the whole list, a lookup by
// name and a JSON text. A row of BuildCatalog goes through L, which fills one layer, in a few
// cases White, which fixes its colour, and P, which joins the layers into a PatternSO and files
// their tints in its numbered slots. The tint travels beside the layer because the two part ways
// in P. The list is built once, on the first call to All, and both Find and ToLibraryJson read
// that same list, so a changed row reaches them all.
struct ArtLayer {
    PatternLayer Layer;
    T Tint = Base;
};

// A layer: motif, cell side (board units), angle, weight, tint, stagger,
// motif parameter, and the shift of the repeat in board units.
ArtLayer L(const char* motif, float scale, float angle, float weight, T tint, float stagger = 0, float param = 0,
           float shiftX = 0, float shiftY = 0, float /*opacity*/ = 1) {
    ArtLayer a;
    a.Layer.Motif = motif;
    a.Layer.Scale = scale;
    a.Layer.Angle = angle;
    a.Layer.Weight = weight;
    a.Layer.Stagger = stagger;
    a.Layer.Param = param;
    // The shift is given in board units but stored in cells, so scale must not be 0. In stripes_3
    // a shift of 0.3 over cells of 0.6 gives 0.5, which sets the thin lines half a cell away from
    // the wide ones. Resizing a cell without its shift changes that fraction.
    a.Layer.Offset = {shiftX / scale, shiftY / scale};
    a.Tint = tint;
    return a;
}

// A layer that keeps its own white whatever the theme: sparkles of light.
ArtLayer White(ArtLayer layer) {
    // Both settings are needed: Tint is the variation that P files for this layer, while _Tint is
    // the colour inside the layer itself. The layer is taken by value, so the result is a changed
    // copy.
    layer.Tint = Keep;
    layer.Layer._Tint = engine::Color::White();
    return layer;
}

PatternSO P(const char* name, T background, std::vector<ArtLayer> layers) {
    PatternMaterial material;
    material._BackgroundColor = {0.92f, 0.92f, 0.92f, 1};
    for (const ArtLayer& a : layers) material.Layers.push_back(a.Layer);
    PatternSO pattern(name, material);
    pattern.BGTintVariation = background;
    // Slot k belongs to layer k, so reordering a row's layers moves their tints too: in stars_3
    // the Light of the stars fills Tex1TintVariation and the Keep of the sparkles fills
    // Tex2TintVariation. The pointers lead into the local pattern and are of use only until the
    // return.
    T* tints[] = {&pattern.Tex1TintVariation, &pattern.Tex2TintVariation, &pattern.Tex3TintVariation,
                  &pattern.Tex4TintVariation};
    // There are four slots, so a fifth layer would reach the material without its tint being
    // filed. With fewer layers the remaining slots keep their PatternSO defaults; the rows below
    // have one or two layers, which leaves Tex3 and Tex4 untouched.
    for (size_t k = 0; k < layers.size() && k < 4; ++k) *tints[k] = layers[k].Tint;
    return pattern;
}

// Five per pack, in the catalogue's pack order. Cells are in board units: a
// triangle of the board is about one unit across, so a shape shows a few
// cells of its motif at the least and a handful at the most. Within a pack the
// five differ by motif, by the scale of the motif and by which colour holds
// the background (ultra light, light, base or dark), so no two read alike.
std::vector<PatternSO> BuildCatalog() {
    // Arguments after the tint are positional, so a row writes zeros to reach a later one. In
    // leaves_2 the tail 0, 0, 0.2, 0.2 means a stagger and a parameter of 0 and a shift of 0.2
    // both ways, stored as (0.5, 0.5) for a cell of 0.4; in leaves_4 the single 1 is the stagger.
    // Paired layers with the same motif, cell, angle and shift, as in dots_5 with weights 0.72 and
    // 0.3, have repeats that coincide, so change those values in both. Names must stay unique,
    // since Find keeps one pattern per name.
    return {
        // Dots.
        P("dots_1", Light, {L("dots", 0.42f, 0, 0.62f, Dark, 1)}),
        P("dots_2", Dark, {L("dots", 0.22f, 45, 0.42f, UltraLight)}),
        P("dots_3", UltraLight, {L("polka", 0.4f, 10, 1, Base)}),
        P("dots_4", Base, {L("rings", 0.55f, 0, 0.28f, UltraLight, 1, 2)}),
        P("dots_5", UltraLight, {L("dots", 0.6f, 0, 0.72f, Dark), L("dots", 0.6f, 0, 0.3f, Light)}),
        // Stripes.
        P("stripes_1", Light, {L("stripes", 0.4f, 0, 0.5f, Base)}),
        P("stripes_2", UltraLight, {L("stripes", 0.2f, 45, 0.35f, Dark)}),
        P("stripes_3", Dark,
          {L("stripes", 0.6f, 90, 0.3f, Light), L("stripes", 0.6f, 90, 0.08f, UltraLight, 0, 0, 0.3f)}),
        P("stripes_4", Base,
          {L("stripes", 0.5f, -30, 0.22f, UltraLight), L("stripes", 0.5f, 60, 0.22f, Dark, 0, 0, 0, 0, 0.8f)}),
        P("stripes_5", UltraLight, {L("zigzag", 0.36f, 0, 0.3f, Base, 0, 0.6f)}),
        // Grain.
        P("grain_1", Light, {L("grain", 0.45f, 0, 0.45f, Base)}),
        P("grain_2", Dark, {L("grain", 0.14f, 0, 0.3f, Light), L("grain", 0.5f, 30, 0.35f, Base)}),
        P("grain_3", UltraLight, {L("grain", 0.7f, 0, 0.5f, Dark), L("dots", 0.25f, 20, 0.3f, Base, 1)}),
        P("grain_4", Base, {L("aurora", 0.28f, 0, 0.18f, Light, 0, 0.8f)}),
        P("grain_5", Light, {L("grain", 0.9f, 0, 0.28f, Dark), L("grain", 0.2f, 0, 0.35f, UltraLight)}),
        // Bark.
        P("bark_1", Dark, {L("aurora", 0.35f, 90, 0.35f, Base, 0, 0.9f), L("grain", 0.3f, 0, 0.3f, Light)}),
        P("bark_2", Base, {L("scales", 0.42f, 0, 0.12f, Dark)}),
        P("bark_3", Light, {L("mosaic", 0.42f, 0, 0.12f, Dark)}),
        P("bark_4", UltraLight, {L("waves", 0.3f, 90, 0.35f, Base, 0, 0.25f)}),
        P("bark_5", Dark, {L("pebbles", 0.35f, 0, 0.55f, Light), L("mosaic", 0.35f, 0, 0.06f, Base)}),
        // Weave.
        P("weave_1", Light, {L("weave", 0.6f, 0, 0.55f, Base, 0, 3)}),
        P("weave_2", Dark, {L("weave", 0.45f, 45, 0.5f, UltraLight, 0, 2)}),
        P("weave_3", UltraLight,
          {L("grid", 0.36f, 0, 0.3f, Light), L("grid", 0.36f, 0, 0.07f, Dark, 0, 0, 0.18f, 0.18f)}),
        P("weave_4", Base,
          {L("stripes", 0.5f, 0, 0.4f, UltraLight, 0, 0, 0, 0, 0.6f),
           L("stripes", 0.5f, 90, 0.4f, UltraLight, 0, 0, 0, 0, 0.6f)}),
        P("weave_5", UltraLight, {L("bricks", 0.36f, 0, 0.14f, Dark)}),
        // Leaves.
        P("leaves_1", Light, {L("leaves", 0.5f, 0, 0.85f, Base, 0, 1)}),
        P("leaves_2", Dark,
          {L("leaves", 0.4f, 0, 0.75f, Light), L("dots", 0.4f, 0, 0.16f, UltraLight, 0, 0, 0.2f, 0.2f)}),
        P("leaves_3", UltraLight, {L("leaves", 0.65f, 90, 0.9f, Dark)}),
        P("leaves_4", Base, {L("leaves", 0.3f, 0, 0.65f, UltraLight, 1)}),
        P("leaves_5", Light, {L("waves", 0.45f, 0, 0.08f, Dark, 0, 0.3f), L("leaves", 0.45f, 20, 0.5f, Base, 1)}),
        // Pebbles.
        P("pebbles_1", Light, {L("pebbles", 0.36f, 0, 0.6f, Base)}),
        P("pebbles_2", Dark, {L("pebbles", 0.5f, 0, 0.55f, Light), L("pebbles", 0.5f, 0, 0.2f, UltraLight)}),
        P("pebbles_3", UltraLight, {L("pebbles", 0.22f, 0, 0.7f, Dark)}),
        P("pebbles_4", Base, {L("mosaic", 0.4f, 0, 0.09f, UltraLight)}),
        P("pebbles_5", Light, {L("polka", 0.3f, 0, 1, Dark), L("pebbles", 0.7f, 0, 0.35f, Base, 0, 0, 0, 0, 0.7f)}),
        // Tiles.
        P("tiles_1", Light, {L("tiles", 0.45f, 0, 0.86f, Base)}),
        P("tiles_2", Dark, {L("tiles", 0.3f, 45, 0.8f, Light)}),
        P("tiles_3", UltraLight, {L("checks", 0.38f, 0, 0.5f, Dark)}),
        P("tiles_4", Base, {L("tiles", 0.6f, 0, 0.9f, Dark), L("tiles", 0.6f, 0, 0.4f, UltraLight)}),
        P("tiles_5", Light, {L("hexagons", 0.32f, 0, 0.12f, Dark)}),
        // Lattice.
        P("lattice_1", Light, {L("grid", 0.4f, 45, 0.14f, Dark)}),
        P("lattice_2", Dark, {L("grid", 0.28f, 0, 0.12f, Light)}),
        P("lattice_3", UltraLight, {L("hexagons", 0.4f, 90, 0.18f, Base)}),
        P("lattice_4", Base,
          {L("grid", 0.5f, 45, 0.1f, UltraLight), L("diamonds", 0.5f, 45, 0.3f, Dark, 0, 0, 0.25f, 0.25f)}),
        P("lattice_5", Light, {L("crosses", 0.4f, 0, 0.7f, Base, 1)}),
        // Mosaic.
        P("mosaic_1", Light, {L("mosaic", 0.3f, 0, 0.1f, Dark), L("pebbles", 0.3f, 0, 0.15f, Base)}),
        P("mosaic_2", Dark, {L("triangles", 0.4f, 0, 0.8f, Light, 0, 1)}),
        P("mosaic_3", UltraLight, {L("diamonds", 0.34f, 0, 0.85f, Base), L("diamonds", 0.34f, 0, 0.35f, Dark)}),
        P("mosaic_4", Base, {L("checks", 0.28f, 45, 0.5f, Light)}),
        P("mosaic_5", Light, {L("triangles", 0.6f, 0, 0.9f, Dark), L("triangles", 0.6f, 0, 0.4f, UltraLight)}),
        // Quilt.
        P("quilt_1", Light, {L("nested-squares", 0.55f, 0, 0.08f, Dark, 0, 0.7f)}),
        P("quilt_2", Dark, {L("nested-squares", 0.4f, 45, 0.12f, Light, 0, 0.6f)}),
        P("quilt_3", UltraLight,
          {L("checks", 0.6f, 0, 0.5f, Light), L("crosses", 0.6f, 0, 0.5f, Dark, 0, 0, 0.3f, 0.3f)}),
        P("quilt_4", Base, {L("stripes", 0.55f, 0, 0.12f, UltraLight), L("stripes", 0.55f, 90, 0.12f, Dark)}),
        P("quilt_5", Light, {L("diamonds", 0.5f, 0, 0.95f, Base), L("nested-squares", 0.5f, 45, 0.06f, UltraLight, 0, 0.4f)}),
        // Crowns.
        P("crowns_1", Light, {L("crowns", 0.5f, 0, 0.7f, Dark, 1, 3)}),
        P("crowns_2", Dark, {L("crowns", 0.4f, 0, 0.8f, Light, 0, 2), L("dots", 0.4f, 0, 0.14f, UltraLight, 0, 0, 0, 0.18f)}),
        P("crowns_3", UltraLight, {L("zigzag", 0.5f, 0, 0.45f, Base, 0, 1)}),
        P("crowns_4", Base, {L("crowns", 0.65f, 180, 0.9f, UltraLight, 1, 4)}),
        P("crowns_5", Light, {L("triangles", 0.4f, 0, 0.7f, Dark, 1), L("stripes", 0.4f, 90, 0.08f, Base)}),
        // Stars.
        P("stars_1", Dark, {L("stars", 0.45f, 0, 0.8f, UltraLight, 1, 5)}),
        P("stars_2", Light, {L("sparkles", 0.35f, 0, 0.85f, Base)}),
        P("stars_3", Base,
          {L("stars", 0.7f, 15, 0.7f, Light, 0, 6), White(L("sparkles", 0.25f, 0, 0.5f, Keep, 1))}),
        P("stars_4", UltraLight, {L("stars", 0.3f, 0, 0.75f, Dark, 1, 5)}),
        P("stars_5", Light, {L("stars", 0.6f, 0, 0.9f, Dark, 0, 8), L("dots", 0.6f, 0, 0.2f, UltraLight)}),
        // Sunburst.
        P("sunburst_1", Light, {L("sunburst", 1.0f, 0, 1, Base, 0, 12)}),
        P("sunburst_2", Dark, {L("sunburst", 0.6f, 0, 1, Light, 1, 8)}),
        P("sunburst_3", UltraLight, {L("concentric", 0.4f, 0, 0.35f, Base, 0, 0, 3, 5)}),
        P("sunburst_4", Base,
          {L("sunburst", 1.2f, 0, 1.2f, UltraLight, 0, 16), L("dots", 1.2f, 0, 0.2f, Dark)}),
        P("sunburst_5", Light, {L("concentric", 0.5f, 0, 0.2f, Dark, 0, 0, 8, 2), L("sunburst", 2.0f, 0, 0.8f, Base, 0, 24, 0, 0, 0.5f)}),
        // Filigree.
        P("filigree_1", Light, {L("filigree", 0.4f, 0, 0.12f, Dark)}),
        P("filigree_2", Dark, {L("filigree", 0.3f, 45, 0.16f, Light)}),
        P("filigree_3", UltraLight, {L("filigree", 0.6f, 0, 0.08f, Base), L("dots", 0.6f, 0, 0.22f, Dark)}),
        P("filigree_4", Base, {L("scales", 0.35f, 0, 0.08f, UltraLight)}),
        P("filigree_5", Light,
          {L("filigree", 0.5f, 0, 0.2f, Base), L("filigree", 0.5f, 0, 0.05f, UltraLight)}),
        // Gems.
        P("gems_1", Dark, {L("gem-outlines", 0.45f, 0, 0.08f, Light, 1, 0.7f)}),
        P("gems_2", Light, {L("diamonds", 0.3f, 0, 0.8f, Dark, 1)}),
        P("gems_3", UltraLight,
          {L("diamonds", 0.55f, 0, 0.9f, Base, 1), L("gem-outlines", 0.55f, 0, 0.04f, UltraLight, 1, 0.45f)}),
        P("gems_4", Base, {L("hexagons", 0.5f, 0, 0.22f, Dark), White(L("sparkles", 0.5f, 0, 0.35f, Keep))}),
        P("gems_5", Dark,
          {L("triangles", 0.45f, 0, 0.85f, Base, 0, 1), L("triangles", 0.45f, 0, 0.35f, Light, 0, 1)}),
        // Confetti.
        P("confetti_1", UltraLight, {L("confetti", 0.3f, 0, 0.8f, Base)}),
        P("confetti_2", Dark,
          {L("confetti", 0.35f, 0, 0.8f, Light), L("confetti", 0.35f, 30, 0.6f, UltraLight, 0, 0, 0.17f, 0.17f)}),
        P("confetti_3", Light, {L("polka", 0.25f, 0, 1, Dark), L("confetti", 0.5f, 0, 0.6f, Base, 0, 0, 0.2f, 0.1f)}),
        P("confetti_4", Base, {L("crosses", 0.3f, 20, 0.55f, UltraLight, 1)}),
        P("confetti_5", UltraLight,
          {L("confetti", 0.22f, 0, 0.9f, Dark), L("sparkles", 0.5f, 0, 0.5f, Base, 1)}),
        // Aurora.
        P("aurora_1", Dark, {L("aurora", 0.5f, 0, 0.3f, Light, 0, 1.2f)}),
        P("aurora_2", UltraLight, {L("aurora", 0.35f, 30, 0.4f, Base, 0, 0.8f)}),
        P("aurora_3", Base,
          {L("aurora", 0.6f, 90, 0.2f, UltraLight, 0, 1.5f), L("aurora", 0.6f, 90, 0.2f, Dark, 0, 1.5f, 0.3f)}),
        P("aurora_4", Light, {L("waves", 0.4f, -20, 0.3f, Dark, 0, 0.35f)}),
        P("aurora_5", Dark, {L("aurora", 0.8f, 0, 0.5f, Base, 0, 1.0f), White(L("sparkles", 0.3f, 0, 0.3f, Keep, 1))}),
    };
}

// Searches the enum's name table, where the first match wins; a value that is not listed becomes
// Invariant. The result points into the table's own text and is read as a C string, so the names
// there must end in a zero.
const char* TintName(T tint) {
    for (const auto& [name, value] : ConfigEnumNames<T>::Names)
        if (value == tint) return name.data();
    return "Invariant";
}

// Four plain numbers in a braced list make a JSON array, in the order r, g, b, a. Floats widen to
// double on the way, so 0.92f is written as roughly 0.92000002 and not as 0.92.
nlohmann::json ColorJson(engine::Color c) { return {c.r, c.g, c.b, c.a}; }

} // namespace

const std::vector<PatternSO>& PatternArtCatalog::All() {
    // C++ runs this initialisation once, even when several threads arrive together. The vector is
    // const and lives until the program ends, so the addresses of its patterns stay fixed, which
    // Find depends on.
    static const std::vector<PatternSO> catalog = BuildCatalog();
    return catalog;
}

const PatternSO* PatternArtCatalog::Find(const std::string& name) {
    // Maps names to addresses inside All()'s vector, filled once by the lambda called on the spot.
    // Calling All() there makes sure that the catalogue exists first and, as statics are destroyed
    // in reverse order, outlives the index.
    static const std::map<std::string, const PatternSO*> index = [] {
        std::map<std::string, const PatternSO*> byName;
        // With a repeated name the later row would win, and the earlier one could be reached
        // through All() alone.
        for (const PatternSO& pattern : All()) byName[pattern.Name()] = &pattern;
        return byName;
    }();
    auto it = index.find(name);
    // The match is exact and case-sensitive: dots_1 gives its pattern, Dots_1 gives null. The
    // pattern still belongs to the catalogue, so the caller must not delete it.
    return it == index.end() ? nullptr : it->second;
}

std::string PatternArtCatalog::ToLibraryJson() {
    // ordered_json writes keys in the order they are given, where plain json would sort them.
    // Starting from array() means that an empty list would come out as [] and not as null.
    nlohmann::ordered_json patterns = nlohmann::ordered_json::array();
    for (const PatternSO& p : All()) {
        nlohmann::ordered_json layers = nlohmann::ordered_json::array();
        // Offset goes out as L stored it, in cells: the second layer of leaves_2 gives [0.5, 0.5]
        // and not the 0.2 of its row, so a reader must not divide by Scale again. A braced list
        // becomes an object only while every item is a pair that starts with a string; an item
        // without a key would turn it into an array.
        for (const PatternLayer& l : p.Material().Layers)
            layers.push_back({{"Motif", l.Motif}, {"Scale", l.Scale}, {"Angle", l.Angle},
                              {"Offset", {l.Offset.x, l.Offset.y}}, {"Weight", l.Weight}, {"Stagger", l.Stagger},
                              {"Param", l.Param}, {"_Tint", ColorJson(l._Tint)}});
        // All four tint slots are written for every pattern, so a row with one layer, such as
        // dots_1, still lists the defaults of the other three.
        patterns.push_back({{"Name", p.Name()},
                            {"Material", {{"Shader", p.Material().Shader},
                                          {"_BackgroundColor", ColorJson(p.Material()._BackgroundColor)},
                                          {"Layers", layers}}},
                            {"BGTintVariation", TintName(p.BGTintVariation)},
                            {"Tex1TintVariation", TintName(p.Tex1TintVariation)},
                            {"Tex2TintVariation", TintName(p.Tex2TintVariation)},
                            {"Tex3TintVariation", TintName(p.Tex3TintVariation)},
                            {"Tex4TintVariation", TintName(p.Tex4TintVariation)}});
    }
    return nlohmann::ordered_json{{"_patterns", patterns}}.dump(2);
}

} // namespace odlet
