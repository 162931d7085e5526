#pragma once

// A plug-in document whose scale holds only D, with the scale switched on: the default pattern's
// C (note 48) then plays as D (50).
#include <juce_core/juce_core.h>

inline bool setOnlyDInTheScale (juce::XmlElement& document)
{
    auto* param = document.getChildByName ("param");

    if (param == nullptr)
        return false;

    document.setAttribute ("p8_scale_pwr", "1.0");

    for (int n = 1; n <= 7; ++n)
        param->setAttribute ("p8_scale_type1_wkey" + juce::String (n), n == 2 ? "1" : "0");

    for (int n = 1; n <= 5; ++n)
        param->setAttribute ("p8_scale_type1_bkey" + juce::String (n), "0");

    return true;
}
