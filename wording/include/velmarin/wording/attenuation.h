// SPDX-License-Identifier: MIT
// The words of the attenuation library's codes: its errors, the names of
// its sources and the notes said beside its values.
#pragma once

#include "velmarin/attenuation/attenuation.h"
#include "velmarin/attenuation/tables.h"
#include "velmarin/material/energy.h"

#include <QString>

#include <string>

namespace velmarin::wording {

QString say(const attenuation::Error &error);

// A source as the windows name it: "混合則 (mixture rule)".
QString say(attenuation::Source source);
// The source of a value's mu/rho; an anomaly gets the mixture rule's value
// beside it: "NIST SRD 126 Table 4 (混合則では 1.909E+01)".
QString muRhoSource(const attenuation::Value &value);
// What the tables' source columns hold: the same words in the source
// language whatever the interface's, since scripts read them.
std::string sourceColumn(const attenuation::Value &value, attenuation::Coefficient coefficient);

// Said of a typed energy (material::readEnergy) outside the tables.
QString noAttenuationValue(const material::TypedEnergy &energy);
// Said wherever a mixture-rule mu_en/rho is given.
QString mixtureRuleCaveat();
// Said where a thickness in cm or mm meets a material without a density.
QString noDensity();
// Said wherever transmissions are shown.
QString narrowBeam();

} // namespace velmarin::wording
