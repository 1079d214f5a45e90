// The command line: --seed N to repeat a run, --help and --version for people and package tools.
#include "hlxCommandLine.h"

#include "hlxQuendara_Silverpane_defines.h"

#ifndef QD_VERSION
#error "QD_VERSION (the project's version) is set by the build"
#endif

namespace {
// The name printed in the complaint for unknown arguments and in the help text.
constexpr const char* kProgramName = "quendara-silverpane";
} // namespace

// Reads left to right and returns at the first help, version or unknown argument, so later
// arguments are never looked at. "--help --bogus" gives Help, while "--bogus --help" gives
// Unknown. An empty list, or one holding only seeds, gives the default Play answer with empty
// text.
HLXCommandLineAnswer HLXReadCommandLine(const std::vector<std::string>& arguments)
{
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--seed") {
            // A trailing "--seed" pushes i past the end, so the loop stops and the answer is still
            // Play.
            ++i; // its value, even one that looks like an option, is the seed's to judge
        } else if (argument == "--help" || argument == "-h") {
            return {HLXCommandLineRequest::Help, HLXHelpText()};
        } else if (argument == "--version") {
            return {HLXCommandLineRequest::Version, HLXVersionText()};
        } else {
            // An empty argument has no first character to test and counts as an unexpected
            // argument.
            const char* what = !argument.empty() && argument[0] == '-' ? "unknown option" : "unexpected argument";
            return {HLXCommandLineRequest::Unknown, std::string(kProgramName) + ": " + what + " \"" + argument +
                                                        "\" (try " + kProgramName + " --help)\n"};
        }
    }
    return {};
}

std::string HLXVersionText()
{
    return std::string(HLX_GAME_TITLE) + " " + QD_VERSION + "\nReport faults to " + HLX_GAME_CONTACT_TEXT + ".\n";
}

std::string HLXHelpText()
{
    // Held as std::string so that each + joins strings; two bare literals cannot be added.
    const std::string program = kProgramName;
    const std::string folder = HLX_GAME_DATA_FOLDER_NAME;
    return "Usage: " + program + " [--seed N]\n" +           //
           "       " + program + " --help | --version\n\n" + //
           HLX_GAME_TITLE +
           ", a hidden-object adventure: search the painted rooms of a\n"
           "castle for the objects on your list, spot the differences in their reflections,\n"
           "solve the riddles and find the deed that saves the family's castle.\n"
           "\n"
           "Options:\n"
           "  --seed N    start with random seed N (decimal, or 0x... as the error box\n"
           "              prints it) so that a run repeats; without it, from the clock\n"
           "  --help      print this help and exit\n"
           "  --version   print the version and exit\n"
           "\n"
           "Environment:\n"
           "  QD_SEED         the random seed when --seed is not given\n"
           "  XDG_DATA_HOME   profiles, settings and scores are kept in $XDG_DATA_HOME/" +
           folder + "\n                  (without it, in ~/.local/share/" + folder +
           ")\n"
           "\n"
           "Report faults to " +
           HLX_GAME_CONTACT_TEXT + ", with the game seed the error box shows.\n" + "The manual page (man 6 " + program +
           ") says more.\n";
}
