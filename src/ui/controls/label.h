// Label: a caption that wraps inside the label, left-aligned or centred, with or without a
// border. "&&" in a caption shows as "&"; a single "&" marks a mnemonic and is not shown.
#pragma once

#include <string>

#include "ui/controls/control.h"

namespace torvel {

class Label : public Control {
public:
    enum class Alignment { Left, Right, Center };

    Label(Container& container, const std::string& caption, double left, double top, double width,
          double height);

    // The widget shows a new caption when Qt next shows it (see WindowSystem).
    std::string Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

    void SetAlignment(Alignment alignment);
    void SetBorder(bool bordered);
    // Transparent labels show their container's background.
    void SetTransparent(bool transparent);

    void OnClick(ClickHandler handler);

protected:
    void ApplyColours() override;
    // The caption as well as the Enabled property.
    void ApplyLook() override;

private:
    std::string caption_;
    bool transparent_ = false;
};

// The text a caption shows: "&&" becomes "&", a lone "&" disappears.
std::string ShownCaption(const std::string& caption);

// A straight line between two points of its container, twips.
class Line : public Control {
public:
    Line(Container& container, double x1, double y1, double x2, double y2, int widthPixels = 1);

    double X1() const { return x1_; }
    double Y1() const { return y1_; }
    double X2() const { return x2_; }
    double Y2() const { return y2_; }
    int LineWidth() const { return lineWidth_; }

protected:
    void ApplyColours() override;

private:
    double x1_, y1_, x2_, y2_;
    int lineWidth_;
};

}  // namespace torvel
