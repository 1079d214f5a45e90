// Story data files: the first byte chooses which of the three files the rest is read as.
#include "story/hlxStoryData.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const HLXStoryFile kinds[] = {HLXStoryFile::Journal, HLXStoryFile::JournalExtra, HLXStoryFile::Blocks};
    const HLXStoryFile which = kinds[data[0] % 3];
    const std::string_view content(reinterpret_cast<const char*>(data + 1), size - 1);
    HLXStoryData story;
    const CHLXResult result = HLXParseStoryFile(content, which, "fuzz.txt", story);
    // A file that is accepted holds no text longer than its page or panel can show.
    if (result.IsSuccess()) {
        for (const HLXJournalPage& page : story.journal) {
            if (page.text.size() > HLX_STORY_MAX_JOURNAL_TEXT) {
                __builtin_trap();
            }
        }
        for (const std::string& riddle : story.riddles) {
            if (riddle.size() > HLX_STORY_MAX_RIDDLE_TEXT) {
                __builtin_trap();
            }
        }
    }
    return 0;
}
