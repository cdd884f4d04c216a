// The game log's well-formedness, as every suite that writes game logs checks
// them: the header first and the end last, frames that never go back and a
// clock on its frame, shapes that change only from the state they were in,
// timers' expiries right after their decisions, requests and decisions of the
// log's kinds, an end line that fits its reason, counts that match the
// shapes' last states, and the scoring rules applied to the end's counts.
#pragma once

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace testing_support {

using json = nlohmann::json;

// The states a shape line may name.
inline const char* const kStates[] = {"odlet",   "false_odlet", "temp_false_odlet", "doublon",
                                      "flipped", "made_odlet",  "made_false",       "made_temp",
                                      "found",   "skipped",     "spoiled",          "false_spoiled"};

// The type is tested first because get<std::string>() throws on a value that is not a string. A
// number or null is simply no state.
inline bool IsState(const json& value) {
    return value.is_string() &&
           std::find(std::begin(kStates), std::end(kStates), value.get<std::string>()) != std::end(kStates);
}

// Keeps only JSON objects, so the later checks can look up keys without testing the type of each
// line. Anything else, a blank line included, is reported and left out.
inline std::vector<json> ParseLines(const std::string& text, std::vector<std::string>& problems) {
    std::vector<json> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        // The last argument turns exceptions off: bad text comes back as a discarded value, and
        // reading goes on with the next line.
        json parsed = json::parse(line, nullptr, false);
        if (parsed.is_discarded() || !parsed.is_object()) {
            problems.push_back("not a JSON object: " + line.substr(0, 120));
            continue;
        }
        lines.push_back(std::move(parsed));
    }
    return lines;
}

inline bool IsOneOf(const json& value, std::initializer_list<const char*> names) {
    return value.is_string() &&
           std::any_of(names.begin(), names.end(), [&](const char* name) { return value.get<std::string>() == name; });
}

// The decisions that may come right before a timer's expiry line: the gauge
// at zero, or a hidden timer that was running and stops at 0. Empty when the
// line is no expiry.
inline std::vector<std::string> DecisionsBeforeExpiry(const json& line, std::map<std::string, bool>& running) {
    // Each call also updates the running map, so the lines must be passed once each and in log
    // order.
    const std::string kind = line.value("k", "");
    if (kind == "gauge")
        return line["op"] == "zero" ? std::vector<std::string>{"time_over"} : std::vector<std::string>{};
    if (kind != "rush_timer" && kind != "temp_timer") return {};
    // The old state is read before it is overwritten, because an expiry is a change from running
    // to stopped. A timer not seen before counts as stopped.
    bool wasRunning = running[kind];
    running[kind] = line.value("on", false);
    // The defaults make a line with missing fields no expiry: without "on" it counts as still
    // running, without "left" as -1. A temp_timer line with on false and left 0 after one with on
    // true is an expiry. The same line with left 1.5 is a timer stopped early, and gives nothing.
    if (!wasRunning || line.value("on", true) || line.value("left", -1.0) != 0) return {};
    if (kind == "rush_timer") return {"rush_step"};
    return {"temp_flip", "temp_spoil"};
}

// A timer that runs out writes its decision first, then its expiry, then the rest.
inline void CheckExpiries(const std::vector<json>& lines, std::vector<std::string>& problems) {
    std::map<std::string, bool> running;
    // Starts at the second line because each expiry is compared with the line before it.
    for (size_t i = 1; i < lines.size(); ++i) {
        std::vector<std::string> decisions = DecisionsBeforeExpiry(lines[i], running);
        if (decisions.empty()) continue;
        const json& before = lines[i - 1];
        if (before.value("k", "") != "ev" ||
            std::find(decisions.begin(), decisions.end(), before.value("ev", "")) == decisions.end())
            problems.push_back("an expiry not right after its decision: " + before.dump().substr(0, 120) + " then " +
                               lines[i].dump().substr(0, 120));
    }
}

// Requests say why only when refused, with one of the log's reasons;
// decisions are of the log's kinds, and no pair is made once flips are off.
inline void CheckRequestsAndDecisions(const std::vector<json>& lines, std::vector<std::string>& problems) {
    // Both flags follow the log as it is read, so a line is judged by what was written above it
    // and not by what comes later.
    bool flipsOff = false, budgetWritten = false;
    for (const json& line : lines) {
        if (line.value("k", "") == "hints") budgetWritten = true;
        if (line.value("ev", "") == "hint" && !budgetWritten)
            problems.push_back("a hint step before the starter-hint budget was written");
        // A later flips line with off false, or with no "off" at all, allows pairs again.
        if (line.value("k", "") == "flips") flipsOff = line.value("off", false);
        if (flipsOff && line.value("k", "") == "ev" && line.value("ev", "") == "pair")
            problems.push_back("a pair with flips off: " + line.dump().substr(0, 120));
        if (line.value("k", "") == "req") {
            bool ok = line.value("ok", false);
            // A reason must be present exactly when the request was refused, so equal values are
            // wrong: accepted with a reason, or refused without one. The second half only runs for
            // a refusal that has its reason, so the lookup of "why" finds a key.
            if (ok == line.contains("why") ||
                (!ok && !IsOneOf(line["why"], {"not_listening", "no_flip", "not_allowed", "no_stock"})))
                problems.push_back("a request's reason does not fit: " + line.dump().substr(0, 120));
        }
        if (line.value("k", "") == "ev" &&
            !IsOneOf(line["ev"],
                     {"start",       "claim",       "pair",       "found",      "new_odlet",     "no_odlet",
                      "odlet_ready", "false_odlet", "balance",    "time_over",  "skip_popup",    "spoil_popup",
                      "skip",        "spoil",       "freeze",     "bomb",       "flip_bunch",    "hint",
                      "temp_flip",   "temp_turn",   "temp_spoil", "rush_start", "rush_ready",    "rush_go",
                      "rush_step",   "continue",    "pause",      "resume",     "flip_reminder", "reveal"}))
            problems.push_back("an unknown decision: " + line.dump().substr(0, 120));
    }
}

// The end line holds only what its reason allows.
inline void CheckEndFields(const json& end, std::vector<std::string>& problems) {
    std::string why = end.value("why", "");
    // The four common keys are taken off to count what the reason adds. A first_game line with k,
    // f, t, why and xp has 5 keys, so 1 remains, and it must be the xp.
    size_t fields = end.size() - 4; // k, f, t, why
    // Games that reach a result need their counts, and may hold more. A first game holds its xp
    // alone, a game quit or left holds nothing more, and an unknown reason never fits.
    bool fits = IsOneOf(end["why"], {"no_odlet", "last_false", "time_over"}) ? end.contains("counts")
                : why == "first_game"                                        ? fields == 1 && end.contains("xp")
                : why == "quit" || why == "leave"                            ? fields == 0
                                                                             : false;
    if (!fits) problems.push_back("an end line that does not fit its reason: " + end.dump().substr(0, 200));
}

// The log's own structure: kinds, frames and clock, shapes that change from
// the state they were in, and counts at the end that match those changes.
inline void CheckLog(const std::vector<json>& lines, double dt, std::vector<std::string>& problems) {
    // Returns at once, since front() and back() below need at least one line.
    if (lines.empty()) {
        problems.push_back("an empty log");
        return;
    }
    if (lines.front().value("k", "") != "game") problems.push_back("the first line is not the header");
    if (lines.back().value("k", "") != "end") problems.push_back("the last line is not the end");
    std::map<int, std::string> states;
    // The header gives each shape's starting state. The map is then moved forward by every shape
    // line, and ends up as the states that the end counts are compared with.
    for (const json& shape : lines.front()["shapes"]) states[shape["id"].get<int>()] = shape["state"];
    int lastFrame = 0;
    for (const json& line : lines) {
        if (!line.contains("k") || !line["f"].is_number_integer() || !line["t"].is_number()) {
            problems.push_back("a line without its kind, frame or clock: " + line.dump().substr(0, 120));
            continue;
        }
        int frame = line["f"].get<int>();
        // Equal frames are allowed, since several lines can be written in one frame.
        if (frame < lastFrame) problems.push_back("frames go back at " + line.dump().substr(0, 120));
        lastFrame = frame;
        // The clock is the frame number times the step: with dt at 1/60, frame 120 must read 2.0,
        // within a millionth.
        if (std::abs(line["t"].get<double>() - frame * dt) > 1e-6) problems.push_back("clock off its frame");
        if (line["k"] == "shape") {
            int id = line["shape"].get<int>();
            if (!IsState(line["from"]) || !IsState(line["to"])) problems.push_back("an unknown shape state");
            // An id that the header did not list gets an empty state here, which differs from
            // every named state, so it is reported too.
            if (states[id] != line["from"])
                problems.push_back("shape " + std::to_string(id) + " changes from a state it was not in");
            // The new state is taken even after a mismatch, so that one break in the chain is
            // reported once and not again at the shape's next correct change.
            states[id] = line["to"];
        }
    }
    CheckExpiries(lines, problems);
    CheckRequestsAndDecisions(lines, problems);
    const json& end = lines.back();
    CheckEndFields(end, problems);
    // Ends without counts, such as a quit, have nothing to compare with the shapes.
    if (!end.contains("counts")) return;
    std::map<std::string, int> counted;
    for (const auto& [id, state] : states) ++counted[state];
    const json& counts = end["counts"];
    // A state that no shape ended in reads as 0 from the map, so the log must give an explicit 0
    // for it as well.
    if (counts["spoiled"] != counted["spoiled"] || counts["false_spoiled"] != counted["false_spoiled"] ||
        counts["skipped"] != counted["skipped"] || counts["found"] != counted["found"] ||
        counts["flipped"] != counted["flipped"])
        problems.push_back("end counts differ from the shapes' last states: " + counts.dump());
    // Shapes in these four states are still in play, and a game that ends with counts must have
    // moved all of them on.
    for (const char* inPlay : {"odlet", "false_odlet", "temp_false_odlet", "doublon"})
        if (counted[inPlay] != 0) problems.push_back(std::string("a shape left ") + inPlay + " after the reveal");
}

// The tolerance is a thousandth of b, but never less than 0.001: 0.2 when b is 200, 0.001 when b
// is 0.5. As b sets the scale, the expected value goes second.
inline bool Near(double a, double b) { return std::abs(a - b) <= 1e-3 * std::max(1.0, std::abs(b)); }

// The scoring rules, applied to the log's end counts and the header's values.
inline void CheckScore(const json& header, const json& end, std::vector<std::string>& problems) {
    if (!end.contains("end_mode")) return;
    const json& s = header["score"];
    const json& c = end["counts"];
    const json& used = end["counters"];
    const std::string mode = header["mode"];
    const bool normal = mode == "normal";
    const double perSlot = s["base_per_slot"];
    const double full = header["deck"].get<int>() * perSlot;
    // Locked patterns lower the best possible score by their part of a slot. With 10 a slot, a
    // deck of 20, 2 locked and 4 patterns a slot, full is 200 and base is 200 - 2 * 10 / 4 = 195.
    const double base = full - header["locked"].get<int>() * perSlot / s["patterns_per_slot"].get<double>();
    const bool noXP = normal && !header["level"]["grants_xp"].get<bool>() && !header["level"]["platinum"].get<bool>();
    auto fail = [&](const std::string& what) { problems.push_back(what + " in " + end.dump().substr(0, 400)); };
    if (noXP) {
        // A base of -1 marks a game without XP, which must also pay nothing. No other rule applies
        // to it.
        if (end["base"] != -1 || end["xp"] != 0 || end["coins"] != 0) fail("XP on a level without XP");
        return;
    }
    const json& loss = s["loss"];
    // Missed rush shapes are also among the spoiled ones, so they are taken out of that count and
    // charged at their own rate. With 3 spoiled and 1 missed, the loss is twice "spoiled" plus
    // once "rush_missed".
    int missed = end["rush"]["missed"];
    double xp =
        base - loss["spoiled"].get<int>() * (c["spoiled"].get<int>() - missed) -
        loss["rush_missed"].get<int>() * missed - loss["false_spoiled"].get<int>() * c["false_spoiled"].get<int>() -
        loss["skip"].get<int>() * c["skipped"].get<int>() - loss["continue"].get<int>() * used["continue"].get<int>();
    // Losses can exceed the base, but the score stops at zero.
    xp = std::max(xp, 0.0);
    if (!Near(end["base"].get<double>(), base)) fail("base");
    if (!normal) {
        double ratio = xp / base;
        bool hadBonus =
            header["player"]["daily"][mode == "unlimited_time" ? "unlimited_time_bonus" : "unlimited_flip_bonus"];
        // Once the day's bonus has been had, coins are the ratio times a rate. Before that they
        // run from 1 up to daily_lerp_to: with 5 and a ratio of 0.5, 1 + 4 * 0.5 = 3.
        double coins = hadBonus ? ratio * s["unlimited_coin_rate"].get<double>()
                                : 1 + (s["daily_lerp_to"].get<double>() - 1) * std::clamp(ratio, 0.0, 1.0);
        if (!Near(end["xp"].get<double>(), xp) || end["booster_xp"] != -1) fail("unlimited XP");
        // The end line must claim the daily bonus exactly when the header says it had not been had
        // yet, so equal values are the error.
        if (!Near(end["coins"].get<double>(), coins) || end["daily_bonus"] == hadBonus) fail("unlimited coins");
        return;
    }
    const json& share = s["booster_share"];
    double boosters = used["time_freeze"].get<int>() * share["time_freeze"].get<int>() +
                      used["hint"].get<int>() * share["hint"].get<int>() +
                      used["bomb"].get<int>() * share["bomb"].get<int>() +
                      used["flip_bunch"].get<int>() * share["flip_bunch"].get<int>();
    // Boosters can claim no more XP than was scored: with 30 XP and a booster total of 50, all 30
    // count as booster XP and none is left as plain XP.
    double boosterXP = xp > 0 ? std::min(xp, boosters) : 0;
    xp -= boosterXP;
    // Dividing by base / full makes up for locked patterns. With base 195, full 200 and a
    // coin_rate of 20, a coin costs 19.5 XP, so a faultless 195 XP still pays 10 coins, as 200
    // would on a full deck.
    double coins = xp / (base * s["coin_rate"].get<double>() / full) +
                   boosterXP / (base * s["booster_coin_rate"].get<double>() / full);
    // Tested after the booster XP is taken off and before the multipliers, so a booster share
    // beyond the tolerance rules out a perfect game even when nothing was lost.
    bool perfect = Near(xp, base);
    if (perfect) {
        xp *= s["perfect"]["xp"].get<double>();
        coins *= s["perfect"]["coins"].get<double>();
    }
    if (end["perfect"] != perfect) fail("perfect");
    if (!Near(end["xp"].get<double>(), xp) || !Near(end["booster_xp"].get<double>(), boosterXP)) fail("XP");
    if (!Near(end["coins"].get<double>(), coins)) fail("coins");
    int gold = c["found"].get<int>();
    // After the rush has been learned, a fixed amount of gold is held back, but the total never
    // drops below zero.
    if (end["learned_rush"].get<bool>()) gold = std::max(gold - s["gold_taken"].get<int>(), 0);
    int wood = std::max(c["flipped"].get<int>() - c["false_spoiled"].get<int>(), 0);
    if (perfect) {
        // The multiplier is cut to a whole number before use, so 1.5 would count as 1.
        wood *= static_cast<int>(s["perfect"]["wood"].get<double>());
        gold *= static_cast<int>(s["perfect"]["gold"].get<double>());
    }
    if (end["wood"] != wood || end["gold"] != gold) fail("wood or gold");
    // Counts the whole coins that the player sees added, with the old fraction carried over: 10.6
    // plus 2.5 is 13.1, less 10 leaves 3.1, so 3 and not 2. It starts from the logged coins and
    // adds them as floats, because a tiny difference in the sum could move the result by a whole
    // coin.
    float before = end["coins_before"].get<float>();
    int whole =
        static_cast<int>(std::trunc(static_cast<double>(before + end["coins"].get<float>()) - std::trunc(before)));
    if (end["whole_coins"] != whole) fail("whole coins");
}

} // namespace testing_support
