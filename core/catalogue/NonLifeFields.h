#pragma once

// Field classes of the non-life enumerations: a model field of one of these
// classes holds a value of its enumeration. The desired package cover is
// only chosen on a page, never stored, and has no field class.

#include "core/catalogue/NonLifeEnums.h"
#include "core/model/ModelEnumerationFields.h"

using VerzTypeBetalingSoortFieldT = EnumerationFieldT<VerzTypeBetalingSoortEnumerationT, "VerzTypeBetalingSoortFieldT">;
using VerzDuurSoortFieldT = EnumerationFieldT<VerzDuurSoortEnumerationT, "VerzDuurSoortFieldT">;
using VerzTermijnSoortFieldT = EnumerationFieldT<VerzTermijnSoortEnumerationT, "VerzTermijnSoortFieldT">;
using VerzBedragSoortFieldT = EnumerationFieldT<VerzBedragSoortEnumerationT, "VerzBedragSoortFieldT">;
using GezinsSamenstellingSoortFieldT =
    EnumerationFieldT<GezinsSamenstellingSoortEnumerationT, "GezinsSamenstellingSoortFieldT">;
using EigenRisicoSoortFieldT = EnumerationFieldT<EigenRisicoSoortEnumerationT, "EigenRisicoSoortFieldT">;
using TypeVerzekeringSoortFieldT = EnumerationFieldT<TypeVerzekeringSoortEnumerationT, "TypeVerzekeringSoortFieldT">;
using StatusRuitenSoortFieldT = EnumerationFieldT<StatusRuitenSoortEnumerationT, "StatusRuitenSoortFieldT">;
using GebruikWoonhuisSoortFieldT = EnumerationFieldT<GebruikWoonhuisSoortEnumerationT, "GebruikWoonhuisSoortFieldT">;
using OnderhoudWoonhuisSoortFieldT =
    EnumerationFieldT<OnderhoudWoonhuisSoortEnumerationT, "OnderhoudWoonhuisSoortFieldT">;
using InbWaardeMeterLeeftijdSoortFieldT =
    EnumerationFieldT<InbWaardeMeterLeeftijdSoortEnumerationT, "InbWaardeMeterLeeftijdSoortFieldT">;
using InbWaardeMeterHuishoudenSoortFieldT =
    EnumerationFieldT<InbWaardeMeterHuishoudenSoortEnumerationT, "InbWaardeMeterHuishoudenSoortFieldT">;
using InbWaardeMeterInkomenSoortFieldT =
    EnumerationFieldT<InbWaardeMeterInkomenSoortEnumerationT, "InbWaardeMeterInkomenSoortFieldT">;
using InbWaardeMeterWozSoortFieldT =
    EnumerationFieldT<InbWaardeMeterWozSoortEnumerationT, "InbWaardeMeterWozSoortFieldT">;
using InbWaardeMeterHuurdersBelangSoortFieldT =
    EnumerationFieldT<InbWaardeMeterHuurdersBelangSoortEnumerationT, "InbWaardeMeterHuurdersBelangSoortFieldT">;
using WhsWaardemeterTypeWoningSoortFieldT =
    EnumerationFieldT<WhsWaardemeterTypeWoningSoortEnumerationT, "WhsWaardemeterTypeWoningSoortFieldT">;
using WhsWaardemeterAfwerkingSoortFieldT =
    EnumerationFieldT<WhsWaardemeterAfwerkingSoortEnumerationT, "WhsWaardemeterAfwerkingSoortFieldT">;
using WhsWaardemeterAfwerkingKamerSoortFieldT =
    EnumerationFieldT<WhsWaardemeterAfwerkingKamerSoortEnumerationT, "WhsWaardemeterAfwerkingKamerSoortFieldT">;
using MateriaalVloerenSoortFieldT =
    EnumerationFieldT<MateriaalVloerenSoortEnumerationT, "MateriaalVloerenSoortFieldT">;
using HerbouwwaardeSoortFieldT = EnumerationFieldT<HerbouwwaardeSoortEnumerationT, "HerbouwwaardeSoortFieldT">;
using BouwAardSoortFieldT = EnumerationFieldT<BouwAardSoortEnumerationT, "BouwAardSoortFieldT">;
using InboedelWaardeSoortFieldT = EnumerationFieldT<InboedelWaardeSoortEnumerationT, "InboedelWaardeSoortFieldT">;
using ExtraVerzBedragSoortFieldT = EnumerationFieldT<ExtraVerzBedragSoortEnumerationT, "ExtraVerzBedragSoortFieldT">;
using WoningSoortFieldT = EnumerationFieldT<WoningSoortEnumerationT, "WoningSoortFieldT">;
using GezinssamestellingSoortFieldT =
    EnumerationFieldT<GezinssamestellingSoortEnumerationT, "GezinssamestellingSoortFieldT">;
using BouwkundigeStaatSoortFieldT =
    EnumerationFieldT<BouwkundigeStaatSoortEnumerationT, "BouwkundigeStaatSoortFieldT">;
using BeveiligingSoortFieldT = EnumerationFieldT<BeveiligingSoortEnumerationT, "BeveiligingSoortFieldT">;
using LooptijdSoortFieldT = EnumerationFieldT<LooptijdSoortEnumerationT, "LooptijdSoortFieldT">;
