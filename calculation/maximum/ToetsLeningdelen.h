#pragma once

#include "calculation/maximum/Leningdelen.h"

#include <memory>
#include <vector>

// The loan parts one income test works with, in order: items of the test
// object's Leningdelen (which stay owned there and keep the test rate they
// get) and items made for the test alone (owned here, freed with the list).
class ToetsLeningdelenT
{
public:
    ToetsLeningdelenT() = default;
    ToetsLeningdelenT(const ToetsLeningdelenT &) = delete;
    ToetsLeningdelenT &operator=(const ToetsLeningdelenT &) = delete;

    // An item owned elsewhere; it must outlive the list.
    TLeningDeel &voegToe(TLeningDeel &aDeel)
    {
        fItems.push_back(&aDeel);
        return aDeel;
    }
    // An item of the test alone, marked Tijdelijk.
    TLeningDeel &voegTijdelijkToe(TLeningDeel aDeel)
    {
        aDeel.Tijdelijk = true;
        fTijdelijk.push_back(std::make_unique<TLeningDeel>(std::move(aDeel)));
        fItems.push_back(fTijdelijk.back().get());
        return *fItems.back();
    }

    const std::vector<TLeningDeel *> &items() const { return fItems; }
    int aantal() const { return int(fItems.size()); }
    bool leeg() const { return fItems.empty(); }
    void Leegmaken()
    {
        fItems.clear();
        fTijdelijk.clear();
    }

private:
    std::vector<TLeningDeel *> fItems;
    std::vector<std::unique_ptr<TLeningDeel>> fTijdelijk;
};
