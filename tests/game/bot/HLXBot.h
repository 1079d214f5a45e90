#pragma once
// A test-only player. It reads what a player sees from the game's state (the open message and its
// buttons, the clue list, where the objects are) and answers only through the real input path:
// pointer moves, clicks and keys into the kit window, handled by passes of the real main loop on a
// clock the test moves. It never calls the game's logic itself.
#include "HLXGameEnvironment.h"
#include "chlxGameQuendara_Silverpane.h"
#include "chlxSprite.h"
#include "chlxSpriteManager.h"
#include "hlxMainLoop.h"
#include "hlxOverlayDefines.h"
#include "hlxPlaySceneDefines.h"
#include "screens/play/chlxPlayScene.h"

#include "kit/Input.h"
#include "kit/Window.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>

class HLXBot {
public:
    explicit HLXBot(HLXGameEnvironment& ref_environment) : m_environment(ref_environment) {}

    static CHLXGame_Quendara_Silverpane& Game() { return *HLXMainModule().m_pGame; }
    static kit::Window& Window() { return *Game().GetWindow(); }

    // Passes of the real main loop, 10 ms of game time apart; false once the loop would end.
    bool Pass(int iPasses = 1)
    {
        for (int i = 0; i < iPasses; ++i) {
            m_environment.advance(10);
            ++m_uiPasses;
            if (!HLXMainLoopPass()) {
                return false;
            }
        }
        return true;
    }

    // Game time passing while the player only watches: passes of the main loop 50 ms apart, as a
    // slow machine draws them (the game's clock and animations do not depend on the frame rate).
    bool Wait(std::uint32_t uiMsec)
    {
        for (std::uint32_t waited = 0; waited < uiMsec; waited += kWatchStepInMsec) {
            m_environment.advance(kWatchStepInMsec - 10);
            if (!Pass()) {
                return false;
            }
        }
        return true;
    }

    void Click(int x, int y)
    {
        Window().injectPointerMove(x, y);
        Window().injectButton(kit::ButtonLeft, true, x, y);
        Window().injectButton(kit::ButtonLeft, false, x, y);
        ++m_uiClicks;
        Pass(4);
    }

    void Key(kit::Key key, std::uint16_t flags = 0)
    {
        Window().injectKey(key, true, flags);
        Window().injectKey(key, false, flags);
        Pass(3);
    }

    void Type(const std::string& text)
    {
        for (char c : text) {
            const bool upper = c >= 'A' && c <= 'Z';
            Key(static_cast<kit::Key>(std::toupper(static_cast<unsigned char>(c))), upper ? kit::FlagShift : 0);
        }
    }

    // The centre of a sprite as drawn (sprites scale about the middle of their frame).
    static std::pair<int, int> CentreOf(const CHLXSprite2D& sprite)
    {
        return {static_cast<int>(sprite.m_currentLocation.m_fX + sprite.m_uiFrameWidth / 2.0f),
                static_cast<int>(sprite.m_currentLocation.m_fY + sprite.m_uiFrameHeight / 2.0f)};
    }

    bool ClickOverlayButton(std::uint32_t uiButtonID)
    {
        CHLXSprite2D* button = Game().FindOverlaySprite(uiButtonID);
        if (button == nullptr) {
            return false;
        }
        const auto [x, y] = CentreOf(*button);
        Click(x, y);
        return true;
    }

    // A point where a click reaches the sprite as drawn now (it is the highest there), from its
    // middle outwards; nullopt when other sprites cover it everywhere.
    static std::optional<std::pair<int, int>> ClickablePointOf(CHLXSprite2D& sprite)
    {
        CHLXLocation4D at;
        std::uint32_t now = 0;
        Game().GetGameTimeInMsec(now);
        sprite.CalculateCurrentLocation(now, at);
        const int w = static_cast<int>(sprite.m_uiFrameWidth);
        const int h = static_cast<int>(sprite.m_uiFrameHeight);
        for (int ring = 0; ring < std::max(w, h) / 2; ring += 2) {
            for (const auto& [dx, dy] : {std::pair{0, 0},
                                         {ring, 0},
                                         {-ring, 0},
                                         {0, ring},
                                         {0, -ring},
                                         {ring, ring},
                                         {-ring, -ring},
                                         {ring, -ring},
                                         {-ring, ring}}) {
                const int x = static_cast<int>(at.m_fX) + w / 2 + dx;
                const int y = static_cast<int>(at.m_fY) + h / 2 + dy;
                CHLXSprite2D* highest = nullptr;
                bool special = false;
                if (x >= 0 && x < 800 && y >= 0 && y < 600 &&
                    Game().GetSpriteManager()->FindHighestZSpriteAtXYPoint(highest, x, y, special, false).IsSuccess() &&
                    highest == &sprite) {
                    return std::pair{x, y};
                }
            }
        }
        return std::nullopt;
    }

    // A point where the sprite shows a pixel, whatever lies over it (a message's panel), from its
    // middle outwards; nullopt when it shows none there.
    static std::optional<std::pair<int, int>> OpaquePointOf(CHLXSprite2D& sprite)
    {
        const int w = static_cast<int>(sprite.m_uiFrameWidth);
        const int h = static_cast<int>(sprite.m_uiFrameHeight);
        const int left = static_cast<int>(sprite.m_currentLocation.m_fX);
        const int top = static_cast<int>(sprite.m_currentLocation.m_fY);
        for (int ring = 0; ring < std::max(w, h) / 2; ++ring) {
            for (int dy = -ring; dy <= ring; ++dy) {
                for (int dx = -ring; dx <= ring; ++dx) {
                    bool hit = false;
                    bool hotSpot = false;
                    const int x = left + w / 2 + dx;
                    const int y = top + h / 2 + dy;
                    if ((std::abs(dx) == ring || std::abs(dy) == ring) &&
                        sprite.HasOpaquePixelAtScreenXY(hit, x, y, hotSpot).IsSuccess() && hit) {
                        return std::pair{x, y};
                    }
                }
            }
        }
        return std::nullopt;
    }

    // The sprite of that identifier on screen (the overlay's first), or null.
    static CHLXSprite2D* Active(std::uint32_t uiID)
    {
        for (const std::uint32_t list : {HLX_SPRITE_LIST_OVERLAY, HLX_SPRITE_LIST_ACTIVE}) {
            CHLXSprite2D* sprite = nullptr;
            if (Game().GetSpriteManager()->GetSpriteFromID(sprite, uiID, nullptr, list).IsSuccess() &&
                sprite != nullptr) {
                return sprite;
            }
        }
        return nullptr;
    }

    std::uint32_t Passes() const { return m_uiPasses; }
    std::uint32_t Clicks() const { return m_uiClicks; }

    // Where the game stands, in short: it changes whenever the player gets anywhere.
    static std::string Standing()
    {
        CHLXGame_Quendara_Silverpane& game = Game();
        const CHLXPlayScene& scene = game.GetPlayScene();
        std::ostringstream out;
        out << game.GetCurrentGameLevel() << '/' << game.GetPlayState() << '/' << game.IsOverlayMessageOpen() << '/'
            << game.GetCurrentOverlayText().size() << '/' << scene.GetClueItemsFound() << '/'
            << scene.GetSpecialItemsFound() << '/' << scene.GetFinalRoomStage();
        return out.str();
    }

    // What the player sees now, for a failure message.
    static std::string Describe()
    {
        std::ostringstream out;
        CHLXGame_Quendara_Silverpane& game = Game();
        out << "level " << game.GetCurrentGameLevel() << ", play state " << game.GetPlayState()
            << (game.IsOverlayMessageOpen() ? ", the message \"" + game.GetCurrentOverlayText() + "\" is open"
                                            : std::string(", no message"));
        if (HLXIsPlayLevel(game.GetCurrentGameLevel())) {
            const CHLXPlayScene& scene = game.GetPlayScene();
            out << ", found " << scene.GetClueItemsFound() << " of " << scene.GetClueItemsCount() << ", special "
                << scene.GetSpecialItemsFound() << " of " << scene.GetSpecialItemsCount() << ", holding "
                << scene.GetHeldItemID();
            // The listed objects not found yet, and what the level still wants collected.
            for (std::uint32_t id = HLX_FIRST_CLUE_TEXT_ID; id <= HLX_LAST_CLUE_TEXT_ID; ++id) {
                CHLXSprite2D* line = Active(id);
                CHLXSprite2D* object = line != nullptr ? Active(line->m_uiGoalSpriteID) : nullptr;
                if (object != nullptr && object->m_iLifeState == HLX_LIFE_STATE_NORMAL) {
                    out << "; listed UID " << object->m_hiddenObjectUID << " id " << object->m_uiSpriteID << " line "
                        << id << " at " << object->m_currentLocation.m_fX << "," << object->m_currentLocation.m_fY
                        << " flags 0x" << std::hex << object->m_uiSpecialFlags << " placement 0x"
                        << object->m_iPlacementValue << std::dec;
                    if (const auto point = ClickablePointOf(*object)) {
                        out << " clickable at " << point->first << "," << point->second;
                    } else {
                        out << " covered";
                    }
                }
            }
            for (CHLXSprite2D* sprite : game.GetSpriteManager()->ActiveSprites()) {
                if (sprite != nullptr && (sprite->m_uiSpecialFlags & HLX_SPECIAL_MUST_COLLECT) != 0) {
                    out << "; wanted UID " << sprite->m_hiddenObjectUID << " flags 0x" << std::hex
                        << sprite->m_uiSpecialFlags << std::dec << " life " << sprite->m_iLifeState << " at "
                        << sprite->m_currentLocation.m_fX << "," << sprite->m_currentLocation.m_fY << " scale "
                        << sprite->m_fBaseScaleFactor << (ClickablePointOf(*sprite) ? " clickable" : " covered");
                }
            }
        }
        return out.str();
    }

private:
    static constexpr std::uint32_t kWatchStepInMsec = 50;
    HLXGameEnvironment& m_environment;
    std::uint32_t m_uiPasses = 0;
    std::uint32_t m_uiClicks = 0;
};
