// CHLXPlayScene: the scene's placement file into the scene slots (pictures through the folder chain,
// drop-shadow companions, click sounds, special flags, must-collect items), the findable-count
// check, the choice of the listed items and the clue list, and the sprites inserted in the manager.
#include "chlxPlayScene.h"

#include "chlxGameQuendara_Silverpane.h"
#include "chlxSprite.h"
#include "chlxSpriteManager.h"
#include "hlxHiddenObjectPlacement.h"
#include "hlxHiddenObjectUID.h"
#include "rules/hlxBlockRules.h"
#include "rules/hlxClickSounds.h"
#include "rules/hlxListedItemsChoice.h"
#include "story/hlxSceneTable.h"

#include "kit/Files.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {
constexpr const char* kSprites = "images\\sprites\\";
constexpr const char* kNonSceneSpecific = "images\\sprites\\misclObjects\\_non-scene-specific\\";
// Subfolder, under the folder where an object's picture was found, that is searched for a
// drop-shadow companion with the same file name.
constexpr const char* kDropShadows = "dropShadows\\";
// Sprites are loaded at this y and at x 0; PlaceSceneObject then moves them to the placement
// line's position.
constexpr float kUnplacedY = 600.0f;
// Clue list grid: for list position p, index p-1 gives column index%4 and row index/4. For
// example, position 6 gives index 5, so column 1 and row 1, which puts the text at x 28+150=178
// (mirrored 194+150=344) and y 18+540=558.
constexpr std::int32_t kClueTextX = 28;
constexpr std::int32_t kClueTextMirroredX = 194;
constexpr std::int32_t kClueTextColumnWidth = 150;
constexpr std::int32_t kClueTextRowHeight = 18;
constexpr std::int32_t kClueTextTop = 538 + 2;
constexpr std::uint32_t kClueTextColumns = 4;
constexpr std::uint32_t kClueTextFontSize = 14;
// Flying creature copies: the first starts after Random()%17000 time units. Each later copy adds
// another Random()%17000 plus 33333 to the running start. Speed is -(27 + Random()%17), so -27 to
// -43, and y is 173 + Random()%239, so 173 to 411.
constexpr std::uint32_t kFlyingCreatureCopies = 32;
constexpr std::uint32_t kFlyingCreatureSpread = 17000;
constexpr std::uint32_t kFlyingCreatureInterval = 33333;
constexpr float kFlyingCreatureTop = 173.0f;
constexpr std::uint32_t kFlyingCreatureRows = 239;
constexpr float kFlyingCreatureSpeed = 27.0f;
constexpr std::uint32_t kFlyingCreatureSpeedSpread = 17;
constexpr std::uint32_t kSceneObjectGameTag = 0xC00022Eu;

// Where an object's picture is looked for, in order, and what finding it there makes of the entry.
enum class ImageRole {
    Object,
    Shadow,
    CutOut
};
struct ImageFolder {
    const char* folder;
    ImageRole role;
};
// Order matters: the first folder holding the file wins, so a name present in both the
// non-scene-specific and scene-specific folders resolves to the non-scene-specific one.
const ImageFolder kImageFolders[] = {
    {"images\\sprites\\misclObjects\\_non-scene-specific\\", ImageRole::Object},
    {"images\\sprites\\misclObjects\\_scene-specific\\", ImageRole::Object},
    {"images\\sprites\\misclObjects\\_non-scene-specific\\specialObjects\\", ImageRole::Object},
    {"images\\sprites\\misclObjects\\_non-scene-specific\\shadows\\", ImageRole::Shadow},
    {"images\\sprites\\misclObjects\\_non-scene-specific\\furnitureAsProps\\", ImageRole::Object},
    {"images\\backgrounds\\800x600\\_cutOuts\\", ImageRole::CutOut},
    {"images\\sprites\\specialObjects\\", ImageRole::Object},
};

// True if the file exists under either the resolved form or the native form of the game path.
bool GameFileExists(const std::string& path)
{
    return kit::Files::exists(kit::Files::resolve(path)) || kit::Files::exists(kit::Files::toNative(path));
}

// The special kind bits of a flag word and the collected-mask bit each stands for.
constexpr std::uint32_t kSpecialKinds[] = {HLX_ENTRY_SPECIAL_KIND_PIECE, HLX_ENTRY_SPECIAL_KIND_BOX,
                                           HLX_ENTRY_SPECIAL_KIND_PORTRAIT};
// Maps a special kind to its bit in the scene's collected mask: piece gives 1, box gives 2, and
// any other value gives 4.
std::uint32_t CollectedMaskBitOfKind(std::uint32_t uiKind)
{
    return uiKind == HLX_ENTRY_SPECIAL_KIND_PIECE ? 0x1u : uiKind == HLX_ENTRY_SPECIAL_KIND_BOX ? 0x2u : 0x4u;
}

// Wraps std::rand as a plain function so it can be handed to HLXChooseListedItems; values lie in
// 0..RAND_MAX.
std::uint32_t Random() { return static_cast<std::uint32_t>(std::rand()); }

} // namespace

// An object's picture found through the folder chain: the first folder that holds it decides the
// role. Empty path when no folder holds it.
CHLXPlayScene::EntryImage CHLXPlayScene::FindEntryImage(std::uint32_t uiUID)
{
    EntryImage image;
    std::string name;
    // A UID with no string name yields the default image with an empty path, so the entry places
    // nothing.
    if (ConvertHLXHiddenObjectUIDToString(uiUID, name).IsError()) {
        return image;
    }
    // The picture file is the UID's string name plus ".hli", looked up in each folder in turn.
    name += ".hli";
    for (const ImageFolder& folder : kImageFolders) {
        if (GameFileExists(std::string(folder.folder) + name)) {
            image.path = std::string(folder.folder) + name;
            image.iRole = static_cast<int>(folder.role);
            // Only Object folders are searched for a companion; shadow and cut-out pictures never
            // get one.
            if (folder.role == ImageRole::Object && GameFileExists(folder.folder + std::string(kDropShadows) + name)) {
                image.companionPath = folder.folder + std::string(kDropShadows) + name;
            }
            break;
        }
    }
    return image;
}

CHLXResult CHLXPlayScene::ReadPlacementLines()
{
    // Reset first so a failed read leaves no lines or flags from an earlier scene.
    m_placement = PlacementRead{};
    const std::string path = CHLXGame::GetHlhodFilePath(m_uiSceneUID);
    std::vector<std::uint8_t> bytes;
    kit::Status read = kit::Files::readAll(kit::Files::resolve(path), bytes);
    if (!read) {
        read = kit::Files::readAll(kit::Files::toNative(path), bytes);
    }
    // Both forms failed: the result carries the file-open error and the path, the line list stays
    // empty, and ReadSceneObjects returns this same error.
    if (!read) {
        m_placement.result = HLX_RESULT(HLX_ERR_FILE_OPEN);
        m_placement.result.SetFile(path);
        return m_placement.result;
    }
    // The split result is kept even when it is not success; the lines split so far are still used,
    // and bCommentRunTooLong is reported later by ReadSceneObjects.
    m_placement.result = HLXSplitHlhodFile(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                                           path, m_placement.lines, m_placement.bCommentRunTooLong);
    // Lines beyond the maximum are dropped; each kept line e owns scene sprite slots 2e (object)
    // and 2e+1 (companion).
    if (m_placement.lines.size() > HLX_MAX_PLACEMENT_ENTRIES) {
        m_placement.lines.resize(HLX_MAX_PLACEMENT_ENTRIES);
    }
    return m_placement.result;
}

// Must run before ReadSceneObjects, which reads m_placement and m_entryImages instead of reading
// the file again.
void CHLXPlayScene::PrefetchLevelFiles()
{
    // The interface first, in the order the stages load it, then the scene's objects.
    std::vector<std::string> files = InterfaceFiles();
    // Result ignored here: on failure the line list is empty, only the interface files are
    // prefetched, and the error surfaces in ReadSceneObjects.
    ReadPlacementLines();
    const std::vector<HLXHlhodObjectLine>& lines = m_placement.lines;
    // One image per line, index-aligned with the lines; a line the reader refuses keeps an empty
    // path and adds nothing to the prefetch.
    m_entryImages.assign(lines.size(), EntryImage{});
    // Parsed again by the entry loop: the game's counts of special objects are left to that pass.
    HLXSpecialObjectCounters notCounted{};
    for (std::size_t e = 0; e < lines.size(); ++e) {
        CHLXSprite2D parsed;
        float z = 0.0f;
        bool strict = false;
        if (HLXReadHiddenObjectPlacementLine(lines[e].text, parsed, true, notCounted, z, strict).IsError()) {
            continue;
        }
        m_entryImages[e] = FindEntryImage(parsed.m_hiddenObjectUID);
        // The picture and its drop-shadow companion are both prefetched; empty paths are skipped.
        for (const std::string* path : {&m_entryImages[e].path, &m_entryImages[e].companionPath}) {
            if (!path->empty()) {
                files.push_back(*path);
            }
        }
    }
    m_prefetch.Start(files, CHLXHliPrefetch::DefaultWorkers());
}

CHLXResult CHLXPlayScene::ReadSceneObjects()
{
    // Reset to the full list size here; BuildSceneSprites recounts it from zero as it sets up each
    // listed item.
    m_uiClueItemsCount = HLX_LISTED_ITEMS_PER_LEVEL;
    m_entries.clear();
    const std::string path = CHLXGame::GetHlhodFilePath(m_uiSceneUID);
    // Read at the load's start for the prefetch.
    CHLXResult result = m_placement.result;
    // Only a failed open stops the load; any other split result still lets the read lines be
    // placed.
    if (result.Equals(HLX_ERR_FILE_OPEN)) {
        return result;
    }
    // True only when the split fully succeeded; CheckFindableCount needs it to accept a small list
    // on a differences level.
    m_bPlacementFileReadToEnd = result.IsSuccess();
    if (m_placement.bCommentRunTooLong && !m_bCommentRunReported) {
        // Reported once per run; the objects are read all the same.
        m_bCommentRunReported = true;
        CHLXResult tooMany = HLX_RESULT(HLX_ERR_LOOP_COUNT);
        tooMany.SetFile(path);
        HLXMessageBox(nullptr, HLXErrorMessageText(tooMany).c_str(), m_game.GetTitle().c_str(), HLX_MB_OK);
    }
    m_strPlacementPath = path;
    m_uiFindableCount = 0;
    const std::vector<HLXHlhodObjectLine>& lines = m_placement.lines;
    // A copy of the scene's collected mask, updated entry by entry through the reference
    // SpecialFlagsOfEntry receives.
    std::uint32_t collectedMask = m_game.GetSceneCollectedMask(m_uiSceneUID);
    for (std::uint32_t e = 0; e < lines.size(); ++e) {
        // Each line pushes exactly one EntryInfo, so m_entries[e] matches line e and sprite slots
        // 2e and 2e+1.
        const CHLXResult entry = ReadSceneObject(e, lines[e].text, collectedMask);
        if (entry.IsError()) {
            return entry;
        }
        // Loading bar stage 3, progress e+1 of the line count; its error is kept but does not stop
        // the loop.
        result.KeepFirstError(UpdateLoadingBar(3, e + 1, static_cast<std::uint32_t>(lines.size())));
    }
    // The final room's stage targets: the drop items the file gives each stage.
    const HLXSpecialObjectCounters& counts = m_game.GetSpecialObjectCounts();
    // Copied after every line is read, because the game's reader counts special objects as each
    // line passes through it.
    for (std::size_t stage = 0; stage < m_finalRoom.auiTarget.size(); ++stage) {
        m_finalRoom.auiTarget[stage] = counts[stage];
    }
    return HLX_SUCCESS();
}

CHLXResult CHLXPlayScene::ReadSceneObject(std::uint32_t uiEntry, const std::string& line, std::uint32_t& ref_uiMask)
{
    // Pushed before parsing so a refused or pictureless line still holds its index, left not
    // present and not findable.
    EntryInfo info;
    m_entries.push_back(info);
    EntryInfo& entry = m_entries.back();

    CHLXSprite2D parsed;
    float z = 0.0f;
    bool strict = false;
    CHLXResult result = m_game.ReadHiddenObjectPlacementFromHlhodFile(line, parsed, true, z, strict);
    if (result.IsError()) {
        // A line the reader refuses places nothing; the scene goes on.
        return HLX_SUCCESS();
    }
    const std::uint32_t flags = parsed.m_uiSpecialFlags;
    const std::uint32_t uid = parsed.m_hiddenObjectUID;
    entry.uiFlags = flags;
    // The prefetch parsed the same line with the same reader and looked its picture up.
    const EntryImage image = uiEntry < m_entryImages.size() ? m_entryImages[uiEntry] : FindEntryImage(uid);
    if (image.path.empty()) {
        return HLX_SUCCESS();
    }
    const auto role = static_cast<ImageRole>(image.iRole);

    // Entry e owns slot 2e for the object and 2e+1 for its companion.
    const std::uint32_t slot = 2 * uiEntry;
    auto object = std::make_unique<CHLXSprite2D>();
    result = LoadSpriteFile(*object, 0, image.path, 0.0f, kUnplacedY, z, m_uiLevelStartTime);
    if (result.IsError()) {
        return result;
    }
    std::unique_ptr<CHLXSprite2D> companion;
    if (!image.companionPath.empty()) {
        companion = std::make_unique<CHLXSprite2D>();
        // The companion loads one unit of depth below the object, at z-1.
        result = LoadSpriteFile(*companion, 0, image.companionPath, 0.0f, kUnplacedY, z - 1.0f, m_uiLevelStartTime);
        if (result.IsError()) {
            return result;
        }
    }

    const std::string spriteName(object->m_szName.data());
    // The click sound depends on UID, entry flags, whether this is a later visit (m_uiVisit > 0),
    // and the loaded sprite's name.
    const HLXClickSound sound = HLXClickSoundOfObject(uid, flags, m_uiVisit > 0, spriteName);
    result = object->CopyObjectPlacementInformationFrom(parsed);
    object->m_uiClickSoundNumber = sound.uiSound;
    object->m_bHasAnimalSound = sound.bAnimalSound;
    object->m_iPlacementValue |= HLX_PLACEMENT_FROM_FILE;
    // Positioned through PlaceSceneObject so a mirrored scene moves and flips the object.
    result.KeepFirstError(PlaceSceneObject(*object, parsed.m_currentLocation.m_fX, parsed.m_currentLocation.m_fY, z));
    if (companion != nullptr) {
        companion->m_uiSpecialFlags |= HLX_SPECIAL_COMPANION;
        companion->m_iPlacementValue |= HLX_PLACEMENT_FROM_FILE | static_cast<std::int32_t>(HLX_SPECIAL_COMPANION);
        // The companion takes only the mirror bit of the placement line, plus its scale and
        // rotation, so the shadow lines up with the object; PlaceSceneObject then toggles both the
        // same way.
        companion->m_ucFlagsB = static_cast<std::uint8_t>((companion->m_ucFlagsB & ~HLX_FLAG_B_MIRROR_HORIZONTAL) |
                                                          (parsed.m_ucFlagsB & HLX_FLAG_B_MIRROR_HORIZONTAL));
        result.KeepFirstError(companion->ResetBaseScaleFactor(parsed.m_fBaseScaleFactor, false));
        result.KeepFirstError(
            companion->ResetBaseRotationCCWAboutZInDegrees(parsed.m_fBaseRotationCCWAboutZInDegrees, false));
        result.KeepFirstError(
            PlaceSceneObject(*companion, parsed.m_currentLocation.m_fX, parsed.m_currentLocation.m_fY, z - 1.0f));
    }

    // Findable only when the picture came from an Object folder and the line carries none of these
    // flags; for example, a plain object from the shadows folder is still special.
    const bool special = role != ImageRole::Object ||
                         (flags & (HLX_ENTRY_DECORATION | HLX_ENTRY_SPECIAL_KIND_PIECE | HLX_ENTRY_SPECIAL_KIND_BOX |
                                   HLX_ENTRY_SPECIAL_KIND_PORTRAIT | HLX_ENTRY_HINT_MIRROR)) != 0;
    if (!special) {
        ++m_uiFindableCount;
        entry.bFindable = true;
    } else {
        // Special objects get their flags recomputed, and those flags are also ORed into the
        // placement value; findable ones keep what the placement copy gave them.
        object->m_uiSpecialFlags = SpecialFlagsOfEntry(*object, flags, static_cast<int>(role), ref_uiMask);
        object->m_iPlacementValue |= static_cast<std::int32_t>(object->m_uiSpecialFlags);
    }
    entry.bPresent = true;
    // The slots take ownership; with no companion, the companion slot is set to null.
    m_apSceneSprites[slot] = std::move(object);
    m_apSceneSprites[slot + 1] = std::move(companion);
    return result;
}

CHLXResult CHLXPlayScene::PlaceSceneObject(CHLXSprite2D& ref_sprite, float fX, float fY, float fZ)
{
    float x = fX;
    if (m_bMirroredScenes) {
        // The scene is seen in a mirror: the object flips and stands where its mirror image is.
        x = static_cast<float>(m_game.GetScreenWidth()) - static_cast<float>(ref_sprite.m_uiFrameWidth) - fX;
        ref_sprite.m_ucFlagsB ^= HLX_FLAG_B_MIRROR_HORIZONTAL;
    }
    return ref_sprite.SetPosition(x, fY, fZ, m_uiLevelStartTime);
}

std::uint32_t CHLXPlayScene::SpecialFlagsOfEntry(CHLXSprite2D& ref_object, std::uint32_t uiFlags, int iRole,
                                                 std::uint32_t& ref_uiMask)
{
    const auto role = static_cast<ImageRole>(iRole);
    std::uint32_t special = 0;
    if (role == ImageRole::CutOut) {
        special |= HLX_SPECIAL_CUT_OUT;
    }
    if (role == ImageRole::Shadow) {
        special |= HLX_SPECIAL_SHADOW;
    }
    if ((uiFlags & HLX_ENTRY_DECORATION) != 0) {
        // Decorations get the companion flag, which is dropped again below if the entry is listed
        // on the current visit.
        special |= HLX_SPECIAL_COMPANION;
    }
    std::uint32_t kind = 0;
    // Every kind bit present is kept; kind ends as the last match in piece, box, portrait order
    // and only serves as a nonzero test below.
    for (const std::uint32_t candidate : kSpecialKinds) {
        if ((uiFlags & candidate) != 0) {
            kind = candidate;
            special |= candidate;
            const std::uint32_t bit = CollectedMaskBitOfKind(candidate);
            // The kind's collected bit is set: an entry marked for this visit clears the bit so it
            // can be collected again. Any other entry of that kind is moved to twice the screen
            // size and made invisible.
            if ((ref_uiMask & bit) != 0) {
                if (HLXIsEntryMarkedForVisit(uiFlags, m_uiVisit)) {
                    ref_uiMask &= ~bit;
                } else {
                    // Collected on an earlier visit: it stays out of sight.
                    ref_object.SetPosition(2.0f * static_cast<float>(m_game.GetScreenWidth()),
                                           2.0f * static_cast<float>(m_game.GetScreenHeight()),
                                           ref_object.m_currentLocation.m_fZ, m_uiLevelStartTime);
                    ref_object.m_ucFlagsA &= static_cast<std::uint8_t>(~HLX_FLAG_A_VISIBLE);
                }
            }
        }
    }
    special |= uiFlags & HLX_ENTRY_HINT_MIRROR;
    // The stage number sits in HLX_ENTRY_STAGE_BITS; those bits are kept only when the stage is at
    // or past the final room's current stage.
    const std::int32_t stage = static_cast<std::int32_t>((uiFlags & HLX_ENTRY_STAGE_BITS) >> HLX_ENTRY_STAGE_SHIFT);
    if (stage >= m_finalRoom.iStage) {
        special |= uiFlags & HLX_ENTRY_STAGE_BITS;
    }
    special |= uiFlags & (HLX_ENTRY_DROP_ON_UID | HLX_ENTRY_DROP_ON_FRAME | HLX_ENTRY_DROP_IN_RADIUS);
    // Shadow pictures never take the listed-on-visit bits.
    const bool markable = role != ImageRole::Shadow;
    // Visit 0 is the first visit and visit 1 the second.
    for (const auto& [visitBit, visit] :
         {std::pair{HLX_ENTRY_FLAG_LISTED_ON_FIRST_VISIT, 0u}, std::pair{HLX_ENTRY_FLAG_LISTED_ON_SECOND_VISIT, 1u}}) {
        if ((uiFlags & visitBit) == 0 || !markable) {
            continue;
        }
        special |= visitBit;
        // Listed on the current visit: not a companion. A special kind that is still visible, that
        // is, not hidden as collected, counts as a must-collect item.
        if (m_uiVisit == visit) {
            special &= ~HLX_SPECIAL_COMPANION;
            if (kind != 0 && (ref_object.m_ucFlagsA & HLX_FLAG_A_VISIBLE) != 0) {
                ++m_uiSpecialItemsCount;
                special |= HLX_SPECIAL_MUST_COLLECT;
            }
        }
    }
    // Keep the flags the object's own file bits gave it (pulse, moved pieces and the like).
    return (ref_object.m_uiSpecialFlags & ~HLX_ENTRY_STAGE_BITS &
            ~(HLX_ENTRY_FLAG_LISTED_ON_FIRST_VISIT | HLX_ENTRY_FLAG_LISTED_ON_SECOND_VISIT)) |
           special;
}

CHLXResult CHLXPlayScene::CheckFindableCount()
{
    // The final scene needs no findable count; any other level passes once it has at least the
    // full list's worth.
    if (HLXIsFinalScene(m_iLevel) || m_uiFindableCount >= HLX_LISTED_ITEMS_PER_LEVEL) {
        return HLX_SUCCESS();
    }
    // A differences level may instead have exactly the small list size, but only if the placement
    // file split without error.
    if (HLXIsDifferencesLevel(m_iLevel) && m_uiFindableCount == static_cast<std::uint32_t>(HLX_LIST_SIZE_SMALL) &&
        m_bPlacementFileReadToEnd) {
        return HLX_SUCCESS();
    }
    // The count and the placement path go into the file field of the error so the message names
    // the scene file.
    CHLXResult failed = HLX_RESULT(HLX_ERR_BEYOND_BOUNDS);
    failed.SetFile(std::to_string(m_uiFindableCount) + " = #of findable objects (max is: " +
                   std::to_string(HLX_FINDABLE_OBJECTS_MAX_REPORTED) + ") in: " + m_strPlacementPath);
    return failed;
}

CHLXResult CHLXPlayScene::ChooseListedItems()
{
    std::vector<HLXListCandidate> candidates;
    candidates.reserve(m_entries.size());
    for (const EntryInfo& entry : m_entries) {
        // Eligible only if findable and present; bPresent is set only after the object sprite
        // loaded.
        candidates.push_back({entry.bFindable && entry.bPresent, entry.uiFlags});
    }
    // The choice gives each entry a list position, where a value above 0 means listed, and whether
    // it was forced; BuildSceneSprites reads both.
    const HLXListChoice choice = HLXChooseListedItems(candidates, m_uiVisit, m_iLevel, Random);
    for (std::size_t e = 0; e < m_entries.size(); ++e) {
        m_entries[e].iListPosition = choice.aiPositionByEntry[e];
        m_entries[e].bForced = choice.abForcedByEntry[e];
    }
    // Loading bar stage 4, done in one step.
    return UpdateLoadingBar(4, 1, 1);
}

CHLXResult CHLXPlayScene::BuildSceneSprites()
{
    m_uiClueItemsCount = 0;
    CHLXResult result = HLX_SUCCESS();
    const bool differences = HLXIsDifferencesLevel(m_iLevel);
    // Stops at the first insertion or setup error; loading-bar errors are kept without stopping.
    for (std::size_t e = 0; e < m_entries.size() && result.IsSuccess(); ++e) {
        const std::uint32_t slot = 2 * static_cast<std::uint32_t>(e);
        CHLXSprite2D* object = m_apSceneSprites[slot].get();
        // An entry without an object sprite is skipped entirely, companion slot included.
        if (object == nullptr) {
            continue;
        }
        const std::int32_t position = m_entries[e].iListPosition;
        if (position > 0) {
            object->m_iPlacementValue |= HLX_PLACEMENT_LISTED;
            object->m_uiClickSoundNumber =
                HLXClickSoundOfListedItem(object->m_uiClickSoundNumber, object->m_hiddenObjectUID,
                                          object->m_uiSpecialFlags, m_entries[e].bForced);
            // Clue text sprites are taken in entry order by the running count, while their grid
            // place comes from the list position.
            CHLXSprite2D* text = m_apMachinerySprites[HLX_MACHINERY_SLOT_FIRST_CLUE_TEXT + m_uiClueItemsCount].get();
            const std::uint32_t clueID =
                HLX_MACHINERY_FIRST_ID + HLX_MACHINERY_SLOT_FIRST_CLUE_TEXT + m_uiClueItemsCount;
            // The clue text ID is stored by slot so the object's goal ID and LinkClueText can find
            // it.
            m_aiClueTextSpriteIDs[slot] = clueID;
            // The inserted copy of the clue text is laid out; the machinery original only receives
            // the object's description.
            if (CHLXSprite2D* copy = FindInsertedSprite(clueID)) {
                result = SetUpClueText(*copy, *object, static_cast<std::uint32_t>(position), differences);
            }
            if (text != nullptr) {
                text->m_description = object->m_description;
            }
            ++m_uiClueItemsCount;
        }
        // Object first, then companion; the companion gets tag and goal ID 0.
        for (std::uint32_t part = slot; part <= slot + 1 && result.IsSuccess(); ++part) {
            CHLXSprite2D* sprite = m_apSceneSprites[part].get();
            if (sprite == nullptr) {
                continue;
            }
            // Anything not flagged as coming from the placement file is marked as not from file.
            if ((sprite->m_iPlacementValue & HLX_PLACEMENT_FROM_FILE) == 0) {
                sprite->m_iPlacementValue |= HLX_PLACEMENT_NOT_FROM_FILE;
            }
            // Every scene object answers a click with its clue identifier: the listed item with its
            // line in the clue list, any other object with "findable but not listed".
            sprite->m_uiGameTagValue = part == slot ? HLX_CLUE_ID_FINDABLE_UNLISTED : 0;
            sprite->m_uiGoalSpriteID = part == slot ? m_aiClueTextSpriteIDs[slot] : 0;
            result = InsertSceneSprite(*sprite, part);
        }
        // Linked only after insertion, because LinkClueText looks up the inserted copies by ID.
        if (result.IsSuccess() && position > 0) {
            LinkClueText(slot);
        }
        // Loading bar stage 5, progress e+1 of the entry count.
        result.KeepFirstError(
            UpdateLoadingBar(5, static_cast<std::uint32_t>(e + 1), static_cast<std::uint32_t>(m_entries.size())));
    }
    return result;
}

CHLXResult CHLXPlayScene::SetUpClueText(CHLXSprite2D& ref_text, const CHLXSprite2D& object, std::uint32_t uiPosition,
                                        bool bDifferences)
{
    // Only called with position 1 or more; index is zero-based for the four-column grid.
    const std::uint32_t index = uiPosition - 1;
    const std::int32_t left = m_bMirroredScenes ? kClueTextMirroredX : kClueTextX;
    const auto x =
        static_cast<float>(left + static_cast<std::int32_t>(index % kClueTextColumns) * kClueTextColumnWidth);
    const auto y =
        static_cast<float>(static_cast<std::int32_t>(index / kClueTextColumns) * kClueTextRowHeight + kClueTextTop);
    ref_text.m_iPlacementValue = HLX_PLACEMENT_CLUE_TEXT;
    ref_text.m_uiNameShownLength = 0;
    // Differences levels show an empty clue line.
    ref_text.m_description = bDifferences ? std::string() : ClueTextOf(object);
    CHLXResult result = ref_text.SetPosition(x, y, 32220.0f, m_uiLevelStartTime);
    result.KeepFirstError(
        ref_text.SetUpForBlitOfDescriptionString(0, -2, true, 0, kClueTextFontSize, -1, false, false, false));
    return result;
}

std::string CHLXPlayScene::ClueTextOf(const CHLXSprite2D& object)
{
    // The sprite's name up to its suffix, the part the placement line shows.
    std::string name(object.m_szName.data());
    // For example, a name of "Old Lamp (2)" is cut at the parenthesis, its trailing space trimmed
    // to "Old Lamp". A first shown character of 4 and a shown length of 0 then give "Lamp".
    const std::size_t suffix = name.find('(');
    if (suffix != std::string::npos) {
        name.resize(suffix);
    }
    while (!name.empty() && name.back() == ' ') {
        name.pop_back();
    }
    // Clamped so substr never starts past the end of the name.
    const std::size_t first = std::min<std::size_t>(object.m_uiNameFirstShownCharacter, name.size());
    return name.substr(first, object.m_uiNameShownLength == 0 ? std::string::npos : object.m_uiNameShownLength);
}

CHLXResult CHLXPlayScene::InsertSceneSprite(CHLXSprite2D& ref_sprite, std::uint32_t uiSlot)
{
    std::uint32_t id = 0;
    CHLXResult result = m_game.CreateUniqueSpriteID(id);
    if (result.IsError()) {
        return result;
    }
    // Records the ID by slot; LinkClueText finds the inserted object through it.
    m_auiSceneSpriteIDs[uiSlot] = id;
    if (ref_sprite.m_hiddenObjectUID != HLX_UID_FLYING_CREATURE) {
        // Any other object is inserted once at level start with no delay.
        return InsertCopy(ref_sprite, id, m_uiLevelStartTime, 0);
    }
    // The flying creature crosses the scene again and again: 32 copies, one every 33 to 50 s.
    std::uint32_t start = 0;
    for (std::uint32_t copy = 0; copy < kFlyingCreatureCopies && result.IsSuccess(); ++copy) {
        // For example, if the first draw is 5000, copy 0 starts at 5000. Copy 1 starts at 5000 +
        // (Random()%17000) + 33333.
        start += Random() % kFlyingCreatureSpread + (copy == 0 ? 0 : kFlyingCreatureInterval);
        // Moves left unless the sprite carries the mirror bit, then right.
        float speed = -kFlyingCreatureSpeed - static_cast<float>(Random() % kFlyingCreatureSpeedSpread);
        if ((ref_sprite.m_ucFlagsB & HLX_FLAG_B_MIRROR_HORIZONTAL) != 0) {
            speed = -speed;
        }
        const float y = kFlyingCreatureTop + static_cast<float>(Random() % kFlyingCreatureRows);
        // Each copy starts at the sprite's x and depth, at a random y, moving at constant
        // horizontal speed from its start time with no end time. The path is overwritten on
        // ref_sprite before each insert.
        ref_sprite.m_path =
            CHLXPath4D(CHLXVector3D(ref_sprite.m_currentLocation.m_fX, y, ref_sprite.m_currentLocation.m_fZ),
                       CHLXVector3D(speed, 0.0f, 0.0f), m_uiLevelStartTime + start, HLX_TIME_INDEFINITE_FLOAT, 0.0f,
                       0.0f, 0.0f, 0.0f, 0.0f);
        // Copy 0 reuses the ID recorded for the slot; each later copy gets a fresh ID.
        std::uint32_t copyID = id;
        if (copy > 0) {
            result = m_game.CreateUniqueSpriteID(copyID);
        }
        if (result.IsSuccess()) {
            result = InsertCopy(ref_sprite, copyID, m_uiLevelStartTime, start == 0 ? 0 : start);
        }
    }
    return result;
}

void CHLXPlayScene::LinkClueText(std::uint32_t uiSlot)
{
    CHLXSprite2D* copy = FindInsertedSprite(m_auiSceneSpriteIDs[uiSlot]);
    CHLXSprite2D* text = FindInsertedSprite(m_aiClueTextSpriteIDs[uiSlot]);
    // Does nothing unless both inserted sprites exist and the text was laid out by SetUpClueText.
    if (copy == nullptr || text == nullptr || text->m_iPlacementValue != HLX_PLACEMENT_CLUE_TEXT) {
        return;
    }
    // The clue line knows the object it names (hints and the strike-through find it there).
    text->m_uiGoalSpriteID = copy->m_uiSpriteID;
    text->m_bTagFromID = true;
}
