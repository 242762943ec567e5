-- The HDN code list of receiver codes, filled into an empty table: the code
-- of a lender's HDN receiver and the lender's name as its messages give it
-- in "VerzenderNaam". Demonstration rows for the lenders of the shipped
-- product database (its "HDNOntvangercode" where it has one); the published
-- HDN code list replaces them without code changes.
INSERT INTO HDNkeuzelijstOntvangerCodeType (code, omschrijving) VALUES ('KLH01', 'Kustlicht');
INSERT INTO HDNkeuzelijstOntvangerCodeType (code, omschrijving) VALUES ('OBH01', 'Oranjebank');
INSERT INTO HDNkeuzelijstOntvangerCodeType (code, omschrijving) VALUES ('ZBH01', 'SNS Bank');
INSERT INTO HDNkeuzelijstOntvangerCodeType (code, omschrijving) VALUES ('NRH01', 'Noorderlicht Hypotheken');
INSERT INTO HDNkeuzelijstOntvangerCodeType (code, omschrijving) VALUES ('PLH01', 'ASR Woongerust');
INSERT INTO HDNkeuzelijstOntvangerCodeType (code, omschrijving) VALUES ('VHH01', 'Veluwe Hypotheekfonds');
INSERT INTO HDNkeuzelijstOntvangerCodeType (code, omschrijving) VALUES ('FLH01', 'Florius');
