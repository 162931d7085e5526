#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>

// What the two overwrite questions share: one line of text over the buttons "Overwrite" (command
// id 0) and "Save as new" (command id 1), shown in a call-out box that owns the question. Colours
// c1..c6: background, text, button, button on, button text off, button text on.
class OverwriteQuestion : public juce::Component
{
public:
    struct Layout
    {
        juce::Rectangle<int> text, overwrite, saveAsNew;
    };

    static constexpr int overwriteCommand = 0;
    static constexpr int saveAsNewCommand = 1;

    static Layout computeLayout (int w, int h);

    void paint (juce::Graphics& g) override;
    void resized() override;

    // The one line the question shows.
    const juce::String& getQuestionText() const noexcept { return line; }
    const Layout& getLayout() const noexcept { return layout; }

protected:
    // One share of a shared style, held by the question for as long as its buttons use it.
    using StyleShare = std::shared_ptr<juce::LookAndFeel>;

    template <typename Style>
    static StyleShare shareOf()
    {
        auto share = std::make_shared<juce::SharedResourcePointer<Style>>();
        return { share, &share->get() };
    }

    // Adds both buttons with their texts, the style, colours and command ids; a click goes to answer.
    OverwriteQuestion (const juce::String& questionLine, StyleShare buttonStyle,
                       const std::array<juce::Colour, 6>& colours);

    virtual void answer (int commandId) = 0;

    const std::array<juce::Colour, 6> colours;

private:
    const juce::String line;
    const StyleShare style;  // declared before the buttons, so released after them
    Layout layout;

public:
    juce::TextButton overwriteButton { "Overwrite" }, saveAsNewButton { "Save as new" };
};
