// Generates the game's complete data set (pictures, sprites, placement files, fonts, sounds,
// music) into the game folder given by --out.
#include "Generator.h"
#include "audio/AudioJobs.h"
#include "fonts/FontJobs.h"
#include "objects/ObjectJobs.h"
#include "placement/Placement.h"
#include "pictures/PictureJobs.h"
#include "pictures/scenes/SceneJobs.h"

#include <chrono>
#include <cstdio>
#include <string_view>

int main(int argc, char** argv)
{
    using namespace contentgen;
    // --preview is recognised only as the first argument, and it skips option parsing and job
    // registration.
    if (argc > 1 && std::string_view(argv[1]) == "--preview")
        return scenes::previewMain(argc, argv);
    GeneratorOptions options;
    std::string error;
    if (!parseOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "qd_contentgen: %s\n", error.c_str());
        std::fprintf(stderr, "usage: qd_contentgen --out DIR [--jobs N] [--only TEXT] [--sheet FILE] [--list] [-v]\n");
        // Exit code 2 marks a usage error, kept apart from 1 for failed jobs.
        return 2;
    }

    // Registration order is the order in which --list prints the job names.
    std::vector<ContentJob> jobs;
    registerFontJobs(jobs);
    registerAudioJobs(jobs);
    registerPictureJobs(jobs);
    obj::addObjectJobs(jobs);
    place::addPlacementJobs(jobs);

    // Listing returns before a Generator is made, so nothing is written.
    if (options.list) {
        for (const ContentJob& job : jobs)
            std::printf("%s\n", job.name.c_str());
        return 0;
    }

    const auto start = std::chrono::steady_clock::now();
    Generator generator(options);
    // run returns the number of failed jobs; each sheet that cannot be written adds one more, so
    // the exit code reflects those too.
    int failed = generator.run(jobs);
    // With --sheet, the picture sheet goes to that path and the object sheet beside it, e.g.
    // out/sheet.png and out/sheet.objects.png.
    if (!options.sheetPath.empty() && !writePictureSheet(options.sheetPath, error)) {
        std::fprintf(stderr, "qd_contentgen: %s\n", error.c_str());
        ++failed;
    }
    // Beside the sheet: every scene object with its display name.
    if (!options.sheetPath.empty() &&
        !obj::writeObjectSheet(std::filesystem::path(options.sheetPath).replace_extension(".objects.png"), error)) {
        std::fprintf(stderr, "qd_contentgen: %s\n", error.c_str());
        ++failed;
    }
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    // The summary is printed only when verbose or when something failed.
    if (options.verbose || failed != 0)
        std::fprintf(stderr, "qd_contentgen: %zu jobs, %d failed, %u files written, %u unchanged, %lld ms\n",
                     jobs.size(), failed, generator.filesWritten(), generator.filesUnchanged(),
                     static_cast<long long>(ms));
    return failed == 0 ? 0 : 1;
}
