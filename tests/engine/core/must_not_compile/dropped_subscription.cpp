// Compiled by CTest only, never linked: a subscription whose connection is dropped must not
// compile, since its handler would outlive whatever it captured. With KEEP_IT it must.
#include "engine/core/event.h"

void Subscribe(engine::Event<int>& e) {
#ifdef KEEP_IT
  engine::ScopedConnection kept = e.Subscribe([](int) {});
#else
  e.Subscribe([](int) {});
#endif
}
