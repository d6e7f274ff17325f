#pragma once
// JniHostActivity: the host activity on Android, reached through SDL's activity object and the JNI
// environment SDL keeps for the calling thread. Methods are looked up on the activity's class as
// void methods taking as many java.lang.String parameters as there are arguments; fields as static
// String fields. Every Java exception is cleared after the call that raised it and turned into a
// failure.
//
// The way back is the activity class's native method
//
//   public static native boolean sendMessage(String object, String operation, String argument);
//
// on org.figurine.app.FigurineActivity, which queues a host message (HostMessages.h) from whatever
// thread calls it and returns whether it was queued.
#include "platform/android/HostActivity.h"

namespace fig {

class JniHostActivity final : public HostActivity {
public:
    bool IsAvailable() const override;

protected:
    void Invoke(std::string_view method, const std::vector<std::string>& args) override;
    std::string ReadStaticString(std::string_view field) override;
};

} // namespace fig
