#pragma once

#include "model/Dimensions.h"
#include "model/analysis/Questions.h"
#include "model/text/Text.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What a worksheet's variant code stands for. A seed is written as four
// characters of seedAlphabet (K7Q2); a variant's code adds its number
// (K7Q2-05). The code decides the variant's parameters and the quiz's whole
// draw, the same on its sheet and on screen.

constexpr int seedCodeLength = 4;
constexpr const char *seedAlphabet = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
constexpr int maxVariants = 60;

// The seed of `code` (case and surrounding blanks ignored); none when the
// code is no seed.
std::optional<std::uint32_t> seedOfCode(const std::string &code);
std::string seedCode(std::uint32_t seed);
// A seed from any 32 bits: the bits the code holds.
std::uint32_t seedFromBits(std::uint64_t bits);

// The variant code: seed and number 1..maxVariants.
std::string variantCode(std::uint32_t seed, int number);
struct VariantCode {
    std::uint32_t seed = 0;
    int number = 0;
};
std::optional<VariantCode> parseVariantCode(const std::string &code);

// The four lengths of variant `number` of `seed`: a valid set that does not
// stick out of the cone, whole numbers, none alike the variants before it.
Dimensions variantParameters(std::uint32_t seed, int number);

// Everything a variant's code decides: the code as written, the parameters,
// and the quiz's draw (Q6's boundary for the run's start, Q1's point and
// every question's options). The sheets print their questions from it, and
// the program opened by the code asks its quiz with it.
struct CodedVariant {
    std::string code;
    Dimensions params;
    QuizDraws quiz;
};
CodedVariant codedVariant(const VariantCode &code);

// How the program names the variant of `code` where it shows that the quiz
// is the variant's: "問題用紙 K7Q2-05", in `tr`'s language.
std::string variantName(const std::string &code, const Translator &tr = untranslated());
