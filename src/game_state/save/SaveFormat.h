#pragma once

class JsonFields;

/// Lists the members of the save file, bound to the fields of `GameData`.
void describeSave(JsonFields& fields);
