#pragma once
// The prototype sprites of the overlay buttons: the 30 the framework loads at start (the panel
// edge, the buttons, the options controls and the name box), owned here, and those a screen lends
// (the menu's buttons). A message places a prototype and inserts a copy of it with the button's
// identifier; which prototype a button shows, and in which positions it may stand, follows
// HLX_OVERLAY_BUTTON_ROLES.
#include "hlxError.h"
#include "hlxOverlayDefines.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

class CHLXGame;
class CHLXSprite2D;

class CHLXOverlayButtonPrototypes {
public:
    CHLXOverlayButtonPrototypes();
    ~CHLXOverlayButtonPrototypes();
    CHLXOverlayButtonPrototypes(const CHLXOverlayButtonPrototypes&) = delete;
    CHLXOverlayButtonPrototypes& operator=(const CHLXOverlayButtonPrototypes&) = delete;

    // Loads every prototype of HLX_OVERLAY_BUTTON_FILES; the first file that fails is the error
    // (naming it) and what loaded stays. The panel edge is scaled to the screen width and centred.
    CHLXResult Load(CHLXGame* pGame, int iScreenWidth, int iScreenHeight, std::uint32_t uiTimeInMsec);
    void Release();

    // A prototype a screen owns (null takes it back). Loaded prototypes cannot be replaced.
    void Lend(std::uint32_t uiID, CHLXSprite2D* pSprite);
    // The prototype with this identifier (loaded or lent), or null.
    CHLXSprite2D* Get(std::uint32_t uiID) const;
    // The prototype a button shows in this position (HLX_OVERLAY_POSITION_*), or null when the
    // button has no role there or its prototype is missing.
    CHLXSprite2D* ForPosition(std::uint32_t uiButtonID, std::uint8_t ucPosition) const;
    // The prototypes every plain message needs (22), or every layout element (21: not the edge).
    bool HasRequired(bool bIncludingEdge) const;
    // Why the last load left some out (the first failure's file and fault), or empty.
    const std::string& LoadFailure() const { return m_strLoadFailure; }

private:
    std::array<std::unique_ptr<CHLXSprite2D>, HLX_OVERLAY_BUTTON_PROTOTYPES_COUNT> m_apLoaded;
    std::map<std::uint32_t, CHLXSprite2D*> m_lent;
    std::string m_strLoadFailure;
};
