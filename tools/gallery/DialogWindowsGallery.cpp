// Gallery sheets of the editor's dialogs: the full-window message with one and with two texts, the
// two overwrite questions, the tooltip line, and the windows and centre-area pieces that nothing in
// the product shows yet.
#include "GallerySection.h"

#include "gui/editor/AddComp.h"
#include "gui/editor/CenterPanelQuickBar.h"
#include "gui/editor/MyDocumentWindow.h"
#include "gui/editor/NqMeessageWndw.h"
#include "gui/editor/NqMessageWindow.h"
#include "gui/editor/NqMidiLearnWndw2.h"
#include "gui/editor/NqOverWritePresetWndw.h"
#include "gui/editor/NqOverWritePresetWndw2.h"
#include "gui/editor/NqSaveAsWndw.h"
#include "gui/editor/NqTooltipPanel.h"
#include "gui/editor/RenameWndw.h"

namespace
{
using nqrender::ContactSheet;
using nqrender::ScopedBaseStyle;

const juce::Colour cellBackground (0xff303030);
const juce::Colour lightText (0xffdddddd), topBarRole (0xff080808), saveAsRole (0xff141414);

// Gives the cells of these sheets one common background. Callers pass a scale only where
// galleryScale does not suit, as for the full-window messages.
juce::Image render (juce::Component& component, int w, int h, float scale = galleryScale)
{
    return nqrender::renderComponent (component, w, h, scale, cellBackground);
}

// Draws at scale 1 because 1000 x 398 is already the size of the whole editor. The window lives
// only for this call; the returned image does not depend on it.
juce::Image renderMessage (const juce::String& text, const juce::String& secondText, float factor)
{
    NqMessageWindow window (text, secondText, factor, juce::Colour (0xff505050), lightText, juce::Colours::black,
                            juce::Colours::black, juce::Colours::black, juce::Colours::black);
    return render (window, 1000, 398, 1.0f);
}

void addMessages (ContactSheet& sheet, ScopedBaseStyle&)
{
    // The empty second text makes this the one-text form.
    sheet.add ("Message, one text (0.21), 1000 x 398", renderMessage ("Preset folder not found", {}, 0.21f));
    sheet.add ("Message, two texts (0.33), 1000 x 398",
               renderMessage ("Folder permission denied.", "Please check the folder permissions.", 0.21f));
}

void addQuestions (ContactSheet& sheet, ScopedBaseStyle&)
{
    // Shared by the top bar questions and the unit panel question. It is declared first so that it
    // outlives them, since they are built with a reference to it.
    NqGuiBase asker;

    // Builds a new question for each height, so the second layout starts from a fresh window and
    // not from one already sized to 85.
    for (const int height : { 85, 63 })
    {
        NqOverWritePresetWndw question (asker, "Overwrite existing file?", topBarRole, lightText, topBarRole, lightText,
                                        lightText, topBarRole);
        sheet.add ("Top bar question, 190 x " + juce::String (height), render (question, 190, height));
    }

    // Takes a null pointer where the other question takes the asker. The cell only draws the
    // window and presses nothing, so no answer is ever sent.
    NqOverWritePresetWndw2 exists (nullptr, "Bass", saveAsRole, lightText, saveAsRole, lightText, lightText, saveAsRole);
    sheet.add ("Already exists, 190 x 85", render (exists, 190, 85));

    NqOverWritePresetWndw unitQuestion (asker, "Overwrite existing file?", juce::Colour (0xff303030), lightText,
                                        juce::Colour (0xff2a2a2a), lightText, lightText, juce::Colour (0xff303030));
    // Shows the button in its on state without telling its listeners, so drawing the cell does not
    // act as an overwrite.
    unitQuestion.overwriteButton.setToggleState (true, juce::dontSendNotification);
    sheet.add ("Unit panel question, 190 x 63, Overwrite on", render (unitQuestion, 190, 63));
}

void addTooltipLine (ContactSheet& sheet, ScopedBaseStyle&)
{
    // The first entry names the tuple type, and the plain brace lists after it are converted to
    // that type. The cases are a short tip on a wide line, a long tip on a narrow one and an empty
    // tip on a line of double height.
    for (const auto& [width, height, tip] : { std::tuple<int, int, const char*> { 1000, 16, "Mute" },
                                              { 500, 16, "Toggles the step slur, if active step note will be streched "
                                                         "out to the next active trigger" },
                                              { 500, 32, "" } })
    {
        NqTooltipPanel line;
        line.getTooltipText().setText (tip, juce::dontSendNotification);
        // Only a line wider than 500 is drawn at scale 1. The 1000 wide line is therefore kept at
        // its own size, while both 500 wide lines use galleryScale.
        sheet.add ("Tooltip line " + juce::String (width) + " x " + juce::String (height),
                   render (line, width, height, width > 500 ? 1.0f : galleryScale));
    }
}

// Lets one list fill buttons and labels alike by finding the real type of each component at run
// time. An entry that is neither a button nor a label is passed over silently, so a missing text
// in a cell can mean a component of another type. Label texts are set without notifying listeners.
void setTexts (std::initializer_list<std::pair<juce::Component*, const char*>> texts)
{
    for (const auto& [component, text] : texts)
    {
        if (auto* button = dynamic_cast<juce::Button*> (component))
            button->setButtonText (text);
        else if (auto* label = dynamic_cast<juce::Label*> (component))
            label->setText (text, juce::dontSendNotification);
    }
}

void addUnbuiltWindows (ContactSheet& sheet, ScopedBaseStyle&)
{
    RenameWndw rename ("Pitch SEQ1", { juce::Colour (0xff141414), juce::Colour (0xff303030), lightText,
                                       juce::Colour (0xff303030), lightText, lightText, juce::Colour (0xff303030) });
    sheet.add ("RenameWndw 180 x 35", render (rename, 180, 35));

    NqSaveAsWndw saveAs (juce::Colour (0xff202020));
    // The constructor receives just a colour, so bracketed texts are filled in to show where each
    // part sits. Their numbers count from 1 while the array counts from 0: captions[0] shows
    // "(caption 1)".
    setTexts ({ { &saveAs.captions[0], "(caption 1)" }, { &saveAs.captions[1], "(caption 2)" },
                { &saveAs.captions[2], "(caption 3)" }, { &saveAs.captions[3], "(caption 4)" },
                { &saveAs.leftButton, "(left)" }, { &saveAs.rightButton, "(right)" } });
    sheet.add ("NqSaveAsWndw 200 x 220, captions filled in", render (saveAs, 200, 220));

    // Both MIDI learn windows below are built on this one component, so it must be declared before
    // them and outlive them.
    juce::Component control;
    NqMidiLearnWndw learn (control, "(text)", juce::Colour (0xff202020));
    setTexts ({ { &learn.buttons[0], "(button 1)" }, { &learn.buttons[1], "(button 2)" }, { &learn.labels[1], "(label 2)" } });
    sheet.add ("NqMidiLearnWndw 160 x 140", render (learn, 160, 140));

    NqMidiLearnWndw2 learn2 (control, "(text)", juce::Colour (0xff202020));
    // The numbering differs from the window above: buttons[0] is the top button here, so "(button
    // 1)" belongs to buttons[1] and "(button 2)" to buttons[2].
    setTexts ({ { &learn2.buttons[0], "(top button)" }, { &learn2.buttons[1], "(button 1)" },
                { &learn2.buttons[2], "(button 2)" }, { &learn2.labels[1], "(label 1)" }, { &learn2.labels[2], "(label 2)" } });
    sheet.add ("NqMidiLearnWndw2 160 x 200", render (learn2, 160, 200));

    NqMeessageWndw notice ("Saved", juce::Colour (0xff202020), lightText);
    sheet.add ("NqMeessageWndw 160 x 40", render (notice, 160, 40));

    MyDocumentWindow window ("Test", juce::Colour (0xff505050), juce::DocumentWindow::closeButton, {});
    window.setTitleBarHeight (22);
    // A native title bar is drawn by the window system and would be absent from an in-process
    // render. With JUCE's own bar, the 22 pixel title bar is part of the component and appears in
    // the image.
    window.setUsingNativeTitleBar (false);
    sheet.add ("MyDocumentWindow 200 x 140", render (window, 200, 140));
}

void addCentrePieces (ContactSheet& sheet, ScopedBaseStyle&)
{
    // The empty braces clear all flags first, so unit 0 is the only one marked as present. The
    // button and the menu below get the same flags.
    AddMenuContent::UnitFlags present {};
    present[0] = true;

    AddComp add (present);
    sheet.add ("AddComp 24 x 24", render (add, 24, 24));

    AddMenuContent menu (present);
    sheet.add ("AddMenuContent 320 x 80, Pitch SEQ1 present", render (menu, 320, 80));

    // State and viewport are declared before the bar, which is built with references to them, so
    // they are destroyed after it. The label is set before the bar is constructed, and the null
    // argument means that no undo manager records the change.
    juce::ValueTree guiState ("maintree");
    guiState.setProperty ("unitlabel1", "Pitch 1", nullptr);
    juce::Viewport view;
    CenterPanelQuickBar bar (guiState, view);
    sheet.add ("CenterPanelQuickBar 600 x 18, unit 1 labelled", render (bar, 600, 18));
}

// These objects are constructed at program start, and the functions above are reached only through
// their entries here. A new sheet needs an entry of its own, with its own id, or its function is
// never called.
const GallerySection::Registration registrations[] = {
    GallerySection::Registration ({ "editor-dialogs-messages", "Message windows", 1, addMessages }),
    GallerySection::Registration ({ "editor-dialogs-questions", "Overwrite questions", 2, addQuestions }),
    GallerySection::Registration ({ "editor-tooltip-line", "Tooltip line", 1, addTooltipLine }),
    GallerySection::Registration ({ "editor-dialogs-unbuilt", "Windows nothing shows yet", 3, addUnbuiltWindows }),
    GallerySection::Registration ({ "editor-centre-unbuilt", "Centre-area pieces nothing shows yet", 1, addCentrePieces }),
};
} // namespace
