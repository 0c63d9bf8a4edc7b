// What can be wrong with a formula or with the name of a variable.
#pragma once

#include <string>

#include "base/error.h"

namespace korvane {

// The common base of the parser's errors: the one handler in SetExpression catches every class
// below through it, while other callers can still tell them apart by type.
class EMathParserError : public Error {
public:
    using Error::Error;
};

struct EExpressionHasBlanks : EMathParserError {
    EExpressionHasBlanks() : EMathParserError("Expression has blanks") {}
};

struct EMissMatchingBracket : EMathParserError {
    explicit EMissMatchingBracket(char missing)
        : EMathParserError(std::string("Missing brackets in expression (\"") + missing + "\")") {}
};

// Carriage returns part the heading from the quoted terms. With two terms, A and B, the second
// constructor joins them as A, return, B and hands that to the first.
struct ESyntaxError : EMathParserError {
    explicit ESyntaxError(const std::string& term) : EMathParserError("Error parsing expression:\r" + term) {}
    ESyntaxError(const std::string& left, const std::string& right) : ESyntaxError(left + '\r' + right) {}
};

struct ETooManyNestings : EMathParserError {
    ETooManyNestings() : EMathParserError("Expression contains too many nestings") {}
};

struct EExpressionTooComplex : EMathParserError {
    EExpressionTooComplex() : EMathParserError("Expression is too complex") {}
};

// WithRoutine throws this when a node's kind matches none of its cases.
struct EParserInternalError : EMathParserError {
    EParserInternalError() : EMathParserError("TParser internal error") {}
};

/// Its text is the name.
struct EBadName : EMathParserError {
    using EMathParserError::EMathParserError;
};

}  // namespace korvane
