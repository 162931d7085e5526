#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

// Ties a control to a value-tree property for the control's lifetime. The property is created with
// the initial value when the tree lacks it (listeners hear that once); an existing property is kept
// whatever its type. From then on edits flow both ways: a user edit writes the property, a change
// made elsewhere moves the control on a later message-loop turn. Reads and writes take the tree's
// lock, so a host saving or loading state on another thread never sees a half-made edit.
// Message thread only.

// Created as a double (the default widened); the range is set before the value is bound. A
// double-click, or a click with Alt held, returns the slider to the default. The slider shows a
// stored value outside its range or steps held within them, and one that is not a finite number
// as the default, without writing anything back: the property changes only when the slider does.
void bindSliderToProperty (juce::ValueTree tree, const juce::Identifier& key, float defaultValue,
                           juce::NormalisableRange<double> range, juce::Slider& slider);

// The same for a stored number that means another one on screen: `shownFor` turns the stored
// number into the one the slider shows, before it is held within the range. Still nothing is
// written back.
void bindSliderToProperty (juce::ValueTree tree, const juce::Identifier& key, float defaultValue,
                           juce::NormalisableRange<double> range, juce::Slider& slider,
                           std::function<double (double)> shownFor);

// Created as the integer 0 or 1; the toggle state refers to the property.
void bindButtonToProperty (juce::ValueTree tree, const juce::Identifier& key, bool defaultValue,
                           juce::Button& button);

// Created as the integer 48 whatever the field; the item of the stored id is selected with
// notification, so the box's listeners hear the selection once.
void bindComboBoxToProperty (juce::ValueTree tree, const juce::Identifier& key, juce::ComboBox& comboBox);

// Created as the default text, which the label then shows at once; an existing text is shown as
// it is.
void bindLabelToProperty (juce::ValueTree tree, const juce::Identifier& key, const juce::String& defaultText,
                          juce::Label& label);
