// Every shared field by its written name ("Ball.x", "Court.rimPoint[1][0]"),
// so that the driver's scripts can print the game state.
#pragma once

#include <string>

enum class FieldType { Int, Float, Tick, Text, Char };

struct FieldRef {
  FieldType type = FieldType::Int;
  void* address = nullptr;
  int textSize = 0;  // Text: size of the char array
};

// Finds a field, array elements included; false when the name is unknown.
bool FindField(const std::string& name, FieldRef* field);
// The field's value as printed: floats "%.9g", ints and ticks in decimal,
// texts quoted with every character, a char quoted.
std::string FormatField(const FieldRef& field);
