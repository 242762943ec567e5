#pragma once

#include "core/base/Exceptions.h"

// Failure of the product database: it cannot be opened, is too old, or a
// statement on it fails. The message is the fixed Dutch text callers show.
class ProductDbError : public ETarvoError
{
public:
    using ETarvoError::ETarvoError;
};
