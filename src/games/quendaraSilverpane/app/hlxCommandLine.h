#pragma once
// What the command line asks for before the game starts: to play, the help text or the version,
// or something the game does not know.
#include <string>
#include <vector>

enum class HLXCommandLineRequest {
    Play,
    Help,
    Version,
    Unknown
};

struct HLXCommandLineAnswer {
    HLXCommandLineRequest request = HLXCommandLineRequest::Play;
    // Help and Version: the text for standard output. Unknown: the complaint for standard error.
    std::string strText;
};

// Reads the arguments after the program name. "--seed" takes the next argument with it (its number
// is read by HLXRequestedRandomSeed); the first of "--help" and "--version" wins; any other
// argument is Unknown.
HLXCommandLineAnswer HLXReadCommandLine(const std::vector<std::string>& arguments);
// "Quendara: Silverpane <version>" and a line of where to report faults.
std::string HLXVersionText();
// Usage, options, environment variables, where profiles live and where to report faults.
std::string HLXHelpText();
