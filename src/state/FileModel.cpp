/*
 * Turns an enciphered resource into UTF-8 text and writes such resources back. Loading reduces the
 * given path to its last segment, fetches the bytes from the resource service, deciphers them and
 * only then looks for a byte-order mark, since the mark is enciphered along with the text. Saving
 * takes UTF-8 text, enciphers its bytes on request and writes them without adding a mark. The one
 * piece of state is the data folder, a process-wide string used for building scratch paths.
 */
#include "state/FileModel.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/Resources.h"
#include "platform/Services.h"
#include "state/OrvEncryption.h"

namespace state {

namespace {

std::string& DataFolder() {
  static std::string folder = "./";
  return folder;
}

// Writes one code point as one to four UTF-8 bytes. Surrogates and values above 0x10FFFF have no
// UTF-8 form, so they are replaced first. For example, U+20AC takes the three-byte branch and
// gives E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

std::string DecodeUtf16(const std::vector<std::uint8_t>& b, std::size_t start, bool bigEndian) {
  std::string out;
  out.reserve(b.size());
  auto unit = [&](std::size_t i) -> char16_t {
    return bigEndian ? static_cast<char16_t>((b[i] << 8) | b[i + 1])
                     : static_cast<char16_t>((b[i + 1] << 8) | b[i]);
  };
  std::size_t i = start;
  while (i + 1 < b.size()) {
    char16_t u = unit(i);
    i += 2;
    // A high surrogate is joined with the next unit only when that is a low one: D83D DE00 gives
    // 0x10000 + (0x3D << 10) + 0x200 = U+1F600. Otherwise the next unit is not consumed and is
    // decoded on its own in the next round.
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < b.size()) {
      char16_t low = unit(i);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        i += 2;
        AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (low - 0xDC00));
        continue;
      }
    }
    AppendUtf8(out, u);  // a lone surrogate becomes U+FFFD there
  }
  if (i < b.size()) AppendUtf8(out, 0xFFFD);  // a stray odd byte at the end
  return out;
}

std::string DecodeUtf32(const std::vector<std::uint8_t>& b, std::size_t start, bool bigEndian) {
  std::string out;
  out.reserve(b.size() / 2);
  std::size_t i = start;
  for (; i + 3 < b.size(); i += 4) {
    char32_t cp = bigEndian ? (char32_t(b[i]) << 24) | (char32_t(b[i + 1]) << 16) | (char32_t(b[i + 2]) << 8) | b[i + 3]
                            : (char32_t(b[i + 3]) << 24) | (char32_t(b[i + 2]) << 16) | (char32_t(b[i + 1]) << 8) | b[i];
    AppendUtf8(out, cp);
  }
  // One to three leftover bytes cannot form a unit and together give a single U+FFFD.
  if (i < b.size()) AppendUtf8(out, 0xFFFD);
  return out;
}

}  // namespace

std::string FileModel::GetLoadResourcePath(const std::string& resourceName) { return "Config/" + resourceName; }

std::string FileModel::LastSegment(const std::string& resourcePath) {
  auto slash = resourcePath.find_last_of('/');
  return slash == std::string::npos ? resourcePath : resourcePath.substr(slash + 1);
}

std::optional<std::string> FileModel::LoadTextResource(const std::string& resourcePath, bool decrypt) {
  // "Config/PetData" and "PetData" therefore name the same resource.
  const std::string name = LastSegment(resourcePath);
  const std::string path = GetLoadResourcePath(name);
  platform::Log::Info("####### Load config encry:{0} -> {1}", name, path);
  auto* resources = platform::Services::Get<platform::IResources>();
  // A missing service looks the same to the caller as a missing resource.
  if (!resources) return std::nullopt;
  auto bytes = resources->LoadBytes(path);
  if (!bytes) return std::nullopt;
  if (decrypt) *bytes = OrvEncryption::SimpleDecryptBytes(*bytes);
  return DecodeText(*bytes);
}

// "LevelData" stays as it is for stage 1 and becomes "LevelData2" for stage 2.
std::string FileModel::StageConfigName(const std::string& baseName, int stage) {
  return stage == 1 ? baseName : baseName + std::to_string(stage);
}

std::string FileModel::DecodeText(const std::vector<std::uint8_t>& b) {
  auto starts = [&](std::initializer_list<std::uint8_t> bom) {
    if (b.size() < bom.size()) return false;
    std::size_t i = 0;
    for (auto x : bom)
      if (b[i++] != x) return false;
    return true;
  };
  // UTF-32 LE first: its mark begins with the UTF-16 LE one.
  if (starts({0xFF, 0xFE, 0x00, 0x00})) return DecodeUtf32(b, 4, false);
  if (starts({0x00, 0x00, 0xFE, 0xFF})) return DecodeUtf32(b, 4, true);
  if (starts({0xEF, 0xBB, 0xBF})) return std::string(b.begin() + 3, b.end());
  if (starts({0xFF, 0xFE})) return DecodeUtf16(b, 2, false);
  if (starts({0xFE, 0xFF})) return DecodeUtf16(b, 2, true);
  return std::string(b.begin(), b.end());
}

bool FileModel::SaveTextResource(const std::string& resourceName, const std::string& data, bool encrypt) {
  return SaveTextResourceTo("Config", resourceName, data, encrypt);
}

bool FileModel::SaveTextResourceTo(const std::string& folder, const std::string& resourceName,
                                   const std::string& data, bool encrypt) {
  // The text is enciphered as UTF-8 bytes, the unit the loader deciphers, so every text
  // (whatever its characters) survives the trip.
  std::vector<std::uint8_t> bytes(data.begin(), data.end());
  if (encrypt) bytes = OrvEncryption::SimpleEncryptBytes(bytes);
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  // Binary mode keeps newline translation from altering the bytes, which would break deciphering.
  // A folder that could not be created shows up here as a failed open.
  std::ofstream out(std::filesystem::path(folder) / resourceName, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so a late write error is still seen by the check below.
  out.close();
  return static_cast<bool>(out);
}

std::string FileModel::GetSaveResourcePath(const std::string& resourceName) {
  std::string tmp = ApplicationDataFolder() + "tmp/";
  std::error_code ec;
  std::filesystem::create_directories(tmp, ec);
  return tmp + resourceName;
}

void FileModel::EraseExternalTextResource(const std::string&) {}

std::string FileModel::ApplicationDataFolder() { return DataFolder(); }

void FileModel::SetApplicationDataFolder(const std::string& folder) {
  // "out" becomes "out/", because file and folder names are appended directly. An empty folder
  // stays empty, which makes the paths relative to the working folder.
  DataFolder() = folder.empty() || folder.back() == '/' ? folder : folder + "/";
}

}  // namespace state
