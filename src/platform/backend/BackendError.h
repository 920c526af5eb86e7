/*
 * Describes a failed backend request: a code for the cause, a message, and an HTTP code and status
 * that stay 400 and "BadRequest" unless the creator sets them.
 */
#pragma once

#include "engine/reflect/Enum.h"

#include <string>

enum class BackendErrorCode {
    AccountNotFound = 1001,
    LinkedAccountAlreadyClaimed = 1012,
    UserisNotValid = 1030,
    InvalidTicket = 1034,
    ExpiredAuthToken = 1153,
    InvalidPellavanceToken = 1176,

    ConnectionError = 9001,
    ServiceUnavailable = 9002,
    StorageFailure = 9003,
    NotAuthenticated = 9004,
    InvalidRequest = 9005,
    AccountAlreadyLinked = 9006,
    AccountNotLinked = 9007,
    ScriptError = 9008,
    AccountNotChosen = 9009,
};
/* Repeats the enumerators by name, so one added above has to be added here as well. */
DESCRIBE_ENUM(BackendErrorCode, AccountNotFound, LinkedAccountAlreadyClaimed, UserisNotValid, InvalidTicket,
              ExpiredAuthToken, InvalidPellavanceToken, ConnectionError, ServiceUnavailable, StorageFailure,
              NotAuthenticated, InvalidRequest, AccountAlreadyLinked, AccountNotLinked, ScriptError, AccountNotChosen);

struct BackendError {
    BackendErrorCode code;
    std::string message;
    int httpCode = 400;
    std::string httpStatus = "BadRequest";
};
