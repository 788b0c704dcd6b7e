#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/models/model.h"

namespace gridwright {

// The models and materials of content/models (see docs/content.md). A model is built on first use
// and lives as long as the process, so its address may key a cache. An unknown name or a broken
// file throws FatalError.
const Model& GetModel(std::string_view name);
const Material& GetMaterial(std::string_view name);

// Every model in the order of the files, without the parts that only other models use.
std::vector<std::string> ModelNames();

}  // namespace gridwright
