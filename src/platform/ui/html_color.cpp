/*
 * Turns a colour text into a Color by one of two routes: text without a leading '#' is looked up
 * in a name table, the rest is read as hex digits. Both end in FromBytes, which maps 0..255 to
 * 0..1.
 */
#include "platform/ui/html_color.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <utility>

namespace platform {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The colour names the game's texts may use, as 0xRRGGBBAA.
constexpr std::array<std::pair<const char*, std::uint32_t>, 22> kNamedColors{{
    {"red", 0xFF0000FF},     {"cyan", 0x00FFFFFF},   {"blue", 0x0000FFFF},      {"darkblue", 0x0000A0FF},
    {"lightblue", 0xADD8E6FF}, {"purple", 0x800080FF}, {"yellow", 0xFFFF00FF},  {"lime", 0x00FF00FF},
    {"fuchsia", 0xFF00FFFF}, {"white", 0xFFFFFFFF},  {"silver", 0xC0C0C0FF},    {"grey", 0x808080FF},
    {"gray", 0x808080FF},    {"black", 0x000000FF},  {"orange", 0xFFA500FF},    {"brown", 0xA52A2AFF},
    {"maroon", 0x800000FF},  {"green", 0x008000FF},  {"olive", 0x808000FF},     {"navy", 0x000080FF},
    {"teal", 0x008080FF},    {"magenta", 0xFF00FFFF},
}};

Color FromBytes(int r, int g, int b, int a) {
  return Color{static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
               static_cast<float>(a) / 255.0f};
}

Color FromRgba(std::uint32_t rgba) {
  return FromBytes(static_cast<int>((rgba >> 24) & 0xFF), static_cast<int>((rgba >> 16) & 0xFF),
                   static_cast<int>((rgba >> 8) & 0xFF), static_cast<int>(rgba & 0xFF));
}

}  // namespace

std::optional<Color> ParseHtmlColor(const std::string& text) {
  if (text.empty()) return std::nullopt;
  if (text[0] != '#') {
    std::string lower = text;
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const auto& [name, rgba] : kNamedColors) {
      if (lower == name) return FromRgba(rgba);
    }
    return std::nullopt;
  }
  const std::string hex = text.substr(1);
  std::array<int, 8> digits{};
  for (std::size_t i = 0; i < hex.size(); ++i) {
    // The length test must come first, so a ninth digit is refused before it is written past the
    // array.
    if (i >= digits.size() || (digits[i] = HexDigit(hex[i])) < 0) return std::nullopt;
  }
  // Alpha starts at 255, so the forms without alpha digits come out opaque.
  std::array<int, 4> bytes{0, 0, 0, 255};
  if (hex.size() == 3 || hex.size() == 4) {
    // Times 17 repeats the digit: 8 becomes 136, which is 0x88, and F becomes 255.
    for (std::size_t i = 0; i < hex.size(); ++i) bytes[i] = digits[i] * 17;
  } else if (hex.size() == 6 || hex.size() == 8) {
    // Two digits make one byte: "A5" gives 10 * 16 + 5 = 165.
    for (std::size_t i = 0; i < hex.size() / 2; ++i) bytes[i] = digits[2 * i] * 16 + digits[2 * i + 1];
  } else {
    // A lone "#" and lengths such as 2 or 5 end here.
    return std::nullopt;
  }
  return FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

}  // namespace platform
