#pragma once

// Where the existing-policy pages find the product layer: the program's
// product-module controller (through the process-wide gateway), unless a
// test stands another controller in its place for as long as it needs it.

class BlackboxControllerT;

// The controller the pages read company names, product codes and product
// modules from. Raises the gateway's fatal error when the product layer
// could not be built.
BlackboxControllerT &PolisBlackboxController();

// Puts a controller in the program's place while it lives; the one before
// comes back after. The controller must outlive the override.
class PolisControllerOverrideT
{
public:
    explicit PolisControllerOverrideT(BlackboxControllerT &aController);
    ~PolisControllerOverrideT();
    PolisControllerOverrideT(const PolisControllerOverrideT &) = delete;
    PolisControllerOverrideT &operator=(const PolisControllerOverrideT &) = delete;

private:
    BlackboxControllerT *fVorige;
};
