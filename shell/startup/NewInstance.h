#pragma once

// Starting a new instance of the program beside this one: the user's new
// login ("/DELAYED") and the timed restart ("/DELAYED /RELOGIN" with its
// token). The program starts its own executable detached; a test puts a
// starter in place that records the arguments instead.

#include <QStringList>

#include <functional>

using NewInstanceStarterT = std::function<bool(const QStringList &)>;

// The starter in use; replace it for the duration of a test and put the
// previous one back.
NewInstanceStarterT &NewInstanceStarter();

// Starts the program again with these arguments; false when it did not start.
bool StartNewInstance(const QStringList &anArguments);
