#pragma once
// What a kit call reports: success, or a message that names the file or call and the fault.
// The kit knows nothing of the game's result records; the game turns a failed Status into one.
#include <string>
#include <utility>

namespace kit {

struct Status {
    bool ok = true;
    std::string message;

    static Status success() { return {}; }
    static Status failure(std::string why) { return Status{false, std::move(why)}; }
    explicit operator bool() const { return ok; }
};

} // namespace kit
