// The refusal of a vehicle file whose record holds a figure outside its bound (FahrzeugGrenzen): the file
// counts as damaged, and the message names the file and the figure.
#pragma once

#include "model/files/CImpExpException.h"

#include <string>

class FahrzeugWertAusserhalb : public CImpExpException
{
public:
    // `meldung` is the whole message for the user (FahrzeugRecordPruefung::Meldung).
    explicit FahrzeugWertAusserhalb(const std::string& meldung) : CImpExpException(meldung, 0) {}
};
