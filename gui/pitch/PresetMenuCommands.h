#pragma once

// The command ids of every unit and side-panel preset menu; listed presets follow from the first
// preset id of the panel kind.
struct PresetMenuCommands
{
    static constexpr int saveCommand = 1000;
    static constexpr int saveAsCommand = 1001;
    static constexpr int openFolderCommand = 1002;
    static constexpr int setFolderCommand = 1003;
    static constexpr int initialiseCommand = 1004;
};
