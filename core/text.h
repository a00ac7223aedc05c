// Text and number utilities shared by many screens. Texts are byte strings, one byte per
// character; every position counts from 1, as the game's text rules do.
#pragma once
#include <cstdint>
#include <string>

// ---- text primitives ---------------------------------------------------------------
// Position of the first `part` at or after position p (p below 1 counts as 1); 0 if none.
int Instr(const std::string& text, const std::string& part, int p = 1);
// From position p, `length` characters (negative: to the end); empty beyond the end.
std::string Mid(const std::string& text, int p, int length = -1);
std::string Left(const std::string& text, int n);
std::string Right(const std::string& text, int n);
// Drops characters of code 0..32 at both ends.
std::string Trim(const std::string& text);
std::string Upper(const std::string& text);
// Reads an integer the game's way: leading blanks, optional sign, then decimal digits,
// "$" and hex digits, or "%" and binary digits, up to the first other character.
// No digits gives 0; the value wraps in 32 bits.
int ToInt(const std::string& text);
// Last n characters of n zeros followed by the decimal number ("07", "2013").
std::string Digits(long long v, int n);

// ---- the game's utilities ----------------------------------------------------------
// Field n (from 1) of the trimmed text, cut at `sep`; "-+-" past the last field.
// blank = 1 also ends a field at a blank where the separator still follows.
std::string SplitText(const std::string& text, const std::string& sep, int n, int blank = 0);
// Removes the characters that are unsafe in file names: # ' , ` . \ / : | * ? "
std::string SFW(const std::string& text);
// Capital hex digits to an integer; any other character counts as 0; wraps in 32 bits.
int32_t Hex2Int(const std::string& text);
float LimitF(float v, float lo, float hi);  // hi first, then lo: lo wins when lo > hi
int Limit(int v, int lo, int hi);
// Character m stays when m <= n, else it becomes a blank.
std::string SpaceIt(const std::string& text, int n);
// Character m stays when flag m of `flags` is set, else it becomes a blank.
std::string SpaceFlag(const std::string& text, int32_t flags);
// Swaps every character with a random one (draws from the shared generator).
std::string ShuffleString(const std::string& text);
std::string IniLeft(const std::string& line);   // upper-cased key of "KEY = VALUE"
std::string IniRight(const std::string& line);  // trimmed value
std::string XorEncrypt(const std::string& text);
std::string XorDecrypt(const std::string& text);
// Run-length packing: count letter + character, a blank after every tenth pair.
std::string QVRrunch(const std::string& text);
std::string QuVRrunch(const std::string& packed);
// Signed step from a towards b on the wrap-around range lo..hi.
int WhichWayDoIGo(float a, float b, int lo, int hi);
