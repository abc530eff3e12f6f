// The backup text deflated with zlib, kept in the data folder beside the plain text.

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/crypto/compression.h"
#include "engine/storage/atomic_file.h"
#include "src/profile/save_data.h"

namespace slamvik {

namespace {
// The file names begin with "/", so they are joined without a separator.
std::string InDataFolder(const char* name) { return Application::persistentDataPath() + name; }
}  // namespace

// Deflating comes before writing, so a failed deflate leaves the file as it was. A failed write
// returns nothing, even though the compressed bytes exist by then.
std::optional<Bytes> SaveData::CompressDataString(std::string_view saveDataCSV) {
  std::string error;
  std::optional<Bytes> compressed = Compression::Deflate(BytesOf(saveDataCSV), Compression::BestSpeed, &error);
  if (!compressed) {
    Log::Error(error);
    return std::nullopt;
  }
  if (!AtomicFile::Write(InDataFolder(CompressedFileName), TextOf(*compressed), &error)) {
    Log::Error(Log::Text("Cannot write '", CompressedFileName, "': ", error));
    return std::nullopt;
  }
  Log::Warning(Log::Text("Uncompressed Length: ", saveDataCSV.size()));
  Log::Warning(Log::Text("Compressed Length: ", compressed->size()));
  return compressed;
}

// Turns the error text from Inflate into a log line, so the caller sees only an empty result.
std::optional<std::string> SaveData::DeCompressDataToString(const Bytes& bytes) {
  std::string error;
  std::optional<Bytes> inflated = Compression::Inflate(bytes, &error);
  if (!inflated) {
    Log::Error(error);
    return std::nullopt;
  }
  return TextOf(*inflated);
}

// A missing file is passed over. Since the inflated text is dropped, what remains of the call is
// the error logged when inflating fails.
void SaveData::GetDataString() {
  if (auto compressed = AtomicFile::Read(InDataFolder(CompressedFileName)))
    (void)DeCompressDataToString(BytesOf(*compressed));
  (void)AtomicFile::Read(InDataFolder(PlainFileName));
}

}  // namespace slamvik
