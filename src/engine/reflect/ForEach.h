/*
 * Applies a macro to each argument of a list by rescanning a step that leaves a call to itself
 * behind.
 */
#pragma once

/// `FOR_EACH(M, c, a, b)` gives `M(c, a) M(c, b)`, for up to 256 arguments.
#define FOR_EACH(macro, context, ...) __VA_OPT__(FOR_EACH_SCAN(FOR_EACH_STEP(macro, context, __VA_ARGS__)))

#define FOR_EACH_STEP(macro, context, first, ...)                                                                      \
    macro(context, first) __VA_OPT__(FOR_EACH_AGAIN FOR_EACH_PARENS(macro, context, __VA_ARGS__))
// The step names this without its parentheses, so the recursion expands only in a later scan, when
// the step is callable again.
#define FOR_EACH_AGAIN() FOR_EACH_STEP
#define FOR_EACH_PARENS ()
// The nested calls come to 192 + 48 + 12 + 3 + 1 = 256.
#define FOR_EACH_SCAN(...) FOR_EACH_SCAN3(FOR_EACH_SCAN3(FOR_EACH_SCAN3(__VA_ARGS__)))
#define FOR_EACH_SCAN3(...) FOR_EACH_SCAN2(FOR_EACH_SCAN2(FOR_EACH_SCAN2(FOR_EACH_SCAN2(__VA_ARGS__))))
#define FOR_EACH_SCAN2(...) FOR_EACH_SCAN1(FOR_EACH_SCAN1(FOR_EACH_SCAN1(FOR_EACH_SCAN1(__VA_ARGS__))))
#define FOR_EACH_SCAN1(...) FOR_EACH_SCAN0(FOR_EACH_SCAN0(FOR_EACH_SCAN0(FOR_EACH_SCAN0(__VA_ARGS__))))
#define FOR_EACH_SCAN0(...) __VA_ARGS__

#define JOIN_TOKENS(a, b) JOIN_TOKENS_NOW(a, b)
#define JOIN_TOKENS_NOW(a, b) a##b
