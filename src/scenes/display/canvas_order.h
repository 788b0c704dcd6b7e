#pragma once

// The screen canvases of the game scene, from back to front.
namespace gridwright::canvas_order {

inline constexpr int display = 10;
inline constexpr int buildMenu = 20;
inline constexpr int window = 30;  // The picker and the stock panel.
inline constexpr int minimap = 40;
inline constexpr int warehouseShop = 45;
inline constexpr int messageLine = 50;
inline constexpr int highlight = 60;
inline constexpr int menus = 70;
inline constexpr int prompt = 80;
inline constexpr int dialog = 90;  // The store's sheet, the advertisement and the reset.
inline constexpr int loading = 100;

}  // namespace gridwright::canvas_order
