// The command line: --help and --version answer before the game starts, --seed keeps its value
// (even one that looks like an option), anything else is refused with a hint.
#include "hlxCommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct CommandLineCase {
    std::vector<std::string> arguments;
    HLXCommandLineRequest request;
    const char* textHas; // a part of the answer's text ("" for none)
};

TEST(CommandLine, RequestsAndTheirTexts)
{
    const CommandLineCase cases[] = {
        {{}, HLXCommandLineRequest::Play, ""},
        {{"--seed", "42"}, HLXCommandLineRequest::Play, ""},
        {{"--seed", "--help"}, HLXCommandLineRequest::Play, ""}, // the seed's value, refused as a number later
        {{"--help"}, HLXCommandLineRequest::Help, "--seed N"},
        {{"-h"}, HLXCommandLineRequest::Help, "Usage: quendara-silverpane"},
        {{"--seed", "7", "--version"}, HLXCommandLineRequest::Version, "Quendara: Silverpane "},
        {{"--version", "--help"}, HLXCommandLineRequest::Version, "Quendara: Silverpane "},
        {{"--help", "--bogus"}, HLXCommandLineRequest::Help, "XDG_DATA_HOME"},
        {{"--bogus", "--help"},
         HLXCommandLineRequest::Unknown,
         "unknown option \"--bogus\" (try quendara-silverpane --help)"},
        {{"--seed=5"}, HLXCommandLineRequest::Unknown, "unknown option \"--seed=5\""},
        {{"castle"}, HLXCommandLineRequest::Unknown, "unexpected argument \"castle\""},
    };
    for (const CommandLineCase& c : cases) {
        std::string what;
        for (const std::string& a : c.arguments) {
            what += a + " ";
        }
        const HLXCommandLineAnswer answer = HLXReadCommandLine(c.arguments);
        EXPECT_EQ(answer.request, c.request) << what;
        if (c.request == HLXCommandLineRequest::Play) {
            EXPECT_TRUE(answer.strText.empty()) << what;
        } else {
            EXPECT_NE(answer.strText.find(c.textHas), std::string::npos) << what << "-> " << answer.strText;
            EXPECT_EQ(answer.strText.back(), '\n') << what;
        }
    }
}

TEST(CommandLine, HelpNamesEveryOptionAndWhereToReportFaults)
{
    const std::string help = HLXHelpText();
    for (const char* part : {"--seed N", "--help", "--version", "QD_SEED", "XDG_DATA_HOME", "~/.local/share/Qd-Sp",
                             "support@quendara-silverpane.example", "man 6 quendara-silverpane"}) {
        EXPECT_NE(help.find(part), std::string::npos) << part;
    }
}

} // namespace
