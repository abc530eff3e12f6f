#pragma once
// Whole-file reads and writes. A write never leaves a file half written: the data goes to a
// temporary file beside the target, is flushed to disk, and is then renamed over the target,
// so after a crash the file holds either the old or the new text, never a mix.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

namespace AtomicFile {
// The temporary file beside `path` that a write goes through. Readers and listings skip it.
std::filesystem::path TemporaryPathOf(const std::filesystem::path& path);
bool IsTemporaryPath(const std::filesystem::path& path);

// Creates missing parent folders. On failure returns false, leaves the old file untouched and
// fills `error` when given.
bool Write(const std::filesystem::path& path, std::string_view data, std::string* error = nullptr);
// The whole file, or nothing (with `error` filled) when it is missing, unreadable, not a
// regular file or larger than `maxBytes` (see RegularFile).
inline constexpr size_t DefaultMaxReadBytes = 64u << 20;
std::optional<std::string> Read(const std::filesystem::path& path, std::string* error = nullptr,
                                size_t maxBytes = DefaultMaxReadBytes);

namespace testing {
// Crash simulation for tests that run in a child process: the next writes end the process
// with exit code 86 after that many bytes of the temporary file are written. nullopt: off.
void CrashAfterBytes(std::optional<size_t> bytes);
// The same, after that many whole writes (each renamed into place) from now on.
void CrashAfterWrites(std::optional<int> writes);
// Off: writes skip flushing to disk. A killed process loses nothing the system has, so tests
// that kill children many times skip the wait; on by default.
void SetFlushToDisk(bool on);
// A full disk or a read-only folder, for tests that run as root: every write fails with
// that error number until it is cleared. nullopt: off.
void FailWrites(std::optional<int> error);
inline constexpr int CrashExitCode = 86;
}  // namespace testing
}  // namespace AtomicFile

}  // namespace engine
