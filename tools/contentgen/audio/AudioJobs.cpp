#include "audio/AudioJobs.h"

namespace contentgen {

void registerAudioJobs(std::vector<ContentJob>& jobs)
{
    (void)jobs;
}

} // namespace contentgen
