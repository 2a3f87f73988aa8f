#pragma once

#include "model/text/Text.h"

#include <string>

// Why writing or choosing a file failed. Each value is the code the failure's
// message shows.
enum class FileFailure : int {
    OutOfMemory = 7,
    InvalidName = 52,
    NotFound = 53,
    InvalidMode = 54,
    AlreadyOpen = 55,
    DeviceError = 57,
    AlreadyExists = 58,
    DiskFull = 61,
    PastTheEnd = 62,
    TooManyFiles = 67,
    DeviceNotReady = 68,
    ReaderClosed = 69,
    NotWritable = 70,
    DiskNotReady = 71,
    DiskNotChangeable = 74,
    InvalidPath = 75,
    PathNotFound = 76,
    IsAFolder = 77,
};

// The code the user sees for `failure`.
constexpr int failureCode(FileFailure failure) {
    return static_cast<int>(failure);
}

// The message of `failure`: its text with its code, in `tr`'s language; a
// code without a text of its own gets the general one.
std::string fileErrorMessage(FileFailure failure, const Translator &tr = untranslated());
