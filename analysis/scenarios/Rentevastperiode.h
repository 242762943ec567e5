#pragma once

class HypotheekBerekeningItemDataT;

// The shortest fixed-rate period of an advice in months: the smallest
// "DuurRVPMaanden" of 12 or more among the first five loan parts of its
// construction that are in use (their arrangement filled); 12 when there is
// none. The break-even calculation and the refinancing figures of the
// results both count the period this way.
int getKortsteRVPMaanden(const HypotheekBerekeningItemDataT &anAdvies);
