/*
 * Keeps a set of Qt windows in step with the model's forms and controls. User actions reach the
 * model through enterModel(), which refuses nested calls and afterwards runs sync(). That drops
 * the views of forms that are gone, creates missing ones, frames first, and then refreshes
 * contents, stacking and focus. Watched widgets are listed in targets_ with raw pointers to their
 * view and control, so they must be unwatched before a view is freed during normal running. When
 * the model asks for the end, sync() hands over to shutDown(), and later calls are turned away.
 */
#include "qt/adapter_internal.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QWindow>
#include <algorithm>

namespace morvik::qtui {

QtAdapter::QtAdapter(platform::Application& app, QObject* parent) : QObject(parent), app_(app) {
    // The program ends only when the model says so, never because Qt saw its last
    // window go.
    QApplication::setQuitOnLastWindowClosed(false);
}

QtAdapter::~QtAdapter() {
    // Set before any widget is deleted, because deletion can still send events through the filter,
    // and the entry points turn them away by this flag. After shutDown() the list of views is
    // already empty and the loops below do nothing.
    shutDown_ = true;
    for (auto& v : views_) {
        for (auto& [c, cv] : v->controls) {
            if (cv->surface) cv->surface->setSurface(nullptr);
        }
        if (v->client) v->client->setSurface(nullptr);
    }
    // The frame owns the windows inside it; delete those first.
    for (auto& v : views_)
        if (v->sub) delete v->sub.data();
    for (auto& v : views_)
        if (v->mainWindow) delete v->mainWindow.data();
    // The views go after their widgets: targets_ still points at them while the widgets are being
    // deleted.
    views_.clear();
}

QtAdapter::FormView* QtAdapter::viewOf(const Form* f) const {
    for (const auto& v : views_)
        if (v->form == f) return v.get();
    return nullptr;
}

// The pointer is only looked up by address, not followed, so a caller may pass a control that has
// since been destroyed and gets nullptr once its view is dropped.
QtAdapter::ControlView* QtAdapter::controlView(const Control* c) const {
    if (!c) return nullptr;
    for (const auto& v : views_) {
        auto it = v->controls.find(c);
        if (it != v->controls.end()) return it->second.get();
    }
    return nullptr;
}

// Live means that a view exists since the last sync. Menus get no view in reconcileControls(), so
// they count as not live.
bool QtAdapter::isLive(const Control* c) const { return controlView(c) != nullptr; }

QWidget* QtAdapter::clientWidget(const Form& f) const {
    FormView* v = viewOf(&f);
    if (!v) return nullptr;
    // An MDI frame has no client surface of its own; its MDI area stands in for it.
    if (v->client) return v->client;
    return v->mdi;
}

QWidget* QtAdapter::windowWidget(const Form& f) const {
    FormView* v = viewOf(&f);
    return v ? v->window() : nullptr;
}

QWidget* QtAdapter::widgetFor(const Control& c) const {
    ControlView* cv = controlView(&c);
    return cv ? cv->widget.data() : nullptr;
}

QMainWindow* QtAdapter::frameWindow() const {
    for (const auto& v : views_)
        if (v->mdi) return v->mainWindow;
    return nullptr;
}

void QtAdapter::watch(QObject* o, FormView* v, Control* c, bool windowFrame) {
    // Both pointers are kept raw. The FormView sits on the heap behind a unique_ptr, so its
    // address stays good when the owner moves into views_.
    o->installEventFilter(this);
    targets_[o] = Target{v, c, windowFrame};
}

void QtAdapter::unwatch(QObject* o) {
    targets_.erase(o);
    o->removeEventFilter(this);
}

// ------------------------------------------------------------------------------- entry

bool QtAdapter::enterModel(const std::function<void()>& call) {
    // A refused call returns without a sync, so a caller whose widget has already changed must
    // sync for itself, as onPick() does. After a throw the result is false too, but the sync has
    // been done.
    if (busy_ || shutDown_) return false;
    busy_ = true;
    try {
        call();
    } catch (const std::exception& e) {
        // Cleared before reporting, since the default report raises the flag again for its own
        // message box. The sync after it shows whatever state the model had reached when it threw.
        busy_ = false;
        reportModelError(e);
        sync();
        return false;
    } catch (...) {
        busy_ = false;
        reportModelError(std::runtime_error("unknown exception"));
        sync();
        return false;
    }
    busy_ = false;
    // Runs with busy_ already down. Activations that the sync itself causes are held off by
    // syncing_, which onActivated() tests.
    sync();
    return true;
}

void QtAdapter::reportModelError(const std::exception& e) {
    if (onModelError) {
        onModelError(e);
        return;
    }
    std::fprintf(stderr, "morvik3: %s\n", e.what());
    QMessageBox box;
    box.setWindowTitle(QString::fromUtf8(platform::kProgramTitle));
    // Plain text, so that angle brackets in the exception's message are not read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(QStringLiteral("Ohjelmassa tapahtui sisäinen virhe, eikä viimeisin toiminto ehkä valmistunut:\n") +
                QString::fromUtf8(e.what()));
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setWindowModality(Qt::ApplicationModal);
    busy_ = true;  // the model stays out of reach while the box waits
    box.exec();
    busy_ = false;
}

void QtAdapter::onPick(Control* c, int index) {
    // The liveness test must come first: kind() follows the pointer, and the control may have gone
    // since the signal was connected.
    if (!isLive(c) || c->kind() != ControlKind::ComboBox) return;
    auto* combo = static_cast<ComboBox*>(c);
    // Qt has already switched the box to the picked entry. If the model refused the pick, the sync
    // pushes the model's state back into the widgets.
    if (!enterModel([&] { app_.userPick(*combo, index); })) sync();
}

void QtAdapter::onActivated(Form* f) {
    // Showing or hiding windows during a sync makes Qt activate them; syncing_ keeps those
    // activations from reaching the model as if the user had made them.
    if (busy_ || syncing_ || shutDown_ || !viewOf(f)) return;
    // The frame stands for the window inside it, which is the one the user works in.
    if (f->isMdiFrame) {
        // The first visible inner window in creation order is taken. With none visible, f stays
        // the frame itself.
        for (const auto& v : views_)
            if (v->sub && v->form->Visible()) {
                f = v->form;
                break;
            }
    }
    if (app_.activeForm() == f || !f->Visible()) return;
    enterModel([&] { app_.userActivate(*f); });
}

// ------------------------------------------------------------------------------- sync

void QtAdapter::sync() {
    if (syncing_ || shutDown_) return;
    // Tested before any view is touched: once the end is asked for, nothing is created or
    // refreshed any more.
    if (app_.endRequested) {
        shutDown();
        return;
    }
    syncing_ = true;
    selectedByProgram_ = nullptr;
    // Windows that were unloaded go; a new window at a freed window's address is
    // a different window.
    const std::vector<Form*>& live = app_.forms();
    for (auto it = views_.begin(); it != views_.end();) {
        FormView& v = **it;
        // The name is read only after the address was found among the live forms, so a freed form
        // is never followed. The name test then tells a different form at the same address apart.
        bool alive = std::find(live.begin(), live.end(), v.form) != live.end() && v.form->name() == v.name;
        if (alive) {
            ++it;
        } else {
            dropView(v);
            it = views_.erase(it);
        }
    }
    // The frame first, so that the windows inside it find it.
    std::vector<Form*> order(live.begin(), live.end());
    // Stable, so the other windows keep the model's order: A, frame, B becomes frame, A, B.
    std::stable_partition(order.begin(), order.end(), [](Form* f) { return f->isMdiFrame; });
    for (Form* f : order)
        if (!viewOf(f)) views_.push_back(createView(*f));
    // Starts only when every live form has its view, so that syncing one window can rely on the
    // others being there.
    for (auto& v : views_) syncForm(*v);
    syncZOrder();
    syncFocus();
    syncing_ = false;
}

void QtAdapter::paintNow() {
    sync();
    // The sync may have ended the program and dropped all the views.
    if (shutDown_) return;
    // A window just shown paints once the window system has exposed it; that answer takes a
    // moment on a real display, so wait for it, a short while at most.
    constexpr int kMaxWaitMs = 250;
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        // Keys and clicks stay queued, so no user input enters the model while it is in the middle
        // of its blocking call.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // Hidden windows and those without a native handle, such as sub-windows inside the frame,
        // count as ready; otherwise the loop would run to its limit each time.
        const bool allExposed = std::all_of(views_.begin(), views_.end(), [](const auto& v) {
            QWidget* w = v->window();
            return !w || !w->isVisible() || !w->windowHandle() || w->windowHandle()->isExposed();
        });
        // With pauses of 5 ms the limit allows about 50 rounds, fewer when handling events takes
        // time. After that the work goes on even if a window is still not exposed.
        if (allExposed || waited.elapsed() >= kMaxWaitMs) break;
        QThread::msleep(5);
    }
    // What is exposed paints now, not at the next turn of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

// Builds one of three shapes: the MDI frame, a sub-window inside it, or a window of its own. The
// new view is not yet in views_; sync() adds it.
std::unique_ptr<QtAdapter::FormView> QtAdapter::createView(Form& f) {
    auto v = std::make_unique<FormView>();
    v->form = &f;
    v->name = f.name();
    // Rounded to whole pixels and never below 1: 319.6 gives 320, and 0 gives 1.
    const int cw = std::max(1, static_cast<int>(std::lround(f.clientPixelWidth())));
    const int ch = std::max(1, static_cast<int>(std::lround(f.clientPixelHeight())));
    if (f.isMdiFrame) {
        auto* mw = new QMainWindow;
        auto* mdi = new QMdiArea(mw);
        mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        mdi->setFocusPolicy(Qt::NoFocus);
        mw->setCentralWidget(mdi);
        mw->resize(cw, ch);
        v->mainWindow = mw;
        v->mdi = mdi;
        watch(mw, v.get(), nullptr, true);
        // Presses on the empty part of the frame arrive at the viewport, not at the QMdiArea.
        // Watched with no control, they count as clicks on the form.
        watch(mdi->viewport(), v.get(), nullptr);
        v->watched = {mw, mdi->viewport()};
        return v;
    }
    auto* client = new SurfaceWidget;
    client->setSurface(&f);
    client->setFixedSize(cw, ch);
    v->client = client;
    // Stays null when no frame has a view; an MDI child then becomes a window of its own.
    FormView* frame = nullptr;
    if (f.mdiChild)
        for (auto& other : views_)
            if (other->mdi) frame = other.get();
    if (frame) {
        auto* sub = new QMdiSubWindow(nullptr, Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
        sub->setWidget(client);
        // Closing goes through the model, so Qt must not delete the sub-window by itself;
        // dropView() does that.
        sub->setAttribute(Qt::WA_DeleteOnClose, false);
        sub->setFocusPolicy(Qt::NoFocus);
        frame->mdi->addSubWindow(sub);
        sub->hide();
        // The client has a fixed size, so the hint is that size plus the title bar and borders.
        sub->resize(sub->sizeHint());
        sub->move(0, 0);
        v->sub = sub;
        watch(sub, v.get(), nullptr, true);
        v->watched.push_back(sub);
        if (frame->mainWindow->isVisible()) fitFrame(*frame);
    } else {
        auto* mw = new QMainWindow(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                                Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
        mw->setCentralWidget(client);
        // Ties the window's size to its fixed-size client: the user cannot resize it, and it
        // follows when the client's size changes.
        mw->layout()->setSizeConstraint(QLayout::SetFixedSize);
        v->mainWindow = mw;
        watch(mw, v.get(), nullptr, true);
        v->watched.push_back(mw);
    }
    watch(client, v.get(), nullptr);
    v->watched.push_back(client);
    return v;
}

// Works on the widgets alone and does not follow v.form or any control pointer, because the model
// may already have freed them.
void QtAdapter::dropView(FormView& v) {
    for (auto& [c, cv] : v.controls) {
        for (QObject* o : cv->watched) unwatch(o);
        if (cv->surface) cv->surface->setSurface(nullptr);
        // The widget lives on until its deferred deletion, and the slots connected to it hold the
        // control's raw address.
        if (cv->widget) disconnect(cv->widget, nullptr, this, nullptr);
    }
    v.controls.clear();
    for (QObject* o : v.watched) unwatch(o);
    v.watched.clear();
    // The client draws from the form, so it must let go before a late paint could read a freed
    // one. The control widgets need no deletion here; they go with their window.
    if (v.client) v.client->setSurface(nullptr);
    // Deleted later: the drop may happen inside an event of one of these widgets.
    if (v.sub) {
        v.sub->hide();
        v.sub->deleteLater();
    }
    if (v.mainWindow) {
        v.mainWindow->hide();
        v.mainWindow->deleteLater();
    }
}

void QtAdapter::shutDown() {
    if (shutDown_) return;
    // Hiding one window can activate the next; with this flag up, onActivated() ignores it.
    syncing_ = true;
    for (auto& v : views_) dropView(*v);
    views_.clear();
    targets_.clear();
    shutDown_ = true;
    syncing_ = false;
    // Sent last, so that a slot already finds ended() true and no views left.
    emit programEnded();
}

// Picks the parent for a control's widget: the area of its container, or the window's client when
// the container is null, has no view yet or has no area.
QWidget* QtAdapter::areaFor(FormView& v, const Control* container) {
    if (container) {
        auto it = v.controls.find(container);
        if (it != v.controls.end() && it->second->area) return it->second->area;
    }
    return v.client ? static_cast<QWidget*>(v.client) : static_cast<QWidget*>(v.mdi);
}

// Brings the control views in line with the form's list: first removes those whose control is
// gone, then builds the missing ones. Only addresses from the old views are compared, since their
// controls may no longer exist.
void QtAdapter::reconcileControls(FormView& v) {
    const std::vector<Control*>& now = v.form->controls();
    std::unordered_set<const Control*> present(now.begin(), now.end());
    for (auto it = v.controls.begin(); it != v.controls.end();) {
        if (present.count(it->first)) {
            ++it;
            continue;
        }
        ControlView& cv = *it->second;
        for (QObject* o : cv.watched) unwatch(o);
        if (cv.surface) cv.surface->setSurface(nullptr);
        if (cv.widget) {
            disconnect(cv.widget, nullptr, this, nullptr);
            cv.widget->hide();
            cv.widget->deleteLater();
        }
        it = v.controls.erase(it);
    }
    // Containers before what they contain, whatever order the controls were built in.
    std::vector<Control*> pending;
    // Menus are left out here; they are not widgets placed on the window's area.
    for (Control* c : now)
        if (c->kind() != ControlKind::Menu && !v.controls.count(c)) pending.push_back(c);
    while (!pending.empty()) {
        bool progress = false;
        for (auto it = pending.begin(); it != pending.end();) {
            Control* c = *it;
            const Control* container = c->container();
            // A control waits only for a container that is on this form and will get a view. For a
            // text box listed before its frame, the first pass skips the box and builds the frame,
            // and the second puts the box inside it.
            bool ready = !container || v.controls.count(container) || !present.count(container) ||
                         container->kind() == ControlKind::Menu;
            if (!ready) {
                ++it;
                continue;
            }
            v.controls[c] = createControlView(v, *c, areaFor(v, container));
            it = pending.erase(it);
            progress = true;
        }
        // With A inside B and B inside A neither is ever ready, so a pass builds nothing and the
        // loop would not end without this.
        if (!progress) {
            // A loop of containers cannot be shown as such; place the rest on the window.
            for (Control* c : pending) v.controls[c] = createControlView(v, *c, areaFor(v, nullptr));
            pending.clear();
        }
    }
}

std::unique_ptr<QtAdapter::ControlView> QtAdapter::createControlView(FormView& v, Control& c, QWidget* parent) {
    auto cv = std::make_unique<ControlView>();
    cv->control = &c;
    cv->kind = c.kind();
    Control* ctl = &c;
    QWidget* w = nullptr;
    switch (c.kind()) {
        case ControlKind::TextBox: {
            auto& t = static_cast<TextBox&>(c);
            // Remembered because it decides the widget's class, and reportWidgetText() casts by
            // it.
            cv->multiLine = t.MultiLine;
            if (t.MultiLine) {
                auto* e = new QPlainTextEdit(parent);
                e->setLineWrapMode(QPlainTextEdit::WidgetWidth);
                e->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                e->document()->setDocumentMargin(1);
                e->setTabChangesFocus(false);
                e->setAcceptDrops(false);
                e->viewport()->setAcceptDrops(false);
                e->setContextMenuPolicy(Qt::NoContextMenu);
                // textChanged also fires when a sync sets the text, hence syncing_. While a key is
                // being applied, applyKeyInWidget() reports the text itself, once.
                connect(e, &QPlainTextEdit::textChanged, this, [this, ctl] {
                    if (!syncing_ && !applyingKey_ && !busy_) reportWidgetText(ctl);
                });
                // Mouse presses in a scrolling editor reach its viewport, while keys reach the
                // editor, so both are watched.
                cv->watched.push_back(e->viewport());
                w = e;
            } else {
                auto* e = new QLineEdit(parent);
                e->setAcceptDrops(false);
                e->setDragEnabled(false);
                e->setContextMenuPolicy(Qt::NoContextMenu);
                // Edits that come without a key (an input method) are reported too.
                connect(e, &QLineEdit::textEdited, this, [this, ctl] {
                    if (!syncing_ && !applyingKey_ && !busy_) reportWidgetText(ctl);
                });
                w = e;
            }
            break;
        }
        case ControlKind::ComboBox: {
            auto& cb = static_cast<ComboBox&>(c);
            auto* q = new QComboBox(parent);
            if (cb.style() == ComboBox::Style::Editable) {
                q->setEditable(true);
                // Completion would put text into the box that the user did not type.
                q->setCompleter(nullptr);
                q->setInsertPolicy(QComboBox::NoInsert);
                QLineEdit* le = q->lineEdit();
                le->setAcceptDrops(false);
                le->setDragEnabled(false);
                le->setContextMenuPolicy(Qt::NoContextMenu);
                connect(le, &QLineEdit::textEdited, this, [this, ctl] {
                    if (!syncing_ && !applyingKey_ && !busy_) reportWidgetText(ctl);
                });
                cv->watched.push_back(le);
            }
            q->setContextMenuPolicy(Qt::NoContextMenu);
            // activated comes only from a choice by the user, not from the index being set by a
            // sync.
            connect(q, &QComboBox::activated, this, [this, ctl](int i) { onPick(ctl, i); });
            w = q;
            break;
        }
        case ControlKind::CheckBox: {
            auto* b = new QCheckBox(parent);
            // Lets the box show a third, undecided state. Clicks do not cycle it, as the filter
            // keeps them from the widget.
            b->setTristate(true);
            b->setAutoFillBackground(true);
            w = b;
            break;
        }
        case ControlKind::OptionButton: {
            auto* b = new QRadioButton(parent);
            // Otherwise Qt would switch off neighbouring buttons by itself, behind the model's
            // back.
            b->setAutoExclusive(false);
            b->setAutoFillBackground(true);
            w = b;
            break;
        }
        case ControlKind::Frame: {
            auto* g = new QGroupBox(parent);
            g->setAutoFillBackground(true);
            cv->area = g;
            w = g;
            break;
        }
        case ControlKind::Label: {
            auto* l = new QLabel(parent);
            l->setTextFormat(Qt::PlainText);
            l->setWordWrap(true);
            w = l;
            break;
        }
        case ControlKind::CommandButton: {
            auto* b = new QPushButton(parent);
            b->setAutoDefault(false);
            w = b;
            break;
        }
        case ControlKind::PictureBox: {
            auto* p = new PictureBoxWidget(parent);
            p->inner()->setSurface(static_cast<const platform::Surface*>(static_cast<PictureBox*>(&c)));
            cv->surface = p->inner();
            // Controls inside a picture box become children of the inner drawing widget, not of
            // the outer one with the border.
            cv->area = p->inner();
            cv->watched.push_back(p->inner());
            w = p;
            break;
        }
        case ControlKind::Image:
        // Only completes the switch for menus, which reconcileControls() does not pass in.
        case ControlKind::Menu: {
            w = new QLabel(parent);
            break;
        }
    }
    // Qt never moves the focus by a click: a press goes to the model first, and
    // the adapter gives the focus where the model puts it.
    w->setFocusPolicy(c.focusable() ? Qt::TabFocus : Qt::NoFocus);
    w->setObjectName(QString::fromStdString(c.fullName()));
    cv->widget = w;
    cv->watched.push_back(w);
    // Done last, when all parts are collected: an editor and its viewport, or a combo box and its
    // line edit, lead to the same control.
    for (QObject* o : cv->watched) watch(o, &v, &c);
    // Labels and images lie under the other controls, as lightweight controls do.
    if (c.kind() == ControlKind::Label || c.kind() == ControlKind::Image) w->lower();
    return cv;
}

}  // namespace morvik::qtui
