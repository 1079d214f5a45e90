#include "StoryFileJobs.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace contentgen {

void registerStoryFileJobs(std::vector<ContentJob>& jobs, const std::filesystem::path& sourceFolder)
{
    std::error_code error;
    std::vector<std::filesystem::path> files;
    // The error_code overload turns a missing or unreadable folder into an empty loop instead of
    // an exception.
    for (const auto& entry : std::filesystem::directory_iterator(sourceFolder, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".txt") {
            files.push_back(entry.path());
        }
    }
    // Sorting fixes the job order whatever order the directory lists the files in.
    std::sort(files.begin(), files.end());
    for (const std::filesystem::path& file : files) {
        // file is captured by value because the job runs after this loop has ended.
        jobs.push_back({"story " + file.filename().string(), [file](Generator& generator, std::string& message) {
                            std::ifstream in(file, std::ios::binary);
                            if (!in) {
                                message = file.string() + ": cannot read";
                                return false;
                            }
                            const std::string bytes((std::istreambuf_iterator<char>(in)),
                                                    std::istreambuf_iterator<char>());
                            return generator.writeFile("story\\" + file.filename().string(), bytes, message);
                        }});
    }
}

} // namespace contentgen
