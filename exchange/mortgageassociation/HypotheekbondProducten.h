#pragma once

#include <QString>
#include <memory>
#include <optional>

// What the association's message takes from the product layer: the
// lender's label at the association, its HDN lender type, the length of a
// fixed-rate period, the association's id of an insurer and the course of a
// product's risk cover. The program's source reads the product database
// through TMijDB; tests give their own.
namespace hypotheekbond {

struct GeldverstrekkerLabelT
{
    // NatHypBondBankID of the arrangement's lender; 0 when it has none.
    int labelId = 0;
    // HDNCodeLeningMijType of the arrangement.
    QString hdnLeningMijType;
};

class ProductbronT
{
public:
    virtual ~ProductbronT() = default;
    // The calculation's arrangement; label 0 and no code when unknown.
    virtual GeldverstrekkerLabelT label(const QString &anArrangementId) = 0;
    // The months of a loan product's fixed-rate period, or the default.
    virtual int rvpMaanden(const QString &aLeningProduct, const QString &aPeriode, int aStandaard) = 0;
    // NatHypBondVerzID of the insurer of an insurance product; none when the
    // product is unknown.
    virtual std::optional<int> verzekeraarId(const QString &aProduct) = 0;
    // The course of the product's risk cover of that name (0 level,
    // 1 linear, 2 annuity-shaped, others as the module gives them); none
    // when the product is unknown or has no such cover.
    virtual std::optional<int> dekkingVerloop(const QString &aProduct, const QString &aDekking) = 0;
};

// The program's source on the product gateway (TMijDB).
std::unique_ptr<ProductbronT> maakProductlaagBron();

} // namespace hypotheekbond
