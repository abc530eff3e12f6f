/*
 * Prints one line per crowd reaction, flushed at once so a reader of the pipe sees it immediately.
 */
#include "app/crowd_report.h"

#include "src/presentation/crowd_controller.h"

namespace slamvik {

CrowdReport::CrowdReport(std::FILE* out) : out_(out) {
  reacted_ = CrowdController::OnReacted.Subscribe([this](CrowdController::CrowdReaction reaction) {
    std::fprintf(out_, "crowd %s\n", CrowdController::ReactionName(reaction));
    std::fflush(out_);
  });
}

}  // namespace slamvik
