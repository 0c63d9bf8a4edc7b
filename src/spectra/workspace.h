// Everything the engine works on: the three lists of spectra, and a way to reach the user.
#pragma once

#include <string>

#include "spectra/spectlist.h"

namespace korvane {

/// How the engine speaks to whoever runs it. Failures do not come this way: they are exceptions.
class User {
public:
    virtual ~User() = default;

    /// Writes a line to the logbook.
    virtual void AddLine(const std::string& line) = 0;
    /// Shows a message and waits until it has been read.
    virtual void ShowMessage(const std::string& text) = 0;
};

struct Workspace {
    explicit Workspace(User& user) : user(user) {}

    spectlist spectra3D{"3D"};
    spectlist spectra2D{"2D"};
    spectlist spectra1D{"1D"};
    User& user;
};

}  // namespace korvane
