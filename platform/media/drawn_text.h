// The text a drawing shows for the text a script hands it. The game's texts write their
// typographic quotes as the codes "~x2018" and "~x2019"; they are drawn (and measured) as the
// quotation marks they stand for, while the scripts, the content and the save keep the codes.
#pragma once

#include <string>

namespace dx {

std::string drawnText(const std::string& text);

}  // namespace dx
