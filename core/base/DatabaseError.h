#pragma once

#include "core/base/Exceptions.h"

// Every failure of opening a database or running a statement on it. Its text
// may hold statements and the server's own words: it belongs in the log, and
// the adviser is shown a plain sentence instead (SafetyNet::AdviserText).
class ETarvoDBError : public ETarvoError
{
public:
    using ETarvoError::ETarvoError;
};
