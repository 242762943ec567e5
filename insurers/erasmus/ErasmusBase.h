#pragma once

#include "products/contract/VerzekeringBlackbox.h"

#include <optional>

// The base of the Erasmus Leven and Callas term-life modules: term life,
// starting positions 7 and 21, client and partner with one cover method and
// one insured amount.
class ErasmusBaseBBT : public VerzekeringBlackboxT
{
public:
    using VerzekeringBlackboxT::VerzekeringBlackboxT;

    void Create() override;
    void InitUitgangsPositie() override;
    bool DekkingsMethodenGelijk(const QString &aNaam) const override;
    bool BedragenGelijkHouden(const QString &aNaam) const override;
};

// The engine's input document and answer, shared by the library and the
// service module.
namespace erasmus {

using InvoerT = VerzekeringBlackboxT::InvoerT;

// The namespace of risicoInvoer.
inline constexpr const char *kNamespace = "http://www.erasmusleven.nl/eol/risicoverzekering";

// The input check; empty when the inputs pass, else the first failing rule's
// text.
QString controleer(const InvoerT &anInvoer);

// risicoInvoer of the inputs: one line, no XML declaration.
QString risicoInvoer(const InvoerT &anInvoer);

// The text of an element of the answer: its name matched without regard to
// case, from the first ">" after the opening tag up to the closing tag;
// nothing when either tag is missing.
std::optional<QString> element(const QString &anAntwoord, const QString &aNaam);

// The premium-paying term in months from the start to an end date
// "yyyy-mm-dd" (whole months of 30.4375 days); nothing when the date cannot
// be read.
std::optional<int> premieMaanden(TDateTime aStart, const QString &anEinddatum);

} // namespace erasmus
