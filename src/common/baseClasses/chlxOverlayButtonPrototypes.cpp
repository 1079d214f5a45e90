// The overlay button prototypes: loading the framework's 30, lending a screen's, and choosing the
// prototype a button shows in a position.
#include "chlxOverlayButtonPrototypes.h"

#include "chlxSprite.h"

#include <string>

namespace {
// Overlay buttons stand above everything of a panel but the pointer.
constexpr float kPrototypeDepth = 32230.0f;
// The role of a button, or null when it has none.
const HLXOverlayButtonRole* RoleOf(std::uint32_t uiID)
{
    // Linear scan in which the first matching entry wins, so a later duplicate identifier in the
    // table is never seen.
    for (const HLXOverlayButtonRole& role : HLX_OVERLAY_BUTTON_ROLES) {
        if (role.uiID == uiID) {
            return &role;
        }
    }
    return nullptr;
}

// The prototypes a plain message cannot do without (also needed by layout elements but the edge).
constexpr std::uint32_t kRequired[] = {
    HLX_OVERLAY_EDGE,
    HLX_BUTTON_YES,
    HLX_BUTTON_NO,
    HLX_BUTTON_CONTINUE,
    HLX_BUTTON_5555_010C,
    HLX_BUTTON_5555_011C,
    HLX_BUTTON_OK,
    HLX_BUTTON_SKIP,
    HLX_BUTTON_5555_019,
    HLX_BUTTON_PAGE_BACK,
    HLX_BUTTON_PAGE_FORWARD,
    HLX_BUTTON_TIMED,
    HLX_BUTTON_UNTIMED,
    HLX_BUTTON_ORIGINAL_SCENES,
    HLX_BUTTON_MIRRORED_SCENES,
    HLX_BUTTON_MIRRORED_LOCKED,
    HLX_BUTTON_0000_058,
    HLX_BUTTON_0000_059,
    HLX_BUTTON_0000_057_A,
    HLX_BUTTON_0000_057_B,
    HLX_BUTTON_0000_056_A,
    HLX_BUTTON_0000_056_B,
};
// Ties the list to the count of 22 that HasRequired promises; adding or removing an entry stops
// the build until both agree.
static_assert(std::size(kRequired) == 22);
} // namespace

CHLXOverlayButtonPrototypes::CHLXOverlayButtonPrototypes() = default;

// Release closes each loaded sprite before freeing it. Lent sprites are only forgotten, because
// the screen that lent them still owns them.
CHLXOverlayButtonPrototypes::~CHLXOverlayButtonPrototypes() { Release(); }

CHLXResult CHLXOverlayButtonPrototypes::Load(CHLXGame* pGame, int iScreenWidth, int iScreenHeight,
                                             std::uint32_t uiTimeInMsec)
{
    // A reload starts from nothing: loaded prototypes, lent entries and the failure text are all
    // dropped, so screens must lend theirs again after each Load.
    Release();
    CHLXResult result = HLX_SUCCESS();
    for (std::size_t i = 0; i < HLX_OVERLAY_BUTTON_PROTOTYPES_COUNT; ++i) {
        const HLXOverlayButtonFile& file = HLX_OVERLAY_BUTTON_FILES[i];
        auto sprite = std::make_unique<CHLXSprite2D>();
        CHLXSpriteLoadOptions options;
        options.path = CHLXPath4D(CHLXVector3D(0.0f, 0.0f, kPrototypeDepth), CHLXVector3D(0.0f, 0.0f, 0.0f),
                                  uiTimeInMsec, HLX_TIME_INDEFINITE_FLOAT, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
        options.birthTimeInMsec = uiTimeInMsec;
        const std::string path = std::string(HLX_OVERLAY_BUTTONS_FOLDER) + file.file;
        const CHLXResult loaded = sprite->InitializeFromHliFile(file.uiID, pGame, path.c_str(), options);
        // A failed file leaves its slot null and loading goes on. Only the first failure is
        // written to m_strLoadFailure, because result stays a success until KeepFirstError takes
        // that first error.
        if (loaded.IsError()) {
            if (result.IsSuccess()) {
                m_strLoadFailure = path + ": " + loaded.File();
            }
            result.KeepFirstError(loaded);
            continue;
        }
        // A zero frame width is skipped, since the scale would divide by it.
        if (file.uiID == HLX_OVERLAY_EDGE && sprite->m_uiFrameWidth > 0) {
            // Stretched over the window's width, centred (the copy is drawn about its centre).
            const float scale = static_cast<float>(iScreenWidth) / static_cast<float>(sprite->m_uiFrameWidth);
            sprite->ResetBaseScaleFactor(scale, false);
            sprite->SetPosition(static_cast<float>(iScreenWidth - static_cast<int>(sprite->m_uiFrameWidth)) / 2.0f,
                                static_cast<float>(iScreenHeight - static_cast<int>(sprite->m_uiFrameHeight)) / 2.0f,
                                kPrototypeDepth, uiTimeInMsec);
        }
        // The slot index matches the index in HLX_OVERLAY_BUTTON_FILES, and Get relies on that.
        m_apLoaded[i] = std::move(sprite);
    }
    return result;
}

void CHLXOverlayButtonPrototypes::Release()
{
    for (std::unique_ptr<CHLXSprite2D>& sprite : m_apLoaded) {
        if (sprite != nullptr) {
            sprite->Close();
            sprite.reset();
        }
    }
    m_lent.clear();
    m_strLoadFailure.clear();
}

void CHLXOverlayButtonPrototypes::Lend(std::uint32_t uiID, CHLXSprite2D* pSprite)
{
    if (pSprite == nullptr) {
        m_lent.erase(uiID);
    } else {
        m_lent[uiID] = pSprite;
    }
}

CHLXSprite2D* CHLXOverlayButtonPrototypes::Get(std::uint32_t uiID) const
{
    // Loaded identifiers are matched first. A lent sprite with a loaded identifier is stored but
    // never returned, and a loaded identifier whose file failed gives null even when one was lent.
    for (std::size_t i = 0; i < HLX_OVERLAY_BUTTON_PROTOTYPES_COUNT; ++i) {
        if (HLX_OVERLAY_BUTTON_FILES[i].uiID == uiID) {
            return m_apLoaded[i].get();
        }
    }
    const auto lent = m_lent.find(uiID);
    return lent != m_lent.end() ? lent->second : nullptr;
}

CHLXSprite2D* CHLXOverlayButtonPrototypes::ForPosition(std::uint32_t uiButtonID, std::uint8_t ucPosition) const
{
    const HLXOverlayButtonRole* role = RoleOf(uiButtonID);
    // ucPositions is a bit mask; one bit shared with ucPosition is enough.
    if (role == nullptr || (role->ucPositions & ucPosition) == 0) {
        return nullptr;
    }
    // The prototype shown may be another identifier than the button's own.
    return Get(role->uiShownPrototypeID);
}

bool CHLXOverlayButtonPrototypes::HasRequired(bool bIncludingEdge) const
{
    for (const std::uint32_t id : kRequired) {
        // Lent prototypes count as present too, because Get looks at both. Without the edge, 21
        // are checked.
        if ((bIncludingEdge || id != HLX_OVERLAY_EDGE) && Get(id) == nullptr) {
            return false;
        }
    }
    return true;
}
