/*
 * Creates the audio manager with its output channels and plays music, one-shot effects and effects
 * on short-lived child objects. Four channels, found by their mixer parameter's name, route the
 * sources to mixer groups, and the same name is the preference key of the stored volume. The
 * channels must exist before the manager wakes, because Awake routes its sources through them;
 * Start then applies the volumes and sets up the music. Update looks for the end of a track only
 * while musicIsPlaying_ is set, which the PlayMusic, next and previous calls do and StopMusic
 * undoes.
 */
#include "src/shell/audio_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/storage/preference_store.h"
#include "src/shell/audio_manager_content.h"
#include "src/shell/audio_output_channel.h"
#include "src/shell/content_json.h"

namespace slamvik {

namespace {
constexpr const char* ResumeMusicCall = "ResumeMusic";

std::vector<std::shared_ptr<AudioClip>> LoadClips(const std::vector<std::string>& names) {
  std::vector<std::shared_ptr<AudioClip>> clips;
  // A clip that does not load is left out and later ones move up: if the second of three names
  // fails, the third clip gets index 1. Track indices therefore count loaded clips, not names in
  // the content.
  for (const std::string& name : names)
    if (auto clip = AudioClip::Load(name)) clips.push_back(std::move(clip));
  return clips;
}

// |a - b| below the larger of 1e-6 times the larger magnitude and 8 times the smallest
// positive float: the approximate equality the end-of-track check uses.
bool Approximately(float a, float b) {
  // For values near 180 the tolerance is 0.00018. The second term matters near zero: without it
  // two zeros would have tolerance 0, and 0 < 0 would call them different.
  float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::min() * 8);
  return std::fabs(b - a) < tolerance;
}
}  // namespace

AudioManager* AudioManager::CreateWithChannels() {
  GameObject* root = GameObject::Create("AudioManager");
  const AudioMixer& mixer = *AudioSystem::Current().mixer();
  // The channels come first, so the manager finds them when it wakes.
  struct Role {
    const char* parameter;
    const char* group;
  };
  for (Role role : {Role{AudioVolumes::Master, "Master"}, Role{AudioVolumes::Music, "Music"},
                    Role{AudioVolumes::SFX, "SFX"}, Role{AudioVolumes::Commentary, "Commentary"}}) {
    auto* channel = GameObject::Create(role.parameter, &root->transform())->AddComponent<AudioOutputChannel>();
    channel->ExposedParameter = role.parameter;
    channel->OutputGroup = mixer.FindGroup(role.group);
  }
  return root->AddComponent<AudioManager>();
}

AudioManager* AudioManager::CreateFromContent() {
  AudioManagerContent content;
  // A failed read is only logged; the manager is still created from whatever the content record
  // holds.
  if (!ReadContentJson(ContentPath, content)) Log::Error(std::string("Audio: cannot read ") + ContentPath + ".json");
  AudioManager* manager = CreateWithChannels();
  manager->PlayerNames = LoadClips(content.PlayerNames);
  manager->SFXClips = LoadClips(content.SFXClips);
  manager->MusicClips = LoadClips(content.MusicClips);
  for (const auto& c : content.ClipCollections) {
    auto collection = std::make_shared<AudioClipCollection>();
    collection->name = c.asset;
    collection->Name = c.Name;
    collection->AudioClips = LoadClips(c.AudioClips);
    manager->ClipCollections.push_back(std::move(collection));
  }
  // The clips and switches can be filled in after the component is added because Awake reads none
  // of them; Start does, so they must be set before it runs.
  manager->UseInstancesForSFX = content.UseInstancesForSFX;
  manager->PlayMusicAtStart = content.PlayMusicAtStart;
  manager->LoopMusic = content.LoopMusic;
  return manager;
}

void AudioManager::Awake() {
  // A copy that fails to claim the instance leaves here, before it adds sources or registers the
  // call.
  if (!ClaimInstance()) return;
  DontDestroyOnLoad(&gameObject());
  // PlayMusicInstance schedules the resume by this name, so the call has to be registered first.
  RegisterCall(ResumeMusicCall, [this] { ResumeMusic(); });
  auto routed = [this](AudioOutputChannel* channel) {
    auto* source = gameObject().AddComponent<AudioSource>();
    if (channel) source->SetOutputAudioMixerGroup(channel->OutputGroup);
    return source;
  };
  // A source that is already assigned is kept. Without a channel the new source is still made,
  // just not routed to a group.
  if (!musicSource) musicSource = routed(MusicChannel());
  if (!sfxSource) sfxSource = routed(SFXChannel());
}

void AudioManager::OnDestroy() { ReleaseInstance(); }

void AudioManager::Start() {
  // A refused copy must not touch the volumes or start music of its own.
  if (Current() != this) return;
  ApplyStoredVolumes();
  AudioSource* music = musicSource.get();
  if (!music) return;
  if (LoopMusic) music->SetLoop(true);
  if (!MusicClips.empty()) music->SetClip(MusicClips.front());
  if (PlayMusicAtStart) music->Play();
}

// A channel that is not found is skipped, and one without a stored volume gets 0 decibels. Stored
// values are clamped before they reach the mixer.
void AudioManager::ApplyStoredVolumes() {
  for (AudioOutputChannel* channel : {MasterChannel(), MusicChannel(), SFXChannel(), CommentaryChannel()})
    if (channel)
      mixer().SetFloat(channel->ExposedParameter,
                       AudioVolumes::ClampDecibels(Preferences::GetFloat(channel->ExposedParameter, 0.0f)));
}

AudioMixer& AudioManager::mixer() const { return *AudioSystem::Current().mixer(); }

// The field caches the channel found by parameter name. While it is empty each call searches
// again, so a channel created later is still picked up.
AudioOutputChannel* AudioManager::Channel(Ref<AudioOutputChannel>& field, const char* parameter) {
  if (AudioOutputChannel* c = field.get()) return c;
  for (AudioOutputChannel* c : FindObjectsOfType<AudioOutputChannel>(true))
    if (c->ExposedParameter == parameter) {
      field = c;
      return c;
    }
  return nullptr;
}

AudioOutputChannel* AudioManager::MasterChannel() { return Channel(masterChannel_, AudioVolumes::Master); }
AudioOutputChannel* AudioManager::MusicChannel() { return Channel(musicChannel_, AudioVolumes::Music); }
AudioOutputChannel* AudioManager::SFXChannel() { return Channel(sfxChannel_, AudioVolumes::SFX); }
AudioOutputChannel* AudioManager::CommentaryChannel() { return Channel(commentaryChannel_, AudioVolumes::Commentary); }
void AudioManager::SetMasterChannel(AudioOutputChannel* c) { masterChannel_ = c; }
void AudioManager::SetMusicChannel(AudioOutputChannel* c) { musicChannel_ = c; }
void AudioManager::SetSFXChannel(AudioOutputChannel* c) { sfxChannel_ = c; }
void AudioManager::SetCommentaryChannel(AudioOutputChannel* c) { commentaryChannel_ = c; }

// ---- music ----

void AudioManager::PlayAsMusic(const std::shared_ptr<AudioClip>& clip) {
  AudioSource* music = musicSource.get();
  if (!music || !clip) return;
  if (music->isPlaying()) music->Stop();
  music->SetClip(clip);
  music->Play();
}

void AudioManager::PlayMusic(int trackIndex) {
  // A bad index is logged and leaves the playing track, MusicTrackIndex and musicIsPlaying_ as
  // they were.
  if (trackIndex < 0 || trackIndex >= static_cast<int>(MusicClips.size())) {
    Log::Error(Log::Text("Audio: there is no music track ", trackIndex, " (", MusicClips.size(), " tracks)"));
    return;
  }
  PlayAsMusic(MusicClips[static_cast<size_t>(trackIndex)]);
  MusicTrackIndex = trackIndex;
  musicIsPlaying_ = true;
}

// The clip need not be in MusicClips, so MusicTrackIndex stays, and what follows at its end is
// chosen from that index.
void AudioManager::PlayMusic(std::shared_ptr<AudioClip> clip) {
  PlayAsMusic(clip);
  musicIsPlaying_ = true;
}

void AudioManager::PlayMusic(std::string_view name) {
  // The first clip of that name wins; an unknown name changes nothing and is not logged.
  for (size_t i = 0; i < MusicClips.size(); ++i)
    if (MusicClips[i] && MusicClips[i]->name == name) {
      PlayAsMusic(MusicClips[i]);
      MusicTrackIndex = static_cast<int>(i);
      musicIsPlaying_ = true;
      return;
    }
}

// Neither moves MusicTrackIndex: the end of a track reached this way plays the same next
// track again.
void AudioManager::NextMusicTrack() {
  if (MusicClips.empty()) return;
  // With three tracks, index 2 gives 3, which is past the end and wraps to 0.
  size_t next = static_cast<size_t>(MusicTrackIndex + 1);
  PlayAsMusic(MusicClips[next < MusicClips.size() ? next : 0]);
  musicIsPlaying_ = true;
}

void AudioManager::PreviousMusicTrack() {
  if (MusicClips.empty()) return;
  // Kept signed so that index 0 gives -1, which selects the last track; an unsigned value could
  // not be tested this way.
  int previous = MusicTrackIndex - 1;
  PlayAsMusic(MusicClips[previous >= 0 ? static_cast<size_t>(previous) : MusicClips.size() - 1]);
  musicIsPlaying_ = true;
}

void AudioManager::StopMusic() {
  if (AudioSource* music = musicSource.get()) music->Stop();
  musicIsPlaying_ = false;
}

// Interrupts the music with a clip played on the effects source, so the music source keeps its own
// clip and ResumeMusic only has to play it. A 3-second clip with a delay of 0.5 brings the music
// back after 3.5 seconds.
void AudioManager::PlayMusicInstance(std::shared_ptr<AudioClip> clip, float delay) {
  if (!clip) return;
  if (AudioSource* music = musicSource.get()) music->Pause();
  if (AudioSource* sfx = sfxSource.get()) sfx->PlayOneShot(clip);
  Invoke(ResumeMusicCall, clip->length() + delay);
}

void AudioManager::ResumeMusic() {
  if (AudioSource* music = musicSource.get()) music->Play();
}

void AudioManager::Update() {
  if (musicIsPlaying_) CheckEndOfTrack();
}

void AudioManager::CheckEndOfTrack() {
  AudioSource* music = musicSource.get();
  if (!music || !music->clip()) return;
  if (!Approximately(music->clip()->length(), music->time())) return;
  // Looping restarts the track at MusicTrackIndex from the list; otherwise the one after it
  // starts.
  if (LoopMusic)
    PlayMusic(MusicTrackIndex);
  else
    NextMusicTrack();
}

// ---- volumes ----

void AudioManager::SetMasterChannelVolume(float vol) {
  // The value goes to the mixer as given: it is neither clamped, as stored volumes are, nor saved.
  if (AudioOutputChannel* c = MasterChannel()) mixer().SetFloat(c->ExposedParameter, vol);
}

void AudioManager::SetMusicChannelVolume(float vol) {
  if (AudioOutputChannel* c = MusicChannel()) mixer().SetFloat(c->ExposedParameter, vol);
}

// ---- effects ----

void AudioManager::PlayNamed(const std::vector<std::shared_ptr<AudioClip>>& clips, std::string_view name) {
  // Empty entries are passed over, and a name that is not found plays nothing.
  auto it = std::find_if(clips.begin(), clips.end(), [&](const auto& c) { return c && c->name == name; });
  if (it == clips.end()) return;
  // An instance gets a source and object of its own; otherwise the clip is a one-shot on the
  // shared effects source.
  if (UseInstancesForSFX)
    PlaySFXInstance(*it);
  else
    PlayClip(*it);
}

void AudioManager::PlaySFX(std::string_view name) { PlayNamed(SFXClips, name); }

void AudioManager::PlayPlayerName(std::string_view name) { PlayNamed(PlayerNames, name); }

void AudioManager::PlayClip(std::shared_ptr<AudioClip> clip) {
  if (AudioSource* sfx = sfxSource.get(); sfx && clip) sfx->PlayOneShot(std::move(clip));
}

// Gives the clip its own source on a child of the manager and starts the routine that later
// removes that child. Without an SFX channel or a clip it creates nothing and returns null.
AudioSource* AudioManager::TemporarySource(const std::shared_ptr<AudioClip>& clip) {
  AudioOutputChannel* channel = SFXChannel();
  if (!channel || !clip) return nullptr;
  GameObject* object = GameObject::Create(clip->name, &transform());
  auto* source = object->AddComponent<AudioSource>();
  source->SetOutputAudioMixerGroup(channel->OutputGroup);
  source->SetClip(clip);
  source->Play();
  StartRoutine(DestroyDelay(object));
  return source;
}

void AudioManager::PlaySFXInstance(std::shared_ptr<AudioClip> clip) { TemporarySource(clip); }

void AudioManager::PlayFromCollection(std::string_view name) {
  for (const auto& c : ClipCollections)
    if (c && c->name == name) {
      PlayFromCollection(*c);
      return;
    }
}

void AudioManager::PlayFromCollection(const AudioClipCollection& clips) {
  if (clips.AudioClips.empty()) return;
  // The empty check above guarantees at least one index, and the pick relies on Range leaving out
  // its upper bound.
  TemporarySource(clips.AudioClips[static_cast<size_t>(Random::Range(0, static_cast<int>(clips.AudioClips.size())))]);
}

// Takes a Ref because the object may be gone before the waits end; it is checked again before
// Destroy. A 2-second clip keeps its object for 2 seconds plus TemporarySourceGrace.
Routine AudioManager::DestroyDelay(Ref<GameObject> object) {
  GameObject* go = object.get();
  AudioSource* source = go ? go->GetComponent<AudioSource>() : nullptr;
  if (!source || !source->clip()) co_return;
  co_await WaitForSeconds{source->clip()->length()};
  co_await WaitForSeconds{TemporarySourceGrace};
  if (object) Destroy(object.get());
}

}  // namespace slamvik
