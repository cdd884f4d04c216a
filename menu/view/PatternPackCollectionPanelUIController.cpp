// The pack-kind previews and the collection side of the pattern panel.
#include "menu/view/PatternPackCollectionPanelUIController.h"

#include "core/config/ConfigRegistry.h"
#include "core/config/SettingsSO.h"
#include "core/savedata/UserDataManager.h"
#include "engine/routine/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Images.h"
#include "engine/ui/TextLabel.h"
#include "game/view/GameScreenStyle.h"
#include "menu/view/OwnedPackUIController.h"
#include "menu/view/PackViewMotion.h"
#include "progress/GameCompletion.h"
#include "progress/PatternPackSO.h"

namespace odlet {

namespace {

// Counts the packs not owned yet, kind by kind, and feeds the owned ones to their own view.
// DoSetup registers the owned packs and just marks the previews as out of date; the next
// RefreshCollectionPreviews builds them from the library, the ownership check and the shard
// collection. After that, a purchase takes its pack out of one preview instead of rebuilding them.
// Finding a preview by kind relies on the preview array having the same order as KindIndex.
engine::Color DarkText(bool enabled) {
    const SettingsSO* settings = ConfigRegistry::Settings;
    if (!settings) return enabled ? game_style::Ink : game_style::Greyed;
    return enabled ? settings->Color_DarkText : settings->Color_DarkText_Disabled;
}

// Gold gives 2, so its preview must be the third in the array. This order has to match the one in
// SetupCollections, or a purchase would be taken from another kind's counts. A value outside the
// four kinds gives -1.
int KindIndex(PackTypeEnum kind) {
    switch (kind) {
    case PackTypeEnum::Wood: return 0;
    case PackTypeEnum::WoodAndGold: return 1;
    case PackTypeEnum::Gold: return 2;
    case PackTypeEnum::Special: return 3;
    }
    return -1;
}

} // namespace

void PatternPackCollectionPreviewUIController::Setup(PackTypeEnum packType) {
    _packType = packType;
    // Used when no library is loaded, so the lists are built from no packs instead of through a
    // null pointer.
    static const PatternPackLibrarySO empty;
    const PatternPackLibrarySO& library =
        ConfigRegistry::PatternPackLibrary ? *ConfigRegistry::PatternPackLibrary : empty;
    // Builds the lists but leaves the labels alone; RefreshView has to follow for the counts to
    // appear.
    _packs = PackKindCollection::Build(packType, library, UserDataManager::PlayerOwnsPack,
                                       UserDataManager::GameCompletion().ShardCollection());
}

void PatternPackCollectionPreviewUIController::RefreshView() {
    // Labels and images left null in the views are skipped, so a preview may show just some of the
    // counts.
    if (_views.CompleteCounterText) _views.CompleteCounterText->SetText(std::to_string(_packs.CompletePacks().size()));
    if (_views.CollectingCounterText)
        _views.CollectingCounterText->SetText(std::to_string(_packs.CollectingPacks().size()));
    if (_views.MysteriousCounterText)
        _views.MysteriousCounterText->SetText(std::to_string(_packs.MysteriousPacks().size()));
    // Set anew at each refresh, so the mark stops pulsing once the last complete pack has been
    // removed.
    AlertHasCompletePack(HasCompletePack());
    // The browse button reads dark when it leads somewhere, faded otherwise.
    bool canBrowse = CanBrowse();
    if (_views.BrowseText) _views.BrowseText->SetColor(canBrowse ? game_style::White : DarkText(false));
    if (_views.BrowseImage) _views.BrowseImage->SetColor(canBrowse ? DarkText(true) : game_style::PaperShade);
}

void PatternPackCollectionPreviewUIController::RemovePack(const PatternPackSO& packToRemove) {
    _packs.Remove(packToRemove.ID());
    RefreshView();
}

void PatternPackCollectionPreviewUIController::AlertHasCompletePack(bool alert) {
    if (!_views.CompleteImage) return;
    engine::Transform* mark = _views.CompleteImage->GetTransform();
    // Needed in both cases: it ends the endless punch when the alert goes off, and keeps a second
    // one from piling up when it stays on.
    pack_view::ResetMotion(mark);
    if (alert) pack_view::PunchScale(mark, 0.25f, 0.4f, -1);
}

engine::Routine PatternPackCollectionPanelUIController::DoSetup(MenuUIController* menuController) {
    if (_ownedCollectionUIController) {
        co_await _ownedCollectionUIController->DoSetup();
        // A copy: the list is the record's, and a purchase may add to it meanwhile.
        std::vector<std::string> owned = UserDataManager::GameCompletion().SavedOwnedPatternPackIds();
        // Packs are added one after another in the saved order. An id the catalogue lacks is
        // skipped and the rest still follow.
        for (const std::string& id : owned) {
            const PatternPackSO* pack = pack_view::FindPack(id);
            if (!pack) continue;
            co_await _ownedCollectionUIController->DoAddAndRegisterOwnedPatternPack(menuController, pack);
        }
    }
    // The previews are not built here; that waits until RefreshCollectionPreviews is called at an
    // unfolding.
    _collectionPreviewsNeedRefresh = true;
}

void PatternPackCollectionPanelUIController::RefreshCollectionPreviews() {
    // Later unfoldings return here, so the previews stay as purchases have left them until DoSetup
    // sets the flag again.
    if (!_collectionPreviewsNeedRefresh) return;
    _collectionPreviewsNeedRefresh = false;
    SetupCollections();
    for (PatternPackCollectionPreviewUIController* preview : _previews)
        if (preview) preview->RefreshView();
}

void PatternPackCollectionPanelUIController::SetupCollections() {
    const PackTypeEnum kinds[] = {PackTypeEnum::Wood, PackTypeEnum::WoodAndGold, PackTypeEnum::Gold,
                                  PackTypeEnum::Special};
    // The 4 is also the length of both arrays, so a further kind needs this loop, the arrays and
    // KindIndex changed together.
    for (int i = 0; i < 4; ++i)
        if (_previews[i]) _previews[i]->Setup(kinds[i]);
}

engine::Routine PatternPackCollectionPanelUIController::DoRefreshViewOnNewOwnedPack(MenuUIController* menuController,
                                                                                    const PatternPackSO* newOwnedPack) {
    if (!newOwnedPack) co_return;
    // The preview comes first, so its counts drop even when there is no owned collection to add
    // the pack to.
    if (PatternPackCollectionPreviewUIController* preview = GetCollectionPreview(newOwnedPack->PackType()))
        preview->RemovePack(*newOwnedPack);
    if (!_ownedCollectionUIController) co_return;
    co_await _ownedCollectionUIController->DoAddAndRegisterOwnedPatternPack(menuController, newOwnedPack);
    // The alert finds the pack by its id, so it waits until the pack has been registered.
    _ownedCollectionUIController->AlertPackHasJustBecomeOwned(newOwnedPack->ID());
}

void PatternPackCollectionPanelUIController::RefreshOwnedPack(const std::string& patternPackID) {
    // Callers pass on a slot's previous pack id untested; the empty string for a slot that held
    // none stops here.
    if (!patternPackID.empty() && _ownedCollectionUIController)
        _ownedCollectionUIController->RefreshOwnedPack(patternPackID);
}

void PatternPackCollectionPanelUIController::DisplayOwnedPacksAvailableForSelection(bool display) {
    if (_ownedCollectionUIController) _ownedCollectionUIController->DisplayOwnedPacksAvailableForSelection(display);
}

PatternPackCollectionPreviewUIController*
PatternPackCollectionPanelUIController::GetCollectionPreview(PackTypeEnum packType) const {
    int index = KindIndex(packType);
    return index < 0 ? nullptr : _previews[index];
}

bool PatternPackCollectionPanelUIController::IsPatternPackAvailable() const {
    // Answers from the lists as last built. The order of the kinds does not affect the result,
    // since one complete pack is enough.
    for (PackTypeEnum kind : {PackTypeEnum::Gold, PackTypeEnum::Wood, PackTypeEnum::WoodAndGold, PackTypeEnum::Special})
        if (PatternPackCollectionPreviewUIController* preview = GetCollectionPreview(kind))
            if (preview->HasCompletePack()) return true;
    return false;
}

} // namespace odlet
