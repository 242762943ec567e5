-- The document-status database ("Kestrum"): the document requests (DA) that
-- lenders sent, one set of rows per application number, and the HDN code
-- list of receiver codes. Made when missing, on SQLite and on PostgreSQL
-- alike; dates in date columns, times in time columns.

CREATE TABLE IF NOT EXISTS DAheader (
  VerzenderNrHDN INTEGER,
  VerzenderNaam TEXT,
  OntvangerNrHDN INTEGER,
  OntvangerNaam TEXT,
  BerichtSoort TEXT,
  BerichtVersie INTEGER,
  OntvangerCode TEXT,
  AanvraagVolgNr TEXT NOT NULL,
  AanvraagVersie INTEGER,
  PakketNaam TEXT,
  PakketVersie TEXT,
  Valuta TEXT,
  VerzendDt DATE,
  VerzendTijd TIME
);
CREATE INDEX IF NOT EXISTS DAheaderAanvraag ON DAheader (AanvraagVolgNr);

CREATE TABLE IF NOT EXISTS DAdocumentdata (
  AanvraagVolgNr TEXT NOT NULL,
  Kenmerk TEXT
);
CREATE INDEX IF NOT EXISTS DAdocumentdataAanvraag ON DAdocumentdata (AanvraagVolgNr);

-- DocumentVolgNr: the document's place in its request (from 1).
CREATE TABLE IF NOT EXISTS DAdocumentkenmerk (
  AanvraagVolgNr TEXT NOT NULL,
  DocumentVolgNr INTEGER,
  Kenmerk TEXT,
  SoortDocument TEXT,
  SoortDocumentOmschr TEXT,
  DocumentMijNr TEXT,
  DocumentStatus TEXT,
  DocumentStatusOmschr TEXT,
  OriginelenAanleverenJN TEXT,
  BestandType TEXT,
  RefPartijNAWData_IDREF TEXT,
  DocumentStatusDt DATE,
  DocumentStatusTijd TIME,
  UitersteAanleverDt DATE,
  GeboorteDt DATE
);
CREATE INDEX IF NOT EXISTS DAdocumentkenmerkAanvraag ON DAdocumentkenmerk (AanvraagVolgNr);

-- Volgorde: the party's place in its request (from 1). Geslacht: 1 woman,
-- 0 man or not given.
CREATE TABLE IF NOT EXISTS DAPartijNAWData (
  AanvraagVolgNr TEXT NOT NULL,
  Volgorde INTEGER,
  ID TEXT,
  AchterNaam TEXT,
  TussenVoegsels TEXT,
  GebAchterNaam TEXT,
  GebTussenVoegsels TEXT,
  VoorLetters TEXT,
  Geslacht INTEGER
);
CREATE INDEX IF NOT EXISTS DAPartijNAWDataAanvraag ON DAPartijNAWData (AanvraagVolgNr);

CREATE TABLE IF NOT EXISTS HDNkeuzelijstOntvangerCodeType (
  code TEXT NOT NULL,
  omschrijving TEXT NOT NULL
);
