#pragma once

// The amount axis of a report chart: round steps (1, 2 or 5 times a power
// of ten), ends on a step, 0 always a tick, and whole euros in the chart's
// number format ("2.718"), so a reader can read the lines off the axis.

class QValueAxis;

struct BedragenAsIndelingT
{
    double van = 0;
    double tot = 1;
    double stap = 1;
    // Ticks from van to tot, both included.
    int Streepjes() const;
};

// The smallest round division that holds aLaagste..aHoogste and 0, in at
// most aMaxStappen steps of at least 1 (only zeros get 0..1).
BedragenAsIndelingT RondeBedragenAs(double aLaagste, double aHoogste, int aMaxStappen = 8);

// Gives the axis that division and labels in whole euros.
void ZetBedragenAs(QValueAxis &anAs, double aLaagste, double aHoogste, int aMaxStappen = 8);
