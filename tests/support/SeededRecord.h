// Writes the progress record and deck the next start of the game reads, as if
// an earlier run had left them: the tutorial at a given step (past it by
// default), that many packs owned and in the deck, then the test's own
// changes. The data folder must already be the test's; every static owner is
// back at its start afterwards.
#pragma once

#include "app/GameAssets.h"
#include "core/config/ConfigRegistry.h"
#include "core/savedata/SaveGameHelper.h"
#include "core/savedata/UserDataManager.h"
#include "core/startup/StartupData.h"
#include "engine/base/PreferenceStore.h"
#include "engine/base/ProcessState.h"
#include "progress/GameCompletion.h"
#include "progress/PatternPackSO.h"
#include "progress/Tutorial.h"

#include <functional>
#include <string>

namespace testing_support {

// False (with the reason) when the shipped configuration cannot be read or a file cannot be written.
inline bool SeedRecord(const std::function<void(odlet::GameCompletion&)>& adjust = {},
                       int tutorialStep = odlet::Tutorial::LastStep, int packsInDeck = 3,
                       std::string* problem = nullptr) {
    auto fail = [problem](const std::string& why) {
        if (problem) *problem = why;
        engine::ProcessState::Reset();
        return false;
    };
    odlet::GameAssets::Register();
    odlet::ConfigLoadResult loaded = odlet::StartupData::LoadConfiguration(odlet::StartupData::DefaultConfigFolder());
    if (!loaded.Ok) return fail(loaded.Error);
    odlet::SaveGameHelper::Init();
    odlet::UserDataManager::Load();
    odlet::GameCompletion& record = odlet::UserDataManager::GameCompletion();
    // The packs a player at that point has won: the first of the catalogue.
    for (const odlet::PatternPackSO& pack : odlet::ConfigRegistry::PatternPackLibrary->Packs()) {
        if (odlet::UserDataManager::OwnedPackCount() >= packsInDeck) break;
        if (!odlet::UserDataManager::PlayerOwnsPack(pack.ID())) record.AddNewOwnedPack(pack.ID());
    }
    odlet::UserDataManager::TransacForceAcquirePackInDeck(packsInDeck);
    while (record.Tuto().Step() < tutorialStep) record.Tuto().MoveToNextStep();
    if (adjust) adjust(record);
    if (!odlet::UserDataManager::SaveGameCompletion() || !odlet::UserDataManager::SaveDeck())
        return fail("the record could not be written");
    // The preferences written so far stay for the start that follows.
    engine::PreferenceStore::Save();
    engine::ProcessState::Reset();
    return true;
}

} // namespace testing_support
