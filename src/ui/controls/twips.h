// Positions and sizes of controls are in twips (1/1440 inch); the screen's twips per pixel
// turns them into pixels (15 at 96 DPI).
#pragma once

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace torvel {

inline double TwipsPerPixelX() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
    return 1440.0 / (dpi > 0 ? dpi : 96.0);
}

inline double TwipsPerPixelY() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    return 1440.0 / (dpi > 0 ? dpi : 96.0);
}

inline int TwipsToPixelsX(double twips) {
    return static_cast<int>(std::lround(twips / TwipsPerPixelX()));
}
inline int TwipsToPixelsY(double twips) {
    return static_cast<int>(std::lround(twips / TwipsPerPixelY()));
}
inline double PixelsToTwipsX(int pixels) {
    return pixels * TwipsPerPixelX();
}
inline double PixelsToTwipsY(int pixels) {
    return pixels * TwipsPerPixelY();
}

}  // namespace torvel
