// CHLXPlayScene: the search (play state 16): the clock with its pending penalties, time ran out,
// the level won.
#include "chlxPlayScene.h"

#include "chlxGameQuendara_Silverpane.h"

CHLXResult CHLXPlayScene::StepSearch(std::uint32_t /*uiGameTime*/, std::uint32_t /*uiPreviousSlice*/)
{
    return HLX_SUCCESS();
}
