#pragma once
// The spoken clips: each catalogue player's name calls, "<SecondName> 1_1_P.wav" (plain) and
// "<SecondName> 1_1_E.wav" (excited), and every text of the commentary script: a line's,
// introduction's or call-out's variant i as "Commentary/<key>_<i>.wav" (from 1), a court's as
// "<shortCode>_Court.wav", and the rematch scene's opponent lines as "Speech/<Line>.wav". A
// manifest beside them ("spoken.manifest.json") keeps what each file says and how, so a bake
// speaks again only the clips whose text or voice changed.

#include <string>

namespace sound_baker {

// False, with `error` set, on an unreadable input, a name that cannot be a file name, or a
// synthesizer failure. `spoken` counts the clips spoken this time.
bool BakeSpokenClips(const std::string& outFolder, const std::string& playersJson, const std::string& scriptJson,
                     int& spoken, std::string& error);

}  // namespace sound_baker
