#pragma once
// The profile backup queue, as far as the profile holder uses it so far: each save hands it the
// profile, which it turns into the backup text and queues when the text is complete, differs
// from the copy known to be on the server and is not queued already. Sending the queue to
// the server comes with the game-server client.

#include <deque>
#include <string>

#include "engine/core/component.h"
#include "src/shell/single_instance.h"
#include "src/slamvik.h"

namespace slamvik {

class OfflineProfileData;

class ProfileBackupManager final : public SingleInstance<ProfileBackupManager> {
 public:
  void BackupProfile(const OfflineProfileData& data);

  std::deque<std::string> queue;
  std::string serverCopy;  // the text known to be on the server
};

}  // namespace slamvik
