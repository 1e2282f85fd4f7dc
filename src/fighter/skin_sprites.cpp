/*
 * Turns a text reference into a sprite cut from a fighter sheet. The part before the hash is
 * compared with the sheet paths of every kind and side, the part after it with the piece names,
 * and the art table then supplies rect and pivot. Each failure returns null, so callers must check
 * the result.
 */
#include "fighter/skin_sprites.h"

#include <set>
#include <string_view>

#include "core/fighter_art.h"
#include "fighter/templates.h"
#include "platform/log.h"
#include "platform/render/render_service.h"
#include "platform/render/sprite.h"

namespace game {
namespace {

constexpr FighterKind kKinds[] = {FighterKind::Ragdoll, FighterKind::Android, FighterKind::Bambo, FighterKind::Bone};

// Logs a reference that resolves to nothing, the first time only.
void ReportUnresolved(const std::string& reference, const char* why) {
  static std::set<std::string> reported;
  // insert reports false for a reference already in the set, which silences repeats even if the
  // reason differs.
  if (!reported.insert(reference).second) return;
  platform::Log().warn("skin piece '{}' {}; the part keeps its sprite", reference, why);
}

}  // namespace

std::shared_ptr<platform::Sprite> ResolveSkinSprite(platform::Runtime& runtime, const std::string& reference) {
  const std::size_t mark = reference.rfind('#');
  if (mark == std::string::npos) {
    ReportUnresolved(reference, "has no '#<piece>'");
    return nullptr;
  }
  const std::string sheet = reference.substr(0, mark);
  // A trailing hash gives an empty name, which matches no piece and ends in the last report.
  const std::string_view pieceName = std::string_view(reference).substr(mark + 1);
  const FighterKind* kind = nullptr;
  for (const FighterKind& k : kKinds) {
    // Either side identifies the kind; the side itself survives in `sheet`, which is the texture
    // loaded below.
    if (FighterSheetPath(k, true) == sheet || FighterSheetPath(k, false) == sheet) kind = &k;
  }
  if (!kind) {
    ReportUnresolved(reference, "names no fighter sheet");
    return nullptr;
  }
  for (int p = 0; p < kFighterPieceCount; ++p) {
    const auto piece = static_cast<FighterPiece>(p);
    if (PieceNameOf(piece) != pieceName) continue;
    const FighterPieceArt& art = FighterPieceArtOf(*kind, piece);
    auto texture = platform::RenderService::Of(runtime).LoadTexture(sheet);
    // `pieceName` only views into `reference`, so the sprite is given a string of its own.
    return platform::Sprite::Create(texture, art.rect, art.pivot, kFighterPixelsPerUnit, std::string(pieceName));
  }
  ReportUnresolved(reference, "names no fighter piece");
  return nullptr;
}

}  // namespace game
