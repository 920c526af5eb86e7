#pragma once

#include <string_view>

/// Each hands any bytes to one of the game's readers, and throws when the reader breaks a promise. The fuzzers call
/// them, and the tests do so with the cases of tests/fixtures/fuzz.
namespace Fuzz {

/// A save is refused with an error, or else is written as a text that loads again and stays the same.
void ReadSave(std::string_view bytes);
/// A template is refused with an error that names a file, or else can be built, laid out and drawn.
void ReadTemplate(std::string_view bytes);
/// A table ends, has no empty record, and serves as texts and as keys.
void ReadCsv(std::string_view bytes);

/// A store's receipt is read without a fault, and one that names no store and payload is not taken. Read as the
/// store's catalog, a text is read, or refused as a file of another shape.
void ReadReceipt(std::string_view bytes);
/// An offer wall's credit, as the ad service hands it to the running game, posts to the inbox at most once and at
/// most the count that it carries, a whole number above 0; what is kept on the device for it still reads.
void ReadOfferWallCredit(std::string_view bytes);
/// The operators' inbox document is refused with a warning, or else holds no empty item and is written as a text
/// that reads again the same; taken by the running game, each of its gifts is claimed at most once, and a claim is
/// kept when the document is read again before the claim is written.
void ReadInbox(std::string_view bytes);
/// The news payload gives each message once, in the list of its kind, and nothing that is empty.
void ReadNews(std::string_view bytes);
/// A leaderboard's answer gives rows numbered from 0 in order, with ids and names free of the separator; the tiers
/// of the title data, and the rivals made from them, give every rank a tier that exists and rankings best first.
void ReadLeaderboard(std::string_view bytes);
/// The live events' configuration is refused with an error, or else is written as a text that reads again the same,
/// and its schedules and templates answer their dates and files.
void ReadEventTemplates(std::string_view bytes);
/// A file that an event's template names, read as the file of each domain and as one of the event's gacha boxes, is
/// refused with an error, or else is written as a text that reads again the same.
void ReadEventFiles(std::string_view bytes);

/// Ends the game that the readers of a running game share; the next of them starts another.
void EndGame();

} // namespace Fuzz
