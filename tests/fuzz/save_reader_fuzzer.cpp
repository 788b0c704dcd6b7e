#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "state/saves/files/decode.h"
#include "state/saves/files/encode.h"
#include "state/saves/nrbf/graph.h"

namespace gridwright {
namespace {

// Any bytes are either refused, or give a root that survives being saved and loaded again.
template <class Root>
void Check(std::string_view bytes) {
  Root root;
  try {
    Decode(bytes, root);
  } catch (const nrbf::FormatError&) {
    return;
  }
  Root again;
  Decode(Encode(root), again);
  if (again != root) std::abort();
}

template <class... Roots>
void CheckAsEach(std::string_view bytes) {
  (Check<Roots>(bytes), ...);
}

}  // namespace
}  // namespace gridwright

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace gridwright;
  CheckAsEach<CustomClassDataSaveIntArray, RanksEnumSerializable, GameInitBoolsCustomType,
              BlockToSave, BlockMap, HealthMap, ChainNamesMap, StockMap, TreesMap, ConsumerMap>(
      {reinterpret_cast<const char*>(data), size});
  return 0;
}
