// A refusal that is shown as information, not as an error.
#pragma once

#include "base/error.h"

namespace korvane {

class Notice : public OperationError {
public:
    using OperationError::OperationError;
};

}  // namespace korvane
