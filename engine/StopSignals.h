#pragma once
#include "engine/Engine.h"

namespace engine {

// An interrupt (Ctrl-C) or a termination request quits the game as closing its window does: the
// quit is requested at the start of the next frame, so the quit hooks run and the store reaches the
// disk. A subsystem: a program asks for it once, with engine.Service<StopSignals>().
class StopSignals : public Subsystem {
public:
    explicit StopSignals(Engine& engine);
    ~StopSignals() override;

    void Run(Stage stage) override;

private:
    Engine& engine_;
};

}  // namespace engine
