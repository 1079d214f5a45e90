#pragma once
// The settings-and-players file ("Qd-Sp.hls"): a small XML text naming the players and the active
// one. This class only turns the text into entries and back; CHLXPlayerRoster loads the players.
//
//   <?xml version="1.0" ?>
//   <hlxData>
//     <activePlayer id="2" />
//     <players>
//       <player id="1" name="Ann" />
//       <player id="2" name="Bob" />
//     </players>
//   </hlxData>
//
// Lines end in CR LF on disk.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct HLXSettingsEntry {
    std::uint32_t number = 0; // the id written in the file
    std::string name;         // as found: at most 17 characters, cut at the first double quote
    bool safe = false;        // a complete name the name box could have produced
};

class CHLXSettingsFile {
public:
    // Highest player id that can be looked up (three digits).
    static constexpr std::uint32_t kMaxPlayerNumber = 999;

    // Reads the text up to the end, a zero byte or a 0xFF byte. The active id is 0 when it is
    // missing or negative. Entries come in id order, the first tag of each id only; tags with an
    // id of 0, with leading zeros or above 999 are not player entries.
    static CHLXSettingsFile Parse(const std::uint8_t* data, std::size_t size);

    // The file text for the active id and the (id, name) lines, with CR LF line ends.
    static std::string Compose(std::uint32_t activePlayer,
                               const std::vector<std::pair<std::uint32_t, std::string>>& players);

    std::uint32_t m_uiActivePlayer = 0;
    std::vector<HLXSettingsEntry> m_Entries;
    // The text opens the file's root element; a file with neither it nor a player entry (garbage,
    // zeros) is damaged.
    bool m_bHasRootElement = false;
};
