/*
 * Answers message boxes from a queue and records screen copies as text instead of printing them.
 * Each box takes the front answer; when the queue is empty or the answer does not fit the buttons,
 * strict mode throws and otherwise a default is given. A box that gets an answer is recorded
 * before the onShown callback runs. A screen copy stores the window's name and a textual
 * description of its contents.
 */
#include "platform/ui/scripted_services.h"

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace platform {

const char* answerText(MsgAnswer a) {
    switch (a) {
        case MsgAnswer::OK: return "OK";
        case MsgAnswer::Cancel: return "Peruuta";
        case MsgAnswer::Yes: return "Kyllä";
        case MsgAnswer::No: return "Ei";
    }
    return "?";
}

const char* buttonsText(MsgButtons b) {
    switch (b) {
        case MsgButtons::OK: return "OK";
        case MsgButtons::OKCancel: return "OK/Peruuta";
        case MsgButtons::YesNo: return "Kyllä/Ei";
    }
    return "?";
}

namespace {
bool answerFits(MsgAnswer a, MsgButtons b) {
    switch (b) {
        case MsgButtons::OK: return a == MsgAnswer::OK;
        case MsgButtons::OKCancel: return a == MsgAnswer::OK || a == MsgAnswer::Cancel;
        case MsgButtons::YesNo: return a == MsgAnswer::Yes || a == MsgAnswer::No;
    }
    return false;
}
}  // namespace

MsgAnswer ScriptedMessageBoxes::show(const std::string& text, const std::optional<std::string>& title,
                                     MsgButtons buttons) {
    Shown s{title ? *title : std::string(kProgramTitle), text, buttons, MsgAnswer::OK, false};
    if (!answers_.empty()) {
        s.answer = answers_.front();
        answers_.pop_front();
        s.scripted = true;
        // The answer has already left the queue, so a misfit is used up. Outside strict mode a
        // queued Cancel for a YesNo box becomes Yes, and scripted goes back to false to mark it as
        // a default.
        if (!answerFits(s.answer, buttons)) {
            if (strict_)
                throw UnexpectedMessageBox("answer " + std::string(answerText(s.answer)) +
                                           " does not fit the box \"" + text + "\"");
            s.answer = buttons == MsgButtons::YesNo ? MsgAnswer::Yes : MsgAnswer::OK;
            s.scripted = false;
        }
    } else {
        // Throws before the box is recorded, so shown_ holds answered boxes only.
        if (strict_) throw UnexpectedMessageBox("unexpected message box: \"" + s.title + "\" \"" + text + "\"");
        s.answer = buttons == MsgButtons::YesNo ? MsgAnswer::Yes : MsgAnswer::OK;
    }
    shown_.push_back(s);
    if (onShown) onShown(shown_.back());
    return s.answer;
}

bool RecordingScreenCopies::printScreenCopy(Form& form) {
    // While fail is set, failNext is not called. A failed copy adds to neither list; a successful
    // one adds one entry to each.
    if (fail || (failNext && failNext())) return false;
    printed.push_back(form.name());
    shown.push_back(contents(form));
    return true;
}

std::vector<std::string> RecordingScreenCopies::contents(const Form& form) {
    std::vector<std::string> out;
    out.push_back("BackColor = " + colorText(form.BackColor()) + ", drawing of " +
                  std::to_string(form.displayList().ops().size()) + " items");
    for (const Control* c : form.controls()) {
        if (!c->effectivelyVisible()) continue;
        std::string line = c->fullName();
        for (const auto& [prop, value] : c->properties())
            if (prop == "Text" || prop == "Caption" || prop == "Value") line.append(" ").append(prop).append("=").append(value);
        line += " BackColor=" + colorText(c->BackColor()) + " ForeColor=" + colorText(c->ForeColor());
        // Control and Surface are separate bases of PictureBox, so finding the drawing side of a
        // control takes a dynamic_cast; other controls give null and get no drawing count.
        if (const auto* p = dynamic_cast<const Surface*>(c))
            line += ", drawing of " + std::to_string(p->displayList().ops().size()) + " items";
        out.push_back(line);
    }
    return out;
}

}  // namespace platform
