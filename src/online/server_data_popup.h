#pragma once
// The popup that offers a user without a local profile the copy the server holds: load it, or
// delete it. So far it keeps its state (the user name shown, whether it is to be shown and
// open) and its two buttons' work; the panel itself comes with the login screen.
//
// Loading goes through the game-data holder, which reads the server's copy before it deletes
// anything, so a copy that does not read never costs the local files.

#include <string>

#include "engine/core/component.h"
#include "src/shell/single_instance.h"
#include "src/slamvik.h"

namespace slamvik {

class ServerDataPopup final : public SingleInstance<ServerDataPopup> {
 public:
  void Awake() override;

  // Shows the name and marks the popup to be shown: at once when the login has finished,
  // otherwise when it finishes.
  void ShowPopup(const std::string& userName);
  // Takes the server's copy (MainGameDataHolder::LoadServerProfile) and closes.
  void BTN_LoadServerProfile();
  // Asks the server to delete its copy; the answer comes as DataManager::OnProfileDeleted.
  void BTN_DeleteServerProfile();

  std::string userNameText;
  bool showPopup = false;
  bool panelOpen = false;

 private:
  void Open();
  // The server deleted its copy: the local files go too and the login starts again, which
  // brings the (now blank) server copy back.
  void OnProfileDeleted(int userId);
  bool deleteRequested_ = false;
  int deleteFor_ = 0;
};

}  // namespace slamvik
