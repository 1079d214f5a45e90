#pragma once
// A modal message box. Tests install a responder that answers boxes and records their texts;
// without a display and without a responder the box is written to stderr and answered with
// its default (OK, or No for a Yes/No box).
#include <functional>
#include <string>

namespace kit {

enum class BoxButtons {
    Ok,
    OkCancel,
    YesNo,
    YesNoCancel
};
enum class BoxAnswer {
    None,
    Ok,
    Cancel,
    Yes,
    No
};

struct BoxRequest {
    std::string text;
    std::string caption;
    BoxButtons buttons = BoxButtons::Ok;
    bool warningIcon = true;
};

class MessageBox {
public:
    static BoxAnswer show(const BoxRequest& request);
    static void setResponder(std::function<BoxAnswer(const BoxRequest&)> responder);
};

} // namespace kit
