#pragma once

class BlackboxControllerT;
class MijDBLookupsT;
class RenteOverzichtBronT;

// What the rate viewers read of the product layer: the controller
// (arrangements, loan products, lender groups), the rate lookups and the
// viewers' own queries. The program's comes from the product gateway; tests
// build one over a product database of their own.
struct RenteBronT
{
    BlackboxControllerT &controller;
    MijDBLookupsT &lookups;
    RenteOverzichtBronT &queries;

    // The program's, over the gateway (waits for the controller's build).
    static RenteBronT &programma();
};
