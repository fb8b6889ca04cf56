// The GUI's callback slots. A call holds the slot's lock for its duration, so
// once a registration or clearing has returned the old callback is neither
// running nor entered again. A registration made from inside that slot's own
// callback is kept aside and takes effect when the callback returns.
#pragma once

#include <atomic>
#include <mutex>
#include <thread>

namespace clientapi_detail {

template <class F>
class Slot {
public:
    void Set(void* user, F fn) {
        if (caller_.load() == std::this_thread::get_id()) {
            std::lock_guard<std::mutex> lock(pending_mutex_);
            pending_ = true;
            pending_fn_ = fn;
            pending_user_ = user;
            return;
        }
        std::lock_guard<std::mutex> lock(call_);
        fn_ = fn;
        user_ = user;
    }

    // False when nothing is registered.
    template <class... A>
    bool Call(A... args) {
        std::lock_guard<std::mutex> lock(call_);
        if (!fn_) return false;
        caller_.store(std::this_thread::get_id());
        fn_(user_, args...);
        caller_.store(std::thread::id());
        std::lock_guard<std::mutex> pending(pending_mutex_);
        if (pending_) {
            fn_ = pending_fn_;
            user_ = pending_user_;
            pending_ = false;
        }
        return true;
    }

    bool Registered() {
        std::lock_guard<std::mutex> lock(call_);
        return fn_ != nullptr;
    }

private:
    std::mutex call_;
    std::atomic<std::thread::id> caller_{};
    F fn_ = nullptr;
    void* user_ = nullptr;
    std::mutex pending_mutex_;
    bool pending_ = false;
    F pending_fn_ = nullptr;
    void* pending_user_ = nullptr;
};

}  // namespace clientapi_detail

#include "clientapi/clientapi.h"

namespace clientapi_detail {

// The sharing callback has no user pointer; it rides in the slot's user
// field and is called through this.
typedef void (*AnyTrampoline)(void* callback, int code, char* text, int length, int lParam);

struct Slots {
    Slot<LanDevCallBack> lan;
    Slot<MDataCallBack> video;
    Slot<WanSysCallBack> wan;
    Slot<AudioDataCallBack> audio;
    Slot<WifiSidCallBack> wifi;
    Slot<AlarmInfoCallBack> alarm;
    Slot<SdFileCallBack> sdFile;
    Slot<SdMDataCallBack> sdData;
    Slot<AnyTrampoline> any;
};
Slots& slots();

// The client lock: the result gate and the talk ring.
std::mutex& client_lock();

}  // namespace clientapi_detail
