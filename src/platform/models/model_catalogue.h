#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/models/model.h"
#include "platform/models/statement.h"

namespace gridwright {

// The materials, models and shared parts that a set of model files defines.
class ModelCatalogue {
 public:
  void AddFile(const std::string& fileName, std::string_view text);

  // These give null for an unknown name.
  const Material* FindMaterial(std::string_view name) const;
  const Statement* FindDefinition(std::string_view name) const;

  const std::vector<std::string>& Names() const { return modelNames; }

 private:
  std::map<std::string, Material, std::less<>> materials;
  std::map<std::string, Statement, std::less<>> definitions;
  std::vector<std::string> modelNames;
};

}  // namespace gridwright
