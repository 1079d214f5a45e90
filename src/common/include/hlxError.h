#pragma once
// The result record every operation returns, the message catalogue, the message box and the
// error report box. Results are returned by value; the first error of a sequence is kept.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

class CHLXResult {
public:
    CHLXResult() = default;
    CHLXResult(std::uint32_t code, std::uint32_t line, const char* file, const char* function);
    CHLXResult(std::uint32_t code, std::uint32_t line, std::string file, std::string function);
    CHLXResult(const CHLXResult& other) = default;
    CHLXResult& operator=(const CHLXResult& other); // assigning a record to itself does nothing
    ~CHLXResult(); // shows a box when a text is over 2048 characters (a corrupted record)

    std::uint32_t Code() const { return m_uiCode; }
    std::uint32_t Line() const { return m_uiLine; }
    const std::string& File() const { return m_strFile; }
    const std::string& Function() const { return m_strFunction; }

    bool Equals(std::uint32_t code) const { return m_uiCode == code; }
    bool IsError() const { return (m_uiCode & 0xEE000000u) != 0; }
    bool IsSuccess() const { return m_uiCode == 0; }

    // Keeps the first error: takes `later` only while this record is not an error.
    void KeepFirstError(const CHLXResult& later);
    // Replaces the file text with a detail naming what failed (a data file and the fault). The error
    // box shows such a detail whole instead of cutting a source path down to its last component.
    void SetFile(std::string file)
    {
        m_strFile = std::move(file);
        m_bFileIsDetail = true;
    }
    bool FileIsDetail() const { return m_bFileIsDetail; }

private:
    std::uint32_t m_uiCode = 0;
    std::uint32_t m_uiLine = 0;
    std::string m_strFile;
    std::string m_strFunction;
    bool m_bFileIsDetail = false;
};

// Result made at the call site.
#define HLX_RESULT(code) CHLXResult(static_cast<std::uint32_t>(code), __LINE__, __FILE__, __func__)
#define HLX_SUCCESS() CHLXResult(0u, __LINE__, __FILE__, __func__)

// Codes met most often.
constexpr std::uint32_t HLX_OK = 0x00000000u;
constexpr std::uint32_t HLX_ERR_SPRITE_ID_POOL = 0xEE000002u;
constexpr std::uint32_t HLX_ERR_TOO_MANY_PLAYERS = 0xEE000009u;
constexpr std::uint32_t HLX_ERR_NOT_INITIALIZED = 0xEE000010u;
constexpr std::uint32_t HLX_ERR_IMAGE_INVALID = 0xEE000011u;
constexpr std::uint32_t HLX_ERR_UID_INVALID = 0xEE000012u;
constexpr std::uint32_t HLX_ERR_OUT_OF_RANGE = 0xEE000014u;
constexpr std::uint32_t HLX_ERR_TIME_INVALID = 0xEE000017u;
constexpr std::uint32_t HLX_ERR_FILENAME_FORMAT = 0xEE000019u;
constexpr std::uint32_t HLX_ERR_AUDIO_TRACK = 0xEE00001Au;
constexpr std::uint32_t HLX_ERR_FILE_OPEN = 0xEE00001Fu;
constexpr std::uint32_t HLX_ERR_UNDOCUMENTED = 0xEE000020u;
constexpr std::uint32_t HLX_ERR_BEYOND_BOUNDS = 0xEE00002Bu;
constexpr std::uint32_t HLX_ERR_FONT = 0xEE00002Fu;
constexpr std::uint32_t HLX_ERR_LOAD_IMAGE = 0xEE000041u;
constexpr std::uint32_t HLX_ERR_GRAPHICS = 0xEE000046u;
constexpr std::uint32_t HLX_ERR_LOAD_AUDIO = 0xEE00004Au;
constexpr std::uint32_t HLX_ERR_KIT_CREATE = 0xEE00004Cu;
constexpr std::uint32_t HLX_ERR_NO_USER_FOLDER = 0xEE00004Fu;
constexpr std::uint32_t HLX_ERR_LEVEL_STATE = 0xEE00005Eu;
constexpr std::uint32_t HLX_ERR_IMAGE_VERSION = 0xEE000071u;
constexpr std::uint32_t HLX_ERR_NOT_IMPLEMENTED = 0xEE000091u;
constexpr std::uint32_t HLX_ERR_NULL = 0xEE000094u;
constexpr std::uint32_t HLX_ERR_NOT_NULL = 0xEE000099u;
constexpr std::uint32_t HLX_ERR_ANSI = 0xEE0000AEu;
constexpr std::uint32_t HLX_ERR_VARIABLE_NOT_INITIALIZED = 0xEE0000CDu;
constexpr std::uint32_t HLX_ERR_LOOP_COUNT = 0xEE0000CEu;
constexpr std::uint32_t HLX_ERR_SEEK = 0xEE0000E5u;
constexpr std::uint32_t HLX_ERR_LIST_SEARCH = 0xEE0000F5u;
constexpr std::uint32_t HLX_ERR_READ = 0xEE0000F8u;
constexpr std::uint32_t HLX_ERR_WRITE = 0xEE0000F9u;
constexpr std::uint32_t HLX_ERR_ALLOCATION = 0xEE0000FAu;
constexpr std::uint32_t HLX_ERR_BOUNDS_CHECK = 0xEE0000FBu;
constexpr std::uint32_t HLX_ERR_EXTERNAL_REFERENCES = 0xEE0000FCu;

constexpr std::uint32_t HLX_ALERT_SHUTDOWN_PENDING = 0x1100005Du;
constexpr std::uint32_t HLX_ALERT_ANOTHER_COPY = 0x1100006Fu;
constexpr std::uint32_t HLX_ALERT_USER_SHUTDOWN = 0x110000DCu;
constexpr std::uint32_t HLX_ALERT_IGNORING_WHILE_SHUTTING_DOWN = 0x110000E1u;
constexpr std::uint32_t HLX_ALERT_THREAD_CONFLICT = 0x110000E3u;

// Longest file or function text a sound record carries; anything longer means it was corrupted.
constexpr std::size_t HLX_RESULT_MAX_TEXT = 2048;

// Message catalogue: the text for a message number (the low byte of a code), or null when there
// is none.
const char* HLXMessageCatalogueText(std::uint32_t messageNumber);

// Button bits and answers of HLXMessageBox. With the Yes bit the box offers Yes and No, else OK;
// either way plus Cancel when the Cancel bit is set. The answer is one bit, or 0 for anything else.
// The box always carries the warning icon; the system pointer is shown before it opens.
constexpr unsigned HLX_MB_YES = 1, HLX_MB_NO = 2, HLX_MB_OK = 4, HLX_MB_CANCEL = 8;
unsigned HLXMessageBox(void* ownerWindow, const char* text, const char* caption, unsigned buttonBits);
// The box shows its text line by line as given: lines are broken at spaces to at most
// uiColumns characters (a word longer than that, such as a path, stands whole on its line).
std::string HLXWrapBoxText(const std::string& text, std::size_t uiColumns);
constexpr std::size_t HLX_BOX_TEXT_COLUMNS = 64;

namespace kit {
class Window;
}

// Builds the error box text for a record (exposed for tests and logs). The file is shown from
// its last separator on: records made here carry '/' paths, records from content tools and
// older builds carry '\\' paths, so either separator counts.
std::string HLXErrorMessageText(const CHLXResult& result);

// Each call site keeps its own report-once counter: the box shows at most once per run.
struct HLXReportOnceCounter {
    unsigned remaining = 1;
};
// Shows the error box for `result` once per counter (caption "(Resource Error)" when null),
// switching `window` to windowed mode first so the box is visible. Returns success made here;
// the reported record is never changed.
CHLXResult HLX_ERROR_MESSAGE_func(const CHLXResult& result, const char* caption, kit::Window* window,
                                  HLXReportOnceCounter& counter);

#define HLX_ERROR_MESSAGE(result, caption, window)                                                                     \
    do {                                                                                                               \
        static HLXReportOnceCounter hlxReportOnce_;                                                                    \
        HLX_ERROR_MESSAGE_func((result), (caption), (window), hlxReportOnce_);                                         \
    } while (0)
