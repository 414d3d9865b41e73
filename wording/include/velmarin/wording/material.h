// SPDX-License-Identifier: MIT
// The words for what the material model returns: its errors, the notes it
// gives beside a result, and the elements' names. The model's types are
// only declared here, so that a front end that words a file error alone
// (velmarin/reading_errors) does not link the model through this library.
#pragma once

#include <QString>

#include <string>
#include <vector>

namespace velmarin::material {
enum class ErrorCode;
enum class Reason : int;
template <class Code> struct Failure;
using Error = Failure<ErrorCode>;
struct Note;
} // namespace velmarin::material

namespace velmarin::wording {

// The sentence of a reason with its values; empty for Reason::None or a
// number no reason has.
QString say(material::Reason reason, const std::vector<std::string> &values);

// The sentence of an error of the model, or of a note it returns.
QString say(const material::Error &error);
QString say(const material::Note &note);

// "水素", "コバルト" ...: the name of element z (1 to 118); empty for others.
QString elementName(int z);

} // namespace velmarin::wording
