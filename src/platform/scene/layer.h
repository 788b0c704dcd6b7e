#pragma once

#include <cstdint>

namespace gridwright {

// Cameras and physics queries choose objects by layer.
enum class Layer : std::uint8_t { Default, UI, Water, Block, MiniMap };

using LayerMask = std::uint32_t;

inline constexpr LayerMask allLayers = ~LayerMask{0};

template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
  return ((LayerMask{1} << static_cast<unsigned>(layers)) | ...);
}

constexpr bool Includes(LayerMask mask, Layer layer) { return (mask & MaskOf(layer)) != 0; }

}  // namespace gridwright
