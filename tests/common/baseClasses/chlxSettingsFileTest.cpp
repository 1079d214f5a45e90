/*
 * Checks CHLXSettingsFile, which composes the player list as XML-style text with CRLF line ends
 * and parses such text back into an active player number and a list of entries. The parser takes
 * raw bytes. The cases pin down how it orders entries by number, cuts and judges names, limits
 * ids, drops duplicates and stops at a zero or 0xFF byte.
 */
#include "chlxSettingsFile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

CHLXSettingsFile ParseText(const std::string& text)
{
    // The explicit size lets text with an embedded zero byte reach the parser whole, which the
    // end-of-text cases rely on.
    return CHLXSettingsFile::Parse(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

TEST(CHLXSettingsFile, ComposesTheExactTextWithCrLf)
{
    EXPECT_EQ(CHLXSettingsFile::Compose(2, {{1, "Ann"}, {2, "Bob"}}), "<?xml version=\"1.0\" ?>\r\n<hlxData>\r\n"
                                                                      "  <activePlayer id=\"2\" />\r\n  <players>\r\n"
                                                                      "    <player id=\"1\" name=\"Ann\" />\r\n"
                                                                      "    <player id=\"2\" name=\"Bob\" />\r\n"
                                                                      "  </players>\r\n</hlxData>\r\n");
    // With no players, the players element is still written, empty, and the active id is written
    // as 0.
    EXPECT_EQ(CHLXSettingsFile::Compose(0, {}),
              "<?xml version=\"1.0\" ?>\r\n<hlxData>\r\n  <activePlayer id=\"0\" />\r\n  <players>\r\n"
              "  </players>\r\n</hlxData>\r\n");
}

TEST(CHLXSettingsFile, ReadsBackWhatItWrites)
{
    // Ten players make sure the two-digit id 10 and its name survive the round trip.
    const std::string text = CHLXSettingsFile::Compose(
        10, {{1, "A"}, {2, "B"}, {3, "C"}, {4, "D"}, {5, "E"}, {6, "F"}, {7, "G"}, {8, "H"}, {9, "I"}, {10, "Jo"}});
    const CHLXSettingsFile file = ParseText(text);
    EXPECT_EQ(file.m_uiActivePlayer, 10u);
    ASSERT_EQ(file.m_Entries.size(), 10u);
    EXPECT_EQ(file.m_Entries[0].number, 1u);
    EXPECT_EQ(file.m_Entries[0].name, "A");
    EXPECT_EQ(file.m_Entries[9].number, 10u);
    EXPECT_EQ(file.m_Entries[9].name, "Jo");
}

TEST(CHLXSettingsFile, PlayerTenIsNotPlayerOne)
{
    // The entries come out sorted by number even though the text lists 10 first, and the id 10 is
    // not read as 1.
    const CHLXSettingsFile file = ParseText("<player id=\"10\" name=\"Ten\" /><player id=\"1\" name=\"One\" />");
    ASSERT_EQ(file.m_Entries.size(), 2u);
    EXPECT_EQ(file.m_Entries[0].number, 1u);
    EXPECT_EQ(file.m_Entries[0].name, "One");
    EXPECT_EQ(file.m_Entries[1].number, 10u);
    EXPECT_EQ(file.m_Entries[1].name, "Ten");
}

TEST(CHLXSettingsFile, NamesAreTakenUpTo17CharactersAndOnlyWholeOnesAreSafe)
{
    struct Case {
        std::string name;
        std::string taken;
        bool safe;
    };
    // Names are taken up to 17 characters. An 18-character name is cut to its first 17 and marked
    // unsafe, and path-like or empty names are kept as they are but marked unsafe.
    const Case cases[] = {
        {"A2345678901234567", "A2345678901234567", true},
        {"A23456789012345678", "A2345678901234567", false},
        {"../../x", "../../x", false},
        {"a/b", "a/b", false},
        {"", "", false},
        {"Ann", "Ann", true},
    };
    for (const Case& c : cases) {
        const CHLXSettingsFile file = ParseText("<player id=\"1\" name=\"" + c.name + "\" />");
        ASSERT_EQ(file.m_Entries.size(), 1u) << c.name;
        EXPECT_EQ(file.m_Entries[0].name, c.taken);
        EXPECT_EQ(file.m_Entries[0].safe, c.safe) << c.name;
    }
    // No closing quote at all: the name is cut, and not safe.
    const CHLXSettingsFile open = ParseText("<player id=\"1\" name=\"Ann");
    ASSERT_EQ(open.m_Entries.size(), 1u);
    EXPECT_EQ(open.m_Entries[0].name, "Ann");
    EXPECT_FALSE(open.m_Entries[0].safe);
}

TEST(CHLXSettingsFile, ActivePlayerAndOddTags)
{
    struct Case {
        std::string text;
        std::uint32_t active;
        std::size_t entries;
    };
    // Negative or missing active ids give 0, and an id too big for 32 bits gives 0xFFFFFFFF.
    // Player ids 0 and "01" are refused, 1000 is refused and 999 kept. A repeated id keeps only
    // the first entry, and a second space before name= drops the entry.
    const Case cases[] = {
        {"", 0, 0},
        {"<activePlayer id=\"-3\" />", 0, 0},
        {"<activePlayer id=\"12\" />", 12, 0},
        {"<activePlayer id=\"99999999999\" />", 0xFFFFFFFFu, 0},
        {"<player id=\"0\" name=\"Zero\" /><player id=\"01\" name=\"Lead\" />", 0, 0},
        {"<player id=\"1000\" name=\"Big\" /><player id=\"999\" name=\"Top\" />", 0, 1},
        {"<player id=\"1\" name=\"First\" /><player id=\"1\" name=\"Second\" />", 0, 1},
        {"<player id=\"1\"  name=\"Spaced\" />", 0, 0},
        // The text ends at a zero byte or a 0xFF byte.
        {std::string("<activePlayer id=\"1\" />") + '\0' + "<player id=\"1\" name=\"A\" />", 1, 0},
        {"<activePlayer id=\"1\" />\xFF<player id=\"1\" name=\"A\" />", 1, 0},
    };
    for (const Case& c : cases) {
        const CHLXSettingsFile file = ParseText(c.text);
        EXPECT_EQ(file.m_uiActivePlayer, c.active) << c.text;
        EXPECT_EQ(file.m_Entries.size(), c.entries) << c.text;
    }
    // The duplicate case again, checking that the entry kept is the first one in the text.
    EXPECT_EQ(ParseText("<player id=\"1\" name=\"First\" /><player id=\"1\" name=\"Second\" />").m_Entries[0].name,
              "First");
}

} // namespace
