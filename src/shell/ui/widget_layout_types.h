#pragma once
// Registers every interface widget and effect of src/shell/ui as a layout type, under its
// class name, so screens author them in layout files.

namespace slamvik {

// Safe to call again: a type of the same name is replaced.
void RegisterWidgetLayoutTypes();

}  // namespace slamvik
