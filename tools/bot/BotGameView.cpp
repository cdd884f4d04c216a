// The bot's camera.
#include "tools/bot/BotGameView.h"

namespace odlet::bot {

engine::Routine BotGameView::DoWaitInitGame(engine::Vec2) { co_return; }

} // namespace odlet::bot
