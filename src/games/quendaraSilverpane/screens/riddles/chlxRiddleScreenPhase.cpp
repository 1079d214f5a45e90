// CHLXRiddleScreen: the mini-game phase of the play states. 30: the puzzle runs (Skip solves it
// at once); once solved the repaired painting shows and the bonus tokens are announced; 31 and
// 32: the tokens are given, and the secret message or the painting's caption opens. Its button
// leaves for the progress map (play state 35).
#include "screens/riddles/chlxRiddleScreen.h"

#include "chlx5x5GridMirrorGame.h"
#include "chlxGameQuendara_Silverpane.h"
#include "chlxSprite.h"
#include "chlxSpriteManager.h"
#include "chlxTriangleBlockMirrorsGame.h"
#include "hlxJournalDefines.h"
#include "hlxOverlayDefines.h"
#include "hlxPlaySceneDefines.h"
#include "hlxRiddleDefines.h"
#include "hlxToDo.h"
#include "rules/hlxBlockRules.h"
#include "screens/hlxScreenSpriteFile.h"
#include "story/hlxStoryTexts.h"

#include "kit/Files.h"
#include "kit/Picture.h"
#include "kit/TextFace.h"

#include <algorithm>
#include <array>
#include <cmath>

// Steps the phase by the game's play state: StepRunning moves 30 to 31, this switch moves 31 to 32
// on the next slice, and ShowClosingMessage moves 32 to 35. Each step therefore runs in its own
// slice, and any other state does nothing here.
CHLXResult CHLXRiddleScreen::OnTimeSlice(std::uint32_t uiGameTime)
{
    if (!IsLoaded()) {
        return HLX_RESULT(HLX_ERR_NULL);
    }
    switch (m_game.GetPlayState()) {
    case HLX_PLAY_STATE_MINI_GAME_RUNNING:
        return StepRunning();
    case HLX_PLAY_STATE_MINI_GAME_SOLVED:
        // The solved state lasts exactly one slice before the reward starts.
        m_game.SetPlayState(HLX_PLAY_STATE_MINI_GAME_REWARD);
        return HLX_SUCCESS();
    case HLX_PLAY_STATE_MINI_GAME_REWARD:
        // The first reward slice records its time and gives the tokens; the flag keeps later
        // slices from giving them again, and those slices only wait and then open the message.
        if (!m_bRewardStarted) {
            m_bRewardStarted = true;
            m_uiRewardStart = uiGameTime;
            return AddBonusTokens(uiGameTime);
        }
        // The grid's last tiles vanish with their sound before the message comes.
        if (m_riddle.iKind == HLX_MINI_GAME_GRID_MIRROR &&
            uiGameTime - m_uiRewardStart < HLX_RIDDLE_GRID_CLOSING_WAIT_IN_MSEC) {
            return HLX_SUCCESS();
        }
        // Only the grid waits; a triangle opens its message on the second reward slice. The
        // unsigned difference above stays right across a clock wrap.
        return ShowClosingMessage(uiGameTime);
    default:
        return HLX_SUCCESS();
    }
}

// Runs one slice of the active puzzle. While the puzzle is unsolved or failing, it returns the
// puzzle's own result. On the slice the puzzle reports solved, it hides Skip, shows the triangle's
// painting, works out the bonus, writes its announcement into the background and moves to state
// 31.
CHLXResult CHLXRiddleScreen::StepRunning()
{
    m_game.SetGameInProgress(true);
    const bool grid = m_riddle.iKind == HLX_MINI_GAME_GRID_MIRROR;
    if ((grid && m_pGrid == nullptr) || (!grid && m_pTriangle == nullptr)) {
        return HLX_RESULT(HLX_ERR_NULL);
    }
    // A pending Skip forces the solved state before the puzzle's slice runs, so that same slice
    // reports it solved; m_bSkipped is what later withholds the bonus.
    if (m_bSkip) {
        m_bSkipped = true;
        if (grid) {
            m_pGrid->ForceClear();
        } else {
            m_pTriangle->ForceSolve();
        }
    }
    bool solved = false;
    CHLXResult result = grid ? m_pGrid->OnTimeSlice(solved) : m_pTriangle->OnTimeSlice(solved);
    if (m_bSkip && !solved) {
        HLX_TO_DO("Oops, skip is broken for this one", 4, HLX_NOTE_NO_LIMIT, nullptr);
    }
    // Skip is one-shot: the request is dropped after a single slice, whatever the outcome.
    m_bSkip = false;
    if (result.IsError() || !solved) {
        return result;
    }
    // Solved: Skip goes, the painting shows, the bonus is announced.
    if (CHLXSprite2D* skip = nullptr;
        m_game.GetSpriteManager()->GetSpriteFromID(skip, HLX_BUTTON_SKIP, nullptr).IsSuccess() && skip != nullptr) {
        // Only the visible bit is cleared on the manager's Skip sprite; its other flag bits are
        // left as they were.
        skip->m_ucFlagsA = static_cast<std::uint8_t>(skip->m_ucFlagsA & ~HLX_FLAG_A_VISIBLE);
    }
    if (!grid) {
        result.KeepFirstError(ShowRepairedPainting());
    }
    const std::uint32_t held = m_game.CountHeldHintTokens();
    const std::uint32_t earned = grid ? HLX_RIDDLE_GRID_BONUS_TOKENS : HLX_RIDDLE_TRIANGLE_BONUS_TOKENS;
    // The bonus is capped by the room left under HLX_RIDDLE_MAX_HELD_TOKENS, and the inner min
    // keeps the subtraction from wrapping when more tokens are held than the cap allows. With a
    // cap of 3, 2 held and 2 earned, min(2, 3 - 2) gives 1 token.
    m_uiBonusTokens = std::min(earned, HLX_RIDDLE_MAX_HELD_TOKENS - std::min(held, HLX_RIDDLE_MAX_HELD_TOKENS));
    if (m_uiBonusTokens >= 1 && !m_bSkipped) {
        // A count of exactly 2 takes the two-token wording; any other non-zero count takes the
        // one-token wording.
        std::string text = m_uiBonusTokens == 2 ? HLX_RIDDLE_TWO_BONUS_TOKENS : HLX_RIDDLE_ONE_BONUS_TOKEN;
        if (!grid) {
            text = HLX_RIDDLE_TRIANGLE_BONUS_PREFIX + text;
        }
        // Written into the screen's background (without the puzzle's pieces), where it stays.
        result.KeepFirstError(m_game.BlitBackgroundNoSprites(true, false));
        if (kit::TextFace* face = m_game.GetFont(HLX_FONT_14_PIXEL_HEIGHT)) {
            face->setColor(kit::Color{1.0f, 1.0f, 1.0f, 1.0f});
            face->drawWrapped(text, static_cast<float>(HLX_RIDDLE_BONUS_TEXT_X),
                              static_cast<float>(HLX_RIDDLE_BONUS_TEXT_Y),
                              static_cast<float>(HLX_RIDDLE_BONUS_TEXT_WIDTH), kit::Align::Centre);
            face->setColor(kit::Color{});
        }
        result.KeepFirstError(m_game.GrabBackgroundNoSprites(true, false));
    }
    if (m_bSkipped) {
        // A skipped puzzle earns nothing, so AddBonusTokens returns at once in state 32. The count
        // is cleared only after the announcement test, which m_bSkipped had already blocked.
        m_uiBonusTokens = 0;
    }
    // The state moves to 31 even when some drawing above failed; the first error is returned with
    // it.
    m_game.SetPlayState(HLX_PLAY_STATE_MINI_GAME_SOLVED);
    return result;
}

CHLXResult CHLXRiddleScreen::ShowRepairedPainting()
{
    const char* file = HLX_PAINTINGS[m_riddle.iIndex];
    kit::Picture painting;
    const CHLXResult loaded = HLXLoadScreenPicture(painting, file);
    // A painting that fails to load returns before TearDown, so the triangle's blocks stay as they
    // are.
    if (loaded.IsError()) {
        return loaded;
    }
    // The blocks and beams make way: the painting is drawn into the screen's background.
    CHLXResult result = m_pTriangle->TearDown();
    result.KeepFirstError(m_game.BlitBackgroundNoSprites(true, false));
    // The whole picture is drawn unscaled, with its top-left corner at the painting position
    // around which ShowClosingMessage places its starbursts.
    painting.blit(0.0f, 0.0f, static_cast<float>(painting.width()), static_cast<float>(painting.height()),
                  static_cast<float>(HLX_RIDDLE_PAINTING_X), static_cast<float>(HLX_RIDDLE_PAINTING_Y));
    result.KeepFirstError(m_game.GrabBackgroundNoSprites(true, false));
    return result;
}

// Gives the bonus counted by StepRunning, making one AddToHintTokensEarnings call per token at the
// current hint-token cost; the loop stops at the first failing token.
CHLXResult CHLXRiddleScreen::AddBonusTokens(std::uint32_t uiGameTime)
{
    if (m_uiBonusTokens == 0) {
        return HLX_SUCCESS();
    }
    // The play scene's token template went with the scene: the screen brings its own.
    if (m_pHintTokenTemplate == nullptr) {
        m_pHintTokenTemplate = std::make_unique<CHLXSprite2D>();
        const CHLXResult loaded =
            HLXLoadScreenSpriteFile(*m_pHintTokenTemplate, m_game, 0, HLX_RIDDLE_HINT_TOKEN_FILE, HLX_RIDDLE_TOKEN_X,
                                    HLX_RIDDLE_TOKEN_Y, HLX_RIDDLE_TOKEN_Z, uiGameTime);
        if (loaded.IsError()) {
            // The template is dropped before SetHintTokenTemplate, so the game is never handed a
            // sprite that failed to load.
            m_pHintTokenTemplate.reset();
            return loaded;
        }
        m_game.SetHintTokenTemplate(m_pHintTokenTemplate.get());
    }
    std::array<CHLXVector3D, HLX_MAX_HINT_TOKEN_SLOTS> positions{};
    for (std::uint32_t slot = 0; slot < HLX_MAX_HINT_TOKEN_SLOTS; ++slot) {
        // Slots sit on one row, HLX_RIDDLE_TOKEN_STEP_X apart: slot 2 is at HLX_RIDDLE_TOKEN_X + 2
        // * step.
        positions[slot] = CHLXVector3D(HLX_RIDDLE_TOKEN_X + static_cast<float>(slot) * HLX_RIDDLE_TOKEN_STEP_X,
                                       HLX_RIDDLE_TOKEN_Y, HLX_RIDDLE_TOKEN_Z);
    }
    CHLXResult result = HLX_SUCCESS();
    for (std::uint32_t token = 0; token < m_uiBonusTokens && result.IsSuccess(); ++token) {
        std::uint32_t id = 0;
        result = m_game.AddToHintTokensEarnings(uiGameTime, m_game.GetHintTokenCost(), true, 0, 0, positions, id);
    }
    return result;
}

CHLXResult CHLXRiddleScreen::ShowClosingMessage(std::uint32_t uiGameTime)
{
    // Switching to state 35 first means later slices fall to OnTimeSlice's default, so this runs
    // only once.
    m_game.SetPlayState(HLX_PLAY_STATE_LEAVE_FOR_MAP_AFTER_MINI_GAME);
    CHLXResult result = m_game.PlaySoundEffect(HLX_RIDDLE_SOLVED_SOUND, HLX_RIDDLE_SOUND_VOLUME);
    const std::int32_t block = HLXBlockOfLevel(m_iLevel);
    const int screenWidth = m_game.GetScreenWidth();
    const int screenHeight = m_game.GetScreenHeight();
    if (m_riddle.iKind == HLX_MINI_GAME_GRID_MIRROR) {
        // Offsets run from the screen's centre to the panel's centre: on an 800-pixel screen, a
        // panel at x 100 that is 400 wide gets 100 + 200 - 400 = -100.
        result.KeepFirstError(m_game.HLXScreenOverlayMessage(
            {.text = HLXSecretMessageCongratulation(block),
             .uiStartTimeInMsec = uiGameTime,
             .panel = HLXOverlayPanel::Picture,
             .picture = HLX_RIDDLE_HAZE_BACKGROUND,
             .iWidth = HLX_RIDDLE_SECRET_WIDTH,
             .iHeight = HLX_RIDDLE_SECRET_HEIGHT,
             .iOffsetX = HLX_RIDDLE_SECRET_X + HLX_RIDDLE_SECRET_WIDTH / 2 - screenWidth / 2,
             .iOffsetY = HLX_RIDDLE_SECRET_Y + HLX_RIDDLE_SECRET_HEIGHT / 2 - screenHeight / 2,
             .iFontSize = HLX_FONT_20_PIXEL_HEIGHT,
             .uiFirstButtonID = HLX_BUTTON_5555_011C}));
        return result;
    }
    // The painting's caption, with a ring of starbursts around the painting.
    const float cx = static_cast<float>(HLX_RIDDLE_PAINTING_X) + 198.0f;
    const float cy = static_cast<float>(HLX_RIDDLE_PAINTING_Y) + 190.0f;
    if (CHLXSprite2D* sparkle = m_game.GetSparkleSprite()) {
        for (std::uint32_t i = 0; i < HLX_RIDDLE_PAINTING_BLINGS; ++i) {
            // The starbursts are spaced evenly on a 150-pixel circle: with 8 of them, i = 2 is a
            // quarter turn, a point 150 below the centre.
            const float angle = static_cast<float>(i) * 6.2831853f / static_cast<float>(HLX_RIDDLE_PAINTING_BLINGS);
            result.KeepFirstError(
                m_game.HighlightThisPointWithSurroundingBling(uiGameTime, cx + 150.0f * std::cos(angle),
                                                              cy + 150.0f * std::sin(angle), sparkle, 1, 0,
                                                              HLX_RIDDLE_BLING_DURATION_IN_MSEC, 1.0f, 0.0f, 0));
        }
        result.KeepFirstError(m_game.PlaySoundEffect(HLX_RIDDLE_PAINTING_BLING_SOUND, HLX_RIDDLE_SOUND_VOLUME));
    }
    const HLXStoryData& story = m_game.GetStoryData();
    const std::string verse =
        block >= 0 && block < HLX_BLOCKS_COUNT ? story.riddles[static_cast<std::size_t>(block)] : std::string();
    result.KeepFirstError(m_game.HLXScreenOverlayMessage(
        {.text = "  Repaired Painting Puzzle:\r\n" + verse,
         .uiStartTimeInMsec = uiGameTime,
         .panel = HLXOverlayPanel::Picture,
         .picture = HLX_RIDDLE_HAZE_BACKGROUND,
         .iWidth = HLX_RIDDLE_CAPTION_WIDTH,
         .iHeight = HLX_RIDDLE_CAPTION_HEIGHT,
         .iOffsetX = HLX_RIDDLE_CAPTION_X + HLX_RIDDLE_CAPTION_WIDTH / 2 - screenWidth / 2,
         .iOffsetY = HLX_RIDDLE_CAPTION_Y + HLX_RIDDLE_CAPTION_HEIGHT / 2 - screenHeight / 2,
         .iFontSize = HLX_RIDDLE_CAPTION_FONT_SIZE,
         .uiFirstButtonID = HLX_BUTTON_OK,
         .fRed = HLX_JOURNAL_TEXT_RED,
         .fGreen = HLX_JOURNAL_TEXT_GREEN,
         .fBlue = HLX_JOURNAL_TEXT_BLUE}));
    return result;
}
