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

    // A point on one of the sprite's visible pixels where a click reaches it (nothing drawn above
    // it there), searched from the centre outwards; nullopt when there is none.
    static std::optional<std::pair<int, int>> OpaquePointOf(CHLXSprite2D& sprite)
    {
        CHLXSpriteManager* manager = Game().GetSpriteManager();
        const float scale =
            sprite.m_currentLocation.m_fScaleFactor > 0.0f ? sprite.m_currentLocation.m_fScaleFactor : 1.0f;
        const auto [cx, cy] = CentreOf(sprite);
        const int width = static_cast<int>(sprite.m_uiFrameWidth * scale);
        const int height = static_cast<int>(sprite.m_uiFrameHeight * scale);
        const int left = cx - width / 2;
        const int top = cy - height / 2;
        for (int radius = 0; radius <= std::max(width, height); radius += 2) {
            for (int dy = -radius; dy <= radius; dy += 2) {
                for (int dx = -radius; dx <= radius; dx += 2) {
                    if (std::max(std::abs(dx), std::abs(dy)) != radius) {
                        continue; // only the ring at this radius
                    }
                    const int x = cx + dx;
                    const int y = cy + dy;
                    if (x < std::max(left, 0) || y < std::max(top, 0) || x >= std::min(left + width, 800) ||
                        y >= std::min(top + height, 600)) {
                        continue;
                    }
                    bool hit = false;
                    bool hotSpot = false;
                    if (!sprite.HasOpaquePixelAtScreenXY(hit, x, y, hotSpot).IsSuccess() || !hit) {
                        continue;
                    }
                    CHLXSprite2D* highest = nullptr;
                    bool special = false;
                    if (manager->FindHighestZSpriteAtXYPoint(highest, x, y, special, false).IsSuccess() &&
                        highest == &sprite) {
                        return std::make_pair(x, y);
                    }
                }
            }
        }
        return std::nullopt;
    }

    std::uint32_t Passes() const { return m_uiPasses; }
    std::uint32_t Clicks() const { return m_uiClicks; }

    // What the player sees now, for a failure message.
    static std::string Describe()
    {
        std::ostringstream out;
        CHLXGame_Quendara_Silverpane& game = Game();
        out << "level " << game.GetCurrentGameLevel() << ", play state " << game.GetPlayState()
            << (game.IsOverlayMessageOpen() ? ", a message is open" : ", no message");
        if (HLXIsPlayLevel(game.GetCurrentGameLevel())) {
            out << ", found " << game.GetPlayScene().GetClueItemsFound() << " of "
                << game.GetPlayScene().GetClueItemsCount();
        }
        return out.str();
    }

private:
    HLXGameEnvironment& m_environment;
    std::uint32_t m_uiPasses = 0;
    std::uint32_t m_uiClicks = 0;
};
