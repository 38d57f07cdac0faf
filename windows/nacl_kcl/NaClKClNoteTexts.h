// Texts shared by the correction notes of the H2O-NaCl-KCl calculators.
#pragma once

namespace nacl_kcl_notes {

// The last line of every correction note: where the models of this system were improved.
inline constexpr const char* kImprovedModel =
    "An improved model is presented in another program, described in a journal article.";

}  // namespace nacl_kcl_notes
