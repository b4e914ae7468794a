// A top-level Qt window that shows a ui::Window: its drawing surface on a backing image, its menu
// tree as a menu bar, its caption and geometry, and the list boxes and labels placed on it.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QSet>

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "ui/controls.h"
#include "qt/painter_sink.h"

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
    // Puts the frame where the model puts it, inside the screen's room for windows.
    void placeFrame();
    void checkFraming();
    // Watches the window for 2 s while the window manager frames it or gives it back its normal
    // state, and places it once that is done.
    void watchFraming(bool restored);
    // A window that stands elsewhere than it was put was moved by the player: the model learns it.
    void notePlayerMove();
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
    // Put beside its owner by the model, and not yet placed by its own frame, which only shows
    // once the window manager has framed it.
    bool besidePending_ = false;
    static constexpr int kFramingChecks = 80;  // watched for 2 s after it is shown
    QTimer* framingTimer_ = nullptr;
    int framingChecks_ = 0;
    bool placedFramed_ = false;  // placed by its frame since it was last shown
    bool restored_ = false;      // watched since it came back from maximised or minimised
    int restorePlacements_ = 0;
    QRect placed_;               // the inside as last put, on screen
    bool placedKnown_ = false;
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
