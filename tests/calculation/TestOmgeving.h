#pragma once

#include <QString>

// The folder the tests of this library log into (never the user's own).
QString testLogMap();
