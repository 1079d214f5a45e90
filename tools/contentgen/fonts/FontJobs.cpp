/*
 * Adds one job per kFontFiles entry, and each job copies that font's bytes unchanged from its
 * sourcePath to its game path through the Generator. If the source cannot be opened, the job fails
 * with a message naming the file and the package to install. If the source is empty, the job fails
 * with an "empty file" message.
 */
#include "fonts/FontJobs.h"

#include "ContentNames.h"

#include <fstream>
#include <iterator>

namespace contentgen {

void registerFontJobs(std::vector<ContentJob>& jobs)
{
    // The faces come from Debian font packages (see README, "Content"); copied under the
    // names the game opens.
    for (const FontFile& font : kFontFiles) {
        // The lambda holds a reference to the table entry, so kFontFiles must outlive the job
        // list.
        jobs.push_back({"font " + std::string(font.path), [&font](Generator& generator, std::string& error) {
                            std::ifstream in(std::string(font.sourcePath), std::ios::binary);
                            if (!in) {
                                error = std::string(font.sourcePath) + ": cannot read (install the Debian package " +
                                        std::string(font.package) + ")";
                                return false;
                            }
                            const std::string bytes((std::istreambuf_iterator<char>(in)),
                                                    std::istreambuf_iterator<char>());
                            if (bytes.empty()) {
                                error = std::string(font.sourcePath) + ": empty file";
                                return false;
                            }
                            return generator.writeFile(font.path, bytes, error);
                        }});
    }
}

} // namespace contentgen
