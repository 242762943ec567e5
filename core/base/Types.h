#pragma once

// Basic value types shared by every layer.

// A moment as a day count since 30 December 1899; the fraction is the time of
// day. This is how model fields, the databases and the calculations keep dates.
using TDateTime = double;

// Amounts are euros in floating point; rates are percent numbers (4.5 is 4.5 %).
using Bedrag = double;
