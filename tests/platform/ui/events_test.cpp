// The event semantics every window of the program relies on: focus order, clicks,
// keys, lists, options, check boxes, window lifecycle, message boxes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/application.h"
#include "platform/ui/keys.h"
#include "platform/ui/scripted_services.h"

using namespace platform;

namespace {

// A window with one control of each kind whose handlers log what ran.
class LogForm : public Form {
public:
    LogForm(Application& app, std::vector<std::string>& log)
        : Form(app, "Testi", 400, 300),
          log_(log),
          box1(*this, nullptr, "Box", 1),
          box2(*this, nullptr, "Box", 2),
          list(*this, nullptr, "List", -1, ComboBox::Style::PickOnly),
          edit(*this, nullptr, "Edit"),
          check(*this, nullptr, "Check"),
          frame(*this, nullptr, "Frame"),
          opt1(*this, &frame, "Opt", 1),
          opt2(*this, &frame, "Opt", 2),
          label(*this, nullptr, "Label"),
          button(*this, nullptr, "Button"),
          picture(*this, nullptr, "Pic") {
        int tab = 0;
        for (Control* c : std::vector<Control*>{&box1, &box2, &list, &edit, &check, &opt1, &opt2, &button, &picture}) {
            // The tab order is the order of this list: box1 is 0, box2 is 1, list is 2, up to
            // picture at 8. The frame and the label get no place in it.
            c->TabIndex = tab++;
            wire(*c);
        }
        // The label is wired apart from the loop so that its clicks are logged although it has no
        // tab position.
        wire(label);
        list.AddItem("A");
        list.AddItem("B");
        edit.AddItem("1.15");
        edit.AddItem("1.10");
        // The "&" makes L the accelerator, which the Alt key test relies on.
        button.Caption = "&Laske";
        check.Caption = "Valitse";
        onClick = [this] { log_.push_back("Form.Click"); };
    }
    void Form_Load() override { log_.push_back("Form_Load"); }
    // Gives a control handlers that append its name and the event to the shared log, so a test can
    // compare which events ran and in what order. Handlers a test assigns later replace these, and
    // their events then no longer reach the log by themselves.
    void wire(Control& c) {
        // The name is copied into the lambdas because this local is gone by the time an event
        // runs. It carries the index when there is one, as in "Box(1)", and is plain "List" for
        // index -1.
        std::string n = c.fullName();
        c.onClick = [this, n] { log_.push_back(n + ".Click"); };
        c.onGotFocus = [this, n] { log_.push_back(n + ".GotFocus"); };
        c.onLostFocus = [this, n] {
            // The entry is written before the hook runs, so whatever the hook triggers is logged
            // after it. The hook is tested first because calling an empty std::function throws.
            log_.push_back(n + ".LostFocus");
            if (onLost) onLost(n);
        };
        c.onKeyDown = [this, n](int& code, int shift) {
            log_.push_back(n + ".KeyDown " + std::to_string(code) + " " + std::to_string(shift));
        };
        c.onKeyPress = [this, n](int& ascii) {
            // Logs the key as it arrived. The hook then gets the same reference, so a change it
            // makes, such as setting 0, goes back to the caller but does not show in this entry.
            log_.push_back(n + ".KeyPress " + std::to_string(ascii));
            if (onPress) onPress(ascii);
        };
    }
    std::vector<std::string>& log_;
    TextBox box1, box2;
    ComboBox list;
    ComboBox edit;
    CheckBox check;
    // Members are built in declaration order, so the frame exists before the two options that take
    // its address as their container.
    Frame frame;
    OptionButton opt1, opt2;
    Label label;
    CommandButton button;
    PictureBox picture;
    // Hooks a test sets to act in the middle of an event, after the event has been logged.
    std::function<void(const std::string&)> onLost;
    std::function<void(int&)> onPress;
};

struct EventsTest : ::testing::Test {
    // Members are destroyed in reverse order: the form goes first, while the log, the application
    // and the services it refers to still exist. Keep the form last.
    ScriptedMessageBoxes boxes;
    FixedClock clock;
    // The last service prints screen copies. It is null here, so printScreenCopy on this
    // application returns false.
    Application app{Services{&boxes, &clock, nullptr, nullptr}};
    std::vector<std::string> log;
    // The factory runs on the first form() call, not here, so a test can still look at the state
    // before the window exists.
    FormRef<LogForm> form{[this] { return std::make_unique<LogForm>(app, log); }};

    // Shows the window and drops the entries from loading and the first focus, so a test starts
    // with Box(1) focused and an empty log.
    LogForm& shown() {
        form().Show();
        log.clear();
        return form();
    }
    using Log = std::vector<std::string>;
};

TEST_F(EventsTest, WindowIsCreatedHiddenOnFirstReferenceAndFirstShowFocusesLowestTabIndex) {
    EXPECT_FALSE(form.loaded());
    LogForm& f = form();
    EXPECT_FALSE(f.Visible());
    EXPECT_EQ(log, (Log{"Form_Load"}));  // before the reference returned
    EXPECT_EQ(&form(), &f);               // once
    log.clear();
    f.Show();
    EXPECT_EQ(log, (Log{"Box(1).GotFocus"}));
    f.box2.setText("550");
    f.Hide();
    f.Show();  // a second show gives no focus event; hiding kept everything
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(f.box2.Text(), "550");
    EXPECT_EQ(app.activeForm(), &f);
}

TEST_F(EventsTest, ShowBringsToTheFrontAndTheCloseBoxHides) {
    LogForm& f = shown();
    // The second window writes to the same log, so an event raised in either window would show up
    // in the check for an empty log below.
    FormRef<LogForm> other{[this] { return std::make_unique<LogForm>(app, log); }};
    other().Show();
    EXPECT_EQ(app.zOrder().front(), &other());
    f.Show();  // already shown: only to the front, no focus events
    EXPECT_EQ(app.zOrder().front(), &f);
    EXPECT_EQ(app.activeForm(), &f);
    log.clear();
    app.userClose(other());
    EXPECT_FALSE(other().Visible());
    EXPECT_TRUE(other.loaded());
    EXPECT_TRUE(log.empty());  // switching windows raises no focus events
}

TEST_F(EventsTest, UnloadOfNeverCreatedWindowSkipsIt) {
    // Acts on the reference itself. Going through form() would create the window just to remove
    // it.
    form.unload();
    EXPECT_FALSE(form.loaded());
    EXPECT_TRUE(app.forms().empty());
}

TEST_F(EventsTest, ClickSemantics) {
    LogForm& f = shown();
    struct Case {
        Control* target;
        Log expected;
    };
    // From Box(1) with the focus, in sequence.
    std::vector<Case> cases = {
        {&f.box2, {"Box(1).LostFocus", "Box(2).GotFocus", "Box(2).Click"}},
        {&f.box2, {"Box(2).Click"}},                     // the focused control: Click only
        {&f.label, {"Label.Click"}},                     // labels take no focus
        {&f.button, {"Box(2).LostFocus", "Button.GotFocus", "Button.Click"}},
        {&f.list, {"Button.LostFocus", "List.GotFocus"}},  // opening a list is no pick
    };
    // The rows depend on their order: each one starts with the focus where the row before left it,
    // which is why the first expected entry names the previous control.
    for (auto& c : cases) {
        log.clear();
        app.userClick(*c.target);
        EXPECT_EQ(log, c.expected) << c.target->fullName();
    }
    log.clear();
    // A click on the bare window runs the window's Click and moves no focus, so List keeps it.
    app.userClickForm(f);
    EXPECT_EQ(log, (Log{"Form.Click"}));
    log.clear();
    f.button.setEnabled(false);
    app.userClick(f.button);
    f.label.setVisible(false);
    app.userClick(f.label);
    EXPECT_TRUE(log.empty());
}

TEST_F(EventsTest, SetFocusInsideLostFocusKeepsFocusAndDropsClick) {
    LogForm& f = shown();
    // Taking the focus back from inside LostFocus cancels the move. Box(1) gets no GotFocus, and
    // the button gets neither GotFocus nor Click.
    f.onLost = [&](const std::string& n) {
        if (n == "Box(1)") f.box1.SetFocus();
    };
    app.userClick(f.button);
    EXPECT_EQ(log, (Log{"Box(1).LostFocus"}));
    EXPECT_EQ(app.focusedControl(), &f.box1);
}

TEST_F(EventsTest, MessageBoxInsideLostFocusDropsClickButFocusMoves) {
    LogForm& f = shown();
    // The answer has to be queued before the click, because a message box without a queued answer
    // throws. One is enough, as a single control loses the focus here.
    boxes.queue(MsgAnswer::OK);
    f.onLost = [&](const std::string&) { app.MsgBox("Epäkelpo syöte. Valitse vain listalta!"); };
    app.userClick(f.button);
    EXPECT_EQ(log, (Log{"Box(1).LostFocus", "Button.GotFocus"}));
    EXPECT_EQ(app.focusedControl(), &f.button);
}

TEST_F(EventsTest, SetFocusOnHiddenOrDisabledControlDoesNothing) {
    LogForm& f = shown();
    f.box2.setVisible(false);
    f.box2.SetFocus();
    f.button.setEnabled(false);
    f.button.SetFocus();
    f.opt1.setVisible(true);
    f.frame.setEnabled(false);  // disabled through its container
    f.opt1.SetFocus();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(app.focusedControl(), &f.box1);
}

TEST_F(EventsTest, TabFollowsTabIndexWithoutClickOrKeyEvents) {
    LogForm& f = shown();
    f.box2.setVisible(false);  // skipped
    // From Box(1) at 0 the next position is the hidden Box(2) at 1, so the focus goes on to List
    // at 2. Shift+Tab skips it again on the way back.
    app.userKey(keys::Tab, 0, std::nullopt);
    EXPECT_EQ(log, (Log{"Box(1).LostFocus", "List.GotFocus"}));
    log.clear();
    app.userKey(keys::Tab, keys::ShiftMask, std::nullopt);
    EXPECT_EQ(log, (Log{"List.LostFocus", "Box(1).GotFocus"}));
}

TEST_F(EventsTest, KeysRunKeyDownThenKeyPressThenTheCharacterLands) {
    LogForm& f = shown();
    f.box1.setText("300");
    // The key code and the character are separate arguments. For "2" both happen to be 50, the
    // first logged by KeyDown and the second by KeyPress.
    app.userKey('2', 0, U'2');
    EXPECT_EQ(log, (Log{"Box(1).KeyDown 50 0", "Box(1).KeyPress 50"}));
    EXPECT_EQ(f.box1.Text(), "3002");
    log.clear();
    app.userKey(keys::F1, 0, std::nullopt);  // no character: KeyDown only
    // Delete brings no character, so there is no KeyPress. The caret stands at the end of the
    // text, so nothing is removed either.
    app.userKey(keys::Delete, 0, std::nullopt);
    EXPECT_EQ(log, (Log{"Box(1).KeyDown 112 0", "Box(1).KeyDown 46 0"}));
    log.clear();
    app.userKey(keys::Backspace, 0, U'\b');
    EXPECT_EQ(f.box1.Text(), "300");
    // Ctrl+C arrives as character 3. It reaches KeyPress like other characters but is not
    // inserted.
    app.userKey('C', keys::CtrlMask, char32_t(3));
    EXPECT_EQ(log.back(), "Box(1).KeyPress 3");
    // A handler that sets KeyAscii to 0 cancels the key.
    f.onPress = [](int& a) {
        if (a == '9') a = 0;
    };
    app.userKey('9', 0, U'9');
    EXPECT_EQ(f.box1.Text(), "300");
    // A handler that empties the box before the key lands (type-over).
    f.onPress = [&](int&) { f.box1.setText(""); };
    // The hook empties the box before each character lands: "2" gives "2", then the box is emptied
    // again and "5" gives "5", not "25".
    app.userType("25");
    EXPECT_EQ(f.box1.Text(), "5");
    // The hook has to go first, otherwise it would set the text itself and hide what Locked does.
    f.onPress = nullptr;
    f.box1.Locked = true;
    app.userType("7");
    EXPECT_EQ(f.box1.Text(), "5");
}

// UserEdit comes once the key has taken its effect (the text it sees is the new one), for
// every key on a box or an editable list, and for an edit the widget reports; a text set
// from code and a key the front end still has to apply raise none.
TEST_F(EventsTest, UserEditFollowsEachKeyAndEachReportedEdit) {
    LogForm& f = shown();
    f.box1.onUserEdit = [&] { log.push_back("Box(1).UserEdit " + f.box1.Text()); };
    f.edit.onUserEdit = [&] { log.push_back("Edit.UserEdit " + f.edit.Text()); };
    f.box1.setText("300");
    app.userKey('2', 0, U'2');
    // With the caret at the end Delete changes nothing, yet UserEdit still follows with the same
    // text. The cancelled "9" below behaves the same way.
    app.userKey(keys::Delete, 0, std::nullopt);
    f.onPress = [](int& a) { a = 0; };
    app.userKey('9', 0, U'9');
    f.onPress = nullptr;
    EXPECT_EQ(log, (Log{"Box(1).KeyDown 50 0", "Box(1).KeyPress 50", "Box(1).UserEdit 3002",
                        "Box(1).KeyDown 46 0", "Box(1).UserEdit 3002", "Box(1).KeyDown 57 0",
                        "Box(1).KeyPress 57", "Box(1).UserEdit 3002"}));
    log.clear();
    f.box1.setText("1");
    // The final false says that the front end will apply the key itself. KeyDown and KeyPress run,
    // but the text stays "1" and UserEdit waits for the report.
    app.userKey('4', 0, U'4', false);
    EXPECT_EQ(log, (Log{"Box(1).KeyDown 52 0", "Box(1).KeyPress 52"}));
    log.clear();
    // This report carries no text, so UserEdit sees the "1" still in the box. The next call brings
    // the new text, which is stored before UserEdit runs.
    app.userKeyApplied(f.box1);
    app.userTextEdited(f.box1, "14");
    EXPECT_EQ(log, (Log{"Box(1).UserEdit 1", "Box(1).UserEdit 14"}));
    log.clear();
    app.userClick(f.edit);
    app.userType("5");
    app.userTextEdited(f.edit, "1.2");
    EXPECT_EQ(log, (Log{"Box(1).LostFocus", "Edit.GotFocus", "Edit.KeyDown 53 0", "Edit.KeyPress 53",
                        "Edit.UserEdit 5", "Edit.UserEdit 1.2"}));
}

TEST_F(EventsTest, ClipboardKeys) {
    LogForm& f = shown();
    f.box1.setText("550");
    // The arguments are start and length: 0, 3 selects the whole "550", while 3, 0 is a bare caret
    // at the end, where the paste goes in.
    f.box1.setSelection(0, 3);
    app.userKey('C', keys::CtrlMask, char32_t(3));
    EXPECT_EQ(f.box1.Text(), "550");
    f.box1.setSelection(3, 0);
    app.userKey('V', keys::CtrlMask, char32_t(22));
    EXPECT_EQ(f.box1.Text(), "550550");
    f.box1.setSelection(0, 3);
    // Cuts the first "550" of "550550", leaving the second one in the box and the same text on the
    // clipboard.
    app.userKey('X', keys::CtrlMask, char32_t(24));
    EXPECT_EQ(f.box1.Text(), "550");
    EXPECT_EQ(app.clipboard(), "550");
}

TEST_F(EventsTest, AltAcceleratorClicksAsAUser) {
    LogForm& f = shown();
    // The accelerator takes the key before the focused box sees it: Box(1) logs LostFocus but no
    // KeyDown.
    app.userKey('L', keys::AltMask, std::nullopt);
    EXPECT_EQ(log, (Log{"Box(1).LostFocus", "Button.GotFocus", "Button.Click"}));
    EXPECT_EQ(acceleratorOf("T&aipuma"), U'A');
    // A doubled "&" stands for the character itself, so this caption has no accelerator.
    EXPECT_EQ(acceleratorOf("Tom && Jerry"), 0u);
    (void)f;
}

TEST_F(EventsTest, ListSemantics) {
    LogForm& f = shown();
    // ListIndex from code runs Click, also for the same index.
    f.list.setListIndex(1);
    f.list.setListIndex(1);
    EXPECT_EQ(log, (Log{"List.Click", "List.Click"}));
    EXPECT_EQ(f.list.Text(), "B");
    log.clear();
    // Text from code runs nothing; on a pick-only list only an entry is taken.
    f.list.setText("A");
    EXPECT_EQ(f.list.ListIndex(), 0);
    // No entry matches, so the pick-only list keeps its earlier selection instead of going blank.
    f.list.setText("Z");
    EXPECT_EQ(f.list.Text(), "A");
    f.edit.setText("1.10");
    EXPECT_EQ(f.edit.ListIndex(), 1);
    // Entries are compared as text, not as numbers: "1,15" does not match "1.15", so the text
    // stays and the index becomes -1.
    f.edit.setText("1,15");
    EXPECT_EQ(f.edit.Text(), "1,15");
    EXPECT_EQ(f.edit.ListIndex(), -1);
    EXPECT_TRUE(log.empty());
    // A user pick of the entry already shown still runs Click.
    app.userPick(f.list, 0);
    EXPECT_EQ(log, (Log{"Box(1).LostFocus", "List.GotFocus", "List.Click"}));
    // Typing into an editable list: the index follows the text.
    app.userClick(f.edit);
    // Without this the typed characters would be added to the "1,15" left from above and match no
    // entry.
    f.edit.setText("");
    app.userType("1.15");
    EXPECT_EQ(f.edit.ListIndex(), 0);
    // The window's guard selects without Click.
    log.clear();
    {
        // The guard works for its scope. The selection still changes while it is alive, but the
        // Click handler is not run.
        Form::EventGuard guard(f);
        f.list.setListIndex(1);
    }
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(f.list.ListIndex(), 1);
}

TEST_F(EventsTest, OptionAndCheckSemantics) {
    LogForm& f = shown();
    f.opt1.setValue(true);  // was false: Click
    f.opt1.setValue(true);  // already true: nothing
    f.opt2.setValue(true);  // clears opt1 silently, Click of opt2
    EXPECT_EQ(log, (Log{"Opt(1).Click", "Opt(2).Click"}));
    EXPECT_FALSE(f.opt1.Value());
    log.clear();
    app.userClick(f.opt2);  // user click on the chosen option: Click again
    EXPECT_EQ(log, (Log{"Box(1).LostFocus", "Opt(2).GotFocus", "Opt(2).Click"}));
    log.clear();
    // Clearing an option from code raises no Click, and it leaves the group with no option chosen.
    f.opt2.setValue(false);
    f.check.setValue(0);  // unchanged: nothing
    f.check.setValue(1);
    EXPECT_EQ(log, (Log{"Check.Click"}));
    log.clear();
    // The box holds 1 from the line above, so the user's click turns it back to 0.
    app.userClick(f.check);
    EXPECT_EQ(f.check.Value(), 0);
    EXPECT_EQ(log, (Log{"Opt(2).LostFocus", "Check.GotFocus", "Check.Click"}));
}

TEST_F(EventsTest, OptionsAreGroupedByTheirContainer) {
    LogForm& f = shown();
    // With no container given, this option belongs to the window itself, while opt1 and opt2
    // belong to the frame. Choosing one clears the others of its own group.
    OptionButton outside(f, nullptr, "Ulko");
    outside.setValue(true);
    f.opt1.setValue(true);
    EXPECT_TRUE(outside.Value());  // another container: untouched
    f.opt2.setValue(true);
    EXPECT_FALSE(f.opt1.Value());
}

TEST_F(EventsTest, LockedBoxesAndPictureBoxesTakeTheFocus) {
    LogForm& f = shown();
    // Locked blocks typing, not focus or clicks.
    f.box2.Locked = true;
    app.userClick(f.box2);
    app.userClick(f.picture);
    EXPECT_EQ(log, (Log{"Box(1).LostFocus", "Box(2).GotFocus", "Box(2).Click", "Box(2).LostFocus",
                        "Pic.GotFocus", "Pic.Click"}));
}

TEST_F(EventsTest, RunawayRecursionFailsLoudly) {
    LogForm& f = shown();
    f.button.onClick = [&] { f.list.setListIndex(0); };
    // Replaces the logging handler with one that sets the index again. Since setting the same
    // index also runs Click, the calls never settle: 0, then 1, then 1 again without end. The
    // platform has to break the chain with an exception before the stack runs out.
    f.list.onClick = [&] { f.list.setListIndex(1); };
    EXPECT_THROW(app.userClick(f.button), RunawayRecursion);
}

TEST_F(EventsTest, MessageBoxTitlesAndScript) {
    boxes.queue(MsgAnswer::Cancel);
    boxes.queue(MsgAnswer::OK);
    boxes.queue(MsgAnswer::OK);
    EXPECT_EQ(app.MsgBox("Lopetatko laskennan", MsgButtons::OKCancel, "Poistuminen ohjelmasta"), MsgAnswer::Cancel);
    // This makes four answers for four boxes, taken in the order they were queued. The fifth box
    // finds none left and throws.
    boxes.queue(MsgAnswer::OK);
    // An empty title is kept as it is. It differs from leaving the title out, as the next call
    // does, which gives the program's default.
    app.MsgBox("a", MsgButtons::OK, "");
    app.MsgBox("b");
    app.MsgBox("c", MsgButtons::OK, " ");
    ASSERT_EQ(boxes.shown().size(), 4u);
    EXPECT_EQ(boxes.shown()[1].title, "");
    EXPECT_EQ(boxes.shown()[2].title, "Morvik-3");
    EXPECT_EQ(boxes.shown()[3].title, " ");
    EXPECT_THROW(app.MsgBox("unexpected"), UnexpectedMessageBox);
}

TEST_F(EventsTest, PictureBoxBorderAndBackColorErase) {
    LogForm& f = form();
    f.Scale(0, 0, 400, 300);  // one unit a pixel
    f.picture.Move(10, 10, 57, 57);
    // The border takes two pixels on each side: 57 - 4 = 53. The scale set below matches that, so
    // one drawing unit is one pixel inside the box too.
    EXPECT_FLOAT_EQ(static_cast<float>(f.picture.clientPixelWidth()), 53.0f);
    f.picture.setScaleHeight(53);
    f.picture.setScaleWidth(53);
    f.picture.Line(0, 0, 10, 10);
    EXPECT_FALSE(f.picture.dump().empty());
    // Setting the background discards what was drawn, so a drawing has to be made again after a
    // colour change.
    f.picture.setBackColor(RGB(255, 255, 128));
    EXPECT_EQ(f.picture.BackColor(), RGB(255, 255, 128));
    EXPECT_TRUE(f.picture.displayList().empty());
}

TEST_F(EventsTest, ColoursRoundTripAsCodes) {
    LogForm& f = form();
    f.box1.setBackColor(RGB(255, 255, 0));
    Color remembered = f.box1.BackColor();
    f.box1.setBackColor(kSystemWindow);
    EXPECT_EQ(f.box1.BackColor(), kSystemWindow);
    f.box1.setBackColor(remembered);
    // Red sits in the lowest byte and blue in the highest of the three, so yellow, with red and
    // green at 255, reads 00FFFF and not FFFF00.
    EXPECT_EQ(colorText(f.box1.BackColor()), "&H00FFFF");
    EXPECT_EQ(colorText(kSystemButtonFace), "&H8000000F");
    // The system codes are the defaults: button face for windows, labels and buttons,
    // window white for boxes and lists.
    for (Color c : {f.BackColor(), f.label.BackColor(), f.button.BackColor()}) EXPECT_EQ(c, kSystemButtonFace);
    EXPECT_EQ(f.box2.BackColor(), kSystemWindow);
    EXPECT_EQ(f.list.BackColor(), kSystemWindow);
    // The system codes stay codes when stored and read back. They become an actual colour when
    // resolved.
    EXPECT_EQ(resolveColor(kSystemButtonFace), RGB(240, 240, 240));
    EXPECT_EQ(QBColor(12), RGB(255, 0, 0));
}

TEST_F(EventsTest, AFailedScreenCopyIsReturnedToTheCaller) {
    RecordingScreenCopies copies;
    Application withPrinter{Services{&boxes, &clock, nullptr, &copies}};
    // Built directly instead of through the fixture's reference, because this window belongs to
    // the second application, the one with a printer service.
    LogForm f(withPrinter, log);
    EXPECT_TRUE(withPrinter.printScreenCopy(f));
    copies.fail = true;
    EXPECT_FALSE(withPrinter.printScreenCopy(f));
    // Two copies were asked for, but the refused one is not recorded.
    EXPECT_EQ(copies.printed.size(), 1u);
    EXPECT_FALSE(app.printScreenCopy(f));  // no printer service at all
}

TEST_F(EventsTest, OuterHeightIsClientPlusFixedAllowance) {
    LogForm& f = form();
    // The client height of 300 pixels counts 15 units a pixel, so 4500 + 450 = 4950.
    EXPECT_DOUBLE_EQ(f.Height(), 300 * 15 + 450);
}

}  // namespace
