// PictureScale: the mapping between a picture's user coordinates and the pixels of its drawing
// area. Plain arithmetic, no Qt, so the mapping can be checked on its own.
#pragma once

namespace torvel {

// (left, top) is the user position of the drawing area's upper left corner; width and height
// are the signed user extents of the whole area (a negative height makes y grow upward).
// Pixel coordinates are continuous: pixel i covers [i, i + 1).
struct PictureScale {
    double left = 0;
    double top = 0;
    double width = 1;
    double height = 1;
    int pixelWidth = 1;   // drawing area [px]
    int pixelHeight = 1;  // [px]

    double PixelX(double x) const { return (x - left) * pixelWidth / width; }
    double PixelY(double y) const { return (y - top) * pixelHeight / height; }
    double UserX(double px) const { return left + px * width / pixelWidth; }
    double UserY(double py) const { return top + py * height / pixelHeight; }

    // Lengths, always positive: user units per pixel count and back.
    double UserWidthOf(double pixels) const { return pixels * Abs(width) / pixelWidth; }
    double UserHeightOf(double pixels) const { return pixels * Abs(height) / pixelHeight; }
    double PixelsOfWidth(double userWidth) const {
        return Abs(userWidth) * pixelWidth / Abs(width);
    }
    double PixelsOfHeight(double userHeight) const {
        return Abs(userHeight) * pixelHeight / Abs(height);
    }

    // The pixel that holds a user point (the floor of its continuous coordinate).
    int PixelColumn(double x) const { return Floor(PixelX(x)); }
    int PixelRow(double y) const { return Floor(PixelY(y)); }

private:
    static double Abs(double v) { return v < 0 ? -v : v; }
    // A tiny allowance keeps a point that maps back exactly onto a pixel edge in that pixel.
    static int Floor(double p) {
        const double q = p + 1e-9;
        const int i = static_cast<int>(q);
        return (q < 0 && i != q) ? i - 1 : i;
    }
};

}  // namespace torvel
