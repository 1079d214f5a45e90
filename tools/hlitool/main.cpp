/*
 * Hands the arguments after the program name to RunHliTool and returns its exit code.
 */
#include "HliTool.h"

#include <iostream>

int main(int argc, char** argv)
{
    return RunHliTool(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
