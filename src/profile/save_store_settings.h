#pragma once
// The save-file store's secrets: the pass phrase every profile file is encrypted with, and the
// encryption routines' default salt and initialisation vector. They are settings with these
// defaults (the app may replace them at start, before the first file is read) and must stay
// the same for the life of an installation, or the stored files no longer decrypt. None of
// them is ever logged or shown.

#include <string>

namespace slamvik {

struct SaveStoreSettings {
  std::string passPhrase = "Slamvik-Profile-Store#2k5";  // 25 printable ASCII characters
  std::string salt = "Rv8#Lq2x";                         // 8 ASCII characters
  std::string initVector = "Sv9!Kx3@Lm7$Qp1%";           // one 16-byte block

  // False when the vector is not one 16-byte block or the pass phrase or salt is empty:
  // such settings could encrypt nothing.
  bool valid() const { return initVector.size() == 16 && !passPhrase.empty() && !salt.empty(); }

  // The settings in force (the defaults until Configure is called).
  static const SaveStoreSettings& Current();
  // Replaces the settings in force; refused (false, logged without the values) when invalid.
  static bool Configure(SaveStoreSettings settings);
};

}  // namespace slamvik
