/*
 * Bundles the loaded game's registries, player record, deck count and "rules" random stream into
 * one GameContext, leaving Observer null.
 */
#include "game/GameContext.h"

#include "core/config/ConfigRegistry.h"
#include "core/savedata/UserDataManager.h"

namespace odlet {

GameContext GameContext::FromGame(IGameSound* sound) {
    GameContext context;
    context.Config = ConfigRegistry::GameConfig;
    context.Settings = ConfigRegistry::Settings;
    // Points into the store, so skippers spent in a game come off its record.
    context.Completion = &UserDataManager::GameCompletion();
    context.NbFilledDeckItem = UserDataManager::NbFilledDeckItem();
    context.PatchworkType = UserDataManager::LastChosenPatchworkType;
    context.Random = &engine::Random::Stream("rules");
    context.Sound = sound;
    return context;
}

} // namespace odlet
