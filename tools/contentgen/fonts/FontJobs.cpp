#include "fonts/FontJobs.h"

namespace contentgen {

void registerFontJobs(std::vector<ContentJob>& jobs)
{
    (void)jobs;
}

} // namespace contentgen
