#include "model/LenerNaamOmzetting.h"

#include "core/model/ModelObject.h"
#include "model/ModelKantoor.h"
#include "products/records/LenerNamen.h"

#include <array>

namespace {

// The string fields of a dossier whose value is a lender chosen by name
// from the product database's lists.
constexpr std::array<const char *, 2> kLenerVelden = {"Geldverstrekker", "TaxFinancier"};

class OudeLenerNamenT : public DataObjectVisitorT
{
public:
    bool gewijzigd = false;

    void visitSimpleField(DataSimpleFieldT &aField) override
    {
        auto *tekst = dynamic_cast<DataStringFieldT *>(&aField);
        if (!tekst || !isLenerVeld(aField.getName()) || !IsOudeLenerNaam(tekst->getValue()))
            return;
        tekst->setValue(HuidigeLenerNaam(tekst->getValue()));
        gewijzigd = true;
    }

private:
    static bool isLenerVeld(const QString &aNaam)
    {
        for (const char *veld : kLenerVelden)
            if (aNaam.compare(QLatin1String(veld), Qt::CaseInsensitive) == 0)
                return true;
        return false;
    }
};

} // namespace

bool ZetOudeLenerNamenOm(DataObjectT &aDossier)
{
    OudeLenerNamenT omzetting;
    aDossier.accept(omzetting);
    return omzetting.gewijzigd;
}

bool ZetOudeLenerNamenOm(TPIDArrayFieldT &someNummers)
{
    bool gewijzigd = false;
    for (int i = 0; i < someNummers.getCount(); ++i) {
        DataStringFieldT &lener = someNummers.getTPID(i).mijdid;
        if (!IsOudeLenerNaam(lener.getValue()))
            continue;
        const QString nieuw = HuidigeLenerNaam(lener.getValue());
        bool bestaat = false;
        for (int j = 0; j < someNummers.getCount() && !bestaat; ++j)
            bestaat = someNummers.getTPID(j).mijdid.getValue().compare(nieuw, Qt::CaseInsensitive) == 0;
        if (bestaat)
            continue;
        lener.setValue(nieuw);
        gewijzigd = true;
    }
    return gewijzigd;
}
