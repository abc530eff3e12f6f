/*
 * Turns four static presentation events into lines of text. Each handler builds its line and hands
 * it to Print. The handlers capture this, so the object must stay where it was constructed for as
 * long as its connections are held.
 */
#include "app/presentation_report.h"

#include "engine/core/log.h"
#include "src/presentation/commentator_controller.h"
#include "src/presentation/emote_controller.h"
#include "src/presentation/pip_banner.h"

namespace slamvik {

PresentationReport::PresentationReport(std::FILE* out) : out_(out) {
  style_ =
      EmoteController::OnOpponentStyle.Subscribe([this](OpponentEmoteCharacterStyle style, ResponseTimeStyle speed) {
        Print(Log::Text("emote opponent style ", StyleName(style), " ", SpeedName(speed)));
      });
  emote_ = EmoteController::OnEmoteShown.Subscribe([this](bool user, bool positive, const std::string& text) {
    Print(Log::Text("emote ", user ? "user" : "opponent", " ", positive ? "positive" : "negative", " \"", text, "\""));
  });
  commentary_ =
      CommentatorController::OnClipStarted.Subscribe([this](const std::string& key) { Print("commentary " + key); });
  pip_ = PiPBanner::OnLive.Subscribe([this](const std::string& title) { Print("pip live \"" + title + "\""); });
}

void PresentationReport::Print(const std::string& line) {
  // The line goes in as an argument and not as the format, so a percent sign in an emote or a
  // title prints as it is.
  std::fprintf(out_, "%s\n", line.c_str());
  std::fflush(out_);
}

}  // namespace slamvik
