#pragma once
// Answers every message box with a fixed answer and records what was asked, for the length of a
// test. Restores the kit's default (no responder) on destruction.
#include "kit/MessageBox.h"

#include <vector>

class BoxRecorder {
public:
    explicit BoxRecorder(kit::BoxAnswer answer = kit::BoxAnswer::Ok)
    {
        kit::MessageBox::setResponder([this, answer](const kit::BoxRequest& request) {
            boxes.push_back(request);
            return answer;
        });
    }
    ~BoxRecorder() { kit::MessageBox::setResponder(nullptr); }
    BoxRecorder(const BoxRecorder&) = delete;
    BoxRecorder& operator=(const BoxRecorder&) = delete;

    std::vector<kit::BoxRequest> boxes;
};
