#pragma once
// The document records of parameters ("$npm$", "$tpm$", ...): the movie-clip
// parameters are stored; effect parameters are made again from their effect.

#include "model/effect/parameter.h"

namespace glim {

class FunWriter;
class FunReader;
class KindRegistry;

// Writes the parameter's tag and values; 1 when written (the kinds without a
// document form write nothing and succeed).
int WriteParameterTokens(const CParameter& parameter, FunWriter& out);
// Reads the values after the tag; 0 after the reader's message.
int ReadParameterTokens(CParameter& parameter, FunReader& in);

// The parameter tags: each parameter goes to the current shape when it keeps
// parameters, and is read and dropped otherwise.
bool RegisterParameterTags(KindRegistry& registry);

}  // namespace glim
