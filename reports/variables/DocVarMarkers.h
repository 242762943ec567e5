#pragma once

// The marker bookmarks by which a template asks for document-variable sets
// and tells what it requires ("DocVar" followed by a set name). They are
// the templates' own names: a template holds the bookmark, the program asks
// ReportT::Contains. Kept here only, so a filler and the main set cannot
// spell them differently.

namespace docvar_marker {

// Data the person sets must hold.
inline constexpr char kSofiVerplicht[] = "DocVarSofiVerplicht";
inline constexpr char kNAWVerplicht[] = "DocVarNAWverplicht";
inline constexpr char kNaamVerplicht[] = "DocVarNaamVerplicht";
// Amounts without the euro sign.
inline constexpr char kGeenValutaTeken[] = "DocVarGeenValutaTeken";

inline constexpr char kBasis[] = "DocVarBasis";
inline constexpr char kCardifTPNrVerplicht[] = "DocVarCardifTPNrVerplicht";
inline constexpr char kAegonLLW[] = "DocVarAegonLLW";
inline constexpr char kAegonHypotheek[] = "DocVarAegonHypotheek";
inline constexpr char kGoudse[] = "DocVarGoudse";
inline constexpr char kRisico[] = "DocVarRisico";
inline constexpr char kGoudseFlexx[] = "DocVarGoudseFlexx";
inline constexpr char kGoudseFlexxIfExist[] = "DocVarGoudseFlexxIfExist";
inline constexpr char kGoudseHypotheek[] = "DocVarGoudseHypotheek";
inline constexpr char kGoudseRisico[] = "DocVarGoudseRisico";
inline constexpr char kGoudseAOV[] = "DocVarGoudseAOV";
inline constexpr char kAOVifExist[] = "DocVarAOVifExist";
inline constexpr char kGoudseBeleg[] = "DocVarGoudseBeleg";
inline constexpr char kGoudseBelegIfExist[] = "DocVarGoudseBelegIfExist";
inline constexpr char kGoudsePrive[] = "DocVarGoudsePrive";
inline constexpr char kSchadeUnigarant[] = "DocVarSchadeUnigarant";
inline constexpr char kTaxatie[] = "DocVarTaxatie";
inline constexpr char kOL[] = "DocVarOL";
inline constexpr char kSpaar[] = "DocVarSpaar";
inline constexpr char kSpaarIfExist[] = "DocVarSpaarIfExist";
inline constexpr char kNIABasisPolis[] = "DocVarNIABasisPolis";
inline constexpr char kABNAMRO[] = "DocVarABNAMRO";
inline constexpr char kUitvaart[] = "DocVarUitvaart";
inline constexpr char kAegon[] = "DocVarAegon";
inline constexpr char kAegonIfExists[] = "DocVarAegonIfExists";
inline constexpr char kAegonAVR[] = "DocVarAegonAVR";
inline constexpr char kAegonAVRIfExist[] = "DocVarAegonAVRIfExist";
inline constexpr char kHypotheek[] = "DocVarHypotheek";
inline constexpr char kVrijeInvoerGemKap[] = "DocVarVrijeInvoerGemKap";
inline constexpr char kKapVerz[] = "DocVarKapVerz";
inline constexpr char kKlantProfiel[] = "DocVarKlantProfiel";
inline constexpr char kVSM[] = "DocVarVSM";

} // namespace docvar_marker
