#pragma once
// The sprites of a mirror puzzle: its prototypes, loaded from the mini-game pieces folder and
// owned here, and the copies it files with the game's sprite manager (owned by the manager).
// Teardown takes the copies out of the manager before the prototypes they share pictures with
// are destroyed, so it must run while the game is still there.
#include "chlxSprite.h"
#include "hlxError.h"

#include <cstdint>
#include <memory>
#include <vector>

class CHLXGame;
namespace kit {
struct EventRecord;
} // namespace kit

class CHLXMiniGamePieces {
public:
    explicit CHLXMiniGamePieces(CHLXGame* game) : m_pGame(game) {}
    ~CHLXMiniGamePieces();
    CHLXMiniGamePieces(const CHLXMiniGamePieces&) = delete;
    CHLXMiniGamePieces& operator=(const CHLXMiniGamePieces&) = delete;

    // Loads `prototype` (a new CHLXSprite2D or image proxy) from the pieces folder with a new
    // identifier, standing at (x, y, z) from `timeInMsec`, and keeps it. A missing or damaged
    // file is an error naming it.
    CHLXResult LoadPrototype(std::unique_ptr<CHLXSprite2D> prototype, const char* fileName, float x, float y, float z,
                             std::uint32_t timeInMsec, CHLXSprite2D*& ref_prototype);
    // Files a copy of the prototype with a new identifier and finds it, first in `firstList`
    // then in the other of the active and not-yet-active lists. A copy that cannot be found
    // leaves ref_copy null and is not an error.
    CHLXResult InsertCopy(CHLXSprite2D& ref_prototype, std::uint32_t timeInMsec, bool imageProxy,
                          bool drawOnlySourceWindow, std::uint32_t firstList, CHLXSprite2D*& ref_copy);
    // Hands a button event to the sprite manager's mini-game click routing: the topmost sprite
    // under the pointer reacts (a tile flips, a block turns).
    CHLXResult RouteClick(const kit::EventRecord* event);
    // Takes every copy out of the manager and destroys the prototypes.
    CHLXResult TearDown();

    CHLXGame* GetGame() const { return m_pGame; }

private:
    CHLXGame* m_pGame = nullptr;
    std::vector<std::unique_ptr<CHLXSprite2D>> m_prototypes;
    std::vector<std::uint32_t> m_copyIDs;
};
