// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "storage/FileError.h"

// A file error as the window shows it, in the user's language: the one place that words one.
QString errorText(const storage::FileError& error);

// Why a file call failed, in the user's language.
QString reasonText(const platform::FailureReason& reason);
