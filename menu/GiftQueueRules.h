// The gift reveal's rules that need no window: which panel shows a gift,
// whether a gift can be shown at all, the texts of a part, the packs a
// choose-a-pack shard offers, and how a shard counts into its pack on the
// belongs-to card.
#pragma once

#include "progress/Gifts.h"
#include "progress/ShardCollection.h"

#include <string>
#include <vector>

namespace odlet {

class PatternPackLibrarySO;
class PatternPackSO;
class SpriteLibrarySO;

namespace gift_rules {

// The object template that reveals a gift of that type; empty for a value
// outside the enumeration.
std::string TemplateName(GiftTypeEnum type);

// What the queue does with its head gift.
enum class RevealEnum {
    // A panel reveals it, then it is committed.
    Show,
    // Nothing to show (no parts, or a named shard of a pack the catalogue
    // lost): committed at once, the record keeps whatever it can.
    CommitUnshown,
    // A whole pack the catalogue does not know: dropped from the queue
    // without being applied, so no unknown id reaches the owned packs.
    DiscardUnknownPack,
};

struct RevealDecision {
    RevealEnum Reveal = RevealEnum::Show;
    // The log line that explains a gift not shown; empty when shown.
    std::string Reason;
};

// Looks at the gift before any panel is made for it.
RevealDecision DecideReveal(const IGift& gift, const PatternPackLibrarySO* library);

// The part at that index; none past the end (no panel reads a missing part).
const IGiftPart* PartAt(const IGift& gift, int index);

// "+ 25".
std::string CountText(int count);

// The sprite a part or objective names: a field of the sprite library by its
// key ("NewShard"), an objective picture by its enumeration name, or else a
// sprite's own name (a pack's preview). Empty stays empty.
std::string ResolveSprite(const SpriteLibrarySO* sprites, const std::string& preview);

// The choice card's packs: the random pick is the list's first pack; with
// more than three, it is taken off the list so it stays hidden.
struct ShardChoice {
    const PatternPackSO* RandomPick = nullptr;
    std::vector<const PatternPackSO*> Shown;
};
ShardChoice SplitPacksToDiscover(std::vector<const PatternPackSO*> packs);

// A named shard's pack as the belongs-to card first shows it: complete when
// collected, collecting with its indexes, mysterious otherwise.
PatternPackCollectionItem NamedShardItem(const ShardCollection& shards, const PatternPackSO* pack);

// The belongs-to card's counter before and after the shard, and the item
// after it. A pack already complete reads N/N both times.
struct ShardCount {
    int Before = 0;
    int After = 0;
    int Total = 0;
    bool IsComplete = false;
};
ShardCount CountShard(const PatternPackCollectionItem& item, int total);
// "{0}/{1}".
std::string CounterText(int collected, int total);
// The item once the shard is in: collecting with it added, or complete.
PatternPackCollectionItem AddShard(const PatternPackCollectionItem& item, int shardIndex, int total);

} // namespace gift_rules

} // namespace odlet
