#include "after_first_frame.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

class FirstFrameWatch : public QObject {
  public:
    FirstFrameWatch(QWindow* window, std::function<void()> action)
        : QObject(window), action_(std::move(action)) {
        window->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            // Qt paints the exposed window and sends the frame out before the
            // event returns; a timer started now fires after that, where one
            // started earlier would not.
            QTimer::singleShot(0, this, [this] {
                action_();
                deleteLater();
            });
        }
        return false;
    }

  private:
    std::function<void()> action_;
};

} // namespace

void RunAfterFirstFrame(QWidget* window, std::function<void()> action) {
    new FirstFrameWatch(window->windowHandle(), std::move(action));
}
