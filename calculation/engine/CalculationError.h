#pragma once

#include "core/base/Exceptions.h"

// The error class of the calculation engine: a run that cannot go on (more
// steps in a year than the engine allows, a result category or tax-item kind
// outside its range, a run used before it started). Callers of a run catch
// this class; the message is a Dutch text for the adviser.
class ECalculationError : public ETarvoError
{
public:
    using ETarvoError::ETarvoError;
};
