// CHLXSpriteManager: the lists, filing in depth or start-time order, removal and clearing.
#include "chlxSpriteManager.h"

#include "chlxGame.h"
#include "chlxSpriteImageProxy.h"
#include "hlxToDo.h"

#include <algorithm>
#include <new>

// A null game leaves the manager uninitialised; the settle threshold is only stored.
CHLXSpriteManager::CHLXSpriteManager(CHLXGame* game, std::uint32_t settleThresholdInSlices)
    : m_pGame(game), m_uiSettleThresholdInSlices(settleThresholdInSlices)
{}

// Destroys every sprite still held in the four lists.
CHLXSpriteManager::~CHLXSpriteManager() { Close(); }

CHLXResult CHLXSpriteManager::Close()
{
    // Closing runs to the end even while a slice is being unwound.
    m_bInTimeSlice = false;
    // Every list is cleared even after an earlier failure, because the errors are only gathered.
    return ClearAllSpriteLists();
}

// Deleting null does nothing, so null entries can be passed here.
void CHLXSpriteManager::DestroySprite(CHLXSprite2D* pSprite) { delete pSprite; }

// ---- Insertion -----------------------------------------------------------------------------------------

CHLXResult CHLXSpriteManager::InsertSpriteAsCopy(CHLXSprite2D* pTemplate, std::uint32_t uiTimeInMsec, bool bStartNow,
                                                 std::uint32_t uiStartDelayInMsec, std::uint32_t uiNewSpriteID,
                                                 bool& ref_bSameZFound, bool& ref_bCollided, bool bHandleCollisions,
                                                 bool bPruneInvalidNeighbours, bool bUseOwnersName,
                                                 bool bDrawOnlySourceWindow, bool bUseOwnersSourceWindow)
{
    // The plain variant: the copy is an ordinary sprite.
    return InsertCopy(pTemplate, false, uiTimeInMsec, bStartNow, uiStartDelayInMsec, uiNewSpriteID, ref_bSameZFound,
                      ref_bCollided, bHandleCollisions, bPruneInvalidNeighbours, bUseOwnersName, bDrawOnlySourceWindow,
                      bUseOwnersSourceWindow);
}

CHLXResult CHLXSpriteManager::InsertSpriteImageProxyAsCopy(CHLXSprite2D* pTemplate, std::uint32_t uiTimeInMsec,
                                                           bool bStartNow, std::uint32_t uiStartDelayInMsec,
                                                           std::uint32_t uiNewSpriteID, bool& ref_bSameZFound,
                                                           bool& ref_bCollided, bool bHandleCollisions,
                                                           bool bPruneInvalidNeighbours, bool bUseOwnersName,
                                                           bool bDrawOnlySourceWindow, bool bUseOwnersSourceWindow)
{
    // The proxy variant: the copy draws from the template's image source.
    return InsertCopy(pTemplate, true, uiTimeInMsec, bStartNow, uiStartDelayInMsec, uiNewSpriteID, ref_bSameZFound,
                      ref_bCollided, bHandleCollisions, bPruneInvalidNeighbours, bUseOwnersName, bDrawOnlySourceWindow,
                      bUseOwnersSourceWindow);
}

CHLXResult CHLXSpriteManager::InsertCopy(CHLXSprite2D* pTemplate, bool bImageProxy, std::uint32_t uiTimeInMsec,
                                         bool bStartNow, std::uint32_t uiStartDelayInMsec, std::uint32_t uiNewSpriteID,
                                         bool& ref_bSameZFound, bool& ref_bCollided, bool bHandleCollisions,
                                         bool bPruneInvalidNeighbours, bool bUseOwnersName, bool bDrawOnlySourceWindow,
                                         bool bUseOwnersSourceWindow)
{
    // The out flags are cleared before any early return, so they are false on every failure.
    ref_bSameZFound = false;
    ref_bCollided = false;
    if (m_pGame == nullptr) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    if (pTemplate == nullptr) {
        return HLX_RESULT(HLX_ERR_OUT_OF_RANGE);
    }
    if (!pTemplate->IsValid()) {
        // A template whose picture broke (but whose data is whole) gets its pictures rebuilt.
        if (!pTemplate->IsValidQuick() || pTemplate->RebuildKGraphicFromBitmap().IsError() || !pTemplate->IsValid()) {
            return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
        }
    }
    if (bImageProxy && pTemplate->GetImageSource() == nullptr) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }

    // nothrow allocation turns out-of-memory into HLX_ERR_ALLOCATION instead of an exception.
    CHLXSprite2D* pCopy = bImageProxy ? new (std::nothrow) CHLXSprite2DImageProxy() : new (std::nothrow) CHLXSprite2D();
    if (pCopy == nullptr) {
        return HLX_RESULT(HLX_ERR_ALLOCATION);
    }
    CHLXResult result = pCopy->CopyFrom(*pTemplate, uiNewSpriteID);
    // The proxy points at the template's image source and does not own it.
    if (result.IsSuccess() && bImageProxy) {
        result = pCopy->SetImageSourceIfImageProxy(pTemplate->GetImageSource());
    }
    // The path is restarted only when starting now or after a delay; otherwise the copy keeps the
    // template's start time.
    if (result.IsSuccess() && (bStartNow || uiStartDelayInMsec != 0)) {
        result = pCopy->ResetStartTimeInMsec(bStartNow, uiStartDelayInMsec, uiTimeInMsec);
    }
    // A copy that failed is destroyed before any list links it.
    if (!result.IsSuccess()) {
        DestroySprite(pCopy);
        return result;
    }
    // These are set after CopyFrom so they override the values taken from the template.
    pCopy->m_bCaptionUseOwnerName = bUseOwnersName;
    pCopy->m_bDrawOnlySourceWindow = bDrawOnlySourceWindow;
    pCopy->m_bUseOwnersSourceWindow = bUseOwnersSourceWindow;
    // From here the manager owns the copy: if filing fails before linking, FileOwnedSprite
    // destroys it.
    return FileOwnedSprite(pCopy, uiTimeInMsec, ref_bSameZFound, ref_bCollided, bHandleCollisions,
                           bPruneInvalidNeighbours);
}

CHLXResult CHLXSpriteManager::InsertSpriteIntoAppropriateList(CHLXSprite2D* pSprite, std::uint32_t uiTimeInMsec,
                                                              bool& ref_bSameZFound, bool& ref_bCollided,
                                                              bool bHandleCollisions, bool bPruneInvalidNeighbours)
{
    // Unlike FileOwnedSprite, a sprite that could not be linked is left to the caller.
    bool linked = false;
    return FileSprite(pSprite, uiTimeInMsec, ref_bSameZFound, ref_bCollided, bHandleCollisions, bPruneInvalidNeighbours,
                      linked);
}

CHLXResult CHLXSpriteManager::FileOwnedSprite(CHLXSprite2D* pSprite, std::uint32_t uiTimeInMsec, bool& ref_bSameZFound,
                                              bool& ref_bCollided, bool bHandleCollisions, bool bPruneInvalidNeighbours)
{
    bool linked = false;
    CHLXResult result = FileSprite(pSprite, uiTimeInMsec, ref_bSameZFound, ref_bCollided, bHandleCollisions,
                                   bPruneInvalidNeighbours, linked);
    // linked stays false only when FileSprite returned before inserting: no game, a null sprite or
    // an invalid sprite.
    if (!linked) {
        // A sprite of ours that cannot be filed again must not leak.
        DestroySprite(pSprite);
    }
    return result;
}

CHLXResult CHLXSpriteManager::FileSprite(CHLXSprite2D* pSprite, std::uint32_t uiTimeInMsec, bool& ref_bSameZFound,
                                         bool& ref_bCollided, bool bHandleCollisions, bool bPruneInvalidNeighbours,
                                         bool& ref_bLinked)
{
    ref_bSameZFound = false;
    ref_bCollided = false;
    ref_bLinked = false;
    if (m_pGame == nullptr) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    if (pSprite == nullptr) {
        return HLX_RESULT(HLX_ERR_OUT_OF_RANGE);
    }
    if (!pSprite->IsValid()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }

    // The overlay list takes precedence over liveness, and pruning never touches overlay entries.
    // A sprite that is not alive waits in the start-time-ordered list.
    SpriteList* pList = &m_notYetActiveSprites;
    bool depthOrdered = false;
    bool prune = bPruneInvalidNeighbours;
    if (m_pGame->IsOverlayMessageBeingBuiltOrOpen()) {
        pList = &m_HLXScreenOverlayMessageSprites;
        depthOrdered = true;
        prune = false;
    } else if (pSprite->IsAliveAt(uiTimeInMsec)) {
        pList = &m_activeSprites;
        depthOrdered = true;
    }
    SpriteList& list = *pList;

    float z = pSprite->m_currentLocation.m_fZ;
    if (depthOrdered) {
        pSprite->GetZAtTime(uiTimeInMsec, z);
    }
    // The start time orders the waiting list and becomes the time of the reset previous location.
    const std::uint32_t birth = pSprite->m_path.m_uiStartTimeInMsec;

    CHLXResult result = HLX_SUCCESS();
    Position position = list.begin();
    while (position != list.end()) {
        CHLXSprite2D* pEntry = *position;
        // A null entry is unlinked and reported. The walk stops there, so the sprite is inserted
        // at that point.
        if (pEntry == nullptr) {
            result = HLX_RESULT(HLX_ERR_NULL);
            position = list.erase(position);
            break;
        }
        if (prune && (!pEntry->IsValid() || (depthOrdered && !pEntry->IsAliveAt(uiTimeInMsec)))) {
            // Refused while the slice runs: the entry stays and the walk goes past it.
            const Position next = std::next(position);
            RemoveSprite(list, position);
            position = next;
            continue;
        }
        // Depth order keeps the highest z at the front, and the sprite goes before the first entry
        // with a lower z. Example: z 5, 3, 1 with a new z of 3 marks same z at the 3. If that
        // entry's ID is above HLX_SAME_Z_TIE_ID_LIMIT the sprite goes before it; otherwise the
        // walk continues and the sprite goes before the 1.
        if (depthOrdered) {
            float entryZ = pEntry->m_currentLocation.m_fZ;
            pEntry->GetZAtTime(uiTimeInMsec, entryZ);
            if (entryZ < z) {
                break;
            }
            if (entryZ == z) {
                ref_bSameZFound = true;
                if (pEntry->m_uiSpriteID > HLX_SAME_Z_TIE_ID_LIMIT) {
                    break;
                }
            }
        } else if (pEntry->m_path.m_uiStartTimeInMsec <= birth) {
            // Time order puts the latest start first, and a newcomer goes before entries with an
            // equal start. Example: starts 900, 500, 100 and a birth of 500 put it before the 500.
            break;
        }
        ++position;
    }
    // Reaching the end appends, so a sprite lower than every entry goes to the back.
    list.insert(position, pSprite);
    ref_bLinked = true;

    if (depthOrdered) {
        // Motion is measured from where the path begins.
        CHLXLocation4D& previous = pSprite->m_previousLocation;
        const CHLXVector3D& origin = pSprite->m_path.m_origin;
        previous.m_fX = origin.m_fX;
        previous.m_fY = origin.m_fY;
        previous.m_fZ = origin.m_fZ;
        previous.m_uiTimeInMsec = birth;
        previous.m_bIsInitialized = true;
        // Collisions are handled only in the active list, only when an equal z was met and only
        // when the caller asks for it.
        if (ref_bSameZFound && bHandleCollisions && pList == &m_activeSprites) {
            bool destroyed = false;
            bool keepGoing = true;
            ref_bCollided = false;
            result.KeepFirstError(HandleCollisionAt(origin, uiTimeInMsec, destroyed, keepGoing, ref_bCollided, false));
        }
    }
    return result;
}

CHLXResult CHLXSpriteManager::MoveToActiveSpritesList(Position position, std::uint32_t uiTimeInMsec,
                                                      bool& ref_bSameZFound, bool& ref_bCollided,
                                                      bool bHandleCollisions, bool bPruneInvalidNeighbours)
{
    if (m_pGame == nullptr) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    // The position must belong to the waiting list, since it is checked against that list's end.
    if (position == m_notYetActiveSprites.end()) {
        return HLX_RESULT(HLX_ERR_OUT_OF_RANGE);
    }
    CHLXSprite2D* pSprite = *position;
    m_notYetActiveSprites.erase(position);
    // Despite the name, FileSprite picks the list again, so a sprite not alive at that time goes
    // back to the waiting list. It is destroyed if it cannot be filed.
    return FileOwnedSprite(pSprite, uiTimeInMsec, ref_bSameZFound, ref_bCollided, bHandleCollisions,
                           bPruneInvalidNeighbours);
}

CHLXResult CHLXSpriteManager::ZOfSpriteInActiveSpritesListChanged(std::uint32_t uiTimeInMsec, Position position)
{
    // The sprite is unlinked and filed again at its new z.
    return RefileSprite(m_activeSprites, position, uiTimeInMsec);
}

CHLXResult CHLXSpriteManager::ZOfSpriteInHLXScreenOverlayMessageSpritesListChanged(std::uint32_t uiTimeInMsec,
                                                                                   Position position)
{
    return RefileSprite(m_HLXScreenOverlayMessageSprites, position, uiTimeInMsec);
}

CHLXResult CHLXSpriteManager::RefileSprite(SpriteList& ref_list, Position position, std::uint32_t uiTimeInMsec)
{
    if (m_pGame == nullptr) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    if (position == ref_list.end()) {
        return HLX_RESULT(HLX_ERR_OUT_OF_RANGE);
    }
    CHLXSprite2D* pSprite = *position;
    ref_list.erase(position);
    bool sameZ = false;
    bool collided = false;
    // Pruning runs only outside a slice, where removals are not refused. The out flags are thrown
    // away.
    return FileOwnedSprite(pSprite, uiTimeInMsec, sameZ, collided, true, !m_bInTimeSlice);
}

// ---- Removal -------------------------------------------------------------------------------------------

CHLXResult CHLXSpriteManager::RemoveSprite(SpriteList& ref_list, Position position)
{
    if (m_pGame == nullptr) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    if (position == ref_list.end()) {
        return HLX_RESULT(HLX_ERR_OUT_OF_RANGE);
    }
    // Refusals are counted across calls. Once the count reaches
    // HLX_MAX_REMOVAL_REFUSALS_DURING_SLICE, the next call goes ahead, and every completed removal
    // resets the count.
    if (m_bInTimeSlice && !m_bRemovingFromTimeSlice) {
        // The slice is walking the lists; the caller tries again later.
        if (m_uiRemovalRefusals + 1 <= HLX_MAX_REMOVAL_REFUSALS_DURING_SLICE) {
            ++m_uiRemovalRefusals;
            return HLX_RESULT(HLX_ALERT_THREAD_CONFLICT);
        }
        HLX_TO_DO("Sprite being deleted elsewhere while OnTimeSlice() is in progress!(?!)  Yikes!", 4,
                  HLX_NOTE_NO_LIMIT, nullptr);
    }
    m_uiRemovalRefusals = 0;
    CHLXSprite2D* pSprite = *position;
    ref_list.erase(position);
    // A sprite without a game is noted but still destroyed.
    if (pSprite != nullptr && pSprite->m_pGame == nullptr) {
        // Everything in the lists belongs to the manager, so it is freed all the same.
        HLX_TO_DO("Possible thread issue", 4, HLX_NOTE_NO_LIMIT, nullptr);
    }
    DestroySprite(pSprite);
    return HLX_SUCCESS();
}

CHLXResult CHLXSpriteManager::RemoveSpriteBySlice(SpriteList& ref_list, Position position)
{
    // The earlier value is restored, so a nested call leaves the outer call's state intact.
    const bool before = m_bRemovingFromTimeSlice;
    m_bRemovingFromTimeSlice = true;
    CHLXResult result = RemoveSprite(ref_list, position);
    m_bRemovingFromTimeSlice = before;
    return result;
}

CHLXResult CHLXSpriteManager::RemoveSprite(CHLXSprite2D* pSprite)
{
    if (m_pGame == nullptr) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    if (pSprite == nullptr) {
        return HLX_RESULT(HLX_ERR_OUT_OF_RANGE);
    }
    // The game time picks the list searched first and the list used for the ID fallback.
    std::uint32_t now = 0;
    CHLXResult result = m_pGame->GetGameTimeInMsec(now);
    if (result.IsError()) {
        return result;
    }
    SpriteList& chosen = pSprite->IsAliveAt(now) ? m_activeSprites : m_notYetActiveSprites;

    // The sprite itself wherever it is filed: an expired sprite is still in the active list though
    // no longer alive, and copies of one template may share an ID.
    for (SpriteList* pList : {&chosen, &m_activeSprites, &m_notYetActiveSprites, &m_HLXScreenOverlayMessageSprites}) {
        const Position found = std::find(pList->begin(), pList->end(), pSprite);
        if (found != pList->end()) {
            return RemoveSprite(*pList, found);
        }
    }
    // Not one of ours: the first sprite with its ID.
    for (Position position = chosen.begin(); position != chosen.end();) {
        if (*position == nullptr) {
            chosen.erase(position);
            return HLX_RESULT(HLX_ERR_NULL);
        }
        if ((*position)->m_uiSpriteID == pSprite->m_uiSpriteID) {
            return RemoveSprite(chosen, position);
        }
        ++position;
    }
    // Neither the pointer nor its ID was found in any searched list.
    return HLX_RESULT(HLX_ERR_LIST_SEARCH);
}

CHLXResult CHLXSpriteManager::ClearSpriteList(SpriteList& ref_list)
{
    if (m_pGame == nullptr) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    // The retired list may be emptied during a slice, since the slice does not walk it for
    // drawing.
    if (m_bInTimeSlice && !m_bRemovingFromTimeSlice && &ref_list != &m_retiredSprites) {
        // Emptying a list the slice is walking would pull it from under the walk.
        return HLX_RESULT(HLX_ALERT_THREAD_CONFLICT);
    }
    // The list is emptied by the swap before any sprite is destroyed, so it is already empty while
    // the sprites are deleted.
    SpriteList doomed;
    doomed.swap(ref_list);
    for (CHLXSprite2D* pSprite : doomed) {
        DestroySprite(pSprite);
    }
    return HLX_SUCCESS();
}

CHLXResult CHLXSpriteManager::ClearAllSpriteLists()
{
    // The first error is returned, but all four lists are attempted.
    CHLXResult result = ClearSpriteList(m_notYetActiveSprites);
    result.KeepFirstError(ClearSpriteList(m_activeSprites));
    result.KeepFirstError(ClearSpriteList(m_HLXScreenOverlayMessageSprites));
    result.KeepFirstError(ClearSpriteList(m_retiredSprites));
    return result;
}

CHLXResult CHLXSpriteManager::ReloadAllResources()
{
    // Only the game is checked; the templates reload the pictures.
    if (m_pGame == nullptr) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    return HLX_SUCCESS();
}
