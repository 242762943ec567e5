#pragma once

// The model field names of the amounts the situation pages' financing
// sheets share; each kind's own names sit beside them in its namespace.

#include <QString>

namespace situatieveld {
inline const QString kEigenGeld = QStringLiteral("EigenGeld");
inline const QString kInlosBedragVerplichtingen = QStringLiteral("InlosBedragVerplichtingen");
inline const QString kEigenWoningReserve = QStringLiteral("EigenWoningReserve");
inline const QString kEigenWoningReservePartner = QStringLiteral("EigenWoningReservePartner");
inline const QString kBedragAfkoopErfpacht = QStringLiteral("BedragAfkoopErfpacht");
inline const QString kEnergieBesparend = QStringLiteral("EnergieBesparendeVoorzieningen");
inline const QString kInlosBox1Client = QStringLiteral("InlosBox1KredietenClient");
inline const QString kInlosBox1Partner = QStringLiteral("InlosBox1KredietenPartner");
inline const QString kOverdrachtsbelasting = QStringLiteral("Overdrachtsbelasting");
inline const QString kNotariskostenLevering = QStringLiteral("NotariskostenLevering");
inline const QString kNotariskostenHypotheek = QStringLiteral("NotariskostenHypotheek");
inline const QString kAfsluitprovisie = QStringLiteral("Afsluitprovisie");
inline const QString kAfsluitprovisieBedrag = QStringLiteral("AfsluitprovisieBedrag");
inline const QString kAdviesvergoedingBox3 = QStringLiteral("AdviesvergoedingBox3");
inline const QString kTaxatiekosten = QStringLiteral("Taxatiekosten");
inline const QString kBorgtochtprovisieNHG = QStringLiteral("BorgtochtprovisieNHG");
inline const QString kOverigeFinancieringskosten = QStringLiteral("OverigeFinancieringskosten");
inline const QString kWoonAOVKoopsom = QStringLiteral("WoonAOVKoopsom");
inline const QString kHypothecaireInschrijving = QStringLiteral("HypothecaireInschrijving");
inline const QString kBereidstellingsProvisie = QStringLiteral("BereidstellingsProvisie");
inline const QString kKostenBouwDepot = QStringLiteral("KostenBouwDepot");
inline const QString kNHGStortingMeeFin = QStringLiteral("NHGStortingMeeFin");
inline const QString kNHGStortingEigenGeld = QStringLiteral("NHGStortingEigenGeld");
inline const QString kVPH2Aflosvrij = QStringLiteral("ING_VPH2_Aflosvrij");
inline const QString kVPH2Rendement = QStringLiteral("ING_VPH2_Rendement");
inline const QString kVPH2Looptijd = QStringLiteral("ING_VPH2_LooptijdHypotheek");
// The caption of the extra-lending line in the cost overview.
inline const QString kExtraLenen = QStringLiteral("ExtraLenen");
inline const QString kExtraBedragBox3 = QStringLiteral("ExtraBedragBox3");
inline const QString kVerbouwingsbedrag = QStringLiteral("Verbouwingsbedrag");
inline const QString kBedragAfkoopExPartner = QStringLiteral("BedragAfkoopExPartner");
} // namespace situatieveld
