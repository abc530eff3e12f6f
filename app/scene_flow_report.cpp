#include "app/scene_flow_report.h"

#include "engine/core/scene.h"
#include "src/shell/audio_manager.h"

namespace slamvik {

SceneFlowReport::SceneFlowReport(std::FILE* out) : out_(out) {
  loaded_ = SceneManager::sceneLoaded().Subscribe([this](Scene* scene, LoadSceneMode mode) {
    Print(mode == LoadSceneMode::Additive ? "scene %s loaded (additive)\n" : "scene %s loaded\n",
          scene->name().c_str());
  });
  unloaded_ = SceneManager::sceneUnloaded().Subscribe(
      [this](Scene* scene) { Print("scene %s unloaded\n", scene->name().c_str()); });
}

void SceneFlowReport::Print(const char* format, const char* name) {
  std::fprintf(out_, format, name);
  std::fflush(out_);
}

// A track counts as started when the music is playing a clip it did not play after the last
// frame, or plays again after it had stopped.
void SceneFlowReport::Observe() {
  AudioManager* audio = AudioManager::Current();
  AudioSource* music = audio ? audio->musicSource.get() : nullptr;
  bool playing = audio && audio->MusicIsPlaying() && music && music->isPlaying();
  const void* clip = music ? music->clip().get() : nullptr;
  if (playing && (!wasPlaying_ || clip != lastClip_ || lastTrack_ != audio->MusicTrackIndex)) {
    std::fprintf(out_, "music track %d\n", audio->MusicTrackIndex);
    std::fflush(out_);
    lastTrack_ = audio->MusicTrackIndex;
  }
  wasPlaying_ = playing;
  lastClip_ = clip;
}

}  // namespace slamvik
