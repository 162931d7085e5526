#pragma once

// The editor's primary base: the command dispatcher that the main menu, the preset browser and
// the top bar's save buttons reach the editor through.
class NqMainMenuHandler
{
public:
    virtual ~NqMainMenuHandler() = default;

    virtual void handleMenuCommand (int) {}
};
