/*
 * Loads the model files once, on the first request, and builds each model when it is first asked
 * for. GetModel and GetMaterial hand out references into function-level statics, which stay valid
 * because a std::map does not move its entries and nothing here removes any.
 */
#include "platform/models/model_library.h"

#include "platform/core/content.h"
#include "platform/core/errors.h"
#include "platform/models/model_assembly.h"

namespace gridwright {
namespace {

const ModelCatalogue& Catalogue() {
  static const ModelCatalogue catalogue = [] {
    ModelCatalogue loaded;
    for (const std::string& name : ListContentFolder("models")) {
      if (!name.ends_with(".txt")) continue;
      loaded.AddFile(ContentPath("models/" + name), ReadContentFile("models/" + name));
    }
    return loaded;
  }();
  return catalogue;
}

}  // namespace

const Model& GetModel(std::string_view name) {
  static std::map<std::string, Model, std::less<>> built;
  auto found = built.find(name);
  // AssembleModel runs before emplace, so if it throws, no entry is left and the next call tries
  // again.
  if (found == built.end()) found = built.emplace(name, AssembleModel(Catalogue(), name)).first;
  return found->second;
}

const Material& GetMaterial(std::string_view name) {
  const Material* material = Catalogue().FindMaterial(name);
  if (material == nullptr) throw FatalError("There is no material '" + std::string(name) + "'");
  return *material;
}

std::vector<std::string> ModelNames() { return Catalogue().Names(); }

}  // namespace gridwright
