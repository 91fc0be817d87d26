/*
 * Splits a text into plain and coloured spans, scanning left to right for one colour tag at a
 * time. ParseHex decides whether a tag's colour counts; a rejected tag stays in the plain text,
 * which is flushed as a span before the next coloured part. PlainText joins the same spans.
 */
#include "platform/RichText.h"

#include <cstdlib>

namespace platform {
namespace {

constexpr const char* kOpen = "<color=";
constexpr const char* kClose = "</color>";

std::optional<Color> ParseHex(const std::string& hex) {
  if ((hex.size() != 7 && hex.size() != 9) || hex[0] != '#') return std::nullopt;
  // strtol would quietly stop at a bad digit, so the digits are checked first.
  for (std::size_t i = 1; i < hex.size(); ++i)
    if (!std::isxdigit(static_cast<unsigned char>(hex[i]))) return std::nullopt;
  auto byte = [&](std::size_t at) {
    return static_cast<float>(std::strtol(hex.substr(at, 2).c_str(), nullptr, 16)) / 255.0f;
  };
  // "#ff8000" gives 1, 128/255 and 0, with alpha 1 because there is no fourth pair.
  return Color{byte(1), byte(3), byte(5), hex.size() == 9 ? byte(7) : 1.0f};
}

}  // namespace

bool HasRichText(const std::string& text) { return text.find(kOpen) != std::string::npos; }

std::vector<TextSpan> ParseRichText(const std::string& text) {
  std::vector<TextSpan> spans;
  std::string plain;
  std::size_t at = 0;
  auto flush = [&] {
    if (!plain.empty()) spans.push_back({plain, std::nullopt});
    plain.clear();
  };
  // For "a<color=#ff0000>b</color>c", open is 1, end 15 and close 17: spans "a", red "b", "c".
  while (at < text.size()) {
    const std::size_t open = text.find(kOpen, at);
    if (open == std::string::npos) break;
    const std::size_t end = text.find('>', open);
    const std::size_t close = end == std::string::npos ? end : text.find(kClose, end);
    std::optional<Color> c =
        end == std::string::npos ? std::nullopt : ParseHex(text.substr(open + 7, end - open - 7));
    if (!c || close == std::string::npos) {
      // Not a tag of ours: shown as written.
      plain += text.substr(at, open + 1 - at);
      // Resuming just past the '<' still finds a valid tag that begins inside the rejected one.
      at = open + 1;
      continue;
    }
    plain += text.substr(at, open - at);
    flush();
    std::string inner = text.substr(end + 1, close - end - 1);
    if (!inner.empty()) spans.push_back({std::move(inner), c});
    at = close + std::char_traits<char>::length(kClose);
  }
  plain += text.substr(std::min(at, text.size()));
  flush();
  return spans;
}

std::string PlainText(const std::string& text) {
  if (!HasRichText(text)) return text;
  std::string out;
  for (auto& s : ParseRichText(text)) out += s.text;
  return out;
}

}  // namespace platform
