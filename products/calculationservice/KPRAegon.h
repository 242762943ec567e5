#pragma once

#include "products/calculationservice/KPRRequest.h"

#include <memory>

// The typed Aegon requests. Each publishes `AILHeader` (ClientID,
// CorrelationID, ErrorCode, ErrorDescription) and `Aanvraag`, the tree of its
// request type, created with the request:
//
//   calculateUVL  DOSSIER (FUNCTIE, PARTIJ*, CONTRACT_LEVEN ...), for the
//                 savings mortgage policy, "Verzekeren en Beleggen Wonen"
//                 and term life
//   calculateGKI  DOSSIER (_AE_BEHEREND_TP_NUMMER, CONTRACT_POLIS ...),
//                 "Garantie Inkomen"
//   calculateGKS  DOSSIER (CONTRACT_POLIS ...), "Garantie Koopsom"
//
// (* a collection: KPRObjectT::voegToe adds an item.)
class TBaseKPRAEGON : public TBaseKPRRequestObject
{
public:
    TBaseKPRAEGON(QString aTag, QString aServiceFunctie, const KPRKlasseT &anAanvraag);
    ~TBaseKPRAEGON() override;

    QString ServiceFunctie() const override { return fServiceFunctie; }
    KPRObjectT &AILHeader() { return *fHeader; }
    KPRObjectT &Aanvraag() { return *fAanvraag; }
    const KPRObjectT &Aanvraag() const { return *fAanvraag; }

protected:
    QString tag() const override { return fTag; }
    QString eigenschappenXML() const override;

private:
    QString fTag;
    QString fServiceFunctie;
    std::unique_ptr<KPRObjectT> fHeader;
    std::unique_ptr<KPRObjectT> fAanvraag;
};

// The three calculateUVL requests (TKPRAEGON_UVL_BASE and its classes).
enum class AegonUvlProductT { ORV, SPAAR, VERZEKERENBELEGGENWONEN };
std::unique_ptr<TBaseKPRAEGON> maakKPRAegonUvl(AegonUvlProductT aProduct);
// TKPRAEGON_GKI ("AANVRAAG_AEGON_GKI") and TKPRAEGON_GKS ("AANVRAAG_AEGON_GKS").
std::unique_ptr<TBaseKPRAEGON> maakKPRAegonGKI();
std::unique_ptr<TBaseKPRAEGON> maakKPRAegonGKS();
