#pragma once

#include "core/NqMarlov3AudioProcessor.h"
#include "state/StepWindow.h"

// Every snapshot of every unit stored: the fullest state the plug-in writes.
inline void storeEverySnapshot (NqMarlov3AudioProcessor& processor)
{
    for (int kind = 0; kind < 5; ++kind)
        for (int unit = 0; unit < 4; ++unit)
            if (stepops::isValidUnit (kind, unit))
                for (int snapshot = 0; snapshot < 8; ++snapshot)
                    processor.storeUnitSnapshot (kind, unit, snapshot);
}
