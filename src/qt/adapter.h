#pragma once
// Shows the model's windows as Qt widgets and turns what a person does with them
// into the model's user entry points.
//
// The model is the single source of truth. After every input routed to it (and
// right before a message box opens) sync() pushes its whole state into the
// widgets with their signals blocked; the widgets never raise the program's
// events themselves. Qt may move its own keyboard focus on its own (pop-ups,
// modal boxes, window activation); the model never hears of that, and the next
// sync puts Qt's focus back on the model's focused control.
#include <QObject>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/ui/application.h"

class QKeyEvent;
class QMainWindow;
class QMdiArea;
class QMdiSubWindow;
class QMouseEvent;
class QWidget;

namespace morvik::qtui {

class SurfaceWidget;

// A key press as the program's handlers see it: the key code (letters 'A'..'Z',
// digits, F1 = 112, ...), the shift mask (1 Shift, 2 Ctrl, 4 Alt) and the
// character the key gives, if any (Ctrl+letter gives 1..26).
struct ModelKey {
    int keyCode = 0;
    int shift = 0;
    std::optional<char32_t> chr;
};
// nullopt for keys the program never sees.
std::optional<ModelKey> translateKey(const QKeyEvent& e);

class QtAdapter : public QObject {
    Q_OBJECT
public:
    explicit QtAdapter(platform::Application& app, QObject* parent = nullptr);
    ~QtAdapter() override;
    QtAdapter(const QtAdapter&) = delete;
    QtAdapter& operator=(const QtAdapter&) = delete;

    // Pushes the model's whole state into the widgets: creates widgets for windows
    // and controls that appeared, drops those that went away, and closes
    // everything once the program has ended.
    void sync();
    // The program has ended and every window is closed.
    bool ended() const { return shutDown_; }
    // Inside a blocking call (a printout): pushes the model into the widgets and lets the
    // window system show and paint them now, taking no user input, so that a window just
    // shown (the printing notice) is on the screen while the work goes on. Input waits in the
    // queue until the call has returned.
    void paintNow();

    // The widget showing a window's client area, and the window itself (a
    // QMainWindow, or the sub-window inside the frame). nullptr if not shown.
    QWidget* clientWidget(const platform::Form& f) const;
    QWidget* windowWidget(const platform::Form& f) const;
    // The widget of a control (for a picture box the outer one, with its border).
    QWidget* widgetFor(const platform::Control& c) const;
    QMainWindow* frameWindow() const;

    // Called when the model throws out of an entry point (a runaway handler chain,
    // a bug). By default the user is told in a message box and the program goes on.
    std::function<void(const std::exception&)> onModelError;

signals:
    // The program has ended: every window is closed; the event loop may quit.
    void programEnded();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct ControlView;
    struct FormView;
    // What a watched widget stands for: a control, or (control == nullptr) a
    // window's background and frame.
    struct Target {
        FormView* view = nullptr;
        platform::Control* control = nullptr;
        bool windowFrame = false;  // the top-level window or sub-window itself
    };

    // Runs one user entry point of the model, then syncs. Refused (false) while
    // another one is still running (a message box waits for its answer) or after
    // the end.
    bool enterModel(const std::function<void()>& call);
    void reportModelError(const std::exception& e);

    void dropView(FormView& v);
    std::unique_ptr<FormView> createView(platform::Form& f);
    void reconcileControls(FormView& v);
    std::unique_ptr<ControlView> createControlView(FormView& v, platform::Control& c, QWidget* parent);
    QWidget* areaFor(FormView& v, const platform::Control* container);
    void syncForm(FormView& v);
    void syncControl(FormView& v, ControlView& cv);
    void syncMenus(FormView& v);
    void fitFrame(FormView& frame);
    void syncZOrder();
    void syncFocus();
    void shutDown();
    void watch(QObject* o, FormView* v, platform::Control* c, bool windowFrame = false);
    void unwatch(QObject* o);

    FormView* viewOf(const platform::Form* f) const;
    ControlView* controlView(const platform::Control* c) const;
    bool isLive(const platform::Control* c) const;

    bool onMousePress(const Target& t, QObject* o, QMouseEvent* e, bool doubleClick);
    bool onKeyPress(const Target& t, QObject* o, QKeyEvent* e);
    // Lets the widget apply a key itself and reports its new text to the model.
    void applyKeyInWidget(platform::Control* c, QObject* receiver, QKeyEvent& key);
    // Reports the widget's text to the model when it differs from the model's; true then.
    bool reportWidgetText(platform::Control* c);
    void onPick(platform::Control* c, int index);
    void onActivated(platform::Form* f);

    platform::Application& app_;
    std::vector<std::unique_ptr<FormView>> views_;
    std::unordered_map<QObject*, Target> targets_;
    std::vector<platform::Form*> lastZOrder_;
    bool busy_ = false;      // a model entry point is running
    bool syncing_ = false;
    bool shutDown_ = false;
    bool applyingKey_ = false;
    QObject* passReceiver_ = nullptr;  // a key event re-sent to its widget
    QEvent* passEvent_ = nullptr;
    QWidget* mouseFocusTarget_ = nullptr;  // the widget a mouse press is about to reach
    QWidget* selectedByProgram_ = nullptr;  // a box whose selection a handler set in this sync
};

}  // namespace morvik::qtui
