#pragma once

// The postcode database moved to the database gateways, where the lender
// validation's province lookup reads it as well.
#include "model/databases/PostcodeDatabase.h"
