#pragma once

// A tariff zone table of four-digit postcode numbers: inclusive ranges in
// ascending order, each with its zone. Both insurers keep one.

#include <span>

struct PostcodeZoneBereikT
{
    int van;
    int tot;
    int zone;
};

// The zone of the range that holds aPostcodeNummer, or aGeenZone when no
// range holds it.
int zoekPostcodeZone(std::span<const PostcodeZoneBereikT> aTabel, int aPostcodeNummer, int aGeenZone);
