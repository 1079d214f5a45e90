// CHLXPlayScene: the play state machine of a play level (start messages, tutorial, hand-overs to
// the riddle, the mini-game and the progress map).
#include "chlxPlayScene.h"

#include "chlxGameQuendara_Silverpane.h"

CHLXResult CHLXPlayScene::OnTimeSlice(std::uint32_t uiGameTime, std::uint32_t uiPreviousSlice)
{
    if (m_game.GetPlayState() == HLX_PLAY_STATE_SEARCHING) {
        return StepSearch(uiGameTime, uiPreviousSlice);
    }
    return HLX_SUCCESS();
}
