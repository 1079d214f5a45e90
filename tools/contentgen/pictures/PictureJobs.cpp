#include "pictures/PictureJobs.h"

namespace contentgen {

void registerPictureJobs(std::vector<ContentJob>& jobs)
{
    (void)jobs;
}

} // namespace contentgen
