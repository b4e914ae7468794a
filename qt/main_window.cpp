#include "qt/main_window.h"

#include <algorithm>

#include <QAction>
#include <QElapsedTimer>
#include <QCloseEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "qt/board_view.h"
#include "qt/slider_label.h"
#include "qt/window_frame.h"

namespace ui::qt {

namespace {

int px(int twips) { return twips / kTwipsPerPixel; }

int classicButton(Qt::MouseButton b) {
    switch (b) {
        case Qt::LeftButton: return 1;
        case Qt::RightButton: return 2;
        case Qt::MiddleButton: return 4;
        default: return 0;
    }
}

int classicButtons(Qt::MouseButtons bs) {
    return ((bs & Qt::LeftButton) ? 1 : 0) | ((bs & Qt::RightButton) ? 2 : 0) | ((bs & Qt::MiddleButton) ? 4 : 0);
}

MouseInput mouseInput(const QMouseEvent* e, bool move) {
    MouseInput m;
    m.button = move ? classicButtons(e->buttons()) : classicButton(e->button());
    m.shift = classicShift(e->modifiers());
    const QPointF p = e->position();
    m.x = static_cast<int>(p.x() * kTwipsPerPixel);
    m.y = static_cast<int>(p.y() * kTwipsPerPixel);
    return m;
}

// The pixels that `text` in `font` covers, from the top-left corner of its line: its advance and
// line height, and any ink beyond them.
QRect textBox(const QFont& font, const QString& text) {
    const QFontMetricsF fm(font);
    // The line as a label lays it out: a label clips its text to its contents when the line is
    // larger.
    const QRectF line(0, 0, fm.horizontalAdvance(text), fm.height());
    // Ink beyond the line (bearings, hooks), with a pixel to spare for antialiasing.
    const QRectF ink = fm.tightBoundingRect(text).translated(0, fm.ascent()).adjusted(-1, -1, 1, 1);
    return line.united(ink).toAlignedRect();
}

}  // namespace

int classicShift(Qt::KeyboardModifiers mods) {
    return ((mods & Qt::ShiftModifier) ? 1 : 0) | ((mods & Qt::ControlModifier) ? 2 : 0) |
           ((mods & Qt::AltModifier) ? 4 : 0);
}

int classicKeyCode(int key, Qt::KeyboardModifiers mods) {
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return (mods & Qt::KeypadModifier) ? 96 + (key - Qt::Key_0) : key;
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return key;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 112 + (key - Qt::Key_F1);
    switch (key) {
        case Qt::Key_Backspace: return 8;
        case Qt::Key_Tab: return 9;
        case Qt::Key_Return:
        case Qt::Key_Enter: return 13;
        case Qt::Key_Shift: return 16;
        case Qt::Key_Control: return 17;
        case Qt::Key_Alt: return 18;
        case Qt::Key_Pause: return 19;
        case Qt::Key_CapsLock: return 20;
        case Qt::Key_Escape: return 27;
        case Qt::Key_Space: return 32;
        case Qt::Key_PageUp: return 33;
        case Qt::Key_PageDown: return 34;
        case Qt::Key_End: return 35;
        case Qt::Key_Home: return 36;
        case Qt::Key_Left: return 37;
        case Qt::Key_Up: return 38;
        case Qt::Key_Right: return 39;
        case Qt::Key_Down: return 40;
        case Qt::Key_Insert: return 45;
        case Qt::Key_Delete: return 46;
        case Qt::Key_Asterisk: return 106;
        case Qt::Key_Plus: return (mods & Qt::KeypadModifier) ? 107 : 187;
        case Qt::Key_Minus: return (mods & Qt::KeypadModifier) ? 109 : 189;
        case Qt::Key_Period: return (mods & Qt::KeypadModifier) ? 110 : 190;
        case Qt::Key_Slash: return (mods & Qt::KeypadModifier) ? 111 : 191;
        default: return 0;
    }
}

MainWindow::MainWindow(Window& model, QWidget* parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags), model_(model) {
    view_ = new BoardView(sink_, this);
    setCentralWidget(view_);
    view_->backColour = [this] { return model_.surface.backColour; };
    sink_.updated = [this](const QRect& r) { view_->update(r); };
    // Drawing may start before the window is shown or sized: cover the whole screen at once.
    if (const QScreen* s = screen()) sink_.ensureSize(s->size(), model_.surface.backColour);
    model_.surface.setSink(&sink_);

    view_->mouse = [this](BoardView::Mouse kind, QMouseEvent* e) {
        const MouseInput m = mouseInput(e, kind == BoardView::Mouse::Move);
        const auto& hook = kind == BoardView::Mouse::Down ? onMouseDown
                           : kind == BoardView::Mouse::Up ? onMouseUp
                                                          : onMouseMove;
        if (hook) hook(m);
    };

    framingTimer_ = new QTimer(this);
    framingTimer_->setInterval(25);
    connect(framingTimer_, &QTimer::timeout, this, [this] { checkFraming(); });
    // A drag reports many moves, and a maximise may report its move before its state: the window
    // is read once it has been still for a moment.
    moveTimer_ = new QTimer(this);
    moveTimer_->setSingleShot(true);
    moveTimer_->setInterval(150);
    connect(moveTimer_, &QTimer::timeout, this, [this] { notePlayerMove(); });

    // Only requests made from now on bring the window to the front.
    frontRequests_ = model_.frontRequests();
    besideRequests_ = model_.besideRequests();
    model_.changed = [this] { syncWindow(); };
    model_.menuBar.setObserver([this](MenuItem& item) { syncAction(item); }, [this](MenuItem&) { rebuildMenus(); });
    rebuildMenus();
    syncWindow();
}

MainWindow::~MainWindow() {
    model_.changed = nullptr;
    model_.menuBar.setObserver(nullptr, nullptr);
    if (model_.surface.sink() == &sink_) model_.surface.setSink(nullptr);
    for (auto& v : lists_) v->model->changed = nullptr;
    for (auto& v : labels_) v->model->changed = nullptr;
}

QWidget* MainWindow::boardView() const { return view_; }

// ---- window ----

namespace {
constexpr Qt::WindowStates kNotNormal = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;
// How long the watch waits for the window manager to finish a frame: a busy machine is slow.
constexpr qint64 kFramingPatience = 6000;
// Given back its normal state, a window whose frame keeps other sides than its normal ones this
// long has been given another frame (the player took away its title bar): those are its sides now.
constexpr qint64 kRestorePatience = 3000;
// How long a placement is watched until the window system shows it carried out, and how often a
// size not carried out is asked again.
constexpr qint64 kPlacementCheck = 2000;
constexpr qint64 kAskAgainAfter = 250;

std::optional<FinishedFrame> finishedFrameOf(const QWindow* w) {
    const std::optional<FrameReading> r = readFrame(w);
    return r ? finishedFrame(*r, w->windowStates()) : std::nullopt;
}
}  // namespace

void MainWindow::syncWindow() {
    setWindowTitle(QString::fromStdString(model_.caption()));
    // The player's minimising and maximising reach the model at once, so a normal state here
    // that the window lacks is a command's.
    if (model_.state() == Window::State::Normal && (windowState() & kNotNormal))
        setWindowState(windowState() & ~kNotNormal);
    // A move of the player's that has yet to reach the model must not be undone by this change.
    if (moveTimer_->isActive()) notePlayerMove();
    if (besideRequests_ != model_.besideRequests()) {
        besideRequests_ = model_.besideRequests();
        besidePending_ = true;
    }
    // Only a new place or size of the model's places the window: the place the player gave it
    // holds through every other command.
    if (modelRect() != carried_) placePending_ = true;
    if ((placePending_ || besidePending_) && model_.width > 0 && model_.height > 0) {
        if (isVisible()) queuePlacement();
        else placeFrame();
    }
    setVisible(model_.visible());
    if (frontRequests_ != model_.frontRequests()) {
        frontRequests_ = model_.frontRequests();
        // A window that a command shows comes to the front, active; an icon cannot.
        if (model_.visible()) {
            if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
            raise();
            activateWindow();
        }
    }
}

void MainWindow::queuePlacement() {
    if (placementQueued_) return;
    placementQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        placementQueued_ = false;
        if ((placePending_ || besidePending_) && model_.width > 0 && model_.height > 0) placeFrame();
    });
}

void MainWindow::placeFrame() {
    if (!besidePending_ && modelRect() == carried_) {
        placePending_ = false;
        return;
    }
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s) return;
    const QRect room = s->availableGeometry();
    QWindow* w = windowHandle();
    const bool created = w && w->handle();
    // Pixels from the far edges: a window the model keeps flush with the bottom of the room stays
    // flush, though its size in pixels is rounded down.
    const QSize client(px(model_.width), px(model_.height));
    QPoint at(px(model_.left + model_.width) - client.width(), px(model_.top + model_.height) - client.height());
    const QWindow* owner = w ? w->transientParent() : nullptr;
    const bool beside = besidePending_ && owner;

    if (!created || !isVisible()) {
        // Not on the screen yet: placed by the frames expected here, and again by its own finished
        // frame once it is shown.
        const QMargins frame = expectedFrameMargins(w);
        if (beside) {
            const std::optional<FinishedFrame> o = finishedFrameOf(owner);
            const QMargins guess = o ? o->margins : expectedFrameMargins(owner);
            const QRect ownerInside = o ? o->inside() : owner->geometry();
            at = besideFrame(room, ownerInside.marginsAdded(guess), ownerInside.top(), QRect(at, client.grownBy(frame)));
        }
        const FramePlacement p = fitFrame(at, client, frame, room);
        if (!created) {
            // Qt places a window it has yet to make by its frame.
            resize(p.client);
            move(p.frameTopLeft);
        } else {
            setGeometry(QRect(p.frameTopLeft + QPoint(frame.left(), frame.top()), p.client));
        }
        return;
    }
    // A maximised or minimised window is the player's to give back: what the model asks for
    // meanwhile applies once it is normal again.
    if (windowState() & kNotNormal) return;
    const std::optional<FinishedFrame> own = ownFrame();
    const std::optional<FinishedFrame> ownerFrame = beside ? finishedFrameOf(owner) : std::nullopt;
    if (!own || (beside && !ownerFrame)) {
        // A frame the window manager is still at work on is no frame: placed once it is done.
        if (!framingTimer_->isActive()) watchFraming();
        return;
    }
    if (beside)
        at = besideFrame(room, ownerFrame->outer, ownerFrame->inside().top(), QRect(at, client.grownBy(own->margins)));
    // Only a place of the program's own is fitted into the screen: where the player put the window
    // it goes back, partly off the screen too.
    const FramePlacement p = !beside && model_.atPlayersPlace() ? FramePlacement{at, client}
                                                                : fitFrame(at, client, own->margins, room);
    placePending_ = besidePending_ = false;
    // The model learns where the window went beside its owner, so that a later reload keeps it there.
    if (beside) model_.reportMove(p.frameTopLeft.x() * kTwipsPerPixel, p.frameTopLeft.y() * kTwipsPerPixel);
    carried_ = modelRect();
    normalMargins_ = own->margins;
    restored_ = false;
    placedFrame_ = p.frameTopLeft;
    placedKnown_ = true;
    placedInside_ = QRect(p.frameTopLeft + QPoint(own->margins.left(), own->margins.top()), p.client);
    // The window manager carries the request out in its own time: the watch sees that it did.
    checkPlacement_ = true;
    watchFraming();
    moveInside(placedInside_, own->inside());
}

void MainWindow::moveInside(const QRect& inside, const QRect& now) {
    askedAt_ = framingClock_.elapsed();
    // Qt's idea of the window can lag behind the window system's, and would take the request for
    // one carried out: it learns first where the window stands.
    if (geometry() == inside && now != inside) setGeometry(now);
    // The inside is placed, below and right of the frame's edges.
    if (geometry() != inside) setGeometry(inside);
}

std::optional<FinishedFrame> MainWindow::ownFrame() const {
    const std::optional<FrameReading> r = readFrame(windowHandle());
    if (!r) return std::nullopt;
    const bool strict = restored_ && framingClock_.elapsed() < kRestorePatience;
    return finishedFrame(*r, windowState(), strict ? normalMargins_ : std::nullopt);
}

void MainWindow::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    // Shown again by the window system (an icon restored): the window stays where the player left it.
    if (e->spontaneous()) return;
    // Shown by a command: where the model has it, once the window manager has framed it.
    if (model_.width > 0 && model_.height > 0) {
        placePending_ = true;
        carried_ = QRect();
        watchFraming();
    }
}

void MainWindow::watchFraming() {
    framingClock_.start();
    askedAt_ = 0;
    framingTimer_->start();
}

void MainWindow::checkFraming() {
    if (!isVisible() || (windowState() & kNotNormal) || framingClock_.elapsed() > kFramingPatience) {
        framingTimer_->stop();
        checkPlacement_ = false;
        // The player may have moved it meanwhile.
        notePlayerMove(false);
        return;
    }
    if ((placePending_ || besidePending_) && model_.width > 0 && model_.height > 0) {
        placeFrame();
        return;
    }
    const std::optional<FinishedFrame> own = ownFrame();
    if (!own) return;
    restored_ = false;
    normalMargins_ = own->margins;
    if (checkPlacement_ && own->inside() != placedInside_ && framingClock_.elapsed() < kPlacementCheck) {
        // A size asked for as the window leaves the maximised state may reach the window manager
        // while it still has the window maximised, and be lost: it is asked again. A place alone is
        // not, which the player may have given it since.
        if (own->inside().size() != placedInside_.size() && framingClock_.elapsed() - askedAt_ >= kAskAgainAfter)
            moveInside(placedInside_, own->inside());
        return;
    }
    checkPlacement_ = false;
    framingTimer_->stop();
    notePlayerMove(false);
}

void MainWindow::moveEvent(QMoveEvent* e) {
    QMainWindow::moveEvent(e);
    if (e->spontaneous() && isVisible()) moveTimer_->start();
}

void MainWindow::notePlayerMove(bool watchUnfinished) {
    moveTimer_->stop();
    // Until a placement is carried out, the moves are the window manager's own.
    if (!isVisible() || (windowState() & kNotNormal) || placePending_ || besidePending_ || checkPlacement_) return;
    const std::optional<FinishedFrame> own = ownFrame();
    if (!own) {
        // Moved while the window manager is still at work on the frame: seen once it is done.
        if (watchUnfinished && !framingTimer_->isActive()) watchFraming();
        return;
    }
    const QPoint at = own->outer.topLeft();
    if (placedKnown_ && at == placedFrame_) return;
    placedFrame_ = at;
    placedKnown_ = true;
    model_.reportMove(at.x() * kTwipsPerPixel, at.y() * kTwipsPerPixel);
    carried_.moveTopLeft(QPoint(model_.left, model_.top));
}

void MainWindow::changeEvent(QEvent* e) {
    if (e->type() == QEvent::WindowStateChange) {
        const Qt::WindowStates s = windowState();
        model_.reportState(s & Qt::WindowMinimized ? Window::State::Minimised
                           : s & (Qt::WindowMaximized | Qt::WindowFullScreen) ? Window::State::Maximised
                                                                                 : Window::State::Normal);
        // Normal again: what was asked for meanwhile applies once the window manager has given the
        // window back its normal frame; the place it gives it is the player's.
        const Qt::WindowStates before = static_cast<QWindowStateChangeEvent*>(e)->oldState();
        if ((before & kNotNormal) && !(s & kNotNormal) && isVisible()) {
            restored_ = true;
            watchFraming();
        }
    }
    QMainWindow::changeEvent(e);
}

void MainWindow::closeEvent(QCloseEvent* e) {
    if (onClose) onClose();
    e->accept();
}

namespace {
// One physical key, down and up alike: the text and the Qt key of a key change with Shift.
quint64 keyId(const QKeyEvent* e) {
    return e->nativeScanCode() ? (quint64{1} << 32) | e->nativeScanCode() : static_cast<quint64>(e->key());
}
}  // namespace

void MainWindow::keyPressEvent(QKeyEvent* e) {
    if (!e->isAutoRepeat()) typedByKey_[keyId(e)] = e->text();
    const int code = classicKeyCode(e->key(), e->modifiers());
    if (onKeyDown && code) onKeyDown(code, classicShift(e->modifiers()));
    const QString text = e->text();
    if (onKeyPress && text.size() == 1 && text[0].unicode() < 128) onKeyPress(text[0].unicode());
    QMainWindow::keyPressEvent(e);
}

void MainWindow::keyReleaseEvent(QKeyEvent* e) {
    keyUp(e);
    QMainWindow::keyReleaseEvent(e);
}

void MainWindow::keyUp(QKeyEvent* e) {
    if (e->isAutoRepeat()) return;
    // A key whose press a menu's shortcut took ("下一題", Ctrl+N) never went down here: it is the
    // menu's, not a key for the board.
    auto it = typedByKey_.find(keyId(e));
    if (it == typedByKey_.end()) return;
    const QString typed = it->second;
    typedByKey_.erase(it);
    const int code = classicKeyCode(e->key(), e->modifiers());
    if (onKeyUp && code) onKeyUp(code, classicShift(e->modifiers()));
    if (onKeyUpTyped) onKeyUpTyped(code, classicShift(e->modifiers()), typed.toStdString());
}

bool MainWindow::eventFilter(QObject* watched, QEvent* e) {
    // A key released over a list counts as released over the window, once: the list ignores a
    // release, which would then travel on to the window and be handled again.
    // A list may take the press for itself (its own search by typing), so the press is noted here.
    if (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) {
        for (auto& v : lists_)
            if (v->widget == watched) {
                auto* k = static_cast<QKeyEvent*>(e);
                if (e->type() == QEvent::KeyPress) {
                    if (!k->isAutoRepeat()) typedByKey_[keyId(k)] = k->text();
                    break;
                }
                keyUp(k);
                return true;
            }
    }
    if (e->type() == QEvent::FocusOut && onListLostFocus) {
        for (auto& v : lists_)
            if (v->widget == watched) onListLostFocus(*v->model);
    }
    if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease ||
        e->type() == QEvent::MouseMove) {
        for (auto& v : labels_)
            if (v->widget == watched) {
                const bool move = e->type() == QEvent::MouseMove;
                const MouseInput m = mouseInput(static_cast<QMouseEvent*>(e), move);
                const auto& hook = move ? onLabelMouseMove
                                   : e->type() == QEvent::MouseButtonPress ? onLabelMouseDown
                                                                            : onLabelMouseUp;
                if (hook) {
                    hook(*v->model, m);
                    return true;
                }
                return false;
            }
    }
    return QMainWindow::eventFilter(watched, e);
}

// ---- menus ----

QAction* MainWindow::actionFor(const MenuItem& item) const {
    auto it = actions_.find(&item);
    return it == actions_.end() ? nullptr : it->second.data();
}

void MainWindow::rebuildMenus() {
    // Old menus and actions may be the sender of the click that changed the structure, so they go
    // once control is back in the event loop.
    QMenuBar* bar = menuBar();
    bar->clear();
    for (auto& m : menus_)
        if (m) m->deleteLater();
    menus_.clear();
    for (auto& [item, action] : actions_)
        if (action && action->parent() == this) action->deleteLater();  // the others go with their menu
    actions_.clear();
    for (auto& key : hiddenKeys_)
        if (key) key->deleteLater();
    hiddenKeys_.clear();
    addMenuItems(bar, model_.menuBar);
}

void MainWindow::addMenuItems(QWidget* into, MenuItem& parent) {
    auto* bar = qobject_cast<QMenuBar*>(into);
    auto* menu = qobject_cast<QMenu*>(into);
    for (const auto& child : parent.children()) {
        MenuItem* item = child.get();
        if (item->isSeparator()) {
            QAction* sep = menu ? menu->addSeparator() : bar->addSeparator();
            sep->setVisible(item->visible());
            actions_[item] = sep;
            continue;
        }
        if (!item->children().empty()) {
            auto* sub = new QMenu(QString::fromStdString(item->caption()), this);
            menus_.emplace_back(sub);
            if (menu) menu->addMenu(sub);
            else bar->addMenu(sub);
            actions_[item] = sub->menuAction();
            addMenuItems(sub, *item);
        } else {
            // Owned by this window, not the bar: the bar's clear() would delete it at once.
            auto* action = new QAction(QString::fromStdString(item->caption()), nullptr);
            action->setParent(menu ? static_cast<QObject*>(menu) : static_cast<QObject*>(this));
            if (!item->shortcut().empty() && !item->shortcutWhileHidden)
                action->setShortcut(QKeySequence(QString::fromStdString(item->shortcut())));
            if (!item->shortcut().empty() && item->shortcutWhileHidden) {
                // A hidden action takes no shortcut: a window-wide one stands in for it.
                auto* key = new QAction(this);
                key->setShortcut(QKeySequence(QString::fromStdString(item->shortcut())));
                addAction(key);
                hiddenKeys_.emplace_back(key);
                connect(key, &QAction::triggered, this, [item] {
                    if (item->enabled() && item->onClick) item->onClick();
                });
            }
            connect(action, &QAction::triggered, this, [this, item] {
                item->click();
                // A checkable action toggles itself; the model's check mark is what counts.
                syncAction(*item);
            });
            if (menu) menu->addAction(action);
            else bar->addAction(action);
            actions_[item] = action;
        }
        syncAction(*item);
    }
}

void MainWindow::syncAction(MenuItem& item) {
    QAction* a = actionFor(item);
    if (!a) return;
    if (!a->isSeparator()) {
        a->setText(QString::fromStdString(item.caption()));
        if (item.children().empty()) {
            // Checkable only while checked, so that unchecked items show no empty box.
            a->setCheckable(item.checked());
            a->setChecked(item.checked());
        }
    }
    // An item of the bar without a caption would stand there as an empty gap.
    const bool blankInBar = item.parent() == &model_.menuBar && item.caption().empty();
    a->setVisible(item.visible() && !blankInBar);
    a->setEnabled(item.enabled());
}

// ---- list boxes ----

void MainWindow::showList(ListBox& list) {
    auto v = std::make_unique<ListView>();
    v->model = &list;
    v->widget = new QListWidget(view_);
    v->widget->setFont(fontOfSize(9));
    v->widget->installEventFilter(this);
    ListView* raw = v.get();
    // A line counts as chosen once it is selected (a click, the arrow keys). Keyboard focus alone
    // makes the first line current without selecting it, and must not load it.
    connect(v->widget, &QListWidget::itemSelectionChanged, this, [raw] {
        const QList<QListWidgetItem*> picked = raw->widget->selectedItems();
        if (raw->syncing || picked.isEmpty()) return;
        const int row = raw->widget->row(picked.front());
        if (row != raw->model->listIndex()) raw->model->setListIndex(row);
    });
    list.changed = [this, raw] {
        // A hidden list only remembers that it changed: string stores take thousands of items.
        if (!raw->model->visible()) {
            raw->widget->hide();
            return;
        }
        queueListSync(*raw);
    };
    lists_.push_back(std::move(v));
    syncList(*raw);
}

void MainWindow::queueListSync(ListView& v) {
    if (v.syncQueued) return;
    v.syncQueued = true;
    ListView* raw = &v;
    QTimer::singleShot(0, this, [this, raw] { syncList(*raw); });
}

void MainWindow::syncList(ListView& v) {
    v.syncQueued = false;
    const ListBox& m = *v.model;
    QListWidget* w = v.widget;
    if (!m.visible()) {
        w->hide();
        return;
    }
    v.syncing = true;
    w->setGeometry(px(m.left), px(m.top), px(m.width), px(m.height));
    const auto& items = m.items();
    bool same = w->count() == static_cast<int>(items.size());
    for (int i = 0; same && i < w->count(); ++i)
        same = w->item(i)->text() == QString::fromStdString(items[static_cast<size_t>(i)]);
    if (!same) {
        w->clear();
        QStringList texts;
        texts.reserve(static_cast<qsizetype>(items.size()));
        for (const auto& s : items) texts << QString::fromStdString(s);
        w->addItems(texts);
        // Refilled from inside a command that lets pending events run (a step on overlapping
        // boards), the list was seen to repaint only the row it selects next, the others still
        // showing the lines before: the whole list is repainted.
        w->viewport()->update();
    }
    if (w->currentRow() != m.listIndex()) w->setCurrentRow(m.listIndex());
    w->show();
    w->raise();
    v.syncing = false;
}

QListWidget* MainWindow::listWidget(const ListBox& list) const {
    for (const auto& v : lists_)
        if (v->model == &list) return v->widget;
    return nullptr;
}

// ---- labels ----

void MainWindow::showLabel(Label& label) { addLabel(label, new QLabel(view_), true); }

void MainWindow::showSlider(Label& label, std::function<double()> position) {
    auto* slider = new SliderLabel(view_);
    slider->position = std::move(position);
    addLabel(label, slider, false);
}

void MainWindow::addLabel(Label& label, QLabel* widget, bool fitText) {
    auto v = std::make_unique<LabelView>();
    v->model = &label;
    v->widget = widget;
    v->fitText = fitText;
    v->widget->setAutoFillBackground(true);
    v->widget->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    v->widget->setMouseTracking(true);  // moves without a button pressed report as well
    v->widget->installEventFilter(this);
    LabelView* raw = v.get();
    label.changed = [this, raw] { syncLabel(*raw); };
    labels_.push_back(std::move(v));
    syncLabel(*raw);
}

void MainWindow::syncLabel(LabelView& v) {
    const Label& m = *v.model;
    QLabel* w = v.widget;
    w->setText(QString::fromStdString(m.caption()));
    w->setFont(fontOfSize(m.fontSize));
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, toQColor(m.backColour));
    pal.setColor(QPalette::WindowText, toQColor(m.foreColour));
    w->setPalette(pal);
    if (m.width > 0 && m.height > 0) {
        QSize size(px(m.width), px(m.height));
        // The size was made for the classic small bitmap font; in the fonts here a letter may be
        // wider, reach lower or start left of its place ("J" cut at its hook reads as "I"). The
        // whole character is shown.
        if (v.fitText && !w->text().isEmpty()) {
            const QRect box = textBox(w->font(), w->text());
            const int lead = std::max(0, -box.left());
            // A margin, not an indent: a top-aligned label would indent its top as well.
            w->setContentsMargins(lead, 0, 0, 0);
            size = size.expandedTo(QSize(lead + box.right() + 1, box.bottom() + 1));
        }
        w->setGeometry(QRect(QPoint(px(m.left), px(m.top)), size));
    } else {
        // No size given: as large as its caption.
        w->adjustSize();
        w->move(px(m.left), px(m.top));
    }
    w->setVisible(m.visible());
    if (m.visible()) w->raise();
    w->update();  // what it shows may hang on more than its caption
}

QLabel* MainWindow::labelWidget(const Label& label) const {
    for (const auto& v : labels_)
        if (v->model == &label) return v->widget;
    return nullptr;
}

}  // namespace ui::qt
