#pragma once

#include "scenes/kit/kit.h"

namespace gridwright {

// A tile of a settings list, with a "Title" and a "Caption". The 280 at its right end are free for
// a control, such as a toggle at `ui::Right(24, 0, 132, 68)`.
ui::Image& AddSettingRow(ui::ObjectRef column, std::string name, std::string picture,
                         std::string title, std::string caption);

// The same on the options panel, once the menus are built. It has room for two.
ui::Image& AddOptionRow(std::string name, std::string picture, std::string title,
                        std::string caption);

}  // namespace gridwright
