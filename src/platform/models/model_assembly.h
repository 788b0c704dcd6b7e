#pragma once

#include <string_view>

#include "platform/models/model_catalogue.h"

namespace gridwright {

// Turns a definition into triangles. Throws FatalError with the file and line of any mistake.
Model AssembleModel(const ModelCatalogue& catalogue, std::string_view name);

}  // namespace gridwright
