// Bakes the game's sound clips: sound_baker OUTPUT_FOLDER writes OUTPUT_FOLDER/<Name>.wav for
// every clip below; sound_baker --speak OUTPUT_FOLDER PLAYERS_JSON SCRIPT_JSON speaks the name
// calls and the commentary through libespeak-ng (spoken_clips.h). The sounds are our own:
// short tones, sweeps, noise bursts and small chiptune loops made here from scratch.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "spoken_clips.h"
#include "synth.h"

using namespace sound_baker;

namespace {

constexpr int Rate = 44100;
// Half the effects' rate, so a loop takes half the samples: the 16 seconds of the menu music are
// 352,800 samples instead of 705,600.
constexpr int MusicRate = 22050;

// One output file. The name is the file's stem, and its first letters also decide in main whether
// the level is set there.
struct Clip {
  const char* name;
  // Called when the clip is written, not when the table is built, so main holds one track at a
  // time.
  std::function<Track()> make;
};

// A single tone that fills the whole track and glides from one pitch to the other. The 0.8 is not
// the final level, since main normalizes these clips afterwards.
Track Blip(double seconds, double from, double to, Wave w, double decay) {
  Track t(Rate, seconds);
  t.Tone(0, seconds, from, to, w, 0.8, {0.002, decay, 0.01});
  return t;
}

// Notes one after another: each {midi, seconds}.
void Melody(Track& t, double start, std::initializer_list<std::pair<int, double>> notes, Wave w, double amp,
            double decay = 0) {
  // Each note starts where the one before ends. Notes of 0.08, 0.08 and 0.24 seconds start at 0,
  // 0.08 and 0.16 and end at 0.4. The sum is not compared with the track's length here, so the
  // caller must choose a track that holds it.
  double at = start;
  for (auto [midi, len] : notes) {
    // A midi number of 0 is a rest: nothing sounds, but the time still moves on. The last envelope
    // value is held to a third of the note, so a note of 0.07 seconds gets about 0.023 instead of
    // 0.03.
    if (midi > 0) t.Tone(at, len, Note(midi), Note(midi), w, amp, {0.004, decay, std::min(0.03, len / 3)});
    at += len;
  }
}

// The drum voices take only a start time, so Loop can lay them over the bass at any beat. The
// kick's fall from 150 to 45 Hz gives it its thump; the snare and the hat are noise alone.
void Kick(Track& t, double at) { t.Tone(at, 0.18, 150, 45, Wave::Sine, 0.9, {0.001, 0.06, 0.02}); }
void Snare(Track& t, double at) { t.Noise(at, 0.15, 0.5, 6000, 3000, {0.001, 0.05, 0.02}, 800); }
void Hat(Track& t, double at) { t.Noise(at, 0.05, 0.25, 12000, 10000, {0.001, 0.015, 0.01}, 5000); }

// A loop of `bars` bars of 4 beats: bass on each beat, drums, and a lead line of eighth notes.
Track Loop(double bpm, int bars, const std::vector<int>& bassRoots, const std::vector<int>& lead, Wave leadWave,
           bool drums) {
  // Seconds per beat: 120 beats a minute give 0.5, so 8 bars of 4 beats make a track of 16
  // seconds.
  double beat = 60.0 / bpm;
  Track t(MusicRate, bars * 4 * beat);
  for (int bar = 0; bar < bars; ++bar) {
    // The roots repeat when there are fewer of them than bars: four roots over 8 bars are heard
    // twice. Neither the roots nor the lead may be empty, because their sizes are used as
    // divisors.
    int root = bassRoots[static_cast<size_t>(bar) % bassRoots.size()];
    for (int b = 0; b < 4; ++b) {
      double at = (bar * 4 + b) * beat;
      // The third beat is played 7 semitones up, a fifth: a root of 48 gives 48, 48, 55, 48.
      // Sounding for 0.9 of the beat leaves a small gap before the next note.
      t.Tone(at, beat * 0.9, Note(root + (b == 2 ? 7 : 0)), Note(root + (b == 2 ? 7 : 0)), Wave::Triangle, 0.45,
             {0.005, 0, 0.05});
      if (drums) {
        // The kick falls on the first and third beats, the snare on the second and fourth, and the
        // hat halfway through each beat.
        if (b % 2 == 0)
          Kick(t, at);
        else
          Snare(t, at);
        Hat(t, at + beat / 2);
      }
    }
    for (int e = 0; e < 8; ++e) {
      // The position counts on across bars, eight entries to a bar, so a line of 16 entries spans
      // two bars before it repeats. An entry of 0 is a rest.
      int n = lead[(static_cast<size_t>(bar) * 8 + static_cast<size_t>(e)) % lead.size()];
      if (n > 0) {
        // An eighth note is half a beat. At 120 beats a minute one starts every 0.25 seconds and
        // sounds for 0.225.
        double at = (bar * 4 + e * 0.5) * beat;
        t.Tone(at, beat * 0.45, Note(n), Note(n), leadWave, 0.3, {0.004, 0.25, 0.03});
      }
    }
  }
  // Bass, drums and lead overlap, so the level is set once all of them are in. Main leaves the
  // music clips at this level.
  t.Normalize(0.7);
  return t;
}

// The table of everything the plain run writes. Each name must be unique, since a second clip with
// the same name would write over the first one's file.
std::vector<Clip> Clips() {
  return {
      // ---- interface and reward sounds, played by name ----
      {"PopUp", [] { return Blip(0.12, 420, 980, Wave::Sine, 0.05); }},
      {"PopDown", [] { return Blip(0.12, 900, 340, Wave::Sine, 0.05); }},
      {"Press",
       [] {
         // The tone ends at 0.04 and the noise at 0.02, which leaves the last 0.02 seconds of the
         // track quiet.
         Track t(Rate, 0.06);
         t.Tone(0, 0.04, 1400, 1100, Wave::Square, 0.4, {0.001, 0.01, 0.01});
         t.Noise(0, 0.02, 0.3, 8000, 4000, {0.0005, 0.004, 0.005});
         return t;
       }},
      {"Toggle",
       [] {
         Track t(Rate, 0.12);
         // Two short notes, the second higher: the first ends at 0.04, the second runs from 0.06
         // to 0.11.
         t.Tone(0, 0.04, 800, 800, Wave::Square, 0.4, {0.001, 0.012, 0.01});
         t.Tone(0.06, 0.05, 1200, 1200, Wave::Square, 0.4, {0.001, 0.012, 0.01});
         return t;
       }},
      {"Swish",
       [] {
         Track t(Rate, 0.35);
         // The noise sweeps upwards here, from 600 to 7000; ShortWhoosh below sweeps down, from
         // 3000 to 400.
         t.Noise(0, 0.35, 0.9, 600, 7000, {0.12, 0, 0.18}, 300);
         return t;
       }},
      {"ShortWhoosh",
       [] {
         Track t(Rate, 0.25);
         t.Noise(0, 0.25, 0.9, 3000, 400, {0.05, 0, 0.12}, 200);
         return t;
       }},
      {"CashRegister",
       [] {
         Track t(Rate, 0.7);
         t.Noise(0, 0.06, 0.5, 5000, 2000, {0.001, 0.02, 0.02}, 500);
         // The three tones start together once the opening noise has ended at 0.06. They are a
         // root, a fifth above it and its octave (2 * 1318.5 = 2637). The higher the tone, the
         // shorter its decay, so the ring loses its top first.
         t.Tone(0.08, 0.6, 1318.5, 1318.5, Wave::Sine, 0.5, {0.002, 0.2, 0.05});
         t.Tone(0.08, 0.6, 1975.5, 1975.5, Wave::Sine, 0.35, {0.002, 0.15, 0.05});
         t.Tone(0.08, 0.6, 2637.0, 2637.0, Wave::Sine, 0.2, {0.002, 0.1, 0.05});
         return t;
       }},
      {"SoftErrorNoFunds",
       [] {
         Track t(Rate, 0.34);
         // Two falling notes with 0.02 seconds between them; the second ends exactly with the
         // track, at 0.34.
         t.Tone(0, 0.15, 233, 220, Wave::Square, 0.35, {0.005, 0, 0.03});
         t.Tone(0.17, 0.17, 196, 175, Wave::Square, 0.35, {0.005, 0, 0.05});
         return t;
       }},
      {"SmallSuccess",
       [] {
         Track t(Rate, 0.4);
         Melody(t, 0, {{72, 0.08}, {76, 0.08}, {79, 0.24}}, Wave::Triangle, 0.6, 0.15);
         return t;
       }},
      {"FireImpact",
       [] {
         Track t(Rate, 0.7);
         t.Tone(0, 0.6, 90, 38, Wave::Sine, 0.9, {0.002, 0.2, 0.05});
         t.Noise(0, 0.6, 0.7, 4000, 300, {0.002, 0.15, 0.1});
         return t;
       }},
      {"LevelUp",
       [] {
         Track t(Rate, 0.8);
         // Both lines last 0.75 seconds. The low one moves from 60 to 67 at 0.3, just as the upper
         // one reaches its long last note.
         Melody(t, 0, {{72, 0.1}, {76, 0.1}, {79, 0.1}, {84, 0.45}}, Wave::Square, 0.45, 0.3);
         Melody(t, 0, {{60, 0.3}, {67, 0.45}}, Wave::Triangle, 0.4);
         return t;
       }},
      {"Special&Powerup35",
       [] {
         Track t(Rate, 0.8);
         // The second tone is 1.5 times the first at both ends (450 to 300, 2250 to 1500), so the
         // pair rises as a fifth.
         t.Tone(0, 0.8, 300, 1500, Wave::Square, 0.35, {0.01, 0, 0.15}, 0.6);
         t.Tone(0, 0.8, 450, 2250, Wave::Sine, 0.25, {0.01, 0, 0.15});
         return t;
       }},
      {"Special&Powerup36",
       [] {
         Track t(Rate, 0.9);
         // Five notes of 0.07 seconds put the start of the long last one at 0.35. The noise starts
         // at that moment too, and both end at 0.85.
         Melody(t, 0, {{67, 0.07}, {71, 0.07}, {74, 0.07}, {79, 0.07}, {83, 0.07}, {86, 0.5}}, Wave::Triangle, 0.5,
                0.2);
         t.Noise(0.35, 0.5, 0.12, 12000, 9000, {0.02, 0.2, 0.1}, 6000);
         return t;
       }},
      {"MessagePop", [] { return Blip(0.09, 600, 1250, Wave::Sine, 0.04); }},
      {"8bitCoin",
       [] {
         Track t(Rate, 0.3);
         t.Tone(0, 0.06, Note(83), Note(83), Wave::Square, 0.45, {0.001, 0, 0.005});
         // Five semitones above the first note, starting the moment that one ends and lasting to
         // the end of the track.
         t.Tone(0.06, 0.24, Note(88), Note(88), Wave::Square, 0.45, {0.001, 0.1, 0.03});
         return t;
       }},
      {"CrystalRewardTick",
       [] {
         Track t(Rate, 0.1);
         t.Tone(0, 0.1, 2637, 2637, Wave::Sine, 0.6, {0.001, 0.025, 0.01});
         // An octave above the main tone, weaker and with a shorter decay, so it colours only the
         // start.
         t.Tone(0, 0.1, 5274, 5274, Wave::Sine, 0.2, {0.001, 0.015, 0.01});
         return t;
       }},
      {"ElectroShockLightning3",
       [] {
         Track t(Rate, 1.0);
         t.Tone(0, 1.0, 60, 55, Wave::Saw, 0.35, {0.005, 0.5, 0.1});
         t.Clicks(0, 0.9, 120, 0.8, 9000);
         t.Noise(0, 0.12, 0.8, 9000, 2000, {0.001, 0.04, 0.02}, 500);
         return t;
       }},
      {"Thunderstorm",
       [] {
         Track t(Rate, 3.0);
         // A short burst over the low noise, which starts at 0.05 and runs to the end of the 3
         // seconds.
         t.Noise(0, 0.3, 0.9, 6000, 800, {0.001, 0.08, 0.05}, 300);
         t.Noise(0.05, 2.95, 0.9, 300, 90, {0.2, 1.2, 0.6});
         return t;
       }},
      {"Cartoon fast happy shout-full",
       [] {
         // A "yahoo": a buzzy voice-like tone rising and falling, with a breathy edge.
         Track t(Rate, 0.8);
         t.Tone(0, 0.28, 280, 520, Wave::Saw, 0.45, {0.02, 0, 0.04}, 0.3);
         // Starts at 520, the pitch where the first tone ended, so the two read as one voice. The
         // sine and the noise run through the 0.02-second break between them.
         t.Tone(0.3, 0.48, 520, 330, Wave::Saw, 0.45, {0.01, 0, 0.15}, 0.5);
         t.Tone(0, 0.78, 840, 1100, Wave::Sine, 0.15, {0.02, 0, 0.2});
         t.Noise(0, 0.78, 0.08, 3000, 2000, {0.02, 0, 0.2}, 1000);
         return t;
       }},

      // ---- the ball, the players, the backboard and the match buttons ----
      {"BallGrab1",
       [] {
         Track t(Rate, 0.08);
         t.Noise(0, 0.08, 0.8, 2500, 800, {0.001, 0.02, 0.01}, 150);
         return t;
       }},
      {"BallGrab2",
       [] {
         Track t(Rate, 0.08);
         t.Noise(0, 0.08, 0.8, 3200, 1000, {0.001, 0.015, 0.01}, 200);
         t.Tone(0, 0.05, 180, 120, Wave::Sine, 0.3, {0.001, 0.02, 0.01});
         return t;
       }},
      {"BallGrabHighlight", [] { return Blip(0.1, 1500, 1900, Wave::Triangle, 0.04); }},
      {"BallDunked",
       [] {
         Track t(Rate, 0.6);
         t.Tone(0, 0.5, 520, 520, Wave::Sine, 0.4, {0.001, 0.12, 0.05});
         t.Tone(0, 0.5, 1230, 1230, Wave::Sine, 0.25, {0.001, 0.08, 0.05});
         t.Noise(0.05, 0.5, 0.5, 5000, 2500, {0.05, 0.15, 0.1}, 1500);
         return t;
       }},
      {"BallHitDunker",
       [] {
         Track t(Rate, 0.15);
         t.Tone(0, 0.15, 160, 90, Wave::Sine, 0.8, {0.001, 0.04, 0.02});
         t.Noise(0, 0.04, 0.4, 2000, 800, {0.001, 0.01, 0.01});
         return t;
       }},
      {"BallBounceGround1",
       [] {
         Track t(Rate, 0.2);
         t.Tone(0, 0.2, 130, 60, Wave::Sine, 0.9, {0.001, 0.05, 0.02});
         t.Noise(0, 0.03, 0.5, 3000, 1000, {0.0005, 0.008, 0.01});
         return t;
       }},
      {"BallBounceGround2",
       [] {
         Track t(Rate, 0.2);
         t.Tone(0, 0.2, 115, 55, Wave::Sine, 0.9, {0.001, 0.055, 0.02});
         t.Noise(0, 0.03, 0.45, 2600, 900, {0.0005, 0.008, 0.01});
         return t;
       }},
      {"BallBounceBackboard",
       [] {
         Track t(Rate, 0.25);
         t.Tone(0, 0.25, 210, 180, Wave::Triangle, 0.7, {0.001, 0.05, 0.02});
         t.Noise(0, 0.05, 0.6, 4000, 1500, {0.0005, 0.012, 0.01}, 300);
         return t;
       }},
      {"BallBounceRing",
       [] {
         Track t(Rate, 0.6);
         // Each partial is weaker the higher it is: 523 Hz gets 0.3 + 0.1 = 0.4 and 2760 Hz about
         // 0.057 + 0.1 = 0.157. The upper ones are not whole multiples of the lowest, which makes
         // the ring sound like metal. Each sinks by 0.2 percent.
         for (double f : {523.0, 1231.0, 1847.0, 2760.0})
           t.Tone(0, 0.6, f, f * 0.998, Wave::Sine, 0.3 * 523.0 / f + 0.1, {0.0005, 0.15, 0.05});
         return t;
       }},
      {"PlayerJump", [] { return Blip(0.14, 220, 560, Wave::Triangle, 0.06); }},
      {"PlayerLand",
       [] {
         Track t(Rate, 0.16);
         t.Tone(0, 0.16, 100, 50, Wave::Sine, 0.8, {0.001, 0.04, 0.02});
         t.Noise(0, 0.05, 0.3, 1500, 500, {0.001, 0.015, 0.01});
         return t;
       }},
      {"PlayerThrow",
       [] {
         Track t(Rate, 0.2);
         t.Noise(0, 0.2, 0.7, 1200, 5000, {0.04, 0, 0.1}, 400);
         return t;
       }},
      {"PlayerHeadHitRing",
       [] {
         Track t(Rate, 0.5);
         t.Tone(0, 0.5, 740, 735, Wave::Sine, 0.4, {0.0005, 0.1, 0.05});
         t.Tone(0, 0.3, 300, 180, Wave::Sine, 0.4, {0.001, 0.08, 0.03}, 1.0);
         return t;
       }},
      {"PlayerHeadHitGround",
       [] {
         Track t(Rate, 0.3);
         t.Tone(0, 0.3, 320, 140, Wave::Sine, 0.7, {0.001, 0.08, 0.03});
         t.Tone(0, 0.12, 90, 50, Wave::Sine, 0.6, {0.001, 0.04, 0.02});
         return t;
       }},
      {"PlayerDunkerHitDunker",
       [] {
         Track t(Rate, 0.18);
         t.Tone(0, 0.18, 140, 80, Wave::Sine, 0.8, {0.001, 0.05, 0.02});
         t.Noise(0, 0.06, 0.5, 2500, 700, {0.001, 0.015, 0.01});
         return t;
       }},
      {"Buzzer",
       [] {
         Track t(Rate, 1.2);
         // The two tones are 3 Hz apart, so their fundamentals beat about three times a second;
         // equal pitches would lose that roughness.
         t.Tone(0, 1.2, 220, 220, Wave::Square, 0.4, {0.01, 0, 0.05});
         t.Tone(0, 1.2, 223, 223, Wave::Saw, 0.3, {0.01, 0, 0.05});
         return t;
       }},
      {"BackboardSmash",
       [] {
         Track t(Rate, 1.3);
         t.Noise(0, 0.3, 0.9, 9000, 3000, {0.001, 0.08, 0.05}, 600);
         // The splinters: 24 short tones starting 0.045 seconds apart, each 0.25 long, so several
         // sound at once. The remainder scatters the pitches between 2500 and 6500 Hz the same way
         // on every run: the first four are 2500, 4233, 5966 and 3699.
         for (int k = 0; k < 24; ++k) {
           double at = 0.02 + k * 0.045;
           double f = 2500 + (k * 1733 % 4000);
           t.Tone(at, 0.25, f, f, Wave::Sine, 0.25, {0.0005, 0.05, 0.03});
         }
         return t;
       }},
      {"ButtonClick", [] { return Blip(0.05, 1800, 1500, Wave::Square, 0.012); }},
      {"ButtonBack", [] { return Blip(0.07, 1100, 700, Wave::Square, 0.018); }},
      {"ShotMade",
       [] {
         Track t(Rate, 0.7);
         t.Noise(0, 0.3, 0.5, 5000, 2500, {0.03, 0.1, 0.1}, 1500);
         // The notes come in at 0.1, while the noise is still sounding, and end at 0.61.
         Melody(t, 0.1, {{76, 0.08}, {79, 0.08}, {84, 0.35}}, Wave::Triangle, 0.5, 0.2);
         return t;
       }},
      {"StageFailed",
       [] {
         Track t(Rate, 1.0);
         // Three downward slides with 0.02 seconds between them, each starting two semitones below
         // the last one's start. The first two fall by one semitone, the last by three.
         t.Tone(0, 0.3, Note(67), Note(66), Wave::Saw, 0.35, {0.01, 0, 0.05});
         t.Tone(0.32, 0.3, Note(65), Note(64), Wave::Saw, 0.35, {0.01, 0, 0.05});
         t.Tone(0.64, 0.36, Note(63), Note(60), Wave::Saw, 0.35, {0.01, 0, 0.12}, 0.4);
         return t;
       }},
      {"OpponentCandidate", [] { return Blip(0.05, 900, 900, Wave::Square, 0.015); }},
      {"OpponentConfirmed",
       [] {
         Track t(Rate, 0.6);
         // The two notes last 0.55 seconds together, as long as the held note under them, which
         // lies an octave below the first.
         Melody(t, 0, {{79, 0.1}, {86, 0.45}}, Wave::Triangle, 0.55, 0.25);
         t.Tone(0, 0.55, Note(67), Note(67), Wave::Sine, 0.3, {0.005, 0.3, 0.05});
         return t;
       }},
      // The rematch scene's trophy count: rising for trophies won, falling for trophies lost.
      {"TrophiesGained",
       [] {
         Track t(Rate, 0.9);
         // Climbs a major chord to its octave, 72, 76, 79, 84. TrophiesLost goes the other way
         // through a minor one, 72, 67, 63.
         Melody(t, 0, {{72, 0.09}, {76, 0.09}, {79, 0.09}, {84, 0.4}}, Wave::Triangle, 0.5, 0.2);
         return t;
       }},
      {"TrophiesLost",
       [] {
         Track t(Rate, 0.9);
         Melody(t, 0, {{72, 0.12}, {67, 0.12}, {63, 0.45}}, Wave::Triangle, 0.45, 0.2);
         return t;
       }},

      // ---- the crowd ----
      {"CrowdAmbience",
       [] {
         Track t(Rate, 6.0);
         t.Noise(0, 6.0, 0.8, 900, 900, {0.3, 0, 0.3}, 150);
         // Six swells of one second, starting at seconds 0 to 5, cover the whole track without a
         // gap.
         for (int k = 0; k < 6; ++k) t.Swell(k, 1.0, 0.75);
         return t;
       }},
      {"CrowdCheer",
       [] {
         Track t(Rate, 3.0);
         t.Noise(0, 3.0, 0.9, 1500, 2500, {0.4, 0, 1.0}, 250);
         t.Clicks(0.2, 2.5, 60, 0.3, 5000);
         return t;
       }},
      {"CrowdBoo",
       [] {
         Track t(Rate, 2.0);
         // Four voices at uneven distances, so they sound like a group and not a chord. Each falls
         // by 15 percent over the 2 seconds: 140 Hz ends at 119.
         for (double f : {140.0, 150.0, 163.0, 171.0}) t.Tone(0, 2.0, f, f * 0.85, Wave::Saw, 0.2, {0.3, 0, 0.5}, 0.2);
         t.Noise(0, 2.0, 0.2, 500, 400, {0.3, 0, 0.5});
         return t;
       }},
      {"CrowdApplause",
       [] {
         Track t(Rate, 3.0);
         t.Clicks(0, 3.0, 400, 0.6, 6000);
         t.Swell(0, 3.0, 0.3);
         return t;
       }},
      {"CrowdLaughter",
       [] {
         Track t(Rate, 2.0);
         // Ten bursts of 0.12 seconds, one every 0.18. Each is 6 Hz lower than the one before,
         // from 330 down to 276 at their starts; the last ends at 1.74.
         for (int k = 0; k < 10; ++k)
           t.Tone(k * 0.18, 0.12, 330 - k * 6, 300 - k * 6, Wave::Saw, 0.35, {0.01, 0.05, 0.03});
         t.Noise(0, 2.0, 0.15, 2000, 1500, {0.1, 0, 0.5}, 300);
         return t;
       }},
      {"CrowdIncident",
       [] {
         Track t(Rate, 0.6);
         t.Tone(0, 0.25, 2100, 2300, Wave::Sine, 0.6, {0.01, 0, 0.03}, 0.3);
         // Picks up at 2300, where the first whistle stopped, and falls after a break of 0.05
         // seconds.
         t.Tone(0.3, 0.3, 2300, 1900, Wave::Sine, 0.6, {0.01, 0, 0.05}, 0.3);
         return t;
       }},

      // ---- second crowd variants (a court's crowd draws between them) ----
      {"CrowdAmbience2",
       [] {
         Track t(Rate, 6.0);
         t.Noise(0, 6.0, 0.75, 700, 1100, {0.3, 0, 0.3}, 120);
         // Four swells of 1.4 seconds, one every 1.5, so 0.1 lies between them and the last ends
         // at 5.9.
         for (int k = 0; k < 4; ++k) t.Swell(k * 1.5, 1.4, 0.7);
         return t;
       }},
      {"CrowdCheer2",
       [] {
         Track t(Rate, 3.0);
         t.Noise(0, 3.0, 0.85, 1800, 2200, {0.25, 0, 1.2}, 300);
         t.Clicks(0.1, 2.8, 90, 0.25, 5500);
         return t;
       }},
      {"CrowdBoo2",
       [] {
         Track t(Rate, 2.0);
         // Three voices in place of CrowdBoo's four, each falling by 20 percent: 125 Hz ends at
         // 100.
         for (double f : {125.0, 138.0, 147.0}) t.Tone(0, 2.0, f, f * 0.8, Wave::Saw, 0.22, {0.4, 0, 0.6}, 0.25);
         t.Noise(0, 2.0, 0.2, 450, 350, {0.3, 0, 0.5});
         return t;
       }},
      {"CrowdApplause2",
       [] {
         Track t(Rate, 3.0);
         t.Clicks(0, 3.0, 280, 0.65, 5000);
         t.Swell(0.5, 2.5, 0.25);
         return t;
       }},
      {"CrowdLaughter2",
       [] {
         Track t(Rate, 2.0);
         // Eight bursts whose pitch climbs by 4 Hz each time, from 280 to 308, where
         // CrowdLaughter's sinks.
         for (int k = 0; k < 8; ++k)
           t.Tone(k * 0.22, 0.14, 280 + k * 4, 250 + k * 4, Wave::Saw, 0.35, {0.01, 0.05, 0.04});
         t.Noise(0, 2.0, 0.15, 1800, 1300, {0.1, 0, 0.5}, 250);
         return t;
       }},
      {"CrowdIncident2",
       [] {
         Track t(Rate, 0.8);
         t.Tone(0, 0.5, 520, 700, Wave::Square, 0.35, {0.02, 0, 0.1}, 0.2);
         return t;
       }},

      // ---- court birds: squishes ----
      {"BirdSquish1",
       [] {
         Track t(Rate, 0.35);
         t.Noise(0, 0.3, 0.8, 900, 300, {0.005, 0.05, 0.15});
         t.Tone(0, 0.2, 420, 140, Wave::Sine, 0.5, {0.005, 0, 0.1});
         return t;
       }},
      {"BirdSquish2",
       [] {
         Track t(Rate, 0.4);
         t.Noise(0, 0.35, 0.8, 1200, 400, {0.005, 0.05, 0.2});
         t.Tone(0.02, 0.25, 600, 180, Wave::Triangle, 0.45, {0.005, 0, 0.12});
         return t;
       }},

      // ---- music: menu, match, win, lose, rematch ----
      {"MusicMenu",
       [] {
         // The 16 lead entries span two bars, so the line is heard four times in the 8 bars, and
         // the four roots twice.
         return Loop(120, 8, {48, 53, 55, 48}, {72, 0, 76, 79, 76, 0, 74, 72, 69, 72, 74, 0, 76, 74, 72, 0},
                     Wave::Square, true);
       }},
      {"MusicMatch",
       [] {
         // At 140 beats a minute the 32 beats last about 13.7 seconds.
         return Loop(140, 8, {45, 45, 48, 50}, {69, 72, 76, 72, 69, 0, 76, 0, 74, 72, 71, 72, 74, 0, 0, 0},
                     Wave::Square, true);
       }},
      {"MusicWin",
       [] {
         Track t(MusicRate, 3.0);
         Melody(t, 0, {{67, 0.15}, {72, 0.15}, {76, 0.15}, {79, 0.45}, {76, 0.15}, {79, 1.0}}, Wave::Square, 0.35, 0.5);
         // The low line moves at 0.9, when the upper one has finished its first four notes. It
         // ends at 2.5, after the upper line's 2.05, and the rest of the track is quiet.
         Melody(t, 0, {{48, 0.9}, {55, 0.6}, {48, 1.0}}, Wave::Triangle, 0.45);
         // This clip does not go through Loop and main skips its name, so its level has to be set
         // here.
         t.Normalize(0.7);
         return t;
       }},
      {"MusicLose",
       [] {
         Track t(MusicRate, 3.0);
         Melody(t, 0, {{67, 0.4}, {66, 0.4}, {65, 0.4}, {64, 1.2}}, Wave::Triangle, 0.45, 0.8);
         // The step from 43 down to 40 comes at 1.2, together with the upper line's long last
         // note.
         Melody(t, 0, {{43, 1.2}, {40, 1.4}}, Wave::Triangle, 0.4);
         t.Normalize(0.7);
         return t;
       }},
      {"MusicRematch",
       [] {
         // Eight lead entries fill one bar, so the same bar is heard four times while the bass
         // moves beneath it. At 0.4 seconds a beat the loop lasts 6.4 seconds.
         return Loop(150, 4, {45, 44, 43, 44}, {57, 0, 57, 0, 60, 0, 57, 59}, Wave::Saw, true);
       }},
      // ---- the shoot-out ----
      {"ShootoutAdvance",
       [] {
         Track t(Rate, 0.45);
         Melody(t, 0, {{67, 0.07}, {71, 0.07}, {74, 0.07}, {79, 0.2}}, Wave::Square, 0.45, 0.12);
         return t;
       }},
      {"ShootoutMiss",
       [] {
         Track t(Rate, 0.4);
         t.Tone(0, 0.35, 330, 180, Wave::Triangle, 0.6, {0.005, 0.1, 0.1});
         return t;
       }},
      {"ShootoutFail",
       [] {
         Track t(Rate, 0.8);
         Melody(t, 0, {{64, 0.18}, {60, 0.18}, {55, 0.36}}, Wave::Square, 0.35, 0.2);
         return t;
       }},
      {"ShootoutMade",
       [] {
         Track t(Rate, 0.9);
         // Three notes of 0.1 seconds put the long last one at 0.3, where the noise joins it.
         Melody(t, 0, {{72, 0.1}, {76, 0.1}, {79, 0.1}, {84, 0.45}}, Wave::Triangle, 0.6, 0.3);
         t.Noise(0.3, 0.5, 0.25, 9000, 5000, {0.01, 0.2, 0.2});
         return t;
       }},
  };
}

}  // namespace

int main(int argc, char** argv) {
  // Five words are the program, the flag and its three paths. With any other count the flag is not
  // looked for, and the test for a single argument below decides.
  if (argc == 5 && std::string_view(argv[1]) == "--speak") {
    std::string error;
    int spoken = 0;
    if (!BakeSpokenClips(argv[2], argv[3], argv[4], spoken, error)) {
      std::fprintf(stderr, "sound_baker: %s\n", error.c_str());
      return 1;
    }
    std::printf("sound_baker: %d spoken clips baked again\n", spoken);
    return 0;
  }
  if (argc != 2) {
    std::fprintf(
        stderr,
        "usage: sound_baker OUTPUT_FOLDER\n       sound_baker --speak OUTPUT_FOLDER PLAYERS_JSON SCRIPT_JSON\n");
    return 2;
  }
  std::filesystem::path out(argv[1]);
  std::error_code ec;
  std::filesystem::create_directories(out, ec);
  // A folder that already exists is not an error. Checking here names the folder in the message
  // before any clip is made.
  if (ec) {
    std::fprintf(stderr, "sound_baker: cannot create %s: %s\n", out.c_str(), ec.message().c_str());
    return 1;
  }
  std::string error;
  for (const Clip& c : Clips()) {
    Track t = c.make();
    // Only the first five letters are compared, so a new clip whose name begins with Music must
    // set its own level, as Loop and the win and lose clips do.
    if (std::string_view(c.name).substr(0, 5) != "Music") t.Normalize(0.85);  // music sets its own level
    // The name goes into the path unchanged, spaces and ampersands included. The first file that
    // cannot be written ends the run, and those written before it stay.
    if (!WriteWav((out / (std::string(c.name) + ".wav")).string(), t, &error)) {
      std::fprintf(stderr, "sound_baker: %s\n", error.c_str());
      return 1;
    }
  }
  return 0;
}
