#pragma once

struct ProductSettings;

namespace desktop {

/// Gives the game the desktop's answers to all its Java calls, and the toolkit its addresses.
/// Comes after the writable folder is set and before the application starts.
void installServices(const ProductSettings& settings);

} // namespace desktop
