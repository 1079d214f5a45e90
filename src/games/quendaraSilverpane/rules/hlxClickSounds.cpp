/*
 * Chooses the click sound of a play-scene object by a fixed precedence: the radius-drop entry
 * flag, then the UID ranges, then the final-room and shard-box kind bits, then the silent
 * portrait, and last the name table. Only a sound found through the name table marks the result as
 * an animal sound. HLXClickSoundOfListedItem runs afterwards on listed items and replaces the
 * earlier sound with the listed-item sound unless the sliding-piece bit keeps it.
 */
#include "rules/hlxClickSounds.h"

#include "rules/hlxListedItemsChoice.h"

namespace {

// Checked before everything else, so a radius-dropped entry gets the drop sound whatever its UID,
// kind bits or name.
constexpr std::uint32_t kEntryFlagRadiusDrop = 0x400000u; // bit 22
constexpr std::uint32_t kKindFinalRoomPiece = 0x20u;
constexpr std::uint32_t kKindShardBox = 0x40u;
constexpr std::uint32_t kKindPortrait = 0x80u;
constexpr std::string_view kSilentPortraitKindName = "Silverpane";

constexpr std::uint32_t kSoundDrop = 12;
constexpr std::uint32_t kSoundPageTurn = 5;
constexpr std::uint32_t kSoundWheel = 20;
constexpr std::uint32_t kSoundShardBox = 17;

// Bounds are inclusive, so a single UID is a row whose first and last are equal, as in the clock's
// wheel rows.
struct UIDRange {
    std::uint32_t uiFirst;
    std::uint32_t uiLast;
    std::uint32_t uiSound;
};
// In order of precedence, after the radius-drop flag.
constexpr UIDRange kSoundsByUID[] = {
    {900000501, 900000541, kSoundPageTurn}, // the final room's scrolls
    {944440472, 944440473, kSoundDrop},     // the deed and its glow
    {123326431, 123326431, kSoundWheel},    // the clock's two wheels
    {223326443, 223326443, kSoundWheel},    {944440900, 944440908, kSoundDrop},
};

enum class Match {
    Is,
    Starts,
    Ends,
    Contains
};
// Every match is case-sensitive, which is why "frog" and " Frog" need separate rows.
struct NameRule {
    Match eMatch;
    std::string_view text;
    std::uint32_t uiSound;
};

// Checked in this order; the first rule that matches decides ("Bulldog" yelps before "Bull" moos).
constexpr NameRule kSoundsByName[] = {
    {Match::Is, "Lion", 35},           {Match::Starts, "Lion ", 35},      {Match::Ends, " Lion", 35},
    {Match::Is, "Tiger", 35},          {Match::Contains, "Tiger ", 35},   {Match::Contains, " Tiger", 35},
    {Match::Contains, "Leopard", 35},  {Match::Contains, "Cheetah", 35},  {Match::Contains, "Bobcat", 35},
    {Match::Contains, "Cougar", 35},   {Match::Contains, "Jaguar", 35},   {Match::Is, "Cat", 33},
    {Match::Starts, "Cat ", 33},       {Match::Contains, " Cat ", 33},    {Match::Ends, " Cat", 33},
    {Match::Starts, "Kitten", 33},     {Match::Ends, " Kitten", 33},      {Match::Is, "Dog", 32},
    {Match::Is, "Puppy", 32},          {Match::Starts, "Dog ", 32},       {Match::Contains, " Dog ", 32},
    {Match::Ends, " Dog", 32},         {Match::Ends, "dog", 32},          {Match::Ends, "hound", 32},
    {Match::Is, "Collie", 32},         {Match::Is, "Whippet", 32},        {Match::Is, "Dachshund", 32},
    {Match::Is, "Dalmatian", 32},      {Match::Contains, "Terrier", 32},  {Match::Starts, "Horse", 34},
    {Match::Contains, " Horse ", 34},  {Match::Ends, " Horse", 34},       {Match::Starts, "Foal", 34},
    {Match::Contains, "Pegasus", 34},  {Match::Contains, "Chariot", 34},  {Match::Contains, "Knight Chess", 34},
    {Match::Is, "Crow", 31},           {Match::Is, "Raven", 31},          {Match::Is, "Cow", 38},
    {Match::Starts, "Bull", 38},       {Match::Starts, "Frog", 40},       {Match::Contains, " Frog", 40},
    {Match::Contains, "frog", 40},     {Match::Starts, "Duck", 41},       {Match::Contains, " Duck", 41},
    {Match::Starts, "Goose", 42},      {Match::Contains, " Goose", 42},   {Match::Starts, "Peacock", 42},
    {Match::Contains, " Peacock", 42}, {Match::Contains, "Sea Bird", 42}, {Match::Is, "Rooster", 36},
    {Match::Contains, "Rooster", 36},  {Match::Is, "Chicken", 37},        {Match::Starts, "Arrow", 39},
    {Match::Contains, "Crossbow", 39}, {Match::Is, "Guiro", 23},
};

bool Matches(const NameRule& rule, std::string_view name)
{
    switch (rule.eMatch) {
    case Match::Is:
        return name == rule.text;
    case Match::Starts:
        return name.starts_with(rule.text);
    case Match::Ends:
        return name.ends_with(rule.text);
    case Match::Contains:
        return name.find(rule.text) != std::string_view::npos;
    }
    return false;
}

} // namespace

// A linear scan in table order, so the first matching row wins; e.g. "Sea Lion" fails the first
// two Lion rows and matches Ends " Lion", giving 35. An empty name matches no row and gives 0.
std::uint32_t HLXClickSoundByName(std::string_view name)
{
    for (const NameRule& rule : kSoundsByName) {
        if (Matches(rule, name)) {
            return rule.uiSound;
        }
    }
    return HLX_CLICK_SOUND_NONE;
}

HLXClickSound HLXClickSoundOfObject(std::uint32_t uiUID, std::uint32_t uiEntryFlags, bool bSceneVisitedBefore,
                                    std::string_view name)
{
    if ((uiEntryFlags & kEntryFlagRadiusDrop) != 0) {
        return {kSoundDrop, false};
    }
    // Rows are scanned in table order, so an earlier row wins if ranges overlap. A UID in any
    // range beats the kind bits and the name.
    for (const UIDRange& range : kSoundsByUID) {
        if (uiUID >= range.uiFirst && uiUID <= range.uiLast) {
            return {range.uiSound, false};
        }
    }
    if ((uiEntryFlags & kKindFinalRoomPiece) != 0) {
        return {kSoundDrop, false};
    }
    // A shard box sounds unless it carries HLX_ENTRY_FLAG_LISTED_ON_SECOND_VISIT and its scene has
    // not been visited before; in that case it falls through to the portrait and name checks.
    if ((uiEntryFlags & kKindShardBox) != 0 &&
        (bSceneVisitedBefore || (uiEntryFlags & HLX_ENTRY_FLAG_LISTED_ON_SECOND_VISIT) == 0)) {
        return {kSoundShardBox, false};
    }
    // A portrait named exactly the silent kind name stays silent. Any other portrait goes on to
    // the name table.
    if ((uiEntryFlags & kKindPortrait) != 0 && name == kSilentPortraitKindName) {
        return {HLX_CLICK_SOUND_NONE, false};
    }
    const std::uint32_t byName = HLXClickSoundByName(name);
    // bAnimalSound is true only when the name table found a sound.
    return {byName, byName != HLX_CLICK_SOUND_NONE};
}

std::uint32_t HLXClickSoundOfListedItem(std::uint32_t uiSound, std::uint32_t uiUID, std::uint32_t uiSpecialFlags,
                                        bool bForcedOntoList)
{
    // An item without the sliding-piece bit always gets the listed-item sound. The item 944440800
    // gets it only when bForcedOntoList is set; if it is not forced and carries the bit, it keeps
    // uiSound.
    if ((uiSpecialFlags & HLX_SPECIAL_FLAG_SLIDING_PIECE) == 0 ||
        (bForcedOntoList && uiUID == HLX_UID_FORCED_LISTED_ITEM_WITH_CLICK)) {
        return HLX_CLICK_SOUND_LISTED_ITEM;
    }
    return uiSound;
}
