#pragma once

// The refusals of the outside parties' clients where a setting they need is
// missing, one table for all: each row names what is missing and where the
// adviser enters it, the tab of the office settings ("Kantoorinstellingen")
// and the field on it, by their captions. The clients show these texts and
// none of their own, so a renamed tab or field is renamed here once (the
// office settings' tests hold every row against the form itself).

#include <QString>

#include <array>
#include <span>

enum class OntbrekendT {
    INGRenteTool,
    EDRWorksAdres,
    EDRWebteller,
    EDRPortaal,
    WebTools,
    BeheersTool,
    VeelgesteldeVragen,
    HulpOpAfstand,
    SchadeOfferteDienst,
    SchadeVragenPagina,
    NorthWestAanmelding,
    CentraleDienst,
    Vierlander,
    Knab,
    KTO,
    KlaverbladAdres,
    KlaverbladKlantcode,
    BrandNewDayAdres,
    BrandNewDayAanmelding,
    NNEK,
    Taxatieplatform,
    Fitrex,
    NTSFtp,
    NTSteller,
    UnigarantFtp,
    NatHypBond,
};

struct InstellingWeigeringT
{
    OntbrekendT id;
    // The outside party, as the adviser knows it.
    const char *partij;
    // What is missing: the subject of the refusal's sentence.
    const char *wat;
    // The tab's caption in the office settings.
    const char *tabblad;
    // The captions of the fields on that tab (without their colon); the
    // first is always there, unused places are null.
    std::array<const char *, 3> velden;
    // What the refusal means for the work at hand; may be null.
    const char *gevolg;
};

// Every row, in the order of OntbrekendT.
std::span<const InstellingWeigeringT> InstellingWeigeringen();
const InstellingWeigeringT &InstellingWeigeringVan(OntbrekendT anId);

// The refusal for the adviser: "<wat> is niet ingesteld: vul in de
// kantoorinstellingen op tabblad "<tab>" het veld "<veld>" in." and the
// consequence, if any.
QString Weigering(OntbrekendT anId);
QString Weigering(const InstellingWeigeringT &aRij);
