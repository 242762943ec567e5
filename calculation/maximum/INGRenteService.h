#pragma once

#include <functional>
#include <memory>
#include <optional>

// ING's rate service as the maximum-mortgage test asks it: one client per
// question, made for the loan and asked for the rate of a fixed-rate period.
//
// The service is reached through a binding that start-up installs when the
// rate tool's relay is configured; without one the service counts as
// unavailable and the rates come from the product database. The switch is
// the program's one INGRenteToolActief, shared with the construction pages.
// The rate tool may be asked: on at start, off for the rest of the run once
// the adviser declined to keep trying after a failed call. One switch for the
// construction pages and the maximum test alike.
bool INGRenteToolActief();
void ZetINGRenteToolActief(bool anActief);

struct INGRenteVraagT
{
    bool zonderKenmerk75 = false; // the inverse of product feature 75
    bool kenmerk41 = false;       // product feature 41
    bool nhg = false;
    double woningwaarde = 0;
    double hypotheekbedrag = 0;
    double leningdeelbedrag = 0;
};

class INGRenteWST
{
public:
    virtual ~INGRenteWST() = default;
    // The rate in percent for a fixed-rate period; none when the service gave
    // no rate.
    virtual std::optional<double> rente(int aMaanden, bool aKorterDan12Maanden) = 0;

    using FactoryT = std::function<std::unique_ptr<INGRenteWST>(const INGRenteVraagT &)>;
    // Installs the binding; answers the one it replaces.
    static FactoryT setFactory(FactoryT aFactory);
    // A client for one question; none without a binding.
    static std::unique_ptr<INGRenteWST> maak(const INGRenteVraagT &aVraag);

    // The switch and a binding both present.
    static bool isBeschikbaar();
    // INGRenteToolActief under the names the test knows it by.
    static void setInGebruik(bool anInGebruik);
    static bool isInGebruik();
};
