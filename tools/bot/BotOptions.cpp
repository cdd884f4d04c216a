// Reading the bot's command line. Unknown flags and bad values are refused,
// so a typo does not silently run other games.
#include "tools/bot/BotOptions.h"

#include <charconv>
#include <filesystem>

namespace odlet::bot {

namespace {

// The whole text must be the number: from_chars stops at the x of "12x", so at differs from end
// and the text is refused, as are empty text, a leading space or plus sign, and a minus sign for
// the unsigned seed. An out of range number comes back as an error.
template <typename Number>
bool ParseNumber(const std::string& text, Number& value) {
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && at == end;
}

// Names match exactly, case included; on an unknown name mode keeps its value and the caller
// builds the message.
bool ParseMode(const std::string& text, GameModeEnum& mode) {
    if (text == "normal")
        mode = GameModeEnum::Normal;
    else if (text == "unlimited_time")
        mode = GameModeEnum::UnlimitedTime;
    else if (text == "unlimited_flip")
        mode = GameModeEnum::UnlimitedFlip;
    else
        return false;
    return true;
}

bool ParseBoard(const std::string& text, PatchworkTypeEnum& board) {
    if (text == "triangles")
        board = PatchworkTypeEnum::RegularTriangles;
    else if (text == "spiral")
        board = PatchworkTypeEnum::Phyllotaxie;
    else
        return false;
    return true;
}

bool ParsePlayer(const std::string& text, BotPlayerKindEnum& player) {
    if (text == "perfect")
        player = BotPlayerKindEnum::Perfect;
    else if (text == "median")
        player = BotPlayerKindEnum::Median;
    else if (text == "careless")
        player = BotPlayerKindEnum::Careless;
    else
        return false;
    return true;
}

// One flag with its value; false with the error set when it is not right.
bool ParseValue(BotOptions& options, const std::string& flag, const std::string& value, std::string& error) {
    bool ok = false;
    // Numbers are written into options before their range is checked, so --deck 13 stores 13 and
    // then fails; this relies on the caller dropping the options on false. --deck 0 is refused
    // too: the tutorial games are had by leaving the flag out. A nan fails the range comparisons.
    if (flag == "--mode")
        ok = ParseMode(value, options.Mode);
    else if (flag == "--board")
        ok = ParseBoard(value, options.Board);
    else if (flag == "--deck")
        ok = ParseNumber(value, options.Deck) && options.Deck >= 1 && options.Deck <= 12;
    else if (flag == "--level")
        ok = ParseNumber(value, options.LevelProgress) && options.LevelProgress >= 0 && options.LevelProgress <= 1;
    else if (flag == "--player")
        ok = ParsePlayer(value, options.Player);
    else if (flag == "--seed")
        ok = ParseNumber(value, options.Seed);
    else if (flag == "--games")
        ok = ParseNumber(value, options.Games) && options.Games >= 1;
    else if (flag == "--dt")
        ok = ParseNumber(value, options.FrameStep) && options.FrameStep > 0 && options.FrameStep <= 0.1;
    else if (flag == "--trace") {
        options.Trace = value;
        // An empty name is refused because TraceFileOfGame reads an empty Trace as no trace at
        // all.
        ok = !value.empty();
    } else {
        error = "unknown flag " + flag;
        // Returns here so that the bad value message below does not replace this one.
        return false;
    }
    if (!ok) error = "bad value for " + flag + ": " + value;
    return ok;
}

} // namespace

std::optional<BotOptions> ParseBotOptions(const std::vector<std::string>& args, std::string& error) {
    BotOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        // These two flags take no value, so they must be handled before the next argument is read
        // as one.
        if (flag == "--balance" || flag == "--hard") {
            (flag == "--hard" ? options.Hard : options.Balance) = true;
            continue;
        }
        if (i + 1 >= args.size()) {
            error = flag.rfind("--", 0) == 0 ? "missing value for " + flag : "unknown argument " + flag;
            return std::nullopt;
        }
        // The next argument is the value whatever it looks like: "--mode --hard" fails as a bad
        // value for --mode.
        if (!ParseValue(options, flag, args[++i], error)) return std::nullopt;
    }
    // Checks between flags wait until all are read, so their order on the command line does not
    // matter.
    if (options.Deck == 0 && options.Mode != GameModeEnum::Normal) {
        error = "the tutorial games are normal games: give --deck for another mode";
        return std::nullopt;
    }
    if (options.Hard && (options.Deck == 0 || options.Mode != GameModeEnum::Normal)) {
        error = "hard mode is a normal game past the tutorial: give --deck and no other mode";
        return std::nullopt;
    }
    return options;
}

std::string BotUsage() {
    return "usage: odlet-bot [--mode normal|unlimited_time|unlimited_flip] [--board triangles|spiral]\n"
           "                 [--deck N] [--level F] [--player perfect|median|careless]\n"
           "                 [--seed S] [--games N] [--dt SECONDS] [--trace FILE|DIR] [--hard] [--balance]\n";
}

std::string TraceFileOfGame(const BotOptions& options, int game) {
    if (options.Trace.empty()) return {};
    // A single game uses Trace as the file itself; with --games 3 and --trace out, game 0 goes to
    // game-0.jsonl in the folder out.
    if (options.Games <= 1) return options.Trace;
    return (std::filesystem::path(options.Trace) / ("game-" + std::to_string(game) + ".jsonl")).string();
}

} // namespace odlet::bot
