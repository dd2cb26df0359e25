/*
 * Loads a JSON document from a file, optionally descrambling it, and writes it back the same way.
 * One of the prepare methods has to run first: it sets the name, the path and the mode, then
 * parses. Saving turns the document into text, scrambles it if a key is in use, and ends in one
 * write method that enforces the read-only mode. Failures are logged and kept as flags or returned
 * as false.
 */
#include "toolkit/core/BRVJSON.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "toolkit/core/AdditiveScrambler.h"
#include "toolkit/core/BRVLog.h"

#include <rapidjson/error/en.h>

#include <algorithm>

namespace brv {

using namespace engine;

namespace {

constexpr std::size_t kIndentWidth = 4;

void report(const std::string& message) {
    brvlog("BRV JSON :: " + message, true);
}

/// The string literal that `text` starts with, quotes included.
std::string_view leadingLiteral(std::string_view text) {
    std::size_t end = 1;
    // A backslash takes the next character with it, so an escaped quote doesn't end the literal.
    // If the end runs past the text, substr cuts it to what is there.
    while (end < text.size() && text[end] != '"')
        end += text[end] == '\\' ? 2 : 1;
    return text.substr(0, end + 1);
}

std::string lineBreak(int depth) {
    return '\n' + std::string(kIndentWidth * static_cast<std::size_t>(std::max(depth, 0)), ' ');
}

} // namespace

rapidjson::Document parseJSON(const std::string& text, bool strict) {
    rapidjson::Document document = json::parse(text);
    if (strict && document.HasParseError())
        report(format("Parse error at offset %zu. %s", document.GetErrorOffset(),
                      rapidjson::GetParseError_En(document.GetParseError())));
    return document;
}

void BRVJSON::prepareRO(const std::string& name) {
    _readOnly = true;
    _name = name;
    _resource = name;
    // Taken as plain text, even if a key is set.
    parse(false);
}

void BRVJSON::prepareRW(const std::string& name) {
    _readOnly = false;
    _name = name;
    _resource = files::writablePath() + name;
    parse(_encrypted);
}

void BRVJSON::parse(bool descramble) {
    // Means that the file is missing, not that it has no content: an existing file of zero length
    // goes on to the parser. When the file is missing, the document keeps its previous value.
    _empty = !files::exists(_resource);
    if (!_empty) {
        std::string text = files::read(_resource).value_or("");
        _document = parseJSON(descramble ? simple_decrypt(_key, std::move(text)) : text, false);
    }
    _parseError = !_empty && _document.HasParseError();

    if (_empty || _parseError)
        report(format("Parse failed for file %s.", _name.c_str()));
    else
        report(format("Parse successful for file %s. File opened in %s mode.", _name.c_str(),
                      _readOnly ? "read only" : "read write"));
}

bool BRVJSON::save() {
    // Only text that is stored unscrambled is indented.
    const std::string text = getJSONString(!_encrypted);
    // Even an empty object serialises to "{}", so an empty text can only mean failure. Stopping
    // here leaves the existing file as it was.
    if (text.empty()) {
        report(format("File %s would hold a number that is not finite. Data write failed.", _name.c_str()));
        return false;
    }
    return save(text);
}

bool BRVJSON::save(const std::string& text) {
    // Writes the given text as it is, without parsing it or updating the document.
    return _encrypted ? write(simple_encrypt(_key, text)) : write(text);
}

bool BRVJSON::write(const std::string& text) {
    if (_readOnly) {
        report(format("File %s is opened in read only mode. Data write failed.", _name.c_str()));
        return false;
    }
    const bool written = !_resource.empty() && files::write(_resource, text);
    report(format(written ? "Data write successful to file %s." : "Data write failed for file %s.", _name.c_str()));
    return written;
}

std::string BRVJSON::getJSONString(bool pretty) const {
    std::string text = json::serialise(_document).value_or("");
    if (pretty)
        prettify(text);
    return text;
}

void BRVJSON::prettify(std::string& text) {
    std::string pretty;
    int depth = 0;
    for (std::string_view rest = text; !rest.empty();) {
        const char first = rest.front();
        // A string is copied whole, so that braces, commas and colons inside it don't cause
        // breaks. Everything else goes one character at a time, which relies on compact input, as
        // spaces would be kept.
        const std::string_view token = first == '"' ? leadingLiteral(rest) : rest.substr(0, 1);
        rest.remove_prefix(token.size());

        // A closing bracket steps back before it is printed and an opening one steps in after it,
        // so {"a":1} puts "a": 1 on a line of its own, indented by 4, and the last brace back at
        // 0.
        if (first == '}' || first == ']')
            pretty += lineBreak(--depth);
        pretty += token;
        if (first == '{' || first == '[')
            pretty += lineBreak(++depth);
        else if (first == ',')
            pretty += lineBreak(depth);
        else if (first == ':')
            pretty += ' ';
    }
    text = std::move(pretty);
}

} // namespace brv
