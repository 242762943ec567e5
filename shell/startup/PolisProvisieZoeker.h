#pragma once

// Installs the commission lookup the policy fillers read: the office's own
// entry for a product code (letter case ignored), else the code's defaults,
// with the office's Goudse Flexx commission product. It reads only: no
// entry is added to the office record and nothing is saved.
void installeerPolisProvisieZoeker();

// Installs the insurer names of the free-input insurances (the list the
// mixed-policy pages keep) for the mixed-policy set of the documents.
void installeerVrijeVerzekeraarBron();

// Installs the cost figures of the calculated Goudse Flexx module for the
// Flexx set of the documents.
void installeerFlexxKostenBron();
