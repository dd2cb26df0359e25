#pragma once

#include <string>

namespace desktop {

/// Answers the toolkit's calls to the app's activity: links open in the browser, a share tells the player where the
/// picture is, mail and notifications are logged, and there are no ads.
void installActivity(const std::string& supportEmail);

} // namespace desktop
