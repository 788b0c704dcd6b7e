/*
 * Collects the statements of the model files into tables looked up by name. AddFile parses one
 * text and turns a material line into a Material at once, while a model or part is kept as its
 * parsed Statement for later use. Names are checked against everything added before, so a repeat
 * in a later file fails too. Materials have names of their own; models and parts share one set.
 */
#include "platform/models/model_catalogue.h"

#include <algorithm>
#include <array>
#include <utility>

namespace gridwright {
namespace {

// The position of a name is cast to MaterialSlot, so this order must match that enum.
constexpr std::array<std::string_view, materialSlotCount> slotNames{"body", "window", "trim",
                                                                    "roof", "lamp",   "scenery"};

// material NAME RRGGBB SLOT [glow=0..1]
Material ReadMaterial(const Statement& line) {
  line.Allow(3, "glow");
  const std::string& hex = line.Argument(1);
  // Checked before std::stoi, which would also accept a sign or 0x and stop quietly at a stray
  // character.
  if (hex.size() != 6 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
    line.Fail("'" + hex + "' is not a colour of six hexadecimal digits");
  }
  const int rgb = std::stoi(hex, nullptr, 16);
  const auto* slot = std::ranges::find(slotNames, line.Argument(2));
  if (slot == slotNames.end()) line.Fail("unknown slot '" + line.Argument(2) + "'");
  const float glow = line.Number(line.Option("glow", "0"));
  if (glow < 0 || glow > 1) line.Fail("glow must be from 0 to 1");
  // Shifts bind tighter than &. For ff8000 the bytes are 255, 128 and 0, giving about 1, 0.5 and
  // 0.
  return {glm::vec3(rgb >> 16, rgb >> 8 & 255, rgb & 255) / 255.0f,
          static_cast<MaterialSlot>(slot - slotNames.begin()), glow};
}

}  // namespace

void ModelCatalogue::AddFile(const std::string& fileName, std::string_view text) {
  for (Statement& line : ParseStatements(fileName, text)) {
    // A copy, because the line is moved into definitions below while its name serves as the key.
    const std::string name = line.Argument(0);
    if (line.keyword == "material") {
      if (materials.contains(name)) line.Fail("'" + name + "' is defined twice");
      materials.emplace(name, ReadMaterial(line));
    } else if (line.keyword == "model" || line.keyword == "part") {
      line.Allow(1, "");
      if (definitions.contains(name)) line.Fail("'" + name + "' is defined twice");
      if (line.keyword == "model") modelNames.push_back(name);
      definitions.emplace(name, std::move(line));
    } else {
      line.Fail("expected material, model or part");
    }
  }
}

const Material* ModelCatalogue::FindMaterial(std::string_view name) const {
  const auto found = materials.find(name);
  return found == materials.end() ? nullptr : &found->second;
}

const Statement* ModelCatalogue::FindDefinition(std::string_view name) const {
  const auto found = definitions.find(name);
  return found == definitions.end() ? nullptr : &found->second;
}

}  // namespace gridwright
