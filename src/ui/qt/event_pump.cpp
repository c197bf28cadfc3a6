#include "ui/qt/event_pump.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <vector>

#include "ui/controls/window_system.h"
#include "ui/qt/vector_state.h"

namespace torvel {

// While it holds, a window's request to be painted is kept back and posted again at the next
// frame round, or when a loop waits for the user, or by a timer, so the last state is always
// painted.
// Qt asks once for all the changes of a window until it has been painted.
class EventPump::FrameGate : public QObject {
public:
    FrameGate() {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { Release(); });
        // A loop about to wait for the user, the main one past the run or a message box's
        // within a round, shows what is held now and paints as it comes: a box must not stay
        // blank while it waits. Rounds run events without waiting and never get here.
        if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) {
            QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
                Hold(false);
                if (!held_.empty()) Release();
            });
        }
    }
    ~FrameGate() override { Hold(false); }

    bool Holding() const { return holding_; }
    void Hold(bool on) {
        if (on == holding_) return;
        holding_ = on;
        QCoreApplication* app = QCoreApplication::instance();
        if (!app) return;
        if (on) {
            app->installEventFilter(this);
        } else {
            app->removeEventFilter(this);
        }
    }
    // Posts the requests kept back; the round that runs next paints them.
    void Release() {
        timer_.stop();
        for (const QPointer<QWidget>& widget : held_) {
            if (widget) {
                QCoreApplication::postEvent(widget, new QEvent(QEvent::UpdateRequest),
                                            Qt::LowEventPriority);
            }
        }
        held_.clear();
    }
    // The frame is due in `left`; a timer releases the requests then if no round does.
    void SetDueIn(std::chrono::milliseconds left) { dueIn_ = std::max<long long>(left.count(), 1); }

    bool eventFilter(QObject* target, QEvent* event) override {
        if (event->type() != QEvent::UpdateRequest) return false;
        auto* widget = qobject_cast<QWidget*>(target);
        if (!widget) return false;
        if (std::find(held_.begin(), held_.end(), widget) == held_.end()) held_.push_back(widget);
        if (!timer_.isActive()) timer_.start(static_cast<int>(dueIn_));
        return true;
    }

private:
    QTimer timer_;
    std::vector<QPointer<QWidget>> held_;
    long long dueIn_ = 1;  // [ms]
    bool holding_ = false;
};

EventPump::EventPump(WindowSystem& system)
    : system_(system), frames_(std::make_unique<FrameGate>()) {
    StartTimer();
}

EventPump::EventPump(WindowSystem& system, Now now)
    : system_(system), frames_(std::make_unique<FrameGate>()), clock_(std::move(now)) {}

EventPump::~EventPump() {
    StopTimer();
}

namespace {

// Looks closer together than the first make the stride grow; a look later than the second
// sets it back to every call, so slow yields are never kept waiting.
constexpr std::chrono::microseconds kFastLooks{50};
constexpr std::chrono::microseconds kSlowLook{1000};
constexpr int kMaxStride = 64;

}  // namespace

void EventPump::SetClock(Now now) {
    StopTimer();
    clock_ = std::move(now);
    due_.store(true, std::memory_order_relaxed);
}

void EventPump::StartTimer() {
    timer_ = std::thread([this] { Tick(); });
}

void EventPump::StopTimer() {
    if (!timer_.joinable()) return;
    {
        const std::lock_guard lock(timerMutex_);
        quit_ = true;
    }
    timerWake_.notify_one();
    timer_.join();
}

void EventPump::Tick() {
    std::unique_lock lock(timerMutex_);
    while (!quit_) {
        if (deadline_ == TimePoint::max()) {
            timerWake_.wait(lock, [this] { return quit_ || rearmed_; });
        } else if (!timerWake_.wait_until(lock, deadline_, [this] { return quit_ || rearmed_; })) {
            due_.store(true, std::memory_order_relaxed);
            deadline_ = TimePoint::max();
        }
        rearmed_ = false;
    }
}

void EventPump::Look() {
    const TimePoint now = clock_();
    const auto sinceLook = now - lastLook_;
    lastLook_ = now;
    if (sinceLook < kFastLooks) {
        stride_ = std::min(2 * stride_, kMaxStride);
    } else if (sinceLook > kSlowLook) {
        stride_ = 1;
    }
    untilLook_ = stride_;
    if (ran_ && now - last_ < kInterval) return;
    ProcessNow();
}

void EventPump::ProcessNow() {
    if (stopped_) return;
    ran_ = true;
    if (!clock_) due_.store(false, std::memory_order_relaxed);
    const auto start = std::chrono::steady_clock::now();
    last_ = clock_ ? clock_() : start;
    if (!clock_) {
        // Due kInterval after this round began, as on a clock read at the yields: a command
        // run from this round that yields itself lets events run again after kInterval.
        {
            const std::lock_guard lock(timerMutex_);
            deadline_ = last_ + kInterval;
            rearmed_ = true;
        }
        timerWake_.notify_one();
    }
    const bool frame = !framed_ || last_ - lastFrame_ >= kFrameInterval;
    if (frame) {
        framed_ = true;
        lastFrame_ = last_;
        frames_->Release();
    } else {
        frames_->SetDueIn(
            std::chrono::ceil<std::chrono::milliseconds>(lastFrame_ + kFrameInterval - last_));
    }
    system_.Apply();
    ++depth_;
    // A round run from a handler of this one decides for itself, and the outer one goes on
    // as it was.
    const bool outerHolds = frames_->Holding();
    frames_->Hold(!frame);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    frames_->Hold(outerHolds);
    --depth_;
    ClearUpperVectorState();
    processingSeconds_ +=
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace torvel
