/*
 * Builds and shows the game's error and alert boxes. CHLXResult records a code with the line, file
 * and function that made it. HLXErrorMessageText turns a record into text using the catalogue
 * keyed by the code's low byte, and HLX_ERROR_MESSAGE_func shows that text once per counter
 * through HLXMessageBox. HLXMessageBox wraps its text with HLXWrapBoxText, maps button bits to a
 * box request and maps the answer back to a single bit.
 */
#include "hlxError.h"

#include "kit/Input.h"
#include "kit/MessageBox.h"
#include "kit/Window.h"

#include <algorithm>
#include <array>
#include <cinttypes>
#include <cstdio>

namespace {

struct CatalogueEntry {
    // HLXErrorMessageText looks up only the low byte of a code, so a row numbered above 255 would
    // never be reached from there.
    std::uint32_t number;
    const char* text;
};

// Sorted by number, looked up by binary search.
constexpr std::array kCatalogue{
    CatalogueEntry{2, "Overflow of sprite unique ID pool occurred.  Unless you've been playing for many days "
                      "straight, this should not occur."},
    CatalogueEntry{9, "The number of unique player names has been exceeded"},
    CatalogueEntry{16, "Object is not initialized or is otherwise not valid"},
    CatalogueEntry{17, "Image is not valid"},
    CatalogueEntry{18, "Object HLX-assigned Unique ID (HLXHiddenObjectUID) is not valid"},
    CatalogueEntry{19, "URL is not valid"},
    CatalogueEntry{20, "Parameter is not in the valid range"},
    CatalogueEntry{23, "A time variable is not valid"},
    CatalogueEntry{25, "Object file name is not in the expected format"},
    CatalogueEntry{26, "Audio track is not valid"},
    CatalogueEntry{31, "File is not valid &/or file open failed"},
    CatalogueEntry{32, "An unexpected and undocumented error condition exists"},
    CatalogueEntry{33, "Image type is not currently supported"},
    CatalogueEntry{39, "Video type is not currently supported"},
    CatalogueEntry{42, "Audio type is not currently supported"},
    CatalogueEntry{43, "Unexpected error: a variable is beyond its expected bounds"},
    CatalogueEntry{47, "Requested font or font point size is not currently supported"},
    CatalogueEntry{65, "PTK could not load image file"},
    CatalogueEntry{70, "A graphics method failed in PTK"},
    CatalogueEntry{74, "PTK could not load audio file"},
    CatalogueEntry{76, "Creation of an object failed in PTK"},
    CatalogueEntry{78, "An error occurred in a call to a PTK method"},
    CatalogueEntry{79, "Failed to find User folder"},
    CatalogueEntry{93, "Non-error message: Shut down pending, task aborted"},
    CatalogueEntry{94, "Game level state is not as expected"},
    CatalogueEntry{111, "Another copy of this game application is already running"},
    CatalogueEntry{113, "Version of image file is unsupported"},
    CatalogueEntry{145, "Method not implemented"},
    CatalogueEntry{148, "Unexpected: NULL pointer was found"},
    CatalogueEntry{153, "Non-NULL pointer was found, but NULL was expected"},
    CatalogueEntry{174, "ANSI function error occurred quite unexpectedly"},
    CatalogueEntry{176, "Unexpected base method call was made"},
    CatalogueEntry{205, "Variable not initialized as expected"},
    CatalogueEntry{206, "Loop count is beyond its expected bounds"},
    CatalogueEntry{213, "(Non-error alert message: list needs a purge to remove inactive objects)"},
    CatalogueEntry{220, "(Non-error message: User-requested game shutdown is in progress)"},
    CatalogueEntry{225, "(Ignoring error received while shutting down)"},
    CatalogueEntry{227, "[Note to game writer: Possible Thread conflict: code should handle this exception]"},
    CatalogueEntry{229, "Error seeking within a file"},
    CatalogueEntry{240, "A general failure occurred"},
    CatalogueEntry{245, "A search in a list failed to find the expected object"},
    CatalogueEntry{248, "Error occurred reading from a file"},
    CatalogueEntry{249, "Error occurred writing to a file"},
    CatalogueEntry{250, "A memory allocation failed.  A restart of the computer is suggested."},
    CatalogueEntry{251, "A bounds check failed in a calculation"},
    CatalogueEntry{252, "An attempt to close an object failed due to external reference(s)"},
};

// Caption used by the error box when the caller passes none.
constexpr const char* kNoCaption = "(Resource Error)";

std::string Format(const char* format, auto... args)
{
    // This call only measures: with a null buffer and zero size, snprintf returns the length the
    // text would need, without the terminator.
    const int size = std::snprintf(nullptr, 0, format, args...);
    // A format error or an empty result gives an empty string.
    if (size <= 0) {
        return {};
    }
    // The extra byte leaves room for the terminator snprintf writes; the resize afterwards drops
    // it, so the string's size equals the text length.
    std::string out(static_cast<std::size_t>(size) + 1, '\0');
    std::snprintf(out.data(), out.size(), format, args...);
    out.resize(static_cast<std::size_t>(size));
    return out;
}

// The file from its last separator on, separator included; a path without one is shown whole.
std::string FileTail(const std::string& path)
{
    const std::size_t pos = path.find_last_of("\\/");
    // Example: "src/a/b.cpp" gives "/b.cpp", keeping the leading separator.
    return pos == std::string::npos ? path : path.substr(pos);
}

} // namespace

CHLXResult::CHLXResult(std::uint32_t code, std::uint32_t line, const char* file, const char* function)
    : m_uiCode(code), m_uiLine(line), m_strFile(file ? file : ""), m_strFunction(function ? function : "")
{}

CHLXResult::CHLXResult(std::uint32_t code, std::uint32_t line, std::string file, std::string function)
    : m_uiCode(code), m_uiLine(line), m_strFile(std::move(file)), m_strFunction(std::move(function))
{}

CHLXResult& CHLXResult::operator=(const CHLXResult& other)
{
    if (this != &other) {
        m_uiCode = other.m_uiCode;
        m_uiLine = other.m_uiLine;
        m_strFile = other.m_strFile;
        m_strFunction = other.m_strFunction;
        // The detail flag travels with the file, so a copied record still shows its detail whole.
        m_bFileIsDetail = other.m_bFileIsDetail;
    }
    return *this;
}

CHLXResult::~CHLXResult()
{
    // Either text over 2048 characters opens a box each time such a record is destroyed; the
    // record itself is not changed.
    if (m_strFile.size() > HLX_RESULT_MAX_TEXT || m_strFunction.size() > HLX_RESULT_MAX_TEXT) {
        HLXMessageBox(nullptr, "CHLXResult string(s) are too long.", "Unexpected error", HLX_MB_OK);
    }
}

void CHLXResult::KeepFirstError(const CHLXResult& later)
{
    // Success and alert codes both lack the 0xEE bits, so either kind held here gives way to any
    // later record, whether error or not.
    if (!IsError()) {
        *this = later;
    }
}

const char* HLXMessageCatalogueText(std::uint32_t messageNumber)
{
    // lower_bound finds the first row not below the number; the equality check then rejects
    // numbers that fall between rows, such as 3.
    const auto it = std::lower_bound(kCatalogue.begin(), kCatalogue.end(), messageNumber,
                                     [](const CatalogueEntry& e, std::uint32_t n) { return e.number < n; });
    return (it != kCatalogue.end() && it->number == messageNumber) ? it->text : nullptr;
}

std::string HLXWrapBoxText(const std::string& text, std::size_t uiColumns)
{
    std::string out;
    std::size_t lineStart = 0; // where the current output line begins in out
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        // Line breaks in the input are kept and restart the column count.
        if (c == '\n' || c == '\r') {
            out += c;
            lineStart = out.size();
            ++i;
            continue;
        }
        if (c == ' ') {
            // Spaces at a break are dropped; elsewhere they stay.
            if (out.size() > lineStart) {
                out += ' ';
            }
            ++i;
            continue;
        }
        // A word runs to the next space or line break, or to the end of the text.
        std::size_t end = text.find_first_of(" \r\n", i);
        end = end == std::string::npos ? text.size() : end;
        std::string word = text.substr(i, end - i);
        i = end;
        // A word that does not fit starts a new line; one longer than a line (a path) stays whole.
        if (out.size() - lineStart + word.size() > uiColumns && out.size() > lineStart) {
            while (!out.empty() && out.back() == ' ') {
                out.pop_back();
            }
            out += '\n';
            lineStart = out.size();
        }
        out += word;
    }
    return out;
}

unsigned HLXMessageBox(void* /*ownerWindow*/, const char* text, const char* caption, unsigned buttonBits)
{
    // The game hides the system pointer and draws its own; the box needs the real one.
    kit::Input::showSystemPointer(true);

    kit::BoxRequest request;
    request.text = HLXWrapBoxText(text ? text : "", HLX_BOX_TEXT_COLUMNS);
    request.caption = caption ? caption : "";
    request.warningIcon = true;
    const bool withCancel = (buttonBits & HLX_MB_CANCEL) != 0;
    // The Yes bit takes precedence, so Yes combined with OK still offers Yes and No.
    if ((buttonBits & HLX_MB_YES) != 0) {
        request.buttons = withCancel ? kit::BoxButtons::YesNoCancel : kit::BoxButtons::YesNo;
    } else {
        request.buttons = withCancel ? kit::BoxButtons::OkCancel : kit::BoxButtons::Ok;
    }

    switch (kit::MessageBox::show(request)) {
    case kit::BoxAnswer::Ok:
        return HLX_MB_OK;
    case kit::BoxAnswer::Cancel:
        return HLX_MB_CANCEL;
    case kit::BoxAnswer::Yes:
        return HLX_MB_YES;
    case kit::BoxAnswer::No:
        return HLX_MB_NO;
    // A box closed without a recognised answer falls through to 0.
    case kit::BoxAnswer::None:
        break;
    }
    return 0;
}

std::string HLXErrorMessageText(const CHLXResult& result)
{
    std::string message;
    // Only the low byte selects the text, so an error and an alert with the same low byte share a
    // row: 0xEE000010 and 0x11000010 both find row 16.
    if (const char* text = HLXMessageCatalogueText(result.Code() & 0xFFu)) {
        message = Format("%s\n\n", text);
    } else if (result.IsError()) {
        // Codes with no catalogue row are shown in hex and worded as an error or an alert
        // according to the 0xEE bits.
        message = Format("Error [0x%08" PRIx32 "] occurred\n", result.Code());
    } else {
        message = Format("Non-error alert [0x%08" PRIx32 "] occurred\n", result.Code());
    }
    if (result.IsError()) {
        message += "We're very sorry, but this error prevents continuing this game.\n";
    }
    message +=
        Format("\n\n(Generated at: line: %lu, in file: %s\n%s)", static_cast<unsigned long>(result.Line()),
               (result.FileIsDetail() ? result.File() : FileTail(result.File())).c_str(), result.Function().c_str());
    return message;
}

CHLXResult HLX_ERROR_MESSAGE_func(const CHLXResult& result, const char* caption, kit::Window* window,
                                  HLXReportOnceCounter& counter)
{
    // Once the counter reaches zero the call is a silent success; with the static counter in the
    // macro, each call site shows its box once per run.
    if (counter.remaining == 0) {
        return HLX_SUCCESS();
    }
    kit::Input::showSystemPointer(true);
    const std::string message = HLXErrorMessageText(result);
    if (window != nullptr && window->isOpen()) {
        // A full-screen window would hide the box.
        window->setFullScreen(false);
    }
    HLXMessageBox(nullptr, message.c_str(), caption ? caption : kNoCaption, HLX_MB_OK);
    // Every box shown uses up the counter, whatever the answer.
    --counter.remaining;
    return HLX_SUCCESS();
}
