#pragma once
// Sorting layers: named, ordered bands of drawing. Each has a stable id and a value (its
// place in the order, back to front). "Default" always exists with id 0.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

namespace SortingLayer {
// Replaces the order with these names, back to front; "Default" is kept where listed, or
// put first when missing. Ids of names that existed before are kept.
void Define(std::initializer_list<std::string_view> backToFront);
void Define(const std::vector<std::string>& backToFront);
// Adds a layer in front of all others; returns its id (the existing id if already there).
int Add(std::string_view name);
// Unknown names give -1; unknown ids give "".
int NameToID(std::string_view name);
std::string IDToName(int id);
bool IsValid(int id);
// Place of the layer back to front (Default's place for unknown ids).
int GetLayerValueFromID(int id);
int GetLayerValueFromName(std::string_view name);
std::vector<std::string> names();
// Back to "Default" alone (tests).
void Reset();
}  // namespace SortingLayer

}  // namespace engine
