#pragma once

namespace engine {

// What the engine drives in every platform service (through Services), all on the main thread: a
// tick at the start of each frame with the unscaled time, a flush at the end of each frame, pause and
// resume, and a stop at quit after which the service delivers nothing more.
class PlatformService {
public:
    virtual ~PlatformService() = default;
    virtual void Tick(double /*unscaledNow*/) {}
    virtual void Flush() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void Stop() {}
};

}  // namespace engine
