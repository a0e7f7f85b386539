#pragma once

// Makes the front panel's bitmaps and icons known to the platform's picture
// registry under the resource ids the panel uses. Every picture is drawn in
// code for this program.
void RegisterPanelPictures();

// Resource ids of the panel's pictures.
namespace PanelPicture {
constexpr int IconProgram = 128;
constexpr int IconSatelliteOff = 131;
constexpr int IconSatelliteKey = 132;
constexpr int IconSatelliteOn = 133;
constexpr int BitmapLogo = 136;
constexpr int BitmapPowerOff = 137;
constexpr int BitmapPowerOn = 138;
constexpr int IconDialFirst = 142; // dial mode off; 143 to 150 the eight dial positions
constexpr int DialFrames = 9;
constexpr int BitmapProduct = 159;
constexpr int IconArrowUp = 161;
constexpr int IconArrowDown = 162;
constexpr int BitmapMeterMark = 164;
constexpr int BitmapLinkOpen = 165;
constexpr int BitmapLinkClosed = 166;
} // namespace PanelPicture
