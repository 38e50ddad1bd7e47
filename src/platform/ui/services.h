#pragma once
// The services the windows need from the outside world. Each is an interface:
// the Qt front end gives the real ones, tests and the scenario runner give
// scripted doubles (scripted_services.h).
#include <optional>
#include <string>

namespace platform {

class Form;

enum class MsgButtons { OK, OKCancel, YesNo };
enum class MsgAnswer { OK, Cancel, Yes, No };

// Application-modal message box. A title that is given is shown as given
// (also "" and " "); only an omitted title shows the program's name.
class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    virtual MsgAnswer show(const std::string& text, const std::optional<std::string>& title,
                           MsgButtons buttons) = 0;
};

class ClockService {
public:
    virtual ~ClockService() = default;
    virtual std::string today() = 0;  // "dd-mm-yyyy"
};

// Printing a window as a screen copy: its client area with its visible controls.
// Returns false when the printout could not be made.
class ScreenCopyService {
public:
    virtual ~ScreenCopyService() = default;
    virtual bool printScreenCopy(Form& form) = 0;
};

// The part of the screen that windows may cover (the desktop's panels and docks left out),
// in pixels of the screen.
struct ScreenArea {
    int left = 0, top = 0, width = 0, height = 0;
};

// The size of the screen the program's windows open on.
class ScreenService {
public:
    virtual ~ScreenService() = default;
    virtual ScreenArea availableArea() = 0;
};

constexpr const char* kProgramTitle = "Morvik-3";

}  // namespace platform
