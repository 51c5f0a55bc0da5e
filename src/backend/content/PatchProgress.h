#pragma once

#include <string>

/// How far the patch has come, for the progress popup.
struct PatchProgress {
    /// The number of the bundle that is being loaded (from 1), and of all that are to be.
    int curValue = 0;
    int maxValue = 0;
    /// Of that one bundle, from 0 to 1.
    float DataPrgs = 0;
    /// The patch's state, as a term.
    std::string message;
    /// Empty unless a transfer has failed.
    std::string wwwError;

    /// From 0 to 1; `isComplete` gives 1 when there was nothing to load.
    float Overall(bool isComplete) const;
    /// As "2 / 5".
    std::string Page() const;
};
