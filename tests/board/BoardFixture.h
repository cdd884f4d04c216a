// A small world for the board tests: default settings, four packs of five
// one-layer patterns, a neutral theme and three colour themes (one
// starter-friendly), a seeded random source, and views that write what they
// are asked to show into a journal.
#pragma once

#include "board/BoardDeck.h"
#include "board/IPatchworkView.h"
#include "board/IShapeView.h"
#include "board/PatternLibrarySO.h"
#include "board/ThemeLibrarySO.h"
#include "core/config/SettingsSO.h"
#include "engine/base/Random.h"
#include "progress/PatternPackSO.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace odlet {

using Journal = std::vector<std::string>;

// Turns each view call into one line of text, so a test can compare a whole sequence of calls,
// order included. Enum values are written as their numbers, so reordering an enum changes the
// expected lines.
class RecordingShapeView : public IShapeView {
public:
    // The journal belongs to the caller and is held by reference: it must outlive the view.
    // Several views may write into one journal, which then shows their calls in the order they
    // came.
    explicit RecordingShapeView(Journal& journal) : _journal(journal) {}
    void SetColliderOn(bool on) override { Note(std::string("Collider:") + (on ? "on" : "off")); }
    void SetFace(ShapeFaceEnum face) override { Note("Face:" + std::to_string(static_cast<int>(face))); }
    void SetOverlay(ShapeOverlayEnum overlay) override { Note("Overlay:" + std::to_string(static_cast<int>(overlay))); }
    void PlayEffect(ShapeEffectEnum effect) override { Note("Effect:" + std::to_string(static_cast<int>(effect))); }
    void SetSelected(bool selected) override { Note(std::string("Selected:") + (selected ? "1" : "0")); }
    // Returns no tween, so code that chains on the result has to cope with null. The duration is
    // written by std::to_string with six decimals: 0.5 becomes "PositiveFlash:0.500000".
    engine::TweenPtr PositiveFlash(float duration, float, float) override {
        Note("PositiveFlash:" + std::to_string(duration));
        return nullptr;
    }
    engine::TweenPtr NegativeFlash(float duration, float, float) override {
        Note("NegativeFlash:" + std::to_string(duration));
        return nullptr;
    }
    void StartOdletShowEffect() override { Note("StartShow"); }
    void StopOdletShowEffect() override { Note("StopShow"); }
    void StartFlip(bool reverse) override { Note(reverse ? "StartFlip:reverse" : "StartFlip"); }
    void EndFlip(ShapeFaceEnum face) override { Note("EndFlip:" + std::to_string(static_cast<int>(face))); }
    // Only the prefix is noted; a change in widths, times or colours does not show in the journal.
    void GrowOutline(const std::string& prefix, float, float, float, engine::Color, engine::Color,
                     const std::string&) override {
        Note("Grow:" + prefix);
    }

private:
    void Note(std::string line) { _journal.push_back(std::move(line)); }
    Journal& _journal;
};

// Keeps its own record of what the board asks for: builds are counted, hints are stored with their
// values, and the hint and tutorial calls also go into Calls in order.
class RecordingPatchworkView : public IPatchworkView {
public:
    int NbBuilds = 0;
    std::vector<ShapeController*> BuiltShapes;
    // Both kinds of hint add to these two lists together, so the same index gives the centre and
    // radius of one hint; Calls tells which kind it was.
    std::vector<engine::Vec3> HintPoints;
    std::vector<float> HintRadii;
    Journal Calls;

    // Leaves no line in Calls. BuiltShapes holds the shapes of the latest build only, as pointers
    // that the view does not own.
    void BuildBoard(const BoardGeometry&, const std::vector<ShapeController*>& shapes) override {
        ++NbBuilds;
        BuiltShapes = shapes;
    }
    void DisplayHintAt(engine::Vec3 center, float radius) override {
        HintPoints.push_back(center);
        HintRadii.push_back(radius);
        Calls.push_back("Hint");
    }
    void DisplayStarterHintAt(engine::Vec3 center, float radius, bool isLast) override {
        HintPoints.push_back(center);
        HintRadii.push_back(radius);
        Calls.push_back(isLast ? "StarterHint:last" : "StarterHint");
    }
    void RemoveHint(float duration) override { Calls.push_back("RemoveHint:" + std::to_string(duration)); }
    void RemoveStarterHint(float duration) override {
        Calls.push_back("RemoveStarterHint:" + std::to_string(duration));
    }
    void TutorialDotAppearAndMoveTo(engine::Vec3 from, engine::Vec3 to) override {
        Calls.push_back("DotAppear:" + Point(from) + ">" + Point(to));
    }
    void TutorialDotMoveAndTouchAt(engine::Vec3 to) override { Calls.push_back("DotMoveTouch:" + Point(to)); }
    void TutorialDotDisappear() override { Calls.push_back("DotDisappear"); }
    void TutorialDotTouch() override { Calls.push_back("DotTouch"); }

    // Drops z and cuts x and y towards zero, so 1.9 and 1.2 both read "1" and the expected text is
    // free of decimals.
    static std::string Point(engine::Vec3 p) {
        return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
    }
};

// Googletest makes a new fixture object for each test, so changes a test makes to these libraries
// do not reach the next one.
class BoardTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Deck slots.
    static SavedDeckItem Packed(const std::string& packId);
    static SavedDeckItem Randomized();
    static SavedDeckItem Locked();
    static SavedDeckItem Empty();
    // A deck of those slots, with five patterns per slot.
    static BoardDeck Deck(std::vector<SavedDeckItem> slots, std::vector<std::string> freeOwnedPackIds = {},
                          int nbPatternLockedByProgress = 0);

    // One-layer pattern "name": stripes tinted by the theme's base colour over its ultra light.
    static PatternSO MakePattern(const std::string& name);
    static ThemeSO MakeTheme(const std::string& name, float red, bool isStarterFriendly);

    SettingsSO _settings;
    PatternPackLibrarySO _packs; // "a", "b", "c", "d": patterns "a_0" ... "a_4"
    PatternLibrarySO _patterns;  // every pattern of those packs
    ThemeLibrarySO _themes;      // "Neutral"; "Starter" (starter-friendly), "Second", "Third"
    // The fixed seed gives every test the same sequence of draws from its start, so a failure can
    // be repeated.
    engine::Random _random{7};
};

} // namespace odlet
