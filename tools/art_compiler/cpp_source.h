#pragma once

#include <string>

#include "artwork/art_tables.h"

namespace avatar {

/// The value as a C++ initialiser; two values are equal exactly if these texts are.
std::string initialiser(const Style& style);
std::string initialiser(const Matrix& matrix);

/// A C++ file that defines `builtInArt` to hold the tables.
std::string cppSource(const ArtTables& tables);

}  // namespace avatar
