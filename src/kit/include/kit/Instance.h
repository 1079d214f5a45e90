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
    enum class Outcome {
        First,
        AnotherRunning,
        Failed
    };

    Instance();
    ~Instance(); // releases the lock
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;

    // Creates the data folder when missing. AnotherRunning means the other copy has been asked
    // to come to the front (`why` says so when the request could not be delivered).
    Outcome acquire(const std::string& dataFolder, std::string* why = nullptr);
    void release();
    bool holdsLock() const;
    // True once for each raise request received (the window polls it).
    bool takeRaiseRequest();

    // The instance of this process that holds the lock, or null: the window polls its requests.
    static Instance* current();

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

} // namespace kit
