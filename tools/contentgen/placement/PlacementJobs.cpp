// Writes the 37 placement files (and the final room's copy under its level number).
#include "placement/Placement.h"

#include <cmath>
#include <cstdio>

namespace contentgen::place {

namespace {

std::string number(double v)
{
    // Whole values print with no decimals; others print with three decimals and trailing zeros
    // removed, so 2.5 becomes "2.500" and then "2.5".
    char buffer[32];
    if (std::fabs(v - std::round(v)) < 1e-9) {
        std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(std::llround(v)));
    } else {
        std::snprintf(buffer, sizeof buffer, "%.3f", v);
        std::string s = buffer;
        while (s.back() == '0')
            s.pop_back();
        return s;
    }
    return buffer;
}

std::string flagsToken(std::uint32_t flags)
{
    // Nonzero flags print as x and uppercase hex: decoration plus stage1 gives "x40002".
    if (flags == 0)
        return "0";
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "x%X", flags);
    return buffer;
}

} // namespace

std::string formatPlacementFile(const ScenePlan& plan, const std::vector<Entry>& entries)
{
    // The first line is a comment that names the scene and lists the tokens in the order each
    // object line writes them.
    std::string text =
        "// " + std::string(plan.name) + " (scene " + std::to_string(plan.uid) +
        "): uid x y z scale rotation red green blue opacity flags name-start name-length [drop x y radius]\n";
    for (const Entry& e : entries) {
        if (!e.note.empty())
            text += "// " + e.note + "\n";
        // The name-start and name-length tokens are always written as 0 and 27.
        text += std::to_string(e.uid) + " " + number(e.x) + " " + number(e.y) + " " + std::to_string(e.z) + " " +
                number(e.scale) + " " + number(e.rotation) + " " + number(e.red) + " " + number(e.green) + " " +
                number(e.blue) + " " + number(e.opacity) + " " + flagsToken(e.flags) + " 0 27";
        // Only entries with a drop circle get the three extra tokens; all other lines end after
        // the name-length token.
        if (e.drop)
            text += " " + std::to_string((*e.drop)[0]) + " " + std::to_string((*e.drop)[1]) + " " +
                    std::to_string((*e.drop)[2]);
        text += "\n";
    }
    return text;
}

void addPlacementJobs(std::vector<ContentJob>& jobs)
{
    for (const ScenePlan& plan : scenePlans()) {
        // The job holds a reference into the vector that scenePlans returns, so that vector must
        // outlive every job.
        jobs.push_back(ContentJob{"placement " + std::string(plan.name), [&plan](Generator& gen, std::string& error) {
                                      std::vector<Entry> entries;
                                      if (!buildScene(plan, entries, error))
                                          return false;
                                      const std::string text = formatPlacementFile(plan, entries);
                                      const std::string path = "hlhod\\" + std::to_string(plan.uid) + ".hlhod";
                                      // Because of the short-circuit below, the final room's
                                      // second copy is written only after its own file is written.
                                      if (!gen.writeFile(path, text, error))
                                          return false;
                                      // The final room is also written under its level number.
                                      return plan.type != SceneType::Final ||
                                             gen.writeFile("hlhod\\73.hlhod", text, error);
                                  }});
    }
}

} // namespace contentgen::place
