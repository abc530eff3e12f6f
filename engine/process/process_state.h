#pragma once
// The engine's process-wide state: what lives outside a runtime for the whole process (screen
// size, input, input axes, sorting layers, debug drawing, the HTTP base address, the picture
// and sound caches, content roots, registered templates and assets, the log switches, the clock
// source, the quit request). One call puts all of it back as a fresh process has it, so a test never
// sees what an earlier test left behind.

namespace engine {

// Call with no runtime frame running. The random generator and the registered scenes are left
// as they are: a test seeds its own, and scene names are registered again by whoever uses them.
void ResetProcessState();

}  // namespace engine
