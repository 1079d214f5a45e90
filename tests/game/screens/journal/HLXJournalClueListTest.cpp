// The clue list once every listed item is found, on a play level built from a scene written in
// code: one line names the special item (in the first column of the first row), the riddle hint
// follows under the shard box's line until its riddle was read, every other line goes.
#include "screens/play/HLXPlaySceneFixture.h"

#include "hlxJournalDefines.h"
#include "story/hlxSceneTable.h"

#include <ostream>
#include <string>

namespace {

struct ClueListCase {
    std::int32_t iLevel;
    bool bRiddleRead; // bit 0 of the scene's record
    const char* firstLine;
    bool bHint;
};

void PrintTo(const ClueListCase& c, std::ostream* out)
{
    *out << "level " << c.iLevel << (c.bRiddleRead ? " riddle read" : "");
}

class JournalClueList : public HLXPlaySceneFixture, public ::testing::WithParamInterface<ClueListCase> {};

INSTANTIATE_TEST_SUITE_P(ByRewardKind, JournalClueList,
                         ::testing::Values(ClueListCase{1, false, "Find the Rose Key", false},
                                           ClueListCase{2, false, "Find the Portrait", false},
                                           ClueListCase{3, false, "Unlock the Mirror-Shard Box", true},
                                           ClueListCase{3, true, "Unlock the Mirror-Shard Box", false}),
                         [](const ::testing::TestParamInfo<ClueListCase>& ref_case) {
                             return "Level" + std::to_string(ref_case.param.iLevel) +
                                    (ref_case.param.bRiddleRead ? "RiddleRead" : "");
                         });

TEST_P(JournalClueList, OnlyTheSpecialItemsLineAndTheRiddleHintStay)
{
    const ClueListCase& c = GetParam();
    {
        const std::uint32_t scene = HLX_LEVEL_SCENE_UIDS[static_cast<std::size_t>(c.iLevel)];
        fixtures::WriteScene(environment.applicationFolder(), scene, fixtures::FindableObjects(30));
        if (c.bRiddleRead) {
            ASSERT_TRUE(game().AddToSceneCollectedMask(scene, HLX_SHARD_BOX_RIDDLE_SOLVED_BIT));
        }
        ASSERT_TRUE(game().LoadMainPlayScreenLevelN(c.iLevel, false, false).IsSuccess());
        Pass();
        std::uint32_t now = 0;
        ASSERT_TRUE(game().GetGameTimeInMsec(now).IsSuccess());
        ASSERT_TRUE(
            game()
                .EliminateAllSlashMarkSpritesButKeepCol1Row1AndCol1Row2AndChangeTheirText(now, scene,
                                                                                          HLX_CLUE_LIST_FIND_THE)
                .IsSuccess());
        for (std::uint32_t n = 1; n <= HLX_CLUE_LIST_LINES; ++n) {
            const CHLXSprite2D* line = Inserted(HLX_FIRST_CLUE_TEXT_ID + n - 1);
            ASSERT_NE(line, nullptr) << n;
            const bool visible = (line->m_ucFlagsA & HLX_FLAG_A_VISIBLE) != 0;
            if (n == HLX_CLUE_LIST_SPECIAL_LINE) {
                EXPECT_TRUE(visible);
                EXPECT_EQ(line->m_description, c.firstLine);
                EXPECT_EQ(line->m_uiCaptionFontSize, 20u);
                EXPECT_EQ(line->m_ucFlagsB & HLX_FLAG_B_HIDDEN, HLX_FLAG_B_HIDDEN) << "the slash picture goes";
            } else if (n == HLX_CLUE_LIST_HINT_LINE && c.bHint) {
                EXPECT_TRUE(visible);
                EXPECT_EQ(line->m_description, HLX_CLUE_LIST_RIDDLE_HINT);
                EXPECT_EQ(line->m_uiCaptionFontSize, 14u);
            } else {
                EXPECT_FALSE(visible) << "line " << n;
            }
        }
        // The lines settle where the first column of the first two rows stands.
        for (int pass = 0; pass < 3; ++pass) {
            Pass();
        }
        const CHLXSprite2D* first = Inserted(HLX_FIRST_CLUE_TEXT_ID + HLX_CLUE_LIST_SPECIAL_LINE - 1);
        EXPECT_EQ(static_cast<int>(first->m_currentLocation.m_fX), HLX_CLUE_LIST_LINE_X);
        EXPECT_EQ(static_cast<int>(first->m_currentLocation.m_fY), HLX_CLUE_LIST_FIRST_LINE_Y);
    }
}

} // namespace
