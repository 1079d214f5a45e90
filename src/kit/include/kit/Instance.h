#pragma once
// One running copy per user and data folder. The first copy holds a lock in the data folder and
// listens for a raise request; a second start finds the lock, asks the first copy to come to
// the front, and is told to exit.
#include "kit/Status.h"

#include <memory>
#include <string>

namespace kit {

class Instance {
public:
    enum class Outcome { First, AnotherRunning, Failed };

    Instance();
    ~Instance();   // releases the lock
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;

    Outcome acquire(const std::string& dataFolder, std::string* why = nullptr);
    void release();
    // True once per raise request received since the last call (the window polls it).
    bool takeRaiseRequest();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace kit
