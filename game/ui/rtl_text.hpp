// Right-to-left text for our left-to-right text renderer: FriBidi puts a logical UTF-8 line in
// visual order and joins Arabic letters into their presentation forms, which the shipped font
// draws. Text without right-to-left letters comes back unchanged.
#pragma once
#include <string>

namespace game {

std::string shapeRightToLeft(const std::string& utf8);

}  // namespace game
