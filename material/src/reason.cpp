// SPDX-License-Identifier: MIT
#include "velmarin/material/reason.h"

#include "code_points.h"

namespace velmarin::material {

Error refusal(ErrorCode code, Reason reason, std::vector<std::string> values, std::size_t position)
{
    Error error;
    error.code = code;
    error.reason = int(reason);
    error.values = std::move(values);
    error.position = position;
    return error;
}

Error nested(Error outer, const Error &inner)
{
    outer.values.push_back(std::to_string(inner.reason));
    outer.values.insert(outer.values.end(), inner.values.begin(), inner.values.end());
    return outer;
}

Reason reasonOf(const Error &error)
{
    return error.reason > 0 && error.reason < int(Reason::Count) ? Reason(error.reason)
                                                                 : Reason::None;
}

std::string shortenedText(std::string_view utf8)
{
    return detail::shortened(detail::codePointsOf(utf8));
}

} // namespace velmarin::material
