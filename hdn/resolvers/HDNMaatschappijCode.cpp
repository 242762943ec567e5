#include "hdn/resolvers/HDNMaatschappijCode.h"

#include <initializer_list>

namespace {

// The texts each lender refuses, as the lenders publish them. "TD Today's
// Beheer" is the HDN list's own spelling (one apostrophe); a stored form with
// the apostrophe doubled could never match a text from the list.
struct HDNGeweigerdeMaatschappijenT
{
    const char *geldverstrekker;
    std::initializer_list<const char *> teksten;
};

const HDNGeweigerdeMaatschappijenT kGeweigerd[] = {
    {"OV",
     {"AK ASN Bank", "AP ACE Europe Life", "BN BNP Paribas Personal Finance", "BU Combi BudgetPlus Hypotheken",
      "CE Credivance", "DH Domus Hypotheken", "DM Defam", "DW DWS Investments", "EG ERGO Life", "GB Garantiebeheer",
      "GE Gema", "HD Hollandsche Bank Unie", "HQ HQ Hypotheken", "KC Keijser Capital", "LH LOGON Hypotheken",
      "NP Nationale HypotheekPas", "NV Nationale Nederlanden Verzekeringen", "NW Nationale Waarborg",
      "OH OHRA Verzekeringen", "PL Paerel Leven", "PP Philips Pensioenfonds", "QT Qent Hypotheken",
      "SH Sparck Hypotheken", "ST Stad en Land", "SY Syntrus Achmea Hypotheken", "TB Triodos Bank N.V.",
      "TD Today's Beheer", "TF T@F", "TT Taxatheek", "VC Victorie Hypotheken",
      "VO VORSORGE Luxemburg Lebensversicherung", "WH Wilgenhaege Vermogensbeheer"}},
    {"DB",
     {"AK ASN Bank", "AU ASR Verzekeringen", "BN BNP Paribas Personal Finance", "BU Combi BudgetPlus Hypotheken",
      "CE Credivance", "DH Domus Hypotheken", "EG ERGO Life", "GB Garantiebeheer", "NP Nationale HypotheekPas",
      "NW Nationale Waarborg", "PP Philips Pensioenfonds", "SY Syntrus Achmea Hypotheken", "TT Taxatheek",
      "VO VORSORGE Luxemburg Lebensversicherung"}},
    {"AU", {"AU ASR Verzekeringen", "CE Credivance", "EG ERGO Life", "PP Philips Pensioenfonds"}},
    {"WF",
     {"AP ACE Europe Life", "AU ASR Verzekeringen", "BN BNP Paribas Personal Finance", "CE Credivance",
      "DH Domus Hypotheken", "EG ERGO Life", "GB Garantiebeheer", "NW Nationale Waarborg", "PP Philips Pensioenfonds",
      "TT Taxatheek", "VO VORSORGE Luxemburg Lebensversicherung"}},
};

} // namespace

bool HDNMaatschappijCode(const QString &aGeldverstrekker, const QString &aTekst)
{
    for (const HDNGeweigerdeMaatschappijenT &rij : kGeweigerd) {
        if (aGeldverstrekker != QLatin1String(rij.geldverstrekker))
            continue;
        for (const char *tekst : rij.teksten)
            if (aTekst == QString::fromUtf8(tekst))
                return false;
        return true;
    }
    return true;
}
