// Looking at rendered pictures: the colour of a pixel and where a colour lies in a region.
#pragma once

#include <QImage>
#include <QRect>

#include <algorithm>
#include <climits>

namespace torvel::testing {

inline QRgb RgbAt(const QImage& image, int col, int row) {
    return image.pixel(col, row) & 0xFFFFFFu;
}

// Where pixels of one colour lie inside a region (clipped to the image).
struct ColourSpread {
    int count = 0;
    int minRow = INT_MAX;
    int maxRow = INT_MIN;
    int minCol = INT_MAX;
    int maxCol = INT_MIN;
    double meanRow = 0;
};

inline ColourSpread FindColour(const QImage& image, const QRect& region, QRgb colour) {
    ColourSpread s;
    const QRect r = region.intersected(image.rect());
    double rowSum = 0;
    for (int row = r.top(); row <= r.bottom(); ++row) {
        for (int col = r.left(); col <= r.right(); ++col) {
            if (RgbAt(image, col, row) != (colour & 0xFFFFFFu)) continue;
            ++s.count;
            rowSum += row;
            s.minRow = std::min(s.minRow, row);
            s.maxRow = std::max(s.maxRow, row);
            s.minCol = std::min(s.minCol, col);
            s.maxCol = std::max(s.maxCol, col);
        }
    }
    if (s.count > 0) s.meanRow = rowSum / s.count;
    return s;
}

inline int CountColour(const QImage& image, const QRect& region, QRgb colour) {
    return FindColour(image, region, colour).count;
}

// Pixels of a region that differ from a colour (text is smoothed, so its ink is not one colour).
inline int CountOther(const QImage& image, const QRect& region, QRgb colour) {
    const QRect r = region.intersected(image.rect());
    return r.width() * r.height() - CountColour(image, r, colour);
}

}  // namespace torvel::testing
