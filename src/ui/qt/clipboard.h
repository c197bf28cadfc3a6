// The system clipboard for text and pictures.
#pragma once

#include <QImage>

#include <string>

namespace torvel {

class Clipboard {
public:
    static void Clear();
    static void SetText(const std::string& text);
    static void SetImage(const QImage& image);
    static std::string Text();
    static QImage Image();
};

}  // namespace torvel
