#include "ReentryGuardUnit.h"

void RunUnlessRunning(bool& Running, const std::function<void()>& Step) {
    if (Running)
        return;
    struct TClear {
        bool& Flag;
        ~TClear() { Flag = false; }
    } clear{Running};
    Running = true;
    Step();
}
