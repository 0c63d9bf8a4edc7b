// Small operations on UTF-8 text. Case means ASCII case everywhere: "é" and "É" differ.
#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "base/number_text.h"

namespace korvane {

bool EqualsIgnoringCase(std::string_view a, std::string_view b);
std::string ToUpper(std::string_view text);

/// The text without the blanks and control characters at its ends.
std::string_view Trim(std::string_view text);

/// The first `count` characters, never half of one.
std::string_view FirstCharacters(std::string_view text, std::size_t count);

/// Joins texts, characters and numbers into a message. Reals are written as by FormatGeneral.
template <typename... Pieces>
std::string Concat(const Pieces&... pieces) {
    std::string text;
    const auto append = [&text]<typename Piece>(const Piece& piece) {
        if constexpr (std::floating_point<Piece>) {
            AppendGeneral(text, piece);
        } else if constexpr (std::integral<Piece> && !std::same_as<Piece, char>) {
            text += std::to_string(piece);
        } else {
            text += piece;
        }
    };
    (append(pieces), ...);
    return text;
}

}  // namespace korvane
