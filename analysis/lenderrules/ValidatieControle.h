#pragma once

// What the check runs of one validation engine share (the applicant checks
// and the whole-mortgage checks): the rules with a value, the lender's own
// rules, the numbered values, the lender groups and raising a message.
// Private to the lender-rules library.

#include "analysis/lenderrules/HypotheekValidatie.h"
#include "analysis/lenderrules/HypotheekValidatieDB.h"
#include "analysis/lenderrules/ValidatieCache.h"
#include "products/constants/Constanten.h"
#include "products/productdb/ValWaarden.h"

class ValidatieControleT
{
protected:
    explicit ValidatieControleT(BlackboxHypotheekValidatieT &anEngine)
        : e(anEngine), fConstanten(ValidatieCacheT::instance().constanten(anEngine.fDb)),
          fWaarden(ValidatieCacheT::instance().waarden(anEngine.fDb)), mij(anEngine.fMaatschappijID)
    {
    }

    // A rule with a value from the rules in force (general under NHG), or
    // from the lender's own set; null when empty or missing.
    const BlackboxValidatieT *regel(int aValID)
    {
        const BlackboxValidatieT *r = e.getValidatie(aValID);
        return r && !r->isLeeg() ? r : nullptr;
    }
    const BlackboxValidatieT *eigen(int aValID)
    {
        TBlackboxHypotheekValidatieDB *lezer = e.getMaatschappijValidatieDB();
        const BlackboxValidatieT *r = lezer ? lezer->getValidatie(aValID) : nullptr;
        return r && !r->isLeeg() ? r : nullptr;
    }
    double waarde(int anId, double aDefault) const { return fWaarden.GetWaarde(anId, aDefault); }
    void melding(int aCode, double aWaarde = 0) { e.voegMeldingToe(aCode, aWaarde); }
    bool groep(const char *aHoofdCode) { return fConstanten.inGroep(QLatin1String(aHoofdCode), mij); }

    BlackboxHypotheekValidatieT &e;
    ConstantenT &fConstanten;
    const ValWaardenT &fWaarden;
    const int mij;
};
