// The random seed can be given (--seed N, QD_SEED) so that a run repeats: two starts with the same
// seed draw the same random numbers.
#include "HLXGameFixture.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

struct SeedCase {
    std::vector<std::string> arguments;
    const char* environment;
    std::optional<std::uint32_t> seed;
    bool bError;
};

TEST(RandomSeedOption, CommandLineAndEnvironment)
{
    const SeedCase cases[] = {
        {{}, nullptr, std::nullopt, false},
        {{}, "", std::nullopt, false},
        {{"--seed", "42"}, nullptr, 42u, false},
        {{}, "4294967295", 4294967295u, false},
        {{}, "0x3039", 12345u, false},
        {{"--seed", "7"}, "99", 7u, false}, // the command line wins
        {{"--seed"}, nullptr, std::nullopt, true},
        {{"--seed", "twelve"}, nullptr, std::nullopt, true},
        {{}, "4294967296", std::nullopt, true},
        {{}, "-1", std::nullopt, true},
        {{"--seed", "12x"}, nullptr, std::nullopt, true},
    };
    for (const SeedCase& c : cases) {
        std::string error;
        const std::optional<std::uint32_t> seed = HLXRequestedRandomSeed(c.arguments, c.environment, error);
        const std::string what = (c.arguments.empty() ? std::string("-") : c.arguments.back()) + " / " +
                                 (c.environment != nullptr ? c.environment : "(unset)");
        EXPECT_EQ(seed, c.seed) << what;
        EXPECT_EQ(!error.empty(), c.bError) << what << ": " << error;
    }
}

class RandomSeedTest : public HLXGameFixture {
protected:
    // Starts the game afresh with the seed and draws a few numbers the way the screens do.
    std::vector<int> StartAndDraw(std::optional<std::uint32_t> seed)
    {
        module().Reset();
        module().CreateGame();
        const CHLXResult started = game().Initialize(
            true, [](kit::EventRecord& event) { return WinMacEventCallbackProc(&event); }, seed);
        EXPECT_TRUE(started.IsSuccess()) << std::hex << started.Code();
        std::vector<int> drawn;
        for (int i = 0; i < 8; ++i) {
            drawn.push_back(std::rand());
        }
        return drawn;
    }
};

TEST_F(RandomSeedTest, TwoRunsWithTheSameSeedDrawTheSameNumbers)
{
    const std::vector<int> first = StartAndDraw(12345u);
    EXPECT_EQ(game().GetRandomSeed(), 12345u);
    EXPECT_EQ(HLXFinalCaption(), "WinMain.  (Game seed: 0x3039)");
    EXPECT_EQ(StartAndDraw(12345u), first);
    EXPECT_NE(StartAndDraw(54321u), first);
}

} // namespace
