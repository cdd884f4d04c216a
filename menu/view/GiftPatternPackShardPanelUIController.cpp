// The shard gift's panel, its choice card and its row of shards.
#include "menu/view/GiftPatternPackShardPanelUIController.h"

#include "audio/SoundManager.h"
#include "board/SpriteLibrarySO.h"
#include "board/ThemeLibrarySO.h"
#include "board/ThemeSO.h"
#include "core/config/ConfigRegistry.h"
#include "core/config/SettingsSO.h"
#include "core/savedata/UserDataManager.h"
#include "core/startup/PersistenceManager.h"
#include "core/util/DebugHelper.h"
#include "core/widgets/UIBuilder.h"
#include "engine/base/Random.h"
#include "engine/localization/Localization.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Images.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/view/GameScreenStyle.h"
#include "menu/GiftQueueRules.h"
#include "menu/view/PatternPictures.h"
#include "progress/GameCompletion.h"
#include "progress/PatternPackSO.h"

#include <algorithm>

namespace odlet {

namespace {

namespace style = game_style;

// Reveals a shard gift: the wrapped card opens, the pack comes from the player's choice or from
// the gift itself, and the shard's pattern grows into view. _packCollectionItem and _shardIndex
// carry the pack and shard between the steps; if no pack is found the item stays empty and the
// reveal is skipped. The choice card reports through _chosen, which the shard panel polls. A
// chosen shard then shrinks away, while a named one goes on to the card that counts it into its
// pack and lays out the pack's row.
std::string Term(const char* key) { return engine::Localization::Main().Translate(key); }

using Motion = BaseGiftPanelUIController;

engine::TweenPtr PunchTransform(engine::Transform* transform, float amount, float duration) {
    Motion::StopAndReset(transform);
    return Motion::Punch(transform, amount, duration);
}

// Ends earlier fades on the image first, which FadeTo doesn't, so a fade out can overtake a fade
// in.
engine::TweenPtr FadeImage(engine::Image* image, float alpha, float duration, engine::EaseEnum ease) {
    if (image) engine::TweenManager::KillTarget(image);
    return Motion::FadeTo(image, alpha, duration, ease);
}

// The small tiles of a row show a few cells each, not a fraction of one.
constexpr float RowTiling = 0.4f;

// The shard's pattern over the image's plain colour, with no sprite under
// it: the pattern fills the picture's square.
bool ShowShardPicture(engine::Image* image, const PatternPackSO* pack, int shardIndex, float tiling) {
    if (!ShowPatternPicture(image, pack, shardIndex, tiling)) return false;
    image->SetSprite(nullptr);
    return true;
}

// Negative, so adding it parks a card below: one 960 high gets -0.5 * 1920 * (0.5 + 1) = -1440.
// The rect must not be null.
float ParkOffsetBelow(engine::RectTransform* rect) {
    return -0.5f * BaseGiftPanelUIController::ReferenceHeight *
           (rect->SizeDelta.y / BaseGiftPanelUIController::ReferenceHeight + 1);
}

// An unresolved name clears the sprite, unlike ShowGiftPicture with its disc; callers then test
// GetSprite to choose between white and a plain colour.
void ShowSprite(engine::Image* image, const std::string& name) {
    if (!image) return;
    std::string sprite = gift_rules::ResolveSprite(ConfigRegistry::SpriteLibrary, name);
    image->SetSprite(sprite.empty() ? nullptr : engine::SpriteLoader::Get(sprite));
}

} // namespace

// Takes a shard's colour from the pack's theme when that has three colours or more, else from the
// fixed palette, so a null pack still gets one.
engine::Color ShardColour(const PatternPackSO* pack, int shardIndex) {
    static constexpr engine::Color Palette[] = {style::Coral, style::Mint, style::Sun, style::Sky, style::Plum};
    const ThemeSO* theme =
        pack && ConfigRegistry::ThemeLibrary ? ConfigRegistry::ThemeLibrary->Find(pack->PreferredTheme()) : nullptr;
    // A negative index counts as 0, which keeps the remainders below from going negative.
    int index = std::max(shardIndex, 0);
    if (theme && theme->Colors.size() >= 3) {
        // The theme's light, base and dark colours in turn.
        static constexpr int Shades[] = {2, 1, 3};
        // With three colours, index 2 picks shade 3, and 3 % 3 wraps to entry 0; with four or more
        // it is entry 3.
        return theme->Colors[Shades[index % 3] % theme->Colors.size()];
    }
    // Past five shards the colours repeat: index 7 gives 7 % 5 = 2, Sun.
    return Palette[index % 5];
}

// --- the row of shards ----------------------------------------------------------------------

engine::Routine GiftShardRowUIController::DoDisplayPack(const PatternPackCollectionItem& item) {
    // The old tiles go before the checks below, so a null or empty pack leaves an empty row.
    // Clearing the list too keeps FoldImages from reaching destroyed tiles.
    for (engine::Image* tile : _tiles) engine::GameObject::Destroy(tile->GetGameObject());
    _tiles.clear();
    if (!_row || !item.PatternPack) co_return;
    int total = static_cast<int>(item.PatternPack->Patterns().size());
    if (total <= 0) co_return;
    float width = _row->SizeDelta.x;
    // Squares as large as fit, with gaps of 10 between them. In a row 1000 by 200, five tiles get
    // (1000 - 40) / 5 = 192, while three would get 326 and are capped at 200.
    float side = std::min(_row->SizeDelta.y, (width - 10 * (total - 1)) / float(total));
    // Centre of the first tile, with the row centred on 0: for five tiles of 192 that is -500 + 96
    // = -404, and steps of 202 put the last at 404.
    float start = -(side * total + 10 * (total - 1)) / 2 + side / 2;
    bool complete = item.State == PatternPackCollectionItemState::Complete;
    for (int i = 0; i < total; ++i) {
        // A complete pack counts as having each shard, whatever CollectingIndexes holds.
        bool collected = complete || std::find(item.CollectingIndexes.begin(), item.CollectingIndexes.end(), i) !=
                                         item.CollectingIndexes.end();
        engine::Image* tile = UIBuilder::CreateImage("Shard" + std::to_string(i), _row->GetTransform(),
                                                     UIPlacement::Centered({start + i * (side + 10), 0}, {side, side}),
                                                     style::PaperShade, "round_panel");
        tile->RaycastTarget = false;
        // A collected shard shows its pattern; one the pack's patterns lack, its colour.
        if (collected && !ShowShardPicture(tile, item.PatternPack, i, RowTiling))
            tile->SetColor(ShardColour(item.PatternPack, i));
        tile->GetTransform()->SetLocalScale({0, 0, 0});
        Motion::ScaleTo(tile->GetTransform(), 1, 0.25f, engine::EaseEnum::OutBack)->SetDelay(0.06f * i);
        _tiles.push_back(tile);
    }
    // Covers the last tile: with five, it starts at 0.24 s and ends at 0.49 s, within the 0.55 s
    // waited. The item is a reference and SetSelected passes a temporary, so it must not be read
    // after this wait.
    co_await engine::WaitSeconds{0.25f + 0.06f * total};
}

// Starts the shrinking and returns at once. The tiles stay in the list until the next
// DoDisplayPack destroys them.
void GiftShardRowUIController::FoldImages(float duration) {
    for (engine::Image* tile : _tiles) Motion::ScaleTo(tile->GetTransform(), 0, duration, engine::EaseEnum::InExpo);
}

// A tile counts as coloured when it has a material or no longer has the paper shade it was created
// with.
int GiftShardRowUIController::NbColouredTiles() const {
    return static_cast<int>(std::count_if(_tiles.begin(), _tiles.end(), [](engine::Image* tile) {
        return tile->GetMaterial() || !(tile->GetColor() == style::PaperShade);
    }));
}

// --- the choice card ------------------------------------------------------------------------

void ChoosePackToDiscoverPanelUIController::Awake() {
    if (!_f.Panel) return;
    _offsetYOutOfScreen = ParkOffsetBelow(_f.Panel);
    // The offset is negative: a 960-high card laid out at 0 parks at -1440, slides in to 0 and
    // leaves to -2880.
    _f.Panel->AnchoredPosition.y += _offsetYOutOfScreen;
    _initialPosY = _f.Panel->AnchoredPosition.y;
    if (_f.Background) _f.Background->SetColor(_f.Background->GetColor().WithAlpha(0));
}

// Sets the choice up afresh and returns once the card has slid in; the choice itself comes later,
// through ChosenCollectionItem.
engine::Routine ChoosePackToDiscoverPanelUIController::DoDisplayPanel(std::vector<const PatternPackSO*> list,
                                                                      const PatternPackSO* randomPackIfAny,
                                                                      float delay) {
    _randomPackIfAny = randomPackIfAny;
    if (delay > 0) co_await engine::WaitSeconds{delay};
    GetGameObject()->SetActive(true);
    _packItems.clear();
    _selected = -1;
    // A choice left from an earlier gift would end the shard panel's wait at once.
    _chosen.reset();
    if (_f.Collection) {
        int n = static_cast<int>(list.size());
        float step = 300;
        for (int i = 0; i < n; ++i) {
            const PatternPackSO* pack = list[i];
            // Spreads the entries evenly about the centre: four packs stand at -450, -150, 150 and
            // 450, with 40 between their 260-wide buttons.
            engine::Vec2 at{(i - (n - 1) / 2.0f) * step, 0};
            // The click passes i, captured by value, which matches the entry's place in _packItems
            // as entries are appended in the same order.
            engine::Button* button =
                UIBuilder::CreateButton("PackEntry" + std::to_string(i), _f.Collection->GetTransform(),
                                        UIPlacement::Centered(at, {260, 260}), "", [this, i] {
                                            if (SoundManager* s = PersistenceManager::SoundManager())
                                                s->PlayButtonSound();
                                            OnPatternPackItemClick(i);
                                        });
            auto* frame = button->GetComponent<engine::Image>();
            frame->SetColor(style::PaperShade);
            engine::Image* selection =
                UIBuilder::CreateImage("Selection", button->GetTransform(), UIPlacement::Centered({0, 0}, {280, 280}),
                                       style::Coral, "round_panel");
            selection->RaycastTarget = false;
            selection->GetTransform()->SetSiblingIndex(0);
            selection->GetGameObject()->SetActive(false);
            engine::Image* preview = UIBuilder::CreateImage(
                "Preview", button->GetTransform(), UIPlacement::Centered({0, 10}, {200, 200}), ShardColour(pack, 0));
            preview->RaycastTarget = false;
            preview->PreserveAspect = true;
            ShowSprite(preview, pack ? pack->PreviewSprite() : std::string());
            if (!preview->GetSprite())
                preview->SetColor(ShardColour(pack, 0));
            else
                preview->SetColor(style::White);
            button->GetTransform()->SetLocalScale({0, 0, 0});
            // Entries pop up one after another: the third starts at 0.4 + 0.5 = 0.9 s and ends at
            // 1.3 s, long after the panel's 0.3 s slide has let this routine finish.
            Motion::ScaleTo(button->GetTransform(), 1, 0.4f, engine::EaseEnum::OutBack)->SetDelay(0.4f + 0.25f * i);
            _packItems.push_back({pack, button, selection});
        }
    }
    if (_f.SelectText && ConfigRegistry::Settings)
        _f.SelectText->SetColor(ConfigRegistry::Settings->Color_DarkText_Disabled);
    if (_f.WoodImage) _f.WoodImage->GetGameObject()->SetActive(false);
    if (_f.GoldImage) _f.GoldImage->GetGameObject()->SetActive(false);
    // No blank picture before a pack is picked.
    if (_f.SelectedPreviewImage) _f.SelectedPreviewImage->GetGameObject()->SetActive(false);
    FadeImage(_f.Background, 1, 0.5f, engine::EaseEnum::InExpo);
    co_await engine::WaitTween{
        Motion::SlideY(_f.Panel, _initialPosY - _offsetYOutOfScreen, 0.3f, engine::EaseEnum::OutExpo)};
}

// Row, backdrop and card each take 0.3 s, so waiting for the slide is enough before the card is
// switched off.
engine::Routine ChoosePackToDiscoverPanelUIController::DoHidePanel() {
    if (_f.Row) _f.Row->FoldImages(0.3f);
    FadeImage(_f.Background, 0, 0.3f, engine::EaseEnum::OutExpo);
    co_await engine::WaitTween{
        Motion::SlideY(_f.Panel, _initialPosY + _offsetYOutOfScreen, 0.3f, engine::EaseEnum::InExpo)};
    GetGameObject()->SetActive(false);
}

void ChoosePackToDiscoverPanelUIController::HandleInputChangeSelection(int entryIndex) {
    // Once a choice is made the selection no longer changes.
    if (entryIndex < 0 || entryIndex >= static_cast<int>(_packItems.size()) || _chosen) return;
    if (_selected == entryIndex) return;
    if (_selected >= 0)
        ClearSelected();
    else if (_f.SelectText && ConfigRegistry::Settings)
        _f.SelectText->SetColor(ConfigRegistry::Settings->Color_DarkText);
    SetSelected(entryIndex);
}

// Only hides the entry's marker; the preview, the wood and gold pictures and the row keep the old
// pack until SetSelected replaces them.
void ChoosePackToDiscoverPanelUIController::ClearSelected() {
    if (_selected >= 0 && _packItems[_selected].Selection)
        _packItems[_selected].Selection->GetGameObject()->SetActive(false);
    _selected = -1;
}

void ChoosePackToDiscoverPanelUIController::SetSelected(int entryIndex) {
    _selected = entryIndex;
    const ChoosePackEntry& entry = _packItems[entryIndex];
    if (entry.Selection) entry.Selection->GetGameObject()->SetActive(true);
    PunchTransform(entry.Button ? entry.Button->GetTransform() : nullptr, 0.1f, 0.3f);
    const PatternPackSO* pack = entry.Pack;
    if (_f.SelectedPreviewImage) {
        _f.SelectedPreviewImage->GetGameObject()->SetActive(true);
        ShowSprite(_f.SelectedPreviewImage, pack ? pack->PreviewSprite() : std::string());
        _f.SelectedPreviewImage->SetColor(_f.SelectedPreviewImage->GetSprite() ? style::White : ShardColour(pack, 0));
    }
    // Without a pack the type falls to Special, for which both pictures stay off; WoodAndGold
    // turns both on.
    PackTypeEnum type = pack ? pack->PackType() : PackTypeEnum::Special;
    if (_f.WoodImage)
        _f.WoodImage->GetGameObject()->SetActive(type == PackTypeEnum::Wood || type == PackTypeEnum::WoodAndGold);
    if (_f.GoldImage)
        _f.GoldImage->GetGameObject()->SetActive(type == PackTypeEnum::WoodAndGold || type == PackTypeEnum::Gold);
    if (_f.Row) StartRoutine(_f.Row->DoDisplayPack({pack, true}));
}

void ChoosePackToDiscoverPanelUIController::OnPickSelectedPackClick() {
    // The first choice stands: later presses of either button are ignored.
    if (_chosen) return;
    if (_selected < 0) {
        AlertNoPackSelected();
        if (SoundManager* sound = PersistenceManager::SoundManager()) sound->PlayErrorSound();
        return;
    }
    if (SoundManager* sound = PersistenceManager::SoundManager()) sound->PlayButtonSound();
    // Filling _chosen is what releases the shard panel's wait.
    _chosen = PatternPackCollectionItem(_packItems[_selected].Pack, true);
}

void ChoosePackToDiscoverPanelUIController::OnPickRandomPackClick() {
    // Without a random pack on offer the press does nothing, not even a sound.
    if (_chosen || !_randomPackIfAny) return;
    if (SoundManager* sound = PersistenceManager::SoundManager()) sound->PlayButtonSound();
    _chosen = PatternPackCollectionItem(_randomPackIfAny, false);
}

void ChoosePackToDiscoverPanelUIController::AlertNoPackSelected() {
    PunchTransform(_f.SelectDescriptionText ? _f.SelectDescriptionText->GetTransform() : nullptr, 0.1f, 0.4f);
}

// --- the shard panel ------------------------------------------------------------------------

void GiftPatternPackShardPanelUIController::Awake() {
    BaseGiftPanelUIController::Awake();
    if (engine::RectTransform* card = _f.BelongsToPanel) {
        card->GetGameObject()->SetActive(true);
        _belongsToOffsetYOutOfScreen = ParkOffsetBelow(card);
        card->AnchoredPosition.y += _belongsToOffsetYOutOfScreen;
        _initialBelongsToPosY = card->AnchoredPosition.y;
    }
    if (_f.ShardImage) _f.ShardImage->GetTransform()->SetLocalScale({0, 0, 0});
}

engine::Routine GiftPatternPackShardPanelUIController::DoOpenGift(std::shared_ptr<IGift> gift) {
    GetGameObject()->SetActive(true);
    _currentGift = std::move(gift);
    _currentPartIndex = 0;
    // An empty item is what skips the reveal when no pack is found below, so the last gift's has
    // to go.
    _packCollectionItem.reset();
    if (const IGiftPart* part = CurrentPart()) ShowPart(*part, _f.Part.Image, nullptr, _f.Part.Name, _f.Part.Tip);
    co_await DoSlideCardIn();
    AlertIsReadyForUnwrap();
    co_await DoWaitForTap();
    co_await DoUnwrap();
    co_await DoWaitForTap();

    // Null for a missing part or one of another kind; the panel then simply slides out.
    auto* part = dynamic_cast<const PatternPackShardGiftPart*>(CurrentPart());
    bool chosen = part && part->ChosenByPlayer();
    if (chosen) {
        co_await DoDisplayChoosePackToDiscoverPanel(part->PackToDiscoverFilter());
        co_await engine::WaitSeconds{0.5f};
    } else if (part) {
        const PatternPackSO* pack = ConfigRegistry::PatternPackLibrary
                                        ? ConfigRegistry::PatternPackLibrary->Find(part->PatternPackID())
                                        : nullptr;
        if (pack) {
            _shardIndex = part->ShardIndex();
            _packCollectionItem = gift_rules::NamedShardItem(UserDataManager::GameCompletion().ShardCollection(), pack);
        } else {
            DebugHelper::LogWarning("(GiftShardPanel) Unknown pack \"" + part->PatternPackID() + "\" in a shard gift");
        }
    }

    if (_packCollectionItem) {
        co_await DoDisplayPattern();
        if (chosen) {
            // A chosen shard ends here; for a named one, DoDisplayBelongsToPanel hides the picture
            // itself.
            co_await engine::WaitTween{
                ScaleTo(_f.ShardImage ? _f.ShardImage->GetTransform() : nullptr, 0, 0.4f, engine::EaseEnum::InExpo)};
        } else {
            co_await DoDisplayBelongsToPanel();
        }
        co_await engine::WaitSeconds{0.5f};
    }
    co_await DoSlideCardOut();
    GetGameObject()->SetActive(false);
}

// Needs _packCollectionItem and _shardIndex set first. The colour goes on before the pattern, so
// it remains when no pattern can be drawn, and the result of ShowShardPicture needs no test.
engine::Routine GiftPatternPackShardPanelUIController::DoDisplayPattern() {
    const PatternPackSO* pack = _packCollectionItem ? _packCollectionItem->PatternPack : nullptr;
    engine::Color colour = ShardColour(pack, _shardIndex);
    for (engine::Image* image : {_f.ShardImage, _f.GiftInnerShardImage}) {
        if (!image) continue;
        image->SetColor(colour);
        ShowShardPicture(image, pack, _shardIndex, 1);
    }
    if (SoundManager* sound = Sound()) sound->PlayNewShardDiscoveredSound();
    co_await engine::WaitTween{
        ScaleTo(_f.ShardImage ? _f.ShardImage->GetTransform() : nullptr, 1, 0.8f, engine::EaseEnum::OutExpo)};
    co_await DoWaitForTap();
}

engine::Routine
GiftPatternPackShardPanelUIController::DoDisplayChoosePackToDiscoverPanel(PackToDiscoverFilterEnum filterEnum) {
    ChoosePackToDiscoverPanelUIController* choice = _f.ChoosePackPanel;
    std::vector<const PatternPackSO*> packs = UserDataManager::GameCompletion().GetXRandomPackToDiscover(4, filterEnum);
    // The item is left empty here, so DoOpenGift skips the reveal.
    if (packs.empty() || !choice) {
        DebugHelper::Log("IGNORED ERROR: DoDisplayChoosePackToDiscoverPanel call when availablePacksToDiscover.Count "
                         "== 0!");
        if (choice && choice->GetGameObject()->ActiveInHierarchy()) co_await choice->DoHidePanel();
        co_return;
    }
    gift_rules::ShardChoice offer = gift_rules::SplitPacksToDiscover(std::move(packs));
    co_await choice->DoDisplayPanel(offer.Shown, offer.RandomPick, 0);
    // Released by either button; the read on the next line relies on the choice being present.
    co_await engine::WaitUntil([choice] { return choice->ChosenCollectionItem().has_value(); });
    const PatternPackSO* pack = choice->ChosenCollectionItem()->PatternPack;
    _packCollectionItem = PatternPackCollectionItem(pack, false);
    int nbPatterns = pack ? static_cast<int>(pack->Patterns().size()) : 0;
    // _drawShard, when set, replaces the random draw; both are given the number of patterns.
    _shardIndex = _drawShard ? _drawShard(nbPatterns) : engine::Random::Global().Range(0, nbPatterns);
    if (pack)
        UserDataManager::GameCompletion().TransacUpdateShardGiftWhenPlayerHasChosen(_currentGift.get(),
                                                                                    {pack->ID(), _shardIndex});
    co_await choice->DoHidePanel();
}

engine::Routine GiftPatternPackShardPanelUIController::DoDisplayBelongsToPanel() {
    // A copy of the state before the new shard, from which AddShard works below. DoOpenGift has
    // made sure there is an item.
    const PatternPackCollectionItem item = *_packCollectionItem;
    const PatternPackSO* pack = item.PatternPack;
    int total = pack ? static_cast<int>(pack->Patterns().size()) : 0;
    // Both numbers are worked out up front: the card arrives with Before and changes to After
    // during the punch.
    gift_rules::ShardCount count = gift_rules::CountShard(item, total);
    if (_f.BelongsToInnerShardImage) {
        _f.BelongsToInnerShardImage->SetColor(ShardColour(pack, _shardIndex));
        ShowShardPicture(_f.BelongsToInnerShardImage, pack, _shardIndex, 1);
    }
    if (_f.PatternPackPreviewImage) {
        ShowSprite(_f.PatternPackPreviewImage, pack ? pack->PreviewSprite() : std::string());
        _f.PatternPackPreviewImage->SetColor(_f.PatternPackPreviewImage->GetSprite() ? style::White
                                                                                     : ShardColour(pack, 0));
    }
    if (_f.PatternPackCounterText) _f.PatternPackCounterText->SetText(gift_rules::CounterText(count.Before, total));
    if (_f.PatternPackText) _f.PatternPackText->SetText(Term("general/patternpack"));
    if (_f.PatternPackStateImage) {
        ShowSprite(_f.PatternPackStateImage, "Collection_Collecting");
        _f.PatternPackStateImage->SetColor(_f.PatternPackStateImage->GetSprite() ? style::White : style::Sky);
    }

    engine::TweenPtr slide = Motion::SlideY(_f.BelongsToPanel, _initialBelongsToPosY - _belongsToOffsetYOutOfScreen,
                                            0.3f, engine::EaseEnum::OutExpo);
    if (slide) slide->SetDelay(0.2f);
    // The card is in place after 0.5 s and rests 0.6 s, so the old count can be read before it
    // changes.
    co_await engine::WaitTween{slide};
    co_await engine::WaitSeconds{0.6f};

    PunchTransform(_f.PatternPackCounterText ? _f.PatternPackCounterText->GetTransform() : nullptr, 0.4f, 1);
    if (SoundManager* sound = Sound()) sound->PlayCoinGain(2);
    co_await engine::WaitSeconds{0.2f};
    if (_f.PatternPackCounterText) _f.PatternPackCounterText->SetText(gift_rules::CounterText(count.After, total));
    // Puts the new shard in the panel's item, from which the row below is drawn.
    _packCollectionItem = gift_rules::AddShard(item, _shardIndex, total);
    if (count.IsComplete) {
        if (_f.PatternPackText) {
            _f.PatternPackText->SetText(Term("general/patternpack_complete"));
            PunchTransform(_f.PatternPackText->GetTransform(), 0.25f, 0.8f);
        }
        if (engine::Image* state = _f.PatternPackStateImage) {
            ShowSprite(state, "Collection_Complete");
            state->SetColor(state->GetSprite() ? style::White : style::Mint);
            // Loops until the StopAndReset near the end; the pointer was tested, so there is a
            // tween to chain onto.
            PunchTransform(state->GetTransform(), 0.25f, 0.4f)->SetLoops(-1);
        }
    }

    co_await DoWaitForTap();
    if (_f.Row) co_await _f.Row->DoDisplayPack(*_packCollectionItem);
    // A tap in the last second counts.
    _moveNext = false;
    // DoWaitForTap would clear a tap made during the second, so its steps are spelled out.
    // _isWaitingForTap is still false then, and such an early tap makes no sound.
    _isListeningToMoveNext = true;
    co_await engine::WaitSeconds{1};
    if (_f.ShardImage) _f.ShardImage->GetTransform()->SetLocalScale({0, 0, 0});
    _isWaitingForTap = true;
    co_await engine::WaitUntil([this] { return _moveNext; });
    _isWaitingForTap = false;
    if (_f.Row) _f.Row->FoldImages(0.6f);
    if (_f.PatternPackStateImage) StopAndReset(_f.PatternPackStateImage->GetTransform());
    slide = Motion::SlideY(_f.BelongsToPanel, _initialBelongsToPosY + _belongsToOffsetYOutOfScreen, 0.4f,
                           engine::EaseEnum::InExpo);
    // Overlaps the fold: the tiles are done at 0.6 s, while the card starts at 0.3 s and is gone
    // at 0.7 s.
    if (slide) slide->SetDelay(0.3f);
    co_await engine::WaitTween{slide};
}

} // namespace odlet
