// The menu's pattern panel, pack browser and pack purchase.
#include "menu/view/MenuUIController.h"

namespace odlet {

void MenuUIController::OnPatternPanel_FoldButtonClick() { PassGate(MenuControlEnum::PatternPanelFold); }
void MenuUIController::OnPatternPanel_DeckItemButtonClick(int deckItemIndex) {
    PassGate(MenuControlEnum::DeckItem, deckItemIndex);
}
void MenuUIController::OnPatternPanel_DeckItemSelectedButtonClick() { PassGate(MenuControlEnum::DeckItemSelected); }
void MenuUIController::OnOwnedPackButtonClick(OwnedPackUIController*, int subCollectionIndex, int itemIndex) {
    PassGate(MenuControlEnum::OwnedPack, subCollectionIndex, itemIndex);
}
void MenuUIController::OnBrowseWoodCollectionButtonClick() { OnBrowseCollectionButtonClick(PackTypeEnum::Wood); }
void MenuUIController::OnBrowseWoodAndGoldCollectionButtonClick() {
    OnBrowseCollectionButtonClick(PackTypeEnum::WoodAndGold);
}
void MenuUIController::OnBrowseGoldCollectionButtonClick() { OnBrowseCollectionButtonClick(PackTypeEnum::Gold); }
void MenuUIController::OnBrowseSpecialCollectionButtonClick() { OnBrowseCollectionButtonClick(PackTypeEnum::Special); }
void MenuUIController::OnBrowseCollectionButtonClick(PackTypeEnum) { PassGate(MenuControlEnum::BrowseCollection); }
void MenuUIController::OnBuyPatternPackButtonClick() {}
void MenuUIController::OnCloseBrowseCollectionButtonClick() {}
void MenuUIController::StartPatternPanelSetup() {}
bool MenuUIController::IsBrowserShown() const { return false; }
void MenuUIController::StartAlertNewSlotIsUnlocking() {}
void MenuUIController::StartAlertForcePatternPackInEmptySlot(const std::string&) {}

} // namespace odlet
