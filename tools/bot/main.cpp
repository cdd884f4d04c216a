// odlet-bot: plays whole games headless with a simulated player; see
// BotOptions.h for the flags.
#include "core/util/DebugHelper.h"
#include "engine/base/Log.h"

#include "tools/bot/BotOptions.h"
#include "tools/bot/BotSession.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = odlet::bot::ParseBotOptions(args, error);
    if (!options) {
        std::cerr << "odlet-bot: " << error << "\n" << odlet::bot::BotUsage();
        return 2;
    }
    // The games' own log lines would bury the bot's: it reports what went wrong itself.
    engine::Log::SetConsoleEnabled(false);
    odlet::DebugHelper::SetDebugBuild(false);
    return odlet::bot::RunBotSession(*options, std::cout, std::cerr);
}
