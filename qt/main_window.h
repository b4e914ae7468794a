// A top-level Qt window that shows a ui::Window: its drawing surface on a backing image, its menu
// tree as a menu bar, its caption and geometry, and the list boxes and labels placed on it.
#pragma once

#include <QElapsedTimer>
#include <QMainWindow>
#include <QPointer>
#include <QSet>

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "ui/controls.h"
#include "qt/painter_sink.h"
#include "qt/window_frame.h"

class QAction;
class QLabel;
class QListWidget;
class QTimer;
class QMenu;

namespace ui::qt {

// A mouse event in the classic form: button 1 left, 2 right, 4 middle; shift 1 Shift, 2 Ctrl,
// 4 Alt; the position in twips from the top left of the drawing area.
struct MouseInput {
    int button = 0;
    int shift = 0;
    int x = 0, y = 0;
};

// The classic key code of a Qt key (letters and digits as their upper-case character codes,
// F1 = 112, the keypad digits 96 to 105), 0 when it has none.
int classicKeyCode(int qtKey, Qt::KeyboardModifiers mods);
int classicShift(Qt::KeyboardModifiers mods);

class BoardView;

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(Window& model, QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~MainWindow() override;

    // Shows a list box or a label of the window as a child of the drawing area.
    void showList(ListBox& list);
    void showLabel(Label& label);
    // Shows a label as a slider: the caption over a groove whose thumb stands at `position`
    // (0 to 1, read at every repaint).
    void showSlider(Label& label, std::function<double()> position);

    QWidget* boardView() const;
    const ImageSink& sink() const { return sink_; }
    // The action that stands for a menu item (a submenu's own action for an item with children).
    QAction* actionFor(const MenuItem& item) const;
    QListWidget* listWidget(const ListBox& list) const;
    QLabel* labelWidget(const Label& label) const;

    // Input hooks; unset hooks drop the event.
    std::function<void(const MouseInput&)> onMouseDown, onMouseUp, onMouseMove;
    std::function<void(const Label&, const MouseInput&)> onLabelMouseDown, onLabelMouseUp, onLabelMouseMove;
    std::function<void(const ListBox&)> onListLostFocus;
    std::function<void(int keyCode, int shift)> onKeyDown, onKeyUp;
    // A key let go, with the text it typed when it went down: a letter whose Shift is let go
    // first keeps its capital, "$" stays "$".
    std::function<void(int keyCode, int shift, const std::string& typed)> onKeyUpTyped;
    std::function<void(int ascii)> onKeyPress;
    // The window is being closed by the player.
    std::function<void()> onClose;

protected:
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void keyUp(QKeyEvent* e);
    bool eventFilter(QObject* watched, QEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    struct ListView {
        ListBox* model;
        QListWidget* widget;
        bool syncQueued = false;
        bool syncing = false;
    };
    struct LabelView {
        Label* model;
        QLabel* widget;
        bool fitText = true;  // grows to show its caption whole
    };

    void syncWindow();
    // Carries out the place and size the model asks for, inside the screen's room for windows, by
    // the frames the window manager has finished; until they are, the framing watch tries again.
    void placeFrame();
    // Places the window once control is back in the event loop: a command that changes the size
    // on its way (a list hidden and shown again) moves nothing where it ends as it started.
    void queuePlacement();
    // Puts the window's inside at `inside`, where the window system has it at `now`.
    void moveInside(const QRect& inside, const QRect& now);
    void checkFraming();
    // Watches the window while the window manager frames it or gives it back its normal state, and
    // places it once that is done.
    void watchFraming();
    // The window's own frame once the window manager has finished it.
    std::optional<FinishedFrame> ownFrame() const;
    // A window that stands elsewhere than it was put was moved by the player: the model learns it.
    // A frame still unfinished is watched until it is, unless `watchUnfinished` is false.
    void notePlayerMove(bool watchUnfinished = true);
    QRect modelRect() const { return {model_.left, model_.top, model_.width, model_.height}; }
    void rebuildMenus();
    void addMenuItems(QWidget* into, MenuItem& parent);
    void syncAction(MenuItem& item);
    void queueListSync(ListView& v);
    void syncList(ListView& v);
    void syncLabel(LabelView& v);
    void addLabel(Label& label, QLabel* widget, bool fitText);

    Window& model_;
    unsigned frontRequests_ = 0;  // the model's requests handled so far
    unsigned besideRequests_ = 0;
    // The model's place and size (twips) as last carried out, or as the player left the window: a
    // command that changes them places the window anew, once it is done; any other leaves it be.
    QRect carried_;
    bool placementQueued_ = false;
    // Asked for and not yet carried out by finished frames: a place and size, and a place beside
    // the owner.
    bool placePending_ = false;
    bool besidePending_ = false;
    QTimer* framingTimer_ = nullptr;
    QElapsedTimer framingClock_;  // since the watch started, or the window was last placed
    bool restored_ = false;       // given back its normal state, its normal frame not yet seen
    std::optional<QMargins> normalMargins_;  // the frame's sides when it was last seen in the normal state
    QPoint placedFrame_;          // the frame's top left where it was put, or last seen moved
    bool placedKnown_ = false;
    QRect placedInside_;          // the inside as last put
    bool checkPlacement_ = false; // put there, and not yet seen there
    qint64 askedAt_ = 0;          // when the placement was last asked for, on the framing clock
    QTimer* moveTimer_ = nullptr;  // a move of the window system's, once it has come to rest
    ImageSink sink_;
    BoardView* view_;
    std::unordered_map<const MenuItem*, QPointer<QAction>> actions_;
    std::vector<QPointer<QAction>> hiddenKeys_;  // shortcuts of hidden items
    std::vector<QPointer<QMenu>> menus_;
    std::vector<std::unique_ptr<ListView>> lists_;
    std::vector<std::unique_ptr<LabelView>> labels_;
    // The text each key held down typed when it went down; a key missing here went down as a
    // menu's shortcut.
    std::unordered_map<quint64, QString> typedByKey_;
};

}  // namespace ui::qt
