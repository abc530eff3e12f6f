#pragma once
// The profile backup queue: each save hands it the profile, which it turns into the backup
// text and queues when the text is complete, differs from the copy known to be on the server
// and is not queued already. Each frame, once the login has given a user id, the head goes to
// the server, one text at a time; the server's confirmation retires it.
//
// A confirmation that never comes (a lost reply) would stop the queue for the rest of the
// run: after ConfirmationWaitSeconds without one, the head is sent again. A confirmation
// counts only while a text is in flight and only for the user it was sent for.

#include <deque>
#include <string>

#include "engine/core/component.h"
#include "src/shell/single_instance.h"
#include "src/slamvik.h"

namespace slamvik {

class OfflineProfileData;

class ProfileBackupManager final : public SingleInstance<ProfileBackupManager> {
 public:
  static constexpr float ConfirmationWaitSeconds = 15.0f;

  void Awake() override;
  void Update() override;

  // Turns the profile into its backup text and queues it (AddProfileBackup).
  void BackupProfile(const OfflineProfileData& data);
  void AddProfileBackup(const std::string& csv);
  // Sends one text when the current provider has a user id; false when it has none yet.
  bool BackupProfile(const std::string& csv);

  std::deque<std::string> queue;
  std::string serverData;  // the text known to be on the server
  bool sentData = false;   // the head is in flight

 private:
  void OnProfileBackedUp(int userId);
  float sentAt_ = 0;
  int sentFor_ = 0;
};

}  // namespace slamvik
