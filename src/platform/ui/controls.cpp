/*
 * Implements the concrete controls of a window, from text boxes and lists to buttons, pictures and
 * menus. Typed keys reach text boxes and editable lists through applyKey, which copies text and
 * caret into a TextEdit, lets it edit whole characters and writes the result back. In lists, the
 * text, the list index and the caret have to be kept in step. Click is raised after the new state
 * is stored, so a handler already sees it. Text set from code, or changed by a key, raises no
 * event here. The properties methods add each control's own entries to the base ones for dumps.
 */
#include "platform/ui/controls.h"

#include <algorithm>
#include <cmath>

#include "platform/draw/font_metrics.h"
#include "platform/text/chars.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"

namespace platform {

namespace {

using Props = std::vector<std::pair<std::string, std::string>>;

void addColors(Props& p, const Control& c) {
    p.emplace_back("BackColor", colorText(c.BackColor()));
    p.emplace_back("ForeColor", colorText(c.ForeColor()));
}

// Editing of a text at a caret, shared by text boxes and editable lists.
struct TextEdit {
    std::u32string text;
    // Both count characters of the UTF-32 text, not bytes of the stored string.
    int selStart;
    int selLength;

    void clampSelection() {
        int n = static_cast<int>(text.size());
        // The start is clamped first because the room left for the length depends on it: in a text
        // of 5, start 3 and length 9 become 3 and 2.
        selStart = std::clamp(selStart, 0, n);
        selLength = std::clamp(selLength, 0, n - selStart);
    }
    void replaceSelection(const std::u32string& with) {
        clampSelection();
        text.replace(static_cast<std::size_t>(selStart), static_cast<std::size_t>(selLength), with);
        // The caret ends up behind the inserted text: replacing 2 characters at position 1 with 3
        // others leaves it at 4.
        selStart += static_cast<int>(with.size());
        selLength = 0;
    }
    // Returns true when the key changed the text.
    bool apply(int keyAscii, bool multiLine, std::string& clipboard) {
        // The substr and erase calls below rely on positions inside the text; substr throws when
        // its start lies beyond the end.
        clampSelection();
        switch (keyAscii) {
            case 8:  // Backspace
                if (selLength > 0) {
                    replaceSelection(U"");
                } else if (selStart > 0) {
                    text.erase(static_cast<std::size_t>(selStart - 1), 1);
                    --selStart;
                }
                return true;
            case 3:  // Ctrl+C
                clipboard = fromU32(text.substr(static_cast<std::size_t>(selStart),
                                                static_cast<std::size_t>(selLength)));
                return false;
            case 24:  // Ctrl+X
                clipboard = fromU32(text.substr(static_cast<std::size_t>(selStart),
                                                static_cast<std::size_t>(selLength)));
                replaceSelection(U"");
                return true;
            case 22: {  // Ctrl+V
                std::u32string paste = toU32(clipboard);
                if (!multiLine) {
                    // A single-line box keeps only the first line of what is pasted.
                    auto cut = paste.find_first_of(U"\r\n");
                    if (cut != std::u32string::npos) paste.resize(cut);
                }
                replaceSelection(paste);
                return true;
            }
            case 13:
                if (multiLine) {
                    // The break is two characters, so the caret moves on by 2.
                    replaceSelection(U"\r\n");
                    return true;
                }
                return false;
            default:
                // Control codes not handled above, such as 9, and code 127 insert nothing. Any
                // other value is taken as the code point of one character.
                if (keyAscii < 32 || keyAscii == 127) return false;
                replaceSelection(std::u32string(1, static_cast<char32_t>(keyAscii)));
                return true;
        }
    }
};

}  // namespace

// ---------------------------------------------------------------- TextBox

TextBox::TextBox(Form& form, Control* container, std::string name, int index)
    : Control(form, container, std::move(name), index) {
    backColor_ = kSystemWindow;
    foreColor_ = kSystemWindowText;
}

void TextBox::setText(const std::string& t) {
    text_ = t;
    // Counted from the new text, which puts the caret at its end with nothing selected.
    selStart_ = static_cast<int>(charLen(text_));
    selLength_ = 0;
    textChanged();
}

// Fixes the present bottom edge as the anchor and the present height as the minimum, so the box
// needs its geometry before this call. A limit below 1 counts as 1. The box changes size only
// while MultiLine is set, since textChanged returns early otherwise.
void TextBox::growUpward(int mostLines) {
    const PixelRect r = pixelRect();
    growth_ = Growth{r.y + r.h, r.h, std::max(1, mostLines)};
    textChanged();
}

void TextBox::textChanged() {
    if (!growth_ || !MultiLine) return;
    const FontSpec font{FontName(), FontSize(), FontBold(), FontItalic()};
    const double inner = pixelRect().w - 2 * kMultiLineInsetPx;
    // Beyond mostLines the box stops growing, however long the text becomes.
    const int lines = std::min(wrappedLineCount(font, text_, inner), growth_->mostLines);
    // The line spacing is rounded up to whole pixels: 13.2 gives 14, so three lines take 42 before
    // insets and slack are added.
    const double step = std::ceil(fontMetrics(font).lineSpacing);
    const double height = std::max(growth_->leastHeightPx, lines * step + 2 * kMultiLineInsetPx + kMultiLineSlackPx);
    // The top moves while the bottom stays: with the bottom at 100, a height of 60 puts the top at
    // 40. An unchanged height skips the call and its geometryChanged.
    if (height != pixelRect().h) setPixelTopAndHeight(growth_->bottomPx - height, height);
}

void TextBox::setSelection(int start, int length) {
    int n = static_cast<int>(charLen(text_));
    selStart_ = std::clamp(start, 0, n);
    selLength_ = std::clamp(length, 0, n - selStart_);
}

void TextBox::applyKey(int keyAscii, std::string& clipboard) {
    if (Locked) {
        // A locked box still allows copying. The edit works on a temporary copy, so neither the
        // text nor the selection changes.
        if (keyAscii == 3) {
            TextEdit e{toU32(text_), selStart_, selLength_};
            e.apply(3, MultiLine, clipboard);
        }
        return;
    }
    TextEdit e{toU32(text_), selStart_, selLength_};
    const bool changed = e.apply(keyAscii, MultiLine, clipboard);
    if (changed) text_ = fromU32(e.text);
    // Stored even when the text is unchanged, because apply may have clamped the selection.
    selStart_ = e.selStart;
    selLength_ = e.selLength;
    // Runs last, since the line count is taken from the stored text_.
    if (changed) textChanged();
}

Props TextBox::properties() const {
    Props p;
    p.emplace_back("Text", quoted(text_));
    auto base = Control::properties();
    p.insert(p.end(), base.begin(), base.end());
    addColors(p, *this);
    if (FontBold()) p.emplace_back("FontBold", "True");
    if (Locked) p.emplace_back("Locked", "True");
    if (!ToolTipText.empty()) p.emplace_back("ToolTipText", quoted(ToolTipText));
    return p;
}

// ---------------------------------------------------------------- ComboBox

ComboBox::ComboBox(Form& form, Control* container, std::string name, int index, Style style)
    : Control(form, container, std::move(name), index), style_(style) {
    backColor_ = kSystemWindow;
    foreColor_ = kSystemWindowText;
}

void ComboBox::AddItem(const std::string& item) {
    items_.push_back(item);
    // The new entry may be the one the text already spells: with text "B" and only "A" listed,
    // adding "B" moves the index from -1 to 1. A list that already has an index is not searched
    // again.
    if (style_ == Style::Editable && listIndex_ < 0) followText();
}

void ComboBox::Clear() {
    items_.clear();
    listIndex_ = -1;
    // An editable list keeps its text, which does not depend on the entries.
    if (style_ == Style::PickOnly) text_.clear();
}

const std::string& ComboBox::List(int i) const {
    // Static, so that the reference returned for an index out of range stays valid after the call.
    static const std::string empty;
    if (i < 0 || i >= ListCount()) return empty;
    return items_[static_cast<std::size_t>(i)];
}

void ComboBox::setListIndex(int i) {
    // -1 is accepted and means no entry; other values out of range change nothing and raise no
    // Click.
    if (i < -1 || i >= ListCount()) return;
    listIndex_ = i;
    if (i >= 0) {
        text_ = items_[static_cast<std::size_t>(i)];
    } else if (style_ == Style::PickOnly) {
        text_.clear();
    }
    caret_ = static_cast<int>(charLen(text_));
    // Raised even when the index is the same as before, so a Click handler that sets the index
    // again re-enters this method.
    raise(onClick);
}

void ComboBox::setText(const std::string& t) {
    if (style_ == Style::PickOnly) {
        auto it = std::find(items_.begin(), items_.end(), t);
        // A pick-only list can show only its own entries, so an unknown text leaves everything as
        // it was. Unlike setListIndex, this method raises no Click.
        if (it == items_.end()) return;
        listIndex_ = static_cast<int>(it - items_.begin());
        text_ = t;
    } else {
        text_ = t;
        followText();
    }
    caret_ = static_cast<int>(charLen(text_));
}

void ComboBox::followText() {
    // The comparison is exact and the first match wins: with entries "A", "B", "A", the text "A"
    // gives index 0, and "a" gives -1.
    auto it = std::find(items_.begin(), items_.end(), text_);
    listIndex_ = it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

void ComboBox::selectByUser(int i) {
    // Unlike setListIndex, a user's pick cannot be -1.
    if (i < 0 || i >= ListCount()) return;
    listIndex_ = i;
    text_ = items_[static_cast<std::size_t>(i)];
    caret_ = static_cast<int>(charLen(text_));
    raise(onClick);
}

void ComboBox::setTextFromUser(const std::string& t) {
    if (style_ == Style::PickOnly) return;
    text_ = t;
    followText();
    caret_ = static_cast<int>(charLen(text_));
}

void ComboBox::applyKey(int keyAscii, std::string& clipboard) {
    if (style_ == Style::PickOnly) return;
    // A list keeps a caret but no selection, so the length starts at 0.
    TextEdit e{toU32(text_), caret_, 0};
    if (e.apply(keyAscii, false, clipboard)) {
        text_ = fromU32(e.text);
        // Typing can reach or leave an entry, so the index is looked up again without a Click.
        followText();
    }
    caret_ = e.selStart;
}

Props ComboBox::properties() const {
    Props p;
    p.emplace_back("Text", quoted(text_));
    p.emplace_back("ListIndex", std::to_string(listIndex_));
    auto base = Control::properties();
    p.insert(p.end(), base.begin(), base.end());
    addColors(p, *this);
    std::string list;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        // Appended in two steps: (i ? " " : "") + ... draws a false -Wrestrict from GCC 12 at -O3.
        if (i) list += ' ';
        list += quoted(items_[i]);
    }
    p.emplace_back("List", list);
    if (!ToolTipText.empty()) p.emplace_back("ToolTipText", quoted(ToolTipText));
    return p;
}

// ---------------------------------------------------------------- CheckBox

CheckBox::CheckBox(Form& form, Control* container, std::string name, int index)
    : Control(form, container, std::move(name), index) {}

char32_t CheckBox::accelerator() const { return acceleratorOf(Caption); }

void CheckBox::setValue(int v) {
    // Only a real change raises Click: 0 to 1 does, 1 to 1 does not.
    if (v == value_) return;
    value_ = v;
    raise(onClick);
}

Props CheckBox::properties() const {
    Props p;
    p.emplace_back("Value", std::to_string(value_));
    p.emplace_back("Caption", quoted(Caption));
    auto base = Control::properties();
    p.insert(p.end(), base.begin(), base.end());
    addColors(p, *this);
    if (!ToolTipText.empty()) p.emplace_back("ToolTipText", quoted(ToolTipText));
    return p;
}

// ---------------------------------------------------------------- OptionButton

OptionButton::OptionButton(Form& form, Control* container, std::string name, int index)
    : Control(form, container, std::move(name), index) {}

char32_t OptionButton::accelerator() const { return acceleratorOf(Caption); }

void OptionButton::clearSiblings() {
    for (Control* c : form().controls()) {
        // Options with the same container form one group; those placed directly on the window
        // share a null container and form a group too. value_ is written directly, so switching a
        // sibling off raises no Click.
        if (c != this && c->kind() == ControlKind::OptionButton && c->container() == container())
            static_cast<OptionButton*>(c)->value_ = false;
    }
}

void OptionButton::setValue(bool v) {
    // Switching off raises nothing and may leave the group without a chosen option.
    if (!v) {
        value_ = false;
        return;
    }
    // Remembered before the value is set, so that choosing an option already chosen from code
    // stays silent.
    bool was = value_;
    clearSiblings();
    value_ = true;
    if (!was) raise(onClick);
}

void OptionButton::chooseByUser() {
    clearSiblings();
    value_ = true;
    // A user's choice raises Click even on an option that was already chosen, unlike setValue.
    raise(onClick);
}

Props OptionButton::properties() const {
    Props p;
    p.emplace_back("Value", value_ ? "True" : "False");
    p.emplace_back("Caption", quoted(Caption));
    auto base = Control::properties();
    p.insert(p.end(), base.begin(), base.end());
    if (!ToolTipText.empty()) p.emplace_back("ToolTipText", quoted(ToolTipText));
    return p;
}

// ---------------------------------------------------------------- Frame, Label, CommandButton

Frame::Frame(Form& form, Control* container, std::string name, int index)
    : Control(form, container, std::move(name), index) {
    TabStop = false;
}

Props Frame::properties() const {
    Props p;
    p.emplace_back("Caption", quoted(Caption));
    auto base = Control::properties();
    p.insert(p.end(), base.begin(), base.end());
    return p;
}

Label::Label(Form& form, Control* container, std::string name, int index)
    : Control(form, container, std::move(name), index) {
    TabStop = false;
}

Props Label::properties() const {
    Props p;
    p.emplace_back("Caption", quoted(Caption));
    auto base = Control::properties();
    p.insert(p.end(), base.begin(), base.end());
    addColors(p, *this);
    if (FontBold()) p.emplace_back("FontBold", "True");
    if (!ToolTipText.empty()) p.emplace_back("ToolTipText", quoted(ToolTipText));
    return p;
}

CommandButton::CommandButton(Form& form, Control* container, std::string name, int index)
    : Control(form, container, std::move(name), index) {}

char32_t CommandButton::accelerator() const { return acceleratorOf(Caption); }

Surface& CommandButton::setPicture(int widthPx, int heightPx) {
    // Destroys any earlier picture, so references returned by previous calls become invalid.
    picture_ = std::make_unique<Surface>(SurfaceKind::PictureBox);
    picture_->setClientPixels(widthPx, heightPx);
    picture_->setScaleMode(ScaleMode::Pixels);
    return *picture_;
}

Props CommandButton::properties() const {
    Props p;
    p.emplace_back("Caption", quoted(Caption));
    auto base = Control::properties();
    p.insert(p.end(), base.begin(), base.end());
    if (!ToolTipText.empty()) p.emplace_back("ToolTipText", quoted(ToolTipText));
    return p;
}

// ---------------------------------------------------------------- PictureBox

PictureBox::PictureBox(Form& form, Control* container, std::string name, int index)
    : Control(form, container, std::move(name), index), Surface(SurfaceKind::PictureBox) {
    // The surface is handed the address of the application's locale, not a string or value built
    // here.
    setLocale(&form.app().locale());
}

void PictureBox::setBackColor(Color c) {
    // The colour is stored before Cls runs.
    Control::setBackColor(c);
    Cls();
}

void PictureBox::geometryChanged() {
    PixelRect r = pixelRect();
    // The drawing area is 4 pixels smaller than the control on each axis and never negative: 100
    // by 50 gives 96 by 46, and a width of 3 gives 0.
    setClientPixels(std::max(0.0, r.w - 4), std::max(0.0, r.h - 4));
}

Props PictureBox::properties() const {
    Props p;
    auto base = Control::properties();
    p.insert(p.end(), base.begin(), base.end());
    addColors(p, *this);
    if (!ToolTipText.empty()) p.emplace_back("ToolTipText", quoted(ToolTipText));
    return p;
}

Image::Image(Form& form, Control* container, std::string name, int index)
    : Control(form, container, std::move(name), index) {
    TabStop = false;
}

Menu::Menu(Form& form, Control* container, std::string name, int index)
    : Control(form, container, std::move(name), index) {
    TabStop = false;
}

Props Menu::properties() const {
    Props p;
    p.emplace_back("Caption", quoted(Caption));
    auto base = Control::properties();
    p.insert(p.end(), base.begin(), base.end());
    return p;
}

char32_t acceleratorOf(const std::string& caption) {
    std::u32string s = toU32(caption);
    // Writing i + 1 < size avoids the wrap-around of size - 1 on an empty caption, and it makes a
    // lone "&" at the end count for nothing.
    for (std::size_t i = 0; i + 1 < s.size(); ++i) {
        if (s[i] != U'&') continue;
        if (s[i + 1] == U'&') {
            // Skips the second half of "&&", so that it cannot start an accelerator: "A && &b"
            // gives B, not a space.
            ++i;
            continue;
        }
        std::string up = ucase(fromU32(std::u32string(1, s[i + 1])));
        std::u32string u = toU32(up);
        return u.empty() ? 0 : u[0];
    }
    return 0;
}

}  // namespace platform
