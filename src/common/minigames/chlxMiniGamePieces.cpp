/*
 * Owns the prototypes a mini-game loads and keeps the identifiers of the copies it files with the
 * game's sprite manager. LoadPrototype gives each prototype a fresh identifier and keeps it.
 * InsertCopy files a copy under another fresh identifier, records that identifier and looks the
 * copy up so the caller can keep a pointer to it. TearDown uses the recorded identifiers to find
 * each copy in the active or the not-yet-active list and remove it. Only after that does it drop
 * the prototypes, and the destructor runs the same teardown.
 */
#include "chlxMiniGamePieces.h"

#include "chlxGame.h"
#include "chlxSpriteManager.h"
#include "hlxMiniGameDefines.h"

#include <string>

CHLXMiniGamePieces::~CHLXMiniGamePieces() { TearDown(); }

CHLXResult CHLXMiniGamePieces::LoadPrototype(std::unique_ptr<CHLXSprite2D> prototype, const char* fileName, float x,
                                             float y, float z, std::uint32_t timeInMsec, CHLXSprite2D*& ref_prototype)
{
    // Cleared first, so every failure path leaves the caller with a null pointer.
    ref_prototype = nullptr;
    if (m_pGame == nullptr || prototype == nullptr) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    std::uint32_t id = 0;
    CHLXResult result = m_pGame->CreateUniqueSpriteID(id);
    if (!result.IsSuccess()) {
        return result;
    }
    CHLXSpriteLoadOptions options;
    options.path = CHLXPath4D(CHLXVector3D(x, y, z), CHLXVector3D(0.0f, 0.0f, 0.0f), timeInMsec,
                              HLX_TIME_INDEFINITE_FLOAT, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    options.birthTimeInMsec = timeInMsec;
    options.removeAfterDeathRattle = false;
    // The file name is appended to the folder string as is, with no separator added.
    const std::string path = std::string(HLX_MINI_GAME_PIECES_FOLDER) + fileName;
    result = prototype->InitializeFromHliFile(id, m_pGame, path.c_str(), options);
    if (!result.IsSuccess()) {
        return result;
    }
    // The prototype is kept only when its file loaded; on failure the unique_ptr destroys it on
    // return.
    m_prototypes.push_back(std::move(prototype));
    ref_prototype = m_prototypes.back().get();
    return HLX_SUCCESS();
}

CHLXResult CHLXMiniGamePieces::InsertCopy(CHLXSprite2D& ref_prototype, std::uint32_t timeInMsec, bool imageProxy,
                                          bool drawOnlySourceWindow, std::uint32_t firstList, CHLXSprite2D*& ref_copy)
{
    ref_copy = nullptr;
    CHLXSpriteManager* manager = m_pGame != nullptr ? m_pGame->GetSpriteManager() : nullptr;
    if (manager == nullptr) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    std::uint32_t id = 0;
    CHLXResult result = m_pGame->CreateUniqueSpriteID(id);
    if (!result.IsSuccess()) {
        return result;
    }
    bool sameZ = false;
    bool collided = false;
    result = imageProxy
                 ? manager->InsertSpriteImageProxyAsCopy(&ref_prototype, timeInMsec, false, 0, id, sameZ, collided,
                                                         false, false, false, drawOnlySourceWindow, false)
                 : manager->InsertSpriteAsCopy(&ref_prototype, timeInMsec, false, 0, id, sameZ, collided, false, false,
                                               false, drawOnlySourceWindow, false);
    if (!result.IsSuccess()) {
        return result;
    }
    // The identifier is recorded as soon as insertion succeeds, even if the lookup below finds
    // nothing, so TearDown still removes the copy.
    m_copyIDs.push_back(id);
    // The other of the two lists: NOT_YET_ACTIVE as firstList gives ACTIVE, and any other value
    // gives NOT_YET_ACTIVE only when it is ACTIVE.
    const std::uint32_t secondList =
        firstList == HLX_SPRITE_LIST_ACTIVE ? HLX_SPRITE_LIST_NOT_YET_ACTIVE : HLX_SPRITE_LIST_ACTIVE;
    for (const std::uint32_t list : {firstList, secondList}) {
        result = manager->GetSpriteFromID(ref_copy, id, nullptr, list);
        // Stops at an error or at the first list that holds the copy. If neither list holds it,
        // the result is the last lookup's success and ref_copy stays null.
        if (result.IsError() || ref_copy != nullptr) {
            break;
        }
    }
    return result;
}

CHLXResult CHLXMiniGamePieces::RouteClick(const kit::EventRecord* event)
{
    CHLXSpriteManager* manager = m_pGame != nullptr ? m_pGame->GetSpriteManager() : nullptr;
    if (manager == nullptr) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    std::uint32_t spriteID = 0;
    std::uint32_t goalID = 0;
    CHLXLocation4D location;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::int32_t placement = 0;
    // The sprite, goal, location, size and placement outputs are thrown away; only the result
    // reaches the caller.
    return manager->HandleMiniGameScreenClick(event, spriteID, goalID, location, width, height, placement, false);
}

CHLXResult CHLXMiniGamePieces::TearDown()
{
    CHLXResult result = HLX_SUCCESS();
    CHLXSpriteManager* manager = m_pGame != nullptr ? m_pGame->GetSpriteManager() : nullptr;
    if (manager != nullptr) {
        // By identifier: the screen's unloader may have emptied the lists already.
        for (const std::uint32_t id : m_copyIDs) {
            for (const std::uint32_t list : {HLX_SPRITE_LIST_ACTIVE, HLX_SPRITE_LIST_NOT_YET_ACTIVE}) {
                CHLXSprite2D* copy = nullptr;
                CHLXSpriteManager::Position position;
                // Lookup errors are kept but do not stop the loop. A copy found in the active list
                // is removed from there and the not-yet-active list is not searched.
                result.KeepFirstError(manager->GetSpriteFromID(copy, id, &position, list));
                if (copy != nullptr) {
                    CHLXSpriteManager::SpriteList& owner = list == HLX_SPRITE_LIST_ACTIVE
                                                               ? manager->ActiveSpritesList()
                                                               : manager->NotYetActiveSpritesList();
                    result.KeepFirstError(manager->RemoveSprite(owner, position));
                    break;
                }
            }
        }
    }
    m_copyIDs.clear();
    m_prototypes.clear();
    return result;
}
