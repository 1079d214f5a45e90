#pragma once
// What a game object needs to start in a test: an application folder with the game's two font
// files (copies of a Debian font under the names the game opens) and its story files, a per-user
// data root of its own ($XDG_DATA_HOME), and a clock the test moves by hand. Everything is undone
// at the end.
#include "kit/Clock.h"
#include "kit/Files.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

class HLXGameEnvironment {
public:
    HLXGameEnvironment()
    {
        namespace fs = std::filesystem;
        std::string pattern = (fs::temp_directory_path() / "qd-game-XXXXXX").string();
        if (char* made = ::mkdtemp(pattern.data())) {
            m_root = made;
        }
        const fs::path fonts = fs::path(m_root) / "app" / "images" / "fonts";
        fs::create_directories(fonts);
        fs::create_directories(fs::path(m_root) / "data");
        const char* font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
        std::error_code ec;
        fs::copy_file(font, fonts / "itceras-demi-normal.ttf", ec);
        fs::copy_file(font, fonts / "blackletter-display.ttf", ec);
        m_fontsReady = !ec;
#ifdef QD_SOURCE_DIR
        // The game reads its story files at start.
        const fs::path story = fs::path(m_root) / "app" / "story";
        fs::create_directories(story);
        for (const char* name : {"journal.txt", "journal-extra.txt", "blocks.txt"}) {
            fs::copy_file(fs::path(QD_SOURCE_DIR) / "tools" / "contentgen" / "story" / name, story / name, ec);
        }
#endif

        if (const char* old = std::getenv("XDG_DATA_HOME")) {
            m_oldDataHome = old;
            m_hadDataHome = true;
        }
        ::setenv("XDG_DATA_HOME", dataRoot().c_str(), 1);
        kit::Files::setApplicationFolder(applicationFolder());
        kit::Clock::setSource([this] { return m_uiNow; }, [this](std::uint32_t ms) { m_uiNow += ms; });
    }

    ~HLXGameEnvironment()
    {
        kit::Clock::setSource({}, {});
        kit::Files::setApplicationFolder("");
        if (m_hadDataHome) {
            ::setenv("XDG_DATA_HOME", m_oldDataHome.c_str(), 1);
        } else {
            ::unsetenv("XDG_DATA_HOME");
        }
        std::error_code ec;
        std::filesystem::remove_all(m_root, ec);
    }

    HLXGameEnvironment(const HLXGameEnvironment&) = delete;
    HLXGameEnvironment& operator=(const HLXGameEnvironment&) = delete;

    bool fontsReady() const { return m_fontsReady; }
    std::string applicationFolder() const { return m_root + "/app"; }
    std::string dataRoot() const { return m_root + "/data"; }
    std::string dataFolder(const std::string& name) const { return dataRoot() + "/" + name; }

    // The kit clock, in milliseconds; sleeps move it on.
    std::uint32_t now() const { return m_uiNow; }
    void setNow(std::uint32_t now) { m_uiNow = now; }
    void advance(std::uint32_t ms) { m_uiNow += ms; }

private:
    std::string m_root;
    std::string m_oldDataHome;
    bool m_hadDataHome = false;
    bool m_fontsReady = false;
    std::uint32_t m_uiNow = 1000;
};
