// The game's sound effects, each synthesised from scratch: mono, kEffectRate samples per second.
#pragma once
#include <string>
#include <vector>

namespace snd {

constexpr int kEffectRate = 22050;

// The names of every effect ("switch", "turnpage", ...), in a fixed order.
const std::vector<std::string>& EffectNames();

// The samples (-1..1) of the named effect; empty for an unknown name.
std::vector<double> SynthesizeEffect(const std::string& name);

}  // namespace snd
