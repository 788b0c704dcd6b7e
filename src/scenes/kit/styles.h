#pragma once

#include "scenes/kit/kit.h"

// What the kit's widgets share.
namespace gridwright::kit {

inline constexpr float buttonLip = 8;
inline constexpr float thinBorder = 3;

// A new child with a frame and one control.
template <class T, class... Args>
T& AddControl(ObjectRef parent, std::string name, const Place& place, Args&&... arguments) {
  return ui::AddFrame(parent, std::move(name), place)
      .Object()
      .Add<T>(std::forward<Args>(arguments)...);
}

ui::Shape RaisedShape(Tone tone);
ui::Shape WellShape(float radius = GetTheme().radius);
ui::Shape BarShape(Tone tone);

ui::TextStyle TextOfSize(float size, ui::Align align = ui::Align::Centre);
// Text that reads well on a raised shape of that tone.
ui::TextStyle TextOn(Tone tone, float size);

}  // namespace gridwright::kit
