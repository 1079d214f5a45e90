#pragma once
// The content authors' command-line tool for .hli sprite files, callable in-process.
#include <ostream>
#include <string>
#include <vector>

// Runs one command (arguments without the program name). Returns the process exit status:
// 0 success, 1 a file or conversion failed, 2 the command line was wrong.
int RunHliTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
