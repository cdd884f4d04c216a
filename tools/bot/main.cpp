// odlet-bot: plays whole games headless with a simulated player; see
// BotOptions.h for the flags.
#include <iostream>
#include <string>
#include <vector>

#include "tools/bot/BotOptions.h"
#include "tools/bot/BotSession.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = odlet::bot::ParseBotOptions(args, error);
    if (!options) {
        std::cerr << "odlet-bot: " << error << "\n" << odlet::bot::BotUsage();
        return 2;
    }
    return odlet::bot::RunBotSession(*options, std::cout, std::cerr);
}
