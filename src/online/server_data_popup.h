#pragma once
// The popup that offers a user without a local profile the copy the server holds
// (content/UI/Popups/ServerData): load it, or delete it. It shows the copy's user name in
// its two labels and opens once the start-up login has finished.
//
// Loading goes through the game-data holder, which reads the server's copy before it deletes
// anything, so a copy that does not read never costs the local files. A deletion the server
// confirms costs the local files only when this popup asked for it, for this user.

#include <string>
#include <tuple>

#include "engine/ui/layout_types.h"
#include "engine/ui/text.h"
#include "src/shell/single_instance.h"
#include "src/shell/ui/popup_panel_controller.h"
#include "src/slamvik.h"

namespace slamvik {

class ServerDataPopup final : public SingleInstance<ServerDataPopup> {
 public:
  static auto LayoutRefs() {
    return std::tuple{ui::LayoutRef{"popupPanelController", &ServerDataPopup::popupPanelController},
                      ui::LayoutRef{"usernameLabel", &ServerDataPopup::usernameLabel},
                      ui::LayoutRef{"usernameTxtLabel", &ServerDataPopup::usernameTxtLabel}};
  }
  static auto LayoutCalls() {
    return std::tuple{ui::LayoutCall{"BTN_LoadServerProfile", &ServerDataPopup::BTN_LoadServerProfile},
                      ui::LayoutCall{"BTN_DeleteServerProfile", &ServerDataPopup::BTN_DeleteServerProfile}};
  }

  void Awake() override;

  // Shows the name and marks the popup to be shown: at once when the login has finished,
  // otherwise when it finishes.
  void ShowPopup(const std::string& userName);
  // Takes the server's copy (MainGameDataHolder::LoadServerProfile) and closes.
  void BTN_LoadServerProfile();
  // Asks the server to delete its copy; the answer comes as DataManager::OnProfileDeleted.
  void BTN_DeleteServerProfile();

  Ref<PopupPanelController> popupPanelController;
  Ref<ui::Text> usernameLabel;
  Ref<ui::Text> usernameTxtLabel;
  std::string userNameText;
  bool showPopup = false;
  bool panelOpen = false;

 private:
  void Open();
  void Close();
  // The server deleted its copy: the local files go too and the login starts again, which
  // brings the (now blank) server copy back.
  void OnProfileDeleted(int userId);
  bool deleteRequested_ = false;
  int deleteFor_ = 0;
};

}  // namespace slamvik
