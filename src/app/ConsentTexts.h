#pragma once

#include <string>

/// The words of the consent view: the publisher's, in the player's language, or else the built-in ones.
struct ConsentTexts {
    static ConsentTexts current();

    std::string title;
    std::string top;
    std::string accept;
    std::string ok;
    std::string bottom;
};

/// The publisher's privacy page, or the built-in one when the server names none or something that is no web page.
std::string privacyPolicyAddress();
