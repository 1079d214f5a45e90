/*
 * Registers the picture jobs into the shared job list, with the font-loading job added ahead of
 * every picture group and the scene jobs last, and hands the contact-sheet request straight to
 * pic::writeContactSheet.
 */
#include "pictures/PictureJobs.h"

#include "pictures/Output.h"
#include "pictures/PictureJob.h"
#include "pictures/Text.h"
#include "pictures/scenes/SceneJobs.h"

namespace contentgen {

void registerPictureJobs(std::vector<ContentJob>& jobs)
{
    // The font loader is a job of its own, so a font that fails to load is reported through the
    // same error path as any picture.
    pic::addJob(jobs, "fonts for lettering", [](Generator&, std::string& error) { return pic::loadFonts(error); });
    pic::addButtonJobs(jobs);
    pic::addOverlayJobs(jobs);
    pic::addPlayScreenJobs(jobs);
    pic::addProgressMapJobs(jobs);
    pic::addMiniGameJobs(jobs);
    pic::addStartScreenJobs(jobs);
    pic::addJournalPictureJobs(jobs);
    pic::addPortraitJobs(jobs);
    scenes::addSceneJobs(jobs);
}

bool writePictureSheet(const std::filesystem::path& file, std::string& error)
{
    return pic::writeContactSheet(file, error);
}

} // namespace contentgen
