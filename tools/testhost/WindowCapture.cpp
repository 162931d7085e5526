/*
 * Copies part of the root window into a JUCE image. The area is clipped to the screen, pending
 * requests are flushed through, and the server's pixels are converted one by one using the colour
 * masks that came with them. An empty area or a failed read gives a null image.
 */
#include "testhost/WindowCapture.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace
{
// The 8-bit channel value of `pixel` under `mask`.
juce::uint8 channel (unsigned long pixel, unsigned long mask)
{
    if (mask == 0)
        return 0;

    int shift = 0;

    // Finds the mask's lowest set bit; a zero mask would never end the loop. For mask 0xF800 the
    // shift is 11 and the maximum 31, so a field of 16 becomes 16 * 255 / 31 = 131.
    while (((mask >> shift) & 1) == 0)
        ++shift;

    const auto maximum = mask >> shift;
    return (juce::uint8) (((pixel & mask) >> shift) * 255 / maximum);
}

juce::Image toImage (XImage& pixels)
{
    juce::Image image (juce::Image::RGB, pixels.width, pixels.height, false);
    const juce::Image::BitmapData bitmap (image, juce::Image::BitmapData::writeOnly);

    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x)
        {
            const auto pixel = XGetPixel (&pixels, x, y);
            bitmap.setPixelColour (x, y, juce::Colour (channel (pixel, pixels.red_mask), channel (pixel, pixels.green_mask),
                                                       channel (pixel, pixels.blue_mask)));
        }

    return image;
}
} // namespace

juce::Image WindowCapture::capture (XDisplay& display, juce::Rectangle<int> screenArea)
{
    const auto area = screenArea.getIntersection (display.getScreenArea());

    if (area.isEmpty())
        return {};

    display.sync();
    auto* pixels = XGetImage (display.get(), DefaultRootWindow (display.get()), area.getX(), area.getY(),
                              (unsigned int) area.getWidth(), (unsigned int) area.getHeight(), AllPlanes, ZPixmap);

    if (pixels == nullptr)
        return {};

    auto image = toImage (*pixels);
    XDestroyImage (pixels);
    return image;
}
