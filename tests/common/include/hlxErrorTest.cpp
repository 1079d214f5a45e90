/*
 * Checks result records and the messages built from them. It covers how a code's top byte makes it
 * an error, how a held result keeps the first error it is given, which code numbers have a
 * catalogue text, and the wording of an error report. It also checks the message boxes that show a
 * report: once per place, with mapped buttons and wrapped lines. The box recorder lists every box
 * opened while it exists.
 */
#include "hlxError.h"

#include "BoxRecorder.h"
#include "kit/Input.h"
#include "kit/Window.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CHLXResult, ClassIsDecidedByTopByteOnly)
{
    struct Case {
        std::uint32_t code;
        bool error;
    };
    // Only the top byte decides: 0xEE marks an error and 0x11 or 0x00 does not, so 0x110000EE is
    // still not an error.
    const Case cases[] = {
        {0x00000000u, false}, {0x11000000u, false}, {0x1100005Du, false}, {0x110000FFu, false},
        {0x110000EEu, false}, {0xEE000000u, true},  {0xEE000014u, true},  {0xEE0000FFu, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CHLXResult(c.code, 1, "f", "g").IsError(), c.error) << std::hex << c.code;
    }
}

TEST(CHLXResult, CopiesAllFieldsAndKeepsFirstError)
{
    CHLXResult held(0, 1, "a.cpp", "A");
    const CHLXResult first(HLX_ERR_READ, 20, "b.cpp", "B");
    // The held success takes the first error whole, with its code, line, file and function, and
    // ignores the later write error. Assigning a result to itself keeps its strings.
    held.KeepFirstError(first);
    held.KeepFirstError(CHLXResult(HLX_ERR_WRITE, 30, "c.cpp", "C"));
    EXPECT_TRUE(held.Equals(HLX_ERR_READ));
    EXPECT_EQ(held.Line(), 20u);
    EXPECT_EQ(held.File(), "b.cpp");
    EXPECT_EQ(held.Function(), "B");

    CHLXResult& alias = held;
    held = alias;
    EXPECT_EQ(held.File(), "b.cpp");
    EXPECT_EQ(held.Function(), "B");
}

TEST(CHLXResult, OverlongTextShowsTheTooLongBoxOnDestruction)
{
    struct Case {
        std::size_t fileLength;
        std::size_t functionLength;
        bool box;
    };
    // Up to 2048 characters in file and function pass. A length of 2049 in either shows the
    // too-long box when the result is destroyed at the end of its block.
    const Case cases[] = {{2048, 2048, false}, {1, 2049, true}, {2049, 1, true}};
    for (const Case& c : cases) {
        BoxRecorder recorder;
        {
            CHLXResult r(HLX_ERR_NULL, 1, std::string(c.fileLength, 'f'), std::string(c.functionLength, 'g'));
        }
        ASSERT_EQ(recorder.boxes.size(), c.box ? 1u : 0u) << c.fileLength << "/" << c.functionLength;
        if (c.box) {
            EXPECT_EQ(recorder.boxes[0].text, "CHLXResult string(s) are too long.");
            EXPECT_EQ(recorder.boxes[0].caption, "Unexpected error");
            EXPECT_EQ(recorder.boxes[0].buttons, kit::BoxButtons::Ok);
        }
    }
}

TEST(HLXMessageCatalogue, HoldsTheTextsAndNothingElse)
{
    EXPECT_STREQ(HLXMessageCatalogueText(2), "Overflow of sprite unique ID pool occurred.  Unless you've been playing "
                                             "for many days straight, this should not occur.");
    EXPECT_STREQ(HLXMessageCatalogueText(31), "File is not valid &/or file open failed");
    EXPECT_STREQ(HLXMessageCatalogueText(111), "Another copy of this game application is already running");
    EXPECT_STREQ(HLXMessageCatalogueText(227),
                 "[Note to game writer: Possible Thread conflict: code should handle this exception]");
    EXPECT_STREQ(HLXMessageCatalogueText(252), "An attempt to close an object failed due to external reference(s)");

    // 46 of the numbers 0 to 255 have a text. 0x11F finds none even though 0x1F, that is 31, has
    // one, so numbers above 255 do not wrap onto lower ones.
    int present = 0;
    for (std::uint32_t n = 0; n < 256; ++n) {
        present += HLXMessageCatalogueText(n) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(present, 46);
    EXPECT_EQ(HLXMessageCatalogueText(0x1F + 0x100), nullptr);
}

TEST(HLXErrorMessage, TextForEachKindOfRecord)
{
    const std::string sorry = "We're very sorry, but this error prevents continuing this game.\n";
    struct Case {
        CHLXResult result;
        std::string text;
    };
    // A code with a catalogue text gives that text, and an error also gets the sorry line. An
    // unknown error shows its number in hex, a known non-error shows its text in parentheses, and
    // an unknown non-error becomes a non-error alert. The file is cut at its last separator of
    // either kind, keeping the separator, so x\y/z.cpp shows as /z.cpp. The largest line number
    // prints whole.
    const Case cases[] = {
        {CHLXResult(0xEE000014u, 42, "C:\\src\\game\\chlxGame.cpp", "CHLXGame::Initialize"),
         "Parameter is not in the valid range\n\n" + sorry +
             "\n\n(Generated at: line: 42, in file: \\chlxGame.cpp\nCHLXGame::Initialize)"},
        {CHLXResult(0xEE0000ABu, 7, "plain.cpp", ""),
         "Error [0xee0000ab] occurred\n" + sorry + "\n\n(Generated at: line: 7, in file: plain.cpp\n)"},
        {CHLXResult(0x110000DCu, 9, "/work/src/common/a.cpp", "F"),
         "(Non-error message: User-requested game shutdown is in progress)\n\n"
         "\n\n(Generated at: line: 9, in file: /a.cpp\nF)"},
        {CHLXResult(0x11000001u, 4294967295u, "x\\y/z.cpp", "G"),
         "Non-error alert [0x11000001] occurred\n\n\n(Generated at: line: 4294967295, in file: /z.cpp\nG)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HLXErrorMessageText(c.result), c.text);
    }
}

TEST(HLXErrorMessage, DetailNamingADataFileIsShownWhole)
{
    CHLXResult failed(HLX_ERR_KIT_CREATE, 102, "/work/src/chlxGameResources.cpp", "LoadFonts");
    // A file field replaced by SetFile with a detail is shown whole rather than cut at its last
    // separator, and a copy keeps it that way.
    failed.SetFile("cannot open \"/opt/game/images/fonts/face.ttf\": No such file or directory");
    const CHLXResult copied = failed;
    EXPECT_NE(HLXErrorMessageText(copied).find("in file: cannot open \"/opt/game/images/fonts/face.ttf\": No such "
                                               "file or directory\nLoadFonts)"),
              std::string::npos)
        << HLXErrorMessageText(copied);
}

TEST(HLXErrorMessage, ShowsOncePerPlaceWithOkAndDefaultCaption)
{
    BoxRecorder recorder;
    kit::Input::showSystemPointer(false);
    const CHLXResult error(HLX_ERR_FILE_OPEN, 12, "src\\x.cpp", "X::Y");
    HLXReportOnceCounter counter;
    for (int i = 0; i < 3; ++i) {
        // Three calls sharing one counter show one box, and each returns success. A null caption
        // becomes (Resource Error), the box has OK and a warning icon, and the system pointer that
        // was hidden before is shown afterwards.
        const CHLXResult shown = HLX_ERROR_MESSAGE_func(error, nullptr, nullptr, counter);
        EXPECT_FALSE(shown.IsError());
        EXPECT_EQ(shown.Code(), 0u);
    }
    ASSERT_EQ(recorder.boxes.size(), 1u);
    EXPECT_EQ(recorder.boxes[0].text, HLXErrorMessageText(error));
    EXPECT_EQ(recorder.boxes[0].caption, "(Resource Error)");
    EXPECT_EQ(recorder.boxes[0].buttons, kit::BoxButtons::Ok);
    EXPECT_TRUE(recorder.boxes[0].warningIcon);
    EXPECT_TRUE(kit::Input::isSystemPointerShown());

    // The macro keeps one counter per place: a loop through one place shows one box, two places two.
    for (int i = 0; i < 3; ++i) {
        HLX_ERROR_MESSAGE(error, "Quendara", nullptr);
    }
    HLX_ERROR_MESSAGE(error, "Another place", nullptr);
    ASSERT_EQ(recorder.boxes.size(), 3u);
    EXPECT_EQ(recorder.boxes[1].caption, "Quendara");
    EXPECT_EQ(recorder.boxes[2].caption, "Another place");
}

TEST(HLXErrorMessage, FullScreenWindowGoesWindowedSoTheBoxIsSeen)
{
    kit::Window window;
    ASSERT_TRUE(window.open(800, 600, true, "error box"));
    ASSERT_TRUE(window.isFullScreen());
    BoxRecorder recorder;
    HLXReportOnceCounter counter;
    // Showing the box takes the full-screen window out of full screen.
    HLX_ERROR_MESSAGE_func(CHLXResult(HLX_ERR_NULL, 1, "a.cpp", "A"), "t", &window, counter);
    EXPECT_EQ(recorder.boxes.size(), 1u);
    EXPECT_FALSE(window.isFullScreen());
}

TEST(HLXMessageBox, MapsButtonBitsAndAnswers)
{
    struct Layout {
        unsigned bits;
        kit::BoxButtons buttons;
    };
    const Layout layouts[] = {
        {HLX_MB_OK, kit::BoxButtons::Ok},
        {HLX_MB_OK | HLX_MB_CANCEL, kit::BoxButtons::OkCancel},
        {HLX_MB_YES | HLX_MB_NO, kit::BoxButtons::YesNo},
        {HLX_MB_YES, kit::BoxButtons::YesNo},
        {HLX_MB_YES | HLX_MB_NO | HLX_MB_CANCEL, kit::BoxButtons::YesNoCancel},
        {0, kit::BoxButtons::Ok},
    };
    for (const Layout& l : layouts) {
        BoxRecorder recorder;
        // Yes alone still gets Yes and No, and no bits at all get OK. Every layout carries the
        // warning icon.
        HLXMessageBox(nullptr, "t", "c", l.bits);
        ASSERT_EQ(recorder.boxes.size(), 1u);
        EXPECT_EQ(recorder.boxes[0].buttons, l.buttons) << l.bits;
        EXPECT_TRUE(recorder.boxes[0].warningIcon);
    }

    struct Answer {
        kit::BoxAnswer answer;
        unsigned bits;
    };
    const Answer answers[] = {{kit::BoxAnswer::Ok, HLX_MB_OK},
                              {kit::BoxAnswer::Cancel, HLX_MB_CANCEL},
                              {kit::BoxAnswer::Yes, HLX_MB_YES},
                              {kit::BoxAnswer::No, HLX_MB_NO},
                              {kit::BoxAnswer::None, 0u}};
    for (const Answer& a : answers) {
        BoxRecorder recorder(a.answer);
        // The pressed answer comes back as its bit, and no answer comes back as 0, whatever
        // buttons were asked for.
        EXPECT_EQ(HLXMessageBox(nullptr, "t", "c", HLX_MB_YES | HLX_MB_CANCEL), a.bits);
    }
}

// A box shows its lines as given: a long message (a save failing on a full disk names the whole
// path) is broken at spaces to a readable width, a path longer than a line standing whole on its
// own line, and no word is lost.
TEST(HLXMessageBox, WrapsItsTextToAReadableWidth)
{
    const std::string path = "/home/ann/.local/share/Quendara-Silverpane/players/" + std::string(40, 'x') + ".scores";
    const std::string text = "Your progress could not be saved: cannot write \"" + path +
                             "\" (No space left on device).\n\nThe files from the last good save are kept as they "
                             "were.";
    BoxRecorder recorder;
    HLXMessageBox(nullptr, text.c_str(), "c", HLX_MB_OK);
    ASSERT_EQ(recorder.boxes.size(), 1u);
    const std::string shown = recorder.boxes[0].text;
    std::size_t lines = 0;
    std::size_t start = 0;
    // Splits the shown text at each newline, counting the piece after the last newline too. A line
    // may pass the column limit only when it has no space, as the long path standing alone does.
    while (start <= shown.size()) {
        const std::size_t end = std::min(shown.find('\n', start), shown.size());
        const std::string line = shown.substr(start, end - start);
        EXPECT_TRUE(line.size() <= HLX_BOX_TEXT_COLUMNS || line.find(' ') == std::string::npos) << line;
        ++lines;
        start = end + 1;
    }
    EXPECT_GE(lines, 5u);
    EXPECT_NE(shown.find("\n\nThe files"), std::string::npos) << "the paragraph break stays";
    // Dropping spaces and newlines compares the words alone, since wrapping turns spaces into line
    // breaks.
    const auto squeezed = [](const std::string& s) {
        std::string out;
        for (const char c : s) {
            if (c != ' ' && c != '\n') {
                out += c;
            }
        }
        return out;
    };
    EXPECT_EQ(squeezed(shown), squeezed(text)) << "every word is there";
    // Text that already fits comes back unchanged.
    EXPECT_EQ(HLXWrapBoxText("short text", 64), "short text");
}

} // namespace
