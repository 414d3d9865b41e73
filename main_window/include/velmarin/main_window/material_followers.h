// SPDX-License-Identifier: MIT
// The windows 物質を作る opens for its material, made here so that the
// material window needs neither window.
#pragma once

namespace velmarin::material_window {
class MaterialWindow;
}

namespace velmarin::main_window {

// Gives `window` the makers of its attenuation and electrons windows.
void giveFollowers(material_window::MaterialWindow &window);

} // namespace velmarin::main_window
