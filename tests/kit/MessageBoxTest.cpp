/*
 * Tests MessageBox::show as routed through a responder, which answers each box instead of one
 * being shown; BoxRecorder installs a responder that records every request and gives back a fixed
 * answer. Further tests cover a responder that removes itself during its own call and the answer
 * given when no display exists.
 */
#include "kit/MessageBox.h"

#include "BoxRecorder.h"
#include "ScopedEnv.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using kit::BoxAnswer;
using kit::BoxButtons;
using kit::BoxRequest;
using kit::MessageBox;

TEST(MessageBox, ResponderAnswersAndRecordsEveryBox)
{
    BoxRecorder recorder(BoxAnswer::Yes);
    // The recorder's answer comes back whatever the buttons, even Yes for an Ok-only box.
    EXPECT_EQ(MessageBox::show({"Do you really want to quit?", "Quendara", BoxButtons::YesNo, false}), BoxAnswer::Yes);
    EXPECT_EQ(MessageBox::show({"Error 0xEE00004C", "src/main.cpp", BoxButtons::Ok, true}), BoxAnswer::Yes);
    ASSERT_EQ(recorder.boxes.size(), 2u);
    EXPECT_EQ(recorder.boxes[0].text, "Do you really want to quit?");
    EXPECT_EQ(recorder.boxes[0].caption, "Quendara");
    EXPECT_EQ(recorder.boxes[0].buttons, BoxButtons::YesNo);
    EXPECT_FALSE(recorder.boxes[0].warningIcon);
    EXPECT_EQ(recorder.boxes[1].caption, "src/main.cpp");
    EXPECT_TRUE(recorder.boxes[1].warningIcon);
}

TEST(MessageBox, ResponderMayRemoveItselfWhileAnswering)
{
    // The responder's own state (held on the heap) must outlive its removal.
    const std::string note(100, 'n');
    std::string seen;
    // The note is captured by value, so its copy lives inside the stored callable that
    // setResponder(nullptr) replaces during this very call.
    MessageBox::setResponder([note, &seen](const BoxRequest&) {
        MessageBox::setResponder(nullptr);
        // The copy is read after the removal, so this line checks that the capture is still alive.
        seen = note;
        return BoxAnswer::Cancel;
    });
    EXPECT_EQ(MessageBox::show({"once", "", BoxButtons::OkCancel, true}), BoxAnswer::Cancel);
    EXPECT_EQ(seen, note);
}

TEST(MessageBox, WithoutADisplayTheDefaultAnswerIsGiven)
{
    // No display to show a box on: the text goes to stderr and the safe answer comes back.
    const kittest::ScopedEnv noX("DISPLAY", nullptr);
    const kittest::ScopedEnv noWayland("WAYLAND_DISPLAY", nullptr);
    // Clearing the responder sends show down the headless path.
    MessageBox::setResponder(nullptr);
    struct Case {
        BoxButtons buttons;
        BoxAnswer answer;
    };
    // The expected default is Ok for Ok and OkCancel boxes and No for YesNo and YesNoCancel ones,
    // so no case answers Yes or Cancel.
    for (const Case& c : {Case{BoxButtons::Ok, BoxAnswer::Ok}, Case{BoxButtons::OkCancel, BoxAnswer::Ok},
                          Case{BoxButtons::YesNo, BoxAnswer::No}, Case{BoxButtons::YesNoCancel, BoxAnswer::No}}) {
        EXPECT_EQ(MessageBox::show({"headless box", "test", c.buttons, true}), c.answer);
    }
}

} // namespace
